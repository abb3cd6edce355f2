#include <cstdint>
#include <cstdlib>

#include "core/app/Background.h"

using namespace tallymere;

// The picture the program shows behind its window comes from a file anyone can put
// there. An accepted picture has a size that is not negative and a colour table that
// lies inside the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto info = CheckBackground(data, size);
    if (info) {
        if (info->width < 0 || info->height < 0)
            std::abort();
        if (info->hasPalette && (info->colours == 0 || std::uint64_t(info->colours) * 3 > size))
            std::abort();
    }
    return 0;
}
