/*
 * Checks loan payments, the Canadian rate conversion and the schedule built from them. The payment
 * tests compare with worked figures and turn a payment back into its principal. The schedule tests
 * take a payment, pass it to BuildSchedule and check that the columns agree with each other, or
 * check the date labels. Label tests depend on the process's time zone, so they use the TimeZone
 * fixture, which sets a known one before and after each test.
 */
#include "core/mortgage/Amortization.h"

#include "core/support/AmountText.h"
#include "core/support/Dates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

using namespace tallymere;

namespace {

class TimeZone : public ::testing::Test
{
protected:
    // TZ belongs to the whole process. The final 1 overwrites an existing value, and tzset makes
    // the C library read the new one.
    void Use(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    void SetUp() override { Use("UTC"); }
    // Without this the Toronto zone of one test would stay in force for tests that run later in
    // the same process.
    void TearDown() override { Use("UTC"); }
};

// The default hour of noon keeps the start well away from midnight, where a small shift in time
// would change the date.
std::int64_t Local(int y, int m, int d, int hour = 12, int minute = 0)
{
    return FromLocal(y, m, d, hour, minute, 0).value();
}

struct PaymentCase
{
    const char* name;
    double principal;
    double rate;
    // Limited to 30: the row with 45 years repays 3,600 over 360 months at 10.00, where 540 months
    // would give 6.67.
    int years;
    std::int32_t frequency;
    bool isCanada;
    // Switches off the Canadian conversion, so a loan in Canada costs the same 908.70 as the US
    // mortgage.
    bool isLoan;
    const char* payment; // amount text
};

// 908.70, 894.49 and 1,363.05 are the worked figures of the mortgage form; the zero-rate
// rows are principal / N.
const PaymentCase kPaymentCases[] = {
    { "UsMortgage", 100000, 10, 25, kMonthly, false, false, "908.70" },
    { "CanadaMortgage", 100000, 10, 25, kMonthly, true, false, "894.49" },
    { "CanadaLoanIsNotConverted", 100000, 10, 25, kMonthly, true, true, "908.70" },
    { "UsMortgage150000", 150000, 10, 25, kMonthly, false, false, "1,363.05" },
    { "ZeroRateMonthly", 12000, 0, 1, kMonthly, true, false, "1,000.00" },
    { "ZeroRateWeekly", 52000, 0, 2, kWeekly, false, true, "500.00" },
    { "TermAboveThirtyIsThirty", 30 * 12 * 10, 0, 45, kMonthly, false, false, "10.00" },
};

class Payment : public ::testing::TestWithParam<PaymentCase>
{
};

TEST_P(Payment, MatchesWorkedFigure)
{
    const PaymentCase& c = GetParam();
    const LoanTerms terms { c.rate, c.years, c.frequency, c.isCanada, c.isLoan };
    EXPECT_EQ(FormatAmount(PaymentFromPrincipal(c.principal, terms)), c.payment);
}

INSTANTIATE_TEST_SUITE_P(Amortization, Payment, ::testing::ValuesIn(kPaymentCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Amortization, CanadianRateUsesTheDecimalExponent)
{
    EXPECT_NEAR(CanadianMortgageRate(10), 9.7978, 0.00005);
    // Compared exactly, so replacing the exponent by 1.0 / 6 would fail here even though the
    // change is far too small for the check above.
    EXPECT_EQ(CanadianMortgageRate(10), (std::pow(1.05, 0.1666667) - 1) * 12 * 100);
    // The conversion yields the same yearly rate for weekly payments as for monthly ones, and a
    // loan keeps its 10 %.
    EXPECT_EQ(EffectiveRatePercent({ 10, 25, kWeekly, true, false }), CanadianMortgageRate(10));
    EXPECT_EQ(EffectiveRatePercent({ 10, 25, kWeekly, true, true }), 10);
}

TEST(Amortization, PrincipalPaymentPrincipalReturnsTheStart)
{
    // The zero rate is included because the usual annuity formula would divide by zero there.
    for (std::int32_t frequency : { 5, 6, 7, 3 })
        for (bool canada : { false, true })
            for (double rate : { 0.0, 0.5, 7.25, 18.0 }) {
                const LoanTerms terms { rate, 17, frequency, canada, false };
                const double payment = PaymentFromPrincipal(123456.78, terms);
                EXPECT_NEAR(PrincipalFromPayment(payment, terms), 123456.78, 1e-7)
                    << frequency << " " << canada << " " << rate;
            }
}

TEST(Amortization, ScheduleColumnsAddUp)
{
    // Reused for both rates, so BuildSchedule must leave nothing behind from the previous run.
    AmortizationSchedule s;
    for (double rate : { 0.0, 10.0 }) {
        const LoanTerms terms { rate, 25, kMonthly, true, false };
        const double payment = PaymentFromPrincipal(150000, terms);
        BuildSchedule(s, 150000, payment, terms, 0);
        const int n = s.rows;
        ASSERT_EQ(n, 300);
        // Row 0 is the state before the first payment; payments occupy rows 1 to n.
        EXPECT_EQ(s.balance[0], 150000);
        EXPECT_EQ(s.totalToDate[0], 0);
        EXPECT_NEAR(s.balance[n], 0, 1e-6);
        // An exact comparison, so the total has to equal the product; adding the payment 300 times
        // could drift by rounding.
        EXPECT_EQ(s.totalToDate[n], n * payment);
        EXPECT_NEAR(s.interestToDate[n], n * payment - 150000, 1e-6);
        EXPECT_EQ(s.interestToDate[1], s.interestPart[1]);
        double repaid = 0;
        for (int j = 1; j <= n; ++j) {
            repaid += s.principalPart[j];
            EXPECT_DOUBLE_EQ(s.interestPart[j] + s.principalPart[j], payment);
        }
        EXPECT_NEAR(repaid, 150000, 1e-6);
    }
}

TEST_F(TimeZone, MonthlyLabelsRunOverDecemberWithTheDayCapped)
{
    AmortizationSchedule s;
    BuildSchedule(s, 1000, 100, { 10, 1, kMonthly, false, false }, Local(1997, 1, 31));
    // The number of rows follows the term, not the balance: 1,000 repaid at 100 a month would be
    // cleared before row 12.
    ASSERT_EQ(s.rows, 12);
    EXPECT_EQ(s.labels[1], "01/97");
    EXPECT_EQ(s.labels[2], "02/97");
    EXPECT_EQ(s.labels[12], "12/97");
    // A second year is needed to see the year change, since a January start keeps the first twelve
    // labels in 1997.
    BuildSchedule(s, 1000, 100, { 10, 2, kMonthly, false, false }, Local(1997, 1, 31));
    EXPECT_EQ(s.labels[13], "01/98");
    EXPECT_EQ(s.labels[24], "12/98");
}

// The reference is the C library's local date of start + (j - 1) weeks, which 64-bit
// time carries past 19 January 2038.
TEST_F(TimeZone, WeeklyThirtyYearsRunPast2038)
{
    AmortizationSchedule s;
    const std::int64_t start = Local(2010, 3, 1, 9);
    BuildSchedule(s, 150000, 400, { 10, 30, kWeekly, false, false }, start);
    ASSERT_EQ(s.rows, 1560);
    bool sawJanuary2038 = false;
    for (int j = 1; j <= s.rows; ++j) {
        // A week is 604800 seconds. Adding seconds is a sound reference here because the fixture's
        // UTC has no clock changes.
        const std::string expected = FormatLocal(start + std::int64_t(j - 1) * 604800, "%d/%m/%y");
        ASSERT_EQ(s.labels[j], expected) << "row " << j;
        sawJanuary2038 = sawJanuary2038 || expected == "18/01/38";
    }
    // Proves that the loop really reached the last week before the 32-bit limit and wasn't
    // checking early dates only.
    EXPECT_TRUE(sawJanuary2038);
    EXPECT_EQ(s.labels[1], "01/03/10");
    EXPECT_EQ(s.labels[1560], FormatLocal(start + 1559LL * 604800, "%d/%m/%y"));
}

TEST_F(TimeZone, BiWeeklyAndOtherCodes)
{
    AmortizationSchedule s;
    const std::int64_t start = Local(2037, 12, 25);
    BuildSchedule(s, 10000, 100, { 5, 1, kBiWeekly, false, false }, start);
    ASSERT_EQ(s.rows, 26);
    EXPECT_EQ(s.labels[1], "25/12/37");
    EXPECT_EQ(s.labels[2], "08/01/38");
    EXPECT_EQ(s.labels[4], "05/02/38");

    // Code 3 gets twelve rows a year but a label on the first only. Since s still held the
    // bi-weekly labels, the empty ones also show that old labels are cleared.
    BuildSchedule(s, 10000, 100, { 5, 1, 3, false, false }, start);
    ASSERT_EQ(s.rows, 12);
    EXPECT_EQ(s.labels[1], "25/12/37");
    EXPECT_EQ(s.labels[2], "");
    EXPECT_EQ(s.labels[12], "");
}

// A start late in the evening must not be labelled a day off once the clocks go
// forward: 7 March 2010 23:30 in Toronto, one week on is 14 March (not 15 March 00:30).
TEST_F(TimeZone, WeeklyLabelsKeepTheWeekdayAcrossDaylightSaving)
{
    // Has to come before Local, which converts the start by the zone in force.
    Use("America/Toronto");
    AmortizationSchedule s;
    BuildSchedule(s, 10000, 100, { 5, 1, kWeekly, false, false }, Local(2010, 3, 7, 23, 30));
    EXPECT_EQ(s.labels[1], "07/03/10");
    EXPECT_EQ(s.labels[2], "14/03/10");
    EXPECT_EQ(s.labels[3], "21/03/10");
}

} // namespace
