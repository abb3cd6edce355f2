/*
 * Checks the byte frames that carry a request to the running program and its answer back. Both
 * kinds go through their encoder and then their reader: a whole frame must return the same fields,
 * a shortened one must read as Incomplete, and a malformed one as Bad. A frame is a four-byte
 * length, highest byte first, followed by text fields that each end in a zero byte.
 */
#include "core/app/ShellRequest.h"

#include <gtest/gtest.h>

#include <string>

namespace tallymere {
namespace {

using Kind = ShellRequest::Kind;
using State = ShellRequestFrame::State;

// Path and printer default to empty, which is how a request states that it has none.
ShellRequest Request(Kind kind, std::string path = {}, std::string printer = {})
{
    return ShellRequest { kind, std::move(path), std::move(printer) };
}

TEST(ShellRequestTest, EveryRequestReadsBackAsSentAndNotBeforeItsLastByte)
{
    const ShellRequest requests[] = {
        Request(Kind::Activate),
        Request(Kind::Open, "/home/u/plan.tmd"),
        Request(Kind::Print, "/home/u/Pläne 2026/plan.tmd"),
        Request(Kind::PrintTo, "/home/u/plan.tmd", "Office Laser"),
    };
    for (const ShellRequest& request : requests) {
        SCOPED_TRACE(request.path);
        const std::string frame = EncodeShellRequest(request);
        // Starts at 0, so empty input and a partly received length count as Incomplete too, and
        // the reader can be called again as more bytes arrive.
        for (std::size_t cut = 0; cut < frame.size(); ++cut)
            ASSERT_EQ(ReadShellRequestFrame(frame.substr(0, cut)).state, State::Incomplete) << cut;
        const ShellRequestFrame read = ReadShellRequestFrame(frame);
        ASSERT_EQ(read.state, State::Complete);
        EXPECT_EQ(read.request, request);
    }
}

// Bytes no start of the program sends end the connection.
TEST(ShellRequestTest, RefusesWhatNoStartOfTheProgramSends)
{
    // Builds a frame by hand for payloads the encoder would not produce. A payload of 300 bytes
    // gets the length bytes 00 01 2C after a leading 00.
    const auto frameOf = [](const std::string& payload) {
        std::string frame(4, '\0');
        const auto n = static_cast<std::uint32_t>(payload.size());
        for (int i = 0; i < 4; ++i)
            frame[static_cast<std::size_t>(i)] = static_cast<char>((n >> (24 - 8 * i)) & 0xFF);
        return frame + payload;
    };
    using namespace std::string_literals;
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    // The encoder frames even invalid requests, so refusing them is the reader's task. The s
    // suffix keeps the zero bytes inside a literal, where a plain C string would end at the first.
    // The last case announces 65537 bytes and is refused on its length alone, without waiting for
    // a payload.
    const Case cases[] = {
        { "relative path", EncodeShellRequest(Request(Kind::Open, "plan.tmd")) },
        { "open without path", EncodeShellRequest(Request(Kind::Open)) },
        { "activate with a path", EncodeShellRequest(Request(Kind::Activate, "/a.tmd")) },
        { "print to without printer", EncodeShellRequest(Request(Kind::PrintTo, "/a.tmd")) },
        { "printer for plain print", EncodeShellRequest(Request(Kind::Print, "/a.tmd", "P")) },
        { "other protocol", frameOf("tallymere-request-9\0open\0/a.tmd\0"s) },
        { "unknown kind", frameOf("tallymere-request-1\0delete\0/a.tmd\0"s) },
        { "extra field", frameOf("tallymere-request-1\0open\0/a.tmd\0\0x"s) },
        { "bytes past the frame",
            EncodeShellRequest(Request(Kind::PrintTo, "/a.tmd", "Office")) + "x" },
        { "length past the limit", "\x00\x01\x00\x01"s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadShellRequestFrame(c.bytes).state, State::Bad);
    }
}

// The running program's answer reads back as sent, not before its last byte; bytes that
// are not an answer are refused.
TEST(ShellRequestTest, AnswersReadBackAndBadBytesAreRefused)
{
    const ShellAnswer answers[] = {
        { true, "" },
        { true, "There is no printer; the report is in /home/u/plan.pdf." },
        { false, "There is no printer named Office." },
    };
    for (const ShellAnswer& answer : answers) {
        SCOPED_TRACE(answer.message);
        const std::string frame = EncodeShellAnswer(answer);
        for (std::size_t cut = 0; cut < frame.size(); ++cut)
            ASSERT_EQ(ReadShellAnswerFrame(frame.substr(0, cut)).state, State::Incomplete) << cut;
        const ShellAnswerFrame read = ReadShellAnswerFrame(frame);
        ASSERT_EQ(read.state, State::Complete);
        EXPECT_EQ(read.answer, answer);
    }
    using namespace std::string_literals;
    // The request frame is well formed but carries another protocol name. In the hand-made answer
    // the length 0x19 is right, 25 bytes, so only the word "maybe" can cause the refusal.
    const std::string bad[] = {
        EncodeShellAnswer({ true, "x" }) + "x",
        EncodeShellRequest(Request(Kind::Open, "/a.tmd")),
        "\x00\x00\x00\x19tallymere-answer-1\0maybe\0"s,
        "\x00\x01\x00\x01"s,
    };
    for (const std::string& bytes : bad)
        EXPECT_EQ(ReadShellAnswerFrame(bytes).state, State::Bad);
}

} // namespace
} // namespace tallymere
