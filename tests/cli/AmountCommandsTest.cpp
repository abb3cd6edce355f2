/*
 * Runs the commands that format, parse and store amounts in-process through RunCli and compares
 * what they print, byte for byte. A table of cases feeds one parameterized test for runs that
 * succeed, and two plain tests cover refused arguments and the process locale. The locale test
 * changes state the whole process shares, so it puts the "C" locale back before it ends.
 */
#include <clocale>
#include <locale>

#include <gtest/gtest.h>

#include "CliRun.h"

namespace {

// The name becomes the last part of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores, as GoogleTest requires.
struct CliCase
{
    const char* name;
    std::vector<std::string> args;
    const char* out;
};

class AmountCommands : public testing::TestWithParam<CliCase>
{
};

// Standard error must stay empty even where a value is ambiguous: the "could be 1234 or 1.234"
// message is part of standard output and the exit code is still 0.
TEST_P(AmountCommands, Output)
{
    const auto r = RunCli(GetParam().args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, GetParam().out);
    EXPECT_EQ(r.err, "");
}

// In store form the text is whole cents: 10.125 gives 1013, 0.004 rounds to nothing and gives an
// empty text, and 0 gives "00". Reading stops at the first character that is no digit, so "12a34"
// is 12 cents, 0.12. The default replaces "error" and the overflowing 1e999, but not "ERROR",
// which reads as 0.
INSTANTIATE_TEST_SUITE_P(Cases, AmountCommands,
    testing::Values(
        CliCase { "FormatAmount", { "format", "amount", "0.995", "0.1", "1234567890.12" },
            "1.00\n0.0\n1,234,567,890.12\n" },
        CliCase {
            "FormatFine", { "format", "fine", "0.05", "nan", "--", "-inf" }, "0.05\n0.0\n0.0\n" },
        CliCase { "FormatBlankNegative", { "format", "blank", "-5", "1234567890.12" },
            " \n1234,567,890.12\n" },
        CliCase { "FormatJson", { "format", "amount", "--json", "1e3", "inf" },
            "{\"texts\":[\"1,000.00\",\"0.0\"]}\n" },
        CliCase { "Parse", { "parse", "1,234.56", "12abc", "$5", "0.1" },
            "1234.5599999999999\n12\n0\n0.10000000000000001\n" },
        CliCase { "ParseJsonOverflow", { "parse", "--json", "nan", "--", "-1e999" },
            "{\"values\":[0,\"-inf\"]}\n" },
        // Hexadecimal and the C library's names of the non-finite values are no amounts.
        CliCase {
            "ParseHexAndInfGiveZero", { "parse", "--", "0x1A", "inf", "-infinity" }, "0\n0\n0\n" },
        CliCase { "FormatNonFiniteWithoutDashDash", { "format", "amount", "-inf", "-nan", "1e309" },
            "0.0\n0.0\n0.0\n" },
        CliCase { "FormatInLocale",
            { "format", "amount", "--locale", "fr_CA.UTF-8", "1234.567", "0.5", "0" },
            "1\u00A0234,57\n,50\n0,0\n" },
        CliCase { "FormatBlankInLocale",
            { "format", "blank", "--locale", "de_CH", "1234567890.12" },
            "1234\u2019567\u2019890.12\n" },
        CliCase { "ParseInLocale", { "parse", "--locale", "de_DE", "1.234,56", "9,99", "1.234" },
            "1234.5599999999999\n9.9900000000000002\n"
            "\u201C1.234\u201D could be 1234 or 1.234. Type 1234 or 1,234.\n" },
        CliCase { "ParseInLocaleJson", { "parse", "--json", "--locale", "en_GB", "1,5", "1,500" },
            "{\"values\":[null,1500],\"messages\":[\"\u201C1,5\u201D could be 15 or 1.5. Type "
            "15 or 1.5.\",null]}\n" },
        CliCase { "ParseInUnitedStatesFormIsTheAmountRule",
            { "parse", "--locale", "en_US", "9,99" }, "999\n" },
        CliCase { "StoreText",
            { "store-text", "150000", "10.125", "0.004", "nan", "--", "-2500.75" },
            "15000000\n1013\n\nerror\n-250075\n" },
        CliCase { "StoreTextJson", { "store-text", "--json", "0" }, "{\"texts\":[\"00\"]}\n" },
        CliCase { "StoreRead", { "store-read", "12a34", "error", "--", "-250075" },
            "0.12\n0\n-2500.75\n" },
        CliCase { "StoreReadDefault",
            { "store-read", "--default", "45", "--json", "error", "1e999", "ERROR" },
            "{\"values\":[45,45,0]}\n" }),
    [](const auto& info) { return std::string(info.param.name); });

// Near misses matter here: "-info" only begins like "-inf", and "1,000" is refused by format
// although parse takes grouped figures.
TEST(AmountCommands, BadValuesAreUsageErrors)
{
    const std::vector<std::vector<std::string>> bad = { { "format" }, { "format", "amount" },
        { "format", "cents", "1" }, { "format", "amount", "abc" }, { "format", "amount", "1,000" },
        { "format", "amount", "\xFF" }, { "format", "amount", "-info" }, { "parse" },
        { "store-text", "" }, { "store-read" }, { "store-read", "--default", "x", "1" },
        { "store-read", "--default" }, { "store-read", "--default", "nan", "1" },
        { "parse", "--locale", "xx_YY", "1" }, { "format", "amount", "--locale", "", "1" },
        { "mortgage", "--locale", "de_DE" } };
    for (const auto& args : bad)
        EXPECT_TRUE(IsOneLineUsageError(RunCli(args))) << args.back();
}

// The process's own locale never reaches an output: no C-library call or stream that
// follows LC_NUMERIC writes a figure.
TEST(AmountCommands, OutputIsTheSameUnderEveryProcessLocale)
{
    const std::vector<std::vector<std::string>> commands
        = { { "mortgage", "--principal", "150000", "--rate", "7.5", "--years", "25", "--json" },
              { "mortgage", "--principal", "150000", "--rate", "7.5", "--years", "25" },
              { "format", "amount", "1234.5" }, { "parse", "--json", "1,234.56" },
              { "store-text", "0.125" } };
    // The expected outputs come from a run before any locale is set, so they must be collected
    // ahead of the loop.
    std::vector<std::string> inC;
    for (const auto& args : commands)
        inC.push_back(RunCli(args).out);
    for (const char* name : { "fr_CA.UTF-8", "de_DE.UTF-8" }) {
        // setlocale gives null for a locale the machine lacks. Stopping there keeps the test from
        // passing by comparing "C" with "C".
        ASSERT_NE(setlocale(LC_ALL, name), nullptr) << name << " is not generated";
        // Streams take the global C++ locale when they are constructed, and RunCli makes new ones
        // on each call, so this reaches them too.
        std::locale::global(std::locale(name));
        for (size_t i = 0; i < commands.size(); ++i)
            EXPECT_EQ(RunCli(commands[i]).out, inC[i]) << name << " " << commands[i][0];
        // Tests run later in this process would otherwise inherit the last locale.
        std::locale::global(std::locale::classic());
        setlocale(LC_ALL, "C");
    }
}

} // namespace
