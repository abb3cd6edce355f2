#include "core/support/AmountText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace tallymere {
namespace {

// The single-precision values of 0.1 and 0.009 widened to double, as the thresholds
// have always been compared.
constexpr double kAmountThreshold = 0.10000000149011612;
constexpr double kFineThreshold = 0.008999999612569809;

// Inserts "," before the given character counts from the end, each pass counting on
// the text as the previous pass left it.
std::string InsertSeparators(std::string text, std::initializer_list<size_t> fromEnd)
{
    for (size_t n : fromEnd) {
        if (text.size() > n)
            text.insert(text.size() - n, 1, ',');
    }
    return text;
}

std::string WithPoint(const std::string& digits)
{
    // digits has at least two characters here; no leading zero before the point.
    return digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
}

} // namespace

std::string HundredthsDigits(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return {};
    // 17 significant digits: d.dddddddddddddddde+XXX; the buffer holds any double.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.16e", std::fabs(value));
    std::string mantissa;
    mantissa.reserve(17);
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            mantissa.push_back(*p);
    }
    const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    // Digits kept: those before the point (exponent + 1) and two after it.
    const long keep = static_cast<long>(exponent) + 3;
    if (keep < 0)
        return {};
    if (keep >= static_cast<long>(mantissa.size()))
        return mantissa + std::string(static_cast<size_t>(keep) - mantissa.size(), '0');
    std::string digits = mantissa.substr(0, static_cast<size_t>(keep));
    if (mantissa[static_cast<size_t>(keep)] >= '5') {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[i - 1] = '0';
            --i;
        }
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    return digits;
}

std::string FormatAmount(double value)
{
    if (!std::isfinite(value) || !(value >= kAmountThreshold))
        return "0.0";
    return InsertSeparators(WithPoint(HundredthsDigits(value)), { 12, 9, 6 });
}

std::string FormatAmountFine(double value)
{
    if (!std::isfinite(value) || !(value >= kFineThreshold))
        return "0.0";
    const std::string digits = HundredthsDigits(value);
    if (digits.size() == 1)
        return "0.0" + digits;
    return InsertSeparators(WithPoint(digits), { 12, 9, 6 });
}

std::string FormatAmountOrBlank(double value)
{
    if (!std::isfinite(value) || !(value >= kAmountThreshold))
        return " ";
    return InsertSeparators(WithPoint(HundredthsDigits(value)), { 9, 6 });
}

std::string ResultAmount(double value)
{
    return std::isinf(value) ? std::string(kOutOfRange) : FormatAmount(value);
}

std::string ResultAmountFine(double value)
{
    return std::isinf(value) ? std::string(kOutOfRange) : FormatAmountFine(value);
}

std::string ResultAmountOrBlank(double value)
{
    return std::isinf(value) ? std::string(kOutOfRange) : FormatAmountOrBlank(value);
}

double ParseCNumber(std::string_view text, std::size_t* used)
{
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t {});
    const std::string copy(text); // strtod needs a terminated text
    char* end = nullptr;
    const double value = strtod_l(copy.c_str(), &end, cLocale);
    if (used)
        *used = static_cast<std::size_t>(end - copy.c_str());
    return value;
}

std::string WithoutInnerCommas(std::string_view text)
{
    std::string cleaned;
    cleaned.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',' && i > 0 && i + 1 < text.size())
            continue;
        cleaned.push_back(text[i]);
    }
    return cleaned;
}

std::size_t DecimalNumberLength(std::string_view text)
{
    const auto isDigit
        = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    const auto isAny = [&](size_t i, std::string_view set) {
        return i < text.size() && set.find(text[i]) != std::string_view::npos;
    };
    size_t i = 0;
    // The white space of the "C" locale, as strtod skips it.
    while (isAny(i, " \t\n\v\f\r"))
        ++i;
    if (isAny(i, "+-"))
        ++i;
    size_t digits = 0;
    for (; isDigit(i); ++i)
        ++digits;
    if (isAny(i, ".")) {
        size_t j = i + 1;
        for (; isDigit(j); ++j)
            ++digits;
        // "5." is the number 5 with its point; a lone "." is no number.
        if (digits > 0)
            i = j;
    }
    if (digits == 0)
        return 0;
    if (isAny(i, "eE")) {
        size_t j = i + 1;
        if (isAny(j, "+-"))
            ++j;
        if (isDigit(j)) {
            while (isDigit(j))
                ++j;
            i = j;
        }
    }
    return i;
}

double ParseAmount(std::string_view text)
{
    const std::string cleaned = WithoutInnerCommas(text);
    const std::size_t length = DecimalNumberLength(cleaned);
    // The C library converts the scanned digits, so the rounding is its correct one.
    return length == 0 ? 0.0 : ParseCNumber(std::string_view(cleaned).substr(0, length));
}

std::string ResultPlaceholder(const std::string& amountText, bool checkRange)
{
    if (amountText == "0.0")
        return std::string(kBelowOneCent);
    if (checkRange && amountText.size() >= 18)
        return std::string(kOutOfRange);
    return amountText;
}

} // namespace tallymere
