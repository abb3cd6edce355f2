// tallymere-calc tvm, and the rates the mortgage command's JSON states.

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliRun.h"
#include "cli/MortgageOptions.h"

namespace {

using Json = nlohmann::ordered_json;

Json JsonOf(const CliResult& r)
{
    return Json::parse(r.out);
}

// Json is the ordered variant, so the keys come in the order of the text and a comparison with a
// list checks that order.
std::vector<std::string> KeysOf(const Json& j)
{
    std::vector<std::string> keys;
    for (const auto& item : j.items())
        keys.push_back(item.key());
    return keys;
}

// 100,000 received, 10 % compounded semi-annually, 300 monthly payments.
std::vector<std::string> Canadian(std::vector<std::string> args)
{
    // The test's options go after the shared ones. With 12 payments and 2 compoundings a year, 10
    // % means 5 % per half-year, which is 1.05^(1/6) - 1 = 0.81648 % a month.
    std::vector<std::string> all = { "tvm", "--json", "--n", "300", "--pv", "100000", "--fv", "0",
        "--py", "12", "--cy", "2" };
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

} // namespace

TEST(TvmCommand, PaymentAndTheRateBackAtFullPrecision)
{
    const CliResult pmt = RunCli(Canadian({ "--solve", "pmt", "--rate", "10" }));
    ASSERT_EQ(pmt.code, 0) << pmt.err;
    const Json solved = JsonOf(pmt);
    EXPECT_EQ(KeysOf(solved),
        (std::vector<std::string> {
            "solved", "n", "rate", "pv", "pmt", "fv", "periodicRate", "effectiveRate" }));
    EXPECT_EQ(solved["solved"], true);
    const double payment = solved["pmt"].get<double>();
    // The sign tells the direction of the money: 100,000 comes in as a positive figure, so the
    // payment going out is negative.
    EXPECT_NEAR(payment, -894.48722, 5e-6);
    EXPECT_NEAR(solved["periodicRate"].get<double>(), 0.8164846, 1e-7);
    // Two half-years at 5 %: 1.05^2 = 1.1025, which is 10.25 % a year.
    EXPECT_NEAR(solved["effectiveRate"].get<double>(), 10.25, 1e-9);

    // The payment as printed, digit for digit, gives 10 % back to nine digits.
    const CliResult rate = RunCli(Canadian({ "--solve", "rate", "--pmt", solved["pmt"].dump() }));
    // dump() writes enough digits to read back as the same double, so nothing is lost between the
    // two runs. A payment rounded to cents would miss the 1e-9 below.
    ASSERT_EQ(rate.code, 0) << rate.err;
    EXPECT_NEAR(JsonOf(rate)["rate"].get<double>(), 10, 1e-9) << rate.out;
    // With one solution the list is present and empty rather than left out.
    EXPECT_EQ(JsonOf(rate)["otherRates"], Json::array());
}

// Where two rates solve the figures, the one nearest 0 and the other in otherRates.
TEST(TvmCommand, OtherRatesThatSolveTheFigures)
{
    // The second payment and the future value fall together, so the flows are -100, 230 and 230 -
    // 362 = -132. They come to zero at 10 % (209.09 - 109.09 = 100) and at 20 % (191.67 - 91.67 =
    // 100).
    const std::vector<std::string> args = { "tvm", "--solve", "rate", "--n", "2", "--pv", "-100",
        "--pmt", "230", "--fv", "-362", "--py", "1", "--cy", "1" };
    std::vector<std::string> json = args;
    json.push_back("--json");
    const CliResult r = RunCli(json);
    ASSERT_EQ(r.code, 0) << r.err;
    const Json j = JsonOf(r);
    EXPECT_NEAR(j["rate"].get<double>(), 10, 1e-7);
    ASSERT_EQ(j["otherRates"].size(), 1u) << r.out;
    EXPECT_NEAR(j["otherRates"][0].get<double>(), 20, 1e-7);
    const CliResult text = RunCli(args);
    ASSERT_EQ(text.code, 0) << text.err;
    // Text output carries the second rate as well. Just the start is compared, as more digits may
    // follow.
    EXPECT_EQ(Field(text.out, "otherRates").substr(0, 5), "20.00") << text.out;
}

TEST(TvmCommand, TextIsOneNameAndValueALine)
{
    // No --py is given, and the monthly rate of 0.81648 below shows that 12 payments a year is the
    // default.
    const CliResult r = RunCli({ "tvm", "--solve", "n", "--rate", "10", "--pv", "100000", "--pmt",
        "-1000", "--fv", "0", "--cy", "2" });
    ASSERT_EQ(r.code, 0) << r.err;
    // The number of payments is left as a fraction and not rounded up to 209. The match stops
    // inside the number, so digits after it are not fixed.
    EXPECT_EQ(r.out.rfind("solved: true\nn: 208.4998173", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nrate: 10\npv: 100000\npmt: -1000\nfv: 0\nperiodicRate: 0.81648"),
        std::string::npos)
        << r.out;
}

// No figure solving the four given is an answer: exit 0, the four given and why.
TEST(TvmCommand, NotSolvedSaysWhy)
{
    // Present and future value are both positive and the payment is 0, so at any rate above -100 %
    // the discounted sum stays above zero.
    const CliResult r = RunCli({ "tvm", "--json", "--solve", "rate", "--n", "10", "--pv", "100",
        "--pmt", "0", "--fv", "100" });
    ASSERT_EQ(r.code, 0) << r.err;
    const Json j = JsonOf(r);
    // The rate is absent altogether, as are the two rates worked out from it, so a reader of the
    // JSON cannot take a placeholder for an answer.
    EXPECT_EQ(
        KeysOf(j), (std::vector<std::string> { "solved", "n", "pv", "pmt", "fv", "message" }));
    EXPECT_EQ(j["solved"], false);
    EXPECT_EQ(j["message"], "No interest rate gives these figures.");
}

TEST(TvmCommand, BadUsage)
{
    // Complete once --solve pmt is added, so each case built on it has one thing wrong.
    const std::vector<std::string> four
        = { "--n", "300", "--rate", "10", "--pv", "100000", "--fv", "0" };
    const auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> all = { "tvm" };
        all.insert(all.end(), four.begin(), four.end());
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The number with a line break inside checks that the error stays on one line even when the
    // bad value itself would break it.
    const std::vector<std::vector<std::string>> cases = {
        with({}), // no --solve
        with({ "--solve", "i" }),
        with({ "--solve", "pmt", "--rate", "9" }), // given twice
        with({ "--solve", "fv" }), // the solved figure given too
        { "tvm", "--solve", "pmt", "--n", "300", "--rate", "10", "--pv", "100000" }, // one missing
        with({ "--solve", "pmt", "--py", "0" }),
        with({ "--solve", "pmt", "--py", "366" }),
        with({ "--solve", "pmt", "--cy", "2.5" }),
        { "tvm", "--solve", "pmt", "--n", "nan", "--rate", "10", "--pv", "1", "--fv", "0" },
        { "tvm", "--solve", "pmt", "--n", "300", "--rate", "inf", "--pv", "1", "--fv", "0" },
        { "tvm", "--solve", "pmt", "--n", "0", "--rate", "10", "--pv", "1", "--fv", "0" },
        { "tvm", "--solve", "pmt", "--n", "-5", "--rate", "10", "--pv", "1", "--fv", "0" },
        { "tvm", "--solve", "pmt", "--n", "3\n00", "--rate", "10", "--pv", "1", "--fv", "0" },
    };
    for (const auto& args : cases) {
        const CliResult r = RunCli(args);
        // The whole command line, printed on failure, since the cases have no names.
        std::string shown;
        for (const auto& a : args)
            shown += a + " ";
        EXPECT_TRUE(IsOneLineUsageError(r)) << shown << "\n" << r.code << r.out << r.err;
    }
}

// The mortgage's JSON ends with the rate its schedule charges; what came before is as it was.
TEST(TvmCommand, MortgageJsonEndsWithTheRatesCharged)
{
    const CliResult r = RunCli({ "mortgage", "--json", "--principal", "100000", "--rate", "10",
        "--years", "25", "--country", "canada", "--start", "2024-01-15" });
    ASSERT_EQ(r.code, 0) << r.err;
    const Json j = JsonOf(r);
    // The result table's members in its order, the schedule only with --schedule.
    std::vector<std::string> names
        = tallymere::cli::ResultNames(tallymere::cli::MortgageResultTable());
    // Removes the element by value. The list comes from the command's own table, so a member added
    // there is expected here without a change to this test.
    std::erase(names, "schedule");
    EXPECT_EQ(KeysOf(j), names);
    EXPECT_EQ(names.back(), "rates");
    EXPECT_EQ(KeysOf(j["rates"]), (std::vector<std::string> { "perPayment", "effectiveAnnual" }));
    // The same monthly rate that tvm gives for 10 % compounded twice a year, so --country canada
    // implies semi-annual compounding.
    EXPECT_NEAR(j["rates"]["perPayment"].get<double>(), 0.81648, 1e-5);
    EXPECT_NEAR(j["rates"]["effectiveAnnual"].get<double>(), 10.25, 1e-5);
    // Full precision, not the shown text's two decimals.
    EXPECT_NE(j["rates"]["effectiveAnnual"].get<double>(), 10.25);
}
