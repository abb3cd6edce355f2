/*
 * Two kinds of date work meet here. Moments in seconds go through the C library, which applies the
 * process's time zone, while CalendarDate arithmetic is plain integer work on day and month counts
 * with no zone at all. IsCalendarDate is the gate for outside input: ParseIsoDate and FromLocal
 * both pass through it, and IsoDateAtNoon chains those two. The arithmetic functions do not check
 * their dates, so callers must pass real ones.
 */
#include "core/support/Dates.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <locale.h>

namespace tallymere {

LocalDateTime ToLocal(std::int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tmv {};
    // A moment the C library cannot break down gives the default LocalDateTime, 1 January 1970,
    // with no other sign of failure.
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
    // The month must be checked before DaysInMonth, which indexes its table with it unchecked.
    if (year < kFirstCalendarYear || year > kLastCalendarYear || month < 1 || month > 12 || day < 1)
        return false;
    return day <= DaysInMonth(year, month);
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Day counts by 400-year eras of 146,097 days, the year taken to start in March so the
// leap day ends it.
std::int64_t DayNumber(const CalendarDate& date)
{
    const std::int64_t y = static_cast<std::int64_t>(date.year) - (date.month <= 2 ? 1 : 0);
    // Rounds down for negative years too: -1 gives era -1 and year 399 of it.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t m = date.month > 2 ? date.month - 3 : date.month + 9;
    // Days before month m, counted from March: m = 1 (April) gives 155 / 5 = 31, m = 2 gives 308 /
    // 5 = 61.
    const std::int64_t dayOfYear = (153 * m + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the count for 1970-01-01: 4 * 146097 + 135080, so that day becomes 0.
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate DateOfDayNumber(std::int64_t dayNumber)
{
    const std::int64_t z = dayNumber + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Leap days are taken out before dividing by 365. On the era's last day, 146096, the final
    // term makes it 145999 / 365 = 399 instead of 400.
    const std::int64_t yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t m = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * m + 2) / 5 + 1);
    const int month = static_cast<int>(m < 10 ? m + 3 : m - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return { year, month, day };
}

CalendarDate AddMonths(const CalendarDate& date, std::int64_t months)
{
    const std::int64_t index
        = static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) + months;
    // Rounding down keeps the month in 1..12: index -1 gives year -1, month 12.
    const std::int64_t year = index >= 0 ? index / 12 : (index - 11) / 12;
    CalendarDate result;
    result.year = static_cast<int>(year);
    result.month = static_cast<int>(index - year * 12) + 1;
    // The shortened day is not restored by a further step: 31 January, 28 February, 28 March. A
    // series should add to its first date.
    result.day = std::min(date.day, DaysInMonth(result.year, result.month));
    return result;
}

std::string IsoDateText(const CalendarDate& date)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buf;
}

std::optional<CalendarDate> ParseIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {};
    const std::size_t starts[3] = { 0, 5, 8 };
    const std::size_t lengths[3] = { 4, 2, 2 };
    for (int p = 0; p < 3; ++p) {
        for (std::size_t c = starts[p]; c < starts[p] + lengths[p]; ++c) {
            if (text[c] < '0' || text[c] > '9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (text[c] - '0');
        }
    }
    if (!IsCalendarDate(parts[0], parts[1], parts[2]))
        return std::nullopt;
    return CalendarDate { parts[0], parts[1], parts[2] };
}

std::optional<std::int64_t> IsoDateAtNoon(std::string_view text)
{
    const auto date = ParseIsoDate(text);
    if (!date)
        return std::nullopt;
    return FromLocal(date->year, date->month, date->day, 12, 0, 0);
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
    // -1 is also a real moment, one second before 1970 UTC, which local clocks place in 1969 or
    // 1970.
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
    // A result too long for the buffer gives n = 0, so an empty text.
    const std::size_t n = strftime_l(buf, sizeof buf, format, &tmv, cLocale);
    return std::string(buf, n);
}

} // namespace tallymere
