/*
 * Runs the debts command on a fixed set of three debts and checks the payoff figures in JSON and
 * in text, then the messages for refused input. Debts builds the command line, to which a test
 * adds its budget, method and output options, and Json runs it and parses the result. The three
 * balances total 9000 and the minimums 271, so the budget of 471 used here leaves 200 a month
 * beyond the minimums. The expected dates all count from the first month given on the command
 * line.
 */
#include "CliRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

std::vector<std::string> Debts(std::vector<std::string> more)
{
    // Each debt is NAME:BALANCE:RATE:MINIMUM. They are listed by rising balance, so paying in the
    // listed order gives the same result as snowball; reordering them would break the figures
    // expected for the own method. No budget is included, so a call that adds nothing is refused.
    std::vector<std::string> args = { "debts", "--debt", "Store card:800:12:25", "--debt",
        "Credit card:3200:24:96", "--debt", "Car loan:5000:6:150", "--first-month", "2027-01" };
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

json Json(const std::vector<std::string>& args)
{
    // The arguments are run as given, so the caller must have put --json among them or the parse
    // throws.
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.code, 0) << r.err;
    return json::parse(r.out);
}

TEST(DebtsCommand, ReferenceFiguresAsJson)
{
    const json all = Json(Debts({ "--budget", "471", "--json" }));
    ASSERT_EQ(all.size(), 1u);
    const json& methods = all["methods"];
    EXPECT_EQ(methods.size(), 4u);
    const json& s = methods["snowball"];
    EXPECT_EQ(s["months"], 22);
    // Month 1 is 2027-01, so month 22 is 2028-10, and month 56 of the minimums method is 2031-08.
    EXPECT_EQ(s["debtFree"], "2028-10");
    EXPECT_DOUBLE_EQ(s["interest"].get<double>(), 982.70);
    // The amount paid is the 9000 owed plus the interest of 982.70.
    EXPECT_DOUBLE_EQ(s["paid"].get<double>(), 9982.70);
    const std::vector<int> months = { 4, 15, 22 };
    ASSERT_EQ(s["debts"].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(s["debts"][i]["month"], months[i]);
    EXPECT_EQ(s["debts"][0]["name"], "Store card");
    EXPECT_DOUBLE_EQ(s["debts"][0]["interest"].get<double>(), 18.89);
    // Rows appear only on request. The check uses contains because operator[] on a const json
    // needs the key to exist.
    EXPECT_FALSE(s.contains("rows"));
    EXPECT_DOUBLE_EQ(methods["avalanche"]["interest"].get<double>(), 893.23);
    EXPECT_EQ(methods["minimums"]["months"], 56);
    EXPECT_EQ(methods["minimums"]["debtFree"], "2031-08");
}

TEST(DebtsCommand, RowsOfOneMethod)
{
    const json all = Json(Debts({ "--budget", "471", "--method", "snowball", "--rows", "--json" }));
    const json& methods = all["methods"];
    ASSERT_EQ(methods.size(), 1u);
    const json& rows = methods["snowball"]["rows"];
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0]["month"], 1);
    EXPECT_EQ(rows[0]["date"], "2027-01");
    // The smallest debt gets its minimum of 25 plus the spare 200, and the others get just their
    // minimums.
    EXPECT_EQ(rows[0]["payments"], json::parse("[225.0, 96.0, 150.0]"));
    // The first month's interest is 8 + 64 + 25 = 97, and 9000 + 97 - 471 = 8626.
    EXPECT_DOUBLE_EQ(rows[0]["balance"].get<double>(), 8626.00);
    EXPECT_EQ(rows[21]["date"], "2028-10");
    EXPECT_DOUBLE_EQ(rows[21]["balance"].get<double>(), 0);

    const CliResult text = RunCli(Debts({ "--budget", "471", "--method", "own", "--rows" }));
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(Field(text.out, "own.months"), "22");
    EXPECT_EQ(Field(text.out, "own.interest"), "982.70");
    // Field gives this text for a name it does not find, which shows that the other methods are
    // left out.
    EXPECT_EQ(Field(text.out, "snowball.months"), "<none>");
    EXPECT_NE(text.out.find("\nmonth,date,Store card,Credit card,Car loan,balance\n"
                            "1,2027-01,225.00,96.00,150.00,8626.00\n"),
        std::string::npos);
}

TEST(DebtsCommand, NamesWithEscapesAndNeverPaidDebts)
{
    // The card's 8.00 of monthly interest eats its whole minimum.
    const std::vector<std::string> args = { "debts", "--debt", "Card\\: gold\\\\x,1:800:12:8",
        "--method", "minimums", "--first-month", "2027-01" };
    const CliResult text = RunCli(args);
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(Field(text.out, "warning"), "At its minimum, the Card: gold\\x,1 is never paid off.");
    EXPECT_EQ(Field(text.out, "minimums.months"), "never");
    std::vector<std::string> withJson = args;
    withJson.push_back("--json");
    // The value is copied out, because the parsed document is a temporary that is gone after this
    // statement.
    const json m = Json(withJson)["methods"]["minimums"];
    // A debt that is never paid off has null figures in JSON, where the text form says never.
    EXPECT_EQ(m["months"], nullptr);
    EXPECT_EQ(m["debtFree"], nullptr);
    EXPECT_EQ(m["debts"][0]["name"], "Card: gold\\x,1");
    EXPECT_EQ(m["debts"][0]["month"], nullptr);
    // The balance stays at 800 and costs 8.00 a month, so 9600 is the interest of 1200 months, or
    // 100 years.
    EXPECT_DOUBLE_EQ(m["interest"].get<double>(), 9600);
}

TEST(DebtsCommand, BadUsageIsOneLine)
{
    struct Case
    {
        std::vector<std::string> args;
        const char* message;
    };
    std::vector<std::string> twentyOne = { "debts", "--budget", "100" };
    // One debt more than the 20 allowed; their minimums total 21, well within the budget of 100.
    for (int i = 0; i < 21; ++i)
        twentyOne.insert(twentyOne.end(), { "--debt", "D:1:1:1" });
    // A budget of 9 covers the minimum of 8 in the single-card cases, so the budget is not what
    // gets them refused. The first case is one cent short of the 271.00 minimums, and 1e400 is too
    // large for a double.
    const Case cases[] = {
        { Debts({ "--budget", "270.99" }),
            "The budget must cover the minimum payments: at least 271.00." },
        { Debts({}), "--budget is needed, except with --method minimums." },
        { Debts({ "--budget", "-1" }), "The budget cannot be negative." },
        { Debts({ "--budget", "nan" }), "--budget must be an amount, not 'nan'." },
        { Debts({ "--budget", "1e400" }), "--budget must be an amount, not '1e400'." },
        { { "debts", "--budget", "9", "--debt", "Card:-800:12:8" },
            "The balance of the Card must be above 0." },
        { { "debts", "--budget", "9", "--debt", "Card:800:-1:8" },
            "The rate of the Card cannot be negative." },
        { { "debts", "--budget", "9", "--debt", "Card:800:1:-8" },
            "The minimum of the Card cannot be negative." },
        { { "debts", "--budget", "9", "--debt", "Card:800:inf:8" },
            "--debt 'Card:800:inf:8': its rate is not a number." },
        { { "debts", "--budget", "9", "--debt", "Card:800:12" },
            "--debt 'Card:800:12': not NAME:BALANCE:RATE:MINIMUM." },
        { { "debts", "--budget", "9", "--debt", "Ca\\rd:800:12:8" },
            "--debt 'Ca\\rd:800:12:8': a \\ in the name stands before : or \\ only." },
        { { "debts", "--budget", "9", "--debt", ":800:12:8" }, "Every debt needs a name." },
        { twentyOne, "At most 20 debts can be listed." },
        { { "debts", "--budget", "9", "--debt", "C:1:1:1", "--first-month", "2027-13" },
            "--first-month must be YYYY-MM, not '2027-13'." },
    };
    for (const Case& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_TRUE(IsOneLineUsageError(r)) << c.message << ": " << r.err;
        // The message is looked for within the error output, so text around it does not matter.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

} // namespace
