/*
 * Converts numbers to amount text and amount text back to numbers, one result for each argument.
 * Without --locale the core functions are applied directly; with it, formatting rewrites the
 * finished text with the locale's marks, and parsing first turns the text into the plain form that
 * ParseAmount reads. A missing argument, an unknown form or an unknown locale ends the command
 * with a UsageError, whereas a text refused under --locale is part of the result and the remaining
 * texts are still read.
 */
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Json.h"
#include "core/support/AmountText.h"
#include "core/support/LocaleAmount.h"

namespace tallymere::cli {
namespace {

// Reads the whole list before returning, so a value that AnyNumberArgument refuses stops the
// command before any text has been made. An empty list is an error and not an empty result.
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

constexpr std::string_view kLocaleHelp
    = "the number format's marks, a name as LANG takes it (de_DE, fr_CA.UTF-8)";

// The marks of --locale; nullopt without it, so the commands stay as they have always been.
std::optional<NumberMarks> LocaleMarks(const Args& args)
{
    // An empty result means that the option was absent. An unknown name throws instead, so a
    // caller cannot mistake it for "no locale" and go on with the default marks.
    const auto name = args.Value("locale");
    if (!name)
        return std::nullopt;
    const auto marks = MarksOfLocale(*name);
    if (!marks) {
        // kKnownNumberFormats ends with a null pointer, which stops the loop. The separator is put
        // before each name but the first.
        std::string known;
        for (const char* const* n = kKnownNumberFormats; *n; ++n)
            known += std::string(known.empty() ? "" : ", ") + *n;
        throw UsageError("unknown locale " + Quoted(*name) + ": C, " + known);
    }
    return marks;
}

void RunFormat(const Args& args, Output& out)
{
    const auto& pos = args.positionals();
    if (pos.empty())
        throw UsageError("no form given: amount, fine or blank");
    // The form is chosen once as a function pointer, so the loop below is the same for the three
    // forms.
    std::string (*format)(double) = nullptr;
    if (pos[0] == "amount")
        format = FormatAmount;
    else if (pos[0] == "fine")
        format = FormatAmountFine;
    else if (pos[0] == "blank")
        format = FormatAmountOrBlank;
    else
        throw UsageError("unknown form " + Quoted(pos[0]) + ": amount, fine or blank");
    const auto marks = LocaleMarks(args);
    std::vector<std::string> texts;
    // subspan(1) drops the form's name and is valid because pos was found not empty. The text is
    // made with the default marks first and rewritten afterwards: 1234.57 becomes "1,234.57", then
    // "1 234,57" for fr_CA.
    for (double v : NumberArguments(std::span(pos).subspan(1)))
        texts.push_back(marks ? WithMarks(format(v), *marks) : format(v));
    out.List("texts", texts);
}

void DeclareFormat(CommandOptions& o)
{
    o.Value("locale", "NAME", kLocaleHelp);
    o.Positionals("amount|fine|blank VALUE...", "the form, then the numbers");
}

void DeclareParse(CommandOptions& o)
{
    o.Value("locale", "NAME", kLocaleHelp);
    o.Positionals("TEXT...", "amount texts");
}

// parse --locale: a refused text gives null and its message; a read one its number and
// null.
void ParseInFormat(const std::vector<std::string>& texts, const NumberMarks& marks, Output& out)
{
    // Each text adds one entry to both arrays, one of the two being null, so index i in values and
    // in messages belongs to the same TEXT.
    JsonValue values = JsonValue::array();
    JsonValue messages = JsonValue::array();
    for (const auto& t : texts) {
        const AmountReading reading = ReadAmountText(t, marks);
        if (reading.text) {
            // reading.text is the text with the locale's marks already resolved, so ParseAmount
            // needs no marks: "1.234,56" read under de_DE gives 1234.56.
            const double value = ParseAmount(*reading.text);
            values.push_back(JsonNumber(value));
            messages.push_back(nullptr);
            out.Line(NumberText(value));
        } else {
            const std::string message = RefusalMessage(reading, marks);
            values.push_back(nullptr);
            messages.push_back(message);
            out.Line(message);
        }
    }
    if (out.json()) {
        out.root()["values"] = std::move(values);
        out.root()["messages"] = std::move(messages);
    }
}

void RunParse(const Args& args, Output& out)
{
    const auto& pos = args.positionals();
    if (pos.empty())
        throw UsageError("no TEXT given");
    // The marks are looked up before any text is read, and an unknown locale throws here. With
    // marks, ParseInFormat writes the whole output and the plain path below is not reached.
    if (const auto marks = LocaleMarks(args))
        return ParseInFormat(pos, *marks, out);
    std::vector<double> values;
    for (const auto& t : pos)
        values.push_back(ParseAmount(t));
    out.List("values", values);
}

} // namespace

extern const Command kFormatCommand
    = { "format", "amount text of numbers (amount, fine or blank form)",
          ""
          "Prints the amount text of each VALUE, one per line, as the forms show it:\n"
          "  amount  two decimals, \",\" separators, \"0.0\" below 0.10\n"
          "  fine    as amount, down to 0.01 (\"0.05\"), \"0.0\" below 0.009\n"
          "  blank   as amount, one blank below 0.10, at most two separators\n"
          "A VALUE is a number as the C library reads it (1234.5, 1e6, -3, nan, inf).\n"
          "With --locale, the texts as the program shows them in that number format\n"
          "(fr_CA: 1 234,57). With --json: {\"texts\": [...]}.",
          DeclareFormat, RunFormat };

extern const Command kParseCommand = { "parse", "numbers of amount texts as the forms read them",
    ""
    "Reads each TEXT as the forms read an amount edit (inner commas removed, then the\n"
    "decimal number it begins with: sign, digits, point, exponent; no such number, as\n"
    "in 0x1A or inf, gives 0) and prints the number with 17 significant digits, one\n"
    "per line. With --locale, as the program reads an edit in that number format\n"
    "(de_DE: 1.234,56); a text it cannot read without guessing (de_DE: 1.234) gives\n"
    "its message in place of the number. With --json: {\"values\": [...]}, and with\n"
    "--locale also {\"messages\": [...]} (null where the text was read, null in\n"
    "values where it was refused).",
    DeclareParse, RunParse };

} // namespace tallymere::cli
