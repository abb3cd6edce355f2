#include <cstdint>
#include <cstdlib>

#include "core/document/CorvaleDoc.h"

using namespace tallymere;

// Any bytes: no crash, and a file that reads writes bytes that read back to the same
// record (compared as bytes, so NaN fields compare too).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes input(data, data + size);
    const auto doc = DeserializeDocument(input, CCorvaleDoc {});
    if (!doc)
        return 0;
    const Bytes once = SerializeDocument(*doc);
    const auto again = DeserializeDocument(once, CCorvaleDoc {});
    if (!again || SerializeDocument(*again) != once)
        std::abort();
    return 0;
}
