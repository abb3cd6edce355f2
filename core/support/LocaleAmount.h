#pragma once

#include <optional>
#include <string>
#include <string_view>

// Amounts as a user of a given number format types and reads them. The core keeps one
// text form of amounts ("." and ","); a number format only swaps its two marks when a
// figure is shown, and turns what the user typed back into that form before a model
// reads it. The marks come from the caller (the program asks Qt, tallymere-calc its own
// list), so nothing here depends on the process locale.
namespace tallymere {

struct NumberMarks
{
    std::string decimal = "."; // UTF-8, one character
    std::string group = ","; // UTF-8, one character
    std::string currency; // a leading currency symbol the reader skips ("$", "€")
    std::string percent = "%"; // a trailing percent sign the reader skips
    // False for the United States form and "C": the amount rule exactly as it has
    // always been, no text refused and no sign skipped. True for every other format.
    bool checked = false;
};

// The "C" and United States form.
inline const NumberMarks kPlainMarks {};

// What the user's text reads as: the text in the core's own form (for ParseAmount and
// the models), or a message naming what was typed when the text cannot be read without
// guessing.
enum class AmountRefusal
{
    None,
    Ambiguous,
    NotAnAmount
};

struct AmountReading
{
    std::optional<std::string> text; // the core's form; nullopt when refused
    AmountRefusal refusal = AmountRefusal::None;
    std::string typed; // the text as the user left it
    std::string wholeReading; // Ambiguous: "1234" (the mark read as a group separator)
    std::string pointReading; // Ambiguous: "1.234" (the mark read as the point)
    std::string pointTyped; // Ambiguous: the point reading in the format's marks
};

// Reads an edit's text under marks:
// - with a "." decimal mark, the amount rule (ParseAmount) with the format's own group
//   separator removed as "," is; under a checked format a text whose only mark is one
//   "," before one or two last digits ("1,5", "9,99") is refused;
// - with a "," decimal mark, the comma is the point; the group separator (and, for a
//   format that groups with a space, any space, no-break space or narrow no-break
//   space) only between groups of three digits; one "." with no comma reads as the
//   point unless exactly three digits follow it ("1.234", refused);
// - under a checked format, blanks around the text, a leading currency symbol and a
//   trailing percent sign are skipped.
// The text read is the core's form of what was typed, its grouping kept ("1 234,5" ->
// "1,234.5"), so WithMarks gives the user's text back. Whatever follows the number is
// handed on, so ParseAmount reads it as it always has. Under kPlainMarks the text comes
// back as it is.
AmountReading ReadAmountText(std::string_view text, const NumberMarks& marks);

// The English message of a refused text: "“1.234” could be 1234 or 1.234. Type 1234 or
// 1,234." or "“1..2” is not an amount. Type it as 1.234,56." (the example in the
// format's marks). Empty for a text that was read. The program words its own message
// from the same parts.
std::string RefusalMessage(const AmountReading& reading, const NumberMarks& marks);

// ParseAmount of what ReadAmountText reads; nullopt when it refuses the text.
std::optional<double> ParseLocaleAmount(std::string_view text, const NumberMarks& marks);

// An amount text of the core (FormatAmount and the rest, their placeholders included)
// with its "." and "," swapped for the format's marks: "1,234.57" -> "1 234,57",
// "0.0" -> "0,0", ".50" -> ",50". Other characters stay as they are.
std::string WithMarks(std::string_view amountText, const NumberMarks& marks);

// The marks of a number format by its name as LANG takes it ("de_DE", "fr_CA.UTF-8",
// "C"); nullopt for a name not in the list below. The program's own marks for these
// formats, so tallymere-calc reads and shows a figure as the program does.
std::optional<NumberMarks> MarksOfLocale(std::string_view name);

// The names MarksOfLocale knows, in the order the Preferences list them; ends with
// nullptr.
extern const char* const kKnownNumberFormats[];

} // namespace tallymere
