/*
 * Drives the two-offer loan comparison dialog through its widgets and checks the texts, figures
 * and focus that result. Each test builds the dialog afresh from the same two offers, acts on
 * widgets found by object name, and reads the outcome from the fields, the model or Results(). A
 * changed term recalculates at once, while a changed mode only relabels until Calculate is
 * pressed. Expected amounts are literal strings, so rounding and digit grouping are checked too.
 */
#include "ui/tools/LoanAnalysisDlg.h"

#include "core/document/ConfigStore.h"
#include "ui/platform/widgets/SpinButton.h"

#include "TestHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace tallymere;
using tallymere::test::LeaveField;
using tallymere::test::ModalAnswerer;

namespace {

// Option 1: 10,000 less a 1,000 rebate over 12 months at 12 % (799.64 a month, 9,595.67
// in all); option 2: 500 a month over 24 months at 12 % (12,000.00 paid, the same as a
// loan of 10,621.69). The loan comparison's worked figures.
LoanAnalysisFigures TwoOffers()
{
    LoanAnalysisFigures f;
    // The order is principal, rebate, term in months, yearly rate in percent, mode. In the second
    // offer the first slot holds the payment, since the principal is what gets worked out: 500 x
    // 24 = 12,000.00 paid.
    f.options[0] = { 10000, 1000, 12, 12, kCalculatePayment };
    f.options[1] = { 500, 0, 24, 12, kCalculatePrincipal };
    return f;
}

} // namespace

class LoanAnalysisDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithBothOffersWorkedOut();
    void modeSwitchRelabelsAtOnceAndRecalculatesLater();
    void termsAreLimitedAsTheyAreTyped();
    void termThatIsNotAWholeNumberAsksForAnInteger();
    void finishedHandsBackTheTenFigures();

private:
    // The name must be the object name of a child of d: findChild gives null for an unknown one,
    // and the callers use the result at once.
    QLineEdit* Edit(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(name); }
    QString Label(QDialog& d, const char* name) { return d.findChild<QLabel*>(name)->text(); }
    MemoryConfigStore store;
};

void LoanAnalysisDlgTest::opensWithBothOffersWorkedOut()
{
    CLoanAnalysisDlg d(TwoOffers(), store);
    // Children of a dialog that is not shown are never visible, so the hidden rebate check below
    // needs this first.
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Loan Analysis"));
    QCOMPARE(Edit(d, "principalEdit1")->text(), QStringLiteral("10,000.00"));
    QCOMPARE(Edit(d, "rebateEdit1")->text(), QStringLiteral("1,000.00"));
    QCOMPARE(Edit(d, "termEdit1")->text(), QStringLiteral("12"));
    QCOMPARE(Edit(d, "rateEdit1")->text(), QStringLiteral("12.00"));
    QCOMPARE(Edit(d, "firstResultEdit1")->text(), QStringLiteral("799.64"));
    // Twelve times the unrounded payment: 12 x 799.639 = 9,595.67, where 12 x the shown 799.64
    // would give 9,595.68.
    QCOMPARE(Edit(d, "secondResultEdit1")->text(), QStringLiteral("9,595.67"));
    QCOMPARE(Label(d, "firstResultLabel1"), QStringLiteral("Payment:"));
    QVERIFY(d.findChild<QRadioButton*>("paymentRadio1")->isChecked());
    QCOMPARE(Edit(d, "rebateEdit2")->text(), QStringLiteral("0"));
    QVERIFY(!Edit(d, "rebateEdit2")->isVisible());
    QCOMPARE(Label(d, "principalLabel2"), QStringLiteral("Payment:"));
    QCOMPARE(Label(d, "secondResultLabel2"), QStringLiteral("Equivalent Loan:"));
    QCOMPARE(Edit(d, "firstResultEdit2")->text(), QStringLiteral("12,000.00"));
    QCOMPARE(Edit(d, "secondResultEdit2")->text(), QStringLiteral("10,621.69"));
    QVERIFY(d.findChild<QRadioButton*>("principalRadio2")->isChecked());
    QCOMPARE(d.findChild<CSpinButton*>("termSpin2")->Maximum(), 120);
    QCOMPARE(d.findChild<CSpinButton*>("rateSpin1")->GetPos(), 12);
    // Leaving the principal keeps its text and figures.
    LeaveField(Edit(d, "principalEdit1"));
    QCOMPARE(Edit(d, "principalEdit1")->text(), QStringLiteral("10,000.00"));
    QCOMPARE(Edit(d, "firstResultEdit1")->text(), QStringLiteral("799.64"));
}

void LoanAnalysisDlgTest::modeSwitchRelabelsAtOnceAndRecalculatesLater()
{
    CLoanAnalysisDlg d(TwoOffers(), store);
    d.show();
    d.findChild<QRadioButton*>("principalRadio1")->click();
    QCOMPARE(Label(d, "principalLabel1"), QStringLiteral("Payment:"));
    QCOMPARE(Label(d, "rebateLabel1"), QStringLiteral(" "));
    QCOMPARE(Label(d, "firstResultLabel1"), QStringLiteral("Total Cost:"));
    QVERIFY(!Edit(d, "rebateEdit1")->isVisible());
    // Still the payment worked out before the switch: the labels have changed but the figure waits
    // for Calculate.
    QCOMPARE(Edit(d, "firstResultEdit1")->text(), QStringLiteral("799.64"));
    d.findChild<QPushButton*>("calculateButton")->click();
    // The 10,000 now counts as a monthly payment, so the cost is 12 x 10,000; the 1,000 in the
    // hidden rebate field plays no part.
    QCOMPARE(Edit(d, "firstResultEdit1")->text(), QStringLiteral("120,000.00"));
    d.findChild<QRadioButton*>("paymentRadio1")->click();
    QVERIFY(Edit(d, "rebateEdit1")->isVisible());
    QCOMPARE(Label(d, "secondResultLabel1"), QStringLiteral("Total Cost:"));
}

void LoanAnalysisDlgTest::termsAreLimitedAsTheyAreTyped()
{
    CLoanAnalysisDlg d(TwoOffers(), store);
    d.show();
    QLineEdit* term = Edit(d, "termEdit1");
    term->setText(QStringLiteral("240"));
    QCOMPARE(term->text(), QStringLiteral("120"));
    term->setText(QStringLiteral("0"));
    QCOMPARE(term->text(), QStringLiteral("1"));
    // 9,000 over one month: the payment is the principal, plus a month of interest.
    QCOMPARE(Edit(d, "firstResultEdit1")->text(), QStringLiteral("9,090.00"));
    // A zero rate is the principal over the term.
    Edit(d, "rateEdit1")->setText(QStringLiteral("0"));
    // Setting the term recalculates with the new rate too: (10,000 - 1,000) / 12 = 750.00 with no
    // interest to add.
    term->setText(QStringLiteral("12"));
    QCOMPARE(Edit(d, "firstResultEdit1")->text(), QStringLiteral("750.00"));
    QCOMPARE(Edit(d, "secondResultEdit1")->text(), QStringLiteral("9,000.00"));
}

void LoanAnalysisDlgTest::termThatIsNotAWholeNumberAsksForAnInteger()
{
    CLoanAnalysisDlg d(TwoOffers(), store);
    d.show();
    // Has to exist before the first message can come up, as a modal message would otherwise hold
    // the test.
    ModalAnswerer answerer;
    QLineEdit* term = Edit(d, "termEdit2");
    term->setFocus();
    term->selectAll();
    // Emptied and retyped key by key: no message, every key kept, the figures follow
    // each whole number; a half-typed one runs on the previous term.
    QTest::keyClick(term, Qt::Key_Backspace);
    // An empty term leaves the last good one, 24, in force: 24 x 500.
    QCOMPARE(Edit(d, "firstResultEdit2")->text(), QStringLiteral("12,000.00"));
    QTest::keyClicks(term, QStringLiteral("36x"));
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(term->text(), QStringLiteral("36x"));
    // The keys give 3, then 36, then 36x; the last is no whole number, so 36 stays in the model
    // and 36 x 500 = 18,000.00 stays shown.
    QCOMPARE(Edit(d, "firstResultEdit2")->text(), QStringLiteral("18,000.00"));
    QCOMPARE(d.model().Option(1).term, 36);

    // Leaving the field, Calculate and Finished each ask for an integer.
    LeaveField(term);
    QCOMPARE(answerer.texts(), QStringList { QStringLiteral("Please enter an integer.") });
    QCOMPARE(d.focusWidget(), term);
    d.findChild<QPushButton*>("calculateButton")->click();
    d.findChild<QPushButton*>("finishedButton")->click();
    // click() does not move the focus, so the two buttons add one message each to the one from
    // leaving the field, and neither closes the dialog.
    QCOMPARE(answerer.count(), 3);
    QVERIFY(d.isVisible());
    QCOMPARE(d.model().Option(1).term, 36);
}

void LoanAnalysisDlgTest::finishedHandsBackTheTenFigures()
{
    CLoanAnalysisDlg d(TwoOffers(), store);
    d.show();
    Edit(d, "principalEdit1")->setText(QStringLiteral("12,500"));
    LeaveField(Edit(d, "principalEdit1"));
    // Turns the second offer's 500 from a payment into a principal; the number itself is carried
    // over unchanged.
    d.findChild<QRadioButton*>("paymentRadio2")->click();
    Edit(d, "termEdit2")->setText(QStringLiteral("36"));
    d.findChild<QPushButton*>("finishedButton")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const LoanAnalysisFigures f = d.Results();
    QCOMPARE(f.options[0].principal, 12500.0);
    QCOMPARE(f.options[0].rebate, 1000.0);
    QCOMPARE(f.options[0].term, 12);
    QCOMPARE(f.options[0].rate, 12.0);
    QCOMPARE(f.options[0].mode, int(kCalculatePayment));
    QCOMPARE(f.options[1].principal, 500.0);
    QCOMPARE(f.options[1].term, 36);
    QCOMPARE(f.options[1].mode, int(kCalculatePayment));
}

QTEST_MAIN(LoanAnalysisDlgTest)
#include "LoanAnalysisDlgTest.moc"
