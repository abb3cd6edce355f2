/*
 * Checks how a rate becomes a whole spin position: finite rates lose their fraction and are held
 * between low and high, infinities follow the InfiniteRate rule passed in, and NaN gives 0.
 */
#include "core/support/SpinPosition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tallymere {
namespace {

TEST(RateSpinPosition, WholePartWithinLimitsAndTheNonFiniteRules)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row
    {
        double rate;
        int low, high;
        InfiniteRate infinite;
        int expected;
    };
    // NaN gives 0 even with limits of 5 and 7, so the result can lie outside the range. 3e9 is
    // beyond a 32-bit int, and converting such a double directly is undefined, so the limit has to
    // apply before the conversion.
    const Row rows[] = {
        { 10.75, 0, 100, InfiniteRate::ShowsZero, 10 },
        { -2.5, -1, 1000, InfiniteRate::ShowsZero, -1 },
        { -0.5, -1, 1000, InfiniteRate::ShowsZero, 0 }, // truncated toward zero
        { 250, 0, 100, InfiniteRate::ShowsZero, 100 },
        { 1e300, -1000, 1000, InfiniteRate::ShowsZero, 1000 },
        { inf, 0, 100, InfiniteRate::ShowsZero, 0 },
        { -inf, 0, 100, InfiniteRate::ShowsZero, 0 },
        { inf, -1000, 1000, InfiniteRate::PositiveShowsLimit, 1000 },
        { -inf, -1000, 1000, InfiniteRate::PositiveShowsLimit, 0 },
        { inf, -5, 7, InfiniteRate::ShowsLimit, 7 },
        { -inf, -5, 7, InfiniteRate::ShowsLimit, -5 },
        { nan, 5, 7, InfiniteRate::ShowsLimit, 0 },
        { 3e9, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
            InfiniteRate::ShowsLimit, std::numeric_limits<int>::max() },
    };
    for (const Row& r : rows)
        EXPECT_EQ(RateSpinPosition(r.rate, r.low, r.high, r.infinite), r.expected) << r.rate;
}

} // namespace
} // namespace tallymere
