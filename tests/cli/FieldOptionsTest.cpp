/*
 * Checks that one table of field specs can declare a command's options, read them into a struct
 * and write that struct as JSON. Parse does the first two steps and turns a refusal into its text,
 * so an empty result means success.
 */
#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include "cli/FieldOptions.h"

using namespace tallymere;
using namespace tallymere::cli;

namespace {

// The initial values are what a field keeps when its option is not given.
struct SampleFigures
{
    double saving = 1000;
    std::int32_t paths = 100;
    bool real = false;
    std::string note = "none";
    double shownOnly = 7;
};

// Each row fills one member pointer, in the slot for its type: double, integer, bool, then string.
// A null option name leaves the field out of the command line but not out of the JSON.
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
    // CLI11 takes the words of a vector from its back, so they must be in reverse order.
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
    EXPECT_EQ(Parse({ "--saving", "2,500.5", "--paths=150", "--real", "--note", "a b" }, f), "");
    EXPECT_EQ(f.saving, 2500.5);
    EXPECT_EQ(f.paths, 150);
    EXPECT_TRUE(f.real);
    EXPECT_EQ(f.note, "a b");
    JsonValue json = JsonValue::object();
    WriteFieldJson<SampleFigures>(json, kSampleFields, f);
    EXPECT_EQ(
        JsonText(json), R"({"saving":2500.5,"paths":150,"real":true,"note":"a b","shownOnly":7})");

    SampleFigures untouched;
    EXPECT_EQ(Parse({}, untouched), "");
    EXPECT_EQ(untouched.saving, 1000);
    EXPECT_EQ(untouched.paths, 100);
    EXPECT_FALSE(untouched.real);
    EXPECT_EQ(untouched.note, "none");
}

TEST(FieldOptions, ValuesOutsideTheKindOrRangeAreRefused)
{
    // 99 is one below the lowest value for paths. The --shownOnly case fails because its row
    // declares no option.
    for (const std::vector<std::string>& bad :
        { std::vector<std::string> { "--paths", "99" }, { "--paths", "1.5" }, { "--saving", "-1" },
            { "--saving", "abc" }, { "--shownOnly", "3" } }) {
        SampleFigures f;
        EXPECT_NE(Parse(bad, f), "") << bad[0] << " " << bad[1];
    }
    SampleFigures f;
    // The message gives the option, its range and the refused text.
    EXPECT_EQ(Parse({ "--paths", "99" }, f), "--paths: 100 to 200000, not '99'");
}

} // namespace
