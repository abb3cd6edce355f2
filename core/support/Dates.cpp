#include "core/support/Dates.h"

#include <ctime>
#include <locale.h>

namespace tallymere {

LocalDateTime ToLocal(std::int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tmv {};
    if (!localtime_r(&t, &tmv))
        return {};
    return { tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour, tmv.tm_min, tmv.tm_sec,
        tmv.tm_wday };
}

std::int64_t Now()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

bool IsCalendarDate(int year, int month, int day)
{
    if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int kDays[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = (month == 2 && leap) ? 29 : kDays[month - 1];
    return day <= last;
}

std::optional<std::int64_t> FromLocal(
    int year, int month, int day, int hour, int minute, int second)
{
    if (!IsCalendarDate(year, month, day))
        return std::nullopt;
    std::tm tmv {};
    tmv.tm_year = year - 1900;
    tmv.tm_mon = month - 1;
    tmv.tm_mday = day;
    tmv.tm_hour = hour;
    tmv.tm_min = minute;
    tmv.tm_sec = second;
    tmv.tm_isdst = -1;
    const std::time_t t = std::mktime(&tmv);
    if (t == static_cast<std::time_t>(-1) && !(year == 1969 || year == 1970))
        return std::nullopt;
    return static_cast<std::int64_t>(t);
}

std::string FormatLocal(std::int64_t seconds, const char* format)
{
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t {});
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tmv {};
    if (!localtime_r(&t, &tmv))
        return {};
    char buf[256];
    const std::size_t n = strftime_l(buf, sizeof buf, format, &tmv, cLocale);
    return std::string(buf, n);
}

} // namespace tallymere
