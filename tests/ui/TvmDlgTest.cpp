#include "ui/tools/TvmDlg.h"
#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/MainFrame.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"

#include "TestHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace tallymere;
using tallymere::test::ModalAnswerer;
using tallymere::test::ProgramUnderTest;

namespace {

// 10 % compounded twice a year is 5 % a half-year: 1.05^(1/6) - 1 = 0.8165 % a month and 1.05^2 -
// 1 = 10.25 % a year.
const QString kCanadianRates = "Rate per payment: 0.8165 %   Effective annual rate: 10.25 %";

QLineEdit* Edit(QWidget& form, const char* name)
{
    return form.findChild<QLineEdit*>(name);
}

QString Text(QWidget& form, const char* label)
{
    return form.findChild<QLabel*>(label)->text();
}

// The keys a user presses: into the widget that has the focus.
void Keys(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Alt+key on a button: the button shows itself pressed and clicks a moment later.
void Press(QWidget& form, Qt::Key key)
{
    Key(key, Qt::AltModifier);
    // Once no button is down, the delayed click has been handled. QTRY_VERIFY runs the event loop
    // while it waits, which lets that happen; a check straight after the key would see the old
    // figures.
    const auto buttons = form.findChildren<QAbstractButton*>();
    QTRY_VERIFY(std::none_of(
        buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isDown(); }));
}

// What is in the field that has the focus replaced by text.
void Retype(const QString& text)
{
    Key(Qt::Key_A, Qt::ControlModifier);
    Keys(text);
}

} // namespace

class TvmDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void solvesFromTheKeyboard();
    void amortizeFillsTheGridAndPrints();
    void figuresComeBackAfterARestart();
    void printsTheFiguresWithoutASchedule();

private:
    // Opens the form from the Tools menu with Alt+T, S; handler answers it.
    void RunFromMenu(const std::function<void(CTvmDlg&)>& handler);
    // The Canadian mortgage's figures typed, and PMT solved, from the keyboard.
    static void SolveCanadianPayment(CTvmDlg& form);

    std::unique_ptr<ProgramUnderTest> program;
};

void TvmDlgTest::init()
{
    program = std::make_unique<ProgramUnderTest>();
    QVERIFY(program->Start());
}

void TvmDlgTest::cleanup()
{
    program.reset();
}

void TvmDlgTest::RunFromMenu(const std::function<void(CTvmDlg&)>& handler)
{
    test::RunFromToolsMenu(*program->app->Frame(), Qt::Key_S, [&](QDialog* dialog) {
        auto* form = qobject_cast<CTvmDlg*>(dialog);
        if (form) {
            handler(*form);
        }
        return form != nullptr;
    });
}

void TvmDlgTest::SolveCanadianPayment(CTvmDlg& form)
{
    // The menu that opened the form gives the focus back a moment later on a busy machine:
    // type only once the form has it.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), Edit(form, "nEdit"));
    Retype("300");
    Key(Qt::Key_Tab);
    Retype("10");
    Key(Qt::Key_Tab);
    Retype("100000");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab); // over the payment, worked out at the opening
    Retype("0");
    Key(Qt::Key_C, Qt::AltModifier);
    Retype("2");
    Press(form, Qt::Key_M); // Solve PMT
}

void TvmDlgTest::solvesFromTheKeyboard()
{
    RunFromMenu([](CTvmDlg& form) {
        QCOMPARE(form.windowTitle(), QString("Time Value Solver"));
        // The first figure is selected at the opening: typing replaces it.
        QTRY_COMPARE(QApplication::focusWidget(), Edit(form, "nEdit"));
        QCOMPARE(Edit(form, "nEdit")->selectedText(), Edit(form, "nEdit")->text());
        SolveCanadianPayment(form);
        QLineEdit* pmt = Edit(form, "pmtEdit");
        QLineEdit* rate = Edit(form, "rateEdit");
        QLineEdit* n = Edit(form, "nEdit");
        QCOMPARE(pmt->text(), QString("-894.4872249"));
        QVERIFY(!pmt->isReadOnly());
        QVERIFY(pmt->font().bold());
        QCOMPARE(Text(form, "ratesLabel"), kCanadianRates);

        // -1000 typed over the solved payment makes it a given figure: Solve N, 208.50.
        pmt->setFocus();
        Retype("-1000");
        QVERIFY(!pmt->font().bold());
        QCOMPARE(Text(form, "ratesLabel"), QString());
        Press(form, Qt::Key_N);
        QVERIFY2(std::fabs(n->text().toDouble() - 208.50) < 0.005, qPrintable(n->text()));

        // Enter takes a figure and moves to the next; it never closes the form.
        rate->setFocus();
        Retype("7");
        // A given figure changed: the solved N is cleared.
        QCOMPARE(n->text(), QString());
        Key(Qt::Key_Return);
        QVERIFY(form.isVisible());
        QCOMPARE(QApplication::focusWidget(), Edit(form, "pvEdit"));
        Key(Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), pmt);
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), n);
        QVERIFY(form.isVisible());

        // Money received at both ends and nothing paid: no rate, and no number shown.
        n->setFocus();
        Retype("300");
        pmt->setFocus();
        Retype("0");
        Key(Qt::Key_Tab);
        Retype("100");
        Press(form, Qt::Key_I);
        QCOMPARE(Text(form, "messageLabel"), QString("No interest rate gives these figures."));
        QCOMPARE(Text(form, "ratesLabel"), QString());
        QVERIFY(!form.findChild<QPushButton*>("amortizeButton")->isEnabled());

        Key(Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    });
    // Escape forgot the figures.
    QCOMPARE(program->app->Document().tvmCompoundings, 12);
}

void TvmDlgTest::amortizeFillsTheGridAndPrints()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("schedule.pdf");
    RunFromMenu([&pdf](CTvmDlg& form) {
        SolveCanadianPayment(form);
        QPushButton* print = form.findChild<QPushButton*>("printButton");
        QVERIFY(print->isEnabled());
        Press(form, Qt::Key_A);
        CVCF1* g = form.grid();
        QCOMPARE(g->GetRowCount(), 300);
        QCOMPARE(g->GetRowHeading(300), QString("300"));
        QVERIFY(std::fabs(*g->GetCellNumber(1, 1) + 894.4872249) < 1e-6);
        QVERIFY(std::fabs(*g->GetCellNumber(1, 2) + 816.48460519) < 1e-6);
        QVERIFY(std::fabs(*g->GetCellNumber(300, 4)) < 1e-6);
        QVERIFY(print->isEnabled());

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        form.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
        Press(form, Qt::Key_R);
        QVERIFY(g->PrintHeader().startsWith("Tallymere  -  Time Value Solver.\n\nN: 300   I/YR: "
                                            "10   PV: 100000   PMT: -894.4872249   FV: 0\n"));
        QVERIFY(g->PrintHeader().contains(kCanadianRates));

        // A figure typed: the schedule no longer answers the figures, and goes.
        Edit(form, "nEdit")->setFocus();
        Retype("20000");
        QCOMPARE(g->GetRowCount(), 0);
        Press(form, Qt::Key_M);
        Press(form, Qt::Key_A);
        QCOMPARE(g->GetRowCount(), 0);
        QCOMPARE(
            Text(form, "messageLabel"), QString("The schedule lists at most 10,000 payments."));
    });

    const int pages = test::PdfPages(pdf);
    QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
    const std::optional<QString> pdfText = test::PdfText(pdf);
    if (!pdfText)
        return;
    QVERIFY(pdfText->contains("Time Value Solver."));
    QVERIFY(pdfText->contains("Rate per payment: 0.8165 %"));
    QCOMPARE(int(pdfText->count("Balance")), pages);
    QVERIFY(pdfText->contains(QString("Page %1 of %1").arg(pages)));
}

void TvmDlgTest::figuresComeBackAfterARestart()
{
    RunFromMenu([](CTvmDlg& form) {
        SolveCanadianPayment(form);
        Press(form, Qt::Key_F);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    });
    program->app.reset();
    QVERIFY(program->Start());
    const CCorvaleDoc& doc = program->app->Document();
    QCOMPARE(doc.tvmCompoundings, 2);
    QCOMPARE(doc.tvmPMT, -894.4872249);
    RunFromMenu([](CTvmDlg& form) {
        QCOMPARE(form.findChild<QComboBox*>("compoundingsCombo")->currentText(), QString("2"));
        QCOMPARE(Edit(form, "pmtEdit")->text(), QString("-894.4872249"));
        QVERIFY(Edit(form, "pmtEdit")->font().bold());
        QCOMPARE(Text(form, "ratesLabel"), kCanadianRates);
    });
}

// Print without Amortize: the five figures and the rates, on one page.
void TvmDlgTest::printsTheFiguresWithoutASchedule()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("figures.pdf");
    RunFromMenu([&pdf](CTvmDlg& form) {
        SolveCanadianPayment(form);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        form.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
        Press(form, Qt::Key_R);
    });
    QCOMPARE(test::PdfPages(pdf), 1);
    const std::optional<QString> pdfText = test::PdfText(pdf);
    if (!pdfText)
        return;
    QVERIFY(pdfText->contains("PMT: -894.4872249"));
    QVERIFY(pdfText->contains("Rate per payment: 0.8165 %"));
    QVERIFY(!pdfText->contains("Balance"));
}

QTEST_MAIN(TvmDlgTest)
#include "TvmDlgTest.moc"
