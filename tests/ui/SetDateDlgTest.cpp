/*
 * Runs the date dialog through its modal loop and checks which date it hands back. In the dialog
 * tests a lambda given to ModalAnswerer before exec() acts on the open form, picking or typing a
 * date and then closing it. The checks after exec() read the dialog's year, month and day fields.
 * One further test drives the calendar widget alone, setting year, month and day separately.
 */
#include "ui/mortgage/SetDateDlg.h"
#include "ui/platform/widgets/Msacal70.h"

#include "TestHelpers.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace tallymere;

class SetDateDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void calendarHoldsDayPastMonthEnd();
    void okClampsTheYear_data();
    void okClampsTheYear();
    void cancelKeepsTheDate();
    void returnOnTheCalendarIsOk();
    void aTypedYearIsTaken_data();
    void aTypedYearIsTaken();
};

void SetDateDlgTest::calendarHoldsDayPastMonthEnd()
{
    CMsacal70 c;
    // Set one by one from 31 January: February shows its last day, then March the 31st.
    c.SetCalendarYear(2024);
    c.SetCalendarMonth(1);
    // The 31 must outlast the February step: were it cut to 29 for good, the March check would see
    // 29 March.
    c.SetCalendarDay(31);
    c.SetCalendarMonth(2);
    QCOMPARE(c.selectedDate(), QDate(2024, 2, 29));
    c.SetCalendarMonth(3);
    QCOMPARE(c.selectedDate(), QDate(2024, 3, 31));
    QCOMPARE(c.GetCalendarYear(), 2024);
    QCOMPARE(c.GetCalendarMonth(), 3);
    QCOMPARE(c.GetCalendarDay(), 31);
}

void SetDateDlgTest::okClampsTheYear_data()
{
    QTest::addColumn<QDate>("picked");
    QTest::addColumn<int>("year");
    // The limits are 1970 and 2034: one row lies beyond each, one on each, and 2001 between them
    // must pass unchanged.
    QTest::newRow("2040") << QDate(2040, 5, 17) << 2034;
    QTest::newRow("1960") << QDate(1960, 5, 17) << 1970;
    QTest::newRow("2034") << QDate(2034, 5, 17) << 2034;
    QTest::newRow("1970") << QDate(1970, 5, 17) << 1970;
    QTest::newRow("2001") << QDate(2001, 5, 17) << 2001;
}

void SetDateDlgTest::okClampsTheYear()
{
    QFETCH(QDate, picked);
    CSetDateDlg dialog(2024, 1, 15);
    // Filled in before the lambda picks another date, so it shows what the dialog opened with.
    QDate opened;
    test::ModalAnswerer answerer([&](QDialog* d) {
        opened = dialog.calendar()->selectedDate();
        dialog.calendar()->setSelectedDate(picked);
        d->accept();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(opened, QDate(2024, 1, 15));
    // QTEST compares with the row's "year" column: 2040-05-17 comes back as 2034, with month 5 and
    // day 17 untouched.
    QTEST(dialog.year, "year");
    QCOMPARE(dialog.month, 5);
    QCOMPARE(dialog.day, 17);
    QVERIFY(!dialog.calendar()->GetCalendarFlag());
}

void SetDateDlgTest::cancelKeepsTheDate()
{
    CSetDateDlg dialog(2024, 1, 15);
    test::ModalAnswerer answerer([&](QDialog* d) {
        // Differs from the opening date in year, month and day, so any field copied on reject
        // would show.
        dialog.calendar()->setSelectedDate(QDate(2030, 7, 4));
        d->reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.year, 2024);
    QCOMPARE(dialog.month, 1);
    QCOMPARE(dialog.day, 15);
}

void SetDateDlgTest::returnOnTheCalendarIsOk()
{
    CSetDateDlg dialog(2024, 1, 15);
    test::ModalAnswerer answerer([&](QDialog*) {
        dialog.calendar()->setSelectedDate(QDate(2031, 3, 9));
        // The day table inside the calendar, where the focus is while the form is open.
        if (auto* days = dialog.calendar()->findChild<QAbstractItemView*>())
            QTest::keyClick(days, Qt::Key_Return);
        // If Return did not close the form, rejecting it ends exec(), and the test fails on the
        // result instead of hanging.
        if (dialog.isVisible())
            dialog.reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.year, 2031);
    QCOMPARE(dialog.month, 3);
    QCOMPARE(dialog.day, 9);
}

// The year box confirmed by Enter, left open under OK, or closed by a click on the days
// before OK: each time the day chosen moves to the year typed, under the year limit.
void SetDateDlgTest::aTypedYearIsTaken_data()
{
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("year");
    QTest::newRow("enter") << "enter" << 2029 << 2029;
    // No branch of the test handles "ok": the box stays open until the final click on OK.
    QTest::newRow("ok with the box open") << "ok" << 2030 << 2030;
    QTest::newRow("click on the days, then ok") << "click" << 2031 << 2031;
    QTest::newRow("enter past the limit") << "enter" << 2050 << 2034;
}

void SetDateDlgTest::aTypedYearIsTaken()
{
    QFETCH(QString, confirm);
    QFETCH(int, typed);
    CSetDateDlg dialog(2024, 5, 17);
    // Stays false when no year box is found; the form is still closed, and the failure is reported
    // after exec().
    bool typedIn = false;
    test::ModalAnswerer answerer([&](QDialog*) {
        QSpinBox* box = test::TypeCalendarYear(dialog.calendar(), typed);
        typedIn = box != nullptr;
        if (box && confirm == "enter") {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (box && confirm == "click") {
            auto* days = dialog.calendar()->findChild<QAbstractItemView*>();
            // The corner click must only close the year box: the day expected next is still 17
            // May, now in 2031.
            QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
            QCOMPARE(dialog.calendar()->selectedDate(), QDate(typed, 5, 17));
        }
        // Skipped when the form has already closed.
        if (dialog.isVisible())
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(typedIn);
    QTEST(dialog.year, "year");
    QCOMPARE(dialog.month, 5);
    QCOMPARE(dialog.day, 17);
}

QTEST_MAIN(SetDateDlgTest)
#include "SetDateDlgTest.moc"
