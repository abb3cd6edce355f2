/*
 * Runs the financial formulas form both inside the whole program and on its own. The program tests
 * go through Run, which opens the form from the Tools menu or the palette and lets a handler work
 * it while it is modal; they then check what reached the document. The other tests create a
 * CToolsDlg on the same store, fill it with Initialize and show it without blocking, so they can
 * check messages, spin ranges and results step by step. LeaveField stands for the user leaving an
 * edit, which is when typed text is read and the result worked out.
 */
#include "ui/tools/ToolsDlg.h"
#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/app/MainFrame.h"
#include "ui/app/ToolsBar.h"
#include "ui/platform/services/HelpViewer.h"
#include "ui/platform/widgets/SpinButton.h"

#include "TestHelpers.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using namespace tallymere;
using tallymere::test::LeaveField;
using tallymere::test::ModalAnswerer;
using tallymere::test::ProgramUnderTest;

class ToolsDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuAndPaletteOpenTheForm_data();
    void menuAndPaletteOpenTheForm();
    void finishedStoresAndCancelDoesNot();
    void termMessagesKeepTheFormOpen();
    void termSpinRange();
    void rateSpinsWorkTheYieldOut_data();
    void rateSpinsWorkTheYieldOut();
    void emptiedSharePriceKeepsTheYield();
    void figuresComeBackAfterARestart();
    void helpOpensTheFormulasPage();

private:
    // Runs the command from its Tools menu item (or its palette button) with handler
    // answering the form.
    void Run(int command, const std::function<void(CToolsDlg&)>& handler, bool palette = false);

    std::unique_ptr<ProgramUnderTest> program;
    // Both pointers borrow from program: store stays good as long as program does, while app must
    // be fetched again after each Start.
    MemoryConfigStore* store = nullptr;
    CCorvaleApp* app = nullptr;
};

void ToolsDlgTest::init()
{
    program = std::make_unique<ProgramUnderTest>();
    store = &program->store;
    // Start creates the program, so app can only be taken after it.
    QVERIFY(program->Start());
    app = program->app.get();
}

void ToolsDlgTest::cleanup()
{
    program.reset();
}

// Finds the command by the number kept in the action's data, sets it off and returns once the form
// is closed. A check that fails in here ends only Run, not the test that called it.
void ToolsDlgTest::Run(int command, const std::function<void(CToolsDlg&)>& handler, bool palette)
{
    QAbstractButton* button = nullptr;
    QAction* item = nullptr;
    if (palette) {
        // Palette buttons carry their command in their default action; a button without one is
        // passed over.
        for (QToolButton* b : app->Frame()->ToolsBar()->Buttons())
            if (b->defaultAction() && b->defaultAction()->data().toInt() == command)
                button = b;
        QVERIFY(button);
        QVERIFY(button->isEnabled());
    } else {
        auto* tools = app->Frame()->menuBar()->findChild<QMenu*>("toolsMenu");
        QVERIFY(tools);
        for (QAction* a : tools->actions())
            if (a->data().toInt() == command)
                item = a;
        QVERIFY(item);
        QVERIFY(item->isEnabled());
    }
    bool ran = false;
    // Has to exist before the click or trigger below, which does not return while the form is
    // modal. The handler runs from the answerer's timer in the meantime, so the locals it captures
    // by reference are still alive.
    ModalAnswerer answerer([&](QDialog* dialog) {
        auto* form = qobject_cast<CToolsDlg*>(dialog);
        // Any other dialog is dismissed without setting ran, so the check at the end still fails
        // if the form itself never came.
        if (!form) {
            dialog->reject();
            return;
        }
        ran = true;
        handler(*form);
        if (form->isVisible())
            form->reject();
    });
    if (palette)
        button->click();
    else
        item->trigger();
    QVERIFY(ran);
}

void ToolsDlgTest::menuAndPaletteOpenTheForm_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("result");
    // The first-run figures of each formula: 1,000.00 at 10 % over 10 years; 10 % less
    // 45 % tax (less 3 % inflation); a dividend of 4.00 on a share of 20.00; 10 % against
    // 3 % inflation.
    QTest::newRow("future-value") << int(kCmdFutureValue) << "Future Value"
                                  << "2,593.74";
    // A payment of 1,000.00 in each of 10 years: 1000 * (1.1^10 - 1) / 0.1 = 15,937.42.
    QTest::newRow("future-value-annuity")
        << int(kCmdFutureValueAnnuity) << "Future Value of an Annuity"
        << "15,937.42";
    // The future value's factor the other way round: 1000 / 2.59374 = 385.54.
    QTest::newRow("present-value") << int(kCmdPresentValue) << "Present Value"
                                   << "385.54";
    // 1000 * (1 - 1 / 1.1^10) / 0.1 = 6,144.57.
    QTest::newRow("present-value-annuity")
        << int(kCmdPresentValueAnnuity) << "Present Value of an Annuity"
        << "6,144.57";
    QTest::newRow("after-tax") << int(kCmdAfterTaxYield) << "After Tax Yield"
                               << "5.50";
    // Inflation is simply subtracted here: 10 * 0.55 - 3 = 2.50.
    QTest::newRow("after-tax-inflation")
        << int(kCmdAfterTaxInflationYield) << "After Tax and Inflation Yield"
        << "2.50";
    QTest::newRow("dividend") << int(kCmdDividendYield) << "Dividend Yield"
                              << "20.00";
    // Here the rates are divided instead: 1.10 / 1.03 - 1 is 6.80 %, not the 7.00 % a subtraction
    // would give.
    QTest::newRow("real-rate") << int(kCmdRealRateOfReturn) << "Real Rate of Return"
                               << "6.80";
}

void ToolsDlgTest::menuAndPaletteOpenTheForm()
{
    QFETCH(int, command);
    QFETCH(QString, caption);
    QFETCH(QString, result);
    // A copy, not a reference, so it keeps the figures as they were before the forms open.
    const CCorvaleDoc before = app->Document();
    for (bool palette : { false, true }) {
        QString shownCaption, shownResult;
        Run(
            command,
            [&](CToolsDlg& form) {
                // The texts are only copied here and compared after Run, because a failed check
                // inside the handler would leave the handler alone and let the test go on.
                shownCaption = form.windowTitle();
                shownResult = form.findChild<QLineEdit*>("resultEdit")->text();
            },
            palette);
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownResult, result);
    }
    // Closed without Finished: nothing stored.
    QVERIFY(app->Document() == before);
}

void ToolsDlgTest::finishedStoresAndCancelDoesNot()
{
    Run(kCmdFutureValue, [](CToolsDlg& form) {
        auto* amount = form.findChild<QLineEdit*>("amountEdit");
        amount->setText("2000");
        // Leaving the edit puts the amount in its shown form and works the result out: 2000 *
        // 2.59374 = 5,187.48.
        LeaveField(amount);
        QCOMPARE(amount->text(), QString("2,000.00"));
        QCOMPARE(form.findChild<QLineEdit*>("resultEdit")->text(), QString("5,187.48"));
        auto* term = form.findChild<QLineEdit*>("termEdit");
        term->setText("20");
        LeaveField(term);
        form.findChild<QPushButton*>("finishedButton")->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
    });
    QCOMPARE(app->Document().fvifAmount, 2000.0);
    QCOMPARE(app->Document().fvifTerm, 20);
    // The rate was not touched, so Finished stores the first-run 10 % along with the new amount
    // and term.
    QCOMPARE(app->Document().fvifInterest, 10.0);

    // Escape leaves the document as it was.
    Run(kCmdFutureValue, [](CToolsDlg& form) {
        // The reopened form starts from the figures just stored in the document, not from the
        // first-run ones.
        QCOMPARE(form.findChild<QLineEdit*>("amountEdit")->text(), QString("2,000.00"));
        auto* amount = form.findChild<QLineEdit*>("amountEdit");
        amount->setText("3000");
        LeaveField(amount);
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(form.result(), int(QDialog::Rejected));
    });
    QCOMPARE(app->Document().fvifAmount, 2000.0);

    // A yield formula stores its rates, never the placeholders of its hidden edits.
    Run(kCmdAfterTaxInflationYield, [](CToolsDlg& form) {
        QVERIFY(form.findChild<QLineEdit*>("amountEdit")->isHidden());
        auto* inflation = form.findChild<QLineEdit*>("thirdRateEdit");
        QVERIFY(inflation->isVisibleTo(&form));
        inflation->setText("4");
        LeaveField(inflation);
        // 10 % less 45 % tax is 5.50, less the new 4 % inflation 1.50.
        QCOMPARE(form.findChild<QLineEdit*>("resultEdit")->text(), QString("1.50"));
        form.findChild<QPushButton*>("finishedButton")->click();
    });
    QCOMPARE(app->Document().aftertaxinInflation, 4.0);
    QCOMPARE(app->Document().fvifAmount, 2000.0);
}

void ToolsDlgTest::termMessagesKeepTheFormOpen()
{
    ModalAnswerer answerer;
    CToolsDlg form(*store);
    // The figures are in the order amount, rate, term, second amount, second rate, third rate; a
    // formula shows only those it needs.
    form.Initialize(ToolsFormula::FutureValue, { 1000, 10, 10, 2, 45, 3 });
    form.show();
    auto* term = form.findChild<QLineEdit*>("termEdit");
    auto* result = form.findChild<QLineEdit*>("resultEdit");
    term->setText("ten");
    LeaveField(term);
    QCOMPARE(answerer.texts().value(0), QString("Please enter an integer."));
    // Text that is no number gives nothing to work with, so the result of the last good term
    // stays: 1000 * 1.1^10.
    QCOMPARE(result->text(), QString("2,593.74"));

    // Outside 1..10000 the term is refused but used for the moment.
    term->setText("0");
    LeaveField(term);
    QCOMPARE(answerer.texts().value(1), QString("Please enter an integer between 1 and 10000."));
    // A term of 0 leaves the amount without growth: 1000 * 1.1^0 = 1,000.00.
    QCOMPARE(result->text(), QString("1,000.00"));

    form.findChild<QPushButton*>("finishedButton")->click();
    // Finished checks the term again and gives a third message instead of closing.
    QCOMPARE(answerer.count(), 3);
    QVERIFY(form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));

    term->setText("10000");
    // Pressed without leaving the edit first: Finished reads the term itself. 10000 is the last
    // value allowed, so no message is added.
    form.findChild<QPushButton*>("finishedButton")->click();
    QCOMPARE(answerer.count(), 3);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.Figures().term, 10000);
}

void ToolsDlgTest::termSpinRange()
{
    // Both forms start at a term of 100. That is the end of the range for Future Value, so a step
    // wraps to 1, while the annuity's range runs to 10000 and the same step gives 101.
    for (auto [formula, maximum] : { std::pair { ToolsFormula::PresentValueOfAnnuity, 10000 },
             std::pair { ToolsFormula::FutureValue, 100 } }) {
        CToolsDlg form(*store);
        form.Initialize(formula, { 1000, 10, 100, 2, 45, 3 });
        form.show();
        auto* spin = form.findChild<CSpinButton*>("termSpin");
        QCOMPARE(spin->Maximum(), maximum);
        spin->Step(1);
        // Past the end the spin wraps to 1.
        QCOMPARE(form.findChild<QLineEdit*>("termEdit")->text(),
            QString::number(maximum == 100 ? 1 : 101));
        QCOMPARE(form.Figures().term, maximum == 100 ? 1 : 101);
    }
}

// Each rate's spin button steps its rate by one and works the result out again: 10 %
// less 45 % tax less 3 % inflation is 2.50 %.
void ToolsDlgTest::rateSpinsWorkTheYieldOut_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("stepped");
    QTest::addColumn<QString>("result");
    // 11 * 0.55 - 3 = 3.05.
    QTest::newRow("current yield") << "rateSpin"
                                   << "rateEdit"
                                   << "11.00"
                                   << "3.05";
    // 10 * 0.54 - 3 = 2.40; a higher tax rate lowers the yield.
    QTest::newRow("tax rate") << "secondRateSpin"
                              << "secondRateEdit"
                              << "46.00"
                              << "2.40";
    // 10 * 0.55 - 4 = 1.50.
    QTest::newRow("inflation") << "thirdRateSpin"
                               << "thirdRateEdit"
                               << "4.00"
                               << "1.50";
}

void ToolsDlgTest::rateSpinsWorkTheYieldOut()
{
    QFETCH(QString, spin);
    QFETCH(QString, edit);
    CToolsDlg form(*store);
    form.Initialize(ToolsFormula::AfterTaxInflationYield, { 1000, 10, 10, 1000, 45, 3 });
    form.show();
    QCOMPARE(form.findChild<QLineEdit*>("resultEdit")->text(), QString("2.50"));
    form.findChild<CSpinButton*>(spin)->Step(1);
    // QTEST compares with the named column of the current row, so stepped and result are not
    // fetched above.
    QTEST(form.findChild<QLineEdit*>(edit)->text(), "stepped");
    QTEST(form.findChild<QLineEdit*>("resultEdit")->text(), "result");
}

void ToolsDlgTest::emptiedSharePriceKeepsTheYield()
{
    CToolsDlg form(*store);
    // A dividend of 4 on a share of 20 gives the 20.00 % expected below.
    form.Initialize(ToolsFormula::DividendYield, { 20, 10, 10, 4, 45, 3 });
    form.show();
    QVERIFY(form.findChild<QLineEdit*>("rateEdit")->isHidden());
    QVERIFY(form.findChild<QLabel*>("resultPercentLabel")->isVisibleTo(&form));
    QCOMPARE(form.findChild<QLabel*>("firstRowLabel")->text(), QString("Share Price:"));
    auto* price = form.findChild<QLineEdit*>("amountEdit");
    // An empty price leaves nothing to divide by: the edit stays empty, no 0.00 is put in, and the
    // yield worked out before remains.
    price->clear();
    LeaveField(price);
    QCOMPARE(price->text(), QString());
    QCOMPARE(form.findChild<QLineEdit*>("resultEdit")->text(), QString("20.00"));
}

void ToolsDlgTest::figuresComeBackAfterARestart()
{
    Run(kCmdDividendYield, [](CToolsDlg& form) {
        auto* dividend = form.findChild<QLineEdit*>("secondAmountEdit");
        dividend->setText("5");
        LeaveField(dividend);
        form.findChild<QPushButton*>("finishedButton")->click();
    });
    // The old program is destroyed before the new one starts, while the store stays in place: what
    // comes back can only have passed through it. The app pointer is of no use until it is set
    // again below.
    program->app.reset();
    QVERIFY(program->Start());
    app = program->app.get();
    QCOMPARE(app->Document().dividend2, 5.0);
    QString shown;
    Run(kCmdDividendYield,
        [&shown](CToolsDlg& form) { shown = form.findChild<QLineEdit*>("resultEdit")->text(); });
    // 5.00 on the first-run share price of 20.00 is 25 %.
    QCOMPARE(shown, QString("25.00"));
}

void ToolsDlgTest::helpOpensTheFormulasPage()
{
    // Future Value of an Annuity and Present Value have each other's numbers, 6002 and
    // 6001, against their order in the menu.
    const std::pair<ToolsFormula, const char*> kPages[] = {
        { ToolsFormula::FutureValue, "futurevalue.html" },
        { ToolsFormula::FutureValueOfAnnuity, "futurevalueannuity.html" },
        { ToolsFormula::PresentValue, "presentvalue.html" },
        { ToolsFormula::PresentValueOfAnnuity, "presentvalueannuity.html" },
        { ToolsFormula::AfterTaxYield, "aftertax.html" },
        { ToolsFormula::AfterTaxInflationYield, "aftertaxinflation.html" },
        { ToolsFormula::DividendYield, "dividend.html" },
        { ToolsFormula::RealRateOfReturn, "realrate.html" },
    };
    for (const auto& [formula, page] : kPages) {
        CToolsDlg form(*store);
        // A default document supplies the first-run figures; this test looks only at which page
        // each formula opens.
        form.Initialize(formula, FormulasFiguresFromDocument(CCorvaleDoc {}, formula));
        form.show();
        form.findChild<QToolButton*>("helpButton")->click();
        QVERIFY(HelpViewer::Window());
        auto* browser = HelpViewer::Window()->findChild<QTextBrowser*>("helpBrowser");
        QVERIFY(browser);
        // Only the end of the path is compared, so the folder the help pages are found in does not
        // matter.
        QVERIFY2(browser->source().path().endsWith(QLatin1String(page)),
            qPrintable(browser->source().toString()));
        // Closed on each turn, so the next formula's help button has to open its own page again.
        HelpViewer::Window()->close();
    }
}

QTEST_MAIN(ToolsDlgTest)
#include "ToolsDlgTest.moc"
