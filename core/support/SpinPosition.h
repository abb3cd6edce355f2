#pragma once

namespace tallymere {

// What the spin beside a rate edit shows for a rate that is not finite. NaN always
// shows 0.
enum class InfiniteRate
{
    ShowsZero, // an infinite rate also shows 0
    ShowsLimit, // +inf shows high, -inf shows low
    PositiveShowsLimit, // +inf shows high, -inf shows 0
};

// The spin beside a rate edit shows the rate's whole part (truncated toward zero), held
// within low..high so a wild rate never overflows the spin's int.
int RateSpinPosition(double rate, int low, int high, InfiniteRate infinite);

} // namespace tallymere
