/*
 * Settles NaN and the infinities first, then clamps and truncates finite rates.
 */
#include "core/support/SpinPosition.h"

#include <algorithm>
#include <cmath>

namespace tallymere {

int RateSpinPosition(double rate, int low, int high, InfiniteRate infinite)
{
    if (std::isnan(rate))
        return 0;
    if (std::isinf(rate)) {
        switch (infinite) {
        case InfiniteRate::ShowsZero:
            return 0;
        case InfiniteRate::ShowsLimit:
            return rate > 0 ? high : low;
        case InfiniteRate::PositiveShowsLimit:
            return rate > 0 ? high : 0;
        }
    }
    // Clamped while still a double, since casting an out-of-range value to int is undefined:
    // within 0..100, 250.7 gives 100 and 2.9 gives 2.
    return static_cast<int>(std::clamp(rate, static_cast<double>(low), static_cast<double>(high)));
}

} // namespace tallymere
