#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/app/ShellRequest.h"

using namespace tallymere;

// Any bytes on the program's socket, read as a request and as an answer: no crash, and
// what reads is sent again as bytes that read back to the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ShellAnswerFrame answer = ReadShellAnswerFrame(bytes);
    if (answer.state == ShellAnswerFrame::State::Complete) {
        const ShellAnswerFrame back = ReadShellAnswerFrame(EncodeShellAnswer(answer.answer));
        if (back.state != ShellAnswerFrame::State::Complete || !(back.answer == answer.answer))
            std::abort();
    }
    const ShellRequestFrame frame = ReadShellRequestFrame(bytes);
    if (frame.state != ShellRequestFrame::State::Complete)
        return 0;
    const ShellRequestFrame again = ReadShellRequestFrame(EncodeShellRequest(frame.request));
    if (again.state != ShellRequestFrame::State::Complete || !(again.request == frame.request))
        std::abort();
    return 0;
}
