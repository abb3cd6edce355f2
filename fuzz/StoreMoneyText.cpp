#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/document/StoreText.h"

using namespace tallymere;

// Any stored text: read, write, read again. A read never gives NaN or an infinity; the
// written text is digits with an optional "-", or "error"; and once rounded to the cent
// a value of ordinary size keeps its text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr double kFallback = 42;
    const double value = ReadStoreMoneyText(text, kFallback);
    if (!std::isfinite(value))
        std::abort();
    const std::string written = StoreMoneyText(value);
    for (std::size_t i = 0; i < written.size(); ++i) {
        const char c = written[i];
        if (!((c >= '0' && c <= '9') || (c == '-' && i == 0 && written.size() > 1)))
            std::abort();
    }
    const double back = ReadStoreMoneyText(written, kFallback);
    if (!std::isfinite(back))
        std::abort();
    if (std::fabs(value) < 1e13) {
        if (std::fabs(back - value) > 0.005 + 1e-12 + 1e-15 * std::fabs(value))
            std::abort();
        // An empty text (a value below half a cent) reads back as zero, written "00".
        if (StoreMoneyText(back) != (written.empty() ? "00" : written))
            std::abort();
    }
    return 0;
}
