#pragma once

#include <optional>
#include <string>
#include <string_view>

// Real numbers as a user types them into a figure's edit or on a command line.
namespace tallymere {

// The whole text as a finite decimal number: blanks around it, one sign, digits with an
// optional "." and fraction, an optional exponent, and "," separators inside the digits
// ("100,000.50"). nullopt for an empty text, anything else in it, "nan", "inf" and a
// number too large for a double.
std::optional<double> ParseNumberText(std::string_view text);

// The whole text as a finite decimal number as DecimalNumberLength reads one: leading
// white space, one sign, digits with an optional "." and fraction, an optional exponent.
// nullopt for an empty text, anything else in it (no "," separators), "nan", "inf" and a
// number too large for a double. The numbers of the settings store and of the plan's
// command-line values.
std::optional<double> ParseDecimalText(std::string_view text);

// value in fixed notation with decimals digits after the point (0 to 20), every digit of
// its whole part written ("1e60" shows all 61 digits), a minus sign only on a text that
// is not all zeros; unshown for NaN and the infinities. Never a partly written text.
std::string FixedDecimalText(double value, int decimals, std::string_view unshown);

} // namespace tallymere
