#pragma once

#include <QCalendarWidget>

namespace tallymere {

// The month calendar of the Set Date form and the preferences' date page: year, month
// and day set and read one by one. A day beyond the end of the month shown is held
// back and applied as the month's last day, so setting year, month and day in turn
// never fails on the way.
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

    // A flag the forms set before reading the date back; stored and otherwise unused.
    void SetCalendarFlag(bool on) { flag = on; }
    bool GetCalendarFlag() const { return flag; }

private:
    void Apply();

    int year;
    int month;
    int day;
    bool flag = true;
    bool applying = false;
};

} // namespace tallymere
