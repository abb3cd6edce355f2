#pragma once

#include <QCalendarWidget>

class QSpinBox;

namespace tallymere {

// The month calendar of the Set Date form and the preferences' date page: year, month
// and day set and read one by one. A day beyond the end of the month shown is held
// back and applied as the month's last day, so setting year, month and day in turn
// never fails on the way. A year typed in the calendar's year box is the chosen day's
// year once the box is confirmed (Enter, a click elsewhere, or the form's OK through
// CommitTypedYear), not only the year of the month shown.
class CMsacal70 : public QCalendarWidget
{
    Q_OBJECT

public:
    explicit CMsacal70(QWidget* parent = nullptr);

    void SetCalendarYear(int year);
    void SetCalendarMonth(int month);
    void SetCalendarDay(int day);
    int GetCalendarYear() const;
    int GetCalendarMonth() const;
    int GetCalendarDay() const;

    // Takes a year still open in the year box as the chosen day's year; forms call it
    // before they read the date back.
    void CommitTypedYear();

    // A flag the forms set before reading the date back; stored and otherwise unused.
    void SetCalendarFlag(bool on) { flag = on; }
    bool GetCalendarFlag() const { return flag; }

private:
    void Apply();
    void TakeYear(int typed);

    int year;
    int month;
    int day;
    bool flag = true;
    bool applying = false;
    QSpinBox* yearBox = nullptr;
};

} // namespace tallymere
