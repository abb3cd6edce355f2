#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whole numbers as a user types them into an integer edit or on a command line.
namespace tallymere {

// The whole text as a decimal integer: blanks (space, tab, line ends) around it and one
// sign allowed, nothing else; nullopt for an empty text, other characters, separators
// ("1,000"), or a value beyond 64 bits.
std::optional<std::int64_t> ParseIntegerText(std::string_view text);

// As ParseIntegerText, nullopt also outside min..max.
std::optional<std::int64_t> ParseIntegerText(
    std::string_view text, std::int64_t min, std::int64_t max);

// An integer edit as the forms' data exchange reads it, and tallymere-calc the options
// typed into one: a 32-bit integer (ParseIntegerText), then within min..max.
enum class IntegerEditFault
{
    None,
    NotInteger, // "Please enter an integer."
    OutOfRange, // "Please enter an integer between MIN and MAX."
};
struct IntegerEditReading
{
    std::int32_t value = 0; // the integer read when fault is None
    IntegerEditFault fault = IntegerEditFault::None;
};
IntegerEditReading ReadIntegerEdit(std::string_view text, std::int32_t min, std::int32_t max);
// The refusal in the form's English words; "" for None.
std::string IntegerEditMessage(IntegerEditFault fault, std::int32_t min, std::int32_t max);

} // namespace tallymere
