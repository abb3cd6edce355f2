#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small JSON value for tallymere-calc's --json output: objects keep the order their
// members were set in, so the output reads in the order of the program's own texts.
namespace tallymere::cli {

class JsonValue
{
public:
    enum class Kind
    {
        Null,
        Bool,
        Integer,
        Number,
        String,
        Array,
        Object
    };

    JsonValue() = default;
    JsonValue(std::nullptr_t) { }
    JsonValue(bool value)
        : kind(Kind::Bool)
        , boolean(value)
    { }
    JsonValue(int value)
        : kind(Kind::Integer)
        , integer(value)
    { }
    JsonValue(std::int64_t value)
        : kind(Kind::Integer)
        , integer(value)
    { }
    JsonValue(double value)
        : kind(Kind::Number)
        , number(value)
    { }
    JsonValue(std::string value)
        : kind(Kind::String)
        , text(std::move(value))
    { }
    JsonValue(std::string_view value)
        : kind(Kind::String)
        , text(value)
    { }
    JsonValue(const char* value)
        : kind(Kind::String)
        , text(value)
    { }

    static JsonValue Array();
    static JsonValue Object();
    static JsonValue ArrayOf(const std::vector<std::string>& texts);
    static JsonValue ArrayOf(const std::vector<double>& numbers);

    Kind type() const { return kind; }

    // Appends to an array (a null value becomes an empty array first).
    JsonValue& Push(JsonValue value);
    // Sets an object member, replacing one of the same key (a null value becomes an
    // empty object first). Returns the member.
    JsonValue& Set(std::string_view key, JsonValue value);

    // The compact JSON text. Strings are escaped, bytes that are not UTF-8 become
    // U+FFFD; a number that is not finite is written as the string "nan", "inf" or "-inf".
    std::string Dump() const;
    // The plain text of a scalar as the text output shows it (strings unquoted).
    std::string Text() const;

private:
    void DumpTo(std::string& out) const;

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;
};

// %.17g for a finite double (reads back to the same value); "nan", "inf" and "-inf"
// otherwise, whatever the sign bit of a NaN.
std::string NumberText(double value);

// Length of the well-formed UTF-8 sequence at the start of a non-empty text, or 0.
std::size_t Utf8SequenceLength(std::string_view text);

// The text with invalid UTF-8 replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

} // namespace tallymere::cli
