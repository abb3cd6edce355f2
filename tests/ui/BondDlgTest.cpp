/*
 * Drives the bond calculator both through the running program's menu and as a form standing on its
 * own, and compares the figures it shows with fixed expected texts. The menu path starts a program
 * over an in-memory store, answers the modal form, then looks at the document, the view's working
 * copy and the store, and starts the program again to see what was kept. The other tests hand
 * figures straight to a form built on that same store. Edits and buttons are found by object name,
 * and typing goes through key events, so the form's own handlers do the recalculating.
 */
#include "ui/tools/BondDlg.h"
#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/app/MainFrame.h"
#include "ui/platform/services/HelpViewer.h"
#include "ui/platform/widgets/SpinButton.h"

#include "TestHelpers.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using namespace tallymere;
using tallymere::test::LeaveField;
using tallymere::test::ModalAnswerer;
using tallymere::test::ProgramUnderTest;

namespace {

// The name must be the object name of a line edit in the form: findChild gives null for any other,
// and the result is used unchecked.
QString Text(CBondDlg& form, const char* edit)
{
    return form.findChild<QLineEdit*>(edit)->text();
}

// Types into an edit as a user does, replacing what it held.
void Type(CBondDlg& form, const char* edit, const QString& text)
{
    auto* e = form.findChild<QLineEdit*>(edit);
    e->setFocus();
    // With everything selected, the first key replaces the old text. An empty text sends no keys
    // at all, so clearing the edit needs the Delete key.
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and once per row for
// controlActions(), so figures saved by one test don't reach the next.
class BondDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bondsCommandThroughTheWorkingCopy();
    void frequencies();
    void shorterTermBringsTheValueYearsDown();
    void termMessages();
    void controlActions_data();
    void controlActions();

private:
    void RunBonds(const std::function<void(CBondDlg&)>& handler);

    std::unique_ptr<ProgramUnderTest> program;
    // Both pointers are borrowed from the program and hold only until cleanup(). The store
    // outlives a restart of the application; app does not and must be fetched again.
    MemoryConfigStore* store = nullptr;
    CCorvaleApp* app = nullptr;
};

void BondDlgTest::init()
{
    program = std::make_unique<ProgramUnderTest>();
    store = &program->store;
    QVERIFY(program->Start());
    app = program->app.get();
}

void BondDlgTest::cleanup()
{
    program.reset();
}

// Triggers the menu bar's own Bonds item, recognised by the command id in its data, and passes the
// form that opens to the handler. The answerer has to exist before the trigger, because the modal
// form is answered while trigger() is still running.
void BondDlgTest::RunBonds(const std::function<void(CBondDlg&)>& handler)
{
    QAction* item = nullptr;
    for (QAction* a : app->Frame()->menuBar()->actions())
        if (a->data().toInt() == kCmdBonds)
            item = a;
    QVERIFY(item);
    QVERIFY(item->isEnabled());
    bool ran = false;
    ModalAnswerer answerer([&](QDialog* dialog) {
        auto* form = qobject_cast<CBondDlg*>(dialog);
        if (!form) {
            dialog->reject();
            return;
        }
        ran = true;
        handler(*form);
        // A failed check in the handler returns from the handler alone, leaving the form open;
        // rejecting it here lets trigger() come back.
        if (form->isVisible())
            form->reject();
    });
    item->trigger();
    // Fails the test if the command opened no bond form, since the checks in the handler would
    // then have been skipped silently.
    QVERIFY(ran);
}

void BondDlgTest::bondsCommandThroughTheWorkingCopy()
{
    // The first-run document holds a strip bond: 1,000.00 at 14 % over 10 years, the
    // value after 5.
    RunBonds([](CBondDlg& form) {
        QCOMPARE(form.windowTitle(), QString("Bond Calculations"));
        QVERIFY(form.findChild<QRadioButton*>("stripRadio")->isChecked());
        // A strip bond is the discounted face alone: 1000 / 1.14^10 = 269.74 now, and 1000 /
        // 1.14^5 = 519.37 with five years left.
        QCOMPARE(Text(form, "costEdit"), QString("269.74"));
        QCOMPARE(Text(form, "valueEdit"), QString("519.37"));
        QVERIFY(form.findChild<QLineEdit*>("currentRateEdit")->isHidden());

        // The frequency comes first: the current rate's edit is hidden for a strip bond and could
        // not be typed into.
        form.findChild<QRadioButton*>("annualRadio")->click();
        Type(form, "couponEdit", "10");
        LeaveField(form.findChild<QLineEdit*>("couponEdit"));
        Type(form, "currentRateEdit", "12");
        LeaveField(form.findChild<QLineEdit*>("currentRateEdit"));
        form.findChild<QPushButton*>("calculateButton")->click();
        QCOMPARE(Text(form, "couponEdit"), QString("10.00"));
        QCOMPARE(Text(form, "currentRateEdit"), QString("12.00"));
        // Ten payments of 100 at 12 % are worth 565.02 and the face 321.97, together 887.00. After
        // five years the same sum over the five left gives 927.90.
        QCOMPARE(Text(form, "costEdit"), QString("887.00"));
        QCOMPARE(Text(form, "valueEdit"), QString("927.90"));
        QCOMPARE(Text(form, "returnEdit"), QString("100.00"));
        form.findChild<QPushButton*>("finishedButton")->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
    });
    const CCorvaleDoc& doc = app->Document();
    QCOMPARE(doc.bondFrequency, kBondAnnually);
    QCOMPARE(doc.bondCoupon, 10.0);
    QCOMPARE(doc.bondInterest, 12.0);
    QCOMPARE(app->View()->work.bondCoupon, 10.0);
    QCOMPARE(store->GetInt("frequency", "bondFrequency", 0), kBondAnnually);

    // The figures come back after a restart, and Escape keeps nothing of what was typed.
    program->app.reset();
    // Only the application was destroyed, so this start reads the store the first run wrote.
    QVERIFY(program->Start());
    app = program->app.get();
    RunBonds([](CBondDlg& form) {
        QVERIFY(form.findChild<QRadioButton*>("annualRadio")->isChecked());
        QCOMPARE(Text(form, "costEdit"), QString("887.00"));
        Type(form, "faceEdit", "5000");
        LeaveField(form.findChild<QLineEdit*>("faceEdit"));
        QCOMPARE(Text(form, "faceEdit"), QString("5,000.00"));
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(form.result(), int(QDialog::Rejected));
    });
    QCOMPARE(app->Document().bondFace, 1000.0);
}

void BondDlgTest::frequencies()
{
    CBondDlg form(*store);
    // In order: face, coupon rate, current rate, term, years until the value, frequency.
    form.Initialize({ 1000, 10, 12, 10, 5, kBondAnnually });
    form.show();
    auto* returnLabel = form.findChild<QLabel*>("returnLabel");
    QCOMPARE(returnLabel->text(), QString("Annual Return:"));
    const QSize size = form.size();

    form.findChild<QRadioButton*>("semiAnnualRadio")->click();
    QCOMPARE(returnLabel->text(), QString("Semi Annual Return:"));
    QCOMPARE(Text(form, "returnEdit"), QString("50.00"));
    QCOMPARE(Text(form, "costEdit"), QString("887.00"));

    form.findChild<QRadioButton*>("stripRadio")->click();
    QCOMPARE(form.findChild<QLabel*>("currentRateLabel")->text(), QString(" "));
    QVERIFY(form.findChild<QLineEdit*>("currentRateEdit")->isHidden());
    QVERIFY(form.findChild<QLineEdit*>("returnEdit")->isHidden());
    QVERIFY(form.findChild<CSpinButton*>("currentRateSpin")->isHidden());
    // The strip is discounted at the coupon edit's 10 %, not at the 12 % now hidden: 1000 /
    // 1.10^10 = 385.54.
    QCOMPARE(Text(form, "costEdit"), QString("385.54"));
    // The form keeps its shape whatever the frequency.
    QCOMPARE(form.size(), size);

    form.findChild<QRadioButton*>("annualRadio")->click();
    QVERIFY(form.findChild<QLineEdit*>("currentRateEdit")->isVisible());
    form.findChild<QToolButton*>("helpButton")->click();
    auto* browser = HelpViewer::Window()->findChild<QTextBrowser*>("helpBrowser");
    QVERIFY(browser->source().path().endsWith("bonds.html"));
    HelpViewer::Window()->close();
    QCOMPARE(
        form.findChild<QLabel*>("currentRateLabel")->text(), QString("Current Interest Rate:"));
    QCOMPARE(returnLabel->text(), QString("Annual Return:"));
    QCOMPARE(Text(form, "costEdit"), QString("887.00"));
}

void BondDlgTest::shorterTermBringsTheValueYearsDown()
{
    CBondDlg form(*store);
    form.Initialize({ 1000, 10, 12, 10, 5, kBondAnnually });
    form.show();
    Type(form, "termEdit", "3");
    QCOMPARE(Text(form, "valueYearsEdit"), QString("3"));
    // With the years cut from 5 to the new term of 3, the value falls at maturity and is the face
    // itself.
    QCOMPARE(Text(form, "valueEdit"), QString("1,000.00"));
    QCOMPARE(Text(form, "costEdit"), QString("951.96"));
    auto* spin = form.findChild<CSpinButton*>("valueYearsSpin");
    QCOMPARE(spin->Maximum(), 3);
    // A step up from the maximum of 3 wraps round to 1. Two years then remain: 169.01 for the
    // payments and 797.19 for the face make 966.20.
    spin->Step(1);
    QCOMPARE(Text(form, "valueYearsEdit"), QString("1"));
    QCOMPARE(Text(form, "valueEdit"), QString("966.20"));
}

void BondDlgTest::termMessages()
{
    ModalAnswerer answerer;
    CBondDlg form(*store);
    form.Initialize({ 1000, 10, 12, 10, 5, kBondAnnually });
    form.show();
    // Emptied or too large while typing: no message yet, the figures stay.
    Type(form, "termEdit", "");
    // The keys arrive singly, so the term passes through 1 and 10 before 101 is out of range;
    // 887.00 is the cost for ten years.
    Type(form, "termEdit", "101");
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(Text(form, "costEdit"), QString("887.00"));

    LeaveField(form.findChild<QLineEdit*>("termEdit"));
    QCOMPARE(answerer.texts().value(0), QString("Please enter an integer between 1 and 100."));
    form.findChild<QPushButton*>("finishedButton")->click();
    // Finished checks the term again: a second message, and the form stays open. The answerer's
    // count runs on, so the next message is at index 2.
    QCOMPARE(answerer.count(), 2);
    QVERIFY(form.isVisible());

    Type(form, "termEdit", "20");
    Type(form, "valueYearsEdit", "");
    form.findChild<QPushButton*>("finishedButton")->click();
    QCOMPARE(answerer.texts().value(2), QString("Please enter an integer."));
    QVERIFY(form.isVisible());
    Type(form, "valueYearsEdit", "8");
    form.findChild<QPushButton*>("finishedButton")->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    const BondFigures f = form.Figures();
    QCOMPARE(f.term, 20);
    QCOMPARE(f.valueYears, 8);
    QCOMPARE(f.couponFrequency, kBondAnnually);
}

// What typing into an edit or stepping a spin button does to the worked-out figures,
// from 1,000.00 at 10 % against 12 % over 10 years, annually, the value after 5 years
// (cost 887.00, value 927.90). The term's edit and the years' spin have tests of
// their own.
void BondDlgTest::controlActions_data()
{
    // Each row starts from a fresh form. Typing 3 for the years leaves seven to run: 456.38 +
    // 452.35 = 908.72, while the cost stays at 887.00.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed"); // empty: a step up of the spin button
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("value");
    // Every keystroke in "Value After: Years" works the value out again.
    QTest::newRow("type value years") << "valueYearsEdit"
                                      << "3"
                                      << "valueYearsEdit"
                                      << "887.00"
                                      << "908.72";
    QTest::newRow("type coupon") << "couponEdit"
                                 << "11"
                                 << "couponEdit"
                                 << "943.50"
                                 << "963.95";
    QTest::newRow("type current rate") << "currentRateEdit"
                                       << "11"
                                       << "currentRateEdit"
                                       << "941.11"
                                       << "963.04";
    QTest::newRow("spin coupon") << "couponSpin"
                                 << ""
                                 << "couponEdit"
                                 << "943.50"
                                 << "963.95";
    // The step makes the term 11 and leaves the years at 5, so six years remain for the value:
    // 411.14 + 506.63 = 917.77.
    QTest::newRow("spin term") << "termSpin"
                               << ""
                               << "termEdit"
                               << "881.25"
                               << "917.77";
    QTest::newRow("spin current rate") << "currentRateSpin"
                                       << ""
                                       << "currentRateEdit"
                                       << "837.21"
                                       << "894.48";
}

void BondDlgTest::controlActions()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, edit);
    QFETCH(QString, cost);
    QFETCH(QString, value);
    ModalAnswerer answerer;
    CBondDlg form(*store);
    form.Initialize({ 1000, 10, 12, 10, 5, kBondAnnually });
    form.show();
    const QString before = Text(form, edit.toLatin1().constData());
    if (typed.isEmpty())
        form.findChild<CSpinButton*>(control)->Step(1);
    else
        Type(form, control.toLatin1().constData(), typed);
    // Shows that the control reached its edit, so that a spin button tied to the wrong one is
    // caught even where the figures would agree.
    QVERIFY(Text(form, edit.toLatin1().constData()) != before);
    QCOMPARE(Text(form, "costEdit"), cost);
    QCOMPARE(Text(form, "valueEdit"), value);
    QCOMPARE(answerer.count(), 0);
}

QTEST_MAIN(BondDlgTest)
#include "BondDlgTest.moc"
