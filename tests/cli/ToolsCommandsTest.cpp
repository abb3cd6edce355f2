/*
 * Runs the formula and bond commands through RunCli and checks the exit code and the text they
 * print. The worked examples sit in two tables, each feeding one parameterized test, so a new
 * example needs a row and no new code. Separate tests cover JSON output, the whole text of one
 * formula and the arguments that must be refused. A refused call has to satisfy
 * IsOneLineUsageError, while an answer outside the displayable range still exits with 0.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct FormulaCase
{
    const char* name;
    // The words after "formula", which the test puts in front. The first may be a short name or a
    // numeric code, as "2002" in PresentValueByCode shows.
    std::vector<std::string> args;
    const char* result;
    // Differs from result at the edges: a zero result shows as "< 0.01", while a dividend on a
    // zero share price and the 18 characters of 100,000,000,000.00 both show as "Out of Range".
    const char* display;
};

// 2,593.74 and 385.54: 1,000.00 at 10 % over 10 years; the yields are worked by hand.
const FormulaCase kFormulas[] = {
    { "FutureValueByName", { "fv", "--amount", "1000", "--rate", "10", "--term", "10" }, "2,593.74",
        "2,593.74" },
    { "PresentValueByCode", { "2002", "--amount", "1,000", "--rate", "10", "--term", "10" },
        "385.54", "385.54" },
    { "AnnuityAtZeroRate", { "fva", "--amount", "1000", "--rate", "0", "--term", "10" }, "0.0",
        "< 0.01" },
    { "LongTermAnnuity", { "pva", "--amount", "100", "--rate", "5", "--term", "10000" }, "2,000.00",
        "2,000.00" },
    { "AfterTax", { "after-tax", "--rate", "10", "--second-rate", "45" }, "5.50", "5.50" },
    { "AfterTaxInflation",
        { "after-tax-inflation", "--rate", "10", "--second-rate", "45", "--third-rate", "3" },
        "2.50", "2.50" },
    { "Dividend", { "dividend", "--amount", "20", "--second-amount", "4" }, "20.00", "20.00" },
    { "SharePriceZero", { "dividend", "--amount", "0", "--second-amount", "4" }, "0.0",
        "Out of Range" },
    { "RealReturn", { "real-return", "--rate", "10", "--second-rate", "3" }, "6.80", "6.80" },
    { "UnusedInputsAreIgnored",
        { "real-return", "--rate", "10", "--second-rate", "3", "--amount", "5", "--term", "2" },
        "6.80", "6.80" },
    { "TooLarge", { "fv", "--amount", "100000000000", "--rate", "0", "--term", "1" },
        "100,000,000,000.00", "Out of Range" },
};

class Formula : public testing::TestWithParam<FormulaCase>
{
};

TEST_P(Formula, ShowsTheResultEdit)
{
    const FormulaCase& c = GetParam();
    std::vector<std::string> args { "formula" };
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult r = RunCli(args);
    // Stops here on failure, so the fields are not looked up in the output of a refused call.
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Field(r.out, "result"), c.result);
    EXPECT_EQ(Field(r.out, "display"), c.display);
}

// The row's name becomes the test's suffix, so it must be unique in the table and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cli, Formula, testing::ValuesIn(kFormulas),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormulaCommand, TextAndJson)
{
    const CliResult text
        = RunCli({ "formula", "fv", "--amount", "1000", "--rate", "7.5", "--term", "10" });
    ASSERT_EQ(text.code, 0) << text.err;
    // Comparing the whole output fixes the order of the lines as well as the values, and shows
    // that the inputs come back in amount format, 1000 as 1,000.00.
    EXPECT_EQ(text.out,
        "formula: Future Value\namount: 1,000.00\nrate: 7.50\nterm: 10\nresult: 2,061.03\n"
        "display: 2,061.03\n");

    const CliResult json
        = RunCli({ "formula", "dividend", "--amount", "25", "--second-amount", "0", "--json" });
    ASSERT_EQ(json.code, 0) << json.err;
    // A zero dividend on a price of 25 is a true zero yield, hence "< 0.01" and not the "Out of
    // Range" of a zero price. The result is a bare number, while the inputs come back as formatted
    // strings.
    EXPECT_EQ(json.out,
        "{\"formula\":2006,\"caption\":\"Dividend Yield\",\"result\":0,\"text\":\"0.0\","
        "\"display\":\"< 0.01\",\"inputs\":{\"amount\":\"25.00\",\"second-amount\":\"0.0\"}}\n");
}

TEST(FormulaCommand, BadUsage)
{
    // Each row has one thing wrong, such as no formula, an unknown name or code, a missing input
    // or two formulas. The term 10001 is one above the 10000 that LongTermAnnuity accepts.
    const std::vector<std::vector<std::string>> kBad = {
        { "formula" },
        { "formula", "future", "--amount", "1", "--rate", "1", "--term", "1" },
        { "formula", "2008", "--amount", "1", "--rate", "1", "--term", "1" },
        { "formula", "fv", "--amount", "1", "--rate", "1" },
        { "formula", "fv", "--amount", "1", "--rate", "1", "--term", "10001" },
        { "formula", "fv", "--amount", "1", "--rate", "1", "--term", "2.5" },
        { "formula", "fv", "--amount", "$1", "--rate", "1", "--term", "1" },
        { "formula", "after-tax", "--rate", "10" },
        { "formula", "fv", "pv", "--amount", "1", "--rate", "1", "--term", "1" },
    };
    for (const auto& args : kBad)
        EXPECT_TRUE(IsOneLineUsageError(RunCli(args))) << args.size() << " " << args.back();
}

struct BondCase
{
    const char* name;
    const char* frequency;
    // For a strip bond this is the rate that prices it: 1,000 / 1.14^10 = 269.74 and 1,000 /
    // 1.14^5 = 519.37, with the 12 % current rate playing no part.
    const char* coupon;
    const char* rate;
    // The price with all 10 years to run. At a 10 % coupon and a 12 % rate it is 565.02 for the
    // coupons plus 321.97 for the face, 887.00 after rounding. Semi-annual rows expect the same
    // price as annual ones.
    const char* cost;
    const char* value;
    // The coupon paid per period, so 10 % of 1,000 is 100.00 annually and 50.00 semi-annually.
    const char* periodReturn; // "<none>" for a strip bond
};

// The bond form's worked examples: face 1,000.00 over 10 years, the value after 5.
const BondCase kBonds[] = {
    { "Strip", "strip", "14", "12", "269.74", "519.37", "<none>" },
    { "StripByAnyCode", "0", "14", "12", "269.74", "519.37", "<none>" },
    { "Annual", "annual", "10", "12", "887.00", "927.90", "100.00" },
    { "SemiAnnual", "semi-annual", "10", "12", "887.00", "927.90", "50.00" },
    { "AnnualByCode", "14", "10", "12", "887.00", "927.90", "100.00" },
    { "ZeroCurrentRate", "annual", "8", "0", "1,000.00", "1,000.00", "80.00" },
    { "BothRatesZero", "annual", "0", "0", "1,000.00", "1,000.00", "0.0" },
};

class Bond : public testing::TestWithParam<BondCase>
{
};

// Face, term and years are fixed here, so the figures in kBonds hold only for 1000, 10 and 5.
TEST_P(Bond, ShowsTheForm)
{
    const BondCase& c = GetParam();
    const CliResult r = RunCli({ "bond", "--face", "1000", "--coupon", c.coupon, "--rate", c.rate,
        "--term", "10", "--years", "5", "--frequency", c.frequency });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Field(r.out, "cost"), c.cost);
    EXPECT_EQ(Field(r.out, "value"), c.value);
    EXPECT_EQ(Field(r.out, "return"), c.periodReturn);
}

INSTANTIATE_TEST_SUITE_P(Cli, Bond, testing::ValuesIn(kBonds),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BondCommand, Json)
{
    // With years equal to the term nothing is left to discount, so the value is exactly the face
    // of 1000.
    const CliResult strip = RunCli({ "bond", "--face", "1,000", "--coupon", "14", "--rate", "12",
        "--term", "10", "--years", "10", "--frequency", "strip", "--json" });
    ASSERT_EQ(strip.code, 0) << strip.err;
    EXPECT_NE(strip.out.find("\"frequency\":16,"), std::string::npos) << strip.out;
    EXPECT_NE(strip.out.find("\"value\":1000,\"return\":null,"), std::string::npos) << strip.out;
    EXPECT_NE(strip.out.find("\"texts\":{\"cost\":\"269.74\",\"value\":\"1,000.00\","
                             "\"return\":null}"),
        std::string::npos)
        << strip.out;

    // The current rate equals the coupon, so the bond stands at its face value both at the start
    // and after a year.
    const CliResult coupon = RunCli({ "bond", "--face", "1000", "--coupon", "10", "--rate", "10",
        "--term", "3", "--years", "1", "--frequency", "semi-annual", "--json" });
    ASSERT_EQ(coupon.code, 0) << coupon.err;
    EXPECT_NE(coupon.out.find("\"return\":50,"), std::string::npos) << coupon.out;
    EXPECT_NE(coupon.out.find("\"texts\":{\"cost\":\"1,000.00\",\"value\":\"1,000.00\","
                              "\"return\":\"50.00\"}"),
        std::string::npos)
        << coupon.out;
}

TEST(BondCommand, BadUsage)
{
    const std::vector<std::string> good = { "bond", "--face", "1000", "--coupon", "10", "--rate",
        "12", "--term", "10", "--years", "5", "--frequency", "annual" };
    // The unchanged arguments have to work first, or the refusals below could come from a mistake
    // in this list.
    ASSERT_EQ(RunCli(good).code, 0);
    const std::vector<std::pair<std::string, std::string>> kBad = {
        { "--term", "0" },
        { "--term", "101" },
        { "--years", "five" },
        { "--frequency", "monthly" },
        { "--face", "" },
        { "--coupon", "10%" },
        { "--rate", "inf" },
    };
    for (const auto& [option, value] : kBad) {
        std::vector<std::string> args = good;
        args.push_back(option);
        args.push_back(value);
        EXPECT_TRUE(IsOneLineUsageError(RunCli(args))) << option << " " << value;
    }
    // Leaves out both --rate and --frequency, which no row of kBad can do because rows only add to
    // the good arguments.
    EXPECT_TRUE(IsOneLineUsageError(
        RunCli({ "bond", "--face", "1000", "--coupon", "10", "--term", "10", "--years", "5" })));
}

} // namespace
