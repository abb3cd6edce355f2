#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Local calendar dates over 64-bit seconds since 1970-01-01 00:00 UTC, so dates past
// January 2038 are simply correct. The time zone is the process's (TZ).
namespace tallymere {

struct LocalDateTime
{
    int year = 1970; // four digits
    int month = 1; // 1..12
    int day = 1; // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4; // 0 Sunday
    bool operator==(const LocalDateTime&) const = default;
};

LocalDateTime ToLocal(std::int64_t seconds);

// The current moment, as every "today" of the program reads it.
std::int64_t Now();

// The years a date of the program's may fall in, for every form and command alike: the
// calendars, the dates typed and the dates read from files.
inline constexpr int kFirstCalendarYear = 1900;
inline constexpr int kLastCalendarYear = 9999;

// The moment of a local date and time, daylight saving decided by the calendar; nullopt
// when year, month and day are not a calendar date (31 February, month 13, or a year
// outside kFirstCalendarYear..kLastCalendarYear, such as the stored default 99).
std::optional<std::int64_t> FromLocal(
    int year, int month, int day, int hour, int minute, int second);

bool IsCalendarDate(int year, int month, int day);

// 28..31; month 1..12.
int DaysInMonth(int year, int month);

// A calendar date without a time of day or a zone, for arithmetic in whole days and
// months over any span (proleptic Gregorian calendar).
struct CalendarDate
{
    int year = 1970;
    int month = 1; // 1..12
    int day = 1; // 1..31
    auto operator<=>(const CalendarDate&) const = default;
};

// Days since 1970-01-01 (negative before it).
std::int64_t DayNumber(const CalendarDate& date);
CalendarDate DateOfDayNumber(std::int64_t dayNumber);
// months after date on the same day of the month, the month's last day where it is
// shorter (31 January + 1 month is 28 or 29 February).
CalendarDate AddMonths(const CalendarDate& date, std::int64_t months);

// "YYYY-MM-DD".
std::string IsoDateText(const CalendarDate& date);
// Exactly "YYYY-MM-DD" naming a calendar date (IsCalendarDate); nullopt otherwise.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);
// The moment at noon of the day "YYYY-MM-DD" names (ParseIsoDate): any time of a day
// labels the same payments and rows. nullopt when the text names no calendar date.
std::optional<std::int64_t> IsoDateAtNoon(std::string_view text);

// strftime with English day and month names whatever the process locale.
std::string FormatLocal(std::int64_t seconds, const char* format);

} // namespace tallymere
