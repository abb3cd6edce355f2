/*
 * Tests the effective rate form by itself, then the chooser that opens it and the three savings
 * calculators, and last the whole path from the menu command to the stored settings. Figures
 * travel from the document into a calculator and come back only when that calculator is finished;
 * the chooser then calls figuresStored and shows again. The calculators are modal, so a click that
 * opens one returns only after a ModalAnswerer has filled it in and closed it. The last test
 * restarts the program on the same store to prove that the figures were kept.
 */
#include "ui/tools/SavingsOptionDlg.h"
#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/platform/widgets/SpinButton.h"
#include "ui/tools/EffectiveRateDlg.h"
#include "ui/tools/SavingsDlg.h"

#include "TestHelpers.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace tallymere;
using tallymere::test::LeaveField;
using tallymere::test::ModalAnswerer;

namespace {

// Takes any widget, since the handlers below get their forms as plain QDialog pointers.
QLineEdit* Edit(QWidget* form, const char* name)
{
    return form->findChild<QLineEdit*>(name);
}

// Clicks a button from the event loop, so a form it opens runs its own loop.
void ClickLater(QWidget* form, const char* name)
{
    auto* button = form->findChild<QPushButton*>(name);
    // A failed QVERIFY leaves only this function; the calling handler goes on, though the test is
    // marked as failed.
    QVERIFY(button);
    // With the button as its context, the timer does not fire if the button is destroyed first.
    QTimer::singleShot(0, button, &QPushButton::click);
}

} // namespace

class SavingsOptionDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void effectiveRate_data();
    void effectiveRate();
    void effectiveRateSpinsAndEmptyRate();
    void eachButtonStoresItsFieldsOnFinished();
    void escapeInACalculatorStoresNothing();
    void savingsCommandKeepsTheFiguresOverARestart();

private:
    MemoryConfigStore store;
};

void SavingsOptionDlgTest::effectiveRate_data()
{
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("periods");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("periodsShown");
    // The effective rate help's worked figures and the limits of the periods.
    QTest::newRow("monthly") << "10"
                             << "12"
                             << "10.47"
                             << "12";
    QTest::newRow("yearly") << "10"
                            << "1"
                            << "10.00"
                            << "1";
    // (1 + 0.12 / 100)^100 - 1 = 12.74 %, at the upper limit of the periods. The row with 250
    // periods must end at the same figure.
    QTest::newRow("hundred-times") << "12"
                                   << "100"
                                   << "12.74"
                                   << "100";
    QTest::newRow("zero-rate") << "0"
                               << "12"
                               << "< 0.01"
                               << "12";
    // Periods below the minimum become 1, so the effective rate equals the nominal one, and the
    // field shows the corrected number.
    QTest::newRow("zero-periods") << "10"
                                  << "0"
                                  << "10.00"
                                  << "1";
    QTest::newRow("too-many-periods") << "12"
                                      << "250"
                                      << "12.74"
                                      << "100";
}

// Each row starts from 8 % in 4 periods, (1.02^4 - 1) = 8.24 %, so a result that was not
// recalculated cannot pass for the expected one.
void SavingsOptionDlgTest::effectiveRate()
{
    CEffectiveRateDlg d(store);
    d.Initialize({ 8, 4, 0 });
    d.show();
    QCOMPARE(d.windowTitle(), QString("Effective Annual Interest Rate"));
    QCOMPARE(Edit(&d, "resultEdit")->text(), QString("8.24"));
    QFETCH(QString, nominal);
    QFETCH(QString, periods);
    QLineEdit* nominalEdit = Edit(&d, "nominalEdit");
    nominalEdit->setText(nominal);
    LeaveField(nominalEdit);
    QLineEdit* periodsEdit = Edit(&d, "periodsEdit");
    periodsEdit->setText(periods);
    LeaveField(periodsEdit);
    QTEST(Edit(&d, "resultEdit")->text(), "result");
    QTEST(periodsEdit->text(), "periodsShown");
}

void SavingsOptionDlgTest::effectiveRateSpinsAndEmptyRate()
{
    CEffectiveRateDlg d(store);
    d.Initialize({ 10, 1, 0 });
    d.show();
    QCOMPARE(d.findChild<CSpinButton*>("periodsSpin")->Minimum(), 1);
    QCOMPARE(d.findChild<CSpinButton*>("periodsSpin")->Maximum(), 100);
    d.findChild<CSpinButton*>("periodsSpin")->Step(1);
    QCOMPARE(Edit(&d, "periodsEdit")->text(), QString("2"));
    // Two periods at 10 %: 1.05^2 - 1 = 10.25 %.
    QCOMPARE(Edit(&d, "resultEdit")->text(), QString("10.25"));
    d.findChild<CSpinButton*>("nominalSpin")->Step(2);
    QCOMPARE(Edit(&d, "nominalEdit")->text(), QString("12.00"));

    // An emptied rate leaves the last result and gets the rate back when left.
    QLineEdit* nominal = Edit(&d, "nominalEdit");
    nominal->clear();
    // Calls the calculation directly while the field is empty, so that its effect is seen apart
    // from the refill on leaving. The result stays at 1.06^2 - 1 = 12.36 %.
    d.Calculate();
    QCOMPARE(Edit(&d, "resultEdit")->text(), QString("12.36"));
    LeaveField(nominal);
    QCOMPARE(nominal->text(), QString("12.00"));

    d.findChild<QPushButton*>("finishedButton")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.Results().nominalRate, 12.0);
    QCOMPARE(d.Results().periods, 2);
    // The effective rate is handed back unrounded, so it is compared at two decimals.
    QCOMPARE(QString::number(d.Results().effectiveRate, 'f', 2), QString("12.36"));
}

// Runs all four calculators against one document and changes a single field in each, so a figure
// written to another calculator's members would show up in the checks at the end.
void SavingsOptionDlgTest::eachButtonStoresItsFieldsOnFinished()
{
    CCorvaleDoc doc;
    CSavingsOptionDlg chooser(doc, store);
    int stored = 0;
    chooser.figuresStored = [&stored] { ++stored; };
    chooser.show();
    QCOMPARE(chooser.windowTitle(), QString("Select Option"));

    QString caption;
    // Makes the handler for one step. It notes the window title before finishing, as the form is
    // gone by the time click() returns to the loop. The captured char pointers refer to string
    // literals and so stay valid.
    const auto finishWith = [&caption](const char* edit, const char* text) {
        return [&caption, edit, text](QDialog* form) {
            caption = form->windowTitle();
            QLineEdit* e = Edit(form, edit);
            e->setText(text);
            LeaveField(e);
            form->findChild<QPushButton*>("finishedButton")->click();
        };
    };
    struct Step
    {
        const char* button;
        const char* edit;
        const char* text;
        const char* caption;
    };
    const Step steps[] = {
        { "interestRateButton", "nominalEdit", "6", "Effective Annual Interest Rate" },
        { "oneTimeButton", "amountEdit", "1500", "One Time Investment Return" },
        { "annualButton", "yearsEdit", "12", "Annual Investment Return" },
        { "howMuchButton", "rateEdit", "4", "Savings and Annual Payment" },
    };
    for (const Step& s : steps) {
        // A new answerer for each step, because the handler carries that step's field and text.
        ModalAnswerer answerer(finishWith(s.edit, s.text));
        chooser.findChild<QPushButton*>(s.button)->click();
        QCOMPARE(caption, QString(s.caption));
        QVERIFY(chooser.isVisible()); // the chooser comes back
    }
    QCOMPARE(stored, 4);
    QCOMPARE(doc.interest, 6.0);
    QCOMPARE(doc.period, 12);
    // The stored effective rate belongs to the figures just entered: 6 % in 12 periods gives
    // 1.005^12 - 1 = 6.17 %.
    QCOMPARE(QString::number(doc.rate, 'f', 2), QString("6.17"));
    QCOMPARE(doc.amount2, 1500.0);
    QCOMPARE(doc.years3, 12);
    QCOMPARE(doc.interest4, 4.0);
    // Each calculator stores only its own three fields.
    const CCorvaleDoc defaults;
    // These were in none of the steps' edits and must still equal those of a new document.
    QCOMPARE(doc.years2, defaults.years2);
    QCOMPARE(doc.amount3, defaults.amount3);
    QCOMPARE(doc.amount4, defaults.amount4);

    chooser.findChild<QPushButton*>("finishedButton")->click();
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
}

// Text that was typed and settled is still dropped on Escape: the document compares equal to its
// copy and figuresStored is not called.
void SavingsOptionDlgTest::escapeInACalculatorStoresNothing()
{
    CCorvaleDoc doc;
    const CCorvaleDoc before = doc;
    CSavingsOptionDlg chooser(doc, store);
    int stored = 0;
    chooser.figuresStored = [&stored] { ++stored; };
    chooser.show();
    for (const char* button : { "interestRateButton", "annualButton" }) {
        ModalAnswerer answerer([](QDialog* form) {
            // Without a name, findChild takes a line edit of whichever form is open, so one
            // handler serves both calculators.
            QLineEdit* e = form->findChild<QLineEdit*>();
            e->setText("3");
            LeaveField(e);
            QTest::keyClick(form, Qt::Key_Escape);
        });
        chooser.findChild<QPushButton*>(button)->click();
        QVERIFY(chooser.isVisible());
    }
    QCOMPARE(stored, 0);
    QVERIFY(doc == before);
}

// The handler is called for each form that opens: the chooser, the goal calculator, then the
// chooser again. The visit count tells the two chooser calls apart.
void SavingsOptionDlgTest::savingsCommandKeepsTheFiguresOverARestart()
{
    test::ProgramUnderTest program;
    QVERIFY(program.Start());
    QAction* savings = program.app->View()->Action(kCmdSavings);
    QVERIFY(savings->isEnabled());

    int chooserVisits = 0;
    bool storedWhileOpen = false;
    {
        ModalAnswerer answerer([&](QDialog* form) {
            if (qobject_cast<CSavingsOptionDlg*>(form)) {
                if (chooserVisits++ == 0) {
                    // Clicked directly, the button would open the calculator inside this handler;
                    // delayed, the handler returns first and is free to answer the next form.
                    ClickLater(form, "howMuchButton");
                } else {
                    // The goal's figures reached the store when its form was finished.
                    storedWhileOpen = program.store.GetInt("save", "years4", 0) == 20;
                    ClickLater(form, "finishedButton");
                }
            } else if (qobject_cast<CSavingsDlg*>(form)) {
                QLineEdit* years = Edit(form, "yearsEdit");
                years->setText("20");
                LeaveField(years);
                form->findChild<QPushButton*>("finishedButton")->click();
            }
        });
        savings->trigger();
    }
    QCOMPARE(chooserVisits, 2);
    QVERIFY(storedWhileOpen);
    // Ends the first run before the second starts, so that the figures can come back only through
    // the store.
    program.app.reset();

    QVERIFY(program.Start());
    QCOMPARE(program.app->Document().years4, 20);
    // The amount was never edited; it has to survive the round trip next to the years that were.
    QCOMPARE(program.app->Document().amount4, 100000.0);
}

QTEST_MAIN(SavingsOptionDlgTest)
#include "SavingsOptionDlgTest.moc"
