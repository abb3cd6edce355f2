/*
 * Runs the plan command through RunCli and checks its text lines, its CSV, its JSON and its
 * refusals. Plan() builds a complete argument list for one base loan, so a case states just the
 * options it is about. Two tables feed the parameterized tests: kFigures holds runs that must
 * succeed with exact figures, and kBad holds runs that must end in a one-line usage error naming
 * the option. The remaining tests read a single run more closely.
 */
#include "CliRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// 100,000 at 10 % over 25 years, United States, first payment 1 Jan 2000, monthly unless
// more says otherwise.
std::vector<std::string> Plan(std::vector<std::string> more)
{
    std::vector<std::string> args = { "plan", "--principal", "100000", "--rate", "10", "--years",
        "25", "--country", "us", "--start", "2000-01-01" };
    // The monthly default goes in only when the case brings no --frequency of its own, so the
    // command never sees the option twice. The parameter is taken by value because it is extended
    // here.
    if (std::find(more.begin(), more.end(), "--frequency") == more.end())
        more.insert(more.end(), { "--frequency", "monthly" });
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The figures are held as text and compared with the printed fields, so each digit has to match
// and no tolerance hides a cent.
struct FigureCase
{
    const char* name;
    std::vector<std::string> more;
    const char* payments;
    const char* lastPayment;
    const char* payoffDate;
    // Counted against the plan without the extra money: 300 - 211 = 89 for the extra 100 a month,
    // and 25 * 26 = 650, less 489, is 161 for the accelerated bi-weekly plan.
    const char* paymentsSaved;
};

const FigureCase kFigures[] = {
    { "CentsPlain", { "--cents" }, "300", "909.41", "2024-12-01", "0" },
    { "CentsRegularExtra", { "--cents", "--extra", "100" }, "211", "825.84", "2017-07-01", "89" },
    { "AcceleratedBiWeekly", { "--cents", "--frequency", "bi-weekly", "--accelerated" }, "489",
        "100.78", "2018-09-15", "161" },
    // A renewal at the same rate keeps the payment: the plan is as without it.
    { "RenewalAtTheSameRate", { "--cents", "--extra", "100", "--rate-change", "10@61" }, "211",
        "825.84", "2017-07-01", "89" },
    { "AcceleratedWithARateChange",
        { "--cents", "--frequency", "bi-weekly", "--accelerated", "--rate-change", "8@27" }, "382",
        "146.09", "2014-08-09", "67" },
};

class PlanFigures : public ::testing::TestWithParam<FigureCase>
{
};

TEST_P(PlanFigures, TextLinesThenCsv)
{
    const FigureCase& c = GetParam();
    const CliResult r = RunCli(Plan(c.more));
    // ASSERT ends the case here, since after a failed run the field checks would add nothing but
    // noise.
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Field(r.out, "payments"), c.payments);
    EXPECT_EQ(Field(r.out, "lastPayment"), c.lastPayment);
    EXPECT_EQ(Field(r.out, "payoffDate"), c.payoffDate);
    EXPECT_EQ(Field(r.out, "paymentsSaved"), c.paymentsSaved);
    // The newlines at both ends make this match a whole line, so the CSV must come after at least
    // one line of text. The position found is that of the leading newline.
    const std::size_t header = r.out.find("\nn,date,payment,extra,interest,principal,balance\n");
    ASSERT_NE(header, std::string::npos);
    // One CSV row per payment after the header.
    std::size_t rows = 0;
    // Starts at the newline that ends the header. A newline with text after it opens another row,
    // and the last newline of the output, where at + 1 equals the size, ends the count.
    for (std::size_t at = r.out.find('\n', header + 1); at + 1 < r.out.size();
         at = r.out.find('\n', at + 1))
        ++rows;
    EXPECT_EQ(std::to_string(rows), c.payments);
}

// GoogleTest puts this name into the test's own name, so names in the table must be unique and
// made of letters and digits, without spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Plan, PlanFigures, ::testing::ValuesIn(kFigures),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanCommand, JsonHasTheKeysAndCentsAsCurrency)
{
    const CliResult r = RunCli(Plan({ "--json", "--cents", "--extra", "100" }));
    ASSERT_EQ(r.code, 0) << r.err;
    // ordered_json keeps keys in the order of the text, where plain json would sort them. The two
    // key lists below therefore check the order as well as the names.
    const auto j = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> keys;
    for (const auto& item : j.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys,
        (std::vector<std::string> { "payments", "lastPayment", "payoffDate", "totalInterest",
            "plainPayments", "plainInterest", "paymentsSaved", "interestSaved",
            "paymentAfterChanges", "rows" }));
    // Extra money alone leaves the scheduled payment as it was; it shortens the plan from 300
    // payments to 211 instead.
    EXPECT_EQ(j["paymentAfterChanges"], 908.7);
    EXPECT_EQ(j["payments"], 211);
    EXPECT_EQ(j["plainPayments"], 300);
    EXPECT_EQ(j["payoffDate"], "2017-07-01");
    ASSERT_EQ(j["rows"].size(), 211u);
    const auto& first = j["rows"][0];
    std::vector<std::string> rowKeys;
    for (const auto& item : first.items())
        rowKeys.push_back(item.key());
    EXPECT_EQ(rowKeys,
        (std::vector<std::string> {
            "n", "date", "payment", "extra", "interest", "principal", "balance" }));
    EXPECT_EQ(first["n"], 1);
    EXPECT_EQ(first["date"], "2000-01-01");
    // Whole cents written as currency, not as their binary neighbours.
    EXPECT_NE(r.out.find("\"payment\":908.7,\"extra\":100,\"interest\":833.33"), std::string::npos);
    EXPECT_EQ(j["plainInterest"], 172610.71);
}

// The scheduled payment in force after the last recast: 10,000 more on payment 12
// lowers it from 908.70.
TEST(PlanCommand, PaymentAfterTheLastChange)
{
    // After 12 payments about 99,052.97 is owed. Taking 10,000 off and spreading the rest over the
    // same remaining payments scales the payment in proportion: 908.70 * 89,052.97 / 99,052.97 =
    // 816.96.
    const CliResult r = RunCli(Plan({ "--cents", "--recast", "--extra-once", "10000@12" }));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Field(r.out, "paymentAfterChanges"), "816.96");
}

struct BadCase
{
    const char* name;
    std::vector<std::string> more;
    const char* option; // the option the message names
};

// The base loan has 300 payments, from 2000-01-01 to 2024-12-01, so 301, 1999-12-31 and 2024-12-02
// each lie one step outside. The last case sets a weekly frequency so that accelerating is allowed
// and the clash with --recast is what gets refused.
const BadCase kBad[] = {
    { "NegativeExtra", { "--extra", "-5" }, "--extra" },
    { "NanExtra", { "--extra", "nan" }, "--extra" },
    { "InfRate", { "--rate-change", "inf@12" }, "--rate-change" },
    { "FromBeyondTerm", { "--extra", "100@301" }, "--extra" },
    { "OncePaymentZero", { "--extra-once", "500@0" }, "--extra-once" },
    { "OncePaymentBeyondTerm", { "--extra-once", "500@301" }, "--extra-once" },
    { "OnceBeforeStart", { "--extra-once", "500@1999-12-31" }, "--extra-once" },
    { "OnceAfterTheLastPayment", { "--extra-once", "500@2024-12-02" }, "--extra-once" },
    { "RateChangeBeyondTerm", { "--rate-change", "5@400" }, "--rate-change" },
    { "RateChangeNotADate", { "--rate-change", "5@2001-02-30" }, "--rate-change" },
    { "YearlyK13", { "--extra-yearly", "100@13" }, "--extra-yearly" },
    { "YearlyWithoutK", { "--extra-yearly", "100" }, "--extra-yearly" },
    { "AcceleratedMonthly", { "--accelerated" }, "--accelerated" },
    { "AcceleratedRecast", { "--frequency", "weekly", "--accelerated", "--recast" },
        "--accelerated" },
};

class PlanBadValue : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(PlanBadValue, ExitsTwoWithOneLine)
{
    const CliResult r = RunCli(Plan(GetParam().more));
    // The message must also begin with the command and the option: rfind with position 0 matches
    // at the very start or not at all. The colon after the option keeps --extra from passing for
    // --extra-once.
    EXPECT_TRUE(IsOneLineUsageError(r)) << r.code << " " << r.err;
    // Why: the option named, as its first word after the command's.
    EXPECT_EQ(r.err.rfind(std::string("tallymere-calc plan: ") + GetParam().option + ":", 0), 0u)
        << r.err;
}

INSTANTIATE_TEST_SUITE_P(Plan, PlanBadValue, ::testing::ValuesIn(kBad),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
