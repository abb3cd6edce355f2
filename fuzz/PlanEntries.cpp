#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/mortgage/Amortization.h"
#include "core/mortgage/MortgageFigures.h"
#include "core/mortgage/PlanLimits.h"
#include "core/mortgage/PrepaymentPlan.h"
#include "core/support/Dates.h"
#include "core/support/NumberText.h"

using namespace tallymere;

// The planner's entries as the store and the command line give them, then the plan built
// on them. The input is lines of text:
//   1: the mortgage, "PRINCIPAL RATE YEARS FREQUENCY YYYY-MM-DD [cents] [recast] [accel]"
//   2: the one-time extras as the store keeps them ("500@12;100@2030-01-31")
//   3: the rate changes as the store keeps them
//   4 on: "K VALUE", a value typed as an option (K: e extra, y yearly, o once, r rate)
// A plan that passes the limits and the plan's own checks has finite figures in every
// row, with and without the extras.
namespace {

std::vector<std::string_view> Split(std::string_view text, char at)
{
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find(at);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + 1);
    }
}

void CheckFinite(const PlanSchedule& s)
{
    if (!std::isfinite(s.totalInterest) || !std::isfinite(s.lastPayment)
        || !std::isfinite(s.scheduledPayment))
        std::abort();
    for (int k = 1; k <= s.rows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!std::isfinite(s.balance[i]) || !std::isfinite(s.payment[i])
            || !std::isfinite(s.interest[i]) || !std::isfinite(s.extra[i]))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = Split(input, '\n');
    if (lines.size() < 3)
        return 0;

    const std::vector<std::string_view> words = Split(lines[0], ' ');
    if (words.size() < 5)
        return 0;
    MortgageFigures mortgage;
    const auto principal = ParseNumberText(words[0]);
    const auto rate = ParseNumberText(words[1]);
    const auto years = ParseDecimalText(words[2]);
    const auto frequency = ParseDecimalText(words[3]);
    const auto start = ParseIsoDate(words[4]);
    if (!principal || !rate || !years || !frequency || !start)
        return 0;
    if (std::fabs(*years) > 1000 || std::fabs(*frequency) > 1000)
        return 0;
    mortgage.principal = *principal;
    mortgage.annualRate = *rate;
    mortgage.termYears = static_cast<std::int32_t>(*years);
    mortgage.frequencyCode = static_cast<std::int32_t>(*frequency);
    const auto at = FromLocal(start->year, start->month, start->day, 12, 0, 0);
    if (!at)
        return 0;
    mortgage.date = *at;

    PlanFigures plan;
    for (std::size_t w = 5; w < words.size(); ++w) {
        plan.cents |= words[w] == "cents";
        plan.recast |= words[w] == "recast";
        plan.accelerated |= words[w] == "accel";
    }
    plan.onceExtras = ReadPlanEntries(lines[1]);
    plan.rateChanges = ReadPlanEntries(lines[2]);
    for (std::size_t l = 3; l < lines.size(); ++l) {
        const std::string_view line = lines[l];
        if (line.size() < 2 || line[1] != ' ')
            continue;
        PlanValueKind kind;
        switch (line[0]) {
        case 'e':
            kind = PlanValueKind::RegularExtra;
            break;
        case 'y':
            kind = PlanValueKind::YearlyExtra;
            break;
        case 'o':
            kind = PlanValueKind::OnceExtra;
            break;
        case 'r':
            kind = PlanValueKind::RateChange;
            break;
        default:
            continue;
        }
        const PlanValue value = ParsePlanValue(kind, line.substr(2));
        if (!value.error.empty())
            continue;
        switch (kind) {
        case PlanValueKind::RegularExtra:
            plan.regularExtra = value.entry.value;
            plan.regularFrom = value.entry.payment;
            break;
        case PlanValueKind::YearlyExtra:
            plan.yearlyExtra = value.entry.value;
            plan.yearlyPayment = value.entry.payment;
            break;
        case PlanValueKind::OnceExtra:
            plan.onceExtras.push_back(value.entry);
            break;
        case PlanValueKind::RateChange:
            plan.rateChanges.push_back(value.entry);
            break;
        }
    }

    // The mortgage as the form leaves it after Calculate: its payment worked out.
    mortgage.termYears = ClampTermYears(mortgage.termYears);
    if (PlanLimitProblem(plan, mortgage) || !PlanProblem(plan, mortgage).empty())
        return 0;
    mortgage.payment = PaymentFromPrincipal(mortgage.principal, LoanTermsOf(mortgage));
    PlanSchedule withPlan;
    PlanSchedule plain;
    BuildPlan(withPlan, mortgage, plan);
    BuildPlan(plain, mortgage, plan, PlanVariant::Plain);
    CheckFinite(withPlan);
    CheckFinite(plain);
    const PlanResults results = ResultsOf(withPlan, plain);
    if (!std::isfinite(results.totalInterest) || !std::isfinite(results.interestSaved))
        std::abort();
    return 0;
}
