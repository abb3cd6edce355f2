/*
 * Checks `compare` three ways: against `mortgage` and `plan` run in-process on the same loans,
 * against fixed output byte for byte, and against the table of scenario fields that defines its
 * keys. The commands go through RunCli, and most results are read back as JSON by the helpers
 * below. The tests that write files put the process id in the name, so that parallel processes do
 * not collide, and remove them at the end.
 */
#include "CliRun.h"

#include "core/mortgage/ScenarioFields.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// A failed run is recorded and gives an empty object, so parsing never sees the empty or partial
// output of an error. EXPECT is used because ASSERT cannot return from a function that has a
// result.
nlohmann::json Json(std::vector<std::string> args)
{
    args.push_back("--json");
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.code, 0) << r.err;
    return r.code == 0 ? nlohmann::json::parse(r.out) : nlohmann::json::object();
}

// Works on a copy, so one base list can be extended several ways.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// std::stod stops at the first character it cannot use, so "1,074.61" would read as 1 if the
// commas stayed.
double Amount(std::string text)
{
    std::erase(text, ',');
    return std::stod(text);
}

// A scenario and the same loan as the options of `mortgage` and `plan`.
struct Case
{
    const char* scenario;
    std::vector<std::string> loan; // the mortgage options
    std::vector<std::string> plan; // the plan options
};

// Each case spells one loan twice, and the two spellings must be kept in step. A has no plan
// options, so it can also be held against `mortgage`; it comes first and is therefore the one the
// others' savings are measured from. The rest add extra payments, a rate change, whole-cent
// rounding and accelerated payments between them.
const Case kCases[] = {
    { "name=A;principal=100000;rate=10;years=25;frequency=monthly;country=us;start=2000-01-01",
        { "--principal", "100000", "--rate", "10", "--years", "25", "--frequency", "monthly",
            "--country", "us", "--start", "2000-01-01" },
        {} },
    { "name=B;principal=250,000;rate=6.5;years=30;frequency=bi-weekly;country=canada;"
      "start=2024-03-15;extra=50@10;rate-change=8@27",
        { "--principal", "250,000", "--rate", "6.5", "--years", "30", "--frequency", "bi-weekly",
            "--country", "canada", "--start", "2024-03-15" },
        { "--extra", "50@10", "--rate-change", "8@27" } },
    { "name=C;principal=30000;rate=7;years=5;frequency=weekly;loan;start=2026-01-01;cents;"
      "extra-once=1000@2026-06-01;extra-yearly=200@3",
        { "--loan", "--principal", "30000", "--rate", "7", "--years", "5", "--frequency", "weekly",
            "--start", "2026-01-01" },
        { "--cents", "--extra-once", "1000@2026-06-01", "--extra-yearly", "200@3" } },
    { "name=D;principal=100000;rate=10;years=25;frequency=bi-weekly;country=canada;"
      "canadian-exact;start=2025-02-28;accelerated",
        { "--principal", "100000", "--rate", "10", "--years", "25", "--frequency", "bi-weekly",
            "--country", "canada", "--canadian-exact", "--start", "2025-02-28" },
        { "--accelerated" } },
};

// Every cell is what `mortgage` and `plan` give for that scenario.
TEST(CompareCommand, EachColumnIsTheMortgageAndItsPlan)
{
    std::vector<std::string> args = { "compare" };
    for (const Case& c : kCases)
        args.insert(args.end(), { "--scenario", c.scenario });
    const nlohmann::json compared = Json(args);
    // The loop indexes this constant array, where reading past its end is undefined, so a wrong
    // count must stop the test here.
    ASSERT_EQ(compared["scenarios"].size(), std::size(kCases));
    const nlohmann::json& first = compared["scenarios"][0];
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        const nlohmann::json& s = compared["scenarios"][i];
        const nlohmann::json plan = Json(With(With({ "plan" }, c.loan), c.plan));
        SCOPED_TRACE(c.scenario);
        EXPECT_EQ(s["payments"], plan["payments"]);
        EXPECT_EQ(s["payoffDate"], plan["payoffDate"]);
        EXPECT_EQ(s["totalInterest"], plan["totalInterest"]);
        // Savings are the first scenario's figure less this one's: 0 for the first itself, and
        // negative for a loan that takes more payments.
        EXPECT_EQ(s["paymentsSaved"].get<int>(),
            first["payments"].get<int>() - plan["payments"].get<int>());
        // No case has points or fees, and without them no APR is given.
        EXPECT_TRUE(s["apr"].is_null());
        // `mortgage` knows none of the plan options, so it is the reference only where there are
        // none. Its payment is a text with grouping commas, hence Amount.
        if (c.plan.empty()) {
            const nlohmann::json mortgage = Json(With({ "mortgage" }, c.loan));
            EXPECT_EQ(s["payment"].get<double>(), Amount(mortgage["texts"]["payment"]));
        } else {
            // The plan's JSON carries the payment unrounded while compare gives it to the cent, so
            // it is rounded here in the same way. The extras in these cases all fall after the
            // first payment, which leaves row 0 with the regular amount.
            EXPECT_EQ(s["payment"].get<double>(),
                plan["rows"][0]["payment"].get<double>() > 0
                    ? std::round(plan["rows"][0]["payment"].get<double>() * 100) / 100
                    : 0.0);
        }
    }
}

TEST(CompareCommand, ReferenceAndVariants)
{
    const nlohmann::json r = Json({ "compare", "--scenario",
        "name=A;principal=100000;rate=10;years=25;frequency=monthly;country=us", "--scenario",
        "name=B;principal=100000;rate=10;years=15;frequency=monthly;country=us;points=1",
        "--vary-years", "15,25", "--vary-rate", "9,10.5" });
    // The payments are already rounded to the cent, so they can be compared exactly. Over 15 years
    // the interest is about 1074.61 * 180 - 100000 = 93430, against 908.70 * 300 - 100000 =
    // 172610, hence more than 79000 saved.
    EXPECT_EQ(r["scenarios"][0]["payment"], 908.70);
    EXPECT_EQ(r["scenarios"][1]["payment"], 1074.61);
    EXPECT_GT(r["scenarios"][1]["interestSaved"].get<double>(), 79000);
    // One point on B raises its APR above the nominal 10 %.
    EXPECT_GT(r["scenarios"][1]["apr"].get<double>(), 10.0);
    // Two terms by two rates. Checking the count first also guards the index used further down.
    ASSERT_EQ(r["variants"].size(), 4u);
    for (const nlohmann::json& v : r["variants"]) {
        // std::to_string writes six decimals, so 10.5 becomes "10.500000" and loses nothing.
        const nlohmann::json m = Json({ "mortgage", "--principal", "100000", "--rate",
            std::to_string(v["rate"].get<double>()), "--years",
            std::to_string(v["years"].get<int>()), "--country", "us", "--schedule" });
        EXPECT_EQ(v["payment"].get<double>(), Amount(m["texts"]["payment"]));
        // The total must equal the running interest in the last row of the schedule, to the last
        // digit.
        EXPECT_EQ(v["totalInterest"], m["schedule"].back()["interestToDate"]);
    }
    // The rates change fastest: 15 years at 9, 15 at 10.5, 25 at 9, 25 at 10.5.
    EXPECT_EQ(r["variants"][1]["years"], 15);
    EXPECT_EQ(r["variants"][1]["rate"], 10.5);
}

TEST(CompareCommand, PayoffBy)
{
    const std::vector<std::string> loan = { "plan", "--principal", "100000", "--rate", "10",
        "--years", "25", "--country", "us", "--start", "2000-01-01", "--cents" };
    const nlohmann::json found = Json(With(loan, { "--payoff-by", "2015-12-31" }));
    // The answer is the smallest extra, to the cent, that meets the date. The two runs below prove
    // it: 137.21 is paid off by the end of 2015, and 137.20 is not.
    EXPECT_EQ(found["extraForPayoff"], 137.21);
    EXPECT_LE(
        Json(With(loan, { "--extra", "137.21" }))["payoffDate"].get<std::string>(), "2015-12-31");
    EXPECT_GT(
        Json(With(loan, { "--extra", "137.20" }))["payoffDate"].get<std::string>(), "2015-12-31");
    // Monthly payments for 25 years from January 2000 end in 2024, so by 2030 no extra is needed.
    // A date before the loan starts cannot be met by any amount. Both cases give a message, not an
    // error.
    const nlohmann::json already = Json(With(loan, { "--payoff-by", "2030-01-01" }));
    EXPECT_TRUE(already["extraForPayoff"].is_null());
    EXPECT_EQ(already["payoffMessage"], "Already paid off by then.");
    EXPECT_EQ(Json(With(loan, { "--payoff-by", "1999-01-01" }))["payoffMessage"],
        "No extra pays it off by then.");
    EXPECT_TRUE(IsOneLineUsageError(RunCli(With(loan, { "--payoff-by", "2015-13-01" }))));
}

TEST(CompareCommand, ScenarioFiles)
{
    const std::filesystem::path dir
        = std::filesystem::temp_directory_path() / ("tm-compare-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string set = (dir / "set.tsc").string();
    std::vector<std::string> args = { "compare" };
    for (const Case& c : kCases)
        args.insert(args.end(), { "--scenario", c.scenario });
    // --save writes the file and still prints the comparison, so the same run gives the expected
    // output. Equality then shows that the file keeps everything the figures depend on.
    const nlohmann::json given = Json(With(args, { "--save", set }));
    const nlohmann::json opened = Json({ "compare", "--file", set });
    EXPECT_EQ(opened, given);
    // The file's set, then the scenarios typed.
    const nlohmann::json more
        = Json({ "compare", "--file", set, "--scenario", "name=E;principal=1000;rate=5;years=1" });
    EXPECT_EQ(more["scenarios"].size(), std::size(kCases) + 1);
    EXPECT_EQ(more["scenarios"][0], given["scenarios"][0]);

    // The principal is a string where a number belongs, so the file is valid JSON and fails only
    // when its members are read.
    std::ofstream((dir / "bad.tsc").string())
        << R"({"tallymereScenarios": 1, "scenarios": [{"name": "A", "principal": "x", "rate": 5, "years": 5}]})";
    // The empty name gives the folder itself, which is not a readable file. All three are failures
    // of the file and exit with 1, where bad options exit with 2.
    for (const char* name : { "bad.tsc", "missing.tsc", "" }) {
        const CliResult r = RunCli({ "compare", "--file", (dir / name).string() });
        EXPECT_EQ(r.code, 1) << name;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // The message gives the path to the member at fault, counting scenarios from 0.
    EXPECT_NE(RunCli({ "compare", "--file", (dir / "bad.tsc").string() })
                  .err.find("scenarios[0].principal: a number is expected"),
        std::string::npos);
    std::filesystem::remove_all(dir);
}

// Every kind of figure a scenario takes, as text (money to the cent) and JSON (every
// digit), and the line each kind of bad value gives, byte for byte: scripts read them.
TEST(CompareCommand, OutputBytes)
{
    // Only B has points and fees, so only B shows an APR. C and D bring in recasting, extras by
    // date and accelerated payments, and the two --vary options add the second table.
    const std::vector<std::string> args = { "compare", "--scenario",
        "name=A;principal=100000;rate=10;years=25;frequency=monthly;country=us;start=2000-01-01",
        "--scenario",
        "name=B;principal=250,000;rate=6.5;years=30;frequency=bi-weekly;country=canada;"
        "start=2024-03-15;extra=50@10;rate-change=8@27;points=1.5;fee=800;fee=350.5;"
        "financed-fee=1200",
        "--scenario",
        "name=C;principal=30000;rate=7;years=5;frequency=weekly;loan;start=2026-01-01;cents;"
        "extra-once=1000@2026-06-01;extra-yearly=200@3;recast",
        "--scenario",
        "name=D;principal=100000;rate=10;years=25;frequency=bi-weekly;country=canada;"
        "canadian-exact;start=2025-02-28;accelerated",
        "--vary-years", "10,15", "--vary-rate", "9,10.5" };
    // A missing APR is an empty cell, not a 0. The savings are measured from A: for C, 300 - 260 =
    // 40 payments and 172610.22 - 5299.00 = 167311.22 of interest.
    EXPECT_EQ(RunCli(args).out,
        R"(name,payment,payments,payoffDate,totalInterest,totalPaid,apr,paymentsSaved,interestSaved
A,908.70,300,2024-12-01,172610.22,272610.22,,0,0.00
B,722.43,647,2048-12-18,315891.88,565891.88,7.992,-347,-143281.66
C,136.83,260,2030-12-19,5299.00,35299.00,,40,167311.22
D,447.24,490,2043-11-27,118933.01,218933.01,,-190,53677.21

years,rate,payment,totalInterest
10,9,1266.76,52010.93
10,10.5,1349.35,61922.00
15,9,1014.27,82567.99
15,10.5,1105.40,98971.81
)");
    // Totals are printed unrounded, so even adding the same amounts in another order can change
    // the last digits and fail this. The payment and the APR are rounded in JSON too, to the cent
    // and to three decimals.
    EXPECT_EQ(RunCli(With(args, { "--json" })).out,
        R"({"scenarios":[{"name":"A","payment":908.7,"payments":300,"payoffDate":"2024-12-01","totalInterest":172610.22366201848,"totalPaid":272610.22366201837,"apr":null,"paymentsSaved":0,"interestSaved":0},{"name":"B","payment":722.43,"payments":647,"payoffDate":"2048-12-18","totalInterest":315891.8808267197,"totalPaid":565891.8808267121,"apr":7.992,"paymentsSaved":-347,"interestSaved":-143281.6571647012},{"name":"C","payment":136.83,"payments":260,"payoffDate":"2030-12-19","totalInterest":5299,"totalPaid":35299,"apr":null,"paymentsSaved":40,"interestSaved":167311.22},{"name":"D","payment":447.24,"payments":490,"payoffDate":"2043-11-27","totalInterest":118933.0087698378,"totalPaid":218933.00876984056,"apr":null,"paymentsSaved":-190,"interestSaved":53677.21489218068}],"variants":[{"years":10,"rate":9,"payment":1266.76,"totalInterest":52010.92850029864},{"years":10,"rate":10.5,"payment":1349.35,"totalInterest":61921.996130656014},{"years":15,"rate":9,"payment":1014.27,"totalInterest":82567.98514912056},{"years":15,"rate":10.5,"payment":1105.4,"totalInterest":98971.8062654903}]}
)");

    // Each part is appended to a valid scenario, so it is the sole cause of its message. A later
    // key replaces an earlier one, which is how "years=31" overrides the 25. The 301 is one past
    // the last payment, 25 * 12 = 300.
    const struct
    {
        const char* part;
        const char* line;
    } bad[] = {
        { "principal", R"(--scenario: 'principal' takes a value (principal=...))" },
        { "principal=x", R"(bad amount 'x')" },
        { "years=31", R"(integer '31' out of range 1 to 30)" },
        { "frequency=daily", R"(bad frequency 'daily': weekly, bi-weekly, monthly, 5, 6 or 7)" },
        { "country=fr", R"(bad country 'fr': canada, us or a code)" },
        { "start=2024-02-30", R"(--scenario: bad start '2024-02-30': YYYY-MM-DD)" },
        { "start", R"(--scenario: bad start '': YYYY-MM-DD)" },
        { "extra=-5", R"(--scenario 'A': "-5": an amount must not be negative)" },
        { "extra", R"(--scenario 'A': "" is not an amount)" },
        { "extra-once=100@301", R"(Scenario "A": payment 301 is outside 1..300)" },
        { "rate-change=x", R"(--scenario 'A': "x" is not a rate)" },
        { "points", R"(--scenario: 'points' takes a value (points=...))" },
        { "fee=-1", R"(Scenario "A": A fee must be an amount of 0 or more.)" },
        { "financed-fee", R"(--scenario: 'financed-fee' takes a value (financed-fee=...))" },
        { "recast=1",
            R"(--scenario: unknown 'recast': name, principal, rate, years, frequency, country, loan, canadian-exact, start, extra, extra-yearly, extra-once, rate-change, recast, cents, accelerated, points, fee or financed-fee)" },
        { "extra-yearly=5", R"(--scenario 'A': "5": "@" and the payment of the year must follow)" },
        { "years", R"(--scenario: 'years' takes a value (years=...))" },
    };
    for (const auto& c : bad) {
        const CliResult r = RunCli({ "compare", "--scenario",
            std::string("name=A;principal=100000;rate=10;years=25;start=2000-01-01;") + c.part });
        EXPECT_EQ(r.err, std::string("tallymere-calc compare: ") + c.line + "\n") << c.part;
    }
    // A missing key cannot be shown by appending a part, so it has a run of its own.
    EXPECT_EQ(RunCli({ "compare", "--scenario", "name=A;rate=10" }).err,
        "tallymere-calc compare: --scenario 'name=A;rate=10': principal, rate and years are "
        "needed\n");
}

// Each line of the scenario's table with an option is a key of --scenario that sets the
// line's member of the file --save writes; the lines without one come with another's
// value (the payment after "@") or with any figure of their part.
TEST(CompareCommand, EachScenarioLineIsAKey)
{
    using tallymere::ScenarioValue;
    const std::filesystem::path file = std::filesystem::temp_directory_path()
        / ("tm-compare-keys-" + std::to_string(::getpid()) + ".tsc");
    // Runs one scenario, saves it over the same file and returns its object from there. The result
    // is a copy, as the parsed document ends with the call.
    const auto saved = [&](const std::string& scenario) {
        EXPECT_EQ(RunCli({ "compare", "--scenario", scenario, "--save", file.string() }).code, 0)
            << scenario;
        std::ifstream in(file);
        return nlohmann::ordered_json::parse(in)["scenarios"][0];
    };
    // The values differ from those tried below, such as bi-weekly against weekly and 25 years
    // against 2; an equal value would change nothing and look like a dead key. The saved result is
    // constant, so [] cannot add a member to it and each one read must already be there.
    const std::string base = "name=A;principal=100000;rate=10;years=25;frequency=bi-weekly;"
                             "start=2000-01-01;extra=0;points=0";
    const nlohmann::ordered_json before = saved(base);
    // Gathers, over all the keys, the members of the file that changed at least once.
    std::set<std::string> reached;
    for (const tallymere::ScenarioField& f : tallymere::kScenarioFields) {
        if (!f.option)
            continue;
        const std::string key(tallymere::ScenarioOptionKey(f));
        SCOPED_TRACE(key);
        const char* value = "";
        switch (f.value) {
        case ScenarioValue::Name:
            value = "=Changed";
            break;
        case ScenarioValue::Amount:
        case ScenarioValue::Number:
            // Where the field also takes a payment, "@2" is added, so that the member holding the
            // payment changes along with the amount.
            value = f.planValue ? "=12.5@2" : "=12.5";
            break;
        case ScenarioValue::Int:
            value = "=2";
            break;
        case ScenarioValue::Frequency:
            value = "=weekly";
            break;
        case ScenarioValue::Country:
            value = "=us";
            break;
        case ScenarioValue::Date:
            value = "=2011-03-04";
            break;
        case ScenarioValue::Entries:
            value = "=7@5";
            break;
        case ScenarioValue::Fees:
            value = "=12.5";
            break;
        case ScenarioValue::Flag:
        // Here the value stays empty and the key stands alone.
        case ScenarioValue::Given:
            break;
        }
        // The key comes after the base, so its value replaces the one given there.
        const nlohmann::ordered_json after = saved(base + ";" + key + value);
        for (const auto& [member, v] : after.items()) {
            // The parts are objects one level down. Their inner names are recorded, not the part's
            // own, because the table lists the inner ones.
            if (v.is_object()) {
                for (const auto& [inner, w] : v.items()) {
                    if (w != before[member][inner])
                        reached.insert(inner);
                }
            } else if (v != before[member]) {
                reached.insert(member);
            }
        }
        const char* part = f.part == tallymere::ScenarioPart::Plan ? "plan"
            : f.part == tallymere::ScenarioPart::Costs             ? "costs"
                                                                   : nullptr;
        // The key must change its own member; a change somewhere else in the file is not enough.
        EXPECT_NE(part ? after[part][f.fileKey] : after[f.fileKey],
            part ? before[part][f.fileKey] : before[f.fileKey]);
    }
    std::filesystem::remove(file);
    // The command's help names every key (words cut at the line ends are joined again).
    std::string help = RunCli({ "compare", "--help" }).out;
    // Turning line ends into blanks lets the pattern find a key that starts a line. The characters
    // required around it keep "rate" from being found in "rate-change", or "extra" in
    // "extra-once".
    std::replace(help.begin(), help.end(), '\n', ' ');
    for (const tallymere::ScenarioField& f : tallymere::kScenarioFields) {
        if (f.option) {
            const std::string key(tallymere::ScenarioOptionKey(f));
            EXPECT_TRUE(std::regex_search(help, std::regex("[ (]" + key + "[,)]"))) << key;
        }
    }
    std::set<std::string> lines;
    for (const tallymere::ScenarioField& f : tallymere::kScenarioFields) {
        if (f.value != ScenarioValue::Given)
            lines.insert(f.fileKey);
    }
    // Equality works both ways: every expected line was changed by some key, and no member changed
    // that the table does not list.
    EXPECT_EQ(reached, lines);
}

TEST(CompareCommand, BadUsageIsOneLine)
{
    const std::string a = "name=A;principal=100000;rate=10;years=25";
    // Thirteen scenarios, each valid alone, must be refused together.
    std::vector<std::string> thirteen = { "compare" };
    for (int i = 0; i < 13; ++i)
        thirteen.insert(thirteen.end(), { "--scenario", a });
    // The last two give one --vary option without the other, which is refused: the variants need
    // both terms and rates.
    const std::vector<std::string> bad[] = {
        { "compare" },
        thirteen,
        { "compare", "--scenario", "name=A;principal=100000;rate=10" },
        { "compare", "--scenario", a + ";colour=red" },
        { "compare", "--scenario", a + ";years=31" },
        { "compare", "--scenario", a + ";start=2024-02-30" },
        { "compare", "--scenario", a + ";extra=-5" },
        { "compare", "--scenario", a + ";extra-once=100@301" },
        { "compare", "--scenario", a + ";principal" },
        { "compare", "--scenario", a, "--vary-years", "10,x", "--vary-rate", "5" },
        { "compare", "--scenario", a, "--vary-years", "10" },
        { "compare", "--scenario", a, "--vary-rate", "10" },
    };
    for (const std::vector<std::string>& args : bad) {
        const CliResult r = RunCli(args);
        EXPECT_TRUE(IsOneLineUsageError(r)) << args.back() << ": " << r.code << " " << r.err;
    }
}

} // namespace
