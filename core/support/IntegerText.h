#pragma once

#include <cstdint>
#include <optional>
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

} // namespace tallymere
