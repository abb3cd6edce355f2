#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// tallymere-calc's --json output: an ordered object, so members read in the order of the
// program's own texts (and of the command's documented keys).
namespace tallymere::cli {

using JsonValue = nlohmann::ordered_json;

// A number as the JSON output holds it: an integer when the double is whole and below
// 1e17 in size (so 150000 is written without ".0" and with the digits %.17g would give),
// the strings "nan", "inf" or "-inf" when it is not finite, and the double itself
// otherwise (written with the shortest digits that read back as the same double).
JsonValue JsonNumber(double value);

// The compact JSON text of a value. Every double in it goes through JsonNumber, and every
// text through ValidUtf8, so a byte that is not UTF-8 becomes U+FFFD, never an error.
std::string JsonText(JsonValue value);

// The plain text of a scalar as the text output shows it: strings unquoted, doubles as
// NumberText, null as nothing.
std::string ScalarText(const JsonValue& value);

// %.17g for a finite double (reads back to the same value); "nan", "inf" and "-inf"
// otherwise, whatever the sign bit of a NaN.
std::string NumberText(double value);

// Length of the well-formed UTF-8 sequence at the start of a non-empty text, or 0.
std::size_t Utf8SequenceLength(std::string_view text);

// The text with invalid UTF-8 replaced by U+FFFD, one for each byte that starts no
// well-formed sequence.
std::string ValidUtf8(std::string_view text);

} // namespace tallymere::cli
