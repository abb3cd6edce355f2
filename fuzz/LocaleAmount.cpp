#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/support/AmountText.h"
#include "core/support/LocaleAmount.h"

using namespace tallymere;

// Any text, read in each number format: a text read is the core's form and reads back
// to a number, a refused one has its message; an amount shown in the format reads back
// to its cents.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* const* name = kKnownNumberFormats; *name; ++name) {
        const NumberMarks marks = *MarksOfLocale(*name);
        const AmountReading reading = ReadAmountText(text, marks);
        if (reading.text.has_value() == (reading.refusal != AmountRefusal::None))
            std::abort();
        if (reading.text
            && (reading.text->size() > 2 * size + 8 || std::isnan(ParseAmount(*reading.text))))
            std::abort();
        if (!reading.text && RefusalMessage(reading, marks).empty())
            std::abort();
        const double value = std::fabs(ParseAmount(text));
        if (std::isfinite(value) && value >= 0.11 && value < 1e13) {
            const auto back = ParseLocaleAmount(WithMarks(FormatAmount(value), marks), marks);
            if (!back
                || std::llround(*back * 100)
                    != std::llround(ParseAmount(FormatAmount(value)) * 100))
                std::abort();
        }
    }
    return 0;
}
