/*
 * Converts money and full-precision figures to and from the store's text, with one marker text
 * standing for no value. Writers emit the marker for non-finite numbers, and readers answer it
 * with the caller's fallback.
 */
#include "core/document/StoreText.h"

#include <charconv>
#include <cmath>

#include "core/support/AmountText.h"
#include "core/support/NumberText.h"

namespace tallymere {

std::string StoreMoneyText(double value)
{
    if (!std::isfinite(value))
        return std::string(kStoreNoValue);
    if (value == 0.0)
        return "00";
    const std::string digits = HundredthsDigits(value);
    // For -0.001 the digits are empty; returning here avoids a lone minus sign.
    if (digits.empty())
        return {};
    return value < 0 ? "-" + digits : digits;
}

double ReadStoreMoneyText(std::string_view text, double fallback)
{
    if (text == kStoreNoValue)
        return fallback;
    const double value = ParseCNumber(text) * 0.01;
    return std::isfinite(value) ? value : fallback;
}

double LoadMoney(
    const ConfigStore& store, std::string_view section, std::string_view key, double fallback)
{
    return ReadStoreMoneyText(store.GetText(section, key, kStoreNoValue), fallback);
}

void SaveMoney(ConfigStore& store, std::string_view section, std::string_view key, double value)
{
    store.WriteText(section, key, StoreMoneyText(value));
}

std::string StoreRealText(double value)
{
    if (!std::isfinite(value))
        return std::string(kStoreNoValue);
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code needs no check.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double ReadStoreRealText(std::string_view text, double fallback)
{
    return ParseDecimalText(text).value_or(fallback);
}

} // namespace tallymere
