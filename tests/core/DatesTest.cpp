/*
 * Tests the conversions between local calendar fields and seconds since the epoch, along with the
 * validity rules and strict text parsing in front of them. Impossible dates must come back as an
 * empty optional, and good ones are converted back to fields to compare. The fixed second count in
 * the round trip holds only when the process runs in UTC, so the daylight saving test, which
 * switches the process-wide zone, puts the earlier setting back at its end.
 */
#include "core/support/Dates.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

struct DateCase
{
    const char* name;
    int year, month, day;
    bool valid;
};

class CalendarDate : public testing::TestWithParam<DateCase>
{
};

TEST_P(CalendarDate, Validity)
{
    const auto& c = GetParam();
    EXPECT_EQ(IsCalendarDate(c.year, c.month, c.day), c.valid);
    // The conversion must refuse what the check refuses, not roll it over as mktime would, turning
    // 31 April into 1 May.
    EXPECT_EQ(FromLocal(c.year, c.month, c.day, 12, 0, 0).has_value(), c.valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalendarDate,
    testing::Values(DateCase { "Ordinary", 2024, 3, 15, true },
        DateCase { "LeapDay2024", 2024, 2, 29, true },
        DateCase { "LeapDay2000", 2000, 2, 29, true },
        DateCase { "NoLeapDay1900", 1900, 2, 29, false },
        DateCase { "NoLeapDay2023", 2023, 2, 29, false },
        DateCase { "ThirtyFirstApril", 2024, 4, 31, false },
        DateCase { "MonthThirteen", 2024, 13, 1, false },
        DateCase { "MonthZero", 2024, 0, 1, false }, DateCase { "DayZero", 2024, 1, 0, false },
        DateCase { "StoredDefaultYear", 99, 1, 1, false },
        DateCase { "After2038", 2050, 6, 30, true }, DateCase { "LastYear", 9999, 12, 31, true }),
    [](const auto& info) { return std::string(info.param.name); });

// A date typed on a command line: exactly YYYY-MM-DD naming a calendar date in the
// program's years, taken at noon; the calendars of the forms span the same years.
TEST(Dates, IsoDateAtNoonTakesTheProgramsYears)
{
    const struct
    {
        const char* text;
        // Empty means the text must be rejected. The last number in each value is the weekday
        // counted from Sunday as 0, so 29 February 2024, a Thursday, has 4.
        std::optional<LocalDateTime> noon;
    } cases[] = {
        { "2024-02-29", LocalDateTime { 2024, 2, 29, 12, 0, 0, 4 } },
        { "1900-01-01", LocalDateTime { 1900, 1, 1, 12, 0, 0, 1 } },
        { "9999-12-31", LocalDateTime { 9999, 12, 31, 12, 0, 0, 5 } },
        { "1899-12-31", std::nullopt },
        { "2023-02-29", std::nullopt },
        { "2024-13-01", std::nullopt },
        { "2024-01-00", std::nullopt },
        { "2024-1-01", std::nullopt },
        { " 2024-01-01", std::nullopt },
        { "2024-01-01 ", std::nullopt },
        { "2024/01/01", std::nullopt },
        { "+024-01-01", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& c : cases) {
        const auto at = IsoDateAtNoon(c.text);
        EXPECT_EQ(at.has_value(), c.noon.has_value()) << c.text;
        // A failed EXPECT does not end the test, so both optionals are tested before they are
        // dereferenced.
        if (at && c.noon) {
            EXPECT_EQ(ToLocal(*at), *c.noon) << c.text;
        }
    }
    EXPECT_EQ(kFirstCalendarYear, 1900);
    EXPECT_EQ(kLastCalendarYear, 9999);
}

TEST(Dates, LocalRoundTripInUtc)
{
    const auto t = FromLocal(2040, 7, 4, 13, 14, 15);
    ASSERT_TRUE(t);
    // Above 2147483647, so a 32-bit time would not hold it.
    EXPECT_EQ(*t, 2225020455);
    EXPECT_EQ(ToLocal(*t), (LocalDateTime { 2040, 7, 4, 13, 14, 15, 3 }));
    EXPECT_EQ(FormatLocal(*t, "%A %d %B %Y"), "Wednesday 04 July 2040");
}

TEST(Dates, DaylightSavingDecidedByTheCalendar)
{
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer getenv returned; afterwards that pointer is
    // only tested for null, to tell an unset TZ from an empty one.
    const std::string saved = old ? old : "";
    setenv("TZ", "America/Toronto", 1);
    tzset();
    const auto summer = FromLocal(2024, 7, 1, 9, 30, 0);
    const auto winter = FromLocal(2024, 1, 15, 9, 30, 0);
    ASSERT_TRUE(summer && winter);
    EXPECT_EQ(ToLocal(*summer).hour, 9);
    EXPECT_EQ(ToLocal(*winter).hour, 9);
    // The remainder is the UTC second of the day: 9:30 at four hours behind UTC is 13:30, or
    // 48600. In winter the offset is five hours, giving 14:30, or 52200.
    EXPECT_EQ(*summer % 86400, (9 * 3600 + 1800 + 4 * 3600) % 86400);
    EXPECT_EQ(*winter % 86400, (9 * 3600 + 1800 + 5 * 3600) % 86400);
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace
