/*
 * Drives the loan costs form with keys and clicks and checks the disclosure figures, the cost
 * table, what the config store keeps and the printed output. The mortgage comes from Mortgage(),
 * which runs a MortgageModel; the charges are typed in or preloaded through the store. A typed
 * charge takes effect when its field is left, so an entry ends with Tab or LeaveField. Keeping is
 * checked by opening another form on the same store or by loading its section directly.
 */
#include "ui/mortgage/LoanCostsDlg.h"
#include "core/document/ConfigStore.h"
#include "ui/mortgage/MortgageDlg.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"

#include "TestHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallymere;
using tallymere::test::LeaveField;
using tallymere::test::ModalAnswerer;

namespace {

// 1 July 2024, noon UTC (ctest runs with TZ=UTC).
constexpr std::int64_t kStart = 1719835200;

// 100,000 at 10 % over 25 years, monthly, United States, as the mortgage form hands it on
// after Calculate: 908.70 a month, 300 payments, the first in July.
MortgageFigures Mortgage(bool loan)
{
    MortgageFigures f;
    f.isLoan = loan;
    f.title = loan ? "Car" : "House";
    f.principal = 100000;
    f.annualRate = 10;
    f.termYears = 25;
    f.date = kStart;
    MortgageModel model;
    model.Open(f);
    return model.Figures();
}

// Stops the whole run when the widget is missing, so callers can use the result without a null
// check.
template <typename W> W* Child(const QWidget& form, const char* name)
{
    W* w = form.findChild<W*>(name);
    if (!w)
        qFatal("no %s", name);
    return w;
}

QString Shown(const QWidget& form, const char* edit)
{
    return Child<QLineEdit>(form, edit)->text();
}

// Types text into the widget with the focus, then Tab on.
void TypeAndTab(const QString& text)
{
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    // Selects the old text so that the keys replace it instead of adding to it.
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, text);
    QTest::keyClick(w, Qt::Key_Tab);
}

} // namespace

class LoanCostsDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void opensFromTheMortgageForm();
    void byKeyboard();
    void eachModeKeepsItsFiguresAndCancelKeepsNone();
    void refusedChargeShowsItsMessage();
    void printGivesDisclosureCostsAndTable();

private:
    MemoryConfigStore store;
};

// Alt+T on the mortgage form opens the costs of the mortgage as Calculate leaves it.
void LoanCostsDlgTest::opensFromTheMortgageForm()
{
    MemoryConfigStore own;
    CMortgageDlg form(Mortgage(false), own);
    form.show();
    form.activateWindow();
    // Alt shortcuts only fire in the active window, so the keys must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QString payment;
    QString title;
    ModalAnswerer answerer([&](QDialog* dialog) {
        // The fields have to be read here, while the form is open; reject() then ends it, and any
        // other dialog that comes up as well.
        if (auto* costs = qobject_cast<CLoanCostsDlg*>(dialog)) {
            payment = Shown(*costs, "paymentEdit");
            title = costs->windowTitle();
        }
        dialog->reject();
    });
    // A principal typed and not yet left counts, as Calculate would take it.
    QLineEdit* principal = Child<QLineEdit>(form, "principalEdit");
    principal->setFocus();
    principal->selectAll();
    QTest::keyClicks(principal, "200000");
    QTest::keyClick(principal, Qt::Key_T, Qt::AltModifier);
    // 200,000 is twice the loan of 908.70 a month, so 1,817.40 shows that the typed principal was
    // used and not the 100,000 the form opened with.
    QTRY_COMPARE(payment, QString("1,817.40"));
    QCOMPARE(title, QString("Loan Costs - Mortgage"));
}

// From the keyboard: 2 points typed give the reference disclosure, Alt+Y the table by
// loan year, Alt+R and the range, Alt+F keeps the figures.
void LoanCostsDlgTest::byKeyboard()
{
    MemoryConfigStore own;
    CLoanCostsDlg costs(Mortgage(false), {}, own);
    costs.show();
    costs.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&costs));
    QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(costs, "pointsEdit"));
    TypeAndTab("2");
    QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(costs, "fee1Edit"));
    // 2 points are 2 % of 100,000, so 2,000 comes off the amount financed.
    QCOMPARE(Shown(costs, "amountFinancedEdit"), QString("98,000.00"));
    QCOMPARE(Shown(costs, "aprEdit"), QString("10.262 %"));
    QCOMPARE(Shown(costs, "totalOfPaymentsEdit"), QString("272,610.71"));
    QCOMPARE(costs.grid()->CornerHeading(), QString("Calendar year"));
    // July 2024 to June 2049: 26 calendar years and the total, 25 loan years and the total.
    QCOMPARE(costs.grid()->GetRowCount(), 27);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
    QTRY_COMPARE(costs.grid()->CornerHeading(), QString("Loan year"));
    QCOMPARE(costs.grid()->GetRowCount(), 26);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(costs, "rangeFromEdit"));
    TypeAndTab("13");
    TypeAndTab("24");
    // Payments 13 to 24 are the second loan year: about 10,904 is paid, 9,858.20 of it interest
    // and the other 1,046 or so principal.
    QCOMPARE(Shown(costs, "rangeInterestEdit"), QString("9,858.20"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(costs.result(), int(QDialog::Accepted));

    LoanCostFigures kept;
    LoadFields<LoanCostFigures>(own, kMortgageCostsSection, kLoanCostFields, kept);
    QCOMPARE(kept.points, 2.0);
    QVERIFY(kept.loanYears);
    QCOMPARE(kept.rangeFrom, 13);
    QCOMPARE(kept.rangeTo, 24);
}

void LoanCostsDlgTest::eachModeKeepsItsFiguresAndCancelKeepsNone()
{
    MemoryConfigStore own;
    {
        // The block destroys this form before the next one opens, so later forms can only get the
        // figures from the store.
        CLoanCostsDlg d(Mortgage(true), {}, own);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), QString("Loan Costs - Loan"));
        QLineEdit* fee = Child<QLineEdit>(d, "fee1Edit");
        fee->setFocus();
        fee->setText("1,500");
        LeaveField(fee);
        Child<QCheckBox>(d, "fee1FinancedCheck")->click();
        QCOMPARE(Shown(d, "financedChargesEdit"), QString("1,500.00"));
        // A financed fee leaves the amount financed at the full 100,000.00, unlike the 2 points in
        // byKeyboard, which took it down to 98,000.00.
        QCOMPARE(Shown(d, "amountFinancedEdit"), QString("100,000.00"));
        Child<QPushButton>(d, "finishedButton")->click();
    }
    {
        CLoanCostsDlg d(Mortgage(false), {}, own);
        // The loan's 1,500 is in the same store but does not appear here: loan and mortgage keep
        // separate figures.
        QCOMPARE(Shown(d, "fee1Edit"), QString("0"));
        QLineEdit* tax = Child<QLineEdit>(d, "taxEdit");
        tax->setText("2400");
        LeaveField(tax);
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    CLoanCostsDlg loan(Mortgage(true), {}, own);
    QCOMPARE(Shown(loan, "fee1Edit"), QString("1,500.00"));
    QVERIFY(Child<QCheckBox>(loan, "fee1FinancedCheck")->isChecked());
    CLoanCostsDlg mortgage(Mortgage(false), {}, own);
    QCOMPARE(Shown(mortgage, "taxEdit"), QString("0"));
    // No plan: the plan's schedule cannot be chosen.
    QVERIFY(!Child<QCheckBox>(mortgage, "withPlanCheck")->isEnabled());
}

void LoanCostsDlgTest::refusedChargeShowsItsMessage()
{
    CLoanCostsDlg d(Mortgage(false), {}, store);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QLineEdit* odd = Child<QLineEdit>(d, "oddDaysEdit");
    odd->setFocus();
    odd->setText("30");
    LeaveField(odd);
    QLabel* message = Child<QLabel>(d, "messageLabel");
    QVERIFY(message->isVisible());
    QVERIFY(message->text().contains("odd days"));
    // A refused charge empties the results and the table, so no figures from before it stay beside
    // the message.
    QCOMPARE(Shown(d, "aprEdit"), QString());
    QCOMPARE(d.grid()->GetRowCount(), 0);
    odd->setFocus();
    odd->setText("15");
    LeaveField(odd);
    QVERIFY(!message->isVisible());
    QVERIFY(!Shown(d, "aprEdit").isEmpty());
}

void LoanCostsDlgTest::printGivesDisclosureCostsAndTable()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("costs.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    MemoryConfigStore own;
    LoanCostFigures f;
    f.points = 2;
    f.propertyTax = 2400;
    // Must come before the form is built, since the form loads its figures when it is constructed.
    SaveFields<LoanCostFigures>(own, kMortgageCostsSection, kLoanCostFields, f);
    CLoanCostsDlg d(Mortgage(false), {}, own);
    // Sends the job to the PDF printer set up above. The lambda holds a reference to printer,
    // which is declared first and so outlives d.
    d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
    Child<QPushButton>(d, "printButton")->click();
    QVERIFY(test::PdfPages(pdf) >= 1);
    const QString summary = d.SummaryText();
    // The yearly 2,400 of property tax appears as 2,400 / 12 = 200.00 a month.
    for (const char* line : { "Amount Financed: 98,000.00", "Annual Percentage Rate: 10.262 %",
             "Total of Payments: 272,610.71", "property tax 200.00" })
        QVERIFY2(summary.contains(line), line);
    // Without extracted text the test ends here, passing on the page count and the summary alone.
    const std::optional<QString> text = test::PdfText(pdf);
    if (!text)
        return;
    QVERIFY(text->contains("Amount Financed: 98,000.00"));
    QVERIFY(text->contains("Calendar year"));
    // The last payment falls in June 2049, so this year shows the table was printed to its last
    // calendar year.
    QVERIFY(text->contains("2049"));
    QVERIFY(text->contains("Total"));
}

QTEST_MAIN(LoanCostsDlgTest)
#include "LoanCostsDlgTest.moc"
