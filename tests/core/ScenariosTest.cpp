/*
 * Checks the calculations behind the comparison: the loan worked out from a scenario, the search
 * for the extra that pays it off by a date, the figures set against the first scenario, and the
 * messages for sets that cannot be compared. The search is not tested against stored answers but
 * by building the plan again with the extra it found and with one cent less.
 */
#include "core/mortgage/Scenarios.h"

#include "core/mortgage/MortgageModel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tallymere;

namespace {

std::int64_t Day(int year, int month, int day)
{
    return FromLocal(year, month, day, 12, 0, 0).value();
}

// The plan and costs are left switched off. The payoff search is handed the plan itself, so those
// cases can fill it in without setting withPlan.
Scenario Named(const char* name, double principal, double rate, int years,
    std::int32_t frequency = kMonthly, bool canada = false)
{
    Scenario s;
    s.name = name;
    s.loan.principal = principal;
    s.loan.annualRate = rate;
    s.loan.termYears = years;
    s.loan.frequencyCode = frequency;
    s.loan.isCanada = canada;
    s.loan.date = Day(2000, 1, 1);
    return s;
}

// The plan built for the loan with that much more extra, paid off by `by`?
bool PaidOffBy(const Scenario& s, double extra, const CalendarDate& by)
{
    PlanSchedule plan;
    BuildPlan(plan, ScenarioLoan(s), PlanWithExtra(s.plan, extra));
    // Entry k of the schedule belongs to payment k, counted from 1, so the entry at rows is the
    // last payment.
    return plan.dates[static_cast<std::size_t>(plan.rows)] <= by;
}

TEST(Scenarios, GoalSeekFindsTheSmallestExtra)
{
    Scenario plain = Named("A", 100000, 10, 25);
    Scenario cents = plain;
    cents.plan.cents = true;
    Scenario later = plain; // the plan's own extra from payment 13 on
    later.plan.regularExtra = 50;
    later.plan.regularFrom = 13;
    Scenario weekly = Named("W", 250000, 6, 30, kWeekly, true);
    weekly.plan.onceExtras = { { 10000, 100, std::nullopt } };
    // The cases hold pointers to the scenarios above, which must outlive the array. The target
    // 2000-01-01 is the date of payment 1 itself, the earliest that can be met: the whole loan has
    // to go with that payment.
    const struct
    {
        const Scenario* scenario;
        CalendarDate by;
    } cases[] = {
        { &plain, { 2015, 12, 31 } },
        { &cents, { 2015, 12, 31 } },
        { &cents, { 2000, 1, 1 } },
        { &later, { 2010, 6, 15 } },
        { &weekly, { 2020, 3, 1 } },
    };
    for (const auto& c : cases) {
        const PayoffSearch found
            = ExtraForPayoffBy(ScenarioLoan(*c.scenario), c.scenario->plan, c.by);
        // Stops at the first search that fails, as the extra and the date mean something only when
        // one was found.
        ASSERT_EQ(found.outcome, PayoffSearch::Outcome::Found)
            << c.scenario->name << " " << IsoDateText(c.by);
        // The extra must be a whole number of cents, or the check with one cent less would not
        // prove it the smallest.
        EXPECT_EQ(found.extra, std::round(found.extra * 100) / 100);
        // Keeps the search cheap. The plain loan needs 137.21 by the end of 2015, and trying every
        // cent up to that would build more than 13,000 plans.
        EXPECT_LE(found.plansBuilt, 40);
        EXPECT_LE(found.payoffDate, c.by);
        EXPECT_TRUE(PaidOffBy(*c.scenario, found.extra, c.by));
        EXPECT_FALSE(PaidOffBy(*c.scenario, found.extra - 0.01, c.by)) << found.extra;
    }
    // The loan ends by itself in December 2024, so 2030 asks for nothing. The second date is one
    // day before payment 1, too early for any extra.
    EXPECT_EQ(ExtraForPayoffBy(ScenarioLoan(plain), plain.plan, { 2030, 1, 1 }).outcome,
        PayoffSearch::Outcome::AlreadyPaidOff);
    EXPECT_EQ(ExtraForPayoffBy(ScenarioLoan(plain), plain.plan, { 1999, 12, 31 }).outcome,
        PayoffSearch::Outcome::NoExtra);
}

// The loan of a scenario is the mortgage form's after Calculate: the rate as its edit
// shows it, the principal and the term clamped, the payment worked out.
TEST(Scenarios, LoanIsTheMortgageFormsAfterCalculate)
{
    // Beyond an ordinary loan, the cases take a principal with a fraction of a cent and a rate
    // with three decimals, a term above 30 years, and zeros throughout.
    const Scenario cases[] = {
        Named("A", 100000, 10, 25),
        Named("B", 250000.456, 6.125, 30, kBiWeekly, true),
        Named("C", 20000000, 7, 40, kWeekly),
        Named("D", 0, 0, 0),
    };
    for (const Scenario& s : cases) {
        MortgageModel form;
        form.Open(s.loan);
        EXPECT_EQ(ScenarioLoan(s), form.Figures()) << s.name;
    }
}

// The added extra is paid from payment 1, beside the plan's own from its first payment.
TEST(Scenarios, AddedExtraFromTheFirstPayment)
{
    PlanFigures later;
    later.regularExtra = 50;
    later.regularFrom = 13;
    later.recast = true;
    PlanFigures none;
    for (const PlanFigures* plan : { &later, &none }) {
        // For the first plan this gives 10 at payments 1 and 12, then 50 + 10 = 60 from payment
        // 13. The empty plan gives 10 throughout. Recast comes back off even though the first plan
        // turns it on.
        const PlanFigures with = PlanWithExtra(*plan, 10);
        EXPECT_FALSE(with.recast);
        PlanSchedule s;
        BuildPlan(s, ScenarioLoan(Named("A", 100000, 10, 25)), with);
        // Payments 1 and 12 are the two ends of the stretch before the plan's own extra begins.
        for (std::size_t k : { 1u, 12u })
            EXPECT_EQ(s.extra[k], 10);
        EXPECT_EQ(s.extra[13], plan->regularExtra + 10);
        EXPECT_EQ(s.extra[100], plan->regularExtra + 10);
    }
}

TEST(Scenarios, ComparisonAgainstTheFirst)
{
    Scenario a = Named("A", 100000, 10, 25);
    Scenario b = Named("B", 100000, 10, 15);
    // The same loan as the base, with 100 extra per payment and 2 percent in points. It ends after
    // 211 payments, so 300 - 211 = 89 are saved.
    Scenario c = a;
    c.name = "C";
    c.withPlan = true;
    c.plan.regularExtra = 100;
    c.plan.cents = true;
    c.withCosts = true;
    c.charges.pointsPercent = 2;
    const auto figures = CompareScenarios({ a, b, c });
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0].payment, 908.70);
    EXPECT_EQ(figures[1].payment, 1074.61);
    EXPECT_EQ(figures[0].paymentsSaved, 0);
    EXPECT_EQ(figures[1].paymentsSaved, 120);
    EXPECT_DOUBLE_EQ(figures[1].interestSaved, figures[0].totalInterest - figures[1].totalInterest);
    EXPECT_EQ(figures[2].payments, 211);
    EXPECT_EQ(figures[2].paymentsSaved, 89);
    EXPECT_FALSE(figures[0].apr);
    ASSERT_TRUE(figures[2].apr);
    // Points are a cost on top of the interest, so the APR has to lie above the loan's own 10
    // percent.
    EXPECT_GT(*figures[2].apr, 10.0);
    // A sum of hundreds of rounded payments in floating point, hence the small tolerance.
    EXPECT_NEAR(figures[0].totalPaid, 100000 + figures[0].totalInterest, 1e-6);
    EXPECT_EQ(IsoDateText(figures[0].payoffDate), "2024-12-01");
}

TEST(Scenarios, Problems)
{
    EXPECT_EQ(ScenariosProblem({}), "No scenario to compare.");
    // Thirteen is the first number refused and twelve the last allowed; an empty text means there
    // is no problem.
    EXPECT_EQ(ScenariosProblem(std::vector<Scenario>(13, Named("A", 1000, 5, 5))),
        "At most 12 scenarios can be compared.");
    EXPECT_EQ(ScenariosProblem(std::vector<Scenario>(12, Named("A", 1000, 5, 5))), "");
    Scenario bad = Named("Bad", 100000, 10, 25);
    bad.withPlan = true;
    bad.plan.onceExtras = { { 100, 301, std::nullopt } };
    // Only the start of the message is checked, which has to name the faulty scenario and not the
    // sound one before it.
    EXPECT_NE(ScenariosProblem({ Named("A", 1000, 5, 5), bad }).find("Scenario \"Bad\": "),
        std::string::npos);
}

} // namespace
