/*
 * Runs calculator commands with a single option at, inside or past its limit and compares the exit
 * code and the error text. Short base command lines are extended into rows of one table, and each
 * row becomes a test of its own. A row with an expected refusal checks the whole error output; a
 * row without one checks success and looks for figures that are no numbers. A plain test at the
 * end covers a principal of 0, both typed and solved for, as text and as JSON.
 */
#include "CliRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The ranges past which plan, retirement and tvm figures stop being numbers, and the
// other ranges a form and a command share (dates, rates, terms): each
// command refuses a figure outside with one line naming the option and its range, and
// takes the figure at the limit itself.
namespace {

// Takes the first list by value, so the shared base lists stay as they are and each row owns its
// full command line. The additions go at the end, which keeps the command's name at index 0, where
// the test reads it for the expected message.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Gives neither a principal nor a rate: some rows type the principal, others solve for it from a
// payment. These lists must stay above the table, because the objects of one source file are
// initialized in order and the table's rows copy them.
const std::vector<std::string> kPlan
    = { "plan", "--years", "25", "--country", "us", "--start", "2000-01-01" };
const std::vector<std::string> kRetirement = { "retirement", "--date", "2026-01-15" };
const std::vector<std::string> kMortgage
    = { "mortgage", "--principal", "100000", "--rate", "5", "--years", "25" };
const std::vector<std::string> kCost
    = { "cost", "--principal", "100000", "--rate", "5", "--years", "25", "--country", "us" };
// The term and the years are left to the rows, which give both, so that only one of the two is at
// fault in a refused row.
const std::vector<std::string> kBond
    = { "bond", "--face", "1000", "--coupon", "5", "--rate", "5", "--frequency", "annual" };
// 100 paid out and 110 received: a plain return of 10 percent, so the rows can vary the rate
// options alone.
const std::vector<std::string> kCashFlow = { "cashflow", "--flow", "-100", "--flow", "110" };
const std::vector<std::string> kDebts = { "debts", "--debt", "a:100:5:10", "--budget", "50" };
// 100 grows to 200 with no payments between, and the number of periods is solved. Each row adds
// the rate.
const std::vector<std::string> kTvm
    = { "tvm", "--pv", "-100", "--pmt", "0", "--fv", "200", "--solve", "n" };

// One command line and what must come of it. The expected line is written out in full because the
// commands word their refusals differently: "is outside 0 to 100" in one, "bad --pmi '100.5': 0 to
// 100" in another.
struct LimitCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<std::string> args;
    const char* refusal; // the one line after "tallymere-calc COMMAND: "; nullptr: taken
};

const LimitCase kLimits[] = {
    { "PlanRateChangeHuge",
        With(kPlan, { "--principal", "100000", "--rate", "5", "--rate-change", "1e20@2" }),
        "--rate-change 1e+20 is outside 0 to 100" },
    { "PlanRateChangeAtLimit",
        With(kPlan, { "--principal", "100000", "--rate", "5", "--rate-change", "100@2" }),
        nullptr },
    { "PlanPrincipalNegative", With(kPlan, { "--principal", "-5", "--rate", "5" }),
        "--principal -5 is outside 0 to 10,000,000" },
    { "PlanPrincipalAtLimit", With(kPlan, { "--principal", "10000000", "--rate", "5" }), nullptr },
    { "PlanPrincipalAboveLimit", With(kPlan, { "--principal", "10000000.01", "--rate", "5" }),
        "--principal 10000000.01 is outside 0 to 10,000,000" },
    { "PlanRateHugeInCents", With(kPlan, { "--principal", "100000", "--rate", "1e308", "--cents" }),
        "--rate 1e308 is outside 0 to 100" },
    { "PlanRateAtLimit", With(kPlan, { "--principal", "100000", "--rate", "100" }), nullptr },
    { "PlanPaymentAboveLimit",
        With(kPlan, { "--solve", "principal", "--payment", "100001", "--rate", "5" }),
        "--payment 100001 is outside 0 to 100,000" },
    { "PlanPaymentGivesTooMuch",
        With(kPlan, { "--solve", "principal", "--payment", "90000", "--rate", "5" }),
        "--payment 90000 gives a principal outside 0 to 10,000,000" },
    { "PlanStartTooLate",
        With({ "plan", "--years", "25", "--principal", "100000", "--rate", "5", "--start",
                 "9999-12-31" },
            {}),
        "--start 9999-12-31 is outside 1900-01-01 to 9974-12-31: the last payment of a 25-year "
        "term "
        "falls by 9999" },
    { "PlanStartLatest",
        With({ "plan", "--years", "25", "--principal", "100000", "--rate", "5", "--start",
                 "9974-12-31" },
            {}),
        nullptr },
    { "RetirementReturnHuge", With(kRetirement, { "--return", "1e308" }),
        "--return 1e308 is outside -50 to 100" },
    { "RetirementReturnAtLimit", With(kRetirement, { "--return", "100" }), nullptr },
    { "RetirementInflationHuge", With(kRetirement, { "--inflation", "1e308" }),
        "--inflation 1e308 is outside -50 to 100" },
    { "RetirementInflationLowest", With(kRetirement, { "--inflation", "-50" }), nullptr },
    { "RetirementIncomeHuge", With(kRetirement, { "--income", "1e308" }),
        "--income 1e308 is outside 0 to 1,000,000,000" },
    { "RetirementIncomeWithSeparators", With(kRetirement, { "--income", "1,000,000,000" }),
        nullptr },
    { "RetirementContributionHuge",
        With(kRetirement, { "--simulate", "--paths", "100", "--contribution", "1e308" }),
        "--contribution 1e308 is outside 0 to 1,000,000,000" },
    { "TvmRateHuge", With(kTvm, { "--rate", "1e300" }),
        "--rate 1e300 is above 1,000 (percent a year)" },
    { "TvmRateAtLimitDaily", With(kTvm, { "--rate", "1000", "--py", "365" }), nullptr },
    // The program's years, the flows' lowest rate and the terms: the core's rules, with
    // each command's own words.
    { "MortgageStartBeforeTheYears", With(kMortgage, { "--start", "1899-12-31" }),
        "--start: bad date '1899-12-31': YYYY-MM-DD, years 1900 to 9999" },
    { "MortgageStartFirstDay", With(kMortgage, { "--start", "1900-01-01" }), nullptr },
    { "RetirementDateNoSuchDay", { "retirement", "--date", "2023-02-29" },
        "--date: bad date '2023-02-29': YYYY-MM-DD, years 1900 to 9999" },
    { "RetirementDateFirstDay", { "retirement", "--date", "1900-01-01" }, nullptr },
    { "CompareStartNoSuchMonth",
        { "compare", "--scenario", "principal=1000;rate=5;years=5;start=2024-13-01" },
        "--scenario: bad start '2024-13-01': YYYY-MM-DD" },
    { "CompareYearsPastTheTerm", { "compare", "--scenario", "principal=1000;rate=5;years=31" },
        "integer '31' out of range 1 to 30" },
    { "CompareVariedYearsZero",
        { "compare", "--scenario", "principal=1000;rate=5;years=5", "--vary-rate", "5",
            "--vary-years", "0" },
        "integer '0' out of range 1 to 30" },
    { "CashFlowRateMinus100", With(kCashFlow, { "--rate", "-100" }),
        "--rate must be a finite number above -100, not '-100'." },
    { "CashFlowRateJustAbove", With(kCashFlow, { "--finance-rate", "-99.9" }), nullptr },
    { "DebtsFirstMonthBeforeTheYears", With(kDebts, { "--first-month", "1899-12" }),
        "--first-month must be YYYY-MM, not '1899-12'." },
    { "DebtsFirstMonthFirst", With(kDebts, { "--first-month", "1900-01" }), nullptr },
    { "CostFeeNegative", With(kCost, { "--fee", "-1" }), "bad --fee '-1': an amount of 0 or more" },
    { "CostPmiAbovePercent", With(kCost, { "--pmi", "100.5" }), "bad --pmi '100.5': 0 to 100" },
    { "CostPmiAtPercent", With(kCost, { "--pmi", "100" }), nullptr },
    { "CostTaxHuge", With(kCost, { "--tax", "1e16" }), "bad --tax '1e16': 0 to 1000000000000000" },
    { "CostHomeValueNegative", With(kCost, { "--home-value", "-0.01" }),
        "bad --home-value '-0.01': 0 to 1000000000000000" },
    { "CostTaxAtMost", With(kCost, { "--tax", "1e15" }), nullptr },
    // An integer edit's reading, the forms' data exchange's.
    { "BondTermPastTheRange", With(kBond, { "--term", "101", "--years", "1" }),
        "--term: bad --term '101': an integer between 1 and 100" },
    { "BondTermAtTheRange", With(kBond, { "--term", "100", "--years", "1" }), nullptr },
    { "BondYearsNotWhole", With(kBond, { "--term", "5", "--years", "1.5" }),
        "bad --years '1.5': an integer" },
    { "SavingsYearsBeyond32Bits",
        { "savings", "--mode", "one-time", "--amount", "1", "--rate", "1", "--years",
            "2147483648" },
        "--years: bad years '2147483648': an integer" },
    { "RetirementResidualYearsNotWhole", { "retirement", "--residual-years", "1,000" },
        "--residual-years: Please enter an integer." },
};

// Holds no state, as each case is complete in its parameter. The instantiated tests run under the
// prefix "Commands/", so the plain test below can use the same suite name.
class FigureLimit : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(FigureLimit, RefusedWithTheOptionAndItsRangeOrTaken)
{
    const LimitCase& c = GetParam();
    const CliResult r = RunCli(c.args);
    if (!c.refusal) {
        EXPECT_EQ(r.code, 0) << r.err;
        // An exit code of 0 does not show that the figures are numbers. The leading ": " or ","
        // ties the match to the start of a value, so a label such as "inflation: 3" does not count
        // as "inf".
        for (const char* notANumber : { ": inf", ",inf", ": nan", ",nan", "Out of Range" })
            EXPECT_EQ(r.out.find(notANumber), std::string::npos) << notANumber;
        // Leaves before the refusal checks: the pointer is null here and must not be joined to a
        // string.
        return;
    }
    EXPECT_TRUE(IsOneLineUsageError(r)) << r.code << " " << r.err;
    // Compares all of the error output, so a second line or a changed range fails. For
    // PlanPrincipalNegative the text is "tallymere-calc plan: --principal -5 is outside 0 to
    // 10,000,000" and a newline.
    EXPECT_EQ(r.err, "tallymere-calc " + c.args[0] + ": " + c.refusal + "\n");
}

// Names each test after its row, as in
// "Commands/FigureLimit.RefusedWithTheOptionAndItsRangeOrTaken/PlanRateAtLimit", so a failure or a
// filter points to one row and not to an index.
INSTANTIATE_TEST_SUITE_P(Commands, FigureLimit, ::testing::ValuesIn(kLimits),
    [](const auto& info) { return std::string(info.param.name); });

// A principal of 0 is a plan with nothing to pay off, however it comes about.
TEST(FigureLimit, NothingToPayOffIsNoFault)
{
    // The principal is 0 once as typed and once as the result of solving with a payment of 0. Both
    // must give the same answer.
    for (const auto& more : { std::vector<std::string> { "--principal", "0", "--rate", "5" },
             std::vector<std::string> {
                 "--solve", "principal", "--payment", "0", "--rate", "5" } }) {
        const CliResult text = RunCli(With(kPlan, more));
        EXPECT_EQ(text.code, 0) << text.err;
        // The whole output is compared, so no schedule heading or row may follow the message.
        EXPECT_EQ(text.out, "payments: 0\nNothing to pay off.\n");
        const CliResult json = RunCli(With(With(kPlan, more), { "--json" }));
        // Stops the test on failure, since parsing an output that is not JSON would throw and hide
        // the error text.
        ASSERT_EQ(json.code, 0) << json.err;
        const auto j = nlohmann::json::parse(json.out);
        EXPECT_EQ(j["payments"], 0);
        // With no payment there is no last one to date, so the value is null and not a made-up
        // day.
        EXPECT_TRUE(j["payoffDate"].is_null());
        EXPECT_EQ(j["message"], "Nothing to pay off.");
        EXPECT_TRUE(j["rows"].empty());
    }
    // The mortgage command keeps its own answer.
    const CliResult mortgage
        = RunCli({ "mortgage", "--principal", "-5", "--rate", "5", "--years", "25" });
    EXPECT_EQ(mortgage.code, 0);
    // The same -5 that the plan command refuses above is taken here, with exit code 0, and read as
    // a principal of 0.
    EXPECT_EQ(Field(mortgage.out, "principal"), "0.0");
}

} // namespace
