/*
 * Runs the cost command through RunCli and checks the loan figures it prints, both as JSON and as
 * text. Cost builds the command line of a United States loan, Json asks for JSON output, expects
 * exit code 0 and parses what comes back, and Field picks a single value out of the text form. The
 * tests share no state, since each builds its own command lines. The last one passes command lines
 * that must be refused and expects a one-line usage error.
 */
#include "CliRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// principal at rate over years, United States, monthly, first payment 1 Jan 2000.
std::vector<std::string> Cost(
    const char* principal, const char* rate, const char* years, std::vector<std::string> more = {})
{
    // Extra options go after the fixed ones, so a caller can add to this loan but not drop its
    // country or start date. A call that needs other values there writes out the whole list
    // itself.
    std::vector<std::string> args = { "cost", "--principal", principal, "--rate", rate, "--years",
        years, "--country", "us", "--start", "2000-01-01" };
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

nlohmann::json Json(const std::vector<std::string>& args)
{
    std::vector<std::string> withJson = args;
    withJson.push_back("--json");
    const CliResult r = RunCli(withJson);
    // A failed run is recorded without stopping here, because the ASSERT macros need a function
    // that returns void. If the output is not JSON, parse then throws, which fails the test as
    // well.
    EXPECT_EQ(r.code, 0) << r.err;
    return nlohmann::json::parse(r.out);
}

TEST(CostCommand, DisclosureFigures)
{
    const nlohmann::json points = Json(Cost("100000", "10", "25", { "--points", "2" }));
    // Two points on 100000 take 2000 off the amount financed. The payments do not change, so the
    // finance charge is 272610.71 - 98000 = 174610.71 and the APR rises above the 10 percent rate.
    EXPECT_EQ(points["amountFinanced"], 98000);
    EXPECT_EQ(points["apr"], 10.262);
    EXPECT_EQ(points["totalOfPayments"], 272610.71);
    EXPECT_EQ(points["financeCharge"], 174610.71);
    EXPECT_TRUE(points["mortgageInsuranceEnds"].is_null());
    EXPECT_TRUE(points["range"].is_null());
    EXPECT_EQ(points["paymentCost"]["payment"], 908.70);
    EXPECT_EQ(points["paymentCost"]["total"], 908.70);
    // The 300 payments run from January 2000 to December 2024, so calendar years and loan years
    // coincide. A first payment in February would spread them over 26 calendar years.
    EXPECT_EQ(points["calendarYears"].size(), 25u);
    EXPECT_EQ(points["loanYears"][24]["balance"], 0);

    const CliResult text = RunCli(Cost("100000", "10", "25"));
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(Field(text.out, "amountFinanced"), "100000.00");
    EXPECT_EQ(Field(text.out, "apr"), "10.000");
    EXPECT_EQ(Field(text.out, "totalOfPayments"), "272610.71");
    EXPECT_EQ(Field(text.out, "mortgageInsuranceEnds"), "none");
    EXPECT_NE(
        text.out.find("\nyear,payments,interest,principal,balance\n2000,12,"), std::string::npos);
    EXPECT_NE(
        text.out.find("\nloanYear,payments,interest,principal,balance\n1,12,"), std::string::npos);
    EXPECT_NE(text.out.find("\n2024,12,"), std::string::npos);
    // The calendar-year table ends on a zero balance, and a blank line parts it from the loan-year
    // table.
    EXPECT_NE(text.out.find(",0.00\n\nloanYear"), std::string::npos);
}

TEST(CostCommand, RangeAndCostOfAPayment)
{
    const nlohmann::json range = Json(Cost("125000", "9", "30", { "--range", "13-24" }));
    EXPECT_EQ(range["range"]["from"], 13);
    EXPECT_EQ(range["range"]["to"], 24);
    // Payments 13 to 24 are the second loan year: 11135.21 + 934.15 = 12069.36, which is 12
    // payments of 1005.78.
    EXPECT_EQ(range["range"]["interest"], 11135.21);
    EXPECT_EQ(range["range"]["principal"], 934.15);

    const nlohmann::json cost = Json(Cost("180000", "7", "30",
        { "--tax", "3,000", "--insurance", "1200", "--home-value", "200000", "--pmi", "0.6" }));
    // Yearly costs are spread over 12 months: 3000 / 12 = 250, 1200 / 12 = 100, and 0.6 percent of
    // 180000 is 1080, or 90 a month. Together they add the 440 expected below.
    EXPECT_EQ(cost["paymentCost"]["tax"], 250);
    EXPECT_EQ(cost["paymentCost"]["insurance"], 100);
    EXPECT_EQ(cost["paymentCost"]["mortgageInsurance"], 90);
    const double payment = cost["paymentCost"]["payment"];
    EXPECT_NEAR(cost["paymentCost"]["total"].get<double>(), payment + 440, 1e-9);
    ASSERT_TRUE(cost["mortgageInsuranceEnds"].is_object());
    const int n = cost["mortgageInsuranceEnds"]["n"];
    EXPECT_GT(n, 1);
    // Payment 1 falls in January 2000, so the integer division keeps payments 1 to 12 in 2000 and
    // moves payment 13 to 2001.
    EXPECT_EQ(cost["mortgageInsuranceEnds"]["date"].get<std::string>().substr(0, 4),
        std::to_string(2000 + (n - 1) / 12));

    // The plan's schedule: fewer payments, the same end of the premium.
    const nlohmann::json planned = Json(Cost("180000", "7", "30",
        { "--home-value", "200000", "--pmi", "0.6", "--plan", "--extra", "400" }));
    EXPECT_EQ(planned["mortgageInsuranceEnds"], cost["mortgageInsuranceEnds"]);
    EXPECT_LT(planned["loanYears"].size(), cost["loanYears"].size());
    EXPECT_LT(planned["totalOfPayments"], cost["totalOfPayments"]);

    const nlohmann::json canadian
        = Json({ "cost", "--principal", "100000", "--rate", "10", "--years", "25", "--country",
            "canada", "--frequency", "bi-weekly", "--canadian-exact", "--premium", "2" });
    EXPECT_EQ(canadian["amountFinanced"], 100000);
    // The 2 percent premium is added to the loan, so this is the payment on 102000, while the
    // amount financed stays at 100000.
    EXPECT_EQ(canadian["paymentCost"]["payment"], 420.18);
}

TEST(CostCommand, BadUsageIsOneLine)
{
    // Several cases sit just past a limit: 25 years make 300 payments, so 301 is refused both as a
    // range end and as the payment for a one-time extra. The --extra and --premium options are
    // refused here although the test above accepts them with --plan and with a Canadian loan.
    const std::vector<std::string> bad[] = {
        Cost("100000", "10", "25", { "--points", "101" }),
        Cost("100000", "10", "25", { "--points", "x" }),
        Cost("100000", "10", "25", { "--fee", "-5" }),
        Cost("100000", "10", "25", { "--odd-days", "30" }),
        Cost("100000", "10", "25", { "--range", "0-5" }),
        Cost("100000", "10", "25", { "--range", "13" }),
        Cost("100000", "10", "25", { "--range", "5-4" }),
        Cost("100000", "10", "25", { "--range", "1-301" }),
        Cost("100000", "10", "25", { "--premium", "2" }),
        Cost("100000", "10", "25", { "--pmi", "0.5", "--premium", "2" }),
        Cost("100000", "10", "25", { "--extra", "100" }),
        Cost("100000", "10", "25", { "--plan", "--extra-once", "100@301" }),
        { "cost", "--principal", "100000", "--rate", "10", "--years", "25", "--pmi", "1" },
    };
    for (const std::vector<std::string>& args : bad) {
        const CliResult r = RunCli(args);
        // The last argument is printed to tell which case failed.
        EXPECT_TRUE(IsOneLineUsageError(r)) << args.back() << ": " << r.code << " " << r.err;
    }
}

} // namespace
