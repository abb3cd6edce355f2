/*
 * Checks the refinance form on a mortgage of 150,000 at 10% over 300 payments, reading its result
 * edits after each change. A change of a count or of the new rate recalculates at once, and
 * leaving the cost or the rate rewrites its text. Each test builds its own dialog from the
 * mortgage, three starting figures and the shared settings store. The figures come back through
 * Results() once the dialog has closed.
 */
#include "ui/mortgage/RefinanceDlg.h"

#include "core/document/ConfigStore.h"
#include "ui/platform/widgets/SpinButton.h"

#include "AdvancedFormsFixture.h"
#include "TestHelpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tallymere;
using tallymere::test::LeaveField;
using tallymere::test::ModalAnswerer;

class RefinanceDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheMortgagesFigures();
    void readsInOrder();
    void everyKeystrokeInACountRecalculates();
    void paymentsMadeBeyondTheTermIsLimited();
    void leavingTheCostsAndTheRateRewritesThem();
    void countThatIsNotANumberAsksForAnInteger();
    void zeroRateSaysSoAndCloses();
    void finishedHandsBackTheFigures();

private:
    // Gives null for an unknown name, and the callers use the result unchecked, so names must
    // match the form's.
    QLineEdit* Edit(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(name); }
    // One store serves the whole run and is not emptied between tests.
    MemoryConfigStore store;
};

void RefinanceDlgTest::opensWithTheMortgagesFigures()
{
    // The three figures are the added cost, the penalty months and the payments made, in that
    // order.
    CRefinanceDlg d(Mortgage150k(), { 500, 6, 24 }, store);
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Refinance a Mortgage Decision Model"));
    QCOMPARE(Edit(d, "currentPaymentEdit")->text(), QStringLiteral("1,363.05"));
    QCOMPARE(Edit(d, "currentRateEdit")->text(), QStringLiteral("10.00"));
    QCOMPARE(Edit(d, "currentBalanceEdit")->text(), QStringLiteral("147,010.15"));
    QCOMPARE(Edit(d, "addCostEdit")->text(), QStringLiteral("500.00"));
    QCOMPARE(Edit(d, "paymentsMadeEdit")->text(), QStringLiteral("24"));
    QCOMPARE(Edit(d, "penaltyMonthsEdit")->text(), QStringLiteral("6"));
    // Six months' interest on the balance plus the cost: 147,010.15 x 10% / 12 x 6 = 7,350.51, and
    // 500 more makes 7,850.51.
    QCOMPARE(Edit(d, "penaltyTotalEdit")->text(), QStringLiteral("7,850.51"));
    QCOMPARE(Edit(d, "newRateEdit")->text(), QStringLiteral("9.00"));
    // The payment at 9% over the 276 payments left of 300, on the old balance with the penalty
    // total added.
    QCOMPARE(Edit(d, "newPaymentEdit")->text(), QStringLiteral("1,330.67"));
    QCOMPARE(Edit(d, "newBalanceEdit")->text(), QStringLiteral("154,860.65"));
    // (1,363.05 - 1,330.67) x 276 payments left = 8,936.88.
    QCOMPARE(Edit(d, "totalSavingsEdit")->text(), QStringLiteral("8,936.88"));
    // About the rate at which the new payment reaches the current one and the saving is gone.
    QCOMPARE(Edit(d, "maxRateEdit")->text(), QStringLiteral("9.31"));
    QVERIFY(Edit(d, "newPaymentEdit")->isReadOnly());
    QVERIFY(!Edit(d, "addCostEdit")->isReadOnly());
    auto* spin = d.findChild<CSpinButton*>("paymentsMadeSpin");
    QCOMPARE(spin->Maximum(), 300);
    QCOMPARE(spin->GetPos(), 24);
    QCOMPARE(d.findChild<CSpinButton*>("newRateSpin")->GetPos(), 9);
    QVERIFY(d.findChild<QPushButton*>("calculateButton")->isDefault());
}

void RefinanceDlgTest::readsInOrder()
{
    CRefinanceDlg d(Mortgage150k(), { 500, 6, 24 }, store);
    d.show();
    d.activateWindow();
    // Focus settles when the window becomes active, so it is read only after that.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(d.focusWidget(), Edit(d, "addCostEdit"));
    QCOMPARE(OutOfReadingOrder(&d), QString());
    // The new rate's spin sits inside the column, so its "%" is under the others.
    const int percent = LeftIn(&d, d.findChild<QWidget*>("currentRatePercentLabel"));
    QCOMPARE(LeftIn(&d, d.findChild<QWidget*>("maxRatePercentLabel")), percent);
    QCOMPARE(LeftIn(&d, d.findChild<QWidget*>("newRatePercentLabel")), percent);
}

void RefinanceDlgTest::everyKeystrokeInACountRecalculates()
{
    CRefinanceDlg d(Mortgage150k(), { 500, 6, 24 }, store);
    d.show();
    QLineEdit* made = Edit(d, "paymentsMadeEdit");
    made->setFocus();
    made->selectAll();
    // The digit replaces the selected 24, and with 0 payments made the balance is the full loan.
    QTest::keyClick(made, Qt::Key_0);
    QCOMPARE(Edit(d, "currentBalanceEdit")->text(), QStringLiteral("150,000.00"));
    {
        // An emptied count is not a whole number, as the data exchange has always said.
        ModalAnswerer answerer;
        QTest::keyClick(made, Qt::Key_Backspace);
        QCOMPARE(answerer.texts(), QStringList { QStringLiteral("Please enter an integer.") });
    }
    // The refused text leaves the last good figures standing.
    QCOMPARE(Edit(d, "currentBalanceEdit")->text(), QStringLiteral("150,000.00"));
    made->setFocus();
    QTest::keyClicks(made, "1");
    const QString afterOne = Edit(d, "currentBalanceEdit")->text();
    QVERIFY(afterOne != QStringLiteral("150,000.00"));
    QTest::keyClick(made, Qt::Key_2);
    // The edit was empty, so 1 and then 2 make 12, with a recalculation after each digit.
    QCOMPARE(d.model().paymentsMade(), 12);
    QVERIFY(Edit(d, "currentBalanceEdit")->text() != afterOne);
    // A spin step is a change of the edit as well.
    d.findChild<CSpinButton*>("penaltyMonthsSpin")->Step(1);
    QCOMPARE(Edit(d, "penaltyMonthsEdit")->text(), QStringLiteral("7"));
    QCOMPARE(d.model().penaltyMonths(), 7);
}

void RefinanceDlgTest::paymentsMadeBeyondTheTermIsLimited()
{
    CRefinanceDlg d(Mortgage150k(), { 500, 6, 24 }, store);
    d.show();
    Edit(d, "paymentsMadeEdit")->setText(QStringLiteral("999"));
    // Limited on the change itself, without leaving the edit. 300 is the whole term, so nothing is
    // owed any more.
    QCOMPARE(Edit(d, "paymentsMadeEdit")->text(), QStringLiteral("300"));
    QCOMPARE(Edit(d, "currentBalanceEdit")->text(), QStringLiteral("0.0"));
    QCOMPARE(Edit(d, "maxRateEdit")->text(), QStringLiteral("0.0"));
}

void RefinanceDlgTest::leavingTheCostsAndTheRateRewritesThem()
{
    CRefinanceDlg d(Mortgage150k(), { 500, 6, 24 }, store);
    d.show();
    Edit(d, "addCostEdit")->setText(QStringLiteral("1234"));
    LeaveField(Edit(d, "addCostEdit"));
    QCOMPARE(Edit(d, "addCostEdit")->text(), QStringLiteral("1,234.00"));
    // The same 7,350.51 of interest, now with 1,234 added.
    QCOMPARE(Edit(d, "penaltyTotalEdit")->text(), QStringLiteral("8,584.51"));
    Edit(d, "addCostEdit")->setText(QStringLiteral("0"));
    LeaveField(Edit(d, "addCostEdit"));
    // A zero stays a bare 0 and does not become 0.00.
    QCOMPARE(Edit(d, "addCostEdit")->text(), QStringLiteral("0"));
    // Each change of the new rate recalculates; leaving it shows its amount text.
    Edit(d, "newRateEdit")->setText(QStringLiteral("11"));
    // 11% is above the highest worthwhile rate of 9.31%, so the saving turns negative.
    QVERIFY(Edit(d, "totalSavingsEdit")->text().startsWith(QLatin1Char('-')));
    LeaveField(Edit(d, "newRateEdit"));
    QCOMPARE(Edit(d, "newRateEdit")->text(), QStringLiteral("11.00"));
}

void RefinanceDlgTest::countThatIsNotANumberAsksForAnInteger()
{
    CRefinanceDlg d(Mortgage150k(), { 500, 6, 24 }, store);
    d.show();
    const QString before = Edit(d, "currentBalanceEdit")->text();
    // Has to exist before the change, because the message is modal and setText() does not return
    // until it is answered.
    ModalAnswerer answerer;
    Edit(d, "penaltyMonthsEdit")->setText(QStringLiteral("x"));
    QCOMPARE(answerer.texts(), QStringList { QStringLiteral("Please enter an integer.") });
    QCOMPARE(Edit(d, "currentBalanceEdit")->text(), before);
}

void RefinanceDlgTest::zeroRateSaysSoAndCloses()
{
    CRefinanceDlg d(Mortgage150k(0), { 500, 6, 24 }, store);
    // The form knows before it runs that it cannot work with 0%. exec() then shows the message and
    // returns by itself, accepted.
    QVERIFY(d.closesAtOnce());
    ModalAnswerer answerer;
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QCOMPARE(answerer.texts(),
        QStringList { QStringLiteral("Choose an interest rate higher than 0%.") });
    QCOMPARE(d.Results().paymentsMade, 24);
}

void RefinanceDlgTest::finishedHandsBackTheFigures()
{
    CRefinanceDlg d(Mortgage150k(), { 500, 6, 24 }, store);
    d.show();
    // None of these edits is left before the click, so the typed figures must reach Results()
    // without that.
    Edit(d, "addCostEdit")->setText(QStringLiteral("750"));
    Edit(d, "paymentsMadeEdit")->setText(QStringLiteral("36"));
    Edit(d, "penaltyMonthsEdit")->setText(QStringLiteral("3"));
    d.findChild<QPushButton*>("finishedButton")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.Results().addCost, 750.0);
    QCOMPARE(d.Results().paymentsMade, 36);
    QCOMPARE(d.Results().penaltyMonths, 3);
}

QTEST_MAIN(RefinanceDlgTest)
#include "RefinanceDlgTest.moc"
