/*
 * Keeps a wished year, month and day beside the date the calendar has selected. Each setter clamps
 * its own part and calls Apply, which selects the nearest real date, and the getters read that
 * selected date, not the wished parts. A day the user picks is copied back into the parts, and a
 * confirmed year goes through SetCalendarYear.
 */
#include "ui/platform/widgets/Msacal70.h"

#include <QDate>
#include <QSpinBox>

#include <algorithm>

#include "core/support/Dates.h"

namespace tallymere {

CMsacal70::CMsacal70(QWidget* parent)
    : QCalendarWidget(parent)
{
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setDateRange(QDate(kFirstCalendarYear, 1, 1), QDate(kLastCalendarYear, 12, 31));
    const QDate d = selectedDate();
    year = d.year();
    month = d.month();
    day = d.day();
    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        if (applying)
            return;
        const QDate picked = selectedDate();
        year = picked.year();
        month = picked.month();
        day = picked.day();
    });
    // The calendar's own handling of its year box only turns the page, leaving the day
    // chosen in the old year; this runs after it and moves the day to the year typed.
    yearBox = findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    if (yearBox)
        connect(yearBox, &QSpinBox::editingFinished, this, [this] { TakeYear(yearBox->value()); });
}

void CMsacal70::TakeYear(int typed)
{
    // Confirming an unchanged year must not reach Apply, which would turn a page the user has
    // browsed to back to the chosen day's month.
    if (typed != selectedDate().year())
        SetCalendarYear(typed);
}

void CMsacal70::CommitTypedYear()
{
    if (yearBox && yearBox->isVisible()) {
        yearBox->interpretText();
        TakeYear(yearBox->value());
    }
}

void CMsacal70::Apply()
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return;
    // The held day itself stays as it was: day 31 with month 2 of 2023 selects the 28th, and month
    // 3 then selects the 31st.
    const QDate d(year, month, std::clamp(day, 1, first.daysInMonth()));
    // Selecting a date emits selectionChanged, whose handler would otherwise store the shortened
    // day over the held one.
    applying = true;
    setSelectedDate(d);
    setCurrentPage(d.year(), d.month());
    applying = false;
}

void CMsacal70::SetCalendarYear(int value)
{
    year = std::clamp(value, kFirstCalendarYear, kLastCalendarYear);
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
