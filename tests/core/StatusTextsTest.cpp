/*
 * Checks the time and date texts of the status panes against fixed moments, with the time zone set
 * to UTC before each test so that the results do not depend on the machine.
 */
#include "core/app/StatusTexts.h"
#include "core/support/Dates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace tallymere {
namespace {

class StatusTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        // Makes the C library read the changed TZ; a zone it had loaded earlier could otherwise
        // stay in use.
        tzset();
    }
    static std::int64_t At(int year, int month, int day, int hour, int minute)
    {
        return FromLocal(year, month, day, hour, minute, 0).value();
    }
};

TEST_F(StatusTextsTest, TimePaneUsesTwelveHourClockWithTwoBlanksBeforeTheHalfOfDay)
{
    struct Case
    {
        const char* name;
        int hour;
        int minute;
        const char* expected;
    };
    // Hours 0 and 12 both read 12 and differ only in AM and PM, while 13 becomes 01.
    const Case cases[] = {
        { "afternoon", 13, 7, "01:07  PM " },
        { "half past midnight", 0, 30, "12:30  AM " },
        { "morning", 9, 5, "09:05  AM " },
        { "noon", 12, 0, "12:00  PM " },
        { "last minute of the day", 23, 59, "11:59  PM " },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeText(At(2024, 3, 14, c.hour, c.minute)), c.expected) << c.name;
}

TEST_F(StatusTextsTest, DatePaneHasEnglishNamesTwoDigitDayAndYearAndATrailingBlank)
{
    EXPECT_EQ(DateText(At(1997, 7, 17, 10, 0)), "Thursday, July 17, 97 ");
    EXPECT_EQ(DateText(At(2024, 3, 5, 23, 59)), "Tuesday, March 05, 24 ");
}

} // namespace
} // namespace tallymere
