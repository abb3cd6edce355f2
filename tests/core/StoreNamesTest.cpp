/*
 * Compares the section/key names the program stores its settings under with a fixed list read from
 * a text file. Each test loads the list, stops if reading it reported an error, and collects names
 * either from the layout table or by running a real save into a store that records names. The two
 * sets are then compared in both directions, so an unlisted name and a listed name that was never
 * produced both fail, each with its own message.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/document/CorvaleDoc.h"
#include "core/document/StoreLayout.h"
#include "core/mortgage/LoanCostFields.h"
#include "core/mortgage/ScenarioStore.h"
#include "core/profile/PreferencesModel.h"
#include "tests/StoreNames.h"

using namespace tallymere;

namespace {

test::StoreNames Designed()
{
    return test::ReadStoreNames(TM_SOURCE_DIR "/tests/data/StoreNames.txt");
}

} // namespace

// The fixed list, not a save read back: a key spelt wrongly in the layout reads and
// writes back fine, yet loses every figure stored under the right name.
TEST(StoreNames, LayoutNamesAreTheDesignedOnes)
{
    const test::StoreNames designed = Designed();
    ASSERT_EQ(designed.error, "");
    std::set<std::string> layout;
    for (const StoreKey& k : DocumentStoreKeys()) {
        layout.insert(std::string(k.section) + "/" + k.key);
        // A date takes three names in the store, so its month and day keys must be listed beside
        // its main key.
        if (k.kind == StoreKind::Date) {
            layout.insert(std::string(k.section) + "/" + k.monthKey);
            layout.insert(std::string(k.section) + "/" + k.dayKey);
        }
    }
    EXPECT_EQ(test::NamesNotIn(layout, designed.Of("document")), "") << "not listed";
    EXPECT_EQ(test::NamesNotIn(designed.Of("document"), layout), "") << "not in the layout";

    // The layout table alone does not prove that the save uses it. A default document must write
    // every listed name, so a key left out because its value is a default would fail here.
    test::NameRecordingStore store;
    SaveSettings(CCorvaleDoc {}, store);
    EXPECT_EQ(test::NamesNotIn(store.names, designed.Of("document")), "") << "not listed";
    EXPECT_EQ(test::NamesNotIn(designed.Of("document"), store.names), "") << "not written";
}

TEST(StoreNames, PreferencesWriteTheDesignedNames)
{
    const test::StoreNames designed = Designed();
    ASSERT_EQ(designed.error, "");
    test::NameRecordingStore store;
    // Only the names count, so the values are arbitrary. A new preference needs its setter called
    // here as well as its name in the list.
    SetPasswordProtect(store, true);
    SetBackground(store, false);
    SetCanadianExact(store, true);
    SetLanguageChoice(store, "fr");
    SetNumberFormatChoice(store, "fr_CA");
    ASSERT_TRUE(StoreNewPassword(store, "secret"));
    EXPECT_EQ(test::NamesNotIn(store.names, designed.Of("preferences")), "") << "not listed";
    EXPECT_EQ(test::NamesNotIn(designed.Of("preferences"), store.names), "") << "not written";
}

TEST(StoreNames, LoanCostsWriteTheDesignedNames)
{
    const test::StoreNames designed = Designed();
    ASSERT_EQ(designed.error, "");
    test::NameRecordingStore store;
    // Both sections go into one store, because the list holds their names together.
    for (bool isLoan : { false, true })
        SaveFields<LoanCostFigures>(store, LoanCostsSection(isLoan), kLoanCostFields, {});
    EXPECT_EQ(test::NamesNotIn(store.names, designed.Of("costs")), "") << "not listed";
    EXPECT_EQ(test::NamesNotIn(designed.Of("costs"), store.names), "") << "not written";
}

TEST(StoreNames, ScenariosWriteTheDesignedNames)
{
    const test::StoreNames designed = Designed();
    ASSERT_EQ(designed.error, "");
    test::NameRecordingStore store;
    SaveScenarioSet(store, std::vector<Scenario>(kMaxScenarios));
    EXPECT_EQ(test::NamesNotIn(store.names, designed.Of("scenarios")), "") << "not listed";
    EXPECT_EQ(test::NamesNotIn(designed.Of("scenarios"), store.names), "") << "not written";
}
