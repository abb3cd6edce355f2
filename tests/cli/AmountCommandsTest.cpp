/*
 * Checks the commands that format, parse and store amounts by running them and comparing
 * everything they print. Good input must match to the byte with nothing on the error stream; bad
 * input must give a one-line usage error.
 */
#include <gtest/gtest.h>

#include "CliRun.h"

namespace {

// The expected text is the whole standard output, one line per value unless --json is given, with
// the final newline included.
struct CliCase
{
    const char* name;
    std::vector<std::string> args;
    const char* out;
};

class AmountCommands : public testing::TestWithParam<CliCase>
{
};

TEST_P(AmountCommands, Output)
{
    const auto r = RunCli(GetParam().args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, GetParam().out);
    EXPECT_EQ(r.err, "");
}

// Stored texts count cents: 10.125 rounds up to 1013, 0.004 leaves an empty line, and 0 is written
// "00". Reading stops at the first character that doesn't fit, so "12a34" is 12 cents, or 0.12.
// The default replaces "error" and an overflow, but "ERROR" reads as 0. A "--" lets negative
// values follow without being taken for options.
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

// Format is stricter than parse: "1,000" and "abc" are refused here, while parse takes grouping
// commas and reads "$5" as 0. "-info" shows that starting like "-inf" is not enough.
TEST(AmountCommands, BadValuesAreUsageErrors)
{
    const std::vector<std::vector<std::string>> bad = { { "format" }, { "format", "amount" },
        { "format", "cents", "1" }, { "format", "amount", "abc" }, { "format", "amount", "1,000" },
        { "format", "amount", "\xFF" }, { "format", "amount", "-info" }, { "parse" },
        { "store-text", "" }, { "store-read" }, { "store-read", "--default", "x", "1" },
        { "store-read", "--default" }, { "store-read", "--default", "nan", "1" } };
    for (const auto& args : bad)
        EXPECT_TRUE(IsOneLineUsageError(RunCli(args))) << args.back();
}

} // namespace
