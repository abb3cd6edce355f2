/*
 * Pins the two written forms of a scenario set: the JSON text of the scenario file and the section
 * and key entries of the settings store. The tests draw on one fixture, Sample(), which they
 * write, compare with expected text in full, read back, or damage in one place to see how the
 * reader answers. Both expected texts and the search strings of the damaged files are tied to the
 * fixture's figures, so changing a figure there means changing them too.
 */
#include "core/mortgage/ScenarioFile.h"
#include "core/mortgage/ScenarioStore.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>

using namespace tallymere;

namespace {

// Two scenarios chosen to differ: the first has a plan and costs and is Canadian, the second has
// neither. Each call builds a fresh set, so a test can compare against Sample() again after it has
// changed its own copy.
ScenarioSet Sample()
{
    Scenario a;
    a.name = "Maison à Laval";
    a.loan.principal = 250000.25;
    a.loan.annualRate = 5.35;
    a.loan.termYears = 25;
    a.loan.frequencyCode = kBiWeekly;
    a.loan.isCanada = true;
    a.loan.canadianExact = true;
    // Both written forms hold only the day, "2026-03-15", so the readers have to put back the same
    // hour for the round trips to compare equal.
    a.loan.date = FromLocal(2026, 3, 15, 12, 0, 0).value();
    a.withPlan = true;
    a.plan.regularExtra = 75;
    a.plan.regularFrom = 3;
    a.plan.yearlyExtra = 1000;
    a.plan.yearlyPayment = 26;
    // One extra placed by payment number and one by date. The first is written with "payment": 40,
    // the second with its date alone: its payment number 0 appears in neither form.
    a.plan.onceExtras = { { 5000, 40, std::nullopt }, { 2500, 0, CalendarDate { 2030, 6, 1 } } };
    a.plan.rateChanges = { { 6.25, 131, std::nullopt } }; // the store keeps rates in hundredths
    a.plan.cents = true;
    a.withCosts = true;
    a.charges.pointsPercent = 1.5;
    a.charges.prepaidFees = { 800, 350.5 };
    a.charges.financedFees = { 1200 };
    Scenario b;
    // withPlan and withCosts stay off here. The file then leaves out "plan" and "costs"
    // altogether, while the store still writes their keys, with plan=0 and costs=0.
    b.name = "Car";
    b.loan.principal = 30000;
    b.loan.annualRate = 7;
    b.loan.termYears = 5;
    b.loan.frequencyCode = kWeekly;
    b.loan.isLoan = true;
    b.loan.date = FromLocal(2026, 1, 1, 12, 0, 0).value();
    ScenarioSet set;
    set.scenarios = { a, b };
    return set;
}

TEST(ScenarioFile, WrittenFileRoundTripsByteForByte)
{
    // Equal scenarios alone would not show a change in member order or number form, so the set
    // that was read is written again and compared as text.
    const std::string written = WriteScenarioSet(Sample());
    const ScenarioSetReading read = ReadScenarioSet(written);
    ASSERT_TRUE(read.set) << read.error;
    EXPECT_EQ(read.set->scenarios, Sample().scenarios);
    EXPECT_EQ(WriteScenarioSet(*read.set), written);
    EXPECT_NE(written.find("\"principal\": 250000.25"), std::string::npos);
    EXPECT_NE(written.find("\"date\": \"2030-06-01\""), std::string::npos);
}

// The bytes of the format: a later change to the writer must not move a member or
// change a number's form, or files written before would no longer round-trip.
TEST(ScenarioFile, WrittenBytesAreTheFormat)
{
    // Amounts and rates keep a decimal part even when whole, as in 75.0, while counts such as
    // "extraFrom": 3 have none. The raw string closes after a line break, so the newline behind
    // the last brace is checked as well.
    EXPECT_EQ(WriteScenarioSet(Sample()), R"({
  "tallymereScenarios": 1,
  "scenarios": [
    {
      "name": "Maison à Laval",
      "principal": 250000.25,
      "rate": 5.35,
      "years": 25,
      "frequency": "bi-weekly",
      "country": "canada",
      "loan": false,
      "canadianExact": true,
      "start": "2026-03-15",
      "plan": {
        "extra": 75.0,
        "extraFrom": 3,
        "yearly": 1000.0,
        "yearlyPayment": 26,
        "once": [
          {
            "amount": 5000.0,
            "payment": 40
          },
          {
            "amount": 2500.0,
            "date": "2030-06-01"
          }
        ],
        "rateChanges": [
          {
            "rate": 6.25,
            "payment": 131
          }
        ],
        "recast": false,
        "cents": true,
        "accelerated": false
      },
      "costs": {
        "points": 1.5,
        "fees": [
          800.0,
          350.5
        ],
        "financedFees": [
          1200.0
        ]
      }
    },
    {
      "name": "Car",
      "principal": 30000.0,
      "rate": 7.0,
      "years": 5,
      "frequency": "weekly",
      "country": "us",
      "loan": true,
      "canadianExact": false,
      "start": "2026-01-01"
    }
  ]
}
)");
}

// Members of a later version are kept where they were, after the known ones.
TEST(ScenarioFile, UnknownMembersAreKept)
{
    // One unknown member goes in at each of three levels: the file, a scenario and a plan. A
    // replace of length 0 inserts; if the text searched for were gone, find would give npos and
    // replace would throw, ending the test.
    std::string text = WriteScenarioSet(Sample());
    text.replace(text.find("\"scenarios\""), 0, "\"author\": \"R\", ");
    text.replace(text.find("\"name\": \"Car\""), 0, "\"colour\": [1, 2], ");
    text.replace(text.find("\"extra\": 75.0"), 0, "\"pause\": {\"months\": 3}, ");
    const ScenarioSetReading read = ReadScenarioSet(text);
    ASSERT_TRUE(read.set) << read.error;
    // The rewritten text is not compared with the edited one, because unknown members move behind
    // the known ones. What must hold is that they survive the first trip and that the second
    // changes nothing more.
    const std::string again = WriteScenarioSet(*read.set);
    // The search strings stop at the opening bracket, since the writer spreads arrays and objects
    // over several lines.
    for (const char* kept : { "\"author\": \"R\"", "\"colour\": [", "\"pause\": {" })
        EXPECT_NE(again.find(kept), std::string::npos) << kept;
    const ScenarioSetReading twice = ReadScenarioSet(again);
    ASSERT_TRUE(twice.set);
    EXPECT_EQ(WriteScenarioSet(*twice.set), again);
}

// Changes the first match only, so the search text has to single out the scenario meant: "years":
// 5 passes over the first scenario's "years": 25 and hits the second.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE does not stop the test, and replace at npos would throw, so a missing text leaves
    // the string as it was.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Each case has one fault, and the whole message is compared, path included. Indexes in a path
// count from 0, so scenarios[1] is "Car".
TEST(ScenarioFile, HostileFilesAreRefusedWithTheirMember)
{
    const std::string good = WriteScenarioSet(Sample());
    // Ten thousand empty scenarios come to about 30 KB, well under the size limit, so it is the
    // limit on their number that has to refuse them.
    std::string many = "{\"tallymereScenarios\": 1, \"scenarios\": [";
    for (int i = 0; i < 10000; ++i)
        many += std::string(i ? "," : "") + "{}";
    many += "]}";
    // An empty error marks a text that must be accepted. The 200 nested brackets are valid JSON,
    // so only the depth can be the reason for refusing them.
    const struct
    {
        std::string text;
        std::string error;
    } cases[] = {
        { good.substr(0, good.size() / 2), "the file is not JSON" },
        { std::string(2 * 1024 * 1024, ' '), "the file is larger than 1 MB" },
        { std::string(200, '[') + std::string(200, ']'), "the file is nested too deep" },
        { "[]", "the file: an object is expected" }, { "{}", "tallymereScenarios: 1 is expected" },
        { Replaced(good, "\"tallymereScenarios\": 1", "\"tallymereScenarios\": 2"),
            "tallymereScenarios: 1 is expected" },
        { "{\"tallymereScenarios\": 1}", "scenarios: is missing" },
        { many, "scenarios: at most 12 are allowed" },
        { Replaced(good, "\"principal\": 30000.0", "\"principal\": \"30000\""),
            "scenarios[1].principal: a number is expected" },
        { Replaced(good, "\"years\": 5", "\"years\": 5.5"),
            "scenarios[1].years: a whole number is expected" },
        { Replaced(good, "\"years\": 5", "\"years\": 31"),
            "scenarios[1].years: a whole number from 1 to 30 is expected" },
        { Replaced(good, "\"frequency\": \"weekly\"", "\"frequency\": \"daily\""),
            "scenarios[1].frequency: weekly, bi-weekly or monthly is expected" },
        { Replaced(good, "\"country\": \"us\"", "\"country\": 12"),
            "scenarios[1].country: a text is expected" },
        { Replaced(good, "\"start\": \"2026-01-01\"", "\"start\": \"2026-02-30\""),
            "scenarios[1].start: a date YYYY-MM-DD is expected" },
        { Replaced(good, "\"loan\": true", "\"loan\": 1"),
            "scenarios[1].loan: true or false is expected" },
        { Replaced(good, "\"rate\": 5.35", "\"rate\": -1"),
            "scenarios[0].rate: a number from 0.0 to 100.0 is expected" },
        { Replaced(good, "\"amount\": 5000.0", "\"amount\": null"),
            "scenarios[0].plan.once[0].amount: a number is expected" },
        { Replaced(good, "\"payment\": 131", "\"date\": \"2030-01-01\", \"payment\": 131"),
            "scenarios[0].plan.rateChanges[0]: a payment or a date is expected" },
        { Replaced(good, "350.5", "-350.5"),
            "scenarios[0].costs.fees[1]: an amount of 0 or more is expected" },
        { Replaced(good, "\"plan\": {", "\"plan\": [], \"x\": {"),
            "scenarios[0].plan: an object is expected" },
        { Replaced(good, "\"name\": \"Car\",", "\"name\": \"Car\", \"principal\": 1, "),
            "" }, // a member twice is read once
    };
    for (const auto& c : cases) {
        const ScenarioSetReading read = ReadScenarioSet(c.text);
        if (c.error.empty()) {
            EXPECT_TRUE(read.set) << read.error;
            continue;
        }
        EXPECT_FALSE(read.set) << c.error;
        EXPECT_EQ(read.error, c.error);
    }
}

// The store's keys and values, one per figure, as every earlier version wrote them.
TEST(ScenarioFile, StoreKeysAreTheFormat)
{
    MemoryConfigStore store;
    SaveScenarioSet(store, Sample().scenarios);
    std::ostringstream written;
    // Numbers are written bare and texts in quotes, so a key that changed its type shows too: 0 is
    // not '0'.
    for (const auto& [key, value] : store.entries()) {
        written << key.first << "/" << key.second << "=";
        if (const auto* n = std::get_if<std::int32_t>(&value))
            written << *n << "\n";
        else
            written << "'" << std::get<std::string>(value) << "'\n";
    }
    // Amounts are texts in cents, so 250000.25 is '25000025', and a zero amount is '00'. The
    // yearly rate stays a decimal text, '5.35', but a rate change of 6.25 from payment 131 is
    // '625@131'. Entries of a list are joined with semicolons.
    EXPECT_EQ(written.str(), R"(scenario1/accelerated=0
scenario1/canada=1
scenario1/canadianexact=1
scenario1/cents=1
scenario1/costs=1
scenario1/extra='7500'
scenario1/extrafrom=3
scenario1/fees='80000@1;35050@1'
scenario1/financedfees='120000@1'
scenario1/frequency=6
scenario1/loan=0
scenario1/name='Maison à Laval'
scenario1/once='500000@40;250000@2030-06-01'
scenario1/plan=1
scenario1/points='1.5'
scenario1/principal='25000025'
scenario1/rate='5.35'
scenario1/rates='625@131'
scenario1/recast=0
scenario1/start='2026-03-15'
scenario1/yearly='100000'
scenario1/yearlypayment=26
scenario1/years=25
scenario2/accelerated=0
scenario2/canada=0
scenario2/canadianexact=0
scenario2/cents=0
scenario2/costs=0
scenario2/extra='00'
scenario2/extrafrom=1
scenario2/fees=''
scenario2/financedfees=''
scenario2/frequency=5
scenario2/loan=1
scenario2/name='Car'
scenario2/once=''
scenario2/plan=0
scenario2/points='0'
scenario2/principal='3000000'
scenario2/rate='7'
scenario2/rates=''
scenario2/recast=0
scenario2/start='2026-01-01'
scenario2/yearly='00'
scenario2/yearlypayment=1
scenario2/years=5
scenarios/count=2
)");
}

// The last set comes back from the store as it was; a damaged key keeps the new
// scenario's value, and no more than 12 are read.
TEST(ScenarioFile, StoreKeepsTheLastSet)
{
    MemoryConfigStore store;
    SaveScenarioSet(store, Sample().scenarios);
    EXPECT_EQ(LoadScenarioSet(store), Sample().scenarios);
    // One text that is no number and one number outside 1 to 30. Each falls back by itself, to 0
    // and 25, without touching the rest of its scenario or the other one.
    store.WriteText("scenario2", "rate", "fast");
    store.WriteInt("scenario2", "years", 99);
    const std::vector<Scenario> damaged = LoadScenarioSet(store);
    ASSERT_EQ(damaged.size(), 2u);
    EXPECT_EQ(damaged[1].loan.annualRate, 0);
    EXPECT_EQ(damaged[1].loan.termYears, 25);
    EXPECT_EQ(damaged[0], Sample().scenarios[0]);
    // Only two sections exist, yet the count is believed up to the limit: the scenarios without a
    // section are filled with a new scenario's values.
    store.WriteInt(kScenariosSection, "count", 5000);
    EXPECT_EQ(LoadScenarioSet(store).size(), kMaxScenarios);
}

// A set that shrinks leaves the store as the smaller set alone would: no section of a
// scenario past its end stays behind. A key of another program's there is its own.
TEST(ScenarioFile, SmallerSetDropsTheScenariosPastIt)
{
    MemoryConfigStore store;
    SaveScenarioSet(store, std::vector<Scenario>(kMaxScenarios));
    // The foreign key sits in a section that the smaller set gives up, so dropping that section
    // whole would lose it.
    store.WriteText("scenario12", "note", "not ours");
    SaveScenarioSet(store, Sample().scenarios);
    // The expected store is made by the same save into an empty one, so any key left over from the
    // larger set makes the two differ.
    MemoryConfigStore fresh;
    SaveScenarioSet(fresh, Sample().scenarios);
    fresh.WriteText("scenario12", "note", "not ours");
    EXPECT_EQ(store.entries(), fresh.entries());
}

} // namespace
