/*
 * Holds the decisions behind the preferences sheet and the password gate, with settings read from
 * and written to the caller's ConfigStore. The date page goes through three steps: it is opened
 * from today, marked when accepted, and then turned into a new today. Setters write one key and
 * sync at once, while readers honour only the values they know. The gate looks just at the form of
 * the stored hash; comparing a password with it is left to CheckStoredPassword.
 */
#include "core/profile/PreferencesModel.h"

#include "core/profile/Password.h"
#include "core/support/Dates.h"
#include "core/support/LocaleAmount.h"

#include <algorithm>

namespace tallymere {

namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2034;

} // namespace

DateCountryPage OpenDateCountryPage(std::int32_t country, std::int64_t today)
{
    const LocalDateTime local = ToLocal(today);
    DateCountryPage page;
    page.pageYear = local.year;
    page.pageMonth = local.month;
    page.pageDay = local.day;
    page.pageCountry = country;
    page.dateAccepted = false;
    return page;
}

void AcceptDateCountryPage(DateCountryPage& page, int year, int month, int day)
{
    // Only the year is clamped here; month and day are stored as given and brought into range by
    // TodayAfterPreferences.
    page.dateAccepted = true;
    page.pageDay = day;
    page.pageMonth = month;
    page.pageYear = std::clamp(year, kFirstYear, kLastYear);
}

std::int64_t TodayAfterPreferences(const DateCountryPage& page, std::int64_t today)
{
    if (!page.dateAccepted)
        return today;
    const LocalDateTime old = ToLocal(today);
    const int year = std::clamp(page.pageYear, kFirstYear, kLastYear);
    const int month = std::clamp(page.pageMonth, 1, 12);
    int day = std::clamp(page.pageDay, 1, 31);
    // Steps back to the month's last day: 31 February 2023 goes through 30 and 29 to 28, and in
    // 2024 it stops at 29. Every month has a day 28, so the loop can end there.
    while (day > 28 && !IsCalendarDate(year, month, day))
        --day;
    const auto moved = FromLocal(year, month, day, old.hour, old.minute, old.second);
    // If the date and time have no local equivalent, today is left unchanged.
    return moved ? *moved : today;
}

BackgroundAfterPreferences BackgroundAfterSheet(int before, int now)
{
    // Switching on needs a load unless it was on before. A 0 repaints even if it was 0 already,
    // and values other than 0 and 1 do nothing.
    if (now == 1)
        return before == 1 ? BackgroundAfterPreferences::Nothing
                           : BackgroundAfterPreferences::LoadAndRepaint;
    if (now == 0)
        return BackgroundAfterPreferences::Repaint;
    return BackgroundAfterPreferences::Nothing;
}

std::string LanguageChoice(const ConfigStore& store)
{
    std::string language = store.GetText(kMainSection, kLanguageKey, "");
    return language == "en" || language == "fr" ? language : std::string();
}

std::string NumberFormatChoice(const ConfigStore& store)
{
    const std::string format = store.GetText(kMainSection, kNumberFormatKey, "");
    // The list ends with a null pointer, which stops the loop.
    for (const char* const* name = kKnownNumberFormats; *name; ++name) {
        if (format == *name)
            return format;
    }
    return {};
}

void SetLanguageChoice(ConfigStore& store, const std::string& language)
{
    store.WriteText(kMainSection, kLanguageKey, language);
    store.Sync();
}

void SetNumberFormatChoice(ConfigStore& store, const std::string& format)
{
    // The value is written unchecked; NumberFormatChoice drops an unknown one on reading.
    store.WriteText(kMainSection, kNumberFormatKey, format);
    store.Sync();
}

bool PasswordProtectOn(const ConfigStore& store)
{
    return store.GetInt(kMainSection, kPasswordProtectKey, 0) == 1;
}

bool BackgroundOn(const ConfigStore& store)
{
    // A missing key counts as on here, unlike the other two switches, which default to 0.
    return store.GetInt(kMainSection, kBackgroundKey, 1) == 1;
}

bool CanadianExactOn(const ConfigStore& store)
{
    return store.GetInt(kMainSection, kCanadianExactKey, 0) == 1;
}

void SetCanadianExact(ConfigStore& store, bool on)
{
    store.WriteInt(kMainSection, kCanadianExactKey, on ? 1 : 0);
    store.Sync();
}

void SetPasswordProtect(ConfigStore& store, bool on)
{
    store.WriteInt(kMainSection, kPasswordProtectKey, on ? 1 : 0);
    store.Sync();
}

void SetBackground(ConfigStore& store, bool on)
{
    store.WriteInt(kMainSection, kBackgroundKey, on ? 1 : 0);
    store.Sync();
}

PasswordGate PasswordGateFor(const ConfigStore& store)
{
    // The order matters: with protection off, the stored text is not looked at, whatever it holds.
    if (!PasswordProtectOn(store))
        return PasswordGate::Open;
    const std::string stored = store.GetText(kPasswordSection, kPasswordKey, "");
    if (stored.empty())
        return PasswordGate::NoPassword;
    if (!IsStoredPasswordHash(stored))
        return PasswordGate::ForeignPassword;
    return PasswordGate::Ask;
}

bool StoreNewPassword(ConfigStore& store, std::string_view password)
{
    // Hashing comes before any write, so a failure leaves the old password in place.
    const std::string stored = HashPassword(password);
    if (stored.empty())
        return false;
    store.WriteText(kPasswordSection, kPasswordKey, stored);
    store.Sync();
    return true;
}

bool CheckStoredPassword(const ConfigStore& store, std::string_view password)
{
    // With nothing stored, VerifyPassword gets an empty text, which lacks the hash prefix and is
    // refused.
    return VerifyPassword(password, store.GetText(kPasswordSection, kPasswordKey, ""));
}

} // namespace tallymere
