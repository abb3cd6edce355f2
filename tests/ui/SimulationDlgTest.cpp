/*
 * Drives the simulation form through its widgets and checks what it shows, prints and keeps.
 * Initialize starts a run at once and the run goes on while the event loop turns, so the tests
 * poll isRunning before they read any result. The plan comes from a planner opened at a fixed
 * date, which is why exact years and amounts can be expected. The last test goes through the whole
 * program instead: the planner opens the form, Escape closes it, and a second start must show the
 * figures entered in the first.
 */
#include "ui/retirement/SimulationDlg.h"

#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "core/retirement/RetirementModel.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/ChartWidget.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui/retirement/FanChart.h"
#include "ui/retirement/RetirementDlg.h"

#include "TestHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace tallymere;
using tallymere::test::ModalAnswerer;

namespace {

// 15 January 2026, noon UTC (ctest runs with TZ=UTC).
constexpr std::int64_t kPlanDate = 1768478400;

// The planner's first-run figures: 35 saving years from 2026, 25 of retirement.
SimulationPlan FirstRunPlan()
{
    // Opened with empty saved figures, so the planner falls back on its own, and at a fixed date,
    // so the first year does not move with the clock.
    RetirementModel planner;
    planner.Open({}, kPlanDate, 30);
    return SimulationPlanOf(planner);
}

// Looks through the whole widget tree by object name and gives null if there is no such line edit.
// A widget renamed in the form shows up here when the test runs, not when it is compiled.
QLineEdit* Edit(QWidget* form, const char* name)
{
    return form->findChild<QLineEdit*>(name);
}

QPushButton* Button(QWidget* form, const char* name)
{
    return form->findChild<QPushButton*>(name);
}

// The text as shown, margin included; it is empty when there are no results, as after a cancelled
// run.
QString Chance(QWidget* form)
{
    return form->findChild<QLabel*>("chanceLabel")->text();
}

} // namespace

class SimulationDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultsRunAtOnceAndTheRealSwitchChangesTheGrid();
    void ownSavingAndAFaultyEdit();
    void staleResultsAndAGreyedAccessKey();
    void printHoldsTheGridAndTheChart();
    void cancelStopsARunAndEscapeClosesDuringOne();
    void opensFromThePlannerAndKeepsItsFiguresOverARestart();

private:
    // One store for all the tests of the class. It is not emptied between them, so whatever a form
    // writes into it is there for the next.
    MemoryConfigStore store;
};

void SimulationDlgTest::defaultsRunAtOnceAndTheRealSwitchChangesTheGrid()
{
    CSimulationDlg d(store);
    // With nothing saved, the form fills in its defaults: a volatility of 10, 10000 paths and a
    // target of 90.
    d.Initialize({}, FirstRunPlan());
    QCOMPARE(Edit(&d, "volatilityEdit")->text(), QString("10.00"));
    QCOMPARE(Edit(&d, "pathsEdit")->text(), QString("10000"));
    QCOMPARE(Edit(&d, "targetEdit")->text(), QString("90.00"));
    QCOMPARE(Edit(&d, "savingEdit")->text(), QString("6,524.70"));
    // The plan's saving is shown but greyed until the user asks for a saving of his own.
    QVERIFY(!Edit(&d, "savingEdit")->isEnabled());
    QTRY_VERIFY(!d.isRunning());
    // "37.1 % \u00b1 0.9": the chance with its 95 % margin, the chance of never running
    // out beside it, and when the money runs out.
    QVERIFY2(QRegularExpression("^\\d+\\.\\d % \u00b1 \\d+\\.\\d$").match(Chance(&d)).hasMatch(),
        qPrintable(Chance(&d)));
    // Guards against a run in which no future falls short.
    QVERIFY(!Chance(&d).startsWith("100.0 %"));
    QVERIFY(d.findChild<QLabel*>("neverRunsOutLabel")->text().endsWith(" %"));
    QVERIFY2(
        d.findChild<QLabel*>("runOutLabel")->text().startsWith("Runs out: 10 % of futures by age "),
        qPrintable(d.findChild<QLabel*>("runOutLabel")->text()));
    QCOMPARE(Edit(&d, "savingUsedEdit")->text(), QString("6,524.70"));
    QVERIFY(!Edit(&d, "savingForTargetEdit")->text().isEmpty());

    CVCF1* g = d.grid();
    // 35 saving years and 25 of retirement make 60 rows. Rows count from 1 and the first is 2026,
    // so row 60 is 2026 + 59 = 2085.
    QCOMPARE(g->GetRowCount(), 60);
    QCOMPARE(g->GetRowHeading(1), QString("2026"));
    QCOMPARE(g->GetRowHeading(60), QString("2085"));
    QCOMPARE(*g->GetCellNumber(35, 1), 35.0); // the year's number
    QCOMPARE(*g->GetCellNumber(35, 2), 64.0);
    QCOMPARE(d.chart()->pointCount(), 60);
    const double nominal = *g->GetCellNumber(35, 5);
    // Columns 4, 5 and 6 hold the 10th percentile, the median and the 90th, so they must rise from
    // left to right.
    QVERIFY(*g->GetCellNumber(35, 4) < nominal && nominal < *g->GetCellNumber(35, 6));
    // The chart counts its points from 0 and the grid its rows from 1: row 35 is point 34.
    QCOMPARE(d.chart()->MedianAt(34), nominal);
    // The balance axis, in thousands, holds the whole band.
    const ChartScale axis = d.chart()->ValueScale();
    QCOMPARE(axis.low, 0.0);
    for (int row = 1; row <= 60; ++row)
        QVERIFY(axis.high >= *g->GetCellNumber(row, 6) / 1000);
    QCOMPARE(d.chart()->LegendNames(),
        QStringList({ "10th to 90th percentile", "Median", "Plan at the average return" }));

    // The view is switched without a wait: the figures must change at once, with no new run.
    d.findChild<QRadioButton*>("realRadio")->click();
    const double real = *g->GetCellNumber(35, 5);
    // A real figure is the nominal one divided by 1.03 once for each year. For row 35 that is
    // about 2.814, so 281,400 would show as roughly 100,000.
    QVERIFY(std::abs(real * std::pow(1.03, 35) - nominal) < 0.01);
    QCOMPARE(d.chart()->MedianAt(34), real);
    d.findChild<QRadioButton*>("nominalRadio")->click();
    QCOMPARE(*g->GetCellNumber(35, 5), nominal);

    // The CSV begins with the year's number, whole, then the calendar year.
    const QStringList csv = g->ToCsv().split('\n');
    QCOMPARE(csv[0], QString("No.,Year,Age,Mean,10th,Median,90th"));
    QVERIFY2(csv[35].startsWith("35,2060,64.00,"), qPrintable(csv[35]));
    QCOMPARE(g->gridModel()->data(g->gridModel()->index(34, 0)).toString(), QString("35"));
}

void SimulationDlgTest::ownSavingAndAFaultyEdit()
{
    CSimulationDlg d(store);
    d.Initialize({}, FirstRunPlan());
    QTRY_VERIFY(!d.isRunning());
    const QString planChance = Chance(&d);
    d.findChild<QCheckBox*>("ownSavingCheck")->click();
    QVERIFY(Edit(&d, "savingEdit")->isEnabled());
    // Typed with a thousands separator, which the form must read as 20000 and show again with two
    // decimals.
    Edit(&d, "savingEdit")->setText("20,000");
    Button(&d, "runButton")->click();
    QTRY_VERIFY(!d.isRunning());
    QCOMPARE(Edit(&d, "savingUsedEdit")->text(), QString("20,000.00"));
    QVERIFY(Chance(&d) != planChance);

    Edit(&d, "pathsEdit")->setText("50");
    Button(&d, "runButton")->click();
    // 50 is below the lower limit of 100, so no run may begin. It can be checked without polling
    // because the click itself refuses the figure.
    QVERIFY(!d.isRunning());
    QCOMPARE(d.findChild<QLabel*>("messageLabel")->text(),
        QString("The paths must be a whole number from 100 to 200,000."));
}

// Typing into a figure after a run marks the results until the next run; Alt+C with
// Cancel greyed types nothing into the figure that has the focus.
void SimulationDlgTest::staleResultsAndAGreyedAccessKey()
{
    CSimulationDlg d(store);
    d.Initialize({}, FirstRunPlan());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTRY_VERIFY(!d.isRunning());
    // At the default size every column of the grid is in view.
    QVERIFY2(d.grid()->horizontalHeader()->length() <= d.grid()->viewport()->width(),
        qPrintable(QString("%1 > %2")
                       .arg(d.grid()->horizontalHeader()->length())
                       .arg(d.grid()->viewport()->width())));
    auto* stale = d.findChild<QLabel*>("staleLabel");
    // isHidden tells whether the label itself was hidden, whatever the state of the windows around
    // it.
    QVERIFY(stale->isHidden());
    QLineEdit* target = Edit(&d, "targetEdit");
    target->setFocus();
    target->selectAll();
    // Sent as key strokes, so the edit sees what a user would do. The selection made before lets
    // them replace the old figure, leaving 75.
    QTest::keyClicks(target, "75");
    QVERIFY(!stale->isHidden());
    QVERIFY(!stale->text().isEmpty());

    // Makes sure of the case to be tested: a greyed button does not take its access key, so the
    // key stroke is left to the field that has the focus.
    QVERIFY(!Button(&d, "cancelButton")->isEnabled());
    QTest::keyClick(target, Qt::Key_C, Qt::AltModifier);
    QCOMPARE(target->text(), QString("75"));

    Button(&d, "runButton")->click();
    QTRY_VERIFY(!d.isRunning());
    QVERIFY(stale->isHidden());
    // The view is no input: switching it keeps the results current.
    d.findChild<QRadioButton*>("realRadio")->click();
    QVERIFY(stale->isHidden());
    // Unlike the view, this switch changes what a run would work with, so the results count as out
    // of date although no figure was typed.
    d.findChild<QCheckBox*>("ownSavingCheck")->click();
    QVERIFY(!stale->isHidden());
}

void SimulationDlgTest::printHoldsTheGridAndTheChart()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("simulation.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    CSimulationDlg d(store);
    d.Initialize({}, FirstRunPlan());
    QTRY_VERIFY(!d.isRunning());
    // Takes the place of the form's own way to begin a job and sends it to the PDF printer set up
    // above. The lambda refers to printer, which is declared before the form and so outlives it.
    d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
    Button(&d, "printButton")->click(); // the job ends when Print has drawn it
    const int pages = test::PdfPages(pdf);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages))); // 60 rows, then the chart
    const QString text = test::PdfText(pdf).value_or(QString());
    // Text may not be obtainable from the PDF; then the page count above is the whole test.
    if (text.isEmpty())
        return;
    QVERIFY(text.contains("Chance of success: " + Chance(&d)));
    // What the figures rest on: the plan, what a success is, why the average return is
    // not enough and what the model leaves out.
    for (const char* part : { "The plan: a yearly saving of $6,524.70 for 35 years",
             "an average return of 8.00 %", "of 3.00 %; then 25 years of an income of",
             "leaving $500,000.00", "Never runs out: ", "Runs out: 10 % of futures by age",
             "The chance of success is the share", "Returns that vary grow the typical",
             "taxes, fees" })
        QVERIFY2(text.contains(part), qPrintable(QString(part) + " in " + text.left(3000)));
    QVERIFY(text.contains("Median"));
    // The year of the last grid row, so the table was printed to its end.
    QVERIFY(text.contains("2085"));
    QVERIFY(text.contains("Balance by Year (thousands)"));
    // Both places of %1 get the same number: with 5 pages the last one must read "Page 5 of 5".
    QVERIFY(text.contains(QString("Page %1 of %1").arg(pages)));
    QVERIFY(text.contains(QString("Page 1 of %1").arg(pages)));
}

void SimulationDlgTest::cancelStopsARunAndEscapeClosesDuringOne()
{
    CSimulationDlg d(store);
    d.Initialize({}, FirstRunPlan());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTRY_VERIFY(!d.isRunning());
    // The highest number of paths allowed, so that the run is still going when the checks below
    // look at it.
    Edit(&d, "pathsEdit")->setText("200000");
    Button(&d, "runButton")->click();
    QVERIFY(d.isRunning());
    QVERIFY(Button(&d, "cancelButton")->isEnabled());
    QVERIFY(!Button(&d, "runButton")->isEnabled());
    Button(&d, "cancelButton")->click();
    // Cancel asks the run to stop and the end comes a little later, so it is polled for.
    QTRY_VERIFY(!d.isRunning());
    QCOMPARE(d.findChild<QLabel*>("messageLabel")->text(), QString("Cancelled."));
    // A cancelled run leaves nothing on show, neither a partial result nor the one before it.
    QVERIFY(Chance(&d).isEmpty());
    QCOMPARE(d.grid()->GetRowCount(), 0);

    Button(&d, "runButton")->click();
    QVERIFY(d.isRunning());
    QTest::keyClick(&d, Qt::Key_Escape);
    // No polling here: when the key stroke has been handled the run must already have ended, as
    // the form is closing.
    QVERIFY(!d.isRunning());
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // Escape rejects the dialog, yet the figures typed into it can still be had from Results. The
    // last test relies on this to find them in the document.
    QCOMPARE(d.Results().paths, 200000);
}

void SimulationDlgTest::opensFromThePlannerAndKeepsItsFiguresOverARestart()
{
    test::ProgramUnderTest program;
    QVERIFY(program.Start());
    QString chance;
    QString volatilityShown;
    bool asked = false;
    // Makes the handler for one pass through the program. change is captured by value because the
    // parameter is gone by the time the returned lambda is called; the other variables live in the
    // test and are captured by reference.
    const auto answer = [&](bool change) {
        return [&, change](QDialog* dialog) {
            if (auto* planner = qobject_cast<CRetirementDlg*>(dialog)) {
                // The planner is met a second time once the form over it has closed. asked shows
                // that the button was pressed already, so now the planner is closed too and the
                // menu command can return.
                if (asked) {
                    planner->reject();
                    return;
                }
                asked = true;
                // The click opens another modal form and would not return until that one closed. A
                // delay of 0 lets this handler finish first, so the answerer can go on to the new
                // form.
                QTimer::singleShot(
                    0, planner, [planner] { Button(planner, "uncertainReturnsButton")->click(); });
                return;
            }
            auto* form = qobject_cast<CSimulationDlg*>(dialog);
            QVERIFY(form);
            if (form->isRunning())
                return; // asked again at the next tick
            chance = Chance(form);
            volatilityShown = Edit(form, "volatilityEdit")->text();
            if (change) {
                // Changed just before the form is closed and with no new run, so the figures must
                // be kept as inputs and not only with results.
                Edit(form, "volatilityEdit")->setText("12.5");
                Edit(form, "seedEdit")->setText("7");
            }
            QTest::keyClick(form, Qt::Key_Escape);
        };
    };
    QAction* command = program.app->View()->Action(kCmdRetirement);
    {
        ModalAnswerer answerer(answer(true));
        command->trigger();
    }
    QVERIFY(asked);
    QVERIFY2(chance.contains(" % \u00b1 "), qPrintable(chance));
    QCOMPARE(volatilityShown, QString("10.00"));
    QCOMPARE(program.app->Document().simVolatility, 12.5);

    // The first program has to be gone before the next one starts, which then knows only what was
    // stored.
    program.app.reset();
    QVERIFY(program.Start());
    QCOMPARE(program.app->Document().simSeed, 7);
    asked = false;
    {
        ModalAnswerer answerer(answer(false));
        program.app->View()->Action(kCmdRetirement)->trigger();
    }
    // The second pass reads the field before it changes anything, so this is the figure from the
    // first one.
    QCOMPARE(volatilityShown, QString("12.50"));
}

QTEST_MAIN(SimulationDlgTest)
#include "SimulationDlgTest.moc"
