#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one text form of amounts and rates shared by every form: two decimals, "." and
// ",", no currency sign. All functions are pure and accept any double.
namespace tallymere {

// Amount text with up to three "," separators; "0.0" below 0.10 (the single-precision
// 0.1), for NaN and for both infinities.
std::string FormatAmount(double value);

// As FormatAmount with a threshold of 0.009 (single precision); one-digit results
// show as "0.0" and that digit (0.05 -> "0.05").
std::string FormatAmountFine(double value);

// As FormatAmount, but one blank " " below the threshold and at most two separators.
std::string FormatAmountOrBlank(double value);

// The text of a worked-out figure: as the amount text above, but "Out of Range" for
// either infinity, which no amount text can hold (and which is no zero). NaN keeps its
// amount text. The edits the user types in keep the plain amount text, whose number is
// the one used.
std::string ResultAmount(double value);
std::string ResultAmountFine(double value);
std::string ResultAmountOrBlank(double value);

// Removes inner commas (WithoutInnerCommas), then reads the decimal number the text
// begins with (DecimalNumberLength) as the C library converts it in the "C" locale; no
// number gives 0. Hexadecimal, "inf" and "nan" are not amounts ("0x1A" gives 0); a
// decimal too large for a double gives the C library's infinity.
double ParseAmount(std::string_view text);

// text without the "," characters that stand after its first and before its last
// character: the separators an amount edit may hold.
std::string WithoutInnerCommas(std::string_view text);

// The length of the decimal number text begins with: leading white space, an optional
// sign, digits with an optional "." and fraction (at least one digit in all), and an
// optional exponent ("e" or "E", optional sign, digits). 0 when text does not begin with
// such a number.
std::size_t DecimalNumberLength(std::string_view text);

// The C library's text-to-double conversion in the "C" locale, whatever the process
// locale: leading white space, sign, digits, fraction, exponent, inf and nan. When used
// is given it receives the number of characters read (0 when the text holds no number).
double ParseCNumber(std::string_view text, std::size_t* used = nullptr);

// |value| x 100 as decimal digits, rounded in two steps: first to 17 significant
// digits, then half away from zero at the second place after the point. Empty when it
// rounds to zero (or is zero), and for NaN and infinities.
std::string HundredthsDigits(double value);

// Replaces a single computed result's amount text by its placeholder: "< 0.01" for
// "0.0", and with checkRange "Out of Range" for 18 or more characters.
std::string ResultPlaceholder(const std::string& amountText, bool checkRange);

inline constexpr std::string_view kBelowOneCent = "< 0.01";
inline constexpr std::string_view kOutOfRange = "Out of Range";

} // namespace tallymere
