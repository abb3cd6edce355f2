#pragma once

#include <optional>
#include <string>

#include "core/mortgage/PrepaymentPlan.h"
#include "core/support/FigureLimits.h"

// What a plan can be built on: the mortgage's figures and the new rates in the ranges
// whose schedules stay finite numbers paid off by the year 9999. A principal of 0 is a
// plan with nothing to pay off, not a fault.
namespace tallymere {

inline constexpr FigureLimit kPlanPrincipalLimit { "The principal", "--principal", 0, 10000000 };
inline constexpr FigureLimit kPlanPaymentLimit { "The payment", "--payment", 0, 100000 };
inline constexpr FigureLimit kPlanRateLimit { "The yearly rate", "--rate", 0, 100 };
inline constexpr FigureLimit kPlanRateChangeLimit { "A new rate", "--rate-change", 0, 100 };
// The last payment day a schedule may reach.
inline constexpr int kPlanLastYear = 9999;

inline constexpr const char* kNothingToPayOff = "Nothing to pay off.";

struct PlanLimitBreach
{
    const FigureLimit* limit = nullptr; // nullptr: the start date
    double value = 0;
};

// The first figure outside its range: the principal, the rate, each rate change, then a
// start whose term would end after kPlanLastYear. nullopt when the plan can be built.
std::optional<PlanLimitBreach> PlanLimitProblem(
    const PlanFigures& plan, const MortgageFigures& mortgage);

// The latest start a term of termYears may have: 31 December of kPlanLastYear - termYears.
CalendarDate PlanLatestStart(int termYears);

} // namespace tallymere
