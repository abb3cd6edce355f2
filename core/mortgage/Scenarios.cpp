/*
 * Works out what scenarios cost and how they differ: payment, interest, payoff and APR for each,
 * with savings measured against the first. ScenariosProblem and CompareScenarios both take the
 * loan from ScenarioLoan, so the checks see the same figures as the calculation. ScenarioVariants
 * tries other terms and rates on the bare loan, without plan or costs. ExtraForPayoffBy searches
 * for the added extra that meets a date, rebuilding the schedule through PlanWithExtra at each
 * try.
 */
#include "core/mortgage/Scenarios.h"

#include "core/mortgage/MortgageModel.h"

#include <algorithm>
#include <cmath>

namespace tallymere {

namespace {

// For example 1234.567 becomes 123456.7, rounds to 123457 and gives 1234.57.
double ToCent(double value)
{
    return std::round(value * 100) / 100;
}

// The mortgage form opened on the scenario's loan: its figures after Calculate and the
// total interest of its schedule.
struct OpenedLoan
{
    MortgageFigures loan;
    double totalInterest = 0;
};

OpenedLoan OpenLoan(const MortgageFigures& given)
{
    MortgageModel m;
    m.Open(given);
    OpenedLoan out { m.Figures(), 0 };
    // The form's model keeps the preference as it was handed in.
    out.loan.canadianExact = given.canadianExact;
    const AmortizationSchedule& s = m.schedule();
    // The figure is cumulative, so the entry at the last row is the total. It is read while m,
    // which owns the schedule, is still alive.
    out.totalInterest = s.interestToDate[static_cast<std::size_t>(s.rows)];
    return out;
}

} // namespace

// The flag is put back from the scenario after opening, as in OpenLoan, so the scenario's own
// choice holds.
MortgageFigures ScenarioLoan(const Scenario& scenario)
{
    MortgageFigures loan = MortgageModel::OpenedFigures(scenario.loan);
    loan.canadianExact = scenario.loan.canadianExact;
    return loan;
}

// An empty text means no problem was found. The first problem ends the search, a scenario's plan
// being checked before its costs, and parts that are switched off are not checked.
std::string ScenariosProblem(const std::vector<Scenario>& scenarios)
{
    if (scenarios.empty())
        return "No scenario to compare.";
    if (scenarios.size() > kMaxScenarios)
        return "At most 12 scenarios can be compared.";
    for (const Scenario& s : scenarios) {
        const MortgageFigures loan = ScenarioLoan(s);
        std::string problem = s.withPlan ? PlanProblem(s.plan, loan) : "";
        if (problem.empty() && s.withCosts)
            problem = LoanChargesProblem(s.charges, loan);
        if (!problem.empty())
            return "Scenario \"" + s.name + "\": " + problem;
    }
    return "";
}

std::vector<ScenarioFigures> CompareScenarios(
    const std::vector<Scenario>& scenarios, std::vector<ScenarioBalances>* balances)
{
    std::vector<ScenarioFigures> out;
    if (balances)
        balances->clear();
    // One schedule is reused for all scenarios, so whatever is needed from it must be copied out
    // before the next BuildPlan.
    PlanSchedule s;
    for (const Scenario& scenario : scenarios) {
        const MortgageFigures loan = ScenarioLoan(scenario);
        const PlanFigures plan = scenario.withPlan ? scenario.plan : PlanFigures {};
        BuildPlan(s, loan, plan);
        if (balances) {
            ScenarioBalances line;
            // Entry 0 is the opening balance: 360 rows make 361 points. The min keeps the copy
            // within a shorter balance list.
            const auto points = static_cast<std::size_t>(s.rows) + 1;
            line.dates.reserve(points);
            line.balances.assign(s.balance.begin(),
                s.balance.begin()
                    + static_cast<std::ptrdiff_t>(std::min(points, s.balance.size())));
            // The schedule dates its payments only: the principal stands a period before
            // the first.
            line.dates.push_back(PlanPaymentDate(PlanStartDate(loan), loan.frequencyCode, 0));
            // Runs to the number of balances copied, not to the rows, so dates and balances stay
            // the same length.
            for (std::size_t k = 1; k < line.balances.size(); ++k)
                line.dates.push_back(s.dates[k]);
            balances->push_back(std::move(line));
        }
        ScenarioFigures f;
        f.name = scenario.name;
        f.payment = ToCent(s.scheduledPayment);
        f.payments = s.rows;
        if (s.rows > 0)
            f.payoffDate = s.dates[static_cast<std::size_t>(s.rows)];
        f.totalInterest = s.totalInterest;
        double paid = 0;
        for (int k = 1; k <= s.rows; ++k)
            paid += s.payment[static_cast<std::size_t>(k)] + s.extra[static_cast<std::size_t>(k)];
        // Adding hundreds of doubles leaves tiny binary remainders; a schedule kept in cents is
        // brought back to a whole cent.
        f.totalPaid = s.cents ? ToCent(paid) : paid;
        if (scenario.withCosts)
            f.apr
                = WorkOutLoanCosts(loan, scenario.charges, scenario.withPlan ? &plan : nullptr).apr;
        // The first scenario is the yardstick and gets no savings of its own. With 360 payments
        // there and 300 here, 60 are saved; a longer or dearer scenario gives negative figures.
        if (!out.empty()) {
            f.paymentsSaved = out.front().payments - f.payments;
            f.interestSaved = out.front().totalInterest - f.totalInterest;
            if (s.cents)
                f.interestSaved = ToCent(f.interestSaved);
        }
        out.push_back(std::move(f));
    }
    return out;
}

// The rates run fastest: years 15 and 30 with rates 5 and 6 give 15/5, 15/6, 30/5, 30/6.
std::vector<ScenarioVariant> ScenarioVariants(
    const Scenario& base, const std::vector<int>& years, const std::vector<double>& rates)
{
    std::vector<ScenarioVariant> out;
    for (int y : years) {
        for (double rate : rates) {
            MortgageFigures loan = base.loan;
            loan.termYears = y;
            loan.annualRate = rate;
            const OpenedLoan opened = OpenLoan(loan);
            out.push_back({ y, rate, ToCent(opened.loan.payment), opened.totalInterest });
        }
    }
    return out;
}

PlanFigures PlanWithExtra(const PlanFigures& plan, double extra)
{
    PlanFigures out = plan;
    // Switched off even for an extra of 0, so every plan of a search is built on the same terms.
    out.recast = false;
    if (extra == 0)
        return out;
    // Without a regular extra its start has no meaning, so the added one can simply run from
    // payment 1.
    if (out.regularExtra == 0 || out.regularFrom <= 1) {
        out.regularExtra += extra;
        out.regularFrom = 1;
        return out;
    }
    // The plan's regular extra starts later: the added extra on each payment before it,
    // then with it.
    for (std::int32_t k = 1; k < out.regularFrom; ++k)
        out.onceExtras.push_back({ extra, k, std::nullopt });
    // With 50 from payment 4 and 20 added, payments 1 to 3 get 20 each as single extras and
    // payments from the fourth get 70.
    out.regularExtra += extra;
    return out;
}

PayoffSearch ExtraForPayoffBy(
    const MortgageFigures& loan, const PlanFigures& plan, const CalendarDate& by)
{
    PayoffSearch search;
    const CalendarDate start = PlanStartDate(loan);
    // The payment found may fall after the date: if the date lies between payments 12 and 13, 13
    // is found and 12 is the last that counts. Below 1, no payment is in time and search goes back
    // as it was created.
    int last = FirstPaymentOnOrAfter(start, loan.frequencyCode, by);
    if (last > 0 && PlanPaymentDate(start, loan.frequencyCode, last) != by)
        --last; // the payments dated on or before `by`
    if (last < 1)
        return search;
    PlanSchedule s;
    std::optional<CalendarDate> payoff; // of the last plan paid off in time
    // Besides answering, it counts the plan and, on success, replaces payoff. Whole cents keep the
    // halving exact.
    const auto paidOffBy = [&](std::int64_t cents) {
        BuildPlan(s, loan, PlanWithExtra(plan, static_cast<double>(cents) / 100));
        ++search.plansBuilt;
        const bool inTime = s.rows > 0 && s.rows <= last;
        if (inTime)
            payoff = s.dates[static_cast<std::size_t>(s.rows)];
        return inTime;
    };
    if (paidOffBy(0)) {
        search.outcome = PayoffSearch::Outcome::AlreadyPaidOff;
        search.payoffDate = *payoff;
        return search;
    }
    // An extra of the whole principal pays it off with the first payment: the search
    // halves the cents between an extra too small and one that does it.
    std::int64_t low = 0;
    // 100000 gives 10000000 cents, so about 24 halvings settle the answer. low is known to be too
    // small; the loop ends when high is one cent above it, and relies on a larger extra never
    // paying off later.
    std::int64_t high = std::llround(std::ceil(loan.principal * 100));
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        if (paidOffBy(middle))
            high = middle;
        else
            low = middle;
    }
    // No middle value was in time, so high was never built; this run supplies its payoff date.
    // Otherwise payoff already belongs to high, the last success.
    if (!payoff)
        paidOffBy(high);
    search.outcome = PayoffSearch::Outcome::Found;
    search.extra = static_cast<double>(high) / 100;
    search.payoffDate = payoff.value_or(start);
    return search;
}

} // namespace tallymere
