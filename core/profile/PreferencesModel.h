#pragma once

#include <cstdint>
#include <string>

#include "core/document/ConfigStore.h"

// The preferences sheet and the start-up password gate without their widgets: the
// date and country page's figures, the settings the Preferences page writes at once,
// and what the gate does with the stored password.
//
// Dates are 64-bit seconds since 1970-01-01 00:00 UTC used through their local date.
namespace tallymere {

inline constexpr char kMainSection[] = "Main";
inline constexpr char kPasswordProtectKey[] = "passwordProtect";
inline constexpr char kBackgroundKey[] = "background";
// "Compound Canadian mortgage rates exactly twice a year at every payment frequency":
// written only once the user sets it, so a store that never had it stays as it was.
inline constexpr char kCanadianExactKey[] = "canadianExact";
inline constexpr char kLanguageKey[] = "language";
inline constexpr char kNumberFormatKey[] = "numberFormat";
inline constexpr char kPasswordSection[] = "init";
inline constexpr char kPasswordKey[] = "pw";

inline constexpr std::int32_t kCountryCanada = 12;
inline constexpr std::int32_t kCountryUnitedStates = 13;

// The "Date and Country" page's members.
struct DateCountryPage
{
    std::int32_t pageYear = 1970; // four digits
    std::int32_t pageMonth = 1; // 1..12
    std::int32_t pageDay = 1; // 1..31
    std::int32_t pageCountry = kCountryCanada; // as given until a radio is clicked
    bool dateAccepted = false;

    // "&Canada" is shown selected for 12 only; every other value shows "&United States".
    bool ShowsCanada() const { return pageCountry == kCountryCanada; }
};

// What the view's command gives the page: the document's country and the local date of
// the view's today.
DateCountryPage OpenDateCountryPage(std::int32_t country, std::int64_t today);

// The page's OK step with the date the calendar shows: dateAccepted, and the year
// clamped to 1970..2034.
void AcceptDateCountryPage(DateCountryPage& page, int year, int month, int day);

// The new today after OK: the page's date at today's time of day (a day past the end
// of its month becomes the month's last day); today unchanged when the date was not
// accepted.
std::int64_t TodayAfterPreferences(const DateCountryPage& page, std::int64_t today);

// What the view does with its background once the sheet closed with OK, given the
// showBackground it had before and the value Main/background now holds.
enum class BackgroundAfterPreferences
{
    Nothing,
    Repaint,
    LoadAndRepaint,
};
BackgroundAfterPreferences BackgroundAfterSheet(int before, int now);

// Check states of the Preferences page as the store holds them. Protection counts as
// on only for 1, the one value the start-up gate honours.
// The Language page's two choices, read at start. The language: "" as the system, "en"
// or "fr"; the number format: "" as the system or one of kKnownNumberFormats. A value
// not among them reads as "". The keys are written only when the user makes a choice,
// so a store that never had one keeps its bytes.
std::string LanguageChoice(const ConfigStore& store);
std::string NumberFormatChoice(const ConfigStore& store);
void SetLanguageChoice(ConfigStore& store, const std::string& language);
void SetNumberFormatChoice(ConfigStore& store, const std::string& format);

bool PasswordProtectOn(const ConfigStore& store);
bool BackgroundOn(const ConfigStore& store);
void SetPasswordProtect(ConfigStore& store, bool on);
void SetBackground(ConfigStore& store, bool on);
// Off unless the store holds 1.
bool CanadianExactOn(const ConfigStore& store);
void SetCanadianExact(ConfigStore& store, bool on);

// What start-up does about the password.
enum class PasswordGate
{
    Open, // protection is off: no question
    Ask, // ask for the password; only the right one, or Cancel, ends the question
    NoPassword, // protection on, nothing stored: start, then say how to set one
    ForeignPassword, // protection on, a stored text this program did not make: the same
};
PasswordGate PasswordGateFor(const ConfigStore& store);

// Stores the hash of a new password; false (and nothing written) when it could not be
// made.
bool StoreNewPassword(ConfigStore& store, std::string_view password);

// True when password matches the stored one.
bool CheckStoredPassword(const ConfigStore& store, std::string_view password);

} // namespace tallymere
