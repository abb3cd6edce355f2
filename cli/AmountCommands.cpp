/*
 * Converts numbers to amount text and amount text back to numbers, as two commands. Each command
 * pairs a declare function, which tells the parser and the help about its values, with a handler
 * that reads the positionals and gives one complete list to Output. A value that is refused throws
 * UsageError before that list is handed over, so no partial list is printed.
 */
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "core/support/AmountText.h"

namespace tallymere::cli {
namespace {

// NaN and infinities pass, because AnyNumberArgument does not ask for a finite number. The first
// bad text throws and the values read before it are dropped.
std::vector<double> NumberArguments(std::span<const std::string> texts)
{
    if (texts.empty())
        throw UsageError("no VALUE given");
    std::vector<double> values;
    values.reserve(texts.size());
    for (const auto& t : texts)
        values.push_back(AnyNumberArgument(t));
    return values;
}

void RunFormat(const Args& args, Output& out)
{
    const auto& pos = args.positionals();
    if (pos.empty())
        throw UsageError("no form given: amount, fine or blank");
    // The form is settled before a VALUE is read, so an unknown form is reported first even when
    // the values are bad too.
    std::string (*format)(double) = nullptr;
    if (pos[0] == "amount")
        format = FormatAmount;
    else if (pos[0] == "fine")
        format = FormatAmountFine;
    else if (pos[0] == "blank")
        format = FormatAmountOrBlank;
    else
        throw UsageError("unknown form " + Quoted(pos[0]) + ": amount, fine or blank");
    std::vector<std::string> texts;
    // Index 0 is the form, so the numbers start at 1. With "amount" alone the span is empty and
    // NumberArguments throws.
    for (double v : NumberArguments(std::span(pos).subspan(1)))
        texts.push_back(format(v));
    out.List("texts", texts);
}

void DeclareFormat(CommandOptions& o)
{
    o.Positionals("amount|fine|blank VALUE...", "the form, then the numbers");
}

void DeclareParse(CommandOptions& o)
{
    o.Positionals("TEXT...", "amount texts");
}

void RunParse(const Args& args, Output& out)
{
    const auto& pos = args.positionals();
    if (pos.empty())
        throw UsageError("no TEXT given");
    std::vector<double> values;
    // The values skip the checks that AmountArgument makes and keep the order of the texts.
    for (const auto& t : pos)
        values.push_back(ParseAmount(t));
    out.List("values", values);
}

} // namespace

// A const object at namespace scope is local to its file unless extern is written, and
// CommandTable takes this one's address from another file.
extern const Command kFormatCommand
    = { "format", "amount text of numbers (amount, fine or blank form)",
          ""
          "Prints the amount text of each VALUE, one per line, as the forms show it:\n"
          "  amount  two decimals, \",\" separators, \"0.0\" below 0.10\n"
          "  fine    as amount, down to 0.01 (\"0.05\"), \"0.0\" below 0.009\n"
          "  blank   as amount, one blank below 0.10, at most two separators\n"
          "A VALUE is a number as the C library reads it (1234.5, 1e6, -3, nan, inf).\n"
          "With --json: {\"texts\": [...]}.",
          DeclareFormat, RunFormat };

extern const Command kParseCommand = { "parse", "numbers of amount texts as the forms read them",
    ""
    "Reads each TEXT as the forms read an amount edit (inner commas removed, then the\n"
    "decimal number it begins with: sign, digits, point, exponent; no such number, as\n"
    "in 0x1A or inf, gives 0) and prints the number with 17 significant digits, one\n"
    "per line. With --json: {\"values\": [...]}.",
    DeclareParse, RunParse };

} // namespace tallymere::cli
