#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a later start of the program asks of the one already running, and the bytes it
// sends over the local socket: a 4-byte big-endian length, then the request's fields
// separated by NUL bytes (a protocol word, the kind, the path, the printer). The running
// program answers in the same framing (a protocol word, "done" or "failed", a message).
namespace tallymere {

struct ShellRequest
{
    enum class Kind
    {
        Activate, // come to the front
        Open, // open path as a start with that file would
        Print, // print path
        PrintTo // print path on printer
    };

    Kind kind = Kind::Activate;
    std::string path; // UTF-8; absolute, so the running program finds it from its own folder
    std::string printer; // UTF-8; only for PrintTo

    bool operator==(const ShellRequest&) const = default;
};

// A request is a file name or two; a frame longer than this is not one of ours.
inline constexpr std::size_t kMaxShellRequestBytes = 64 * 1024;

std::string EncodeShellRequest(const ShellRequest& request);

struct ShellRequestFrame
{
    enum class State
    {
        Incomplete, // more bytes to come
        Complete, // request holds it
        Bad // not a request of the program's: drop the connection
    };
    State state = State::Incomplete;
    ShellRequest request;
};

// Reads the bytes received so far on one connection.
ShellRequestFrame ReadShellRequestFrame(std::string_view received);

// The running program's answer: whether it did what was asked (a print run that printed),
// and what the start that asked is to say on its standard error ("" for nothing).
struct ShellAnswer
{
    bool done = true;
    std::string message; // UTF-8

    bool operator==(const ShellAnswer&) const = default;
};

std::string EncodeShellAnswer(const ShellAnswer& answer);

struct ShellAnswerFrame
{
    using State = ShellRequestFrame::State;
    State state = State::Incomplete;
    ShellAnswer answer;
};

// Reads the bytes of the answer received so far.
ShellAnswerFrame ReadShellAnswerFrame(std::string_view received);

} // namespace tallymere
