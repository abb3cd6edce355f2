/*
 * Checks that fixed-decimal formatting writes out a finite double in full, however long, and
 * returns the caller's own text, here "-", for infinities and NaN.
 */
#include "core/support/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tallymere {
namespace {

TEST(FixedDecimalText, EveryDigitOrTheUnshownText)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Row
    {
        double value;
        int decimals;
        std::string expected;
    };
    const Row rows[] = {
        { 10.47130674, 4, "10.4713" },
        { -2.5, 1, "-2.5" },
        { -0.00001, 4, "0.0000" }, // no "-0.0000"
        // Past what a small buffer holds: every digit, never stale bytes.
        { 1e60, 4, "999999999999999949387135297074018866963645011013410073083904.0000" },
        { inf, 4, "-" },
        { -inf, 2, "-" },
        { std::numeric_limits<double>::quiet_NaN(), 4, "-" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(FixedDecimalText(row.value, row.decimals, "-"), row.expected) << row.value;

    // The longest finite case: a sign, 309 integer digits, the point and 20 decimals make 331
    // characters, so a fixed-size or truncating buffer would show here.
    const std::string largest = FixedDecimalText(-std::numeric_limits<double>::max(), 20, "-");
    EXPECT_EQ(largest.size(), 1 + 309 + 1 + 20u);
    EXPECT_EQ(largest.substr(0, 4), "-179");
}

} // namespace
} // namespace tallymere
