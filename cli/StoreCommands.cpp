/*
 * Shows how money values are written to the configuration store and read back from it. Both
 * commands refuse an empty argument list, convert the arguments in order into a vector and print
 * it as one list, so a refused argument stops the command before any output.
 */
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "core/document/StoreText.h"

namespace tallymere::cli {
namespace {

void DeclareStoreText(CommandOptions& o)
{
    o.Positionals("VALUE...", "money values");
}

void DeclareStoreRead(CommandOptions& o)
{
    o.Value(
        "default", "VALUE", "the field's default, for \"error\" (0 when not given)", CheckNumber);
    o.Positionals("TEXT...", "stored texts");
}

void RunStoreText(const Args& args, Output& out)
{
    if (args.positionals().empty())
        throw UsageError("no VALUE given");
    std::vector<std::string> texts;
    // Uses AnyNumberArgument because nan and inf are valid input here: they are stored as "error".
    for (const auto& v : args.positionals())
        texts.push_back(StoreMoneyText(AnyNumberArgument(v)));
    out.List("texts", texts);
}

void RunStoreRead(const Args& args, Output& out)
{
    if (args.positionals().empty())
        throw UsageError("no TEXT given");
    const auto fallbackText = args.Value("default");
    // The default is an amount, not a stored text, so it is not multiplied by 0.01.
    const double fallback = fallbackText ? NumberArgument(*fallbackText) : 0.0;
    std::vector<double> values;
    // The text goes in unchecked, as the store might hold anything: "250075" gives 2500.75, and
    // "error" with a default of 5 gives 5.
    for (const auto& t : args.positionals())
        values.push_back(ReadStoreMoneyText(t, fallback));
    out.List("values", values);
}

} // namespace

extern const Command kStoreTextCommand
    = { "store-text", "the configuration store's text of money values",
          ""
          "Prints the text each VALUE is stored as in the configuration store: whole\n"
          "hundredths without a point (150000 -> 15000000, -2500.75 -> -250075), \"00\" for\n"
          "zero, an empty line for a value that rounds to zero hundredths, and \"error\" (read\n"
          "back as the field's default) for nan and inf. With --json: {\"texts\": [...]}.",
          DeclareStoreText, RunStoreText };

extern const Command kStoreReadCommand
    = { "store-read", "money values of configuration store texts",
          ""
          "Reads each TEXT as the program reads a stored money value: the leading number\n"
          "(none gives 0) times 0.01, printed with 17 significant digits. The text \"error\",\n"
          "and one that reads as nan or inf, gives the field's default: --default VALUE\n"
          "(0 when not given). With --json: {\"values\": [...]}.",
          DeclareStoreRead, RunStoreRead };

} // namespace tallymere::cli
