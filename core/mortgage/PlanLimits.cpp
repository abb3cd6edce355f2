/*
 * Tests a plan's figures in a fixed order and stops at the first one out of range.
 */
#include "core/mortgage/PlanLimits.h"

#include "core/mortgage/Amortization.h"
#include "core/mortgage/MortgageFigures.h"

namespace tallymere {

CalendarDate PlanLatestStart(int termYears)
{
    // A 25-year term gives 31 December 9974.
    return { kPlanLastYear - ClampTermYears(termYears), 12, 31 };
}

std::optional<PlanLimitBreach> PlanLimitProblem(
    const PlanFigures& plan, const MortgageFigures& mortgage)
{
    if (!kPlanPrincipalLimit.Holds(mortgage.principal))
        return PlanLimitBreach { &kPlanPrincipalLimit, mortgage.principal };
    if (!kPlanRateLimit.Holds(mortgage.annualRate))
        return PlanLimitBreach { &kPlanRateLimit, mortgage.annualRate };
    // Every new rate is tested, even one whose payment lies outside the term.
    for (const PlanEntry& change : plan.rateChanges) {
        if (!kPlanRateChangeLimit.Holds(change.value))
            return PlanLimitBreach { &kPlanRateChangeLimit, change.value };
    }
    const CalendarDate start = PlanStartDate(mortgage);
    const CalendarDate latest = PlanLatestStart(mortgage.termYears);
    // Comparing years is enough, because the latest start is the last day of its year.
    if (start.year > latest.year)
        return PlanLimitBreach { nullptr, 0 };
    return std::nullopt;
}

} // namespace tallymere
