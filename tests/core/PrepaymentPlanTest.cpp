#include "core/mortgage/PlanSummary.h"
#include "core/mortgage/PrepaymentPlanModel.h"

#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "core/document/WorkingCopy.h"
#include "core/mortgage/Refinance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tallymere;

namespace {

// Noon keeps the local calendar date clear of midnight, so a clock change of an hour cannot move
// it to a neighbouring day.
std::int64_t Day(int year, int month, int day)
{
    return FromLocal(year, month, day, 12, 0, 0).value();
}

// A mortgage as the mortgage form has it after Calculate: the payment worked out.
MortgageFigures Mortgage(double principal, double rate, int years, std::int32_t frequency,
    bool isCanada = false, std::int64_t start = Day(2024, 1, 15))
{
    MortgageFigures m;
    m.principal = principal;
    m.annualRate = rate;
    m.termYears = years;
    m.frequencyCode = frequency;
    m.isCanada = isCanada;
    m.date = start;
    // The payment comes last because LoanTermsOf reads the rate, term, frequency and country set
    // above; a test that changes one of those afterwards would hold a stale payment.
    m.payment = PaymentFromPrincipal(principal, LoanTermsOf(m));
    return m;
}

// Each call fills a new PlanSchedule, so two results can be held side by side and nothing carries
// over from an earlier build.
PlanSchedule Build(
    const MortgageFigures& m, const PlanFigures& plan, PlanVariant variant = PlanVariant::WithPlan)
{
    PlanSchedule s;
    BuildPlan(s, m, plan, variant);
    return s;
}

// An entry tied to a payment number has no date. The value is an amount of money for extras and a
// yearly percentage for rate changes.
PlanEntry At(double value, std::int32_t payment)
{
    return { value, payment, std::nullopt };
}

// An entry tied to a date leaves the payment number at 0; which payment it falls on depends on the
// mortgage's start and frequency, so it is settled only when a plan is built.
PlanEntry On(double value, int year, int month, int day)
{
    return { value, 0, CalendarDate { year, month, day } };
}

} // namespace

// 100,000 at 10 % over 25 years, United States: the worked figures of the plan's
// description (payment 908.70, last 909.41, 172,610.71 of interest; 211 payments with
// 100 more each month; accelerated bi-weekly 454.35 in 489 payments against 650).
struct ReferenceCase
{
    const char* name;
    std::int32_t frequency;
    bool cents;
    bool accelerated;
    double regularExtra;
    // 0 means the count is not checked, as in the accelerated weekly row.
    int payments;
    double scheduledPayment; // to the cent
    // Rows of the Plain variant, which is the full term: 25 years give 300 monthly, 650 bi-weekly
    // or 1300 weekly payments.
    int plainPayments;
    double lastPayment; // < 0: not checked
    double totalInterest; // < 0: not checked
};

const ReferenceCase kReferenceCases[] = {
    { "MonthlyCents", kMonthly, true, false, 0, 300, 908.70, 300, 909.41, 172610.71 },
    { "MonthlyCentsExtra100", kMonthly, true, false, 100, 211, 908.70, 300, -1, -1 },
    { "MonthlyExtra100", kMonthly, false, false, 100, 211, 908.70, 300, -1, -1 },
    { "AcceleratedBiWeekly", kBiWeekly, false, true, 0, 489, 454.35, 650, -1, -1 },
    { "AcceleratedBiWeeklyCents", kBiWeekly, true, true, 0, 489, 454.35, 650, -1, -1 },
    { "AcceleratedWeeklyCents", kWeekly, true, true, 0, 0, 227.18, 1300, -1, -1 },
};

class PlanReference : public testing::TestWithParam<ReferenceCase>
{
};

// Runs the plan and its Plain variant from the same figures, then checks counts, payment and
// totals against the row. The closing balance has to be exactly 0, not merely close to it.
TEST_P(PlanReference, Figures)
{
    const ReferenceCase& c = GetParam();
    const MortgageFigures m = Mortgage(100000, 10, 25, c.frequency);
    PlanFigures plan;
    plan.cents = c.cents;
    plan.accelerated = c.accelerated;
    plan.regularExtra = c.regularExtra;
    const PlanSchedule s = Build(m, plan);
    const PlanSchedule plain = Build(m, plan, PlanVariant::Plain);
    if (c.payments > 0) {
        EXPECT_EQ(s.rows, c.payments);
    }
    // Half a cent of tolerance lets rows without the cents option, whose payment is unrounded,
    // share the expected figure with the rounded ones.
    EXPECT_NEAR(s.scheduledPayment, c.scheduledPayment, 0.005);
    if (c.cents) {
        // Compared as whole cents, since an amount such as 908.70 has no exact binary form and the
        // two doubles may differ in their last bits.
        EXPECT_EQ(std::llround(s.scheduledPayment * 100), std::llround(c.scheduledPayment * 100));
    }
    EXPECT_EQ(plain.rows, c.plainPayments);
    if (c.lastPayment >= 0) {
        EXPECT_DOUBLE_EQ(s.lastPayment, c.lastPayment);
    }
    if (c.totalInterest >= 0) {
        EXPECT_DOUBLE_EQ(s.totalInterest, c.totalInterest);
    }
    const PlanResults r = ResultsOf(s, plain);
    EXPECT_EQ(r.paymentsSaved, plain.rows - s.rows);
    EXPECT_EQ(s.balance[static_cast<std::size_t>(s.rows)], 0);
    if (c.cents) {
        // Starts at 0 to include the opening balance. With cents on, each balance must be a whole
        // number of cents; one unrounded interest amount would leave a fraction here and in the
        // balances after it.
        for (int k = 0; k <= s.rows; ++k) {
            const double cents = s.balance[static_cast<std::size_t>(k)] * 100;
            ASSERT_NEAR(cents, std::round(cents), 1e-6) << "payment " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanReference, testing::ValuesIn(kReferenceCases),
    [](const auto& info) { return std::string(info.param.name); });

// Without extras, rate changes, cents or acceleration the plan is the mortgage form's own
// schedule, to the last bit.
struct PlainCase
{
    // The name also becomes the test's name suffix, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::int32_t frequency;
    bool isCanada;
    bool isLoan;
    double rate;
    int years;
};

const PlainCase kPlainCases[] = {
    { "MonthlyUs", kMonthly, false, false, 10, 25 },
    { "MonthlyCanada", kMonthly, true, false, 10, 25 },
    { "BiWeeklyUs", kBiWeekly, false, false, 7.25, 20 },
    { "BiWeeklyCanada", kBiWeekly, true, false, 7.25, 20 },
    { "WeeklyUs", kWeekly, false, false, 4.5, 30 },
    { "WeeklyCanada", kWeekly, true, false, 4.5, 30 },
    { "LoanInCanadaIsNotConverted", kMonthly, true, true, 12, 5 },
    { "ZeroRate", kMonthly, false, false, 0, 3 },
};

class PlainPlan : public testing::TestWithParam<PlainCase>
{
};

// Builds the same loan twice, once with BuildSchedule and once as an empty plan, and compares them
// row by row. Exact equality is intended for the rows before the last: a plan that did the same
// arithmetic in another order could fail here although it is right to the cent.
TEST_P(PlainPlan, IsTheMortgageSchedule)
{
    const PlainCase& c = GetParam();
    MortgageFigures m;
    m.principal = 150000;
    m.annualRate = c.rate;
    m.termYears = c.years;
    m.frequencyCode = c.frequency;
    // The Canadian flag is set only for a mortgage, so the loan row runs with isLoan on and
    // isCanada off, and both schedules get the same terms.
    m.isCanada = c.isCanada && !c.isLoan;
    m.isLoan = c.isLoan;
    m.date = Day(2030, 3, 31);
    m.payment = PaymentFromPrincipal(m.principal, LoanTermsOf(m));
    AmortizationSchedule expected;
    BuildSchedule(expected, m.principal, m.payment, LoanTermsOf(m), m.date);

    const PlanSchedule s = Build(m, PlanFigures {});
    // Has to stop the test on a mismatch, because the loop below indexes both schedules with one
    // row count.
    ASSERT_EQ(s.rows, expected.rows);
    EXPECT_EQ(s.scheduledPayment, m.payment);
    // Leaves out the last row, whose payment is whatever remains to be paid and so matches only
    // within a tolerance.
    for (int k = 1; k < s.rows; ++k) {
        const auto j = static_cast<std::size_t>(k);
        ASSERT_EQ(s.balance[j], expected.balance[j]) << "payment " << k;
        ASSERT_EQ(s.principal[j], expected.principalPart[j]) << "payment " << k;
        ASSERT_EQ(s.payment[j], m.payment) << "payment " << k;
    }
    // The last payment settles what is left: the schedule's balance within a rounding
    // error of 0 is 0 here.
    const auto last = static_cast<std::size_t>(s.rows);
    EXPECT_EQ(s.balance[last], 0);
    EXPECT_NEAR(expected.balance[last], 0, 1e-6);
    EXPECT_EQ(s.principal[last], expected.principalPart[last]);
    EXPECT_NEAR(s.payment[last], m.payment, 1e-6);
    // The plan's single total is set against the running total at the schedule's last row; the two
    // sums may round differently, hence the tolerance.
    EXPECT_NEAR(s.totalInterest, expected.interestToDate[expected.rows], 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainPlan, testing::ValuesIn(kPlainCases),
    [](const auto& info) { return std::string(info.param.name); });

// 1,200 (one year) or 2,400 (two years) at 0 %, monthly from 31 January 2024: 100 a
// month, so what each extra does can be counted by hand.
struct ExtraCase
{
    const char* name;
    int years;
    PlanFigures plan;
    // Rows the schedule must have once the extras have shortened it, not the term.
    int payments;
    std::vector<std::pair<int, double>> extras; // payment, extra paid; all others 0
};

// The extra is paid with payment number from and with each payment after it until the balance is
// gone.
PlanFigures Regular(double amount, std::int32_t from)
{
    PlanFigures p;
    p.regularExtra = amount;
    p.regularFrom = from;
    return p;
}

// k counts within a plan year, so with monthly payments k = 3 means payments 3, 15, 27 and so on.
PlanFigures Yearly(double amount, std::int32_t k)
{
    PlanFigures p;
    p.yearlyExtra = amount;
    p.yearlyPayment = k;
    return p;
}

// Entries may be in any mix of payment numbers and dates, and several may name the same payment.
PlanFigures Once(std::vector<PlanEntry> entries)
{
    PlanFigures p;
    p.onceExtras = std::move(entries);
    return p;
}

// At 0 % the counts follow by subtraction. Regular from 7: six payments leave 600, then 200 at a
// time ends at payment 9. Yearly on 3 over two years: extras at 3 and 15 take 600, and the other
// 1,800 needs 18 payments. Yearly on 12: 2,400 - 1,200 - 300 leaves 900, so payment 21 is the last
// and the extra due at 24 is never reached. More than owed: payment 1 leaves 1,100, so 1,100 of
// the 5,000 is taken.
const ExtraCase kExtraCases[] = {
    { "RegularFromSeven", 1, Regular(100, 7), 9, { { 7, 100 }, { 8, 100 }, { 9, 100 } } },
    { "YearlyOnThird", 2, Yearly(300, 3), 18, { { 3, 300 }, { 15, 300 } } },
    { "YearlyOnLastOfTheYear", 2, Yearly(300, 12), 21, { { 12, 300 } } },
    { "OnceOnTheSamePaymentAddUp", 1, Once({ At(250, 2), At(50, 2) }), 9, { { 2, 300 } } },
    // 15 February falls on payment 2, dated 29 February.
    { "OnceByDate", 1, Once({ On(300, 2024, 2, 15) }), 9, { { 2, 300 } } },
    { "OnceOnAPaymentDate", 1, Once({ On(300, 2024, 3, 31) }), 9, { { 3, 300 } } },
    // Only what is left is taken.
    { "OnceMoreThanOwed", 1, Once({ At(5000, 1) }), 1, { { 1, 1100 } } },
    { "OutOfThePlanLeftOut", 1, Once({ At(300, 13), On(300, 2023, 12, 1), On(300, 2025, 6, 1) }),
        12, {} },
    { "RegularFromBeyondTheTerm", 1, Regular(100, 13), 12, {} },
    { "YearlyBeyondTheYear", 1, Yearly(100, 13), 12, {} },
};

class PlanExtras : public testing::TestWithParam<ExtraCase>
{
};

// Checks the extra of each row, including the rows that should have none, so an extra that lands
// one payment early or late fails even when the number of payments comes out right.
TEST_P(PlanExtras, FallOnTheirPayments)
{
    const ExtraCase& c = GetParam();
    // 1,200 for each year of term at 0 % keeps the payment at 100 for both term lengths.
    const MortgageFigures m
        = Mortgage(1200.0 * c.years, 0, c.years, kMonthly, false, Day(2024, 1, 31));
    // All amounts here are whole, so rounding to the cent must not change any count or extra.
    for (const bool cents : { false, true }) {
        PlanFigures plan = c.plan;
        plan.cents = cents;
        const PlanSchedule s = Build(m, plan);
        ASSERT_EQ(s.rows, c.payments) << "cents " << cents;
        for (int k = 1; k <= s.rows; ++k) {
            // Stays 0 for a payment the case does not list.
            double expected = 0;
            for (const auto& [payment, extra] : c.extras) {
                if (payment == k)
                    expected = extra;
            }
            EXPECT_NEAR(s.extra[static_cast<std::size_t>(k)], expected, 1e-9)
                << "payment " << k << " cents " << cents;
        }
        EXPECT_EQ(s.balance[static_cast<std::size_t>(s.rows)], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanExtras, testing::ValuesIn(kExtraCases),
    [](const auto& info) { return std::string(info.param.name); });

// After payment 1 of 100, an extra of 1,099.996 leaves 0.004, which counts as paid and ends the
// plan. An extra of 1,099.99 leaves a full cent, and that cent needs a second payment.
TEST(PlanEnd, ABalanceBelowHalfACentIsPaid)
{
    const MortgageFigures m = Mortgage(1200, 0, 1, kMonthly);
    EXPECT_EQ(Build(m, Once({ At(1099.996, 1) })).rows, 1);
    EXPECT_EQ(Build(m, Once({ At(1099.99, 1) })).rows, 2);
}

// One extra of 10,000 at payment 12 is built in both modes. Without recast the payment stays and
// the plan ends before 300; with recast the plan still has 300 payments and each later one is
// lower.
TEST(PlanMode, RecastKeepsTheTermAndShortenKeepsThePayment)
{
    const MortgageFigures m = Mortgage(100000, 10, 25, kMonthly);
    PlanFigures plan = Once({ At(10000, 12) });
    for (const bool cents : { false, true }) {
        plan.cents = cents;
        plan.recast = false;
        const PlanSchedule shorter = Build(m, plan);
        plan.recast = true;
        const PlanSchedule lower = Build(m, plan);

        EXPECT_LT(shorter.rows, 300);
        EXPECT_EQ(shorter.payment[13], shorter.payment[1]);
        EXPECT_EQ(lower.rows, 300);
        // Payment 12 is behind us, so the balance after it is spread over the remaining 300 - 12 =
        // 288 payments at the unchanged 10 %.
        double expected = PaymentOverCount(lower.balance[12], 10, 12, 288, false);
        if (cents)
            expected = std::round(expected * 100) / 100;
        EXPECT_NEAR(lower.payment[13], expected, 1e-9);
        // The payment that carries the extra is still the old one; the new amount starts with
        // payment 13.
        EXPECT_EQ(lower.payment[12], lower.payment[1]);
        EXPECT_LT(lower.totalInterest,
            ResultsOf(lower, Build(m, plan, PlanVariant::Plain)).plainInterest);
    }
}

// Recast re-amortizes what is owed over what is left of the term at the new rate (P');
// keeping the payment keeps it, unless P' is more: then it rises to P', so the plan still
// ends within the term.
TEST(PlanRateChange, RecastReamortizesAndKeepingThePaymentKeepsIt)
{
    for (const bool isCanada : { false, true }) {
        const MortgageFigures m = Mortgage(100000, 10, 25, kMonthly, isCanada, Day(2024, 1, 15));
        PlanFigures plan;
        // 15 January 2029 is payment 61.
        plan.rateChanges = { On(6, 2029, 1, 15) };
        plan.regularExtra = 100;
        plan.regularFrom = 62;
        int rows[2] = {};
        for (const bool recast : { false, true }) {
            plan.recast = recast;
            const PlanSchedule s = Build(m, plan);
            rows[recast] = s.rows;
            const double b60 = s.balance[60];
            const double perPayment = (isCanada ? CanadianMortgageRate(6) : 6) / 100 / 12;
            const double renewed = PaymentOverCount(b60, 6, 12, 240, isCanada);
            EXPECT_DOUBLE_EQ(s.payment[61], recast ? renewed : s.payment[60]);
            EXPECT_DOUBLE_EQ(s.interest[61], b60 * perPayment);
            ASSERT_EQ(s.ratePeriods.size(), 2u);
            EXPECT_EQ(s.ratePeriods[1].firstPayment, 61);
            EXPECT_FALSE(s.ratePeriods[1].paymentRose);
            if (recast) {
                EXPECT_LT(s.paymentAfterChanges, s.payment[63]);
            } else {
                EXPECT_EQ(s.paymentAfterChanges, s.payment[1]);
            }
            EXPECT_EQ(s.payment[62], s.payment[61]);
            if (recast) {
                EXPECT_LT(s.payment[63], s.payment[62]);
            } else {
                EXPECT_EQ(s.payment[63], s.payment[62]);
            }
            // The plain plan keeps the rate change.
            const PlanSchedule plain = Build(m, plan, PlanVariant::Plain);
            EXPECT_EQ(plain.rows, recast ? 300 : plain.rows);
            EXPECT_LT(plain.rows, recast ? 301 : 300);
        }
        EXPECT_LT(rows[false], rows[true]);
    }
}

TEST(PlanRateChange, AKeptPaymentRisesOnlyToEndWithinTheTerm)
{
    // 100,000 at 10 % over 25 years, United States, to the cent, 100 more a month: 211
    // payments.
    const MortgageFigures m = Mortgage(100000, 10, 25, kMonthly);
    PlanFigures plan;
    plan.cents = true;
    plan.regularExtra = 100;
    const PlanSchedule base = Build(m, plan);
    ASSERT_EQ(base.rows, 211);

    // A renewal at the same rate changes nothing.
    plan.rateChanges = { At(10, 61) };
    const PlanSchedule same = Build(m, plan);
    EXPECT_EQ(same.rows, 211);
    EXPECT_EQ(same.payment, base.payment);
    EXPECT_EQ(same.balance, base.balance);
    EXPECT_EQ(same.totalInterest, base.totalInterest);
    // The same without extras or cents: the form's own schedule to the end of the term.
    PlanFigures plainSame;
    plainSame.rateChanges = { At(10, 61) };
    const PlanSchedule noExtras = Build(m, plainSame);
    EXPECT_EQ(noExtras.rows, 300);
    EXPECT_FALSE(noExtras.ratePeriods[1].paymentRose);
    EXPECT_EQ(noExtras.payment[200], m.payment);

    // A lower rate ends it sooner, not later.
    plan.rateChanges = { At(8, 61) };
    const PlanSchedule lower = Build(m, plan);
    EXPECT_LT(lower.rows, 211);
    EXPECT_EQ(lower.payment[61], 908.70);

    // A higher rate than the payment can carry within the term raises it to P'.
    plan.regularExtra = 0;
    plan.rateChanges = { At(14, 61) };
    const PlanSchedule higher = Build(m, plan);
    const double renewed
        = std::round(PaymentOverCount(higher.balance[60] * 100, 14, 12, 240, false)) / 100;
    EXPECT_GT(renewed, 908.70);
    EXPECT_EQ(higher.payment[61], renewed);
    EXPECT_TRUE(higher.ratePeriods[1].paymentRose);
    EXPECT_EQ(higher.rows, 300);
    const PlanResults r = ResultsOf(higher, Build(m, plan, PlanVariant::Plain));
    EXPECT_EQ(r.paymentAfterChanges, renewed);
    ASSERT_EQ(r.paymentRises.size(), 1u);
    EXPECT_EQ(r.paymentRises[0].payment, 61);
}

TEST(PlanAccelerated, KeepsItsPaymentOverRateChangesAndLeavesOutRecastAndMonthlyPlans)
{
    PlanFigures plan;
    plan.accelerated = true;
    plan.recast = true;
    plan.rateChanges = { At(5, 10) };
    plan.onceExtras = { At(1000, 5) };
    const PlanSchedule s = Build(Mortgage(100000, 10, 25, kBiWeekly), plan);
    EXPECT_EQ(s.ratePeriods.size(), 2u);
    EXPECT_EQ(s.payment[6], s.payment[1]); // no recast after the extra
    EXPECT_EQ(s.payment[10], s.payment[1]); // the cut keeps the accelerated payment
    EXPECT_NEAR(s.scheduledPayment, 454.35, 0.005);
    EXPECT_LT(s.interest[10], s.interest[9] / 2 + 1);

    // Half of the monthly payment as charged: 908.71 for 100,001, so 454.36 (454.355
    // rounded), not half of 908.7098 rounded.
    plan = PlanFigures {};
    plan.accelerated = true;
    plan.cents = true;
    EXPECT_DOUBLE_EQ(Build(Mortgage(100001, 10, 25, kBiWeekly), plan).scheduledPayment, 454.36);

    // A monthly plan is not accelerated.
    plan.cents = false;

    const MortgageFigures monthly = Mortgage(100000, 10, 25, kMonthly);
    const PlanSchedule m = Build(monthly, plan);
    EXPECT_EQ(m.scheduledPayment, monthly.payment);
}

// Payment k is k - 1 months after the start on its day (the month's last day where the
// month is shorter), or 7 or 14 (k - 1) days after it; past 2038 as well.
struct DateCase
{
    const char* name;
    std::int32_t frequency;
    CalendarDate start;
    int payment;
    CalendarDate date;
};

// A month-end start is always counted from the original day: 31 January gives 29 February, then 31
// March and not 29 March. The year 2100 is no leap year, so its February ends on the 28th and 22
// February plus 14 days is 8 March. Weekly payment 1560 is 1,559 * 7 = 10,913 days after 31
// December 2037, which is 17 November 2067.
const DateCase kDateCases[] = {
    { "MonthEndIntoLeapFebruary", kMonthly, { 2024, 1, 31 }, 2, { 2024, 2, 29 } },
    { "MonthEndBackToThirtyFirst", kMonthly, { 2024, 1, 31 }, 3, { 2024, 3, 31 } },
    { "MonthEndIntoCommonFebruary", kMonthly, { 2024, 1, 31 }, 14, { 2025, 2, 28 } },
    { "ThirtiethInFebruary2100", kMonthly, { 2099, 12, 30 }, 3, { 2100, 2, 28 } },
    { "WeeklyOverLeapDay", kWeekly, { 2024, 2, 26 }, 2, { 2024, 3, 4 } },
    { "BiWeeklyIn2100", kBiWeekly, { 2100, 2, 22 }, 2, { 2100, 3, 8 } },
    { "WeeklyPast2038", kWeekly, { 2037, 12, 31 }, 1560, { 2067, 11, 17 } },
};

class PlanDates : public testing::TestWithParam<DateCase>
{
};

// Checks the number-to-date and date-to-number functions against each other. The date itself and
// the day before it must give the same payment, and the day after it the next one, which catches a
// boundary that is off by a day.
TEST_P(PlanDates, PaymentDate)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(PlanPaymentDate(c.start, c.frequency, c.payment), c.date);
    EXPECT_EQ(FirstPaymentOnOrAfter(c.start, c.frequency, c.date), c.payment);
    // Going through day numbers lets the neighbouring day cross a month or year end without
    // special handling.
    const CalendarDate dayBefore = DateOfDayNumber(DayNumber(c.date) - 1);
    EXPECT_EQ(FirstPaymentOnOrAfter(c.start, c.frequency, dayBefore), c.payment);
    const CalendarDate dayAfter = DateOfDayNumber(DayNumber(c.date) + 1);
    EXPECT_EQ(FirstPaymentOnOrAfter(c.start, c.frequency, dayAfter), c.payment + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanDates, testing::ValuesIn(kDateCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanDates, ScheduleRowsCarryTheirDates)
{
    const MortgageFigures m = Mortgage(100000, 10, 30, kWeekly, false, Day(2037, 12, 31));
    const PlanSchedule s = Build(m, PlanFigures {});
    // 30 years of 52 weeks. The dates below are read by these indexes, so a shorter schedule must
    // stop the test.
    ASSERT_EQ(s.rows, 1560);
    EXPECT_EQ(s.dates[1], (CalendarDate { 2037, 12, 31 }));
    EXPECT_EQ(s.dates[1560], (CalendarDate { 2067, 11, 17 }));
    // A date before the start gives 0, which is no payment number and can be told apart from
    // payment 1.
    EXPECT_EQ(FirstPaymentOnOrAfter({ 2024, 1, 31 }, kMonthly, { 2024, 1, 30 }), 0);
    // Later in the month than the payment day: the next month's payment.
    EXPECT_EQ(FirstPaymentOnOrAfter({ 2024, 1, 15 }, kMonthly, { 2024, 2, 20 }), 3);
    // Payments fall on 1, 8 and 15 January, so the 9th belongs to the third.
    EXPECT_EQ(FirstPaymentOnOrAfter({ 2024, 1, 1 }, kWeekly, { 2024, 1, 9 }), 3);
}

TEST(PlanStore, RoundTripsEachModeInItsOwnSection)
{
    PlanFigures mortgage;
    mortgage.regularExtra = 125.5;
    mortgage.regularFrom = 3;
    mortgage.yearlyExtra = 1000;
    mortgage.yearlyPayment = 12;
    mortgage.onceExtras = { At(2500, 24), On(10000.25, 2031, 2, 28) };
    mortgage.rateChanges = { On(5.75, 2029, 1, 1), At(4.1, 120) };
    mortgage.recast = true;
    mortgage.cents = true;
    PlanFigures loan;
    loan.accelerated = true;
    loan.onceExtras = { At(50, 1) };

    CCorvaleDoc doc;
    TakePlanFigures(mortgage, false, doc);
    TakePlanFigures(loan, true, doc);
    MemoryConfigStore store;
    SaveSettings(doc, store);
    EXPECT_EQ(store.ReadText("mortgageplan", "once"), "250000@24;1000025@2031-02-28");
    EXPECT_EQ(store.ReadInt("loanPlan", "accelerated"), 1);

    CCorvaleDoc back;
    LoadSettings(back, store, Day(2024, 1, 1));
    EXPECT_EQ(PlanFiguresFrom(back, false), mortgage);
    EXPECT_EQ(PlanFiguresFrom(back, true), loan);

    // The view's working copy holds every figure of both plans, as the document does.
    ViewWorkingCopy work;
    TakePlanFigures(mortgage, false, work);
    TakePlanFigures(loan, true, work);
    EXPECT_EQ(PlanFiguresFrom(work, false), mortgage);
    EXPECT_EQ(PlanFiguresFrom(work, true), loan);

    // A new document has no plan; a damaged list keeps what it can read (an amount that
    // is no number reads as 0, as every stored amount).
    EXPECT_EQ(PlanFiguresFrom(CCorvaleDoc {}, false), PlanFigures {});
    EXPECT_EQ(ReadPlanEntries("x@1;500@0;500@2024-02-30;;-100@2;700@3;nan@4"),
        (std::vector<PlanEntry> { At(0, 1), At(7, 3) }));
}

struct ParseCase
{
    const char* name;
    PlanValueKind kind;
    const char* text;
    bool ok;
    // Compared only when ok is true; rejected rows leave it empty.
    PlanEntry entry;
};

// What may be left out depends on the kind: a regular extra without @ starts at payment 1, while a
// yearly extra or a rate change without one is an error. 29 February is accepted for 2028 and
// refused for 2027, which is no leap year. 1e999 is too large for a double and must not get
// through as infinity.
const ParseCase kParseCases[] = {
    { "RegularAlone", PlanValueKind::RegularExtra, "100", true, At(100, 1) },
    { "RegularFrom", PlanValueKind::RegularExtra, "100.5@12", true, At(100.5, 12) },
    { "YearlyOnK", PlanValueKind::YearlyExtra, "1000@3", true, At(1000, 3) },
    { "YearlyWithoutK", PlanValueKind::YearlyExtra, "1000", false, {} },
    { "OnceOnNumber", PlanValueKind::OnceExtra, "5000@24", true, At(5000, 24) },
    { "OnceOnDate", PlanValueKind::OnceExtra, "5000@2028-02-29", true, On(5000, 2028, 2, 29) },
    { "OnceNotADate", PlanValueKind::OnceExtra, "5000@2027-02-29", false, {} },
    { "RateOnDate", PlanValueKind::RateChange, "4.25@2030-06-01", true, On(4.25, 2030, 6, 1) },
    { "RateWithoutWhen", PlanValueKind::RateChange, "4.25", false, {} },
    { "NegativeAmount", PlanValueKind::RegularExtra, "-100", false, {} },
    { "NotANumber", PlanValueKind::OnceExtra, "nan@3", false, {} },
    { "Infinite", PlanValueKind::RateChange, "1e999@3", false, {} },
    { "PaymentZero", PlanValueKind::OnceExtra, "100@0", false, {} },
    { "PaymentNotANumber", PlanValueKind::RegularExtra, "100@x", false, {} },
    { "TrailingText", PlanValueKind::RegularExtra, "100abc", false, {} },
};

class PlanParse : public testing::TestWithParam<ParseCase>
{
};

// An empty error text is the sign of success, so it has to agree with ok before the entry means
// anything.
TEST_P(PlanParse, Value)
{
    const ParseCase& c = GetParam();
    const PlanValue v = ParsePlanValue(c.kind, c.text);
    EXPECT_EQ(v.error.empty(), c.ok) << v.error;
    if (c.ok) {
        EXPECT_EQ(v.entry, c.entry);
    }
    // An error must fit on one line, whatever the text that caused it.
    EXPECT_EQ(v.error.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanParse, testing::ValuesIn(kParseCases),
    [](const auto& info) { return std::string(info.param.name); });

struct ProblemCase
{
    const char* name;
    std::int32_t frequency;
    PlanFigures plan;
    const char* problem; // a part of the message; "" for none
};

// Takes a plain function pointer, which a lambda without captures converts to, so a table row can
// set fields the other helpers do not cover.
PlanFigures With(void (*change)(PlanFigures&))
{
    PlanFigures p;
    change(p);
    return p;
}

const ProblemCase kProblemCases[] = {
    { "Plain", kMonthly, {}, "" },
    { "PaymentBeyondTheTerm", kMonthly, Once({ At(100, 301) }), "outside 1..300" },
    { "LastPayment", kMonthly, Once({ At(100, 300) }), "" },
    { "DateBeforeStart", kMonthly, Once({ On(100, 2024, 1, 14) }), "before the start" },
    // The one rule the form marks entries by: the first payment's day and the last
    // payment's are in the plan, the month of payment 12 is in a monthly year.
    { "DateOnTheFirstPaymentDay", kMonthly, Once({ On(100, 2024, 1, 15) }), "" },
    { "DateOnTheLastPayment", kMonthly, Once({ On(100, 2048, 12, 15) }), "" },
    { "DateAfterTheLastPayment", kMonthly, Once({ On(100, 2048, 12, 16) }),
        "2048-12-16 is after the last payment 2048-12-15" },
    { "RateDateAfterTheLastPayment", kBiWeekly,
        With([](PlanFigures& p) { p.rateChanges = { On(5, 2049, 1, 1) }; }),
        "after the last payment" },
    { "RegularFromLast", kMonthly, Regular(100, 300), "" },
    { "RegularFromBeyond", kMonthly, Regular(100, 301), "outside 1..300" },
    { "YearlyLastMonth", kMonthly, Yearly(100, 12), "" },
    { "YearlyBeyondTheMonths", kMonthly, Yearly(100, 13), "outside 1..12" },
    { "YearlyBeyond", kBiWeekly, Yearly(100, 27), "outside 1..26" },
    { "AcceleratedMonthly", kMonthly, With([](PlanFigures& p) { p.accelerated = true; }),
        "weekly or bi-weekly" },
    { "AcceleratedRecast", kWeekly, With([](PlanFigures& p) { p.accelerated = p.recast = true; }),
        "combined" },
    { "AcceleratedRateChange", kWeekly, With([](PlanFigures& p) {
         p.accelerated = true;
         p.rateChanges = { At(5, 2) };
     }),
        "" },
    { "NegativeExtra", kMonthly, Regular(-1, 1), "not negative" },
};

class PlanProblems : public testing::TestWithParam<ProblemCase>
{
};

TEST_P(PlanProblems, Message)
{
    const ProblemCase& c = GetParam();
    const std::string problem = PlanProblem(c.plan, Mortgage(100000, 10, 25, c.frequency));
    // A row without a problem needs its own branch: searching for an empty part succeeds in every
    // message and would hide an unexpected one.
    if (std::string(c.problem).empty()) {
        EXPECT_EQ(problem, "");
    } else {
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanProblems, testing::ValuesIn(kProblemCases),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one session: Open shows the given plan, Calculate takes edited inputs, and Finish
// returns the figures to keep. An entry that is valid but outside the plan is kept; one that
// cannot be read is dropped.
TEST(PlanModel, ShowsResultsAndKeepsEntriesOutOfThePlan)
{
    const MortgageFigures m = Mortgage(100000, 10, 25, kMonthly, false, Day(2024, 1, 31));
    PlanFigures start;
    start.cents = true;
    // Payment 400 lies beyond the 300 of the term, so the entry must be shown but leave the
    // results as they are without extras.
    start.onceExtras = { At(100, 400) };
    PrepaymentPlanModel model(m, start);
    const auto& d = model.Open();
    EXPECT_EQ(d.paymentsText, "300");
    EXPECT_EQ(d.lastPaymentText, "909.41");
    EXPECT_EQ(d.totalInterestText, "172,610.71");
    EXPECT_EQ(d.scheduledPaymentText, "908.70");
    EXPECT_EQ(d.payoffDateText, "31 Dec 2048");
    ASSERT_EQ(d.onceExtras.size(), 1u);
    EXPECT_EQ(d.onceExtras[0].state, PrepaymentPlanModel::EntryState::OutOfPlan);
    ASSERT_EQ(d.rows.size(), 300u);
    // Display rows count from 0, so rows[1] is payment 2, in February 2024.
    EXPECT_EQ(d.rows[1].label, "02/24");
    EXPECT_EQ(d.rows[299].balanceText, "0.0");
    ASSERT_EQ(d.rateStatement.size(), 1u);
    // 10 / 12 = 0.8333 % a payment, and twelve of those compounded make 10.4713 % a year.
    EXPECT_EQ(d.rateStatement[0].perPaymentText, "0.8333");
    EXPECT_EQ(d.rateStatement[0].effectiveText, "10.4713");
    EXPECT_EQ(d.yearlyChoices.front(), "January");
    // One point for the start and one for the end of each of the 25 years.
    ASSERT_EQ(d.balanceWithPlan.size(), 26u);

    PrepaymentPlanModel::Inputs in = model.CurrentInputs();
    in.regularExtraText = "100";
    // The pair holds when first and the value second; this when is neither a number nor a date.
    in.onceExtras.push_back({ "not a payment", "50" });
    in.rateChanges.push_back({ "2029-01-31", "6" });
    const auto& after = model.Calculate(in);
    // Index 1, since the entry at payment 400 is still the first in the list.
    EXPECT_EQ(after.onceExtras[1].state, PrepaymentPlanModel::EntryState::Invalid);
    EXPECT_EQ(after.rateChanges[0].payment, 61);
    EXPECT_EQ(after.rateStatement.size(), 2u);
    EXPECT_EQ(after.paymentsSavedText,
        std::to_string(model.plainSchedule().rows - model.schedule().rows));
    EXPECT_LT(after.balanceWithPlan[10], after.balanceWithoutPlan[10]);

    // The unreadable entry is gone, while the one at payment 400 stays although it never had an
    // effect, and the rate change keeps its date instead of being turned into payment 61.
    const PlanFigures kept = model.Finish(in);
    EXPECT_EQ(kept.onceExtras, (std::vector<PlanEntry> { At(100, 400) }));
    EXPECT_EQ(kept.regularExtra, 100);
    EXPECT_EQ(kept.rateChanges, (std::vector<PlanEntry> { On(6, 2029, 1, 31) }));
}

// The payment in force after the last recast or rate change, and where a kept payment
// rose, under the results; nothing when the plan changes neither.
TEST(PlanModel, NotesThePaymentAfterTheChanges)
{
    const MortgageFigures m = Mortgage(100000, 10, 25, kMonthly);
    PlanFigures plan;
    plan.cents = true;
    EXPECT_EQ(PrepaymentPlanModel(m, plan).Open().notes, std::vector<std::string> {});
    plan.recast = true;
    plan.onceExtras = { At(10000, 12) };
    EXPECT_EQ(PrepaymentPlanModel(m, plan).Open().notes,
        std::vector<std::string> { "Payment after the last change: 816.96" });
    plan = PlanFigures {};
    plan.rateChanges = { At(14, 61) };
    const auto notes = PrepaymentPlanModel(m, plan).Open().notes;
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].rfind("The payment rose to 1,", 0), 0u) << notes[1];
    EXPECT_NE(notes[1].find(" at payment 61 to end within the term."), std::string::npos);
}

// A new rate the plan cannot use is refused as the command refuses it: out of the plan,
// marked as a text that is no rate; the highest one taken still gives finite figures.
TEST(PlanModel, ANewRateOutsideItsRangeIsRefused)
{
    const MortgageFigures m = Mortgage(100000, 10, 25, kMonthly, false, Day(2024, 1, 31));
    PrepaymentPlanModel model(m, PlanFigures {});
    PrepaymentPlanModel::Inputs in = model.CurrentInputs();
    in.rateChanges = { { "2", "1e20" }, { "3", "100" } };
    const auto& d = model.Calculate(in);
    ASSERT_EQ(d.rateChanges.size(), 2u);
    EXPECT_EQ(d.rateChanges[0].state, PrepaymentPlanModel::EntryState::Invalid);
    EXPECT_EQ(d.rateChanges[1].state, PrepaymentPlanModel::EntryState::InPlan);
    EXPECT_EQ(d.totalInterestText.find_first_not_of("0123456789,."), std::string::npos)
        << d.totalInterestText;
}

// Every row the form cannot read is refused with its reason and kept as typed; the dates
// are read in ISO form and in the schedule's row headings' forms.
TEST(PlanModel, RefusesEachTextItCannotReadWithItsReason)
{
    using Fault = PrepaymentPlanModel::EntryFault;
    struct Case
    {
        const char* name;
        std::int32_t frequency;
        const char* when;
        const char* value;
        Fault fault;
        const char* problem; // the start of the reason; for an entry read, "" or where it falls
        int payment; // 0 when not in the plan
    };
    // From 15 January 2024, 25 years: monthly to 15 December 2048.
    const Case cases[] = {
        { "number", kMonthly, "12", "100", Fault::None, "", 12 },
        { "ISO date", kMonthly, "2024-03-01", "100", Fault::None, "", 3 },
        { "monthly heading MM/YY", kMonthly, "03/24", "100", Fault::None, "", 3 },
        { "monthly heading MM/YYYY", kMonthly, "03/2024", "100", Fault::None, "", 3 },
        { "weekly heading DD/MM/YY", kWeekly, "29/01/24", "100", Fault::None, "", 3 },
        { "day form on a monthly plan", kMonthly, "29/01/24", "100", Fault::When,
            "\"29/01/24\" is neither a payment number nor a date (YYYY-MM-DD or MM/YY).", 0 },
        { "month form on a weekly plan", kWeekly, "01/24", "100", Fault::When,
            "\"01/24\" is neither a payment number nor a date (YYYY-MM-DD or DD/MM/YY).", 0 },
        { "no such day", kWeekly, "30/02/24", "100", Fault::When, "\"30/02/24\" is neither", 0 },
        { "no when", kMonthly, "", "100", Fault::When, "Type a payment number or a date.", 0 },
        { "negative", kMonthly, "12", "-50", Fault::Value, "An amount must not be negative.", 0 },
        { "not an amount", kMonthly, "12", "12abc", Fault::Value, "\"12abc\" is not an amount.",
            0 },
        { "past the end", kMonthly, "301", "100", Fault::Outside,
            "Payment 301 is past the last payment, 300: the entry is kept", 0 },
        { "after the last payment", kMonthly, "2048-12-16", "100", Fault::Outside,
            "2048-12-16 is after the last payment (15 Dec 2048)", 0 },
    };
    for (const Case& c : cases) {
        PrepaymentPlanModel model(Mortgage(100000, 10, 25, c.frequency), PlanFigures {});
        model.Open();
        PrepaymentPlanModel::Inputs in = model.CurrentInputs();
        in.onceExtras = { { c.when, c.value } };
        const auto& d = model.Calculate(in);
        ASSERT_EQ(d.onceExtras.size(), 1u) << c.name;
        const PrepaymentPlanModel::EntryRow& row = d.onceExtras[0];
        EXPECT_EQ(row.whenText, c.when) << c.name; // kept as typed
        EXPECT_EQ(row.fault, c.fault) << c.name;
        EXPECT_EQ(row.problem.rfind(c.problem, 0), 0u) << c.name << ": " << row.problem;
        EXPECT_EQ(row.payment, c.payment) << c.name;
        const bool refused = c.fault == Fault::When || c.fault == Fault::Value;
        EXPECT_EQ(model.FirstRefusal(), refused ? row.problem : "") << c.name;
    }

    // A regular extra of -50 is refused, and counts as none meanwhile.
    PrepaymentPlanModel model(Mortgage(100000, 10, 25, kMonthly), PlanFigures {});
    model.Open();
    PrepaymentPlanModel::Inputs in = model.CurrentInputs();
    in.regularExtraText = "-50";
    in.onceExtras = { { "400", "10" }, { "2050-01-01", "10" }, { "", "" } };
    const auto& d = model.Calculate(in);
    EXPECT_EQ(d.regularExtraProblem, "The regular extra must be an amount of 0 or more.");
    EXPECT_EQ(d.regularExtraText, "-50");
    EXPECT_EQ(model.FirstRefusal(), d.regularExtraProblem);
    EXPECT_EQ(d.paymentsText, "300");
    // Entries out of the plan are named under the results; a row with nothing typed is
    // no entry and no refusal.
    EXPECT_NE(std::find(d.notes.begin(), d.notes.end(), "2 entries fall outside this mortgage"),
        d.notes.end());
    EXPECT_EQ(d.onceExtras[2].fault, PrepaymentPlanModel::EntryFault::None);
}

TEST(PlanModel, CanadianPlanNamesItsCompounding)
{
    PrepaymentPlanModel model(
        Mortgage(100000, 10, 25, kBiWeekly, true, Day(2024, 1, 31)), PlanFigures {});
    const auto& d = model.Open();
    EXPECT_EQ(d.rateStatement[0].compoundingText, "twice a year");
    EXPECT_NE(d.mortgageText.find("bi-weekly, Canada (compounded twice a year)"), std::string::npos)
        << d.mortgageText;
}

// A plan made for monthly payments from 15 January 2024, opened on the same mortgage paid
// bi-weekly: the entries by payment number move to the payment on or after the date they
// stood for, the yearly extra keeps its month, dated entries keep their date, and the
// form says once what moved.
TEST(PlanModel, EntriesKeepTheirMeaningWhenTheMortgageChanges)
{
    PlanFigures made;
    made.onceExtras = { At(1000, 12), On(500, 2025, 6, 1) }; // payment 12: 15 Dec 2024
    made.rateChanges = { At(8, 61) }; // 15 Jan 2029
    made.regularExtra = 50;
    made.regularFrom = 13; // 15 Jan 2025
    made.yearlyExtra = 300;
    made.yearlyPayment = 3; // March
    made.madeForFrequency = kMonthly;
    made.madeForStart = 20240115;

    // The same mortgage: nothing moves, nothing is said.
    PrepaymentPlanModel same(Mortgage(100000, 10, 25, kMonthly), made);
    EXPECT_EQ(same.Figures(), made);
    for (const std::string& note : same.Open().notes)
        EXPECT_EQ(note.find("This plan was made"), std::string::npos) << note;

    PrepaymentPlanModel model(Mortgage(100000, 10, 25, kBiWeekly), made);
    const PlanFigures moved = model.Figures();
    // 15 Dec 2024 is day 335 of the bi-weekly plan: payment 25, on 16 Dec 2024.
    EXPECT_EQ(moved.onceExtras, (std::vector<PlanEntry> { At(1000, 25), On(500, 2025, 6, 1) }));
    // 15 Jan 2029 is day 1827: payment 132.
    EXPECT_EQ(moved.rateChanges, (std::vector<PlanEntry> { At(8, 132) }));
    EXPECT_EQ(moved.regularFrom, 28); // 15 Jan 2025 is day 366: payment 28, 27 Jan 2025
    EXPECT_EQ(moved.yearlyPayment, 5); // the first payment in March: 11 Mar 2024
    EXPECT_EQ(moved.madeForFrequency, kBiWeekly);
    EXPECT_EQ(moved.madeForStart, 20240115);
    const auto& d = model.Open();
    ASSERT_EQ(d.notes.size(), 2u); // after the payment after the last change
    EXPECT_EQ(d.notes[1],
        "This plan was made for monthly payments from 15 Jan 2024, now bi-weekly from 15 Jan "
        "2024: 2 entries moved to the payments on or after the dates they stood for, the "
        "regular extra starts with the payment on or after its first date and the yearly "
        "extra keeps its month.");
    EXPECT_EQ(model.Finish(model.CurrentInputs()).madeForFrequency, kBiWeekly);

    // A first payment moved a year later: an entry whose date is now before it stays, as
    // that date, outside the mortgage.
    PrepaymentPlanModel later(Mortgage(100000, 10, 25, kMonthly, false, Day(2025, 1, 15)), made);
    EXPECT_EQ(later.Figures().onceExtras[0], On(1000, 2024, 12, 15));
    EXPECT_EQ(later.Figures().rateChanges[0], At(8, 49));
    EXPECT_EQ(later.Figures().yearlyPayment, 3);

    // A plan that does not know what it was made for moves nothing.
    PlanFigures unknown = made;
    unknown.madeForFrequency = 0;
    EXPECT_EQ(
        PrepaymentPlanModel(Mortgage(100000, 10, 25, kBiWeekly), unknown).Figures().onceExtras,
        unknown.onceExtras);
    PlanFigures empty;
    empty.madeForFrequency = kMonthly;
    empty.madeForStart = 20240115;
    EXPECT_FALSE(PlanIsAttached(empty));
}

// The form says what the command refuses: a mortgage figure no plan can use, and a
// mortgage with nothing to pay off.
TEST(PlanModel, AMortgageThePlanCannotUseIsSaid)
{
    struct Case
    {
        double principal;
        double rate;
        std::int64_t start;
        const char* note;
    };
    const Case cases[] = {
        { 0, 10, Day(2024, 1, 31), "Nothing to pay off." },
        { 100000, 1e308, Day(2024, 1, 31), "The yearly rate must be from 0 to 100." },
        { 2e7, 10, Day(2024, 1, 31), "The principal must be from 0 to 10,000,000." },
        { 100000, 10, Day(9990, 1, 31), "The first payment must be on or before 9974-12-31." },
        { 100000, 10, Day(2024, 1, 31), nullptr },
    };
    for (const Case& c : cases) {
        const MortgageFigures m = Mortgage(c.principal, c.rate, 25, kMonthly, false, c.start);
        PrepaymentPlanModel model(m, PlanFigures {});
        const auto& d = model.Open();
        SCOPED_TRACE(std::to_string(c.principal) + " at " + std::to_string(c.rate));
        if (!c.note) {
            for (const std::string& note : d.notes)
                EXPECT_EQ(note.find(" must "), std::string::npos) << note;
            continue;
        }
        ASSERT_FALSE(d.notes.empty());
        EXPECT_EQ(d.notes.front(), c.note);
    }
}

TEST(PlanModel, SummaryAndRateStatementSayWhatTheFieldsSay)
{
    const MortgageFigures m = Mortgage(100000, 10, 25, kMonthly, false, Day(2024, 1, 31));
    PlanFigures start;
    start.cents = true;
    start.regularExtra = 100;
    start.onceExtras = { At(100, 400) };
    start.rateChanges = { At(6, 61) };
    PrepaymentPlanModel model(m, start);
    const auto& d = model.Open();
    const std::string rates = PlanRateStatementText(d);
    EXPECT_EQ(rates.substr(0, rates.find('\n')),
        "From payment 1 (31 Jan 2024): " + d.rateStatement[0].rateText
            + " % a year compounded monthly, 0.8333 % a payment, effective 10.4713 % a year");
    EXPECT_NE(rates.find("From payment 61 "), std::string::npos);

    // The printout begins with the mortgage, and gives the entries as the form does: in
    // amount text, with their payment and its date.
    const std::string summary = PlanSummaryText(d, "Extra Payments");
    for (const std::string& part : { "Extra Payments\nMortgage: 100,000.00 at 10.00 % over 25 "
                                     "years, monthly, United States, first payment 31 Jan "
                                     "2024\nRegular extra: "
                 + d.regularExtraText + " from payment 1",
             std::string("One-time extra: 100.00 on payment 400 (not in plan)"),
             std::string("Rate change: 6.00 % on payment 61, 31 Jan 2029\n"),
             std::string("To the cent"), "Payments: " + d.paymentsText + " (without extras ",
             "Total interest: " + d.totalInterestText, rates })
        EXPECT_NE(summary.find(part), std::string::npos) << part << "\n" << summary;
}
