// tallymere-calc cashflow.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliRun.h"

namespace {

using Json = nlohmann::ordered_json;

// ordered_json keeps the keys as they were printed, so comparing this list checks their order as
// well as their names.
std::vector<std::string> KeysOf(const Json& j)
{
    std::vector<std::string> keys;
    for (const auto& item : j.items())
        keys.push_back(item.key());
    return keys;
}

// Puts the command and --json ahead of the options; the list is a copy, so the caller's stays as
// it was.
std::vector<std::string> With(std::vector<std::string> args)
{
    args.insert(args.begin(), { "cashflow", "--json" });
    return args;
}

} // namespace

// Three runs cover the two shapes of the JSON output: dated flows, plain flows with two rates of
// return, and plain flows with every rate option given.
TEST(CashFlowCommand, ReferenceFiguresAndKeys)
{
    const CliResult dated
        = RunCli(With({ "--flow", "-10000@2008-01-01", "--flow", "2750@2008-03-01", "--flow",
            "4250@2008-10-30", "--flow", "3250@2009-02-15", "--flow", "2750@2009-04-01" }));
    ASSERT_EQ(dated.code, 0) << dated.err;
    const Json d = Json::parse(dated.out);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string> { "mode", "xnpv", "xirrs", "xirr" }));
    EXPECT_EQ(d["mode"], "date");
    EXPECT_TRUE(d["xnpv"].is_null()); // no --rate
    EXPECT_NEAR(d["xirr"].get<double>(), 37.336253, 5e-7);
    EXPECT_EQ(d["xirrs"].size(), 1u);

    // With x = 1 + rate, -100x² + 230x - 132 = 0 gives x = (230 ± 10) / 200, that is 1.1 and 1.2,
    // so the rates are exactly 10 % and 20 %.
    const CliResult two = RunCli(With({ "--flow", "-100", "--flow", "230", "--flow", "-132" }));
    ASSERT_EQ(two.code, 0) << two.err;
    const Json t = Json::parse(two.out);
    EXPECT_EQ(KeysOf(t),
        (std::vector<std::string> { "mode", "periods", "npv", "nfv", "irrs", "irr", "message",
            "mirr", "payback", "discountedPayback" }));
    ASSERT_EQ(t["irrs"].size(), 2u);
    EXPECT_NEAR(t["irrs"][0].get<double>(), 10, 1e-9);
    EXPECT_NEAR(t["irrs"][1].get<double>(), 20, 1e-9);
    // With two rates neither is singled out: irr is null, and the message lists both.
    EXPECT_TRUE(t["irr"].is_null());
    EXPECT_EQ(t["message"], "These flows have 2 rates of return: 10.00 % and 20.00 %.");

    const CliResult all = RunCli(With({ "--flow", "-120000", "--flow", "39000", "--flow", "30000",
        "--flow", "21000", "--flow", "37000", "--flow", "46000", "--rate", "10", "--finance-rate",
        "10", "--reinvest-rate", "12" }));
    ASSERT_EQ(all.code, 0) << all.err;
    const Json a = Json::parse(all.out);
    // Six flows span five periods, because the first one falls at time 0.
    EXPECT_EQ(a["periods"], 5);
    EXPECT_NEAR(a["mirr"].get<double>(), 12.61, 0.005);
    // The first flow is not discounted and the flow after n periods is divided by 1.1 to the power
    // n. The future value is the same sum carried forward five periods.
    EXPECT_NEAR(a["npv"].get<double>(),
        -120000 + 39000 / 1.1 + 30000 / std::pow(1.1, 2) + 21000 / std::pow(1.1, 3)
            + 37000 / std::pow(1.1, 4) + 46000 / std::pow(1.1, 5),
        1e-6);
    EXPECT_NEAR(a["nfv"].get<double>(), a["npv"].get<double>() * std::pow(1.1, 5), 1e-6);
    EXPECT_FALSE(a.contains("message"));
}

TEST(CashFlowCommand, TextIsOneNameAndValueALine)
{
    // The leading 0 takes up period 0 and moves each later flow one period on: -10000 / 1.1 + 3000
    // / 1.21 + 4200 / 1.331 + 6800 / 1.4641 = 1188.443.
    const CliResult r = RunCli({ "cashflow", "--flow", "0", "--flow", "-10000", "--flow", "3000x1",
        "--flow", "4200", "--flow", "6800", "--rate", "10" });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Field(r.out, "mode"), "period");
    EXPECT_EQ(Field(r.out, "npv").substr(0, 8), "1188.443");
    EXPECT_EQ(Field(r.out, "mirr"), "");
    EXPECT_EQ(Field(r.out, "irrs"), Field(r.out, "irr"));
    const CliResult none = RunCli({ "cashflow", "--flow", "5", "--flow", "6" });
    EXPECT_EQ(Field(none.out, "irrs"), "");
    EXPECT_EQ(Field(none.out, "message"), "No rate of return: the flows do not change sign.");
}

// Covers a repeat count on the first flow, counts of 0 and 10000, dated and plain flows mixed,
// figures that are not finite, a rate of -100 (where 1 + rate is zero and cannot divide), and
// flows given both as options and as a file.
TEST(CashFlowCommand, BadUsageIsOneLine)
{
    const std::vector<std::vector<std::string>> cases = {
        { "cashflow" },
        { "cashflow", "--flow", "-100x2", "--flow", "5" },
        { "cashflow", "--flow", "-100", "--flow", "5x0" },
        { "cashflow", "--flow", "-100", "--flow", "5x10000" },
        { "cashflow", "--flow", "-100", "--flow", "5@2008-01-01" },
        { "cashflow", "--flow", "-100@1899-12-31" },
        { "cashflow", "--flow", "-100@10000-01-01" },
        { "cashflow", "--flow", "nan", "--flow", "5" },
        { "cashflow", "--flow", "-100", "--flow", "inf" },
        { "cashflow", "--flow", "-100", "--flow", "5", "--rate", "nan" },
        { "cashflow", "--flow", "-100", "--flow", "5", "--rate", "-100" },
        { "cashflow", "--flow", "-100", "--flow", "5", "--finance-rate", "x" },
        { "cashflow", "--flow", "-100", "--file", "f.csv" },
    };
    for (const auto& args : cases) {
        const CliResult r = RunCli(args);
        EXPECT_TRUE(IsOneLineUsageError(r)) << args.back() << ": " << r.code << " " << r.err;
    }
    // 1001 flows are refused. Dropping the last "--flow" and its value leaves 1000, which must
    // pass, so the limit is checked from both sides. The first flow is negative so that the signs
    // change.
    std::vector<std::string> many = { "cashflow" };
    for (int i = 0; i < 1001; ++i)
        many.insert(many.end(), { "--flow", i == 0 ? "-1" : "1" });
    EXPECT_TRUE(IsOneLineUsageError(RunCli(many)));
    many.resize(many.size() - 2);
    EXPECT_EQ(RunCli(many).code, 0);
}

TEST(CashFlowCommand, ReadsItsCsvFile)
{
    const std::string dir = ::testing::TempDir();
    const std::string good = dir + "/flows.csv";
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // command opens it.
    std::ofstream(good) << "amount,repeat\n-100,1\n230,1\n-132,1\n";
    const CliResult r = RunCli(With({ "--file", good }));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Json::parse(r.out)["irrs"].size(), 2u);

    const std::string bad = dir + "/bad.csv";
    std::ofstream(bad) << "date,amount\n2008-01-01,-5\n2008-02-30,5\n";
    const CliResult refused = RunCli(With({ "--file", bad }));
    EXPECT_TRUE(IsOneLineUsageError(refused));
    EXPECT_NE(refused.err.find("Line 3: "), std::string::npos) << refused.err;

    // A file that cannot be read exits with 1, whereas bad contents are a usage error with 2.
    // /dev/zero never ends, so the reader has to give up by itself for this test to finish.
    const CliResult missing = RunCli(With({ "--file", dir + "/none.csv" }));
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(RunCli(With({ "--file", "/dev/zero" })).code, 1);
    std::remove(good.c_str());
    std::remove(bad.c_str());
}
