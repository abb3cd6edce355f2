/*
 * Checks the logic behind the preferences sheet without any window. A date page is opened from the
 * current "today", optionally accepted with a chosen date, and then turned back into a new
 * "today"; without acceptance the old value comes through. The other tests work on an in-memory
 * store, where the password gate, the check boxes and the language choices are read back from the
 * keys that were written.
 */
#include "core/profile/PreferencesModel.h"
#include "core/document/ConfigStore.h"
#include "core/profile/Password.h"
#include "core/support/Dates.h"

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

// Dereferences the result unchecked, so pass only a date and time that exist locally.
std::int64_t At(int y, int mo, int d, int h, int mi, int s)
{
    return *FromLocal(y, mo, d, h, mi, s);
}

} // namespace

TEST(PreferencesModelTest, OkWithoutTouchingTheCalendarKeepsTodayToTheSecond)
{
    const std::int64_t today = At(2026, 12, 22, 14, 37, 5);
    DateCountryPage page = OpenDateCountryPage(12, today);
    EXPECT_EQ(page.pageYear, 2026);
    EXPECT_EQ(page.pageMonth, 12);
    EXPECT_EQ(page.pageDay, 22);
    EXPECT_FALSE(page.dateAccepted);
    AcceptDateCountryPage(page, page.pageYear, page.pageMonth, page.pageDay);
    EXPECT_EQ(TodayAfterPreferences(page, today), today);
}

TEST(PreferencesModelTest, NewDateKeepsTheTimeOfDayAndTheYearIsClamped)
{
    const std::int64_t today = At(2026, 12, 22, 14, 37, 5);
    // The year is clamped to 1970..2034 before the day is fitted to the month: 29 February 2040
    // becomes 2034, which has no leap day, so 28 February.
    const struct
    {
        const char* name;
        int year, month, day;
        LocalDateTime expected;
    } rows[] = {
        { "inside", 2001, 3, 4, { 2001, 3, 4, 14, 37, 5 } },
        { "after 2034", 2040, 5, 17, { 2034, 5, 17, 14, 37, 5 } },
        { "before 1970", 1960, 5, 17, { 1970, 5, 17, 14, 37, 5 } },
        { "leap day clamped", 2040, 2, 29, { 2034, 2, 28, 14, 37, 5 } },
    };
    for (const auto& row : rows) {
        DateCountryPage page = OpenDateCountryPage(12, today);
        AcceptDateCountryPage(page, row.year, row.month, row.day);
        LocalDateTime expected = row.expected;
        // The comparison includes the weekday, which the rows leave unset; it is worked out from
        // the clamped date.
        expected.weekday
            = ToLocal(*FromLocal(expected.year, expected.month, expected.day, 12, 0, 0)).weekday;
        EXPECT_EQ(ToLocal(TodayAfterPreferences(page, today)), expected) << row.name;
    }
}

TEST(PreferencesModelTest, NotAcceptedLeavesToday)
{
    const std::int64_t today = At(2026, 1, 2, 3, 4, 5);
    DateCountryPage page = OpenDateCountryPage(12, today);
    // Editing the page's fields alone has no effect, as dateAccepted is still false.
    page.pageYear = 2030;
    EXPECT_EQ(TodayAfterPreferences(page, today), today);
}

TEST(PreferencesModelTest, CountryOtherThan12Or13ShowsUnitedStatesAndStays)
{
    EXPECT_TRUE(OpenDateCountryPage(12, 0).ShowsCanada());
    EXPECT_FALSE(OpenDateCountryPage(13, 0).ShowsCanada());
    const DateCountryPage odd = OpenDateCountryPage(7, 0);
    EXPECT_FALSE(odd.ShowsCanada());
    EXPECT_EQ(odd.pageCountry, 7);
}

TEST(PreferencesModelTest, BackgroundAfterTheSheet)
{
    // With 1 as the second argument, the first decides between nothing and a load; with 0 it is a
    // repaint either way, even for 0 and 0.
    EXPECT_EQ(BackgroundAfterSheet(1, 1), BackgroundAfterPreferences::Nothing);
    EXPECT_EQ(BackgroundAfterSheet(0, 1), BackgroundAfterPreferences::LoadAndRepaint);
    EXPECT_EQ(BackgroundAfterSheet(1, 0), BackgroundAfterPreferences::Repaint);
    EXPECT_EQ(BackgroundAfterSheet(0, 0), BackgroundAfterPreferences::Repaint);
}

TEST(PreferencesModelTest, GateFollowsProtectionAndTheStoredForm)
{
    MemoryConfigStore store;
    EXPECT_EQ(PasswordGateFor(store), PasswordGate::Open);
    store.WriteInt("Main", "passwordProtect", 2);
    EXPECT_EQ(PasswordGateFor(store), PasswordGate::Open); // only 1 asks
    // Section and key names match regardless of case, so this overwrites the 2 written above.
    store.WriteInt("main", "PASSWORDPROTECT", 1);
    EXPECT_EQ(PasswordGateFor(store), PasswordGate::NoPassword);
    // Plain text written directly is not in the form StoreNewPassword writes, so the gate reports
    // it as foreign until the password is stored properly below.
    store.WriteText("init", "pw", "letmein");
    EXPECT_EQ(PasswordGateFor(store), PasswordGate::ForeignPassword);
    ASSERT_TRUE(StoreNewPassword(store, "letmein"));
    EXPECT_EQ(PasswordGateFor(store), PasswordGate::Ask);
    EXPECT_TRUE(CheckStoredPassword(store, "letmein"));
}

TEST(PreferencesModelTest, CheckBoxesWriteTheStore)
{
    MemoryConfigStore store;
    EXPECT_FALSE(PasswordProtectOn(store));
    EXPECT_TRUE(BackgroundOn(store)); // default 1
    SetPasswordProtect(store, true);
    SetBackground(store, false);
    // The -1 default tells a missing key from a stored 0.
    EXPECT_EQ(store.GetInt("Main", "passwordProtect", -1), 1);
    EXPECT_EQ(store.GetInt("Main", "background", -1), 0);
}

TEST(PreferencesModelTest, LanguageChoicesReadOnlyTheListedValues)
{
    MemoryConfigStore store;
    EXPECT_EQ(LanguageChoice(store), "");
    EXPECT_EQ(NumberFormatChoice(store), "");
    SetLanguageChoice(store, "fr");
    SetNumberFormatChoice(store, "de_CH");
    EXPECT_EQ(LanguageChoice(store), "fr");
    EXPECT_EQ(NumberFormatChoice(store), "de_CH");
    // A hand-edited or damaged value is "as the system", never a format of its own.
    for (const char* bad : { "FR", "de", "xx_YY", "fr_CA;", "C" }) {
        // Written past the setters, as an edited file would be. Values, unlike key names, are
        // case-sensitive: "fr" is accepted above, "FR" is not.
        store.WriteText("Main", "language", bad);
        store.WriteText("Main", "numberFormat", bad);
        EXPECT_EQ(LanguageChoice(store), "") << bad;
        EXPECT_EQ(NumberFormatChoice(store), "") << bad;
    }
}
