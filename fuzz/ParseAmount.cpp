#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/support/AmountText.h"

using namespace tallymere;

// Any text: parse, then every formatter on the result; texts stay ASCII and small.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = ParseAmount(text);
    // Only a decimal overflow leaves the finite numbers; NaN never comes out.
    if (std::isnan(value))
        std::abort();
    for (const std::string& t :
        { FormatAmount(value), FormatAmountFine(value), FormatAmountOrBlank(value) }) {
        if (t.empty() || t.size() > 420)
            std::abort();
        for (char c : t) {
            if (!(c == ' ' || c == ',' || c == '.' || (c >= '0' && c <= '9')))
                std::abort();
        }
    }
    if (std::isfinite(value) && std::fabs(value) >= 0.11 && std::fabs(value) < 1e13
        && std::fabs(ParseAmount(FormatAmount(std::fabs(value))) - std::fabs(value))
            > 0.005 + 1e-9 * std::fabs(value))
        std::abort();
    return 0;
}
