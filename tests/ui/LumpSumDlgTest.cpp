/*
 * Checks the lump sum form on a 150,000 mortgage with 24 payments made: its opening figures, focus
 * and reading order, recalculation, and the zero rate case. A new lump sum counts when its field
 * is left, while a step of the payments spin button counts at once. Payments saved are those still
 * due without the lump sum less those due with it.
 */
#include "ui/mortgage/LumpSumDlg.h"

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

class LumpSumDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTenThousand();
    void readsInOrder();
    void lumpSumAndPaymentsMadeRecalculate();
    void zeroRateClosesSilently();

private:
    QLineEdit* Edit(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(name); }
    MemoryConfigStore store;
};

void LumpSumDlgTest::opensWithTenThousand()
{
    CLumpSumDlg d(Mortgage150k(), 24, store);
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Lump Sum Payment"));
    QCOMPARE(Edit(d, "currentPaymentEdit")->text(), QStringLiteral("1,363.05"));
    QCOMPARE(Edit(d, "currentBalanceEdit")->text(), QStringLiteral("147,010.15"));
    QCOMPARE(Edit(d, "lumpSumEdit")->text(), QStringLiteral("10,000.00"));
    QCOMPARE(Edit(d, "newBalanceEdit")->text(), QStringLiteral("137,010.15"));
    QCOMPARE(Edit(d, "paymentsLeftEdit")->text(), QStringLiteral("219"));
    // 300 - 24 leaves 276 payments without the lump sum, and 276 - 219 = 57. The savings are 57
    // unrounded payments, which is why they are 77,693.91 and not 57 x 1,363.05 = 77,693.85.
    QCOMPARE(Edit(d, "paymentsSavedEdit")->text(), QStringLiteral("57"));
    QCOMPARE(Edit(d, "totalSavingsEdit")->text(), QStringLiteral("77,693.91"));
    auto* spin = d.findChild<CSpinButton*>("paymentsMadeSpin");
    QCOMPARE(spin->Minimum(), 1);
    QCOMPARE(spin->Maximum(), 300);
    auto* idle = d.findChild<CSpinButton*>("lumpSumSpin");
    QVERIFY(!idle->isVisible());
    QVERIFY(!idle->isEnabled());
}

void LumpSumDlgTest::readsInOrder()
{
    CLumpSumDlg d(Mortgage150k(), 24, store);
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(d.focusWidget(), Edit(d, "paymentsMadeEdit"));
    QCOMPARE(OutOfReadingOrder(&d), QString());
}

void LumpSumDlgTest::lumpSumAndPaymentsMadeRecalculate()
{
    CLumpSumDlg d(Mortgage150k(), 24, store);
    d.show();
    Edit(d, "lumpSumEdit")->setText(QStringLiteral("200000"));
    QCOMPARE(Edit(d, "newBalanceEdit")->text(), QStringLiteral("137,010.15")); // not yet
    LeaveField(Edit(d, "lumpSumEdit"));
    QCOMPARE(Edit(d, "lumpSumEdit")->text(), QStringLiteral("200,000.00"));
    // 147,010.15 - 200,000 is not held at zero; the sign is shown with a space after it. Payments
    // left do stop at 0, so all 276 count as saved.
    QCOMPARE(Edit(d, "newBalanceEdit")->text(), QStringLiteral("- 52,989.85"));
    QCOMPARE(Edit(d, "paymentsLeftEdit")->text(), QStringLiteral("0"));
    QCOMPARE(Edit(d, "paymentsSavedEdit")->text(), QStringLiteral("276"));
    d.findChild<CSpinButton*>("paymentsMadeSpin")->Step(1);
    // One more payment made, 25, leaves 300 - 25 = 275 to save.
    QCOMPARE(Edit(d, "paymentsSavedEdit")->text(), QStringLiteral("275"));
    Edit(d, "lumpSumEdit")->setText(QStringLiteral("0"));
    LeaveField(Edit(d, "lumpSumEdit"));
    QCOMPARE(Edit(d, "lumpSumEdit")->text(), QStringLiteral("0"));
    QCOMPARE(Edit(d, "paymentsLeftEdit")->text(), QStringLiteral("275"));
    // With nothing saved the field is blank rather than 0.
    QCOMPARE(Edit(d, "paymentsSavedEdit")->text(), QString());
}

void LumpSumDlgTest::zeroRateClosesSilently()
{
    CLumpSumDlg d(Mortgage150k(0), 24, store);
    ModalAnswerer answerer;
    // exec() returns though nothing here closes the form, and a count of 0 shows that no message
    // was answered on the way.
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QCOMPARE(answerer.count(), 0);
}

QTEST_MAIN(LumpSumDlgTest)
#include "LumpSumDlgTest.moc"
