/*
 * Tests the savings and effective-rate commands by what they print. Two tables drive parameterised
 * suites; each row holds option values and the texts expected back, which Field and CsvRows take
 * from the output. Single tests then fix the summary, a full-precision CSV row and the JSON. The
 * last test runs command lines that must be refused with a one-line usage error.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Each line after the header counts as a row, so the table has to be the last thing in the output.
int CsvRows(const std::string& out)
{
    const auto header = out.find("Year,Investment,Total Investment,Total Value\n");
    // -1 keeps an absent table apart from a table without rows, which is a valid result for zero
    // years with beginning timing.
    if (header == std::string::npos)
        return -1;
    std::istringstream in(out.substr(header));
    std::string line;
    // Starts below zero because the header is the first line read: a header and ten rows are 11
    // lines and give 10.
    int rows = -1;
    while (std::getline(in, line))
        ++rows;
    return rows;
}

// The results can be worked out by hand. 1,000 * 1.1^10 = 2,593.74; saving 1,000 each year gives
// 1,000 * (1.1^10 - 1) / 0.1 = 15,937.42, and paying at the beginning adds one more year of
// interest, * 1.1 = 17,531.17. In RateAboveHundred the 1 only doubles to 2.00, because the rate of
// 250 is cut to 100.
struct SavingsCase
{
    const char* name;
    std::vector<std::string> args;
    const char* result;
    // The years as the command shows them, which may differ from the option: in goal mode 0
    // becomes 1.
    const char* years;
    // Not always equal to years: 100 years with beginning timing give 99 rows, and at a rate of 0
    // a result of 99.00.
    int rows;
};

// The savings help's worked figures (1,000 at 10 % over 10 years; a 100,000 goal over 30
// years) and the limits of the years edit.
const SavingsCase kSavingsCases[] = {
    { "OneTime", { "--mode", "one-time", "--years", "10", "--rate", "10", "--amount", "1000" },
        "2,593.74", "10", 10 },
    { "AnnualEnd", { "--mode", "annual", "--years", "10", "--rate", "10", "--amount", "1,000" },
        "15,937.42", "10", 10 },
    { "AnnualBeginning",
        { "--mode", "3", "--years", "10", "--rate", "10", "--amount", "1000", "--timing",
            "beginning" },
        "17,531.17", "10", 10 },
    { "Goal", { "--mode", "goal", "--years", "30", "--rate", "10", "--amount", "100000" }, "607.92",
        "30", 30 },
    { "BeginningHundredYears",
        { "--mode", "annual", "--years", "100", "--rate", "0", "--amount", "1", "--timing",
            "beginning" },
        "99.00", "100", 99 },
    { "BeginningZeroYears",
        { "--mode", "annual", "--years", "0", "--rate", "10", "--amount", "1000", "--timing",
            "beginning" },
        "< 0.01", "0", 0 },
    { "ZeroYearsBecomeOne", { "--mode", "4", "--years", "0", "--rate", "0", "--amount", "500" },
        "500.00", "1", 1 },
    { "RateAboveHundred", { "--mode", "2", "--years", "1", "--rate", "250", "--amount", "1" },
        "2.00", "1", 1 },
};

class Savings : public ::testing::TestWithParam<SavingsCase>
{
};

TEST_P(Savings, Text)
{
    const SavingsCase& c = GetParam();
    std::vector<std::string> args { "savings" };
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult r = RunCli(args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Field(r.out, "result"), c.result);
    EXPECT_EQ(Field(r.out, "years"), c.years);
    EXPECT_EQ(CsvRows(r.out), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, Savings, ::testing::ValuesIn(kSavingsCases),
    [](const ::testing::TestParamInfo<SavingsCase>& info) { return std::string(info.param.name); });

TEST(SavingsCommand, TextShowsTheFieldsAndSummary)
{
    const CliResult r = RunCli(
        { "savings", "--mode", "goal", "--years", "30", "--rate", "10", "--amount", "100000" });
    ASSERT_EQ(r.code, 0) << r.err;
    // The amount was typed without separators and comes back formatted.
    EXPECT_EQ(Field(r.out, "amount"), "100,000.00");
    EXPECT_EQ(Field(r.out, "rate"), "10.00");
    EXPECT_NE(r.out.find("Based on an savings goal of $100,000.00\nThe amount to save annually is "
                         "$607.92.\nSaved at an Interest Rate of 10.00%.\nOver 30 years.\n"),
        std::string::npos)
        << r.out;
    // CSV values keep full precision and have no separators. The last row ties them together: 30 *
    // 607.92482526338983 = 18,237.744757901695 paid in, with the goal itself as the total value.
    EXPECT_NE(r.out.find("\n30,607.92482526338983,18237.744757901695,100000\n"), std::string::npos)
        << r.out;
}

TEST(SavingsCommand, Json)
{
    const CliResult r = RunCli({ "savings", "--json", "--mode", "one-time", "--years", "2",
        "--rate", "10", "--amount", "1000" });
    ASSERT_EQ(r.code, 0) << r.err;
    // The single investment grows 1,000 to 1,100 to 1,210, and the second row adds 0. The numbers
    // keep the tail of binary rounding, 1210.0000000000002, while the texts are rounded to two
    // decimals.
    EXPECT_EQ(r.out,
        "{\"result\":1210.0000000000002,\"text\":\"1,210.00\",\"display\":\"1,210.00\","
        "\"years\":2,\"rows\":[[1000,1000,1100],[0,1000,1210.0000000000002]],"
        "\"summary\":\"Tallymere  -  Savings Calculations.\\n\\nBased on a one time investment "
        "of $1,000.00.\\nSaved at an Interest Rate of 10.00%.\\nOver 2 years.\"}\n");
}

struct RateCase
{
    const char* name;
    const char* nominal;
    const char* periods;
    const char* rate;
    // The periods after limiting to 1 to 100: 0 is shown as 1 and 250 as 100, so TooManyPeriods
    // gives the same rate as HundredTimes.
    const char* shownPeriods;
};

// 10.47, 10.00 and 12.74: the effective rate help's worked figures.
const RateCase kRateCases[] = {
    { "Monthly", "10", "12", "10.47", "12" },
    { "Yearly", "10", "1", "10.00", "1" },
    { "HundredTimes", "12", "100", "12.74", "100" },
    { "ZeroRate", "0", "12", "< 0.01", "12" },
    { "ZeroPeriods", "10", "0", "10.00", "1" },
    { "TooManyPeriods", "12", "250", "12.74", "100" },
};

class EffectiveRate : public ::testing::TestWithParam<RateCase>
{
};

// The expected rate is (1 + nominal / periods)^periods - 1, so 10 % in 12 periods gives
// 1.008333^12 - 1 = 10.47 %. A result of zero is shown as "< 0.01".
TEST_P(EffectiveRate, Text)
{
    const RateCase& c = GetParam();
    const CliResult r
        = RunCli({ "effective-rate", "--nominal", c.nominal, "--periods", c.periods });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Field(r.out, "rate"), c.rate);
    EXPECT_EQ(Field(r.out, "periods"), c.shownPeriods);
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectiveRate, ::testing::ValuesIn(kRateCases),
    [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

TEST(EffectiveRateCommand, Json)
{
    // Periods of 0 are raised to 1 as in the table above, and the output carries a rate of 0 with
    // "0.0" as the nominal text.
    const CliResult r = RunCli({ "effective-rate", "--json", "--nominal", "-5", "--periods", "0" });
    ASSERT_EQ(r.code, 0) << r.err;
    // A negative rate is computed as typed; leaving the edit then shows it as "0.0".
    EXPECT_EQ(r.out.rfind("{\"rate\":0,\"periods\":1,\"text\":\"0.0\",\"display\":\"< 0.01\","
                          "\"nominal\":\"0.0\"}",
                  0),
        0u)
        << r.out;
}

TEST(SavingsCommands, BadUsage)
{
    // Each line is wrong in one respect, such as an absent option, a fraction for the years, a
    // hexadecimal amount or a timing in goal mode. Out-of-range years, rates and periods are not
    // listed, since the tables above show them being limited and not refused.
    const std::vector<std::vector<std::string>> cases = {
        { "savings", "--years", "10", "--rate", "10", "--amount", "1000" },
        { "savings", "--mode", "5", "--years", "10", "--rate", "10", "--amount", "1000" },
        { "savings", "--mode", "annual", "--years", "2.5", "--rate", "10", "--amount", "1000" },
        { "savings", "--mode", "annual", "--years", "10", "--rate", "abc", "--amount", "1000" },
        { "savings", "--mode", "annual", "--years", "10", "--rate", "10", "--amount", "0x10" },
        { "savings", "--mode", "annual", "--years", "10", "--rate", "nan", "--amount", "1" },
        { "savings", "--mode", "annual", "--years", "10", "--rate", "10", "--amount", "" },
        { "savings", "--mode", "annual", "--years", "10", "--rate", "10", "--amount", "1",
            "--timing", "middle" },
        { "savings", "--mode", "goal", "--years", "10", "--rate", "10", "--amount", "1", "--timing",
            "beginning" },
        { "effective-rate", "--nominal", "10" },
        { "effective-rate", "--nominal", "1e999", "--periods", "12" },
        { "effective-rate", "--nominal", "10", "--periods", "twelve" },
    };
    for (const auto& args : cases) {
        const CliResult r = RunCli(args);
        // The loop goes on after a failure, so the message names the command and shows its exit
        // code and error text.
        EXPECT_TRUE(IsOneLineUsageError(r)) << args[0] << " " << r.code << " " << r.err;
    }
}

} // namespace
