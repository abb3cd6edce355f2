#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/app/ShellRequest.h"

using namespace tallymere;

// Any bytes on the program's socket: no crash, and a request that reads is sent again as
// bytes that read back to the same request.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ShellRequestFrame frame = ReadShellRequestFrame(bytes);
    if (frame.state != ShellRequestFrame::State::Complete)
        return 0;
    const ShellRequestFrame again = ReadShellRequestFrame(EncodeShellRequest(frame.request));
    if (again.state != ShellRequestFrame::State::Complete || !(again.request == frame.request))
        std::abort();
    return 0;
}
