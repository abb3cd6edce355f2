#include "core/mortgage/ScenarioFields.h"
#include "core/mortgage/ScenarioFile.h"
#include "core/mortgage/ScenarioStore.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace tallymere;

namespace {

// A scenario with a plan and costs, every figure at the new scenario's value.
Scenario Base()
{
    Scenario s;
    s.name = "A";
    s.loan.principal = 100000;
    s.loan.annualRate = 10;
    s.loan.date = FromLocal(2000, 1, 1, 12, 0, 0).value();
    s.withPlan = true;
    s.withCosts = true;
    return s;
}

// The scenario with the line's figure changed to another value it accepts.
Scenario Changed(const ScenarioField& f)
{
    Scenario s = Base();
    switch (f.value) {
    case ScenarioValue::Name:
        s.name = "Changed";
        break;
    case ScenarioValue::Amount:
    case ScenarioValue::Number:
        *ScenarioNumber(s, f) = 12.5;
        break;
    case ScenarioValue::Int:
        *ScenarioInteger(s, f) += f.low == *ScenarioInteger(s, f) ? 1 : -1;
        break;
    case ScenarioValue::Frequency:
        *ScenarioInteger(s, f) = kWeekly;
        break;
    case ScenarioValue::Flag:
    case ScenarioValue::Country:
    case ScenarioValue::Given:
        *ScenarioFlag(s, f) = !*ScenarioFlag(s, f);
        break;
    case ScenarioValue::Date:
        EXPECT_TRUE(StartScenarioOn(s, { 2011, 3, 4 }));
        break;
    case ScenarioValue::Entries:
        (s.plan.*f.planEntries).push_back({ 7, 5, std::nullopt });
        break;
    case ScenarioValue::Fees:
        (s.charges.*f.costList).push_back(12.5);
        break;
    }
    return s;
}

nlohmann::ordered_json Written(const Scenario& s)
{
    ScenarioSet set;
    set.scenarios = { s };
    return nlohmann::ordered_json::parse(WriteScenarioSet(set))["scenarios"][0];
}

MemoryConfigStore Stored(const Scenario& s)
{
    MemoryConfigStore store;
    SaveScenarioSet(store, { s });
    return store;
}

// The object of the file that holds the line's member: the scenario's own, or its part's.
const char* PartKey(const ScenarioField& line)
{
    for (const ScenarioField& f : kScenarioFields) {
        if (f.value == ScenarioValue::Given && f.part == line.part && line.value != f.value)
            return f.fileKey;
    }
    return nullptr;
}

// Each line of the table is one member of the file and one key of the store: changing
// its figure changes that member and that key and nothing else, and reads back.
TEST(ScenarioFields, EachLineIsAFileMemberAndAStoreKey)
{
    const nlohmann::ordered_json base = Written(Base());
    const MemoryConfigStore baseStore = Stored(Base());
    std::set<std::string> fileKeys;
    std::set<std::string> storeKeys;
    for (const ScenarioField& f : kScenarioFields) {
        SCOPED_TRACE(f.fileKey);
        const Scenario changed = Changed(f);
        ASSERT_NE(changed, Base());

        nlohmann::ordered_json file = Written(changed);
        nlohmann::ordered_json expected = base;
        const char* part = PartKey(f);
        if (f.value == ScenarioValue::Given)
            expected.erase(f.fileKey);
        else
            (part ? expected[part] : expected)[f.fileKey] = (part ? file[part] : file)[f.fileKey];
        EXPECT_NE(file, base);
        EXPECT_EQ(file, expected);
        ScenarioSet set;
        set.scenarios = { changed };
        const ScenarioSetReading read = ReadScenarioSet(WriteScenarioSet(set));
        ASSERT_TRUE(read.set) << read.error;
        EXPECT_EQ(read.set->scenarios.front(), changed);
        fileKeys.insert(f.fileKey);

        const MemoryConfigStore store = Stored(changed);
        std::set<std::string> differ;
        for (const auto& [key, value] : store.entries()) {
            const auto before = baseStore.entries().find(key);
            if (before == baseStore.entries().end() || before->second != value)
                differ.insert(key.first + "/" + key.second);
        }
        EXPECT_EQ(differ, std::set<std::string> { "scenario1/" + FoldCase(f.storeKey) });
        EXPECT_EQ(LoadScenarioSet(store).front(), changed);
        storeKeys.insert(FoldCase(f.storeKey));
    }

    // And the file and the store have nothing the table does not name.
    for (const auto& [key, value] : base.items()) {
        EXPECT_TRUE(fileKeys.contains(key)) << key;
        if (value.is_object()) {
            for (const auto& [inner, v] : value.items()) {
                EXPECT_TRUE(fileKeys.contains(inner)) << key << "." << inner;
            }
        }
    }
    for (const auto& [key, value] : baseStore.entries()) {
        if (key.first == "scenario1") {
            EXPECT_TRUE(storeKeys.contains(key.second)) << key.second;
        }
    }
    EXPECT_EQ(baseStore.size(), std::size(kScenarioFields) + 1); // and the count
}

} // namespace
