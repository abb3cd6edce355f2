#include "core/mortgage/LumpSum.h"

#include "core/mortgage/Amortization.h"
#include "core/support/AmountText.h"

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

CurrentMortgage Mortgage(double principal, double rate, int years)
{
    LoanTerms terms { rate, years, kMonthly, false, false };
    const double payment = principal == 0 ? 0 : PaymentFromPrincipal(principal, terms);
    AmortizationSchedule schedule;
    BuildSchedule(schedule, principal, payment, terms, 852076800);
    return MakeCurrentMortgage(
        FormatAmount(payment), FormatAmount(rate), payment, rate, false, schedule);
}

struct LumpSumCase
{
    const char* name;
    const char* lumpSum;
    int paymentsMade;
    const char* currentBalance;
    const char* newBalance;
    const char* left;
    const char* saved;
    const char* savings;
};

// 150,000 at 10 % over 25 years, monthly, United States (payment 1,363.05). The first row
// is the worked example of the lump-sum model; 276 x 1,363.0511 = 376,202.11 and
// 300 x 1,363.0511 = 408,915.34 (the mortgage's total cost).
const LumpSumCase kCases[] = {
    { "TenThousandAfterTwoYears", "10,000.00", 24, "147,010.15", "137,010.15", "219", "57",
        "77,693.91" },
    { "NothingPaidSavesNothing", "0", 24, "147,010.15", "147,010.15", "276", "", "0.0" },
    { "MoreThanOwed", "200000", 24, "147,010.15", "- 52,989.85", "0", "276", "376,202.11" },
    { "ExactlyTheBalance", "150000", 0, "150,000.00", "0.0", "", "300", "408,915.34" },
};

class LumpSum : public ::testing::TestWithParam<LumpSumCase>
{
};

TEST_P(LumpSum, ShowsWhatItSaves)
{
    const LumpSumCase& c = GetParam();
    LumpSumModel m(Mortgage(150000, 10, 25), c.paymentsMade);
    m.Open();
    const LumpSumDisplay d = m.LeaveLumpSum({ c.lumpSum, c.paymentsMade });
    EXPECT_EQ(d.currentBalanceText, c.currentBalance);
    EXPECT_EQ(d.newBalanceText, c.newBalance);
    EXPECT_EQ(d.paymentsLeftText, c.left);
    EXPECT_EQ(d.paymentsSavedText, c.saved);
    EXPECT_EQ(d.totalSavingsText, c.savings);
}

INSTANTIATE_TEST_SUITE_P(LumpSum, LumpSum, ::testing::ValuesIn(kCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LumpSumModel, OpensWithTenThousand)
{
    LumpSumModel m(Mortgage(150000, 10, 25), 24);
    const LumpSumDisplay d = m.Open();
    EXPECT_FALSE(d.closed);
    EXPECT_EQ(d.currentPaymentText, "1,363.05");
    EXPECT_EQ(d.currentRateText, "10.00");
    EXPECT_EQ(d.lumpSumText, "10,000.00");
    EXPECT_EQ(d.paymentsMadeText, "24");
    EXPECT_EQ(d.spinMinimum, 1);
    EXPECT_EQ(d.spinMaximum, 300);
    EXPECT_EQ(d.paymentsLeftText, "219");
    EXPECT_EQ(m.paymentsLeft(), 219);
    EXPECT_EQ(m.paymentsSaved(), 57);
}

TEST(LumpSumModel, ZeroRateClosesSilently)
{
    LumpSumModel m(Mortgage(150000, 0, 25), 24);
    EXPECT_TRUE(m.Open().closed);
}

TEST(LumpSumModel, LeavingTheLumpSumRewritesIt)
{
    LumpSumModel m(Mortgage(150000, 10, 25), 24);
    m.Open();
    EXPECT_EQ(m.LeaveLumpSum({ "0.00", 24 }).lumpSumText, "0");
    EXPECT_EQ(m.LeaveLumpSum({ "2500", 24 }).lumpSumText, "2,500.00");
    // An empty text calculates nothing and is rebuilt from the last number.
    const LumpSumDisplay d = m.LeaveLumpSum({ "", 48 });
    EXPECT_FALSE(m.inputsComplete());
    EXPECT_EQ(d.lumpSumText, "2,500.00");
    EXPECT_EQ(d.currentBalanceText, "147,010.15");
}

// A lump sum its text cannot show is used as the text shows it: -5,000 shows "0" and
// pays nothing off.
TEST(LumpSumModel, LeftLumpSumIsUsedAsItShows)
{
    LumpSumModel m(Mortgage(150000, 10, 25), 24);
    m.Open();
    const LumpSumDisplay d = m.LeaveLumpSum({ "-5000", 24 });
    EXPECT_EQ(d.lumpSumText, "0");
    EXPECT_EQ(d.newBalanceText, "147,010.15");
    EXPECT_EQ(d.paymentsLeftText, "276");
    EXPECT_EQ(d.totalSavingsText, "0.0");
}

TEST(LumpSumModel, PaymentsMadeLimitedToTheSchedule)
{
    LumpSumModel m(Mortgage(150000, 10, 25), 24);
    m.Open();
    LumpSumDisplay d = m.Recalculate({ "10,000.00", 301 });
    EXPECT_EQ(d.paymentsMadeText, "300");
    EXPECT_EQ(d.currentBalanceText, "0.0");
    EXPECT_EQ(d.newBalanceText, "- 10,000.00");
    EXPECT_EQ(d.paymentsSavedText, "0");
    EXPECT_TRUE(m.paysMoreThanOwed());
    EXPECT_DOUBLE_EQ(m.newBalance(), -10000);
    d = m.Recalculate({ "10,000.00", -1 });
    EXPECT_EQ(d.paymentsMadeText, "0");
    EXPECT_EQ(d.currentBalanceText, "150,000.00");
}

// A rate typed as 0 that the mortgage form shows as "0" (not rewritten, so the form does
// not close): 132,000 owed after 36 of 300 payments of 500; less 10,000 that is 244
// payments of 500, so 20 are saved.
TEST(LumpSumModel, ZeroRateNotShownAsZeroCountsPlainPayments)
{
    CurrentMortgage zero = Mortgage(150000, 0, 25);
    zero.rateText = "0";
    LumpSumModel m(zero, 36);
    const LumpSumDisplay d = m.Open();
    ASSERT_FALSE(d.closed);
    EXPECT_EQ(d.currentBalanceText, "132,000.00");
    EXPECT_EQ(d.paymentsLeftText, "244");
    EXPECT_EQ(d.paymentsSavedText, "20");
    EXPECT_EQ(d.totalSavingsText, "10,000.00");
}

// A zero principal has a zero payment: the search cannot run and the counts would mean
// nothing, so the count and savings fields stay empty.
TEST(LumpSumModel, ZeroPaymentLeavesTheCountsEmpty)
{
    for (const char* lumpSum : { "10,000.00", "0" }) {
        LumpSumModel m(Mortgage(0, 10, 25), 24);
        m.Open();
        const LumpSumDisplay d = m.LeaveLumpSum({ lumpSum, 24 });
        EXPECT_EQ(d.paymentsLeftText, "") << lumpSum;
        EXPECT_EQ(d.paymentsSavedText, "") << lumpSum;
        EXPECT_EQ(d.totalSavingsText, "") << lumpSum;
        EXPECT_FALSE(m.totalSavings());
    }
}

} // namespace
