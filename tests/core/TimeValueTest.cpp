/*
 * Checks four time-value functions from one table, whose rows hold a function pointer, its
 * arguments and the expected figure and run as separately named tests. Rates are percentages and
 * the amount is multiplied in: 1000 * 1.1^10 = 2593.74. A rate of exactly 0 has a test of its own.
 */
#include "core/tools/TimeValue.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

struct FactorCase
{
    const char* name;
    double (*factor)(double, double, std::int32_t);
    double amount;
    double rate;
    std::int32_t periods;
    // For the negative base the two annuities are (0.25 - 1) / -1.5 = 0.5 and (1 - 4) / -1.5 = 2.
    double expected;
};

// Figures from standard time-value tables (1,000 at 10 % over 10 periods).
const FactorCase kCases[] = {
    { "FutureValue", FutureValueFactor, 1000, 10, 10, 2593.742460100002 },
    { "PresentValue", PresentValueFactor, 1000, 10, 10, 385.5432894295314 },
    { "FutureValueOfAnnuity", FutureValueAnnuityFactor, 1000, 10, 10, 15937.424601000024 },
    { "PresentValueOfAnnuity", PresentValueAnnuityFactor, 1000, 10, 10, 6144.567105704686 },
    { "NoPeriods", FutureValueFactor, 250, 7, 0, 250 },
    // At the tiny rates that stand in for 0 the annuities are n payments, to every digit.
    { "FutureValueOfAnnuityNearZero", FutureValueAnnuityFactor, 1, 1e-10, 35, 35 },
    { "PresentValueOfAnnuityNearZero", PresentValueAnnuityFactor, 1, 1e-10, 25, 25 },
    // A base of 0 or below: (1 - 1.5)^2 = 0.25.
    { "FutureValueOfAnnuityNegativeBase", FutureValueAnnuityFactor, 1, -150, 2, 0.5 },
    { "PresentValueOfAnnuityNegativeBase", PresentValueAnnuityFactor, 1, -150, 2, 2 },
};

class Factor : public testing::TestWithParam<FactorCase>
{
};

TEST_P(Factor, Value)
{
    const FactorCase& c = GetParam();
    EXPECT_NEAR(c.factor(c.amount, c.rate, c.periods), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, Factor, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

// The table's suite is registered as Cases/Factor, so this plain test does not mix fixtures with
// it. The annuities divide by the rate, hence 0 / 0.
TEST(Factor, AnnuitiesAtZeroRateAreNotANumber)
{
    EXPECT_TRUE(std::isnan(FutureValueAnnuityFactor(1000, 0, 10)));
    EXPECT_TRUE(std::isnan(PresentValueAnnuityFactor(1000, 0, 10)));
    EXPECT_EQ(FutureValueFactor(1000, 0, 10), 1000);
}

} // namespace
