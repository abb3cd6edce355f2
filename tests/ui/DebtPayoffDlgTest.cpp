#include "ui/tools/DebtPayoffDlg.h"
#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/MainFrame.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui/tools/DebtChart.h"

#include "TestHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace tallymere;
using tallymere::test::ModalAnswerer;
using tallymere::test::ProgramUnderTest;

namespace {

// One key at a time to whatever has the focus: the first key typed into a table opens
// the cell's editor, which takes the rest.
void Keys(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Alt+key on a button: the button shows itself pressed and clicks a moment later.
void Press(QWidget& form, Qt::Key key)
{
    Key(key, Qt::AltModifier);
    const auto buttons = form.findChildren<QAbstractButton*>();
    QTRY_VERIFY(std::none_of(
        buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isDown(); }));
}

void Retype(const QString& text)
{
    Key(Qt::Key_A, Qt::ControlModifier);
    Keys(text);
}

QString Message(QWidget& form)
{
    return form.findChild<QLabel*>("messageLabel")->text();
}

QStringList Names(const QTableWidget* table)
{
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r)
        names << table->item(r, 0)->text();
    return names;
}

} // namespace

class DebtPayoffDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void plansFromTheKeyboard();
    void printsTheDebtsTheScheduleAndTheChart();
    void debtsComeBackAfterARestart();
    void saysWhenADebtIsNeverPaidOff();
    void saysTheShortBudgetInTheFormatsMarks();
    void namesTwoDebtsNeverPaidOffAndCountsTheRest();
    void printsANameAsTypedAndTheFiguresInTheFormat();

private:
    // Opens the form from the Tools menu with Alt+T, B; handler answers it.
    void RunFromMenu(const std::function<void(CDebtPayoffDlg&)>& handler);

    std::unique_ptr<ProgramUnderTest> program;
};

void DebtPayoffDlgTest::init()
{
    program = std::make_unique<ProgramUnderTest>();
    QVERIFY(program->Start());
}

void DebtPayoffDlgTest::cleanup()
{
    program.reset();
}

void DebtPayoffDlgTest::RunFromMenu(const std::function<void(CDebtPayoffDlg&)>& handler)
{
    test::RunFromToolsMenu(*program->app->Frame(), Qt::Key_B, [&](QDialog* dialog) {
        auto* form = qobject_cast<CDebtPayoffDlg*>(dialog);
        if (form) {
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(form));
                QTRY_COMPARE(QApplication::focusWidget(), form->debtsTable());
                handler(*form);
            }();
        }
        return form != nullptr;
    });
}

void DebtPayoffDlgTest::plansFromTheKeyboard()
{
    RunFromMenu([](CDebtPayoffDlg& form) {
        QCOMPARE(form.windowTitle(), QString("Debt Payoff"));
        QTableWidget* debts = form.debtsTable();
        QTableWidget* comparison = form.comparisonTable();
        QCOMPARE(Names(debts), QStringList({ "Store card", "Credit card", "Car loan" }));
        // The reference plan, side by side with the other methods.
        QCOMPARE(comparison->item(1, 0)->text(), QString("22"));
        QCOMPARE(comparison->item(2, 0)->text(), QString("982.70"));
        QCOMPARE(comparison->item(2, 1)->text(), QString("893.23"));
        QCOMPARE(comparison->item(1, 3)->text(), QString("56"));
        const std::int32_t first = form.model().display().firstMonth;
        const std::int32_t free = first + 21;
        QCOMPARE(comparison->item(0, 0)->text(),
            QLocale().toString(QDate(free / 12, free % 12 + 1, 1), "MMMM yyyy"));
        CVCF1* g = form.grid();
        QCOMPARE(g->GetRowCount(), 22);
        QCOMPARE(*g->GetCellNumber(1, 2), 225.0); // the store card takes the budget's rest
        QCOMPARE(form.chart()->monthCount(), 56);

        // A budget one cent short is refused, and nothing is planned.
        Key(Qt::Key_B, Qt::AltModifier);
        Retype("270.99");
        QCOMPARE(
            Message(form), QString("The budget must cover the minimum payments: at least 271.00."));
        QCOMPARE(g->GetRowCount(), 0);
        QVERIFY(!form.findChild<QPushButton*>("printButton")->isEnabled());
        Retype("471");
        QCOMPARE(Message(form), QString());
        QCOMPARE(g->GetRowCount(), 22);
        // Tab leaves the month's edit from its year as from any field, and comes back.
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("firstMonthEdit"));
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("snowballRadio"));
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("firstMonthEdit"));

        // The grid rule: arrows move, typing edits, Enter ends the edit.
        Key(Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), debts);
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);
        Key(Qt::Key_Right);
        Keys("6000");
        Key(Qt::Key_Return);
        // The editor hands its text on from the event loop.
        QTRY_COMPARE(form.model().debts()[2].balance, 600000);
        QCOMPARE(QApplication::focusWidget(), debts);
        QCOMPARE(comparison->item(1, 0)->text(), QString("24"));

        // The avalanche: the credit card takes the rest of the budget first.
        Press(form, Qt::Key_V);
        QCOMPARE(*g->GetCellNumber(1, 2), 25.0);
        QCOMPARE(*g->GetCellNumber(1, 3), 296.0);

        // Own order: the car loan moved to the top takes the rest.
        Press(form, Qt::Key_O);
        Key(Qt::Key_D, Qt::AltModifier);
        Press(form, Qt::Key_U);
        Press(form, Qt::Key_U);
        QCOMPARE(Names(debts), QStringList({ "Car loan", "Store card", "Credit card" }));
        QCOMPARE(g->gridModel()->ColumnHeading(1), QString("Car loan"));
        QCOMPARE(*g->GetCellNumber(1, 2), 350.0);
        Press(form, Qt::Key_W);
        QCOMPARE(Names(debts), QStringList({ "Store card", "Car loan", "Credit card" }));

        // A debt added has no balance yet; removed, the plan stands again.
        Press(form, Qt::Key_A);
        QCOMPARE(debts->rowCount(), 4);
        QCOMPARE(debts->currentRow(), 3);
        QCOMPARE(Message(form), QString("The balance of the Debt 4 must be above 0."));
        Press(form, Qt::Key_M);
        QCOMPARE(debts->rowCount(), 3);
        QCOMPARE(Message(form), QString());

        Key(Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    });
    // Escape forgot the changes.
    QCOMPARE(program->app->Document().debtsList, CCorvaleDoc {}.debtsList);
}

void DebtPayoffDlgTest::printsTheDebtsTheScheduleAndTheChart()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("debts.pdf");
    RunFromMenu([&pdf](CDebtPayoffDlg& form) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        form.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
        Press(form, Qt::Key_R);
        const QString header = form.grid()->PrintHeader();
        QVERIFY(header.startsWith("Tallymere  -  Debt Payoff.\n\nStore card: "));
        QVERIFY2(header.contains("Store card: balance 800.00, rate 12.00 %, minimum 25.00"),
            qPrintable(header));
        QVERIFY(header.contains("Snowball: debt-free in "));
        QVERIFY(header.contains("(22 months), interest 982.70, total paid 9,982.70; saves "
                                "1,795.90 of interest and 34 months against minimums only."));
    });
    QCOMPARE(test::PdfPages(pdf), 2);
    const std::optional<QString> text = test::PdfText(pdf);
    if (!text)
        return;
    QVERIFY(text->contains("Minimums only: debt-free in"));
    QVERIFY(text->contains("Total Balance by Month"));
    QVERIFY(text->contains("Page 1 of 2"));
    QVERIFY(text->contains("Page 2 of 2"));
}

void DebtPayoffDlgTest::debtsComeBackAfterARestart()
{
    RunFromMenu([](CDebtPayoffDlg& form) {
        Key(Qt::Key_D, Qt::AltModifier);
        Keys("Dad: car");
        Key(Qt::Key_Return);
        QTRY_COMPARE(form.model().debts()[0].name, std::string("Dad: car"));
        Key(Qt::Key_B, Qt::AltModifier);
        Retype("500");
        Press(form, Qt::Key_V);
        Press(form, Qt::Key_F);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    });
    program->app.reset();
    QVERIFY(program->Start());
    const CCorvaleDoc& doc = program->app->Document();
    QCOMPARE(doc.debtsBudget, 500.0);
    QCOMPARE(doc.debtsMethod, 1);
    RunFromMenu([](CDebtPayoffDlg& form) {
        QCOMPARE(Names(form.debtsTable()), QStringList({ "Dad: car", "Credit card", "Car loan" }));
        QCOMPARE(form.findChild<QLineEdit*>("budgetEdit")->text(), QString("500.00"));
        QVERIFY(form.findChild<QAbstractButton*>("avalancheRadio")->isChecked());
    });
}

// 12 % on 800 is 8.00 a month: at a minimum of 8.00 the store card never goes down, and
// minimums only never ends, while the budget pays it off.
void DebtPayoffDlgTest::saysWhenADebtIsNeverPaidOff()
{
    MemoryConfigStore store;
    CDebtPayoffDlg form(store);
    DebtFigures figures;
    figures.list = "Store card:800.00:12:8.00";
    figures.budget = 100;
    form.Initialize(figures, MonthIndex(2027, 1));
    QCOMPARE(Message(form), QString("At its minimum, the Store card is never paid off."));
    const QTableWidget* comparison = form.comparisonTable();
    QCOMPARE(comparison->item(0, 3)->text(), QString("Not within 1,200 months"));
    // Whole in its cell at the form's first size, not cut to "Not within 1,200 ...".
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(comparison->columnWidth(3)
        >= comparison->fontMetrics().horizontalAdvance(comparison->item(0, 3)->text()) + 8);
    QCOMPARE(comparison->item(1, 3)->text(), QString("\u2014"));
    QCOMPARE(comparison->item(4, 0)->text(), QString("\u2014")); // nothing to save against
    QCOMPARE(comparison->item(1, 0)->text(), QString("9"));
    QVERIFY(form.findChild<QPushButton*>("printButton")->isEnabled());
    QCOMPARE(form.chart()->monthCount(), 1200);
}

// The least budget is an amount: in the format's marks, as the budget's edit shows it.
void DebtPayoffDlgTest::saysTheShortBudgetInTheFormatsMarks()
{
    UseNumberFormat(QLocale(QLocale::French, QLocale::Canada));
    MemoryConfigStore store;
    CDebtPayoffDlg form(store);
    DebtFigures figures;
    figures.list = "Store card:800.00:12:25.00:Credit card:3200.00:24:1246.00";
    figures.budget = 100;
    form.Initialize(figures, MonthIndex(2027, 1));
    const QString message = Message(form);
    UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(
        message, QString("The budget must cover the minimum payments: at least 1\u00A0271,00."));
}

// Six debts whose minimums do not cover their interest: three lines, not six that would
// push the buttons off a small screen; all six in the tooltip.
void DebtPayoffDlgTest::namesTwoDebtsNeverPaidOffAndCountsTheRest()
{
    MemoryConfigStore store;
    CDebtPayoffDlg form(store);
    DebtFigures figures;
    QStringList debts;
    for (int i = 1; i <= 6; ++i)
        debts << QString("Card %1:800.00:12:8.00").arg(i);
    figures.list = debts.join(':').toStdString();
    figures.budget = 100;
    form.Initialize(figures, MonthIndex(2027, 1));
    QCOMPARE(Message(form),
        QString("At its minimum, the Card 1 is never paid off.\n"
                "At its minimum, the Card 2 is never paid off.\n"
                "At their minimums, 4 more debts are never paid off."));
    const QString all = form.findChild<QLabel*>("messageLabel")->toolTip();
    QCOMPARE(all.count('\n'), 5);
    QVERIFY(all.endsWith("At its minimum, the Card 6 is never paid off."));
}

// Under a decimal comma the printed figures are in the format's marks, and a name is
// printed as typed, its "1,250.50" not taken for a figure.
void DebtPayoffDlgTest::printsANameAsTypedAndTheFiguresInTheFormat()
{
    UseNumberFormat(QLocale(QLocale::French, QLocale::Canada));
    MemoryConfigStore store;
    CDebtPayoffDlg form(store);
    DebtFigures figures;
    figures.list = "Loan 1,250.50:800.00:12:25.00";
    figures.budget = 100;
    form.Initialize(figures, MonthIndex(2027, 1));
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("debts.pdf"));
    form.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
    form.findChild<QPushButton*>("printButton")->click();
    UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::optional<QString> text = test::PdfText(dir.filePath("debts.pdf"));
    if (!text)
        QSKIP("no PDF text reader");
    QVERIFY2(text->contains("Loan 1,250.50: balance 800,00, rate 12,00 %, minimum 25,00"),
        qPrintable(text->left(600)));
    QVERIFY2(text->contains("interest 38,09, total paid 838,09"), qPrintable(text->left(900)));
}

QTEST_MAIN(DebtPayoffDlgTest)
#include "DebtPayoffDlgTest.moc"
