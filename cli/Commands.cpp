/*
 * Supplies what commands are declared and run with. CommandOptions adds options to a CLI11
 * application, Args reads the parsed texts back, and Output gathers results as text lines or one
 * JSON object until Render. The argument functions turn a text into a number, amount, integer or
 * code, or throw UsageError. The Check functions wrap some of them so the same rules apply during
 * parsing; the converted value is dropped there, so a handler has to convert the text itself.
 */
#include "cli/Commands.h"

#include "core/document/Codes.h"
#include "core/mortgage/Amortization.h"
#include "core/support/IntegerText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "core/support/AmountText.h"

namespace tallymere::cli {
namespace {

// Comparing the characters directly keeps the result independent of the locale and defined for
// negative char values.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The result is a view into text and must not outlive it. A text of only white space gives an
// empty view.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

OptionRef& OptionRef::Required()
{
    option->required();
    return *this;
}

OptionRef& OptionRef::Needs(std::string_view other)
{
    // The other option has to be declared already, because CLI11 looks it up by name and throws
    // when it is not there. Callers pass the name without the dashes.
    option->needs("--" + std::string(other));
    return *this;
}

OptionRef& OptionRef::Excludes(std::string_view other)
{
    // CLI11 records the exclusion on both options, so stating it on one is enough. The other one
    // has to be declared first.
    option->excludes("--" + std::string(other));
    return *this;
}

namespace {

// No variable is bound to the option: CLI11 keeps the texts and Args fetches them later. An empty
// check means that the text is not tested during parsing.
CLI::Option* AddValueOption(CLI::App& app, std::string_view name, std::string_view valueName,
    std::string_view help, Check check)
{
    const std::string description(help); // CLI11 takes a description only as a const text
    CLI::Option* option = app.add_option("--" + std::string(name), description);
    option->type_name(std::string(valueName));
    if (check) {
        // CLI11 expects a validator to return an error text, empty for success, so the UsageError
        // is turned into its message. The check is captured by copy because it runs long after
        // this call.
        option->check(CLI::Validator(
            [check](std::string& text) {
                try {
                    check(text);
                } catch (const UsageError& e) {
                    return std::string(e.what());
                }
                return std::string();
            },
            ""));
    }
    return option;
}

} // namespace

OptionRef CommandOptions::Value(
    std::string_view name, std::string_view valueName, std::string_view help, Check check)
{
    // CLI11's default for a single value: a second one is an error.
    return OptionRef(AddValueOption(app, name, valueName, help, std::move(check)));
}

OptionRef CommandOptions::Repeated(
    std::string_view name, std::string_view valueName, std::string_view help, Check check)
{
    CLI::Option* option = AddValueOption(app, name, valueName, help, std::move(check));
    option->take_all();
    return OptionRef(option);
}

OptionRef CommandOptions::Flag(std::string_view name, std::string_view help)
{
    const std::string description(help);
    return OptionRef(app.add_flag("--" + std::string(name), description));
}

void CommandOptions::Positionals(std::string_view valueName, std::string_view help)
{
    const std::string description(help);
    // expected(-1) means one value or more, but the option is not marked required. A run without
    // values therefore passes the parser, and the handler has to test for it, as RunFormat does.
    app.add_option(std::string(kPositionalsName), description)
        ->type_name(std::string(valueName))
        ->expected(-1)
        ->take_all();
}

Args::Args(const CLI::App& command)
    : app(command)
{
    // The values are fetched here once, so the command has to be parsed before Args is built. They
    // stay empty when no positionals were declared.
    if (const CLI::Option* p = Find(kPositionalsName))
        values = p->results();
}

// The positionals are stored under their plain name, other options with leading dashes. An
// undeclared name gives null instead of an exception.
const CLI::Option* Args::Find(std::string_view name) const
{
    const std::string full
        = name == kPositionalsName ? std::string(name) : "--" + std::string(name);
    return app.get_option_no_throw(full);
}

bool Args::Flag(std::string_view name) const
{
    const CLI::Option* o = Find(name);
    return o && o->count() > 0;
}

// For an option given several times this is the last value; Values returns them all. An option
// that was not given and one never declared both give nullopt.
std::optional<std::string> Args::Value(std::string_view name) const
{
    const CLI::Option* o = Find(name);
    if (!o || o->results().empty())
        return std::nullopt;
    return o->results().back();
}

std::vector<std::string> Args::Values(std::string_view name) const
{
    const CLI::Option* o = Find(name);
    return o ? o->results() : std::vector<std::string> {};
}

std::string Args::Required(std::string_view name) const
{
    auto v = Value(name);
    if (!v)
        throw UsageError("option --" + std::string(name) + " is required");
    return *v;
}

void Output::Line(std::string_view text)
{
    lines.append(text);
    lines.push_back('\n');
}

// A key used twice replaces the earlier value in JSON but adds a second line in text.
void Output::Field(std::string_view key, JsonValue value)
{
    if (asJson) {
        object[std::string(key)] = std::move(value);
    } else {
        std::string line(key);
        line += ": ";
        line += ScalarText(value);
        Line(line);
    }
}

// The key shows only in JSON. An empty list prints nothing as text but still gives an empty array
// in JSON.
void Output::List(std::string_view key, const std::vector<std::string>& texts)
{
    if (asJson) {
        object[std::string(key)] = texts;
    } else {
        for (const auto& t : texts)
            Line(t);
    }
}

void Output::List(std::string_view key, const std::vector<double>& numbers)
{
    if (asJson) {
        object[std::string(key)] = numbers;
    } else {
        for (double d : numbers)
            Line(NumberText(d));
    }
}

std::string Output::Render() const
{
    return asJson ? JsonText(object) + "\n" : lines;
}

// The whole trimmed text has to be consumed: "12x" uses 2 of 3 characters and is refused. NaN and
// infinity are accepted; NumberArgument is the variant that refuses them.
double AnyNumberArgument(std::string_view text)
{
    const std::string_view trimmed = Trimmed(text);
    std::size_t used = 0;
    const double value = ParseCNumber(trimmed, &used);
    if (trimmed.empty() || used != trimmed.size())
        throw UsageError("bad number " + Quoted(text));
    return value;
}

double NumberArgument(std::string_view text)
{
    const double value = AnyNumberArgument(text);
    if (!std::isfinite(value))
        throw UsageError("bad value " + Quoted(text) + ": not a finite number");
    return value;
}

double AmountArgument(std::string_view text)
{
    const std::string plain = WithoutInnerCommas(text);
    const std::string_view trimmed = Trimmed(plain);
    // This test comes before ParseAmount, which reads just the number a text begins with. Without
    // it "12abc" would pass as 12. The trimmed view points into plain, which has to stay alive
    // beside it.
    if (trimmed.empty() || DecimalNumberLength(trimmed) != trimmed.size())
        throw UsageError("bad amount " + Quoted(text));
    const double value = ParseAmount(trimmed);
    if (!std::isfinite(value))
        throw UsageError("bad value " + Quoted(text) + ": not a finite number");
    return value;
}

std::int64_t IntegerArgument(std::string_view text, std::int64_t min, std::int64_t max)
{
    const auto parsed = ParseIntegerText(text);
    if (!parsed)
        throw UsageError("bad integer " + Quoted(text));
    const std::int64_t value = *parsed;
    // Both bounds are allowed values: with 1 to 12, 12 passes and 13 throws.
    if (value < min || value > max) {
        throw UsageError("integer " + Quoted(text) + " out of range " + std::to_string(min) + " to "
            + std::to_string(max));
    }
    return value;
}

AmountAt AmountAtArgument(std::string_view text, std::int64_t minN, std::int64_t maxN)
{
    // Splits at the last "@", so "1,000@12" gives 1000 and 12. In "1@2@3" the amount part is
    // "1@2", which AmountArgument refuses.
    const auto at = text.rfind('@');
    if (at == std::string_view::npos)
        throw UsageError("bad value " + Quoted(text) + ": AMOUNT@N");
    AmountAt value;
    value.amount = AmountArgument(text.substr(0, at));
    value.n = IntegerArgument(text.substr(at + 1), minN, maxN);
    return value;
}

void CheckAmount(const std::string& text)
{
    AmountArgument(text);
}

void CheckNumber(const std::string& text)
{
    NumberArgument(text);
}

Check CheckInteger(std::int64_t min, std::int64_t max)
{
    // The bounds are captured by value because the check runs later, during parsing.
    return [min, max](const std::string& text) { IntegerArgument(text, min, max); };
}

Check CheckAmountAt(std::int64_t minN, std::int64_t maxN)
{
    return [minN, maxN](const std::string& text) { AmountAtArgument(text, minN, maxN); };
}

Check CheckOneOf(std::vector<std::string> words)
{
    return [words = std::move(words)](const std::string& text) {
        // The list grows while the words are compared, so it is complete by the time no word has
        // matched. The comparison is exact, including case.
        std::string list;
        for (const auto& w : words) {
            if (w == text)
                return;
            list += list.empty() ? w : ", " + w;
        }
        throw UsageError("bad value " + Quoted(text) + ": " + list);
    };
}

// Makes a text fit for a one-line message: control characters and bytes that do not form valid
// UTF-8 are shown as hex, so a tab becomes \x09.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t kMaxShown = 60;
    std::string out = "'";
    std::size_t shown = 0;
    // The limit counts characters and escapes, not bytes, so a multi-byte character is never cut
    // in half. A text of 61 letters shows 60 and then "...".
    while (!text.empty() && shown < kMaxShown) {
        const auto b = static_cast<unsigned char>(text[0]);
        const std::size_t len = Utf8SequenceLength(text);
        if (len == 0 || b < 0x20 || b == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", b);
            out += buf;
            text.remove_prefix(1);
        } else {
            out.append(text.substr(0, len));
            text.remove_prefix(len);
        }
        ++shown;
    }
    if (!text.empty())
        out += "...";
    out += "'";
    return out;
}

// Words are tried before codes. The bounds have to lie within the 32-bit range, or the cast below
// could change the value.
std::int32_t FrequencyArgument(std::string_view text, std::int64_t minCode, std::int64_t maxCode)
{
    if (const auto code = FrequencyFromWord(text))
        return *code;
    const bool anyCode = minCode == INT32_MIN && maxCode == INT32_MAX;
    try {
        return static_cast<std::int32_t>(IntegerArgument(text, minCode, maxCode));
    } catch (const UsageError&) {
        // Replaces the plain integer error, which would not mention the accepted words.
        throw UsageError("bad frequency " + Quoted(text)
            + (anyCode ? ": weekly, bi-weekly, monthly or a code"
                       : ": weekly, bi-weekly, monthly, 5, 6 or 7"));
    }
}

RecordFileAction ParseRecordFileAction(const Args& args)
{
    const auto& pos = args.positionals();
    if (pos.empty())
        throw UsageError("no sub-command given: show or write");
    if (pos[0] != "show" && pos[0] != "write")
        throw UsageError("unknown sub-command " + Quoted(pos[0]) + ": show or write");
    if (pos.size() < 2)
        throw UsageError("no FILE given");
    RecordFileAction action;
    action.show = pos[0] == "show";
    action.path = pos[1];
    if (action.show && pos.size() > 2)
        throw UsageError("show takes one FILE");
    // Each assignment splits at its first "=", so "a=b=c" sets a to "b=c". Order and duplicates
    // are kept, and write without assignments is accepted.
    for (std::size_t i = 2; i < pos.size(); ++i) {
        const auto eq = pos[i].find('=');
        if (eq == std::string::npos)
            throw UsageError("expected field=value, got " + Quoted(pos[i]));
        action.assignments.emplace_back(pos[i].substr(0, eq), pos[i].substr(eq + 1));
    }
    return action;
}

void DeclareRecordFile(CommandOptions& options)
{
    // This text only informs the help; ParseRecordFileAction enforces the two forms.
    options.Positionals("show FILE | write FILE [field=value ...]",
        "show prints the file's fields; write writes a new file with each field=value");
}

void ReportWrittenFile(const std::string& path, std::size_t bytes, Output& out)
{
    out.Field("file", path);
    out.Field("bytes", static_cast<std::int64_t>(bytes));
}

std::int32_t CountryArgument(std::string_view text)
{
    if (text == "canada")
        return kCanada;
    if (text == "us")
        return kUnitedStates;
    try {
        // The bounds are exactly those of the result type, so the cast loses nothing. Codes other
        // than the two named countries are accepted here.
        return static_cast<std::int32_t>(IntegerArgument(text, INT32_MIN, INT32_MAX));
    } catch (const UsageError&) {
        throw UsageError("bad country " + Quoted(text) + ": canada, us or a code");
    }
}

} // namespace tallymere::cli
