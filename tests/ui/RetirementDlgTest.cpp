/*
 * Checks the retirement planner at three levels: the form by itself, the form opened by the main
 * view's command, and the printed report, from the window or by the print switch. Initialize()
 * gives the form its figures, a plan date and an age; the form works the plan out, fills the grid
 * and passes figures on through storeToDocument. File names, print jobs and modal answers come
 * from hooks, which have to be in place before the click that needs them. Tests that change the
 * current folder, standard error or a global hook put it back, since they all run in one process.
 */
#include "ui/retirement/RetirementDlg.h"

#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "core/document/DocumentFile.h"
#include "core/retirement/RetirementFile.h"
#include "core/retirement/RetirementReport.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/platform/services/FileHelper.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui/profile/ProfileSheet1.h"
#include "ui/retirement/ReportPrinting.h"

#include "TestHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tallymere;
using tallymere::test::LeaveField;
using tallymere::test::ModalAnswerer;

namespace {

// 15 January 2026, noon UTC (ctest runs with TZ=UTC).
constexpr std::int64_t kPlanDate = 1768478400;

// Looks through the whole form and gives null when no edit has the name. The tests use the result
// unchecked.
QLineEdit* Edit(QWidget* form, const char* name)
{
    return form->findChild<QLineEdit*>(name);
}

QPushButton* Button(QWidget* form, const char* name)
{
    return form->findChild<QPushButton*>(name);
}

} // namespace

// Form tests that depend on focus or keystrokes show the form first; the others set text and click
// on a form that stays hidden.
class RetirementDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheDefaultPlan();
    void calculateAndIndexed();
    void typingRecalculatesAndLeavingRewrites();
    void residualYearsAboveTheTableAreLimited();
    void yearsOutsideTheRangeShowTheMessage();
    void figuresOutsideTheirRangeAreRefused();
    void leavingABadYearsSaysSo_data();
    void leavingABadYearsSaysSo();
    void typingInEachEdit_data();
    void typingInEachEdit();
    void savedPlanOpensAgainUnchecked();
    void shortPlanChangesNothing();
    void printHoldsTheSummaryAndTheWholeGrid();
    void viewCommandFinishedStoresEscapeDoesNot();
    void ageFromUpdateProfileReachesTheNextGrid();
    void reportPagesFromTheView();
    void printSwitchMakesAPdfBesideTheDocument();
    void printSwitchTakesTheFirstFreePdfName();
    void printSwitchNeverWritesAFileSwappedInWhilePrinting();
    void printoutOfAFileIsTheSameFromTheWindow();

private:
    // Shared by the forms built directly. Tests that build the application themselves have a store
    // of their own.
    MemoryConfigStore store;
};

void RetirementDlgTest::opensWithTheDefaultPlan()
{
    CRetirementDlg d(store);
    // An empty plan stands for the default figures. The date sets the year of the first row, and
    // 30 is the age in it.
    d.Initialize({}, kPlanDate, 30);
    QCOMPARE(d.windowTitle(), QString("Retirement Planning"));
    QCOMPARE(Edit(&d, "requiredIncomeEdit")->text(), QString("35,000.00"));
    // The required income grown by 3% inflation over 35 years: 35,000 x 1.03^35 = 98,485.19.
    QCOMPARE(Edit(&d, "incomeAtRetirementEdit")->text(), QString("98,485.19"));
    // Paid in yearly at 8%, this grows to the total saved: 6,524.70 x (1.08^35 - 1) / 0.08 comes
    // within a dollar of 1,124,316.27.
    QCOMPARE(Edit(&d, "annualContributionEdit")->text(), QString("6,524.70"));
    // What 25 years of 98,485.19 and a residual of 500,000 at their end are worth at retirement,
    // at 8%: about 1,051,307 + 73,009.
    QCOMPARE(Edit(&d, "totalSavedEdit")->text(), QString("1,124,316.27"));
    QCOMPARE(Edit(&d, "residualEdit")->text(), QString("500,000.00"));
    QCOMPARE(Edit(&d, "yearsEdit")->text(), QString("35"));
    QCOMPARE(Edit(&d, "residualYearsEdit")->text(), QString("25"));
    QVERIFY(!d.findChild<QCheckBox*>("indexedCheck")->isChecked());
    QVERIFY(!Button(&d, "updateProfileButton")->isEnabled());
    QVERIFY(Edit(&d, "annualContributionEdit")->isReadOnly());
    CVCF1* g = d.grid();
    QCOMPARE(g->GetRowCount(), 35);
    QCOMPARE(g->CornerHeading(), QString("Year"));
    // Headings count columns from 0 and cells count them from 1, so heading 3 belongs to the cells
    // read as column 4 below.
    QCOMPARE(g->gridModel()->ColumnHeading(3), QString("Total Value"));
    QCOMPARE(g->GetRowHeading(1), QString("2026"));
    // 35 rows end at 2026 + 34 = 2060, and the age in that row is 30 + 34 = 64.
    QCOMPARE(g->GetRowHeading(35), QString("2060"));
    QCOMPARE(*g->GetCellNumber(35, 1), 64.0);
    // The last row's total is the total saved, before rounding to cents.
    QVERIFY(qAbs(*g->GetCellNumber(35, 4) - 1124316.2698) < 1e-3);
}

void RetirementDlgTest::calculateAndIndexed()
{
    CRetirementDlg d(store);
    int stores = 0;
    RetirementStored last;
    // Set before Initialize(), which works the plan out and so stores once by itself.
    d.storeToDocument = [&](const RetirementStored& s) {
        ++stores;
        last = s;
    };
    d.Initialize({}, kPlanDate, 30);
    QCOMPARE(stores, 1);
    QTest::mouseClick(d.findChild<QCheckBox*>("indexedCheck"), Qt::LeftButton);
    QCOMPARE(Edit(&d, "annualContributionEdit")->text(), QString("8,030.20"));
    // The store carries the contribution as the text shown, thousands separator included.
    QCOMPARE(last.retireNote, std::string("8,030.20"));
    Edit(&d, "currentSavedEdit")->setText("20000");
    // The second click takes indexing off again, so the next figure compares with the opening
    // 6,524.70.
    QTest::mouseClick(d.findChild<QCheckBox*>("indexedCheck"), Qt::LeftButton);
    QTest::mouseClick(Button(&d, "calculateButton"), Qt::LeftButton);
    // The 20,000 already saved grows to 20,000 x 1.08^35, about 295,707. The remaining 828,609
    // needs 4,808.64 a year.
    QCOMPARE(Edit(&d, "annualContributionEdit")->text(), QString("4,808.64"));
    QCOMPARE(last.currentSaved, 20000.0);
}

void RetirementDlgTest::typingRecalculatesAndLeavingRewrites()
{
    CRetirementDlg d(store);
    d.Initialize({}, kPlanDate, 30);
    d.show();
    QLineEdit* income = Edit(&d, "currentIncomeEdit");
    income->setFocus();
    income->selectAll();
    QTest::keyClicks(income, "60000");
    // 70% of 60,000, worked out before the edit is left. The typed text itself is not touched
    // until then.
    QCOMPARE(Edit(&d, "requiredIncomeEdit")->text(), QString("42,000.00"));
    QCOMPARE(income->text(), QString("60000"));
    LeaveField(income);
    QCOMPARE(income->text(), QString("60,000.00"));
    // A spin step writes the buddy and recalculates.
    auto* years = Edit(&d, "yearsEdit");
    years->setFocus();
    // The Down key in the edit steps its spin, and the grid follows with one row for each year.
    QTest::keyClick(years, Qt::Key_Down);
    QCOMPARE(years->text(), QString("34"));
    QCOMPARE(d.grid()->GetRowCount(), 34);
}

void RetirementDlgTest::residualYearsAboveTheTableAreLimited()
{
    CRetirementDlg d(store);
    d.Initialize({}, kPlanDate, 30);
    // Cut to 50 as soon as the text changes. The store below shows that the calculation used 50
    // too, and not 60.
    Edit(&d, "residualYearsEdit")->setText("60");
    QCOMPARE(Edit(&d, "residualYearsEdit")->text(), QString("50"));
    RetirementStored stored;
    d.storeToDocument = [&](const RetirementStored& s) { stored = s; };
    QTest::mouseClick(Button(&d, "calculateButton"), Qt::LeftButton);
    QCOMPARE(stored.residualYears, 50);
}

void RetirementDlgTest::yearsOutsideTheRangeShowTheMessage()
{
    CRetirementDlg d(store);
    d.Initialize({}, kPlanDate, 30);
    const QString before = Edit(&d, "annualContributionEdit")->text();
    // Set before the answerer exists, because the bad text alone opens no message; the one
    // expected comes from Calculate.
    Edit(&d, "yearsEdit")->setText("70");
    ModalAnswerer answerer;
    QTest::mouseClick(Button(&d, "calculateButton"), Qt::LeftButton);
    QCOMPARE(answerer.texts(), QStringList { "Please enter an integer between 1 and 65." });
    // A refused calculation leaves the contribution and the grid as last worked out.
    QCOMPARE(Edit(&d, "annualContributionEdit")->text(), before);
    QCOMPARE(d.grid()->GetRowCount(), 35);
}

// A figure past its range is refused with its range, left or calculated, and its edit
// goes back to the figure last used.
void RetirementDlgTest::figuresOutsideTheirRangeAreRefused()
{
    CRetirementDlg d(store);
    d.Initialize({}, kPlanDate, 30);
    d.show();
    const QString before = Edit(&d, "annualContributionEdit")->text();
    // This is a valid number, so it is the range check and not the parsing that has to turn it
    // down.
    Edit(&d, "returnEdit")->setText("1e308");
    {
        // In a scope of its own, so the second answerer below starts with no texts.
        ModalAnswerer answerer;
        QTest::mouseClick(Button(&d, "calculateButton"), Qt::LeftButton);
        QCOMPARE(answerer.texts(), QStringList { "The yearly return must be from -50 to 100." });
    }
    QCOMPARE(Edit(&d, "returnEdit")->text(), QString("8.00"));
    QCOMPARE(Edit(&d, "annualContributionEdit")->text(), before);

    // Just below the lower limit of -50, and this time refused on leaving the field.
    Edit(&d, "inflationEdit")->setText("-51");
    ModalAnswerer answerer;
    LeaveField(Edit(&d, "inflationEdit"));
    QCOMPARE(answerer.texts(), QStringList { "The inflation must be from -50 to 100." });
    QCOMPARE(Edit(&d, "inflationEdit")->text(), QString("3.00"));
    QCOMPARE(Edit(&d, "annualContributionEdit")->text(), before);
}

// 0 and 66 lie just outside 1 to 65. The other two are not whole numbers and get the other
// message.
void RetirementDlgTest::leavingABadYearsSaysSo_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("0") << "0"
                       << "Please enter an integer between 1 and 65.";
    QTest::newRow("66") << "66"
                        << "Please enter an integer between 1 and 65.";
    QTest::newRow("not an integer") << "2.5"
                                    << "Please enter an integer.";
    QTest::newRow("empty") << ""
                           << "Please enter an integer.";
}

// The message comes on leaving the field, not only on Calculate, and the grid keeps
// what the last good keystroke gave it.
void RetirementDlgTest::leavingABadYearsSaysSo()
{
    QFETCH(QString, typed);
    CRetirementDlg d(store);
    d.Initialize({}, kPlanDate, 30);
    d.show();
    QLineEdit* years = Edit(&d, "yearsEdit");
    years->setFocus();
    years->selectAll();
    // Emptied by key and then typed character by character, because the form reacts to each
    // keystroke.
    QTest::keyClick(years, Qt::Key_Delete);
    QTest::keyClicks(years, typed);
    // Read after typing: 66 passes through 6, a good value that refills the grid, so the count
    // need not be 35 any more.
    const int rows = d.grid()->GetRowCount();
    ModalAnswerer answerer;
    LeaveField(years);
    // value(0) gives an empty text when nothing was said, so the comparison fails instead of
    // reading past the end.
    QTEST(answerer.texts().value(0), "message");
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(d.grid()->GetRowCount(), rows);
}

// Typing in each edit works the plan out again at once (the required income, the
// residual years and Years have tests of their own).
void RetirementDlgTest::typingInEachEdit_data()
{
    // Each typed value has to differ from the default, or the figure in the effect column would
    // not move.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("effect"); // the edit whose figure changes
    QTest::newRow("required percent") << "requiredPercentEdit"
                                      << "80"
                                      << "requiredIncomeEdit";
    QTest::newRow("current saved") << "currentSavedEdit"
                                   << "20000"
                                   << "annualContributionEdit";
    QTest::newRow("inflation") << "inflationEdit"
                               << "4"
                               << "annualContributionEdit";
    QTest::newRow("return") << "returnEdit"
                            << "6"
                            << "annualContributionEdit";
    QTest::newRow("residual") << "residualEdit"
                              << "100000"
                              << "annualContributionEdit";
    QTest::newRow("years") << "yearsEdit"
                           << "30"
                           << "annualContributionEdit";
}

void RetirementDlgTest::typingInEachEdit()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, effect);
    CRetirementDlg d(store);
    d.Initialize({}, kPlanDate, 30);
    d.show();
    // The temporary Latin-1 text lives until the end of the statement, long enough for the lookup.
    const QString before = Edit(&d, effect.toLatin1().constData())->text();
    QLineEdit* e = Edit(&d, edit.toLatin1().constData());
    e->setFocus();
    e->selectAll();
    // Half-typed values must not bring up a message: 80 is 8 for a moment, and 30 is 3.
    ModalAnswerer answerer;
    QTest::keyClicks(e, typed);
    QCOMPARE(answerer.count(), 0);
    QVERIFY2(Edit(&d, effect.toLatin1().constData())->text() != before, qPrintable(before));
}

void RetirementDlgTest::savedPlanOpensAgainUnchecked()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.ret");
    {
        CRetirementDlg d(store);
        d.Initialize({}, kPlanDate, 30);
        Edit(&d, "planNameEdit")->setText("Lake house");
        QTest::mouseClick(d.findChild<QCheckBox*>("indexedCheck"), Qt::LeftButton);
        // Stands in for the file dialog. Saving and opening get the same path.
        SetFileNameAsker([&](QWidget*, const FileDialogRequest& request) {
            return request.save ? dir.filePath("plan.ret") : path;
        });
        QTest::mouseClick(Button(&d, "saveButton"), Qt::LeftButton);
    }
    QVERIFY(QFile::exists(path));
    // A second form, started on 10 years, so that the 35 read below has to come from the file.
    CRetirementDlg d(store);
    RetirementFigures other;
    other.yearsToRetirement = 10;
    d.Initialize(other, kPlanDate, 30);
    QTest::mouseClick(Button(&d, "openButton"), Qt::LeftButton);
    // The asker outlasts the forms and refers to this test's variables, so it is taken away before
    // they go.
    SetFileNameAsker({});
    QCOMPARE(Edit(&d, "planNameEdit")->text(), QString("Lake house"));
    QCOMPARE(Edit(&d, "yearsEdit")->text(), QString("35"));
    // Worked out indexed, as saved; the box shows what the next calculation uses.
    QCOMPARE(Edit(&d, "annualContributionEdit")->text(), QString("8,030.20"));
    QVERIFY(!d.findChild<QCheckBox*>("indexedCheck")->isChecked());
    // The box is unchecked, so the same plan is now worked out without indexing and 8,030.20
    // becomes 6,524.70.
    QTest::mouseClick(Button(&d, "calculateButton"), Qt::LeftButton);
    QCOMPARE(Edit(&d, "annualContributionEdit")->text(), QString("6,524.70"));
}

void RetirementDlgTest::shortPlanChangesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("short.ret");
    RetirementPlan plan;
    // 5 years, unlike the form's 35, so that a figure taken from the short file would show.
    plan.yearsToRetirement = 5;
    const Bytes bytes = WriteRetirementPlan(plan);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Everything but the last byte, the smallest possible shortfall.
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()) - 1);
    file.close();

    CRetirementDlg d(store);
    d.Initialize({}, kPlanDate, 30);
    int stores = 0;
    // Set after Initialize(), whose own store would otherwise be counted.
    d.storeToDocument = [&](const RetirementStored&) { ++stores; };
    ModalAnswerer answerer;
    QVERIFY(!d.OpenFile(path));
    QVERIFY(!d.OpenFile(dir.filePath("missing.ret")));
    QCOMPARE(answerer.texts(),
        (QStringList { "Unexpected file format.",
            QString("The file %1 could not be opened.")
                .arg(QDir::toNativeSeparators(dir.filePath("missing.ret"))) }));
    QCOMPARE(Edit(&d, "yearsEdit")->text(), QString("35"));
    QCOMPARE(d.grid()->GetRowCount(), 35);
    QCOMPARE(stores, 0);
}

void RetirementDlgTest::printHoldsTheSummaryAndTheWholeGrid()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("plan.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    CRetirementDlg d(store);
    d.Initialize({}, kPlanDate, 30);
    // The job goes to the PDF printer above, which is declared before the form and so outlives it.
    d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
    // Print right after typing: the field is settled first, as leaving it would.
    QLineEdit* inflation = Edit(&d, "inflationEdit");
    inflation->setFocus();
    inflation->selectAll();
    d.show();
    QApplication::setActiveWindow(&d);
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // The keystrokes need an edit that really has the focus, so it is focused and selected again
    // once the window is active.
    inflation->setFocus();
    inflation->selectAll();
    QTest::keyClicks(inflation, "2.5");
    Button(&d, "printButton")->click(); // as Alt+P: the focus stays in the edit
    const QString summary = d.grid()->PrintHeader();
    QVERIFY2(summary.contains("Based on an inflation rate of 2.50%."),
        qPrintable(
            summary + " / " + inflation->text() + " / " + QString::number(d.isActiveWindow())));
    // Rewritten from 2.5 by printing, without the focus having moved.
    QCOMPARE(inflation->text(), QString("2.50"));
    QVERIFY(test::PdfPages(pdf) >= 1);
    const QString text = test::PdfText(pdf).value_or(QString());
    // Without readable text, as on a machine with no PDF text reader, the page count is all that
    // can be checked.
    if (text.isEmpty())
        return;
    QVERIFY(text.contains("Retirement Calculations."));
    QVERIFY(text.contains("Requiring an annual investment of $"));
    QVERIFY(text.contains("2026"));
    QVERIFY(text.contains("2060"));
    QVERIFY(text.contains("Total Value"));
}

void RetirementDlgTest::viewCommandFinishedStoresEscapeDoesNot()
{
    QTemporaryDir folder;
    const QString oldCurrent = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    QDir::setCurrent(folder.path());
    MemoryConfigStore settings;
    settings.WriteInt("Tip", "StartUp", 1);
    auto app = std::make_unique<CCorvaleApp>(settings);
    QVERIFY(app->InitInstance({}));
    QAction* command = app->View()->Action(kCmdRetirement);
    QVERIFY(command->isEnabled());

    QString shown;
    // Makes the handler for the modal form. It notes the contribution shown on opening, renames
    // the plan, enters 20,000 as saved, and closes with Finished or Escape.
    auto edit = [&shown](bool finish) {
        return [&shown, finish](QDialog* dialog) {
            auto* form = qobject_cast<CRetirementDlg*>(dialog);
            QVERIFY(form);
            shown = Edit(form, "annualContributionEdit")->text();
            Edit(form, "planNameEdit")->setText("Renamed");
            QLineEdit* saved = Edit(form, "currentSavedEdit");
            saved->setText("20000");
            LeaveField(saved);
            if (finish)
                Button(form, "finishedButton")->click();
            else
                QTest::keyClick(form, Qt::Key_Escape);
        };
    };
    {
        // trigger() does not return until the form is closed, so the handler has to be there
        // first.
        ModalAnswerer answerer(edit(false));
        command->trigger();
    }
    QCOMPARE(shown, QString("6,524.70"));
    // Escape takes nothing back, but each recalculation was stored.
    QCOMPARE(app->Document().retirename, std::string("Retire 1"));
    QCOMPARE(app->Document().Saved, 20000.0);
    QCOMPARE(app->Document().retireNote, std::string("4,808.64"));
    {
        ModalAnswerer answerer(edit(true));
        command->trigger();
    }
    QCOMPARE(shown, QString("4,808.64"));
    // The name is handed over by Finished; after Escape it was still Retire 1, although the
    // recalculated figures had been stored.
    QCOMPARE(app->Document().retirename, std::string("Renamed"));

    app.reset();
    // A new application on the same settings has to get the figures back from them.
    app = std::make_unique<CCorvaleApp>(settings);
    QVERIFY(app->InitInstance({}));
    QCOMPARE(app->Document().retirename, std::string("Renamed"));
    QCOMPARE(app->Document().Saved, 20000.0);
    app.reset();
    QDir::setCurrent(oldCurrent);
}

// The grid's Age column counts from the document's age at every fill, so an age changed
// on the profile sheet from the form shows at the next recalculation.
void RetirementDlgTest::ageFromUpdateProfileReachesTheNextGrid()
{
    test::ProgramUnderTest program;
    QVERIFY(program.Start());
    double before = 0;
    double after = 0;
    CRetirementDlg* form = nullptr;
    // One handler answers both dialogs. The form comes first: its age is noted and a click on
    // Update Profile is queued. The sheet this opens gets age 40 and OK, and a second queued step
    // recalculates, reads the age again and closes the form.
    ModalAnswerer answerer([&](QDialog* dialog) {
        if (auto* sheet = qobject_cast<CProfileSheet1*>(dialog)) {
            sheet->findChild<QLineEdit*>(QStringLiteral("ageEdit"))->setText("40");
            sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            // Queued rather than called here, so the sheet can finish closing before the form
            // recalculates.
            QTimer::singleShot(0, form, [&] {
                Button(form, "calculateButton")->click();
                after = form->grid()->GetCellNumber(1, 1).value_or(0);
                form->reject();
            });
            return;
        }
        form = qobject_cast<CRetirementDlg*>(dialog);
        // Another kind of dialog is dismissed, so that it cannot hold up the run.
        if (form == nullptr) {
            dialog->reject();
            return;
        }
        before = form->grid()->GetCellNumber(1, 1).value_or(0);
        // Clicked once the answerer is done, so it can answer the sheet.
        QTimer::singleShot(0, Button(form, "updateProfileButton"), &QPushButton::click);
    });
    // Returns once the form is closed, so the variables captured by reference are still there for
    // the queued steps.
    program.app->View()->Action(kCmdRetirement)->trigger();
    QCOMPARE(program.app->Document().age, 40);
    QCOMPARE(before, 30.0);
    QCOMPARE(after, 40.0);
}

void RetirementDlgTest::reportPagesFromTheView()
{
    QTemporaryDir folder;
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(folder.path());
    MemoryConfigStore settings;
    settings.WriteInt("Tip", "StartUp", 1);
    CCorvaleApp app(settings);
    QVERIFY(app.InitInstance({}));
    struct Case
    {
        const char* name;
        std::int32_t years;
        int pages;
    };
    // 35 rows still fit on one page, and 65 need a second.
    for (const Case& c :
        { Case { "one", 1, 1 }, Case { "thirtyFive", 35, 1 }, Case { "sixtyFive", 65, 2 } }) {
        app.Document().Years = c.years;
        app.Document().retireNote = "6,524.70";
        const QString pdf = folder.filePath(QString("%1.pdf").arg(c.name));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        {
            // The scope ends the job before the PDF is read.
            PrintJob job(printer);
            app.View()->PrintPages(job);
        }
        QCOMPARE(test::PdfPages(pdf), c.pages);
        const QString text = test::PdfText(pdf).value_or(QString());
        if (text.isEmpty())
            continue;
        QVERIFY(text.contains("RETIREMENT SAVINGS PROJECTION"));
        QVERIFY(text.contains("Inflation:      3.00%"));
        // The column heading is repeated on each page, so its count equals the number of pages.
        QCOMPARE(int(text.count("Annual Contribution")), c.pages);
        // One argument fills both places, which gives the last page's line, such as Page 2 of 2.
        QVERIFY(text.contains(QString("Page %1 of %1").arg(c.pages)));
    }
    QDir::setCurrent(oldCurrent);
}

void RetirementDlgTest::printSwitchMakesAPdfBesideTheDocument()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer exists here: -p would print on it");
    QTemporaryDir folder;
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(folder.path());
    CCorvaleDoc figures;
    figures.name = "Ann";
    // 65 years make the report run to two pages, so the paging is checked too.
    figures.Years = 65;
    const Bytes bytes = SerializeDocument(figures);
    const QString tmd = folder.filePath("plan.tmd");
    QFile file(tmd);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    file.close();

    // The user's own figures, which a print run neither prints nor replaces.
    MemoryConfigStore settings;
    {
        CCorvaleDoc mine;
        // Bob and 5% here against Ann and 8% in the file tell whose figures were printed.
        mine.name = "Bob";
        mine.Return = 5;
        SaveSettings(mine, settings);
    }
    const auto before = settings.entries();
    CCorvaleApp app(settings);
    QSignalSpy finished(&app, &CCorvaleApp::Finished);
    QVERIFY(app.InitInstance({ "/p", tmd }));
    QVERIFY(!app.View()); // no window, no tip
    // wait() sees only a signal sent from now on, so Finished has to come after InitInstance() has
    // returned.
    QVERIFY(finished.wait(5000));
    const QString pdf = folder.filePath("plan.pdf");
    QCOMPARE(test::PdfPages(pdf), 2);
    QVERIFY(settings.entries() == before);
    const QString text = test::PdfText(pdf).value_or(QString());
    if (!text.isEmpty()) {
        QVERIFY(text.contains("Name:           Ann"));
        QVERIFY(text.contains("Average Return: 8.00%"));
        QVERIFY(text.contains("Page 2 of 2"));
    }

    // A switch without its document starts nothing; a printer that does not exist ends
    // the run with nothing printed.
    CCorvaleApp other(settings);
    // -pt needs a printer's name after the document, and there is none here.
    QVERIFY(!other.InitInstance({ "-pt", tmd }));
    CCorvaleApp third(settings);
    QVERIFY(!third.InitInstance({ "-pt", tmd, "No Such Printer" }));
    QVERIFY(settings.entries() == before);
    QDir::setCurrent(oldCurrent);
}

// The PDF's name is the program's choice, so nothing already holding it is touched: a
// file stays as it is, a FIFO is never opened, a planted link is never written through.
// The report takes the first free name and says which.
void RetirementDlgTest::printSwitchTakesTheFirstFreePdfName()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer exists here: -p would print on it");
    QTemporaryDir folder;
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const Bytes bytes = SerializeDocument(CCorvaleDoc {});
    const QString tmd = folder.filePath("plan.tmd");
    QFile file(tmd);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    file.close();
    // The first three names are taken in different ways: by a file, a FIFO, and a link whose
    // target does not exist.
    QFile mine(folder.filePath("plan.pdf"));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    // Opening a FIFO with nobody at its other end can block, which would hang the print run.
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("plan (2).pdf")).constData(), 0600), 0);
    QVERIFY(QFile::link(folder.filePath("victim"), folder.filePath("plan (3).pdf")));

    // What the print run says on standard error, kept in a file.
    const QByteArray said = QFile::encodeName(folder.filePath("stderr"));
    // Flushed first so that earlier text does not land in the file, and again before the switch
    // back so that the report's message does.
    std::fflush(stderr);
    // Keeps the real standard error for putting back. No check stands in between, since a failing
    // one would return with it still redirected.
    const int savedError = ::dup(2);
    const int sayFile = ::open(said.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(sayFile, 2);
    ::close(sayFile);
    MemoryConfigStore settings;
    CCorvaleApp app(settings);
    QSignalSpy finished(&app, &CCorvaleApp::Finished);
    const bool started = app.InitInstance({ "-p", tmd });
    std::fflush(stderr);
    ::dup2(savedError, 2);
    ::close(savedError);
    QVERIFY(started);
    QVERIFY(finished.wait(5000));

    const QString placed = folder.filePath("plan (4).pdf");
    QVERIFY(test::PdfPages(placed) > 0);
    QFile saidFile(QFile::decodeName(said));
    QVERIFY(saidFile.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(saidFile.readAll()),
        QString("tallymere: There is no printer; the report is in %1.\n").arg(placed));
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("mine"));
    QVERIFY(QFileInfo(folder.filePath("plan (2).pdf")).exists());
    // The link's target was not created, so nothing was written through the link.
    QVERIFY(!QFileInfo::exists(folder.filePath("victim")));
    QVERIFY(QFileInfo(folder.filePath("plan (3).pdf")).isSymLink());
    // Six entries: the document, the three taken names, plan (4).pdf and the stderr file.
    // QDir::System is needed to list the FIFO and the dangling link.
    QCOMPARE(
        QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size(), 6);
    QDir::setCurrent(oldCurrent);
}

namespace {

// SwapInALink() is handed just the temporary file's name, so the link's target reaches it through
// this variable.
QString swapVictim;

// What another user who may rename entries of the folder does the moment the report's
// temporary file appears: puts a link to a file of the victim's in its place.
void SwapInALink(const QString& temporaryName)
{
    const QByteArray name = QFile::encodeName(temporaryName);
    ::unlink(name.constData());
    // A failure here marks the test as failed but returns from this function only, and the print
    // goes on.
    if (::symlink(QFile::encodeName(swapVictim).constData(), name.constData()) != 0)
        QFAIL("the link could not be made");
}

} // namespace

// The report is written through the file the program made, never by its name: a link
// put there before the first byte is not followed, and the PDF is not put in place.
void RetirementDlgTest::printSwitchNeverWritesAFileSwappedInWhilePrinting()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer exists here: -p would print on it");
    QTemporaryDir folder;
    const Bytes bytes = SerializeDocument(CCorvaleDoc {});
    const QString tmd = folder.filePath("plan.tmd");
    QFile file(tmd);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    file.close();
    swapVictim = folder.filePath("victim.txt");
    QFile victim(swapVictim);
    QVERIFY(victim.open(QIODevice::WriteOnly));
    victim.write("the victim's own");
    victim.close();

    // The hook is not tied to one print, so it is cleared right after the call; the second print
    // below must run without it.
    NewPdfFile::SetMadeHook(&SwapInALink);
    const ShellAnswer answer = PrintDocumentReport(tmd, QString());
    NewPdfFile::SetMadeHook(nullptr);

    QVERIFY(!answer.done);
    // The message names the PDF that was meant to appear, not the temporary file.
    QCOMPARE(QString::fromStdString(answer.message),
        QString("The file %1 could not be saved.").arg(folder.filePath("plan.pdf")));
    QVERIFY(victim.open(QIODevice::ReadOnly));
    QCOMPARE(victim.readAll(), QByteArray("the victim's own"));
    QVERIFY(!QFileInfo::exists(folder.filePath("plan.pdf")));

    // Unswapped, the same print is placed.
    QVERIFY(PrintDocumentReport(tmd, QString()).done);
    QVERIFY(test::PdfPages(folder.filePath("plan.pdf")) > 0);
}

// The file opened and printed from the window, and the same file printed by the print
// switch, give the same pages: the contribution the planner works out from the file's
// plan, not one calculated earlier in the session on other figures.
void RetirementDlgTest::printoutOfAFileIsTheSameFromTheWindow()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer exists here: -p would print on it");
    QTemporaryDir folder;
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(folder.path());
    CCorvaleDoc figures;
    figures.name = "Ann";
    figures.Years = 3;
    const Bytes bytes = SerializeDocument(figures);
    const QString tmd = folder.filePath("plan.tmd");
    QFile file(tmd);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    file.close();

    MemoryConfigStore settings;
    settings.WriteInt("Tip", "StartUp", 1);
    CCorvaleApp app(settings);
    QVERIFY(app.InitInstance({}));
    app.Document().retireNote = "1.00"; // a calculation on the session's figures
    QVERIFY(app.OpenDocumentFile(tmd));
    const QString fromWindow = folder.filePath("window.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fromWindow);
        // Declared after the printer, so the job ends first and the PDF is complete before it is
        // read.
        PrintJob job(printer);
        app.View()->PrintPages(job);
    }
    QVERIFY(PrintDocumentReport(tmd, QString()).done);
    const auto windowText = test::PdfText(fromWindow);
    const auto switchText = test::PdfText(folder.filePath("plan.pdf"));
    // Put back before the skip below, which returns from the test.
    QDir::setCurrent(oldCurrent);
    if (!windowText || !switchText)
        QSKIP("no PDF text reader here");
    // Worked out from the same figures apart from both printouts, to have something to hold them
    // against.
    const std::string contribution = PlannedContribution(figures, std::time(nullptr));
    QVERIFY(!contribution.empty());
    // Three years give three rows, and the contribution stands once in each.
    QCOMPARE(int(windowText->count(QString::fromStdString(contribution))), 3);
    QVERIFY(!windowText->contains("1.00\n"));
    // Compares the whole text, so a difference in any line fails and not just one in the
    // contribution.
    QCOMPARE(*windowText, *switchText);
}

QTEST_MAIN(RetirementDlgTest)
#include "RetirementDlgTest.moc"
