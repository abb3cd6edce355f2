/*
 * Checks that one table of field descriptions is enough to declare command-line options, read them
 * into a struct and write that struct as JSON, and that a second kind of table does the same for
 * results. Parse is the path for input: it declares the options from kSampleFields, parses the
 * arguments and reads the values into a SampleFigures, returning the error text or an empty
 * string. WriteFieldJson then turns the figures into JSON. Results go from kSampleResults through
 * WriteResultFields into an Output, which gives either JSON or text.
 */
#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include "cli/FieldOptions.h"

using namespace tallymere;
using namespace tallymere::cli;

namespace {

// The initial values are what the figures keep when their option is not given, and the tests below
// compare against them.
struct SampleFigures
{
    double saving = 1000;
    std::int32_t paths = 100;
    bool real = false;
    std::string note = "none";
    double shownOnly = 7;
};

// Each line sets the one member pointer that fits its kind, in the order double, integer, bool and
// string, with nullptr in the places before it. The two numbers are the lowest and highest value
// accepted. A line with no option name can't be set from the command line but is still written to
// the JSON.
constexpr FieldSpec<SampleFigures> kSampleFields[] = {
    { "saving", FieldKind::Amount, nullptr, "--saving", "yearly saving", 0, 1e9,
        &SampleFigures::saving },
    { "paths", FieldKind::Int, nullptr, "--paths", "paths", 100, 200000, nullptr,
        &SampleFigures::paths },
    { "real", FieldKind::Flag, nullptr, "--real", "real view", 0, 1, nullptr, nullptr,
        &SampleFigures::real },
    { "note", FieldKind::Text, nullptr, "--note", "a note", 0, 0, nullptr, nullptr, nullptr,
        &SampleFigures::note, "WORDS" },
    { "shownOnly", FieldKind::Number, nullptr, nullptr, "no option", 0, 10,
        &SampleFigures::shownOnly },
};

// The sample table's command line parsed into the default figures; the UsageError of a
// refused value as its text.
std::string Parse(std::vector<std::string> args, SampleFigures& f)
{
    CLI::App app;
    CommandOptions o(app);
    DeclareFieldOptions<SampleFigures>(o, kSampleFields);
    // CLI11 takes a vector of arguments in reverse order and reads it from the back. The vector is
    // a copy, so the caller's list keeps its order.
    std::reverse(args.begin(), args.end());
    try {
        app.parse(args);
        ReadFieldOptions<SampleFigures>(Args(app), kSampleFields, f);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST(FieldOptions, OptionsFromTheTableReadIntoTheFiguresAndOutAsJson)
{
    SampleFigures f;
    // The comma in 2,500.5 is a thousands separator, and a value may follow its option after an
    // equals sign or as the next argument.
    EXPECT_EQ(Parse({ "--saving", "2,500.5", "--paths=150", "--real", "--note", "a b" }, f), "");
    EXPECT_EQ(f.saving, 2500.5);
    EXPECT_EQ(f.paths, 150);
    EXPECT_TRUE(f.real);
    EXPECT_EQ(f.note, "a b");
    JsonValue json = JsonValue::object();
    WriteFieldJson<SampleFigures>(json, kSampleFields, f);
    // Members come in table order, not sorted by name, and shownOnly appears with its default of
    // 7.
    EXPECT_EQ(
        JsonText(json), R"({"saving":2500.5,"paths":150,"real":true,"note":"a b","shownOnly":7})");

    SampleFigures untouched;
    EXPECT_EQ(Parse({}, untouched), "");
    EXPECT_EQ(untouched.saving, 1000);
    EXPECT_EQ(untouched.paths, 100);
    EXPECT_FALSE(untouched.real);
    EXPECT_EQ(untouched.note, "none");
}

// Every line of the table, the last one added included, with no other edit: its option
// shows in --help with its line of help, a value given is read into the figures, and the
// figure reaches the JSON under the line's name.
TEST(FieldOptions, EachLineIsInTheHelpReadAndInTheJson)
{
    CLI::App app;
    CommandOptions o(app);
    DeclareFieldOptions<SampleFigures>(o, kSampleFields);
    const std::string help = app.help();
    for (const FieldSpec<SampleFigures>& f : kSampleFields) {
        SCOPED_TRACE(f.name);
        // A line without an option must not show up in the help, and there is nothing to pass for
        // it, so the remaining checks are skipped.
        if (!f.option) {
            EXPECT_EQ(help.find(std::string("--") + f.name), std::string::npos);
            continue;
        }
        EXPECT_NE(help.find(f.option), std::string::npos) << help;
        EXPECT_NE(help.find(f.help), std::string::npos) << help;

        // A value unlike the default, within the line's range.
        std::vector<std::string> args { f.option };
        JsonValue expected;
        switch (f.kind) {
        case FieldKind::Flag:
            expected = true;
            break;
        case FieldKind::Text:
            args.push_back("given text");
            expected = "given text";
            break;
        default:
            // The top of the range is used as the value, which also shows that the limit itself is
            // accepted. A new number line therefore needs a default other than its highest value,
            // or this test could not tell a value that was read from one left alone.
            args.push_back(NumberText(f.high));
            // An integer field is expected as an integer, so that its JSON text matches, for
            // example 200000 for paths.
            expected = f.kind == FieldKind::Int ? JsonValue(static_cast<int>(f.high))
                                                : JsonValue(f.high);
            break;
        }
        SampleFigures figures;
        ASSERT_EQ(Parse(args, figures), "");
        JsonValue json = JsonValue::object();
        WriteFieldJson<SampleFigures>(json, kSampleFields, figures);
        EXPECT_EQ(JsonText(json[f.name]), JsonText(expected));
    }
}

struct SampleResult
{
    bool solved = true;
    std::vector<double> others;
};

// Each line pairs a name with a function that computes its value from the result. Returning
// nullopt leaves the line out of the output.
const ResultField<SampleResult> kSampleResults[] = {
    { "solved", [](const SampleResult& r) -> std::optional<JsonValue> { return r.solved; } },
    { "message",
        [](const SampleResult& r) -> std::optional<JsonValue> {
            if (r.solved)
                return std::nullopt;
            return "none";
        } },
    { "others",
        [](const SampleResult& r) -> std::optional<JsonValue> {
            // An empty list still returns an array, so the line is written as [] in JSON and with
            // nothing after the colon in text.
            JsonValue a = JsonValue::array();
            for (const double v : r.others)
                a.push_back(v);
            return a;
        } },
};

// A result table's lines in its order, a line without a value left out, as JSON members
// and as text lines (an array as its items joined by commas).
TEST(FieldOptions, ResultTableWritesItsLinesInOrder)
{
    const struct
    {
        SampleResult result;
        bool json;
        std::string written;
    } cases[] = {
        { { true, { 9.5, 10 } }, true, R"({"solved":true,"others":[9.5,10]})" },
        { { false, {} }, true, R"({"solved":false,"message":"none","others":[]})" },
        { { true, { 9.5, 10 } }, false, "solved: true\nothers: 9.5,10\n" },
        { { false, {} }, false, "solved: false\nmessage: none\nothers: \n" },
    };
    for (const auto& c : cases) {
        Output out(c.json);
        WriteResultFields<SampleResult>(out, kSampleResults, c.result);
        // The same table fills both forms; JSON is read from the root value and text from Render.
        EXPECT_EQ(c.json ? JsonText(out.root()) : out.Render(), c.written);
    }
    // The names come from the table alone, so message is listed even though a solved result leaves
    // it out.
    EXPECT_EQ(ResultNames<SampleResult>(kSampleResults),
        (std::vector<std::string> { "solved", "message", "others" }));
}

TEST(FieldOptions, ValuesOutsideTheKindOrRangeAreRefused)
{
    // The first list names its type so that the type of the whole braced list can be deduced. The
    // cases are a value below the range, a fraction for an integer, a negative amount, a word for
    // a number, and a field that has no option.
    for (const std::vector<std::string>& bad :
        { std::vector<std::string> { "--paths", "99" }, { "--paths", "1.5" }, { "--saving", "-1" },
            { "--saving", "abc" }, { "--shownOnly", "3" } }) {
        SampleFigures f;
        EXPECT_NE(Parse(bad, f), "") << bad[0] << " " << bad[1];
    }
    SampleFigures f;
    // The message gives the option, its range from the table and the refused text as it was typed.
    EXPECT_EQ(Parse({ "--paths", "99" }, f), "--paths: 100 to 200000, not '99'");
}

} // namespace
