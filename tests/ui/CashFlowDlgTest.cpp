#include "ui/tools/CashFlowDlg.h"
#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/MainFrame.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/tools/CashFlowChart.h"

#include "TestHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace tallymere;
using tallymere::test::FileDialogAnswerer;
using tallymere::test::ModalAnswerer;
using tallymere::test::ProgramUnderTest;

namespace {

QLineEdit* Edit(QWidget& form, const char* name)
{
    return form.findChild<QLineEdit*>(name);
}

QString LabelText(QWidget& form, const char* name)
{
    return form.findChild<QLabel*>(name)->text();
}

// Each key to the widget that has the focus then: the first key typed in a cell opens
// its editor, which takes the rest.
void Keys(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Return in a cell's editor: the table takes the text once the editor has closed.
void Enter()
{
    QWidget* editor = QApplication::focusWidget();
    Key(Qt::Key_Return);
    QTRY_VERIFY(QApplication::focusWidget() != editor);
}

// Alt+key: the button shows itself pressed and clicks a moment later.
void Press(QWidget& form, Qt::Key key)
{
    Key(key, Qt::AltModifier);
    const auto buttons = form.findChildren<QAbstractButton*>();
    QTRY_VERIFY(std::none_of(
        buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isDown(); }));
}

QStringList Column(const QTableWidget* t, int column)
{
    QStringList texts;
    for (int r = 0; r < t->rowCount(); ++r)
        texts << (t->item(r, column) ? t->item(r, column)->text() : QString());
    return texts;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class CashFlowDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void flowsTypedFromTheKeyboard();
    void opensAndSavesItsCsv();
    void printsTheFlowsResultsAndChart();
    void printsTheResultsInTheNumberFormatOnce();
    void flowsComeBackAfterARestart();
    void showsAWideFigureFromItsStart();
    void refusesARateItCannotUse();

private:
    // Opens the form from the Tools menu with Alt+T, H; handler answers it.
    void RunFromMenu(const std::function<void(CCashFlowDlg&)>& handler);

    std::unique_ptr<ProgramUnderTest> program;
};

void CashFlowDlgTest::init()
{
    program = std::make_unique<ProgramUnderTest>();
    QVERIFY(program->Start());
}

void CashFlowDlgTest::cleanup()
{
    program.reset();
}

void CashFlowDlgTest::RunFromMenu(const std::function<void(CCashFlowDlg&)>& handler)
{
    test::RunFromToolsMenu(*program->app->Frame(), Qt::Key_H, [&](QDialog* dialog) {
        auto* form = qobject_cast<CCashFlowDlg*>(dialog);
        if (form) {
            handler(*form);
        }
        return form != nullptr;
    });
}

void CashFlowDlgTest::flowsTypedFromTheKeyboard()
{
    RunFromMenu([this](CCashFlowDlg& form) {
        QTableWidget* t = form.table();
        QCOMPARE(t->rowCount(), 4); // the first start's flows
        // The keys go where the focus is: wait for the form to be active and the table to
        // hold the focus, which a busy machine may take a while to give.
        QApplication::setActiveWindow(&form);
        QTRY_VERIFY(form.isActiveWindow());
        t->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t));
        t->setCurrentCell(0, 1);
        // Delete empties the table row by row; Insert adds a row below the current one.
        for (int i = 0; i < 4; ++i)
            Key(Qt::Key_Delete);
        QCOMPARE(t->rowCount(), 0);
        QCOMPARE(LabelText(form, "messageLabel"), QString("Type the flows in the table."));
        for (const char* amount : { "-100", "230", "-132" }) {
            Key(Qt::Key_Insert);
            Keys(amount); // typing starts the edit
            Enter();
        }
        QCOMPARE(Column(t, 1), (QStringList { "-100", "230", "-132" }));
        QCOMPARE(Column(t, 0), (QStringList { "0", "1", "2" }));
        QCOMPARE(Edit(form, "irrEdit")->text(), QString("10.00; 20.00"));
        QCOMPARE(LabelText(form, "messageLabel"),
            QString("These flows have 2 rates of return: 10.00 % and 20.00 %."));

        // Up to 230, right to its repeat, F2 edits it: 230 in periods 1 and 2.
        Key(Qt::Key_Up);
        Key(Qt::Key_Right);
        Key(Qt::Key_F2);
        Keys("2");
        Enter();
        QCOMPARE(Column(t, 0), (QStringList { "0", "1-2", "3" }));
        QCOMPARE(form.model().results().periods, 3);
        // Tab leaves the table.
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("addRowButton"));

        // The rate by its label's key, settled on leaving it.
        Key(Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Edit(form, "rateEdit"));
        Key(Qt::Key_A, Qt::ControlModifier);
        Keys("10");
        Key(Qt::Key_Tab);
        QCOMPARE(Edit(form, "npvEdit")->text(),
            QString::fromStdString(
                CashFlowNumberText(-100 + 230 / 1.1 + 230 / 1.21 - 132 / 1.331)));
        QVERIFY(Edit(form, "npvEdit")->isReadOnly());

        // By date: the dates are typed in the first column.
        Press(form, Qt::Key_D);
        QCOMPARE(t->horizontalHeaderItem(0)->text(), QString("Date"));
        QVERIFY(t->isColumnHidden(2));
        QCOMPARE(LabelText(form, "irrLabel"), QString("XIRR (%):"));
        QVERIFY(!Edit(form, "mirrEdit")->isVisible());
        t->setFocus();
        const char* dates[] = { "2020-01-01", "2021-01-01", "2022-01-01" };
        for (int r = 0; r < 3; ++r) {
            t->setCurrentCell(r, 0);
            Keys(dates[r]);
            Enter();
        }
        QCOMPARE(form.model().results().rates.size(), 2u);
        Press(form, Qt::Key_F);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    });
    const CCorvaleDoc& doc = program->app->Document();
    QCOMPARE(doc.cashByDate, 1);
    QCOMPARE(QString::fromStdString(doc.cashFlows),
        QString("-100@2020-01-01 230x2@2021-01-01 -132@2022-01-01"));
    QCOMPARE(doc.cashRate, 10.0);
}

void CashFlowDlgTest::opensAndSavesItsCsv()
{
    QTemporaryDir dir;
    const QString dated = dir.filePath("dated.csv");
    const QByteArray reference = "date,amount\n2008-01-01,-10000\n2008-03-01,2750\n"
                                 "2008-10-30,4250\n2009-02-15,3250\n2009-04-01,2750\n";
    WriteAll(dated, reference);
    const QString bad = dir.filePath("bad.csv");
    WriteAll(bad, "amount,repeat\n-100,1\n50,0\n");
    const QString saved = dir.filePath("saved.csv");

    QStringList messages;
    RunFromMenu([&](CCashFlowDlg& form) {
        {
            FileDialogAnswerer answer(dated);
            Press(form, Qt::Key_O);
        }
        QCOMPARE(form.table()->rowCount(), 5);
        QCOMPARE(Edit(form, "irrEdit")->text(), QString("37.34"));
        QCOMPARE(form.model().results().rates.size(), 1u);
        QVERIFY(std::abs(form.model().results().rates[0] - 37.33625335) < 1e-8);
        {
            FileDialogAnswerer answer(saved);
            Press(form, Qt::Key_S);
        }
        QCOMPARE(ReadAll(saved), reference);

        // A refused line is named and the table stays.
        ModalAnswerer boxes;
        form.OpenFile(bad);
        messages = boxes.texts();
        QCOMPARE(form.table()->rowCount(), 5);
        // Not a regular file: the program's message.
        form.OpenFile(dir.path());
        messages += boxes.texts().mid(1);
    });
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages[0].contains("Line 3: the repeat must be a whole number from 1 to 9,999."),
        qPrintable(messages[0]));
    QVERIFY2(messages[1].contains("could not be opened"), qPrintable(messages[1]));
}

void CashFlowDlgTest::printsTheFlowsResultsAndChart()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("flows.pdf");
    RunFromMenu([&pdf](CCashFlowDlg& form) {
        QCOMPARE(form.chart()->BarCount(), 4);
        QCOMPARE(form.chart()->Cumulative().back(), 4000.0);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        form.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
        Press(form, Qt::Key_R);
    });
    QCOMPARE(test::PdfPages(pdf), 2); // the flows under the results, then the chart
    const std::optional<QString> text = test::PdfText(pdf);
    if (!text)
        return;
    QVERIFY(text->contains("Cash Flows."));
    QVERIFY2(text->contains("IRR (%): 16.34"), qPrintable(*text));
    QVERIFY2(text->contains("cumulative"), qPrintable(*text)); // the chart's title
    QVERIFY(text->contains("Page 2 of 2"));
}

// The summary is printed as the form shows it: de_DE's "1.234,56" is not read again as
// 1.234 followed by ",56".
void CashFlowDlgTest::printsTheResultsInTheNumberFormatOnce()
{
    UseNumberFormat(QLocale(QStringLiteral("de_DE")));
    MemoryConfigStore store;
    CCashFlowDlg form(store);
    form.Initialize(CashFlowFigures {});
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("flows.pdf"));
    form.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
    form.findChild<QPushButton*>("printButton")->click();
    const QString npv = Edit(form, "npvEdit")->text();
    UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(npv.contains(QRegularExpression("^\\d\\.\\d{3},\\d\\d$")), qPrintable(npv));
    const std::optional<QString> text = test::PdfText(dir.filePath("flows.pdf"));
    if (!text)
        return;
    QVERIFY2(text->contains("NPV: " + npv + "\n"), qPrintable(*text));
}

void CashFlowDlgTest::flowsComeBackAfterARestart()
{
    RunFromMenu([](CCashFlowDlg& form) {
        QTableWidget* t = form.table();
        t->setFocus();
        t->setCurrentCell(3, 1);
        Key(Qt::Key_Insert);
        Keys("500");
        Key(Qt::Key_Tab); // leaves the edit and the table
        Key(Qt::Key_Tab);
        Press(form, Qt::Key_F);
    });
    program->app.reset();
    QVERIFY(program->Start());
    RunFromMenu([](CCashFlowDlg& form) {
        QCOMPARE(
            Column(form.table(), 1), (QStringList { "-10000", "3000", "4200", "6800", "500" }));
    });
}

// 1.1 to the 1,001st power makes an NFV of some 45 digits: its edit shows its sign and
// first digits, not a tail that reads as a figure of its own, and the whole in its tooltip.
void CashFlowDlgTest::showsAWideFigureFromItsStart()
{
    MemoryConfigStore store;
    CCashFlowDlg form(store);
    CashFlowFigures figures;
    figures.flows = "-100000 1x1000";
    form.Initialize(figures);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLineEdit* nfv = Edit(form, "nfvEdit");
    QVERIFY(nfv->text().startsWith("-"));
    QVERIFY(nfv->fontMetrics().horizontalAdvance(nfv->text()) > nfv->width());
    QCOMPARE(nfv->cursorPosition(), 0);
    QCOMPARE(nfv->toolTip(), nfv->text());
}

// A rate of -100 % or below, or one that is not a number, is said over its edit and kept
// as typed; nothing is worked out from it, and Finished stays. An empty rate is no rate.
void CashFlowDlgTest::refusesARateItCannotUse()
{
    MemoryConfigStore store;
    CCashFlowDlg form(store);
    form.Initialize({});
    form.show();
    const QString npv = Edit(form, "npvEdit")->text();
    for (const char* typed : { "-150", "ten" }) {
        for (const char* name : { "rateEdit", "financeRateEdit", "reinvestRateEdit" }) {
            QLineEdit* rate = Edit(form, name);
            const QString before = rate->text();
            ModalAnswerer answerer;
            rate->setText(typed);
            test::LeaveField(rate);
            QCOMPARE(answerer.texts(), QStringList { "A rate must be a number above -100 %." });
            QCOMPARE(rate->text(), QString(typed));
            QCOMPARE(Edit(form, "npvEdit")->text(), npv);
            form.findChild<QPushButton*>("finishedButton")->click();
            QCOMPARE(answerer.count(), 2);
            QVERIFY(form.isVisible());
            rate->setText(before);
        }
    }
    ModalAnswerer answerer;
    // Dated flows have no finance rate.
    Edit(form, "financeRateEdit")->setText("-150");
    form.findChild<QAbstractButton*>("byDateRadio")->click();
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(form.model().display().byDate, true);
    Edit(form, "rateEdit")->setText("");
    test::LeaveField(Edit(form, "rateEdit"));
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(Edit(form, "npvEdit")->text(), QString());
}

QTEST_MAIN(CashFlowDlgTest)
#include "CashFlowDlgTest.moc"
