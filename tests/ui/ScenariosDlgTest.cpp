/*
 * Tests the scenarios form, which compares several loans side by side, from its keyboard use to
 * its files, chart and printout. Loans enter through the function given to the constructor, which
 * Add calls, or through a set already saved in the store, which the form loads when it is built.
 * The same loan of 100,000 at 10 % runs through the tests, so 908.70 for 25 years and 1,074.61 for
 * 15 recur as known payments. Shortcuts go to the widget with the focus, so those tests wait for
 * an active window first.
 */
#include "ui/mortgage/ScenariosDlg.h"
#include "core/document/ConfigStore.h"
#include "core/mortgage/ScenarioStore.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/MainFrame.h"
#include "ui/mortgage/MortgageDlg.h"
#include "ui/mortgage/ScenarioChart.h"
#include "ui/platform/services/Appearance.h"
#include "ui/platform/services/Printing.h"

#include "TestHelpers.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallymere;
using tallymere::test::FileDialogAnswerer;
using tallymere::test::ModalAnswerer;
using tallymere::test::ProgramUnderTest;

namespace {

// 1 January 2000, noon UTC (ctest runs with TZ=UTC).
constexpr std::int64_t kStart = 946728000;

// What is not set here keeps the defaults of Scenario, which pay monthly: 25 years are 300
// payments of 908.70.
Scenario Loan(int years)
{
    Scenario s;
    s.loan.principal = 100000;
    s.loan.annualRate = 10;
    s.loan.termYears = years;
    s.loan.date = kStart;
    return s;
}

// Stops the program with the missing name when there is no such child. QVERIFY cannot be used for
// this, as it returns without a value and this function must return a pointer.
template <typename W> W* Child(const QWidget& form, const char* name)
{
    W* w = form.findChild<W*>(name);
    if (!w)
        qFatal("no %s", name);
    return w;
}

// Sends the key to whatever has the focus, as a keyboard would, so a wrong tab order or mnemonic
// makes the test fail. The window has to be active, or there is no focus widget to receive it.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

class ScenariosDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void byKeyboard();
    void opensFromTheMortgageForm();
    void opensFromTheToolsMenu();
    void paidOffByAndTheScenarioFile();
    void chartLinesAreThePlannersBalances();
    void printsTheTablePayoffDatesAndChart();
};

// Alt+A adds the loan, Alt+D duplicates it, Alt+M and a name renames it; the cells that
// differ are bold; Alt+F keeps the set in the store, Escape does not.
void ScenariosDlgTest::byKeyboard()
{
    MemoryConfigStore store;
    // The form's loan function reads this by reference, so changing it between two Adds gives two
    // different loans.
    int years = 25;
    {
        CScenariosDlg d([&] { return Loan(years); }, store);
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTableWidget* table = Child<QTableWidget>(d, "comparisonTable");
        QCOMPARE(table->columnCount(), 0);
        Key(Qt::Key_A, Qt::AltModifier);
        // A button pressed through its mnemonic is clicked only after a short animation, so the
        // effect is polled for and not checked at once.
        QTRY_COMPARE(table->columnCount(), 1);
        years = 15;
        Key(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(table->columnCount(), 2);
        QCOMPARE(table->item(ScenariosModel::kPaymentRow, 0)->text(), QString("908.70"));
        QCOMPARE(table->item(ScenariosModel::kPaymentRow, 1)->text(), QString("1,074.61"));
        QVERIFY(table->item(ScenariosModel::kPaymentRow, 1)->font().bold());
        QVERIFY(!table->item(ScenariosModel::kPaymentRow, 0)->font().bold());
        // The tooltip gives the difference from the first scenario: 1,074.61 - 908.70 = 165.91.
        QVERIFY(table->item(ScenariosModel::kPaymentRow, 1)->toolTip().contains("+165.91"));
        Key(Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(d, "nameEdit"));
        // Selects the name already in the field, so that typing replaces it and does not add to
        // it. The Tab that follows leaves the field and so applies the name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "Fifteen");
        Key(Qt::Key_Tab);
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QString("Fifteen"));
        Key(Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(table->columnCount(), 3);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QString("Fifteen (copy)"));
        Key(Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(LoadScenarioSet(store).size(), 3u);
    {
        CScenariosDlg d([&] { return Loan(years); }, store);
        QCOMPARE(Child<QTableWidget>(d, "comparisonTable")->columnCount(), 3);
        // The removal takes effect in the open form at once, yet the store must still hold three
        // scenarios after Escape.
        Child<QPushButton>(d, "removeButton")->click();
        QCOMPARE(Child<QTableWidget>(d, "comparisonTable")->columnCount(), 2);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
    }
    QCOMPARE(LoadScenarioSet(store).size(), 3u);
}

// Alt+N on the mortgage form opens the scenarios; Add takes its loan as calculated.
void ScenariosDlgTest::opensFromTheMortgageForm()
{
    MemoryConfigStore store;
    MortgageFigures f;
    f.principal = 100000;
    f.annualRate = 10;
    f.termYears = 25;
    f.date = kStart;
    CMortgageDlg form(f, store);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    {
        // Filled in by the handler while the form is open. It stays empty if the form or the cell
        // is not found, and the comparison then fails.
        QString payment;
        ModalAnswerer answerer([&](QDialog* dialog) {
            if (auto* scenarios = qobject_cast<CScenariosDlg*>(dialog)) {
                Child<QPushButton>(*scenarios, "addButton")->click();
                if (const QTableWidgetItem* item
                    = Child<QTableWidget>(*scenarios, "comparisonTable")
                          ->item(ScenariosModel::kPaymentRow, 0))
                    payment = item->text();
            }
            // Closes whatever form came up, so an unexpected one cannot leave the test waiting in
            // its modal loop.
            dialog->reject();
        });
        QTest::keyClick(form.focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(payment, QString("908.70"));
    }

    // A variant chosen goes back into the mortgage form: 15 years at 10 %.
    ModalAnswerer variant([&](QDialog* dialog) {
        if (auto* scenarios = qobject_cast<CScenariosDlg*>(dialog)) {
            Child<QPushButton>(*scenarios, "addButton")->click();
            QTableWidget* variants = Child<QTableWidget>(*scenarios, "variantsTable");
            // The indexes below are right only for a table of five by five. With another size the
            // form is rejected, the term stays at 25 and the test fails.
            if (variants->rowCount() == 5 && variants->columnCount() == 5) {
                variants->setCurrentCell(1, 2);
                Child<QPushButton>(*scenarios, "useVariantButton")->click();
                // Leaves before the reject() below, which would cancel the choice just made.
                return;
            }
        }
        dialog->reject();
    });
    Child<QPushButton>(form, "scenariosButton")->click();
    QCOMPARE(Child<QLineEdit>(form, "termEdit")->text(), QString("15"));
    QCOMPARE(Child<QLineEdit>(form, "paymentEdit")->text(), QString("1,074.61"));
}

// Alt+T, N opens the scenarios from the main window; Add takes the document's mortgage,
// and the document is left as it was.
void ScenariosDlgTest::opensFromTheToolsMenu()
{
    ProgramUnderTest program;
    QVERIFY(program.Start());
    MortgageFigures f;
    f.principal = 100000;
    f.annualRate = 10;
    f.termYears = 25;
    f.date = kStart;
    // Puts the figures into the document first; the copy taken next is therefore the state that
    // Add must leave alone.
    TakeMortgageFigures(f, program.app->Document());
    const CCorvaleDoc before = program.app->Document();

    CMainFrame* frame = program.app->Frame();
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    auto* tools = frame->menuBar()->findChild<QMenu*>("toolsMenu");
    QVERIFY(tools);
    QString payment;
    ModalAnswerer answerer([&](QDialog* dialog) {
        if (auto* scenarios = qobject_cast<CScenariosDlg*>(dialog)) {
            Child<QPushButton>(*scenarios, "addButton")->click();
            if (const QTableWidgetItem* item = Child<QTableWidget>(*scenarios, "comparisonTable")
                                                   ->item(ScenariosModel::kPaymentRow, 0))
                payment = item->text();
        }
        dialog->reject();
    });
    QTest::keyClick(frame, Qt::Key_T, Qt::AltModifier);
    // The menu has to be open before it can take the N, which is sent to the menu itself and not
    // to the frame.
    QTRY_VERIFY(tools->isVisible());
    QTest::keyClick(tools, Qt::Key_N);
    // The new document's country is Canada: rates compounded twice a year.
    QTRY_COMPARE(payment, QString("894.49"));
    QVERIFY(program.app->Document() == before);
}

// Alt+B and a date give the extra that pays the chosen scenario off by then; Save writes
// the set as a .tsc file and Open reads it back; a bad file names its member.
void ScenariosDlgTest::paidOffByAndTheScenarioFile()
{
    MemoryConfigStore store;
    CScenariosDlg d([] { return Loan(25); }, store);
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    Child<QPushButton>(d, "addButton")->click();
    Key(Qt::Key_B, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(d, "payoffByEdit"));
    QTest::keyClicks(QApplication::focusWidget(), "2015-12-31");
    Key(Qt::Key_Tab);
    // January 2000 to December 2015 leaves 192 payments, which need about 1,045.9 each; that is
    // 137.21 above the regular 908.70.
    QVERIFY2(Child<QLabel>(d, "payoffLabel")->text().contains("137.21"),
        qPrintable(Child<QLabel>(d, "payoffLabel")->text()));

    QTemporaryDir dir;
    const QString path = dir.filePath("set.tsc");
    {
        // Each file dialog gets its own answerer in its own block, so one path cannot answer a
        // later dialog.
        FileDialogAnswerer answer(path);
        Child<QPushButton>(d, "saveButton")->click();
    }
    QVERIFY(QFile::exists(path));
    const QString csv = dir.filePath("set.csv");
    {
        FileDialogAnswerer answer(csv);
        Child<QPushButton>(d, "csvButton")->click();
    }
    QFile exported(csv);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    // The export has a line for each figure. The line breaks on both sides make this match the
    // whole line, so there is exactly one scenario in it.
    QVERIFY(exported.readAll().contains("\nPayment,908.70\n"));
    // Empties the table, so the column that returns after Open can have come only from the file.
    Child<QPushButton>(d, "removeButton")->click();
    QCOMPARE(Child<QTableWidget>(d, "comparisonTable")->columnCount(), 0);
    {
        FileDialogAnswerer answer(path);
        Child<QPushButton>(d, "openButton")->click();
    }
    QCOMPARE(Child<QTableWidget>(d, "comparisonTable")->columnCount(), 1);
    QCOMPARE(
        Child<QTableWidget>(d, "comparisonTable")->item(ScenariosModel::kPaymentRow, 0)->text(),
        QString("908.70"));

    QFile bad(dir.filePath("bad.tsc"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(
        R"({"tallymereScenarios": 1, "scenarios": [{"principal": "x", "rate": 1, "years": 5}]})");
    // Writes out the buffered text, so that the form reads the complete file.
    bad.close();
    QStringList messages;
    {
        // Two answerers are needed at once: one gives the path to the file dialog, the other
        // closes the message that follows.
        ModalAnswerer boxes;
        FileDialogAnswerer answer(bad.fileName());
        Child<QPushButton>(d, "openButton")->click();
        messages = boxes.texts();
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.value(0).contains("scenarios[0].principal"), qPrintable(messages.value(0)));
    // A file that cannot be read leaves the present set as it was.
    QCOMPARE(Child<QTableWidget>(d, "comparisonTable")->columnCount(), 1);
}

namespace {

// A plain loan, one with a regular extra, and a bi-weekly one paid from another day.
std::vector<Scenario> ThreeScenarios()
{
    Scenario plain = Loan(25);
    plain.name = "Plain";
    Scenario extra = Loan(25);
    extra.name = "With extra";
    // The expected schedule uses the extra of 200 only when this flag is set; without it the loan
    // would match the plain one.
    extra.withPlan = true;
    extra.plan.regularExtra = 200;
    Scenario biWeekly = Loan(15);
    biWeekly.name = "Bi-weekly";
    biWeekly.loan.frequencyCode = kBiWeekly;
    // The first payment moves 40 days on, to 10 February 2000, so the lines do not all begin on
    // the same day.
    biWeekly.loan.date = kStart + 40 * 86400;
    return { plain, extra, biWeekly };
}

} // namespace

// Each line of the chart is the planner's schedule of its scenario, balance for balance,
// from the principal to the payoff, in the set's order under the scenario's name.
void ScenariosDlgTest::chartLinesAreThePlannersBalances()
{
    MemoryConfigStore store;
    const std::vector<Scenario> scenarios = ThreeScenarios();
    SaveScenarioSet(store, scenarios);
    // The set comes from the store and Add is not used, so the loan function can be empty.
    CScenariosDlg d({}, store);
    const CScenarioChart* chart = d.chart();
    QCOMPARE(chart->lineCount(), 3);
    QCOMPARE(chart->LegendNames(), QStringList({ "Plain", "With extra", "Bi-weekly" }));
    for (int line = 0; line < 3; ++line) {
        const Scenario& s = scenarios[static_cast<std::size_t>(line)];
        PlanSchedule plan;
        // Builds the expected schedule with the same planner call for each scenario; one without a
        // plan gets empty plan figures.
        BuildPlan(plan, ScenarioLoan(s), s.withPlan ? s.plan : PlanFigures {});
        // One point more than there are payments, because point 0 is the principal before the
        // first of them.
        QCOMPARE(chart->pointCount(line), plan.rows + 1);
        for (int k = 0; k <= plan.rows; ++k)
            QCOMPARE(chart->BalanceAt(line, k), plan.balance[static_cast<std::size_t>(k)]);
    }
    QCOMPARE(chart->BalanceAt(0, 0), 100000.0);
    // QCOMPARE's tolerance for doubles is relative and vanishes at zero, so the last balance must
    // be exactly 0.
    QCOMPARE(chart->BalanceAt(1, chart->pointCount(1) - 1), 0.0);
    // Every line of twelve stands 3:1 against the card, as a graphic must, on screen in
    // both looks and on paper.
    for (const QPalette& palette : { QApplication::palette(), DarkPalette() }) {
        for (const QColor& card :
            { CChartWidget::ScreenInk(palette).card, CChartWidget::PrintedInk().card }) {
            // Goes through the colours of all the lines a full set can have, not just the three
            // shown here.
            for (std::size_t line = 0; line < kMaxScenarios; ++line) {
                const QColor colour = CScenarioChart::LineColour(static_cast<int>(line));
                QVERIFY2(ContrastRatio(colour, card) >= 3,
                    qPrintable(colour.name() + " on " + card.name()));
            }
        }
    }
    QCOMPARE(chart->LegendColours().value(1), CScenarioChart::LineColour(1));
    Child<QPushButton>(d, "removeButton")->click();
    // The chart follows the set at once, without the form being shown or reopened.
    QCOMPARE(chart->lineCount(), 2);
}

// Print puts the comparison in a grid, a row a scenario, under each scenario's payoff
// date, and the chart on a page of its own.
void ScenariosDlgTest::printsTheTablePayoffDatesAndChart()
{
    MemoryConfigStore store;
    SaveScenarioSet(store, ThreeScenarios());
    CScenariosDlg d({}, store);
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // The first payment falls on the loan's date, so the 300th is on 1 December 2024.
    QCOMPARE(Child<QTableWidget>(d, "comparisonTable")->item(ScenariosModel::kPayoffRow, 0)->text(),
        QString("01 Dec 2024"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("scenarios.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
    Key(Qt::Key_P, Qt::AltModifier);
    // Waits for the delayed click and for the file: one page with the table and one with the
    // chart.
    QTRY_COMPARE(test::PdfPages(pdf), 2);
    const std::optional<QString> text = test::PdfText(pdf);
    if (!text)
        return;
    // (pdftotext gives the title's spaces as one and "Payoff" with its "ff" joined.)
    QVERIFY2(text->startsWith("Tallymere - Scenarios.\n\nPayo"), qPrintable(*text));
    // The extra of 200 cuts the 300 payments to 168, hence December 2013. The bi-weekly loan has
    // 15 * 26 = 390 payments, and the last is 389 * 14 days after 10 February 2000.
    for (const char* part : { "date of each scenario:", "Plain: 01 Dec 2024",
             "With extra: 01 Dec 2013", "Bi-weekly: 08 Jan 2015", "Total interest",
             "Payments saved", "Interest saved", "Balance of Each Scenario", "Page 2 of 2" })
        QVERIFY2(text->contains(part), qPrintable(part + ("\n" + *text)));
    // The gaps between columns vary in the extracted text, so any run of spaces is accepted. Total
    // paid is 100,000 plus the interest of 172,610.22, and the first scenario saves nothing
    // against itself.
    static const QRegularExpression plainRow(
        "Plain +908\\.70 +300 +172,610\\.22 +272,610\\.22 +0 +0\\.00");
    QVERIFY2(text->contains(plainRow), qPrintable(*text));
}

// The slots share no store: each one makes its own, so they can be run singly or in another order.
QTEST_MAIN(ScenariosDlgTest)
#include "ScenariosDlgTest.moc"
