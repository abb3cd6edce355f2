/*
 * Turns requests and answers into length-prefixed frames and back. Encoding goes through Framed;
 * reading goes through Payload, which judges the length, and then through a decoder that judges
 * the fields. The readers remember nothing between calls, so the caller passes everything received
 * so far each time, starting at the first length byte.
 */
#include "core/app/ShellRequest.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tallymere {

namespace {

constexpr std::string_view kProtocol = "tallymere-request-1";
constexpr std::string_view kAnswerProtocol = "tallymere-answer-1";
constexpr std::string_view kDoneWord = "done";
constexpr std::string_view kFailedWord = "failed";
constexpr std::size_t kLengthBytes = 4;

// Both directions use this table, so the word sent and the word understood cannot drift apart. The
// first entry is also KindWord's fallback.
constexpr std::array<std::pair<ShellRequest::Kind, std::string_view>, 4> kKindWords { {
    { ShellRequest::Kind::Activate, "activate" },
    { ShellRequest::Kind::Open, "open" },
    { ShellRequest::Kind::Print, "print" },
    { ShellRequest::Kind::PrintTo, "printto" },
} };

std::string_view KindWord(ShellRequest::Kind kind)
{
    for (const auto& [k, word] : kKindWords) {
        if (k == kind)
            return word;
    }
    return kKindWords[0].second;
}

std::optional<ShellRequest::Kind> KindOf(std::string_view word)
{
    for (const auto& [kind, w] : kKindWords) {
        if (w == word)
            return kind;
    }
    return std::nullopt;
}

// Keeps empty fields, so n NUL bytes give n + 1 fields and empty input gives one empty field. The
// decoders rely on that to compare exact counts. The views point into bytes, which must outlive
// them.
std::vector<std::string_view> SplitAtNul(std::string_view bytes)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = bytes.find('\0', start);
        fields.push_back(bytes.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

bool IsAbsolute(std::string_view path)
{
    // Going through char8_t makes the path constructor read the bytes as UTF-8 instead of the
    // platform's narrow encoding. What counts as absolute follows the platform the program runs
    // on.
    return std::filesystem::path(std::u8string(path.begin(), path.end())).is_absolute();
}

std::optional<ShellRequest> DecodePayload(std::string_view payload)
{
    const std::vector<std::string_view> fields = SplitAtNul(payload);
    // All four fields must be present even when unused: an Activate request still carries an empty
    // path and an empty printer. A NUL inside a path would make a fifth field and be refused here.
    if (fields.size() != 4 || fields[0] != kProtocol)
        return std::nullopt;
    const auto kind = KindOf(fields[1]);
    if (!kind)
        return std::nullopt;
    ShellRequest request;
    request.kind = *kind;
    request.path = std::string(fields[2]);
    request.printer = std::string(fields[3]);
    const bool needsPath = request.kind != ShellRequest::Kind::Activate;
    // Comparing the two truth values refuses both mismatches at once: a path that is needed but
    // empty, and a path sent along with Activate.
    if (needsPath == request.path.empty() || (needsPath && !IsAbsolute(request.path)))
        return std::nullopt;
    // The same test for the printer: PrintTo must name one and the other kinds must not.
    if ((request.kind == ShellRequest::Kind::PrintTo) == request.printer.empty())
        return std::nullopt;
    return request;
}

std::optional<ShellAnswer> DecodeAnswer(std::string_view payload)
{
    const std::vector<std::string_view> fields = SplitAtNul(payload);
    if (fields.size() != 3 || fields[0] != kAnswerProtocol
        || (fields[1] != kDoneWord && fields[1] != kFailedWord))
        return std::nullopt;
    return ShellAnswer { fields[1] == kDoneWord, std::string(fields[2]) };
}

// An answer of "done" with an empty message has 18 + 1 + 4 + 1 + 0 = 24 payload bytes, so the
// frame starts with 0, 0, 0, 24. The length does not count its own four bytes. Fields must hold no
// NUL, as that is the separator.
std::string Framed(std::string_view protocol, std::initializer_list<std::string_view> fields)
{
    std::string payload(protocol);
    for (std::string_view field : fields) {
        payload += '\0';
        payload += field;
    }
    const auto length = static_cast<std::uint32_t>(payload.size());
    std::string frame;
    for (int shift = 24; shift >= 0; shift -= 8)
        frame += static_cast<char>((length >> shift) & 0xFF);
    return frame + payload;
}

// The payload of a whole frame; nullopt with state Incomplete while bytes are missing,
// or Bad for a length no frame of ours has or bytes past it.
std::optional<std::string_view> Payload(std::string_view received, ShellRequestFrame::State& state)
{
    // Even a successful return leaves Incomplete here; the calling reader then sets Complete or
    // Bad once it has decoded the payload.
    state = ShellRequestFrame::State::Incomplete;
    if (received.size() < kLengthBytes)
        return std::nullopt;
    std::uint32_t length = 0;
    // Without the unsigned cast, a byte of 0x80 or more could be sign-extended where char is
    // signed and overwrite the higher bits of the length.
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        length = (length << 8) | static_cast<unsigned char>(received[i]);
    const std::size_t have = received.size() - kLengthBytes;
    // Tested before waiting for more, so an oversized length is refused as soon as its four bytes
    // are in. Bytes past the end are refused too, which allows one frame per buffer.
    if (length > kMaxShellRequestBytes || have > length) {
        state = ShellRequestFrame::State::Bad;
        return std::nullopt;
    }
    if (have < length)
        return std::nullopt;
    return received.substr(kLengthBytes);
}

} // namespace

std::string EncodeShellRequest(const ShellRequest& request)
{
    return Framed(kProtocol, { KindWord(request.kind), request.path, request.printer });
}

ShellRequestFrame ReadShellRequestFrame(std::string_view received)
{
    ShellRequestFrame frame;
    const auto payload = Payload(received, frame.state);
    if (!payload)
        return frame;
    const auto request = DecodePayload(*payload);
    // A whole frame that does not decode is Bad rather than Incomplete, since further bytes could
    // not mend it. The request then keeps its default values.
    frame.state = request ? ShellRequestFrame::State::Complete : ShellRequestFrame::State::Bad;
    if (request)
        frame.request = *request;
    return frame;
}

std::string EncodeShellAnswer(const ShellAnswer& answer)
{
    return Framed(kAnswerProtocol, { answer.done ? kDoneWord : kFailedWord, answer.message });
}

ShellAnswerFrame ReadShellAnswerFrame(std::string_view received)
{
    ShellAnswerFrame frame;
    const auto payload = Payload(received, frame.state);
    if (!payload)
        return frame;
    const auto answer = DecodeAnswer(*payload);
    frame.state = answer ? ShellRequestFrame::State::Complete : ShellRequestFrame::State::Bad;
    if (answer)
        frame.answer = *answer;
    return frame;
}

} // namespace tallymere
