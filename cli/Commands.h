#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Json.h"

// The pieces every tallymere-calc command is built from.
//
// A command lives in its own .cpp file (listed in cli/files.cmake) and defines one
// Command object with external linkage in namespace tallymere::cli:
//
//     namespace {
//     constexpr OptionSpec kOptions[] = {{"principal", true}, {"canada", false}};
//     void RunMortgage(const Args& args, Output& out)
//     {
//         const double principal = NumberArgument(args.Required("principal"));
//         out.Field("payment", FormatAmount(payment)); // "payment: 1,234.56" or JSON
//     }
//     } // namespace
//     extern const Command kMortgageCommand = {"mortgage", "payment and schedule",
//         "usage: tallymere-calc mortgage --principal AMOUNT [--canada]\n...", kOptions,
//         RunMortgage};
//
// and is registered with one line X(kMortgageCommand) in the list in cli/Cli.cpp.
// --json and --help are accepted by every command without being listed; a command
// with sub-commands (tmd show|write) reads the first positional value.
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

struct OptionSpec
{
    std::string_view name; // without the leading "--"
    bool takesValue = false; // --name VALUE (or --name=VALUE); otherwise a flag
};

// A parsed argument list. Options are "--name value", "--name=value" or "--flag";
// "--" ends the options, and a text that begins with "-" and a digit or ".", or that
// the C library reads whole as a number ("-inf", "-nan"), is a positional value too.
// An option given twice keeps the last.
class Args
{
public:
    static Args Parse(std::span<const std::string> args, std::span<const OptionSpec> options);

    const std::vector<std::string>& positionals() const { return values; }
    bool Flag(std::string_view name) const;
    std::optional<std::string> Value(std::string_view name) const;
    // The value of an option that must be given; UsageError when it is missing.
    std::string Required(std::string_view name) const;
    bool json() const { return Flag("json"); }
    bool help() const { return Flag("help"); }

private:
    std::vector<std::string> values;
    std::vector<std::pair<std::string, std::optional<std::string>>> given;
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
    JsonValue object = JsonValue::Object();
};

using Handler = void (*)(const Args& args, Output& out);

struct Command
{
    std::string_view name;
    std::string_view summary; // one line for the command list
    std::string_view usage; // the full --help text
    std::span<const OptionSpec> options;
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

// A payment frequency: weekly, bi-weekly (or biweekly), monthly, or a code within
// [minCode, maxCode] (any 32-bit code by default, as the document may hold one).
std::int32_t FrequencyArgument(
    std::string_view text, std::int64_t minCode = INT32_MIN, std::int64_t maxCode = INT32_MAX);
// The positionals of a file record command: "show FILE" or "write FILE [field=value ...]".
// UsageError for anything else, and for an assignment without "=".
struct RecordFileAction
{
    bool show = true;
    std::string path;
    std::vector<std::pair<std::string, std::string>> assignments; // field, value
};
RecordFileAction ParseRecordFileAction(const Args& args);

// What a write of a record file prints: its name and size.
void ReportWrittenFile(const std::string& path, std::size_t bytes, Output& out);

// A country: canada, us, or any 32-bit code.
std::int32_t CountryArgument(std::string_view text);

// An argument as it may be quoted in a one-line message, in single quotes: control
// characters and bytes that are not UTF-8 escaped as \xNN, and long texts cut short.
std::string Quoted(std::string_view text);

} // namespace tallymere::cli
