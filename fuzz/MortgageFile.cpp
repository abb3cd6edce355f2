#include "core/mortgage/MortgageFile.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace tallymere;

namespace {

// NaN never equals itself; compare the doubles by their bits.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto record = ReadMortgageRecord(data, size);
    if (!record)
        return 0;
    const Bytes bytes = WriteMortgageRecord(*record);
    const auto again = ReadMortgageRecord(bytes);
    if (!again || again->frequencyCode != record->frequencyCode
        || !SameBits(again->principal, record->principal)
        || !SameBits(again->annualRate, record->annualRate) || again->termYears != record->termYears
        || !SameBits(again->payment, record->payment) || again->startDate != record->startDate
        || again->title != record->title || again->isCanada != record->isCanada)
        std::abort();
    // A valid record written again gives the same bytes once more.
    if (WriteMortgageRecord(*again) != bytes)
        std::abort();
    return 0;
}
