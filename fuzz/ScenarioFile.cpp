#include "core/mortgage/ScenarioFile.h"

#include <cstdlib>
#include <string_view>

using namespace tallymere;

// Any bytes: a set or a message, never a crash. A set read is written out, and that
// text reads back as the same set and writes out byte for byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ScenarioSetReading read
        = ReadScenarioSet(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.set) {
        if (read.error.empty())
            std::abort();
        return 0;
    }
    const std::string written = WriteScenarioSet(*read.set);
    const ScenarioSetReading again = ReadScenarioSet(written);
    if (!again.set || again.set->scenarios != read.set->scenarios)
        std::abort();
    if (WriteScenarioSet(*again.set) != written)
        std::abort();
    return 0;
}
