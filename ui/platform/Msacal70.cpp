/*
 * A month calendar whose date can be set by year, month and day separately. Each setter clamps its
 * part, stores it and calls Apply, which selects the nearest real day; a pick by the user flows
 * back into the stored parts.
 */
#include "ui/platform/Msacal70.h"

#include <QDate>

#include <algorithm>

namespace tallymere {

CMsacal70::CMsacal70(QWidget* parent)
    : QCalendarWidget(parent)
{
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    const QDate d = selectedDate();
    year = d.year();
    month = d.month();
    day = d.day();
    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        // Apply's own selection must not overwrite the stored parts, or a day shortened to fit a
        // month would be lost.
        if (applying)
            return;
        const QDate picked = selectedDate();
        year = picked.year();
        month = picked.month();
        day = picked.day();
    });
}

void CMsacal70::Apply()
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return;
    // A stored day of 31 selects 28 in February 2023, yet stays 31, so setting March next selects
    // the 31st.
    const QDate d(year, month, std::clamp(day, 1, first.daysInMonth()));
    applying = true;
    setSelectedDate(d);
    setCurrentPage(d.year(), d.month());
    applying = false;
}

void CMsacal70::SetCalendarYear(int value)
{
    year = std::clamp(value, 1900, 9999);
    Apply();
}

void CMsacal70::SetCalendarMonth(int value)
{
    month = std::clamp(value, 1, 12);
    Apply();
}

void CMsacal70::SetCalendarDay(int value)
{
    day = std::clamp(value, 1, 31);
    Apply();
}

// The getters read the selection, so they give the shortened day and not the stored one.
int CMsacal70::GetCalendarYear() const
{
    return selectedDate().year();
}
int CMsacal70::GetCalendarMonth() const
{
    return selectedDate().month();
}
int CMsacal70::GetCalendarDay() const
{
    return selectedDate().day();
}

} // namespace tallymere
