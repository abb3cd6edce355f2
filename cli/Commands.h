#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Json.h"

namespace CLI {
class App;
class Option;
} // namespace CLI

// The pieces every tallymere-calc command is built from.
//
// A command lives in its own .cpp file (listed in cli/files.cmake) and defines one
// Command object with external linkage in namespace tallymere::cli:
//
//     namespace {
//     void DeclareMortgage(CommandOptions& o)
//     {
//         o.Value("principal", "AMOUNT", "the amount borrowed", CheckAmount).Required();
//         o.Flag("canada", "compound the rate twice a year");
//     }
//     void RunMortgage(const Args& args, Output& out)
//     {
//         const double principal = AmountArgument(args.Required("principal"));
//         out.Field("payment", FormatAmount(payment)); // "payment: 1,234.56" or JSON
//     }
//     } // namespace
//     extern const Command kMortgageCommand = {"mortgage", "payment and schedule",
//         "What the command prints, for the end of its --help.", DeclareMortgage,
//         RunMortgage};
//
// and is registered with one line X(kMortgageCommand) in the list in cli/Cli.cpp. The
// declarations are the command's command line: they parse it (each value checked before
// the handler runs), and its --help, the command list and --help-all are made from them.
// --json and --help are declared for every command.
//
// A handler reports a bad argument by throwing UsageError (exit 2) and a file it
// cannot read or write by throwing FileError (exit 1); the message is one line
// without the program name. Output is collected and printed only on success.
namespace tallymere::cli {

class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class FileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A check of an option's value: throws UsageError saying what is wrong with the text.
using Check = std::function<void(const std::string& text)>;

// One declared option, for the rules between options.
class OptionRef
{
public:
    explicit OptionRef(CLI::Option* declared)
        : option(declared)
    { }
    // The command does not run without it.
    OptionRef& Required();
    // Given only together with --other.
    OptionRef& Needs(std::string_view other);
    // Never given together with --other.
    OptionRef& Excludes(std::string_view other);

private:
    CLI::Option* option;
};

// The name the values after the options are declared under.
constexpr std::string_view kPositionalsName = "VALUES";

// Declares a command's options on its CLI11 sub-command.
class CommandOptions
{
public:
    explicit CommandOptions(CLI::App& command)
        : app(command)
    { }
    // --name VALUE (or --name=VALUE), at most once; valueName is what the help shows
    // ("AMOUNT"), check runs on the value before the command does.
    OptionRef Value(
        std::string_view name, std::string_view valueName, std::string_view help, Check check = {});
    // --name VALUE as many times as wanted, each value checked; read with Args::Values.
    OptionRef Repeated(
        std::string_view name, std::string_view valueName, std::string_view help, Check check = {});
    // --name without a value.
    OptionRef Flag(std::string_view name, std::string_view help);
    // The values after the options (and after "--"), as many as given; the command
    // checks how many it takes. Without this the command takes none.
    void Positionals(std::string_view valueName, std::string_view help);

private:
    CLI::App& app;
};

// The parsed command line of one command, read by its handler. Every option was
// declared and every value has passed its check.
class Args
{
public:
    explicit Args(const CLI::App& command);

    const std::vector<std::string>& positionals() const { return values; }
    bool Flag(std::string_view name) const;
    std::optional<std::string> Value(std::string_view name) const;
    // Every value of a repeated option, in the order given.
    std::vector<std::string> Values(std::string_view name) const;
    // The value of an option that must be given; UsageError when it is missing.
    std::string Required(std::string_view name) const;
    bool json() const { return Flag("json"); }

private:
    const CLI::Option* Find(std::string_view name) const;

    const CLI::App& app;
    std::vector<std::string> values;
};

// Collects a command's output: text lines, or one JSON object.
class Output
{
public:
    explicit Output(bool json)
        : asJson(json)
    { }

    bool json() const { return asJson; }
    // A text line; not shown with --json.
    void Line(std::string_view text);
    // The JSON object; not shown without --json.
    JsonValue& root() { return object; }
    // "key: value" in text, the member key in JSON.
    void Field(std::string_view key, JsonValue value);
    // One line per item in text, the array key in JSON.
    void List(std::string_view key, const std::vector<std::string>& texts);
    void List(std::string_view key, const std::vector<double>& numbers);

    // The full output as it goes to standard output.
    std::string Render() const;

private:
    bool asJson;
    std::string lines;
    JsonValue object = JsonValue::object();
};

using Handler = void (*)(const Args& args, Output& out);
using Declare = void (*)(CommandOptions& options);

struct Command
{
    std::string_view name;
    std::string_view summary; // one line for the command list
    std::string_view description; // what the command prints, the end of its --help
    Declare declare; // its options; nullptr for none but --json and --help
    Handler handler;
};

// The commands in the order the command list shows them.
std::span<const Command* const> CommandTable();

// The number of every calculator option and every file field: a text the C library
// reads whole (white space around it allowed; decimal, exponent or hexadecimal) as a
// finite number. UsageError (exit 2) otherwise, also for nan, inf and a decimal that
// overflows (1e309): a calculation or a file never gets a value that is not a number.
double NumberArgument(std::string_view text);
// As NumberArgument, but nan and the infinities (1e309 included) are taken: only for
// the commands whose job is to show what such a value becomes (format, store-text).
double AnyNumberArgument(std::string_view text);
// An amount or rate as typed into an amount edit: the inner "," separators the edits
// remove are allowed, the rest must be a decimal number (no hexadecimal, nan or inf)
// that is finite; UsageError otherwise.
double AmountArgument(std::string_view text);
// A decimal integer within [min, max]; UsageError otherwise.
std::int64_t IntegerArgument(std::string_view text, std::int64_t min, std::int64_t max);

// An AMOUNT@N value ("5,000@12": 5,000 at payment 12): an amount as AmountArgument takes
// it, "@", and a decimal integer within [minN, maxN]; UsageError otherwise.
struct AmountAt
{
    double amount = 0;
    std::int64_t n = 0;
};
AmountAt AmountAtArgument(std::string_view text, std::int64_t minN, std::int64_t maxN);

// The checks of the common kinds of value, for CommandOptions: each runs the argument
// function above and keeps its message.
void CheckAmount(const std::string& text);
void CheckNumber(const std::string& text);
Check CheckInteger(std::int64_t min, std::int64_t max);
Check CheckAmountAt(std::int64_t minN, std::int64_t maxN);
// One of the words (a code the command reads is not one of them: check it in Run).
Check CheckOneOf(std::vector<std::string> words);

// A payment frequency: weekly, bi-weekly (or biweekly), monthly, or a code within
// [minCode, maxCode] (any 32-bit code by default, as the document may hold one).
std::int32_t FrequencyArgument(
    std::string_view text, std::int64_t minCode = INT32_MIN, std::int64_t maxCode = INT32_MAX);
// The positionals of a file record command: "show FILE" or "write FILE [field=value ...]".
// UsageError for anything else, and for an assignment without "=". DeclareRecordFile
// declares them.
struct RecordFileAction
{
    bool show = true;
    std::string path;
    std::vector<std::pair<std::string, std::string>> assignments; // field, value
};
RecordFileAction ParseRecordFileAction(const Args& args);
void DeclareRecordFile(CommandOptions& options);

// What a write of a record file prints: its name and size.
void ReportWrittenFile(const std::string& path, std::size_t bytes, Output& out);

// A country: canada, us, or any 32-bit code.
std::int32_t CountryArgument(std::string_view text);

// An argument as it may be quoted in a one-line message, in single quotes: control
// characters and bytes that are not UTF-8 escaped as \xNN, and long texts cut short.
std::string Quoted(std::string_view text);

} // namespace tallymere::cli
