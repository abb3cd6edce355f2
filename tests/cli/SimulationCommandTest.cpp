/*
 * Runs the retirement command with --simulate and checks the simulated figures against something
 * known by another route. RunJson puts the fixed options in front of a test's own and parses the
 * output, and Success picks the chance of success out of such a run. The known values are the
 * planner's own projection at zero volatility, a second run fed with the saving that the first one
 * found, and formulas over the reported figures. Comparing two runs depends on both using the same
 * seed and number of paths, which here are the defaults unless a test sets them.
 */
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CliRun.h"
#include "cli/Json.h"

using tallymere::cli::JsonValue;

namespace {

// Uses EXPECT because GoogleTest's ASSERT macros return without a value and so compile only in
// functions returning void.
JsonValue RunJson(std::vector<std::string> args)
{
    args.insert(args.begin(), { "retirement", "--date", "2026-01-15", "--json", "--simulate" });
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.code, 0) << r.err;
    return JsonValue::parse(r.out);
}

double Success(const std::vector<std::string>& args)
{
    return RunJson(args)["simulation"]["success"].get<double>();
}

// Keys come in the object's own order. The expected lists are not alphabetical, so the tests check
// the order of the output too.
std::vector<std::string> Keys(const JsonValue& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// At a volatility of 0 every drawn future is the plan: the chance is 1 and every band
// is the planner's projection, year by year, in money of each year and of today.
TEST(SimulationCommand, ZeroVolatilityIsThePlan)
{
    const JsonValue root = RunJson({ "--volatility", "0" });
    // A reference into root, as are the rows and bands below, so root has to outlive them all.
    const JsonValue& s = root["simulation"];
    EXPECT_EQ(Keys(s),
        (std::vector<std::string> { "paths", "seed", "volatility", "success", "margin",
            "neverRunsOut", "runOut", "contributionForTarget", "bands", "realBands" }));
    // The margin follows from the chance: with a success of 1, 1.96 * sqrt(1 * 0 / 10000) is 0.
    EXPECT_EQ(s["margin"], 0);
    EXPECT_EQ(s["neverRunsOut"], 1);
    // No future runs out, so there is no age to state, and the ages are null rather than 0.
    EXPECT_EQ(s["runOut"],
        JsonValue::parse(R"({"share": 0, "p10Age": null, "p50Age": null, "p90Age": null})"));
    EXPECT_EQ(s["paths"], 10000);
    EXPECT_EQ(s["seed"], 1);
    EXPECT_EQ(s["volatility"], 0);
    EXPECT_EQ(s["success"], 1);
    // Null here because no --target was given.
    EXPECT_TRUE(s["contributionForTarget"].is_null());
    const JsonValue& rows = root["rows"];
    const JsonValue& bands = s["bands"];
    ASSERT_EQ(rows.size(), 35u);
    ASSERT_EQ(bands.size(), 60u); // 35 saving years and 25 of retirement
    ASSERT_EQ(s["realBands"].size(), 60u);
    EXPECT_EQ(Keys(bands[0]),
        (std::vector<std::string> { "t", "year", "mean", "sd", "p10", "p50", "p90" }));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        SCOPED_TRACE(i);
        const JsonValue& b = bands[i];
        // The count starts at 1 and the year at 2026, so the last band, i = 59, has t = 60 and
        // year 2085.
        EXPECT_EQ(b["t"], static_cast<int>(i) + 1);
        EXPECT_EQ(b["year"], 2026 + static_cast<int>(i));
        const double value = b["p50"].get<double>();
        // Half a cent, the most that rounding to whole cents can move an amount.
        const double cent = 0.005;
        // The planner's rows end with the saving years. From i = 35 on, the bands are compared
        // with one another and with their real counterparts.
        if (i < rows.size()) {
            EXPECT_NEAR(value, rows[i]["totalValue"].get<double>(), cent);
        }
        for (const char* key : { "mean", "p10", "p90" })
            EXPECT_NEAR(b[key].get<double>(), value, cent) << key;
        EXPECT_NEAR(b["sd"].get<double>(), 0, cent);
        const double real = s["realBands"][i]["p50"].get<double>();
        // Default inflation is 3 %, and band i is money at the end of year i + 1. The first band
        // is therefore already deflated by one full year, 1.03^1.
        EXPECT_NEAR(real * std::pow(1.03, static_cast<double>(i + 1)), value, cent);
    }
    // The plan leaves exactly the residual at the end of retirement.
    EXPECT_NEAR(bands.back()["p50"].get<double>(), 500000, 0.01);
}

// The saving found for the target chance reaches it over the same futures, and a cent
// less does not.
TEST(SimulationCommand, SavingForTheTargetIsTheSmallest)
{
    // Copied, not bound by reference: the object returned by RunJson is gone at the end of this
    // statement.
    const JsonValue s = RunJson({ "--volatility", "12", "--target", "90" })["simulation"];
    ASSERT_TRUE(s["contributionForTarget"].is_number());
    const double saving = s["contributionForTarget"].get<double>();
    EXPECT_GT(saving, 6524.70); // the plan's own saving falls short at 12 %
    EXPECT_LT(s["success"].get<double>(), 0.9);
    // The margin, and the run-out ages over all futures in order.
    const double p = s["success"].get<double>();
    // The half-width of a 95 % normal interval for a share, over the default 10,000 paths.
    EXPECT_DOUBLE_EQ(s["margin"].get<double>(), 1.96 * std::sqrt(p * (1 - p) / 10000));
    const JsonValue& runOut = s["runOut"];
    EXPECT_DOUBLE_EQ(runOut["share"].get<double>(), 1 - s["neverRunsOut"].get<double>());
    EXPECT_GT(runOut["share"].get<double>(), 0.1);
    EXPECT_GE(s["neverRunsOut"].get<double>(), p);
    ASSERT_TRUE(runOut["p10Age"].is_number());
    // Saving lasts from age 30 to 65, so money can run out only after that.
    EXPECT_GT(runOut["p10Age"].get<int>(), 65);
    // The ages are taken over all futures, those that never run out included. The share above 0.1
    // makes the 10th percentile an age, but the median is an age only if about half of the futures
    // run out.
    if (runOut["p50Age"].is_number()) {
        EXPECT_GE(runOut["p50Age"].get<int>(), runOut["p10Age"].get<int>());
    }
    // Passes the amount with two decimals, as it would be typed, so the cent taken off below
    // reaches the command. Seed and paths stay at their defaults, which gives both runs the same
    // futures as the search had.
    const auto at = [](double amount) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", amount);
        return Success({ "--volatility", "12", "--contribution", text });
    };
    EXPECT_GE(at(saving), 0.9);
    EXPECT_LT(at(saving - 0.01), 0.9);
    // Met with no saving at all: 0, not null.
    EXPECT_EQ(
        RunJson({ "--saved", "5000000", "--target", "90" })["simulation"]["contributionForTarget"],
        0);
}

TEST(SimulationCommand, OptionsReachTheSimulation)
{
    const JsonValue a = RunJson({ "--paths", "500", "--seed", "7" })["simulation"];
    EXPECT_EQ(a["paths"], 500);
    EXPECT_EQ(a["seed"], 7);
    EXPECT_EQ(a["volatility"], 10);
    const JsonValue b = RunJson({ "--paths", "500", "--seed", "8" })["simulation"];
    // Index 40 is t = 41, six years into retirement, where many drawn returns have added up. Two
    // seeds giving the same double there would mean that the seed is not used.
    EXPECT_NE(a["bands"][40]["p50"], b["bands"][40]["p50"]);

    // Text: the chance, then the bands as CSV, nominal and real.
    const CliResult r = RunCli({ "retirement", "--simulate", "--paths", "100", "--target", "50" });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\nsuccess: 0."), std::string::npos);
    EXPECT_NE(r.out.find("\nrunOut: Runs out: 10 % of futures "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\ncontributionForTarget: "), std::string::npos);
    // The trailing "1," requires the row for t = 1 directly below the heading, so an empty table
    // does not pass.
    const std::string heading = "\nt,Year,Age,Mean,SD,10th,Median,90th\n1,";
    const std::size_t first = r.out.find(heading);
    ASSERT_NE(first, std::string::npos);
    // Searching on from first + 1 finds the second table, the one in real money, under the same
    // heading.
    EXPECT_NE(r.out.find(heading, first + 1), std::string::npos);
    // Without --simulate nothing changes.
    EXPECT_EQ(RunCli({ "retirement", "--json" }).out.find("simulation"), std::string::npos);
}

TEST(SimulationCommand, BadValuesAreOneLine)
{
    // Several values lie just outside a limit: 99 paths are refused while the test above runs with
    // 100. The text 1e3 is refused although it equals 1000, since a count has to be written in
    // digits.
    const std::vector<std::vector<std::string>> cases = {
        { "--paths", "99" },
        { "--paths", "200001" },
        { "--paths", "1e3" },
        { "--volatility", "-0.1" },
        { "--volatility", "100.5" },
        { "--volatility", "nan" },
        { "--target", "0.5" },
        { "--target", "99.5" },
        { "--target", "inf" },
        { "--contribution", "-1" },
        { "--contribution", "-inf" },
        { "--seed", "-1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0] + " " + c[1]);
        std::vector<std::string> args = { "retirement", "--simulate", "--json" };
        args.insert(args.end(), c.begin(), c.end());
        const CliResult r = RunCli(args);
        EXPECT_TRUE(IsOneLineUsageError(r));
        EXPECT_NE(r.err.find(c[0]), std::string::npos) << r.err; // the option named
    }
    // The simulation's options only with --simulate.
    EXPECT_TRUE(IsOneLineUsageError(RunCli({ "retirement", "--volatility", "5" })));
}

} // namespace
