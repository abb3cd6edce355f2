/*
 * Runs the lump-sum, refinance and loan-compare commands through RunCli and compares what they
 * print with worked figures. The table cases each look up one field of the plain output, while the
 * JSON tests match pieces, a prefix or the whole text. Most cases build on kMortgage and leave
 * other options out, so they also pin the commands' defaults, such as 24 payments made.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Takes args by value, so the shared kMortgage stays unchanged; calls nest to put the command
// first and extra options last.
std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// 150,000 at 10 % over 25 years, monthly, United States (payment 1,363.05).
const std::vector<std::string> kMortgage
    = { "--principal", "150000", "--rate", "10", "--years", "25", "--country", "us" };

// One field expected in one run's output. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct TextCase
{
    const char* name;
    std::vector<std::string> args;
    const char* key;
    const char* value;
};

// The worked figures of the two models and of the loan comparison.
const TextCase kCases[] = {
    { "LumpSumPaymentsLeft", With({ "lump-sum" }, With(kMortgage, { "--payments-made", "24" })),
        "paymentsLeft", "219" },
    { "LumpSumSavings", With({ "lump-sum" }, kMortgage), "totalSavings", "77,693.91" },
    { "LumpSumMoreThanOwed", With({ "lump-sum" }, With(kMortgage, { "--lump-sum", "200,000" })),
        "newBalance", "- 52,989.85" },
    { "RefinanceSavings", With({ "refinance" }, kMortgage), "totalSavings", "8,936.88" },
    { "RefinanceMaximumRate", With({ "refinance" }, kMortgage), "maxRate", "9.31" },
    { "RefinanceHigherRate", With({ "refinance" }, With(kMortgage, { "--new-rate", "11" })),
        "newRate", "11.00" },
    { "RefinanceCosts", With({ "refinance" }, With(kMortgage, { "--add-cost", "0" })), "addCost",
        "0" },
    { "RefinancePaymentsLimited",
        With({ "refinance" }, With(kMortgage, { "--payments-made", "400" })), "paymentsMade",
        "300" },
    { "ComparePayment",
        { "loan-compare", "--principal1", "10000", "--rebate1", "1000", "--term1", "12", "--rate1",
            "12" },
        "payment1", "799.64" },
    { "CompareEquivalentLoan",
        { "loan-compare", "--mode2", "principal", "--principal2", "500", "--term2", "24", "--rate2",
            "12" },
        "equivalentLoan2", "10,621.69" },
    { "CompareTermLimited", { "loan-compare", "--term1", "240" }, "term1", "120" },
};

class AdvancedCommand : public ::testing::TestWithParam<TextCase>
{
};

// The expected texts can be checked by hand: a lump sum of 200,000 against 147,010.15 owed leaves
// "- 52,989.85", and 10,000 less a 1,000 rebate at 1 % a month over 12 months costs 799.64. Counts
// over the limit are cut, not refused: 400 payments made become 300, which is 25 * 12.
TEST_P(AdvancedCommand, ShowsTheFormsText)
{
    const TextCase& c = GetParam();
    const CliResult r = RunCli(c.args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Field(r.out, c.key), c.value) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Cli, AdvancedCommand, ::testing::ValuesIn(kCases),
    [](const auto& info) { return std::string(info.param.name); });

// The figures hang together: 300 - 24 = 276 payments remain, and 276 * (1,363.05 - 1,330.67) =
// 8,936.88 saved. The new balance adds unrounded amounts, so it shows 154,860.65 although the
// rounded texts add up to 154,860.66.
TEST(AdvancedCommands, RefinanceJson)
{
    const CliResult r = RunCli(With({ "refinance", "--json" }, kMortgage));
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* part :
        { "{\"closed\":false,\"currentBalance\":147010.1466", "\"remaining\":276,",
            "\"paymentsMade\":24,\"texts\":{\"currentPayment\":\"1,363.05\","
            "\"currentRate\":\"10.00\",\"currentBalance\":\"147,010.15\","
            "\"addCost\":\"500.00\",\"penaltyTotal\":\"7,850.51\","
            "\"newRate\":\"9.00\",\"newPayment\":\"1,330.67\","
            "\"newBalance\":\"154,860.65\",\"totalSavings\":\"8,936.88\","
            "\"maxRate\":\"9.31\"}}" })
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    // Every payment made: no rate keeps the payment of the costs still owed.
    const CliResult all
        = RunCli(With({ "refinance", "--json", "--payments-made", "300" }, kMortgage));
    EXPECT_NE(all.out.find("\"maxRate\":null"), std::string::npos) << all.out;
}

// A closed form is a normal answer with exit code 0, not a usage error. Refinance closes even at
// 0.05 and gives a message; lump-sum at 0 closes without one. Comparing the whole output shows
// that no figures follow.
TEST(AdvancedCommands, ZeroRateCloses)
{
    const CliResult r = RunCli(
        { "refinance", "--json", "--principal", "150000", "--rate", "0.05", "--years", "25" });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "{\"closed\":true,\"message\":\"Choose an interest rate higher than 0%.\"}\n");
    const CliResult l
        = RunCli({ "lump-sum", "--json", "--principal", "150000", "--rate", "0", "--years", "25" });
    EXPECT_EQ(l.out, "{\"closed\":true}\n");
}

// With nothing borrowed the payment is zero, and the figures that have no value come out as null,
// since JSON can't spell NaN or infinity.
TEST(AdvancedCommands, LumpSumJsonOfAZeroPayment)
{
    const CliResult r
        = RunCli({ "lump-sum", "--json", "--principal", "0", "--rate", "10", "--years", "25" });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"paymentsLeft\":null,\"paymentsSaved\":null,\"totalSavings\":null"),
        std::string::npos)
        << r.out;
}

// At a zero rate both totals are plain products, 500 * 24 = 12,000. The search from position 0
// makes this a prefix check, leaving the second option's defaults open.
TEST(AdvancedCommands, LoanCompareJson)
{
    const CliResult r = RunCli({ "loan-compare", "--json", "--mode1", "principal", "--principal1",
        "500", "--term1", "24", "--rate1", "0" });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\"options\":[{\"mode\":\"principal\",\"term\":24,\"first\":12000,"
                          "\"second\":12000,\"labels\":{\"first\":\"Total Cost:\",\"second\":"
                          "\"Equivalent Loan:\"},\"texts\":{\"principal\":\"500.00\",\"rebate\":"
                          "\"0\",\"rate\":\"0.0\",\"first\":\"12,000.00\",\"second\":"
                          "\"12,000.00\"}},{\"mode\":\"payment\",\"term\":24,",
                  0),
        0u)
        << r.out;
}

// Covers malformed numbers, a missing --rate, an option lump-sum doesn't take, an unknown mode and
// a fractional term. Each must end in a one-line usage error, not in a default.
TEST(AdvancedCommands, BadUsage)
{
    for (const std::vector<std::string>& args :
        { With({ "refinance", "--payments-made", "x" }, kMortgage),
            With({ "refinance", "--new-rate", "nan" }, kMortgage),
            std::vector<std::string> { "lump-sum", "--principal", "150000", "--years", "25" },
            With({ "lump-sum", "--lump-sum", "$5" }, kMortgage),
            With({ "lump-sum", "--loan" }, kMortgage),
            std::vector<std::string> { "loan-compare", "--mode1", "rebate" },
            std::vector<std::string> { "loan-compare", "--term2", "1.5" } })
        EXPECT_TRUE(IsOneLineUsageError(RunCli(args))) << args[0] << " " << args.back();
}

} // namespace
