#include "cli/Json.h"

#include <cmath>
#include <cstdio>

namespace tallymere::cli {
namespace {

void AppendEscaped(std::string& out, std::string_view text)
{
    out.push_back('"');
    for (char ch : ValidUtf8(text)) {
        const auto b = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (b < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", b);
                out += buf;
            } else {
                out.push_back(ch);
            }
        }
    }
    out.push_back('"');
}

} // namespace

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

JsonValue JsonValue::Array()
{
    JsonValue v;
    v.kind = Kind::Array;
    return v;
}

JsonValue JsonValue::Object()
{
    JsonValue v;
    v.kind = Kind::Object;
    return v;
}

JsonValue JsonValue::ArrayOf(const std::vector<std::string>& texts)
{
    JsonValue v = Array();
    for (const auto& t : texts)
        v.Push(t);
    return v;
}

JsonValue JsonValue::ArrayOf(const std::vector<double>& numbers)
{
    JsonValue v = Array();
    for (double d : numbers)
        v.Push(d);
    return v;
}

JsonValue& JsonValue::Push(JsonValue value)
{
    if (kind == Kind::Null)
        kind = Kind::Array;
    items.push_back(std::move(value));
    return items.back();
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value)
{
    if (kind == Kind::Null)
        kind = Kind::Object;
    for (auto& m : members) {
        if (m.first == key) {
            m.second = std::move(value);
            return m.second;
        }
    }
    members.emplace_back(std::string(key), std::move(value));
    return members.back().second;
}

std::string JsonValue::Dump() const
{
    std::string out;
    DumpTo(out);
    return out;
}

void JsonValue::DumpTo(std::string& out) const
{
    switch (kind) {
    case Kind::Null:
        out += "null";
        break;
    case Kind::Bool:
        out += boolean ? "true" : "false";
        break;
    case Kind::Integer:
        out += std::to_string(integer);
        break;
    case Kind::Number:
        if (std::isfinite(number))
            out += NumberText(number);
        else
            AppendEscaped(out, NumberText(number));
        break;
    case Kind::String:
        AppendEscaped(out, text);
        break;
    case Kind::Array:
        out.push_back('[');
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i)
                out.push_back(',');
            items[i].DumpTo(out);
        }
        out.push_back(']');
        break;
    case Kind::Object:
        out.push_back('{');
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i)
                out.push_back(',');
            AppendEscaped(out, members[i].first);
            out.push_back(':');
            members[i].second.DumpTo(out);
        }
        out.push_back('}');
        break;
    }
}

std::string JsonValue::Text() const
{
    switch (kind) {
    case Kind::Null:
        return "";
    case Kind::Bool:
        return boolean ? "true" : "false";
    case Kind::Integer:
        return std::to_string(integer);
    case Kind::Number:
        return NumberText(number);
    case Kind::String:
        return text;
    default:
        return Dump();
    }
}

} // namespace tallymere::cli
