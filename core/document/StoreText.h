#pragma once

#include <string>
#include <string_view>

#include "core/document/ConfigStore.h"

// The configuration store's text form of money and rate values: whole hundredths as
// decimal digits, so every stored figure is rounded to the cent at each save.
namespace tallymere {

// The text read back as "no value": a missing key is fetched with this default.
inline constexpr std::string_view kStoreNoValue = "error";

// |value| x 100 in the two-step rounding of the amount text (17 significant digits,
// then half away from zero), "-" before a negative value; "00" for zero (either sign);
// empty for a nonzero value that rounds to zero hundredths. NaN and both infinities
// are written as "error", which reads back as the field's default rather than as a
// number that would poison every later calculation.
std::string StoreMoneyText(double value);

// A stored text as a value: exactly "error" gives fallback; otherwise the C library's
// reading of the text (no number gives 0) x 0.01. A text that reads as NaN or an
// infinity ("nan", "1e999") gives fallback too.
double ReadStoreMoneyText(std::string_view text, double fallback);

// Section/key read and write of a money or rate value in that form.
double LoadMoney(
    const ConfigStore& store, std::string_view section, std::string_view key, double fallback);
void SaveMoney(ConfigStore& store, std::string_view section, std::string_view key, double value);

// A figure kept at full precision: the shortest decimal text that reads back as the same
// double ("-894.4872249"), "error" for NaN and infinities.
std::string StoreRealText(double value);
// "error", a text that is not wholly a decimal number, and one that reads as NaN or an
// infinity give fallback.
double ReadStoreRealText(std::string_view text, double fallback);

} // namespace tallymere
