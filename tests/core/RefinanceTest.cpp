#include "core/mortgage/Refinance.h"

#include "core/document/CorvaleDoc.h"
#include "core/mortgage/Amortization.h"
#include "core/mortgage/RefinanceFields.h"
#include "core/support/AmountText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tallymere;

namespace {

// A mortgage as the mortgage form hands it over after its Calculate: the payment and
// rate edits as shown, the unrounded payment and the schedule's balances.
CurrentMortgage Mortgage(double principal, double rate, int years,
    std::int32_t frequency = kMonthly, bool isCanada = false)
{
    LoanTerms terms { rate, years, frequency, isCanada, false };
    const double payment = PaymentFromPrincipal(principal, terms);
    AmortizationSchedule schedule;
    BuildSchedule(schedule, principal, payment, terms, 852076800);
    return MakeCurrentMortgage(
        FormatAmount(payment), FormatAmount(rate), payment, rate, isCanada, schedule);
}

RefinanceInputs Typed(const char* addCost, const char* newRate, int made, int penalty)
{
    return { addCost, newRate, made, penalty };
}

struct EqualRateCase
{
    const char* name;
    std::int32_t frequency;
    bool isCanada;
    const char* payment; // the mortgage form's payment for 150,000 at 10 % over 25 years
};

// 1,363.05 (United States) and 1,341.73 (Canada) are the mortgage form's figures.
const EqualRateCase kEqualRate[] = {
    { "UnitedStatesMonthly", kMonthly, false, "1,363.05" },
    { "CanadaMonthly", kMonthly, true, "1,341.73" },
    { "CanadaWeekly", kWeekly, true, nullptr },
};

class EqualRate : public ::testing::TestWithParam<EqualRateCase>
{
};

// Nothing made, no penalty, no costs, the same rate: the same mortgage again.
TEST_P(EqualRate, LeavesThePaymentUnchangedAndSavesNothing)
{
    const EqualRateCase& c = GetParam();
    const CurrentMortgage current = Mortgage(150000, 10, 25, c.frequency, c.isCanada);
    if (c.payment) {
        EXPECT_EQ(current.paymentText, c.payment);
    }
    RefinanceModel m(current, { 0, 0, 0 });
    m.Open();
    const RefinanceDisplay d = m.Recalculate(Typed("0", "10.00", 0, 0));
    EXPECT_EQ(d.currentBalanceText, "150,000.00");
    EXPECT_EQ(d.newBalanceText, "150,000.00");
    EXPECT_EQ(d.newPaymentText, current.paymentText);
    EXPECT_EQ(d.totalSavingsText, "0.0");
    EXPECT_EQ(d.maxRateText, "10.00");
}

INSTANTIATE_TEST_SUITE_P(Refinance, EqualRate, ::testing::ValuesIn(kEqualRate),
    [](const auto& info) { return std::string(info.param.name); });

// 150,000 at 10 % over 25 years, monthly, United States; 24 made, 6 penalty months and
// 500 of costs, the opening new rate of 9 %. The penalty is 6 x 147,010.15 x 10/1200 +
// 500; the rest checked against the annuity formula outside the program.
TEST(Refinance, OpeningOnTheDocumentsFirstRunFigures)
{
    RefinanceModel m(Mortgage(150000, 10, 25), { 500, 6, 24 });
    const RefinanceDisplay d = m.Open();
    EXPECT_FALSE(d.closed);
    EXPECT_EQ(d.currentPaymentText, "1,363.05");
    EXPECT_EQ(d.currentRateText, "10.00");
    EXPECT_EQ(d.addCostText, "500.00");
    EXPECT_EQ(d.newRateText, "9.00");
    EXPECT_EQ(d.newRateSpinPosition, 9);
    EXPECT_EQ(d.paymentsMadeText, "24");
    EXPECT_EQ(d.penaltyMonthsText, "6");
    EXPECT_EQ(d.spinMaximum, 300);
    EXPECT_EQ(d.currentBalanceText, "147,010.15");
    EXPECT_NEAR(m.penaltyTotal(), 6 * m.currentBalance() * 10 / 1200 + 500, 1e-9);
    EXPECT_EQ(d.penaltyTotalText, "7,850.51");
    EXPECT_EQ(d.newBalanceText, "154,860.65");
    EXPECT_EQ(d.newPaymentText, "1,330.67");
    EXPECT_EQ(m.remaining(), 276);
    // (1,363.05 - 1,330.67) x 276: the shown payments, in whole cents.
    EXPECT_EQ(d.totalSavingsText, "8,936.88");
    EXPECT_EQ(d.maxRateText, "9.31");
}

TEST(Refinance, HigherNewRateShowsTheLossWithAMinus)
{
    RefinanceModel m(Mortgage(150000, 10, 25), { 500, 6, 24 });
    m.Open();
    const RefinanceDisplay d = m.LeaveNewRate(Typed("500.00", "11", 24, 6));
    EXPECT_EQ(d.newRateText, "11.00");
    ASSERT_FALSE(d.totalSavingsText.empty());
    EXPECT_EQ(d.totalSavingsText[0], '-');
    EXPECT_NE(d.totalSavingsText, "-0.0");
    EXPECT_EQ(d.maxRateText, "9.31");
}

TEST(Refinance, ZeroRateClosesWithItsMessage)
{
    RefinanceModel m(Mortgage(150000, 0.05, 25), { 500, 6, 24 });
    const RefinanceDisplay d = m.Open();
    EXPECT_EQ(d.currentRateText, "0.0");
    EXPECT_TRUE(d.closed);
    EXPECT_EQ(d.message, "Choose an interest rate higher than 0%.");
}

TEST(Refinance, ZeroNewRateSharesTheBalanceOverThePaymentsLeft)
{
    RefinanceModel m(Mortgage(150000, 10, 25), { 0, 0, 0 });
    m.Open();
    const RefinanceDisplay d = m.Recalculate(Typed("0", "0", 0, 0));
    EXPECT_EQ(d.newPaymentText, "500.00");
    EXPECT_EQ(d.maxRateText, "0.0");
    EXPECT_FALSE(m.maxRate());
}

struct LimitCase
{
    const char* name;
    int typed;
    int used;
    const char* balance;
};

// Outside 0..300 the lookup would read outside the schedule: the figure is limited and
// the limited value shown.
const LimitCase kLimits[] = {
    { "AboveTheTerm", 1000, 300, "0.0" },
    { "Negative", -5, 0, "150,000.00" },
    { "Inside", 24, 24, "147,010.15" },
};

class PaymentsMadeLimit : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(PaymentsMadeLimit, KeepsTheLookupInsideTheSchedule)
{
    const LimitCase& c = GetParam();
    RefinanceModel m(Mortgage(150000, 10, 25), { 500, 6, 24 });
    m.Open();
    const RefinanceDisplay d = m.Recalculate(Typed("500", "9", c.typed, 6));
    EXPECT_EQ(d.currentBalanceText, c.balance);
    EXPECT_EQ(m.paymentsMade(), c.used);
    if (c.typed == c.used) {
        EXPECT_FALSE(d.paymentsMadeText);
    } else {
        EXPECT_EQ(d.paymentsMadeText, std::to_string(c.used));
    }
    EXPECT_EQ(m.Finish(Typed("500", "9", c.typed, 6)).paymentsMade, c.used);
}

INSTANTIATE_TEST_SUITE_P(Refinance, PaymentsMadeLimit, ::testing::ValuesIn(kLimits),
    [](const auto& info) { return std::string(info.param.name); });

// With every payment made the costs still owed can be spread over no payment at all: no
// rate brings the payment down, and the search stops below zero instead of running on.
TEST(Refinance, RenegotiationSearchEndsWhenNoRateWill)
{
    RefinanceModel m(Mortgage(150000, 10, 25), { 500, 6, 300 });
    const RefinanceDisplay d = m.Open();
    EXPECT_EQ(m.remaining(), 0);
    EXPECT_EQ(d.newPaymentText, "0.0");
    EXPECT_EQ(d.maxRateText, "0.0");
    EXPECT_FALSE(m.maxRate());
}

TEST(Refinance, RenegotiationSearchEndsAtAnyRate)
{
    // 10,000 % and 1e30 % would take a million steps, or never end, one 0.01 at a time.
    for (double rate : { 10000.0, 1e30 }) {
        const auto x = MaximumRenegotiationRate(100000, 120, 12, false, rate, 1000);
        ASSERT_TRUE(x) << rate;
        EXPECT_LE(PaymentOverCount(100000, *x, 12, 120, false), 1000);
        EXPECT_GT(PaymentOverCount(100000, *x + 0.02, 12, 120, false), 1000);
    }
    // The walk and the halving agree where both can run.
    const auto walked = MaximumRenegotiationRate(154860.65, 276, 12, false, 10, 1363.05);
    ASSERT_TRUE(walked);
    EXPECT_EQ(FormatAmount(*walked), "9.31");
}

TEST(Refinance, TextsOfTheCostsAndTheNewRateOnLeaving)
{
    RefinanceModel m(Mortgage(150000, 10, 25), { 0, 6, 24 });
    EXPECT_EQ(m.Open().addCostText, "0");
    EXPECT_EQ(m.LeaveAddCost(Typed("1234", "9.00", 24, 6)).addCostText, "1,234.00");
    EXPECT_EQ(m.LeaveAddCost(Typed("0.00", "9.00", 24, 6)).addCostText, "0");
    EXPECT_EQ(m.LeaveNewRate(Typed("0", "8.5", 24, 6)).newRateText, "8.50");
    EXPECT_EQ(m.Finish(Typed("250", "8.5", 12, 3)).addCost, 250);
}

// A figure its text cannot show is used as the text shows it once the field is left:
// costs of -500 show "0" and add nothing; a new rate of -3 shows "0.0" and shares the
// new balance (147,010.15 + 6 x 1,225.08) evenly over the 276 payments left.
TEST(Refinance, LeftFieldsAreUsedAsTheyShow)
{
    RefinanceModel m(Mortgage(150000, 10, 25), { 500, 6, 24 });
    m.Open();
    RefinanceDisplay d = m.LeaveAddCost(Typed("-500", "9.00", 24, 6));
    EXPECT_EQ(d.addCostText, "0");
    EXPECT_EQ(d.penaltyTotalText, "7,350.51");
    d = m.LeaveNewRate(Typed("0", "-3", 24, 6));
    EXPECT_EQ(d.newRateText, "0.0");
    EXPECT_EQ(d.newPaymentText, FormatAmount(m.newBalance() / 276));
    EXPECT_EQ(d.maxRateText, "0.0");
}

TEST(Refinance, EmptyTextStopsTheCalculationAndTheRateUpdates)
{
    RefinanceModel m(Mortgage(150000, 10, 25), { 500, 6, 24 });
    const RefinanceDisplay opened = m.Open();
    RefinanceDisplay d = m.Recalculate(Typed("", "9.00", 48, 6));
    EXPECT_FALSE(m.inputsComplete());
    EXPECT_EQ(d.currentBalanceText, opened.currentBalanceText);
    EXPECT_EQ(d.newPaymentText, opened.newPaymentText);
    // While incomplete a new rate changes nothing; filling the costs in does.
    d = m.NewRateChanged(Typed("", "8.00", 48, 6));
    EXPECT_EQ(d.newPaymentText, opened.newPaymentText);
    d = m.Recalculate(Typed("500", "8.00", 48, 6));
    EXPECT_TRUE(m.inputsComplete());
    EXPECT_NE(d.newPaymentText, opened.newPaymentText);
    const std::string at8 = d.newPaymentText;
    d = m.NewRateChanged(Typed("500", "7.00", 48, 6));
    EXPECT_NE(d.newPaymentText, at8);
}

// tallymere-calc opens the model on RefinanceFigures' defaults as the document's
// first-run figures.
TEST(Refinance, FiguresOfTheDocument)
{
    CCorvaleDoc doc;
    const RefinanceFigures first = RefinanceFiguresOf(doc);
    const RefinanceFigures defaults;
    EXPECT_EQ(first.addCost, defaults.addCost);
    EXPECT_EQ(first.penaltyMonths, defaults.penaltyMonths);
    EXPECT_EQ(first.paymentsMade, defaults.paymentsMade);
    StoreRefinanceFigures({ 750, 3, 36 }, doc);
    EXPECT_EQ(doc.addCost, 750);
    EXPECT_EQ(doc.penaltyMonths, 3);
    EXPECT_EQ(doc.paymentsMade, 36);
}

} // namespace
