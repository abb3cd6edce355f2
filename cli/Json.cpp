/*
 * Turns values into text for both output forms. JsonText first walks the whole value, passing
 * doubles through JsonNumber and strings through ValidUtf8, and then dumps it; ScalarText formats
 * a single value without that pass. Both spell non-finite numbers through NumberText.
 */
#include "cli/Json.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tallymere::cli {

// Reads text[0] unchecked. The lead byte fixes the length and the range of the second byte: E2 82
// AC gives 3, a lone C3 gives 0.
std::size_t Utf8SequenceLength(std::string_view text)
{
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80)
        return 1;
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        if (b0 == 0xE0)
            lo = 0xA0; // no overlong forms
        if (b0 == 0xED)
            hi = 0x9F; // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        if (b0 == 0xF0)
            lo = 0x90;
        if (b0 == 0xF4)
            hi = 0x8F; // nothing above U+10FFFF
    } else {
        // Continuation bytes, C0, C1 and everything above F4 cannot start a sequence.
        return 0;
    }
    if (text.size() < len)
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[k]);
        if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF))
            return 0;
    }
    return len;
}

std::string ValidUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Each pass removes at least one byte, so the loop ends. E2 82 41 becomes two U+FFFD and an
    // "A".
    while (!text.empty()) {
        const std::size_t len = Utf8SequenceLength(text);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            text.remove_prefix(1);
        } else {
            out.append(text.substr(0, len));
            text.remove_prefix(len);
        }
    }
    return out;
}

std::string NumberText(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char buf[40]; // the longest %.17g text of a double is 24 characters
    std::snprintf(buf, sizeof buf, "%.17g", value);
    return buf;
}

JsonValue JsonNumber(double value)
{
    if (!std::isfinite(value))
        return NumberText(value);
    // Below 1e17 %.17g writes a whole number with all its digits and no exponent.
    if (value == std::trunc(value) && std::fabs(value) < 1e17)
        return static_cast<std::int64_t>(value);
    return value;
}

namespace {

void Normalize(JsonValue& value)
{
    if (value.is_number_float()) {
        value = JsonNumber(value.get<double>());
    } else if (value.is_string()) {
        // ValidUtf8 builds a new string before the assignment replaces the one it reads.
        value = ValidUtf8(value.get_ref<const std::string&>());
    } else if (value.is_structured()) {
        for (auto& item : value)
            Normalize(item);
    }
}

} // namespace

std::string JsonText(JsonValue value)
{
    Normalize(value);
    // Normalize visits member values but not keys, so the replace handler is what keeps a key with
    // invalid UTF-8 from throwing.
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

std::string ScalarText(const JsonValue& value)
{
    if (value.is_null())
        return "";
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_float())
        return NumberText(value.get<double>());
    return value.dump();
}

} // namespace tallymere::cli
