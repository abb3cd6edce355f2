/*
 * Drives the savings calculator as its window would: a test opens a SavingsModel in one of three
 * modes, passes in the edit contents, and checks the display data that comes back. Two tables feed
 * the projection and rate-limit suites, and single tests cover overflow, leaving a field, the
 * summary texts and the exchange of figures with a CCorvaleDoc. Open comes first because it sets
 * the mode and the starting figures that later calls build on. Each test makes its own model, so
 * nothing carries over between tests.
 */
#include "core/tools/SavingsModel.h"

#include "core/document/CorvaleDoc.h"

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

using Field = SavingsModel::Field;
using Inputs = SavingsModel::Inputs;

// One row of the projection table: the inputs as typed and the display expected from Calculate. A
// null resultText leaves both the result text and the totalValue of the last row unchecked; the 0
// in such a last row is only a filler.
struct ProjectionCase
{
    const char* name;
    SavingsMode mode;
    // 1 puts the deposits at the beginning of each year, 0 at the end. The test calls ChooseTiming
    // only for 1, so 0 relies on the timing that Open leaves.
    std::int32_t timing;
    const char* amount;
    const char* rate;
    std::int32_t years;
    const char* resultText;
    const char* yearsText; // what the years edit shows afterwards
    std::size_t rows;
    SavingsRow first; // row 1 (ignored when there are no rows)
    SavingsRow last;
};

// The worked figures of the savings help: 1,000 at 10 % over 10 years (one time
// 2,593.74; yearly 15,937.42 at the end, 17,531.17 at the beginning of each year) and a
// goal of 100,000 at 10 % over 30 years (607.92 a year).
const ProjectionCase kProjections[] = {
    { "OneTime", OneTimeInvestment, 0, "1,000.00", "10.00", 10, "2,593.74", "10", 10,
        { 1, 1000, 1000, 1100 }, { 10, 0, 1000, 2593.7424601 } },
    { "OneTimeOneYear", OneTimeInvestment, 0, "1000", "10", 1, "1,100.00", "1", 1,
        { 1, 1000, 1000, 1100 }, { 1, 1000, 1000, 1100 } },
    { "AnnualEnd", AnnualInvestment, 0, "1,000.00", "10.00", 10, "15,937.42", "10", 10,
        { 1, 1000, 1000, 1000 }, { 10, 1000, 10000, 15937.424601 } },
    { "AnnualBeginning", AnnualInvestment, 1, "1,000.00", "10.00", 10, "17,531.17", "10", 10,
        { 1, 1000, 1000, 1100 }, { 10, 1000, 10000, 17531.1670611 } },
    { "AnnualEndZeroRate", AnnualInvestment, 0, "1000", "0", 10, "10,000.00", "10", 10,
        { 1, 1000, 1000, 1000 }, { 10, 1000, 10000, 10000 } },
    { "AnnualBeginningZeroRate", AnnualInvestment, 1, "1000", "0", 10, "10,000.00", "10", 10,
        { 1, 1000, 1000, 1000 }, { 10, 1000, 10000, 10000 } },
    { "Goal", SavingsGoal, 0, "100,000.00", "10.00", 30, "607.92", "30", 30,
        { 1, 607.9248252634, 607.9248252634, 607.9248252634 },
        { 30, 607.9248252634, 18237.744757902, 100000 } },
    { "GoalZeroRate", SavingsGoal, 0, "3000", "0", 3, "1,000.00", "3", 3, { 1, 1000, 1000, 1000 },
        { 3, 1000, 3000, 3000 } },
    // m = 101 deposits are limited to 100: the edit shows 100 and the grid has 99 rows.
    { "AnnualBeginningHundredYears", AnnualInvestment, 1, "1000", "10", 100, nullptr, "100", 99,
        { 1, 1000, 1000, 1100 }, { 99, 1000, 99000, 0 } },
    { "AnnualEndHundredFiftyYears", AnnualInvestment, 0, "1000", "10", 150, nullptr, "100", 100,
        { 1, 1000, 1000, 1000 }, { 100, 1000, 100000, 0 } },
    { "OneTimeHundredFiftyYears", OneTimeInvestment, 0, "1000", "0", 150, "1,000.00", "100", 100,
        { 1, 1000, 1000, 1000 }, { 100, 0, 1000, 1000 } },
    { "OneTimeZeroYears", OneTimeInvestment, 0, "1000", "10", 0, "1,100.00", "1", 1,
        { 1, 1000, 1000, 1100 }, { 1, 1000, 1000, 1100 } },
    { "GoalZeroYears", SavingsGoal, 0, "1000", "10", 0, "1,000.00", "1", 1, { 1, 1000, 1000, 1000 },
        { 1, 1000, 1000, 1000 } },
    { "AnnualEndZeroYears", AnnualInvestment, 0, "1000", "10", 0, "1,000.00", "1", 1,
        { 1, 1000, 1000, 1000 }, { 1, 1000, 1000, 1000 } },
    // The exception: the count of deposits is already 1, so the edit keeps 0.
    { "AnnualBeginningZeroYears", AnnualInvestment, 1, "1000", "10", 0, "< 0.01", "0", 0, {}, {} },
    { "NegativeAmountAsTyped", OneTimeInvestment, 0, "-1000", "10", 1, "< 0.01", "1", 1,
        { 1, -1000, -1000, -1100 }, { 1, -1000, -1000, -1100 } },
};

// The tolerance absorbs floating-point error and the rounding of table figures such as
// 607.9248252634, while the year must match exactly. Pass checkValue as false when the expected
// totalValue is a filler.
void ExpectRow(const SavingsRow& got, const SavingsRow& want, bool checkValue)
{
    EXPECT_EQ(got.year, want.year);
    EXPECT_NEAR(got.investment, want.investment, 1e-6);
    EXPECT_NEAR(got.totalInvestment, want.totalInvestment, 1e-6);
    if (checkValue) {
        EXPECT_NEAR(got.totalValue, want.totalValue, 1e-6);
    }
}

class Projection : public testing::TestWithParam<ProjectionCase>
{
};

// Traced for AnnualBeginning: ten deposits of 1000 at 10 % grow to 1000 * (1.1^11 - 1) / 0.1 -
// 1000 = 17,531.17. The first row ends at 1100 because its deposit already earns a year of
// interest, where AnnualEnd has 1000.
TEST_P(Projection, Calculate)
{
    const ProjectionCase& c = GetParam();
    SavingsModel m;
    m.Open(c.mode, {});
    // Has to follow Open, which sets the timing back to 0. The 30 years given here are replaced by
    // the case's own inputs in Calculate, so only the timing carries over.
    if (c.timing == 1)
        m.ChooseTiming(1, { "1000", "10", 30 });
    const auto d = m.Calculate({ c.amount, c.rate, c.years });
    // Keeps a null pointer out of the string comparison.
    if (c.resultText) {
        EXPECT_EQ(d.resultText, c.resultText);
    }
    EXPECT_EQ(d.yearsText, c.yearsText);
    // A wrong row count ends the test here, because front() and back() below are undefined on an
    // empty vector.
    ASSERT_EQ(d.rows.size(), c.rows);
    if (c.rows > 0) {
        ExpectRow(d.rows.front(), c.first, true);
        ExpectRow(d.rows.back(), c.last, c.resultText != nullptr);
    }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Projection, testing::ValuesIn(kProjections),
    [](const testing::TestParamInfo<ProjectionCase>& info) {
        return std::string(info.param.name);
    });

// The largest double is about 1.8e308, so doubling from 1e300 passes it in the 28th year in both
// modes. The grid must still have a row for each of the 100 years.
TEST(SavingsModel, OverflowIsOutOfRange)
{
    // 1e300 doubled each year for 100 years is beyond a double; its amount text "0.0"
    // would claim a result below a cent.
    for (SavingsMode mode : { OneTimeInvestment, AnnualInvestment }) {
        SavingsModel m;
        m.Open(mode, {});
        const auto d = m.Calculate({ "1e300", "100", 100 });
        EXPECT_EQ(d.resultText, "Out of Range");
        EXPECT_EQ(d.rows.size(), 100u);
    }
}

// EXPECT_EQ compares the doubles without tolerance, so a last row that is merely summed up from
// deposits and interest could fail by a rounding error.
TEST(SavingsModel, GoalLastRowIsExactlyTheGoal)
{
    SavingsModel m;
    // The figures given to Open run years, rate, amount, while the inputs of Calculate, LeaveField
    // and ChooseTiming run amount, rate, years. Open calculates at once, so its display already
    // holds the result.
    const auto d = m.Open(SavingsGoal, { 30, 10, 100000 });
    EXPECT_EQ(d.rows.back().totalValue, 100000);
    EXPECT_EQ(d.resultText, "607.92");
}

TEST(SavingsModel, BeginningHundredYearsResultIsTheHundredthYear)
{
    SavingsModel m;
    m.Open(AnnualInvestment, { 100, 10, 1000 });
    // ChooseTiming also reads the inputs and calculates, so no separate Calculate is needed.
    const auto d = m.ChooseTiming(1, { "1,000.00", "10.00", 100 });
    double power = 1;
    for (int k = 0; k < 100; ++k)
        power *= 1.1;
    // The 101 deposits counted for 100 years are held to 100, hence 1.1 to the power 100 here. The
    // value is about 137.8 million, so the tolerance is wider than the 1e-6 used for the table
    // rows.
    EXPECT_NEAR(m.result(), 1000 * (power - 1) / 0.1 - 1000, 1e-3);
    EXPECT_NEAR(d.rows.back().totalValue, m.result(), 1e-3);
    EXPECT_EQ(m.years(), 100); // the years entered stay as typed
}

// One model passes through all three modes, so each Open has to replace the captions and the
// timing choice of the mode before.
TEST(SavingsModel, OpenShowsTheModeLayout)
{
    SavingsModel m;
    auto d = m.Open(OneTimeInvestment, {});
    EXPECT_EQ(d.caption, "One Time Investment Return");
    EXPECT_EQ(d.amountLabel, "Investment:");
    EXPECT_EQ(d.resultLabel, "Return:");
    EXPECT_FALSE(d.showTiming);
    d = m.Open(AnnualInvestment, { 30, 7.5, 250 });
    EXPECT_EQ(d.caption, "Annual Investment Return");
    EXPECT_EQ(d.amountLabel, "Annual Investment:");
    EXPECT_TRUE(d.showTiming);
    EXPECT_EQ(d.depositTiming, 0);
    EXPECT_EQ(d.rateText, "7.50");
    EXPECT_EQ(d.amountText, "250.00");
    // The spin position is a whole number: 7.5 gives 7, while the rate text keeps both decimals.
    EXPECT_EQ(d.rateSpinPos, 7);
    d = m.Open(SavingsGoal, {});
    EXPECT_EQ(d.caption, "Savings and Annual Payment");
    EXPECT_EQ(d.amountLabel, "Savings Goal:");
    EXPECT_EQ(d.resultLabel, "Annual Investment:");
    EXPECT_FALSE(d.showTiming);
}

struct RateLimitCase
{
    const char* name;
    const char* typed;
    double rate;
    const char* shownAfterCalculate;
    const char* shownAfterLeaving;
};

const RateLimitCase kRateLimits[] = {
    { "BelowZero", "-3", 0, "0.0", "0.0" },
    { "AboveHundred", "150", 100, "100.0", "100.00" },
    { "Hundred", "100", 100, "100", "100.00" },
};

class RateLimit : public testing::TestWithParam<RateLimitCase>
{
};

TEST_P(RateLimit, Field)
{
    const RateLimitCase& c = GetParam();
    SavingsModel m;
    m.Open(OneTimeInvestment, { 10, 10, 1000 });
    EXPECT_EQ(m.Calculate({ "1,000.00", c.typed, 10 }).rateText, c.shownAfterCalculate);
    EXPECT_EQ(m.rate(), c.rate);
    // Passes the typed text again rather than the corrected one, so leaving the field has to apply
    // the limit itself.
    EXPECT_EQ(m.LeaveField(Field::Rate, { "1,000.00", c.typed, 10 }).rateText, c.shownAfterLeaving);
}

INSTANTIATE_TEST_SUITE_P(Cases, RateLimit, testing::ValuesIn(kRateLimits),
    [](const testing::TestParamInfo<RateLimitCase>& info) { return std::string(info.param.name); });

// Without an amount these two modes do not recalculate: the result and grid from Open stay on
// display, although the years edit already shows the new number.
TEST(SavingsModel, EmptyAmountStopsOneTimeAndGoal)
{
    for (SavingsMode mode : { OneTimeInvestment, SavingsGoal }) {
        SavingsModel m;
        const auto before = m.Open(mode, { 10, 10, 1000 });
        // The years change from 10 to 5, so a recalculation would be noticed as a grid of 5 rows
        // instead of 10.
        const auto d = m.LeaveField(Field::Amount, { "", "10.00", 5 });
        EXPECT_FALSE(d.inputsComplete);
        EXPECT_EQ(d.resultText, before.resultText);
        EXPECT_EQ(d.rows.size(), 10u);
        EXPECT_EQ(d.amountText, ""); // an emptied amount stays empty
        EXPECT_EQ(d.yearsText, "5");
    }
}

// Annual mode differs from the other two: with the amount edit empty it still calculates, using
// the 1000 held since Open and the newly entered years.
TEST(SavingsModel, AnnualCalculatesOnTheNumbersHeld)
{
    SavingsModel m;
    m.Open(AnnualInvestment, { 10, 10, 1000 });
    auto d = m.LeaveField(Field::Years, { "", "10.00", 3 });
    EXPECT_FALSE(d.inputsComplete);
    // Three deposits at the end of each year at 10 %: 1000 + 1100 + 1210 = 3310.
    EXPECT_EQ(d.resultText, "3,310.00");
    ASSERT_EQ(d.rows.size(), 3u);
    EXPECT_EQ(d.rows[0].investment, 1000);
    // An emptied rate is refilled with the rate held when the field is left.
    d = m.LeaveField(Field::Rate, { "1,000.00", "", 3 });
    EXPECT_EQ(d.rateText, "10.00");
    EXPECT_EQ(d.resultText, "3,310.00");
}

TEST(SavingsModel, AmountRewrittenWhenLeft)
{
    SavingsModel m;
    m.Open(OneTimeInvestment, { 10, 10, 1000 });
    EXPECT_EQ(m.LeaveField(Field::Amount, { "2500", "10.00", 10 }).amountText, "2,500.00");
    // Enter calculates without rewriting what was typed.
    EXPECT_EQ(m.Calculate({ "3000", "10.00", 10 }).amountText, "3000");
}

// SummaryText takes no inputs and prints what the model holds, so it reflects the last Open or
// ChooseTiming. The goal text has an extra sentence with the calculated yearly payment.
TEST(SavingsModel, SummaryTextsOfTheThreeModes)
{
    SavingsModel m;
    m.Open(AnnualInvestment, { 10, 10, 1000 });
    m.ChooseTiming(1, { "1,000.00", "10.00", 10 });
    // The years printed are the years entered, not the deposits counted.
    EXPECT_EQ(m.SummaryText(),
        "Tallymere  -  Savings Calculations.\n\nBased on an annual investment of $1,000.00.\n"
        "Saved at an Interest Rate of 10.00%.\nOver 10 years.");
    m.Open(OneTimeInvestment, { 10, 10, 1000 });
    EXPECT_EQ(m.SummaryText(),
        "Tallymere  -  Savings Calculations.\n\nBased on a one time investment of $1,000.00.\n"
        "Saved at an Interest Rate of 10.00%.\nOver 10 years.");
    m.Open(SavingsGoal, { 30, 10, 100000 });
    EXPECT_EQ(m.SummaryText(),
        "Tallymere  -  Savings Calculations.\n\nBased on an savings goal of $100,000.00\n"
        "The amount to save annually is $607.92.\nSaved at an Interest Rate of 10.00%.\n"
        "Over 30 years.");
}

// Follows the figures on their full way: from the document into Open, through the model, and from
// Finish back into the document. Each mode has its own fields there: suffix 2 for one time, 3 for
// annual, 4 for the goal.
TEST(SavingsModel, FinishedStoresTheModesFields)
{
    CCorvaleDoc doc;
    SavingsModel m;
    m.Open(AnnualInvestment, SavingsFiguresFrom(doc, AnnualInvestment));
    m.ChooseTiming(1, { "500", "7", 0 });
    StoreSavingsFigures(m.Finish({ "500.00", "7.00", 0 }), AnnualInvestment, doc);
    // Zero years are stored as entered and not raised to 1.
    EXPECT_EQ(doc.years3, 0);
    EXPECT_EQ(doc.interest3, 7);
    EXPECT_EQ(doc.amount3, 500);
    // The other modes' fields are untouched.
    EXPECT_EQ(doc.years2, 30);
    // These are the figures a new document starts with.
    EXPECT_EQ(doc.amount2, 1000);
    EXPECT_EQ(doc.amount4, 100000);

    // Every number differs from the others, so a value stored in the wrong field or mode would
    // show.
    StoreSavingsFigures({ 12, 3, 40 }, OneTimeInvestment, doc);
    StoreSavingsFigures({ 13, 4, 50 }, SavingsGoal, doc);
    EXPECT_EQ(doc.years2, 12);
    EXPECT_EQ(doc.interest2, 3);
    EXPECT_EQ(doc.amount2, 40);
    EXPECT_EQ(doc.years4, 13);
    EXPECT_EQ(doc.interest4, 4);
    EXPECT_EQ(doc.amount4, 50);
    const SavingsFigures goal = SavingsFiguresFrom(doc, SavingsGoal);
    EXPECT_EQ(goal.years, 13);
    EXPECT_EQ(goal.rate, 4);
    EXPECT_EQ(goal.amount, 50);
}

} // namespace
