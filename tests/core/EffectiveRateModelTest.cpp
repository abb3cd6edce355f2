/*
 * Checks the effective annual rate calculator, from typed texts to shown texts and stored figures.
 * Opening computes from the stored rate and periods, calculating reads the entries as typed,
 * leaving a field also tidies its text, and finishing hands back the figures to store. The model
 * keeps the last rate and result between calls, so several expected values come from an earlier
 * step and not from the entries just passed in.
 */
#include "core/tools/EffectiveRateModel.h"

#include "core/document/CorvaleDoc.h"

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

using Field = EffectiveRateModel::Field;

struct RateCase
{
    const char* name;
    const char* nominalText;
    std::int32_t periods;
    const char* resultText;
    const char* periodsText; // what the periods edit shows afterwards
};

// 10.47, 10.00 and 12.74 are the worked figures of the form's help; (1 + 0.10 / 2)^2
// gives the Canadian 10.25.
const RateCase kRateCases[] = {
    { "TenPercentMonthly", "10", 12, "10.47", "12" },
    { "TenPercentYearly", "10", 1, "10.00", "1" },
    { "TenPercentTwiceAYear", "10.00", 2, "10.25", "2" },
    { "TwelvePercentHundredTimes", "12", 100, "12.74", "100" },
    { "ZeroRate", "0", 12, "< 0.01", "12" },
    { "NegativeRateAsTyped", "-5", 12, "< 0.01", "12" },
    { "ZeroPeriodsBecomeOne", "10", 0, "10.00", "1" },
    { "NegativePeriodsBecomeOne", "10", -7, "10.00", "1" },
    { "TwoHundredFiftyPeriodsBecomeHundred", "12", 250, "12.74", "100" },
    { "ThousandsSeparatorRemoved", "1,000", 1, "1,000.00", "1" },
    { "OverflowIsOutOfRange", "1e300", 100, "Out of Range", "100" },
};

class EffectiveRate : public testing::TestWithParam<RateCase>
{
};

TEST_P(EffectiveRate, Calculate)
{
    const RateCase& c = GetParam();
    EffectiveRateModel m;
    m.Open({});
    const auto d = m.Calculate({ c.nominalText, c.periods });
    // The number of periods is brought into 1 to 100 before it is used: 250 at 12 % gives the same
    // 12.74 as 100, and 0 or -7 gives the result for 1.
    EXPECT_EQ(d.resultText, c.resultText);
    EXPECT_EQ(d.periodsText, c.periodsText);
    // Enter calculates without rewriting the rate as typed.
    EXPECT_EQ(d.nominalText, c.nominalText);
    EXPECT_TRUE(d.inputsComplete);
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectiveRate, testing::ValuesIn(kRateCases),
    [](const testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

TEST(EffectiveRateModel, OpenRecomputesTheStoredRate)
{
    EffectiveRateModel m;
    // The stored result 55 is ignored: (1 + 0.10 / 12)^12 - 1 gives 10.47 %.
    const auto d = m.Open({ 10, 12, 55 });
    EXPECT_EQ(d.nominalText, "10.00");
    EXPECT_EQ(d.resultText, "10.47");
    EXPECT_EQ(d.rateSpinPos, 10);
    EXPECT_NEAR(m.effectiveRate(), 10.471306744129683, 1e-12);
}

TEST(EffectiveRateModel, EmptyRateKeepsTheLastResultAndIsRefilledOnLeaving)
{
    EffectiveRateModel m;
    m.Open({ 10, 12, 0 });
    auto d = m.Calculate({ "", 1 });
    EXPECT_FALSE(d.inputsComplete);
    // Had the new period count been used with the old rate, 10 % once a year would show 10.00.
    EXPECT_EQ(d.resultText, "10.47");
    EXPECT_EQ(d.periodsText, "1"); // exchanged, but not calculated with
    // Leaving the empty field puts back the last rate held, 10, and the result still stands.
    d = m.LeaveField(Field::NominalRate, { "", 1 });
    EXPECT_EQ(d.nominalText, "10.00");
    EXPECT_EQ(d.resultText, "10.47");
}

TEST(EffectiveRateModel, NegativeRateLeftBecomesZero)
{
    EffectiveRateModel m;
    m.Open({});
    // The result is worked out with -5 as typed, hence below one cent, while the text turns to
    // zero. The model holds 0 once that text is calculated with below.
    auto d = m.LeaveField(Field::NominalRate, { "-5", 12 });
    EXPECT_EQ(d.resultText, "< 0.01");
    EXPECT_EQ(d.nominalText, "0.0");
    d = m.Calculate({ d.nominalText, 12 });
    EXPECT_EQ(m.nominalRate(), 0);
    EXPECT_EQ(m.effectiveRate(), 0);
}

TEST(EffectiveRateModel, FinishedStoresTheThreeFields)
{
    CCorvaleDoc doc;
    doc.interest = 8;
    doc.period = 4;
    doc.rate = 1;
    EffectiveRateModel m;
    m.Open(EffectiveRateFiguresFrom(doc));
    m.LeaveField(Field::NominalRate, { "12", 4 });
    // Finishing takes over the 100 periods from the entry but does not calculate again, so the
    // stored rate and period need not belong together: 1.03^4 gives 12.55, whereas 100 periods
    // would give 12.74.
    StoreEffectiveRateFigures(m.Finish({ "12.00", 100 }), doc);
    EXPECT_EQ(doc.interest, 12);
    EXPECT_EQ(doc.period, 100); // the edit, exchanged once more
    EXPECT_NEAR(doc.rate, 12.550880999999, 1e-9); // the last result: 4 periods
}

TEST(EffectiveRateArithmetic, PowerByRepeatedMultiplication)
{
    // 1.1 has no exact binary form, so subtracting 1 and scaling leaves a small excess over 10.
    EXPECT_DOUBLE_EQ(EffectiveAnnualRate(10, 1), 10.000000000000009);
    double c = 1.001;
    // The loop multiplies 99 times, which makes the 100th power. The comparison below is exact, so
    // another way of raising to a power, such as std::pow, could fail it by rounding differently.
    for (int i = 1; i < 100; ++i)
        c *= 1.001; // b = 0.10 / 100 + 1
    EXPECT_EQ(EffectiveAnnualRate(10, 100), (c - 1) * 100);
}

} // namespace
