/*
 * Opens the mortgage and loan form on known figures, works its fields and buttons as a user would,
 * and compares the outcome with the calculation functions and with worked amounts. Most cases
 * build a CMortgageDlg directly; others go through the running program, to follow the figures from
 * the view's command into the document and the settings store. Modal windows block the code that
 * opens them, so an answerer object is set up first and acts while the click is still being
 * handled. The _data functions supply the rows for the case of the same name.
 */
#include "ui/mortgage/MortgageDlg.h"
#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "core/mortgage/Amortization.h"
#include "core/mortgage/MortgageFile.h"
#include "core/support/AmountText.h"
#include "core/support/Dates.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/mortgage/GraphDlg.h"
#include "ui/mortgage/SetDateDlg.h"
#include "ui/platform/services/HelpViewer.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/Msacal70.h"
#include "ui/platform/widgets/SpinButton.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui/platform/widgets/VtChart.h"

#include "TestHelpers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using namespace tallymere;
using tallymere::test::FileDialogAnswerer;
using tallymere::test::LeaveField;
using tallymere::test::ModalAnswerer;

namespace {

// 15 January 2024, 09:30 UTC (ctest runs with TZ=UTC).
constexpr std::int64_t kStart = 1705311000;

// The starting figures for most cases: 300 monthly payments of 1,363.05. The last three fields are
// not typed anywhere here; finishedHandsBackTheFields() checks that they come through unchanged.
MortgageFigures Mortgage150k()
{
    MortgageFigures f;
    f.title = "House";
    f.principal = 150000;
    f.annualRate = 10;
    f.termYears = 25;
    f.frequencyCode = kMonthly;
    f.isCanada = false;
    f.date = kStart;
    f.addCost = 500;
    f.penaltyMonths = 6;
    f.paymentsMade = 24;
    return f;
}

// Turns the core library's std::string into the QString that the widgets return, so that QCOMPARE
// gets two values of one type.
QString Shown(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

class MortgageDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void opening_data();
    void opening();
    void principalAboveLimitIsClamped();
    void termAboveThirtyIsClamped();
    void termThatIsNotAnIntegerKeepsThePrevious();
    void buttonClickedOffABadTermIsNotLeftPressed();
    void thirtyYearsWeeklyFillsAllRows();
    void mortgageFileOpensInLoanMode();
    void rateTypedAgainAfterOpenRecalculates();
    void fileThatIsNotARecordChangesNothing_data();
    void fileThatIsNotARecordChangesNothing();
    void setDate_data();
    void setDate();
    void graphRows();
    void printMakesOneDocument();
    void finishedHandsBackTheFields();
    void typedTitleAndSetDateReachSaveAndFinished();
    void printRightAfterTypingSettlesTheField();
    void printWithATermThatIsNotAnIntegerStartsNoJob();
    void spinStepRecalculates();
    void viewCommandsKeepTheFiguresOverARestart();
    void savedDocumentHoldsThePaymentAsWorkedOut();
    void exactCanadianPreferenceReachesTheForm();
    void controlActions_data();
    void controlActions();
    void helpTopicOfEachMode_data();
    void helpTopicOfEachMode();

private:
    // Finds a field by its object name; a misspelt name gives a null pointer, not an error.
    QLineEdit* Edit(CMortgageDlg& d, const char* name) { return d.findChild<QLineEdit*>(name); }
    // Passed to the forms that are built directly. Cases that depend on particular settings create
    // a store of their own.
    MemoryConfigStore store;
};

void MortgageDlgTest::opening_data()
{
    QTest::addColumn<bool>("isLoan");
    QTest::addColumn<bool>("isCanada");
    QTest::addColumn<double>("principal");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("termLabel");
    QTest::addColumn<QString>("titleLabel");
    QTest::addColumn<QString>("rates");
    // 908.70 and 894.49: the worked figures of 100,000 at 10 % over 25 years, United
    // States and Canada; a loan never takes the Canadian conversion.
    QTest::newRow("mortgage-us")
        << false << false << 100000.0 << "908.70"
        << "Enter Mortgage Data"
        << "Amortization Period:"
        << "Mortgage"
        << "Rate per payment: 0.8333 %   Effective annual rate: 10.47 %   Compounded monthly";
    // Compounded twice a year, 10 % gives 1.05 * 1.05 - 1 = 10.25 % a year, and the sixth root of
    // 1.05 less 1 gives 0.8165 % a month. Compounded monthly it is 10 / 12 = 0.8333 %, which makes
    // 10.47 % a year.
    QTest::newRow("mortgage-canada")
        << false << true << 100000.0 << "894.49"
        << "Enter Mortgage Data"
        << "Amortization Period:"
        << "Mortgage"
        << "Rate per payment: 0.8165 %   Effective annual rate: 10.25 %   Compounded twice a "
           "year";
    QTest::newRow("loan-canada")
        << true << true << 100000.0 << "908.70"
        << "Enter Loan Data"
        << "Term:"
        << "Loan"
        << "Rate per payment: 0.8333 %   Effective annual rate: 10.47 %   Compounded monthly";
    // The payment grows in proportion to the principal: 1.5 * 908.70 = 1,363.05.
    QTest::newRow("mortgage-150k")
        << false << false << 150000.0 << "1,363.05"
        << "Enter Mortgage Data"
        << "Amortization Period:"
        << "Mortgage"
        << "Rate per payment: 0.8333 %   Effective annual rate: 10.47 %   Compounded monthly";
}

// Checks the form as it stands right after construction: the payment and the grid must already be
// worked out with no button pressed. QTEST compares a value with the named column of the current
// row.
void MortgageDlgTest::opening()
{
    QFETCH(bool, isLoan);
    QFETCH(bool, isCanada);
    QFETCH(double, principal);
    MortgageFigures f = Mortgage150k();
    f.isLoan = isLoan;
    f.isCanada = isCanada;
    f.principal = principal;
    CMortgageDlg d(f, store);
    QTEST(d.windowTitle(), "caption");
    QTEST(d.findChild<QLabel*>("termLabel")->text(), "termLabel");
    QTEST(d.findChild<QLabel*>("titleLabel")->text(), "titleLabel");
    QTEST(Edit(d, "paymentEdit")->text(), "payment");
    QTEST(d.findChild<QLabel*>("ratesLabel")->text(), "rates");
    QCOMPARE(Edit(d, "principalEdit")->text(), Shown(FormatAmount(principal)));
    QCOMPARE(Edit(d, "rateEdit")->text(), QString("10.00"));
    QCOMPARE(Edit(d, "termEdit")->text(), QString("25"));
    QCOMPARE(Edit(d, "titleEdit")->text(), QString("House"));
    // The form starts out solving for the payment, so that field is output and the principal is
    // input.
    QVERIFY(Edit(d, "paymentEdit")->isReadOnly());
    QVERIFY(!Edit(d, "principalEdit")->isReadOnly());
    QVERIFY(d.findChild<QRadioButton*>("monthlyRadio")->isChecked());
    QVERIFY(d.findChild<QRadioButton*>("paymentRadio")->isChecked());
    QVERIFY(!d.findChild<QPushButton*>("updateProfileButton")->isEnabled());
    QVERIFY(d.findChild<QPushButton*>("advancedButton")->isEnabled());
    QVERIFY(d.findChild<QPushButton*>("calculateButton")->isDefault());

    CVCF1* g = d.grid();
    // 25 years of 12 payments. Row 13 falls one year after row 1, which the headings below
    // confirm.
    QCOMPARE(g->GetRowCount(), 300);
    QCOMPARE(g->GetRowHeading(1), QString("01/24"));
    QCOMPARE(g->GetRowHeading(12), QString("12/24"));
    QCOMPARE(g->GetRowHeading(13), QString("01/25"));
    const AmortizationSchedule& s = d.model().schedule();
    // The schedule's arrays and the grid both count payments from 1, so the same index serves
    // both. Columns 1 to 5 hold interest, principal, balance, interest to date and total to date.
    QCOMPARE(*g->GetCellNumber(1, 1), s.interestPart[1]);
    QCOMPARE(*g->GetCellNumber(1, 2), s.principalPart[1]);
    QCOMPARE(*g->GetCellNumber(1, 3), s.balance[1]);
    QCOMPARE(*g->GetCellNumber(300, 4), s.interestToDate[300]);
    QCOMPARE(*g->GetCellNumber(300, 5), s.totalToDate[300]);
    // The last payment clears the debt, but repeated floating-point steps may leave a tiny
    // remainder, so the balance is compared with a tolerance.
    QVERIFY(std::fabs(*g->GetCellNumber(300, 3)) < 1e-6);
}

void MortgageDlgTest::principalAboveLimitIsClamped()
{
    CMortgageDlg d(Mortgage150k(), store);
    QLineEdit* principal = Edit(d, "principalEdit");
    d.show();
    principal->setText("12000000");
    // The limit is applied when the field is left, not while the text is being set.
    LeaveField(principal);
    QCOMPARE(principal->text(), QString("10,000,000.00"));
    // The expected payment is computed from the limit of 10,000,000, to show that the calculation
    // uses the clamped value and not only the field.
    LoanTerms terms { 10, 25, kMonthly, false, false };
    QCOMPARE(
        Edit(d, "paymentEdit")->text(), Shown(FormatAmount(PaymentFromPrincipal(10000000, terms))));
    // The balance after the first payment plus the principal that payment repaid gives back the
    // amount borrowed.
    QCOMPARE(*d.grid()->GetCellNumber(1, 3) + *d.grid()->GetCellNumber(1, 2), 10000000.0);
}

// Here the Calculate button settles the field, without the field being left by hand. 45 becomes
// 30, and 30 * 12 gives 360 rows.
void MortgageDlgTest::termAboveThirtyIsClamped()
{
    CMortgageDlg d(Mortgage150k(), store);
    Edit(d, "termEdit")->setText("45");
    QTest::mouseClick(d.findChild<QPushButton*>("calculateButton"), Qt::LeftButton);
    QCOMPARE(Edit(d, "termEdit")->text(), QString("30"));
    QCOMPARE(d.grid()->GetRowCount(), 360);
}

void MortgageDlgTest::termThatIsNotAnIntegerKeepsThePrevious()
{
    CMortgageDlg d(Mortgage150k(), store);
    d.show();
    QLineEdit* term = Edit(d, "termEdit");
    term->setText("2.5");
    {
        // Has to exist before the field is left, because the message is modal and would otherwise
        // wait for a user. The block ends it, so the second half counts its own messages.
        ModalAnswerer answerer;
        LeaveField(term);
        QCOMPARE(answerer.texts(), QStringList { "Please enter an integer." });
    }
    // The refused text does not reach the model: the term stays 25 and the grid keeps its 300
    // rows.
    QCOMPARE(d.model().Figures().termYears, 25);
    QCOMPARE(d.grid()->GetRowCount(), 300);

    // Calculate with the bad text: the message again, and the previous term is used.
    term->setText("abc");
    ModalAnswerer answerer;
    d.findChild<QPushButton*>("calculateButton")->click();
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(d.grid()->GetRowCount(), 300);
    QCOMPARE(Edit(d, "paymentEdit")->text(), QString("1,363.05"));
}

// Pressing the button takes the focus from the term, so the message appears between the press and
// the release. The button must come up again, and the focus must return to the bad term.
void MortgageDlgTest::buttonClickedOffABadTermIsNotLeftPressed()
{
    CMortgageDlg d(Mortgage150k(), store);
    d.show();
    // Moving the focus by mouse needs a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QLineEdit* term = Edit(d, "termEdit");
    term->setFocus();
    term->setText("2.5");
    auto* calculate = d.findChild<QPushButton*>("calculateButton");
    QVERIFY(calculate);
    {
        ModalAnswerer answerer;
        QTest::mousePress(calculate, Qt::LeftButton);
        QCOMPARE(answerer.texts(), QStringList { "Please enter an integer." });
    }
    // Polled, as the button may be raised only after the press has been handled.
    QTRY_VERIFY(!calculate->isDown());
    QCOMPARE(d.focusWidget(), term);
    // The release that follows does not click the raised button.
    QSignalSpy clicked(calculate, &QPushButton::clicked);
    QTest::mouseRelease(calculate, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
}

void MortgageDlgTest::thirtyYearsWeeklyFillsAllRows()
{
    MortgageFigures f = Mortgage150k();
    // Chosen so that late rows pass the 32-bit limit of 2,147,483,647 seconds: 1,559 weeks are
    // 942,883,200 seconds, and the sum is 2,205,223,200.
    f.date = 1262340000; // 1 January 2010
    CMortgageDlg d(f, store);
    // The term is only set, not left. The click on the weekly button has to settle it first, and
    // 30 * 52 gives the 1,560 rows.
    Edit(d, "termEdit")->setText("30");
    QTest::mouseClick(d.findChild<QRadioButton*>("weeklyRadio"), Qt::LeftButton);
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(d.model().Figures().frequencyCode, std::int32_t(kWeekly));
    QCOMPARE(d.grid()->GetRowCount(), 1560);
    // Weekly rows fall several to a month, so their headings show day, month and year instead of
    // month and year.
    QCOMPARE(d.grid()->GetRowHeading(1), QString("01/01/10"));
    QCOMPARE(d.grid()->GetRowHeading(2), QString("08/01/10"));
    // 1,559 weeks after 1 January 2010: 18 November 2039, past the 32-bit limit.
    QCOMPARE(d.grid()->GetRowHeading(1560), QString("18/11/39"));
}

// Saves a Canadian mortgage from one form and opens it in another that works as a loan. The
// figures come from the file, while the loan mode stays with the form.
void MortgageDlgTest::mortgageFileOpensInLoanMode()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("house");
    MortgageFigures f = Mortgage150k();
    f.isCanada = true;
    f.annualRate = 7.25;
    f.termYears = 20;
    f.frequencyCode = kWeekly;
    f.title = "Cottage";
    {
        CMortgageDlg d(f, store);
        // Set up before the click, because the file dialog opens and is answered while the click
        // is being handled.
        FileDialogAnswerer answer(path);
        QTest::mouseClick(d.findChild<QPushButton*>("saveButton"), Qt::LeftButton);
    }
    // The path was given without an extension, so the form has added .mtg.
    QVERIFY(QFile::exists(path + ".mtg"));

    // The loan differs from the saved figures in each value checked below, so a field that was not
    // loaded would show.
    MortgageFigures loan;
    loan.isLoan = true;
    loan.title = "Car";
    loan.principal = 10000;
    loan.annualRate = 9;
    loan.termYears = 5;
    loan.date = kStart + 86400 * 40;
    CMortgageDlg d(loan, store);
    FileDialogAnswerer answer(path + ".mtg");
    QTest::mouseClick(d.findChild<QPushButton*>("openButton"), Qt::LeftButton);
    QCOMPARE(Edit(d, "principalEdit")->text(), QString("150,000.00"));
    QCOMPARE(Edit(d, "rateEdit")->text(), QString("7.25"));
    QCOMPARE(Edit(d, "termEdit")->text(), QString("20"));
    QCOMPARE(Edit(d, "titleEdit")->text(), QString("Cottage"));
    QVERIFY(d.findChild<QRadioButton*>("weeklyRadio")->isChecked());
    QVERIFY(d.model().Figures().isCanada);
    QVERIFY(d.model().Figures().isLoan);
    // The loan began 40 days after kStart, so this date can only have come from the file.
    QCOMPARE(d.model().Figures().date, kStart);
    QCOMPARE(d.grid()->GetRowCount(), 20 * 52);
    // The Canada flag comes along but a loan does not convert the rate.
    LoanTerms terms { 7.25, 20, kWeekly, true, true };
    QCOMPARE(
        Edit(d, "paymentEdit")->text(), Shown(FormatAmount(PaymentFromPrincipal(150000, terms))));
    QCOMPARE(d.windowTitle(), QString("Enter Loan Data"));
}

// A rate typed and left, then replaced by an opened file, counts as a change when it is
// typed and left again; the grid shows the new schedule from its first payment.
void MortgageDlgTest::rateTypedAgainAfterOpenRecalculates()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("house");
    MortgageFigures f = Mortgage150k();
    // The file holds 7.5 %, while the form is set to 10 % before the file is opened.
    f.annualRate = 7.5;
    {
        CMortgageDlg d(f, store);
        FileDialogAnswerer answer(path);
        QTest::mouseClick(d.findChild<QPushButton*>("saveButton"), Qt::LeftButton);
    }
    CMortgageDlg d(f, store);
    d.show();
    QLineEdit* rate = Edit(d, "rateEdit");
    rate->setFocus();
    rate->setText("10");
    LeaveField(rate);
    // Scrolled away from the top, so that the check for row 0 at the top edge after opening means
    // something.
    d.grid()->scrollToBottom();
    {
        FileDialogAnswerer answer(path + ".mtg");
        QTest::mouseClick(d.findChild<QPushButton*>("openButton"), Qt::LeftButton);
    }
    QCOMPARE(rate->text(), QString("7.50"));
    QCOMPARE(d.grid()->rowAt(0), 0);
    rate->setFocus();
    // The same text as the last one typed. It must be judged against the 7.50 now loaded,
    // otherwise the field would seem unchanged and the payment would stay as it was.
    rate->setText("10");
    LeaveField(rate);
    // Only the rate and the term are given; the remaining members keep the defaults of LoanTerms.
    const QString tenPercent = Shown(FormatAmount(PaymentFromPrincipal(150000, { 10, 25 })));
    QCOMPARE(Edit(d, "paymentEdit")->text(), tenPercent);
    // After one payment, the total to date is that payment.
    QCOMPARE(d.grid()->GetCellNumber(1, 5), d.model().Figures().payment);
}

// An empty kind means that the file is made from the given bytes; a named kind asks the helper for
// a path that cannot be opened.
void MortgageDlgTest::fileThatIsNotARecordChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString unexpected = QStringLiteral("Unexpected file format.");
    QTest::newRow("empty") << QString() << QByteArray() << unexpected;
    QTest::newRow("shorter-than-record") << QString() << QByteArray(20, '\x07') << unexpected;
    // Here the content is at fault and not the length: the frequency code 9 has to be refused.
    QByteArray badFrequency(41, '\0');
    badFrequency[0] = 9;
    QTest::newRow("frequency-9") << QString() << badFrequency << unexpected;
    // A file that cannot be opened says so, instead of leaving the form as it was unasked.
    const QString cannotOpen = QStringLiteral("The file %1 could not be opened.");
    for (const char* kind : { "missing", "fifo" })
        QTest::newRow(kind) << QString::fromLatin1(kind) << QByteArray() << cannotOpen;
}

void MortgageDlgTest::fileThatIsNotARecordChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // An empty path would mean that the helper could not set up the file, so the case stops there.
    const QString path = test::MakeUnreadableFile(kind, bytes, dir.path());
    QVERIFY(!path.isEmpty());

    CMortgageDlg d(Mortgage150k(), store);
    FileDialogAnswerer answer(path);
    // The whole grid is kept as text before the attempt, so that a change in a single cell would
    // be noticed afterwards.
    const QString before = d.grid()->ToTabText();
    ModalAnswerer answerer;
    QTest::mouseClick(d.findChild<QPushButton*>("openButton"), Qt::LeftButton);
    // arg() puts the path into the "could not be opened" text. The other message has no place
    // marker and stays as it is.
    QCOMPARE(answerer.texts(), QStringList { message.arg(path) });
    QCOMPARE(Edit(d, "principalEdit")->text(), QString("150,000.00"));
    QCOMPARE(Edit(d, "titleEdit")->text(), QString("House"));
    QCOMPARE(d.model().Figures().date, kStart);
    QCOMPARE(d.grid()->ToTabText(), before);
}

// Years outside 1970 to 2034 are moved to the nearer end, keeping month and day. 29 February 2040
// becomes 28 February 2034, because 2034 is not a leap year. Cancel leaves the date at 15 January
// 2024.
void MortgageDlgTest::setDate_data()
{
    QTest::addColumn<QDate>("picked");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("in-range") << QDate(2030, 6, 10) << true << QDate(2030, 6, 10);
    QTest::newRow("after-2034") << QDate(2040, 3, 15) << true << QDate(2034, 3, 15);
    QTest::newRow("leap-day-after-2034") << QDate(2040, 2, 29) << true << QDate(2034, 2, 28);
    QTest::newRow("before-1970") << QDate(1965, 8, 1) << true << QDate(1970, 8, 1);
    QTest::newRow("cancel") << QDate(2030, 6, 10) << false << QDate(2024, 1, 15);
}

void MortgageDlgTest::setDate()
{
    QFETCH(QDate, picked);
    QFETCH(bool, ok);
    QFETCH(QDate, expected);
    CMortgageDlg d(Mortgage150k(), store);
    QDate shownAtOpening;
    // Runs inside the click further down, while the date form is open. A QVERIFY that fails in
    // here leaves only this function, not the test case.
    ModalAnswerer answerer([&](QDialog* dialog) {
        auto* setDate = qobject_cast<CSetDateDlg*>(dialog);
        QVERIFY(setDate);
        CMsacal70* c = setDate->calendar();
        // Noted before another date is chosen, to show that the calendar opens on the form's
        // current start date.
        shownAtOpening = QDate(c->GetCalendarYear(), c->GetCalendarMonth(), c->GetCalendarDay());
        c->setSelectedDate(picked);
        if (ok)
            setDate->accept();
        else
            setDate->reject();
    });
    QTest::mouseClick(d.findChild<QPushButton*>("setDateButton"), Qt::LeftButton);
    QCOMPARE(shownAtOpening, QDate(2024, 1, 15));
    const LocalDateTime start = ToLocal(d.model().Figures().date);
    QCOMPARE(QDate(start.year, start.month, start.day), expected);
    // Choosing a date replaces only the day; the 09:30 of kStart has to survive.
    QCOMPARE(start.hour, 9);
    QCOMPARE(start.minute, 30);
    // The first row's heading follows the start date, so the grid has been filled again and not
    // just the model.
    QCOMPARE(d.grid()->GetRowHeading(1), expected.toString("MM/yy"));
}

void MortgageDlgTest::graphRows()
{
    // The same figures once as a mortgage and once as a loan; only the chart's title may differ.
    for (bool loan : { false, true }) {
        MortgageFigures f = Mortgage150k();
        f.isLoan = loan;
        CMortgageDlg d(f, store);
        const AmortizationSchedule& s = d.model().schedule();
        int rows = 0;
        QString title;
        double owed1 = 0, paid1 = 0, interestLast = 0;
        QString label1, labelLast;
        bool hiddenButtons = false;
        // The chart's values are copied into the variables above while its window is open, and
        // compared after the click has returned.
        ModalAnswerer answerer([&](QDialog* dialog) {
            auto* graph = qobject_cast<CGraphDlg*>(dialog);
            QVERIFY(graph);
            CVtChart* c = graph->chart();
            rows = c->GetChartRowCount();
            title = c->GetChartTitle();
            owed1 = c->Data(1, 1);
            paid1 = c->Data(1, 2);
            interestLast = c->Data(rows, 3);
            label1 = c->RowLabel(1);
            labelLast = c->RowLabel(rows);
            hiddenButtons = graph->findChild<QPushButton*>("cancelButton")->isHidden()
                && graph->findChild<QPushButton*>("changeButton")->isHidden()
                && graph->findChild<QPushButton*>("resetButton")->isHidden();
            graph->accept();
        });
        QTest::mouseClick(d.findChild<QPushButton*>("graphButton"), Qt::LeftButton);
        // One chart row for each year of the term, not one for each of the 300 payments.
        QCOMPARE(rows, 25);
        QCOMPARE(title, loan ? QString("Loan Data") : QString("Mortgage Data"));
        // Row 1 shows what is owed at the start of the first year, which is the full principal.
        QCOMPARE(owed1, 150000.0);
        // The paid and interest columns are running totals at the end of a year, in whole units:
        // payment 12 ends year 1 and payment 300 ends year 25.
        QCOMPARE(paid1, std::round(s.totalToDate[12]));
        QCOMPARE(interestLast, std::round(s.interestToDate[300]));
        QCOMPARE(label1, QString("1"));
        QCOMPARE(labelLast, QString("25"));
        QVERIFY(hiddenButtons);
    }
}

void MortgageDlgTest::printMakesOneDocument()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("print.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    CMortgageDlg d(Mortgage150k(), store);
    // Replaces the form's way of obtaining a print job, so the output goes to the PDF and no
    // printer dialog appears.
    d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
    ModalAnswerer answerer; // nothing may wait for the user: the graph closes by itself
    QTest::mouseClick(d.findChild<QPushButton*>("printButton"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 0);

    // The total is 300 times the payment before rounding. Multiplying the displayed 1,363.05 would
    // give 408,915.00 instead of 408,915.34.
    const QString summary
        = "Tallymere  -  Mortgage Calculations.\n\nBased on a mortgage of $150,000.00.\n"
          "At an interest rate of 10.00%, ammortized over 25 year(s).\n"
          "With payments of $1,363.05, made monthly.\n"
          "Total cost of the mortgage: $408,915.34\n\n\n";
    QCOMPARE(Shown(d.model().display().summaryText), summary);
    // The rate charged is printed on a line of its own under the summary.
    const QString rates
        = "Rate per payment: 0.8333 %   Effective annual rate: 10.47 %   Compounded monthly";
    // chopped(3) removes the summary's three closing line breaks, so that the rate line can follow
    // directly and the gap comes after it.
    QCOMPARE(d.grid()->PrintHeader(), summary.chopped(3) + "\n" + rates + "\n\n\n");

    const int pages = test::PdfPages(pdf);
    // 300 rows take several pages; the chart comes last on its own page.
    QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));

    // No value means that no text could be obtained from the PDF, and the text checks are then
    // left out.
    const std::optional<QString> pdfText = test::PdfText(pdf);
    if (!pdfText)
        return;
    const QString text = *pdfText;
    QVERIFY(text.contains("Based on a mortgage of $150,000.00."));
    QVERIFY(text.contains("Total cost of the mortgage: $408,915.34"));
    // (the PDF's text runs the spaces together and may join "ff")
    QVERIFY(text.contains("Rate per payment: 0.8333 %"));
    QVERIFY(text.contains("annual rate: 10.47 %"));
    // The column heading is printed once on each grid page, so the count is one short because of
    // the chart's page.
    QCOMPARE(int(text.count("Interest to Date")), pages - 1);
    // Every page is numbered out of the whole printout, the chart's page included, and
    // the chart's page carries the summary's first line.
    for (int n = 1; n <= pages; ++n)
        QVERIFY2(text.contains(QString("Page %1 of %2").arg(n).arg(pages)), qPrintable(text));
    // The extracted text separates pages with form feeds, and sections count from 0, so pages - 1
    // is the last page.
    const QString chartPage = text.section('\f', pages - 1, pages - 1);
    QVERIFY2(chartPage.contains("Mortgage Calculations."), qPrintable(chartPage));
    QVERIFY(chartPage.contains("Principal Owed"));
}

// Changes some fields, presses Finished and checks the whole result: the changed figures, the
// payment worked out from them, and those that have to pass through untouched.
void MortgageDlgTest::finishedHandsBackTheFields()
{
    MortgageFigures f = Mortgage150k();
    CMortgageDlg d(f, store);
    d.show();
    // The title is set but not left, and Results() must still contain it.
    Edit(d, "titleEdit")->setText("New house");
    QLineEdit* rate = Edit(d, "rateEdit");
    rate->setText("8");
    LeaveField(rate);
    QCOMPARE(rate->text(), QString("8.00"));
    QTest::mouseClick(d.findChild<QRadioButton*>("biWeeklyRadio"), Qt::LeftButton);
    QTest::mouseClick(d.findChild<QPushButton*>("finishedButton"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const MortgageFigures out = d.Results();
    QCOMPARE(out.title, std::string("New house"));
    QCOMPARE(out.annualRate, 8.0);
    QCOMPARE(out.frequencyCode, std::int32_t(kBiWeekly));
    QCOMPARE(out.termYears, 25);
    QCOMPARE(out.principal, 150000.0);
    LoanTerms terms { 8, 25, kBiWeekly, false, false };
    // Computed from the new rate and frequency, so a payment left over from the opening figures
    // would fail.
    QCOMPARE(out.payment, PaymentFromPrincipal(150000, terms));
    QCOMPARE(out.date, kStart);
    QCOMPARE(out.addCost, 500.0);
    QCOMPARE(out.penaltyMonths, 6);
    QCOMPARE(out.paymentsMade, 24);
}

// The title typed (and never left) and a date chosen with Set Date reach the saved file
// and the figures the view takes back.
void MortgageDlgTest::typedTitleAndSetDateReachSaveAndFinished()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cabin.mtg");
    CMortgageDlg d(Mortgage150k(), store);
    d.show();
    {
        ModalAnswerer answerer([](QDialog* dialog) {
            auto* setDate = qobject_cast<CSetDateDlg*>(dialog);
            QVERIFY(setDate);
            setDate->calendar()->setSelectedDate(QDate(2026, 5, 20));
            setDate->accept();
        });
        d.findChild<QPushButton*>("setDateButton")->click();
    }
    // The date also has to appear on the form itself, not only in the figures.
    QVERIFY(d.findChild<QLabel*>("startDateLabel")->text().contains("20 May 2026"));
    Edit(d, "titleEdit")->setText("Cabin");
    {
        FileDialogAnswerer answer(path);
        d.findChild<QPushButton*>("saveButton")->click();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Parses the saved bytes with the core reader instead of opening them in a second form, so the
    // file is checked on its own.
    const auto record = ReadMortgageRecord(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    QVERIFY(record);
    QCOMPARE(record->title, std::string("Cabin"));
    const LocalDateTime saved = ToLocal(record->startDate);
    QCOMPARE(QDate(saved.year, saved.month, saved.day), QDate(2026, 5, 20));

    // Changed again after saving, so the title handed back must come from the field and not from
    // the file just written.
    Edit(d, "titleEdit")->setText("Cabin by the lake");
    d.findChild<QPushButton*>("finishedButton")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.Results().title, std::string("Cabin by the lake"));
    QCOMPARE(d.Results().date, record->startDate);
}

// Print pressed while the principal just typed still has the focus: the summary, the
// grid and the chart all use the typed principal.
void MortgageDlgTest::printRightAfterTypingSettlesTheField()
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("print.pdf"));
    MortgageFigures f = Mortgage150k();
    // Differs from the principal typed below, so any output still based on the old figure can be
    // told apart.
    f.principal = 275000;
    CMortgageDlg d(f, store);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QLineEdit* principal = Edit(d, "principalEdit");
    principal->setFocus();
    // Confirms the starting condition: without the focus in this field, the case would not test
    // what it is meant to.
    QCOMPARE(d.focusWidget(), principal);
    principal->setText("400000");
    d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
    ModalAnswerer answerer;
    // click() activates the button without moving the focus, so the field is not left on its own
    // and the form has to settle it before printing.
    d.findChild<QPushButton*>("printButton")->click();
    const QString summary = Shown(d.model().display().summaryText);
    QVERIFY2(summary.contains("Based on a mortgage of $400,000.00."), qPrintable(summary));
    QVERIFY2(
        summary.contains("payments of $" + Edit(d, "paymentEdit")->text()), qPrintable(summary));
    QCOMPARE(principal->text(), QString("400,000.00"));
    QCOMPARE(*d.grid()->GetCellNumber(1, 3) + *d.grid()->GetCellNumber(1, 2), 400000.0);
    // The chart's texts count from 0, and the first one is the opening debt without separators or
    // decimals.
    QCOMPARE(d.model().display().graph.owedText.at(0), std::string("400000"));
}

// The term is checked before the printer is asked for: the integer message, and no job
// (no blank page, no empty PDF).
void MortgageDlgTest::printWithATermThatIsNotAnIntegerStartsNoJob()
{
    CMortgageDlg d(Mortgage150k(), store);
    d.show();
    Edit(d, "termEdit")->setText("abc");
    int jobs = 0;
    // Counts the requests for a job. It would return no job, but the count has to stay at 0
    // because the term is refused first.
    d.startPrintJob = [&] {
        ++jobs;
        return std::unique_ptr<PrintJob>();
    };
    ModalAnswerer answerer;
    d.findChild<QPushButton*>("printButton")->click();
    QCOMPARE(answerer.texts(), QStringList { "Please enter an integer." });
    QCOMPARE(jobs, 0);
}

// A click on the rate spin recalculates at once, as leaving the rate does.
void MortgageDlgTest::spinStepRecalculates()
{
    CMortgageDlg d(Mortgage150k(), store);
    d.show();
    auto* spin = d.findChild<CSpinButton*>("rateSpin");
    QVERIFY(spin);
    const QList<QToolButton*> arrows = spin->findChildren<QToolButton*>();
    QToolButton* up = nullptr;
    // The arrow buttons are told apart by their direction, not by their order among the children.
    for (QToolButton* b : arrows)
        if (b->arrowType() == Qt::UpArrow)
            up = b;
    QVERIFY(up);
    up->click();
    // One step up adds a full percentage point, from 10.00 to 11.00. The payment and the summary
    // have to follow without the field being left.
    QCOMPARE(Edit(d, "rateEdit")->text(), QString("11.00"));
    LoanTerms terms { 11, 25, kMonthly, false, false };
    QCOMPARE(
        Edit(d, "paymentEdit")->text(), Shown(FormatAmount(PaymentFromPrincipal(150000, terms))));
    QVERIFY(Shown(d.model().display().summaryText).contains("interest rate of 11.00%"));
}

// Finishes a mortgage and then a loan through the view's commands, destroys the program and starts
// another on the same store, to see which figures last.
void MortgageDlgTest::viewCommandsKeepTheFiguresOverARestart()
{
    QTemporaryDir folder;
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // Declared before the program and kept through both runs, as it is the only thing that carries
    // the figures across.
    MemoryConfigStore settings;
    settings.WriteInt("Tip", "StartUp", 1);
    auto app = std::make_unique<CCorvaleApp>(settings);
    QVERIFY(app->InitInstance({}));
    // With this country the payment is expected without the Canadian conversion, as the terms
    // below show. exactCanadianPreferenceReachesTheForm() uses 12 to obtain the conversion.
    app->Document().country = 13;
    QVERIFY(app->View()->Action(kCmdMortgage)->isEnabled());
    QVERIFY(app->View()->Action(kCmdLoan)->isEnabled());

    QString caption;
    // Makes the function that fills in the form. The two texts are captured by value, since it
    // runs after finishWith() has returned, and the caption by reference, so that it can be read
    // afterwards.
    auto finishWith = [&](const char* principal, const char* weeklyOrMonthly) {
        return [&caption, principal, weeklyOrMonthly](QDialog* dialog) {
            auto* form = qobject_cast<CMortgageDlg*>(dialog);
            QVERIFY(form);
            caption = form->windowTitle();
            QLineEdit* edit = form->findChild<QLineEdit*>("principalEdit");
            edit->setText(principal);
            LeaveField(edit);
            form->findChild<QRadioButton*>(weeklyOrMonthly)->click();
            form->findChild<QPushButton*>("finishedButton")->click();
        };
    };
    {
        ModalAnswerer answerer(finishWith("200000", "weeklyRadio"));
        app->View()->Action(kCmdMortgage)->trigger();
    }
    QCOMPARE(caption, QString("Enter Mortgage Data"));
    {
        ModalAnswerer answerer(finishWith("12000", "monthlyRadio"));
        app->View()->Action(kCmdLoan)->trigger();
    }
    QCOMPARE(caption, QString("Enter Loan Data"));
    // A copy, not a reference, because the document goes when the program is destroyed on the next
    // line.
    const CCorvaleDoc before = app->Document();
    app.reset();

    app = std::make_unique<CCorvaleApp>(settings);
    QVERIFY(app->InitInstance({}));
    const CCorvaleDoc& doc = app->Document();
    QCOMPARE(doc.mainPrincipal, 200000.0);
    QCOMPARE(doc.frequency, std::int32_t(kWeekly)); // the loan's choice is not kept
    QCOMPARE(doc.loanPrincipal, 12000.0);
    LoanTerms terms { before.mainInterest, before.mainTerm, kWeekly, false, false };
    // The stored payment is rounded to the cent, so the expected value is rounded in the same way
    // before the comparison.
    QCOMPARE(doc.mainPayment, std::round(PaymentFromPrincipal(200000, terms) * 100) / 100);
    // The store keeps the calendar day only; the time of day is the new run's.
    QCOMPARE(
        FormatLocal(doc.mortgageDate, "%Y-%m-%d"), FormatLocal(before.mortgageDate, "%Y-%m-%d"));
    app.reset();
    // Leaves the temporary folder before it is deleted at the end of the case.
    QDir::setCurrent(oldCurrent);
}

// The preference, read from the store when the command opens the form: a Canadian
// bi-weekly mortgage of 100,000 at 10 % over 25 years pays 411.94 with it, 412.63 without.
void MortgageDlgTest::exactCanadianPreferenceReachesTheForm()
{
    QTemporaryDir folder;
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(folder.path());
    for (const bool exact : { false, true }) {
        // A new store for each pass; in the first one the entry is absent, which must count as the
        // preference being off.
        MemoryConfigStore settings;
        settings.WriteInt("Tip", "StartUp", 1);
        if (exact)
            settings.WriteInt("Main", "canadianExact", 1);
        auto app = std::make_unique<CCorvaleApp>(settings);
        QVERIFY(app->InitInstance({}));
        // The figures go straight into the document, from which the command fills the form.
        // Country 12 selects the Canadian conversion.
        app->Document().country = 12;
        app->Document().mainPrincipal = 100000;
        app->Document().mainInterest = 10;
        app->Document().mainTerm = 25;
        app->Document().frequency = kBiWeekly;
        QString payment;
        QString rates;
        {
            ModalAnswerer answerer([&](QDialog* dialog) {
                auto* form = qobject_cast<CMortgageDlg*>(dialog);
                QVERIFY(form);
                payment = form->findChild<QLineEdit*>("paymentEdit")->text();
                rates = form->findChild<QLabel*>("ratesLabel")->text();
                // The texts are copied first, and the form is then cancelled so that the command
                // can return.
                dialog->reject();
            });
            app->View()->Action(kCmdMortgage)->trigger();
        }
        QCOMPARE(payment, QString(exact ? "411.94" : "412.63"));
        // The rate line refers to the preference only while it is off.
        QCOMPARE(rates.contains("see Preferences"), !exact);
        app.reset();
    }
    QDir::setCurrent(oldCurrent);
}

// Money is rounded to the cent only where it reaches the store: after Finished, the
// document (and so a .tmd saved from it) holds the payment as the form worked it out.
void MortgageDlgTest::savedDocumentHoldsThePaymentAsWorkedOut()
{
    QTemporaryDir folder;
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(folder.path());
    MemoryConfigStore settings;
    settings.WriteInt("Tip", "StartUp", 1);
    CCorvaleApp app(settings);
    QVERIFY(app.InitInstance({}));
    app.Document().country = 13;
    {
        ModalAnswerer answerer([](QDialog* dialog) {
            QLineEdit* edit = dialog->findChild<QLineEdit*>("principalEdit");
            edit->setText("250000");
            LeaveField(edit);
            dialog->findChild<QRadioButton*>("monthlyRadio")->click();
            // Finished while an edit holds the focus settles that edit first.
            edit->setFocus();
            dialog->findChild<QPushButton*>("finishedButton")->click();
        });
        app.View()->Action(kCmdMortgage)->trigger();
    }
    const CCorvaleDoc& doc = app.Document();
    const double worked = PaymentFromPrincipal(
        250000, LoanTerms { doc.mainInterest, doc.mainTerm, kMonthly, false, false });
    // Guards the case itself: if the exact payment happened to be a whole number of cents, the
    // next comparison could not tell rounded from unrounded.
    QVERIFY(worked != std::round(worked * 100) / 100); // the case shows the difference
    QCOMPARE(doc.mainPayment, worked);

    const QString path = folder.filePath("plan.tmd");
    QVERIFY(app.SaveDocumentFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Reads the saved file back with the core function, to show that the unrounded payment is in
    // the file and not only in memory.
    const auto saved = DeserializeDocument(Bytes(bytes.begin(), bytes.end()), CCorvaleDoc {});
    QVERIFY(saved);
    QCOMPARE(saved->mainPayment, worked);
    QDir::setCurrent(oldCurrent);
}

// What a click on a radio button or a spin button does, from the 150,000 mortgage at
// 10 % over 25 years, monthly. With a term that is not an integer, a click says so and
// leaves every choice as it was.
void MortgageDlgTest::controlActions_data()
{
    QTest::addColumn<QString>("termText"); // typed in the term before the click
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("frequency"); // the frequency radio checked afterwards
    QTest::addColumn<bool>("solvesForPrincipal");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("messages");
    // Rows are years times payments a year: 25 * 52 = 1300 here, 25 * 26 = 650 for bi-weekly, and
    // 26 * 12 = 312 after the term spin adds a year.
    QTest::newRow("weekly") << "25"
                            << "weeklyRadio"
                            << "weeklyRadio" << false << 1300 << 0;
    QTest::newRow("bi-weekly") << "25"
                               << "biWeeklyRadio"
                               << "biWeeklyRadio" << false << 650 << 0;
    QTest::newRow("solve for principal") << "25"
                                         << "principalRadio"
                                         << "monthlyRadio" << true << 300 << 0;
    QTest::newRow("term spin") << "25"
                               << "termSpin"
                               << "monthlyRadio" << false << 312 << 0;
    // After a refused term the monthly choice and the 300 rows must remain, with a single message.
    QTest::newRow("weekly after a refused term") << "2.5"
                                                 << "weeklyRadio"
                                                 << "monthlyRadio" << false << 300 << 1;
    QTest::newRow("bi-weekly after a refused term") << "abc"
                                                    << "biWeeklyRadio"
                                                    << "monthlyRadio" << false << 300 << 1;
    QTest::newRow("principal after a refused term") << "2.5"
                                                    << "principalRadio"
                                                    << "monthlyRadio" << false << 300 << 1;
}

void MortgageDlgTest::controlActions()
{
    QFETCH(QString, termText);
    QFETCH(QString, control);
    QFETCH(QString, frequency);
    QFETCH(bool, solvesForPrincipal);
    CMortgageDlg d(Mortgage150k(), store);
    d.show();
    Edit(d, "termEdit")->setText(termText);
    // Set up before the click, as the rows with a bad term bring up a modal message.
    ModalAnswerer answerer;
    // The control's name may belong to a spin button or a radio button. The typed search gives
    // null for a radio button, which is then clicked instead.
    if (auto* spin = d.findChild<CSpinButton*>(control))
        spin->Step(1);
    else
        d.findChild<QRadioButton*>(control)->click();
    QTEST(answerer.count(), "messages");
    // Checks the three radio buttons one by one, so that a second one left checked, or none at
    // all, would be found.
    for (const char* radio : { "weeklyRadio", "biWeeklyRadio", "monthlyRadio" })
        QCOMPARE(d.findChild<QRadioButton*>(radio)->isChecked(), frequency == radio);
    QCOMPARE(d.findChild<QRadioButton*>("principalRadio")->isChecked(), solvesForPrincipal);
    QCOMPARE(d.findChild<QRadioButton*>("paymentRadio")->isChecked(), !solvesForPrincipal);
    // The figure being solved for is output, so it is read-only while the other one can be typed.
    QCOMPARE(Edit(d, "principalEdit")->isReadOnly(), solvesForPrincipal);
    QCOMPARE(Edit(d, "paymentEdit")->isReadOnly(), !solvesForPrincipal);
    QTEST(d.grid()->GetRowCount(), "rows");
}

// The help button asks for the topic of the form's mode.
void MortgageDlgTest::helpTopicOfEachMode_data()
{
    QTest::addColumn<bool>("isLoan");
    QTest::addColumn<int>("topic");
    QTest::newRow("mortgage") << false << 32774;
    QTest::newRow("loan") << true << 5001;
}

void MortgageDlgTest::helpTopicOfEachMode()
{
    QFETCH(bool, isLoan);
    QFETCH(int, topic);
    // If both topics lead to the same page, the case could not tell which was asked for, so it is
    // skipped instead of passing without proof.
    if (HelpViewer::TopicPage(32774) == HelpViewer::TopicPage(5001))
        QSKIP("the help pages are not in the resources");
    MortgageFigures f = Mortgage150k();
    f.isLoan = isLoan;
    CMortgageDlg d(f, store);
    d.show();
    d.findChild<QToolButton*>("helpButton")->click();
    auto* browser = HelpViewer::Window()->findChild<QTextBrowser*>("helpBrowser");
    QVERIFY(browser);
    // The path is read while the window is open, and the window is closed before the check, so
    // that a failure does not leave it on screen.
    const QString page = browser->source().path();
    HelpViewer::Window()->close();
    QVERIFY2(page.endsWith(HelpViewer::TopicPage(topic)), qPrintable(page));
}

QTEST_MAIN(MortgageDlgTest)
#include "MortgageDlgTest.moc"
