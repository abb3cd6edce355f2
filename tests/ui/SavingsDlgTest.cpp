/*
 * Drives CSavingsDlg through its three modes as a user would, and checks the fields, the spin
 * buttons, the yearly grid, the printed PDF and the figures handed back. A test builds a form on
 * the shared store, gives Initialize a mode and the years, rate and amount in that order, then
 * changes a field and leaves it so that the form settles the text. Expected values are mostly
 * display strings, so rounding and thousands separators are checked along with the arithmetic. A
 * message box blocks the call that opens it, so a ModalAnswerer has to exist before that call.
 */
#include "ui/tools/SavingsDlg.h"
#include "core/document/ConfigStore.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/SpinButton.h"
#include "ui/platform/widgets/VCF1.h"

#include "TestHelpers.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallymere;
using tallymere::test::LeaveField;
using tallymere::test::ModalAnswerer;

// Registers the enum with Qt's meta-type system, so that addColumn and QFETCH can carry it as a
// typed test column.
Q_DECLARE_METATYPE(tallymere::SavingsMode)

class SavingsDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void opening_data();
    void opening();
    void typedAmountIsRewrittenWhenLeft();
    void enterCalculatesWithoutRewriting();
    void spinStepRecalculates();
    void yearsThatAreNotAnIntegerChangeNothing();
    void beginningOfYear();
    void beginningOfYearWithZeroYears();
    void printMakesOneDocumentWithTheWholeGrid();
    void printWithAnEmptyGrid();
    void csvExportOfTheGrid();
    void finishedHandsBackTheFigures();

private:
    // Finds a field by its object name, so a field renamed in the form must be renamed in these
    // strings too.
    QLineEdit* Edit(CSavingsDlg& d, const char* name) { return d.findChild<QLineEdit*>(name); }
    // QtTest runs all the slots on one object, so the forms of every test share this store and
    // find whatever an earlier form left in it.
    MemoryConfigStore store;
};

// QtTest pairs this with opening() through the _data suffix and runs that test once for each row.
// The column names and types must match the QFETCH and QTEST uses there.
void SavingsDlgTest::opening_data()
{
    QTest::addColumn<SavingsMode>("mode");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("amountLabel");
    QTest::addColumn<QString>("resultLabel");
    QTest::addColumn<bool>("timingShown");
    QTest::addColumn<QString>("result");
    // The savings help's worked figures.
    QTest::newRow("one-time") << OneTimeInvestment << 1000.0 << "One Time Investment Return"
                              << "Investment:"
                              << "Return:" << false << "2,593.74";
    // Deposits at the end of each year: 1000 * (1.1^10 - 1) / 0.1 = 15,937.42. This is the one
    // mode that offers the choice between the beginning and the end of the year.
    QTest::newRow("annual") << AnnualInvestment << 1000.0 << "Annual Investment Return"
                            << "Annual Investment:"
                            << "Return:" << true << "15,937.42";
    // The annual case turned round: 100,000 / 15.93742 = 6,274.54 has to be paid in each year.
    QTest::newRow("goal") << SavingsGoal << 100000.0 << "Savings and Annual Payment"
                          << "Savings Goal:"
                          << "Annual Investment:" << false << "6,274.54";
}

// Initialize alone must leave a calculated form: no field is touched here before the result and
// the grid are read. QTEST compares with the named column of the current row.
void SavingsDlgTest::opening()
{
    QFETCH(SavingsMode, mode);
    QFETCH(double, amount);
    CSavingsDlg d(store);
    d.Initialize(mode, { 10, 10, amount });
    d.show();
    QTEST(d.windowTitle(), "caption");
    QTEST(d.findChild<QLabel*>("amountLabel")->text(), "amountLabel");
    QTEST(d.findChild<QLabel*>("resultLabel")->text(), "resultLabel");
    QTEST(d.findChild<QGroupBox*>("paymentGroup")->isVisible(), "timingShown");
    QVERIFY(d.findChild<QRadioButton*>("endRadio")->isChecked());
    QTEST(Edit(d, "resultEdit")->text(), "result");
    QVERIFY(Edit(d, "resultEdit")->isReadOnly());
    QCOMPARE(Edit(d, "rateEdit")->text(), QString("10.00"));
    QCOMPARE(Edit(d, "yearsEdit")->text(), QString("10"));
    QCOMPARE(d.findChild<CSpinButton*>("rateSpin")->GetPos(), 10);
    QCOMPARE(d.findChild<CSpinButton*>("yearsSpin")->Maximum(), 100);

    CVCF1* g = d.grid();
    QCOMPARE(g->GetRowCount(), 10);
    QCOMPARE(g->GetColumnCount(), 3);
    QCOMPARE(g->CornerHeading(), QString("Year"));
    // The grid model counts its columns from 0, while the grid's own calls count rows from 1, so
    // row heading 10 below is the last of the ten rows.
    QCOMPARE(g->gridModel()->ColumnHeading(0), QString("Investment"));
    QCOMPARE(g->gridModel()->ColumnHeading(1), QString("Total Investment"));
    QCOMPARE(g->gridModel()->ColumnHeading(2), QString("Total Value"));
    QCOMPARE(g->GetRowHeading(10), QString("10"));
    // The model's display text and the field must agree, so that neither is formatted a second
    // time in another way.
    QCOMPARE(QString::fromStdString(d.model().display().resultText), Edit(d, "resultEdit")->text());
}

// Leaving the amount field formats it and recalculates, which gives 2000 * 1.1^10 = 5,187.48. The
// two emptied fields then show that an amount may be blank while a rate may not.
void SavingsDlgTest::typedAmountIsRewrittenWhenLeft()
{
    CSavingsDlg d(store);
    d.Initialize(OneTimeInvestment, { 10, 10, 1000 });
    d.show();
    QLineEdit* amount = Edit(d, "amountEdit");
    amount->setText("2000");
    LeaveField(amount);
    QCOMPARE(amount->text(), QString("2,000.00"));
    QCOMPARE(Edit(d, "resultEdit")->text(), QString("5,187.48"));
    // The first year's Investment cell follows the new amount, so the grid was refilled and not
    // just the result field.
    QCOMPARE(*d.grid()->GetCellNumber(1, 1), 2000.0);

    // An emptied amount stays empty and the one-time result stays as it was.
    amount->clear();
    LeaveField(amount);
    QCOMPARE(amount->text(), QString());
    QCOMPARE(Edit(d, "resultEdit")->text(), QString("5,187.48"));
    // An emptied rate is refilled with the rate held.
    QLineEdit* rate = Edit(d, "rateEdit");
    rate->clear();
    LeaveField(rate);
    QCOMPARE(rate->text(), QString("10.00"));
}

// Return in a field must calculate at once and leave the form open, without pressing a default
// button that would close it.
void SavingsDlgTest::enterCalculatesWithoutRewriting()
{
    CSavingsDlg d(store);
    d.Initialize(AnnualInvestment, { 10, 10, 1000 });
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QLineEdit* rate = Edit(d, "rateEdit");
    rate->setFocus();
    rate->setText("150");
    QTest::keyClick(rate, Qt::Key_Return);
    QVERIFY(d.isVisible());
    // Above 100 the rate becomes 100 and the field says so.
    QCOMPARE(rate->text(), QString("100.0"));
    QCOMPARE(d.model().rate(), 100.0);
    // At 100 % the money doubles each year: 1000 * (2^10 - 1) / 1 = 1,023,000, which proves that
    // the limited rate was used and not the 150 typed.
    QCOMPARE(Edit(d, "resultEdit")->text(), QString("1,023,000.00"));
}

// A step of a spin button changes its field, the result and the grid without the field being left.
void SavingsDlgTest::spinStepRecalculates()
{
    CSavingsDlg d(store);
    d.Initialize(OneTimeInvestment, { 10, 10, 1000 });
    d.show();
    auto* years = d.findChild<CSpinButton*>("yearsSpin");
    years->Step(1);
    QCOMPARE(Edit(d, "yearsEdit")->text(), QString("11"));
    QCOMPARE(Edit(d, "resultEdit")->text(), QString("2,853.12"));
    QCOMPARE(d.grid()->GetRowCount(), 11);
    auto* rate = d.findChild<CSpinButton*>("rateSpin");
    // The steps build on each other: the rate goes down while the years stay at 11, so the result
    // is 1000 * 1.09^11 = 2,580.43.
    rate->Step(-1);
    QCOMPARE(Edit(d, "rateEdit")->text(), QString("9.00"));
    QCOMPARE(Edit(d, "resultEdit")->text(), QString("2,580.43"));
}

void SavingsDlgTest::yearsThatAreNotAnIntegerChangeNothing()
{
    CSavingsDlg d(store);
    d.Initialize(SavingsGoal, { 30, 10, 100000 });
    d.show();
    QLineEdit* years = Edit(d, "yearsEdit");
    years->setText("2.5");
    {
        // The answerer is limited to this block, so its count does not run into that of the second
        // one below.
        ModalAnswerer answerer;
        LeaveField(years);
        QCOMPARE(answerer.texts(), QStringList { "Please enter an integer." });
    }
    QCOMPARE(d.grid()->GetRowCount(), 30);
    // Still the result for 30 years, 100,000 / 164.494 = 607.92, although the field holds 2.5.
    QCOMPARE(Edit(d, "resultEdit")->text(), QString("607.92"));
    // Finished is refused while the years are not an integer.
    ModalAnswerer answerer;
    d.findChild<QPushButton*>("finishedButton")->click();
    QCOMPARE(answerer.count(), 1);
    QVERIFY(d.isVisible());
    // QDialog::Rejected is 0 as well, so this value alone would not tell a refused form from a
    // cancelled one; the visibility check above does.
    QCOMPARE(d.result(), 0);
}

void SavingsDlgTest::beginningOfYear()
{
    CSavingsDlg d(store);
    d.Initialize(AnnualInvestment, { 10, 10, 1000 });
    d.show();
    d.findChild<QRadioButton*>("beginningRadio")->click();
    // Each deposit earns one more year than at the end of the year: 15,937.42 * 1.1 = 17,531.17.
    QCOMPARE(Edit(d, "resultEdit")->text(), QString("17,531.17"));
    QCOMPARE(d.grid()->GetRowCount(), 10);
    QCOMPARE(*d.grid()->GetCellNumber(1, 3), 1100.0);

    // 100 years with deposits at the beginning: 101 deposits are limited to 100.
    QLineEdit* years = Edit(d, "yearsEdit");
    years->setText("100");
    LeaveField(years);
    QCOMPARE(years->text(), QString("100"));
    // In this timing the grid has one row fewer than there are deposits: 10 years gave 11 deposits
    // and 10 rows, and the limit of 100 deposits leaves 99 rows.
    QCOMPARE(d.grid()->GetRowCount(), 99);
    d.findChild<QRadioButton*>("endRadio")->click();
    QCOMPARE(d.grid()->GetRowCount(), 100);
}

// Zero years are accepted with deposits at the beginning and give an empty grid. Switching the
// timing must then correct the years field too, not only the result.
void SavingsDlgTest::beginningOfYearWithZeroYears()
{
    CSavingsDlg d(store);
    d.Initialize(AnnualInvestment, { 10, 10, 1000 });
    d.show();
    d.findChild<QRadioButton*>("beginningRadio")->click();
    QLineEdit* years = Edit(d, "yearsEdit");
    years->setText("0");
    LeaveField(years);
    QCOMPARE(years->text(), QString("0"));
    QCOMPARE(Edit(d, "resultEdit")->text(), QString("< 0.01"));
    QCOMPARE(d.grid()->GetRowCount(), 0);
    // With deposits at the end, 0 years become 1.
    d.findChild<QRadioButton*>("endRadio")->click();
    QCOMPARE(years->text(), QString("1"));
    QCOMPARE(d.grid()->GetRowCount(), 1);
}

void SavingsDlgTest::printMakesOneDocumentWithTheWholeGrid()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("print.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    CSavingsDlg d(store);
    d.Initialize(SavingsGoal, { 100, 10, 100000 });
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Replaces the form's way of starting a print job, so the output goes to the PDF and no
    // printer dialog needs an answer. The printer is captured by reference and declared before the
    // form, so it outlives it.
    d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
    // Typed and printed at once: Print settles the field first.
    QLineEdit* amount = Edit(d, "amountEdit");
    amount->setFocus();
    amount->setText("200000");
    ModalAnswerer answerer;
    d.findChild<QPushButton*>("printButton")->click();
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(amount->text(), QString("200,000.00"));

    const QString summary
        = "Tallymere  -  Savings Calculations.\n\nBased on an savings goal of $200,000.00\n"
          "The amount to save annually is $1.45.\nSaved at an Interest Rate of 10.00%.\n"
          "Over 100 years.";
    // The header can be read from the grid after printing, so the summary is checked even where
    // the PDF's text cannot be had.
    QCOMPARE(d.grid()->PrintHeader(), summary);

    const int pages = test::PdfPages(pdf);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));

    // Without extracted text the test ends here and passes on the page count and the header alone.
    const std::optional<QString> pdfText = test::PdfText(pdf);
    if (!pdfText)
        return;
    const QString text = *pdfText;
    QVERIFY(text.contains("Based on an savings goal of $200,000.00"));
    QVERIFY(text.contains("The amount to save annually is $1.45."));
    // The column headings are repeated once on every page, so their count equals the page count.
    QCOMPARE(int(text.count("Total Investment")), pages);
    // The one argument fills both places, which asks for the number of the last page.
    QVERIFY(text.contains(QString("Page %1 of %1").arg(pages)));
    QVERIFY(text.contains("200,000.00")); // the last row, year 100
    // The total is 100 times the unrounded payment of about 1.4514, hence 145.14 and not the
    // 145.00 that 100 * 1.45 would give.
    QVERIFY(text.contains(QRegularExpression("\\n\\s*100\\s+1.45\\s+145.14\\s+200,000.00")));
}

// A grid without rows must still print one page, with the summary as its header.
void SavingsDlgTest::printWithAnEmptyGrid()
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("empty.pdf"));
    CSavingsDlg d(store);
    d.Initialize(AnnualInvestment, { 10, 10, 1000 });
    d.show();
    d.findChild<QRadioButton*>("beginningRadio")->click();
    Edit(d, "yearsEdit")->setText("0");
    LeaveField(Edit(d, "yearsEdit"));
    QCOMPARE(d.grid()->GetRowCount(), 0);
    d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
    d.findChild<QPushButton*>("printButton")->click();
    QVERIFY(d.grid()->PrintHeader().endsWith("Over 0 years."));
    QCOMPARE(test::PdfPages(dir.filePath("empty.pdf")), 1);
}

void SavingsDlgTest::csvExportOfTheGrid()
{
    CSavingsDlg d(store);
    d.Initialize(OneTimeInvestment, { 2, 10, 1000 });
    // The form is never shown, so Initialize has filled the grid by itself. The file has plain
    // numbers without thousands separators, and the single deposit appears in year 1 only.
    QCOMPARE(d.grid()->ToCsv(),
        QString("Year,Investment,Total Investment,Total Value\n1,1000.00,1000.00,1100.00\n"
                "2,0.00,1000.00,1210.00\n"));
}

void SavingsDlgTest::finishedHandsBackTheFigures()
{
    CSavingsDlg d(store);
    d.Initialize(AnnualInvestment, { 10, 10, 1000 });
    d.show();
    QLineEdit* rate = Edit(d, "rateEdit");
    rate->setText("7.5");
    LeaveField(rate);
    // The years are typed but not left, so Finished has to settle the field itself before Results
    // is read.
    Edit(d, "yearsEdit")->setText("12");
    d.findChild<QPushButton*>("finishedButton")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.Results().years, 12);
    QCOMPARE(d.Results().rate, 7.5);
    QCOMPARE(d.Results().amount, 1000.0);

    // After Escape, Results gives the figures the form was opened with, even though the 5 had been
    // accepted by leaving the field.
    CSavingsDlg cancelled(store);
    cancelled.Initialize(OneTimeInvestment, { 10, 10, 1000 });
    cancelled.show();
    Edit(cancelled, "amountEdit")->setText("5");
    LeaveField(Edit(cancelled, "amountEdit"));
    QTest::keyClick(&cancelled, Qt::Key_Escape);
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));
    QCOMPARE(cancelled.Results().amount, 1000.0);
}

// Makes the QApplication that widgets need and runs the slots in the order they are declared.
QTEST_MAIN(SavingsDlgTest)
#include "SavingsDlgTest.moc"
