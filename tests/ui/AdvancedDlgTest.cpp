#include "ui/mortgage/AdvancedDlg.h"

#include <QPushButton>
#include <QtTest>

using namespace tallymere;

class AdvancedDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void enterChoosesRefinancing();
    void buttonsChooseAndCancel();
};

void AdvancedDlgTest::enterChoosesRefinancing()
{
    CAdvancedDlg d;
    d.show();
    QVERIFY(!d.findChild<QPushButton*>("refinanceButton")->isDefault());
    d.setFocus();
    QTest::keyClick(&d, Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.choice, int(CAdvancedDlg::kRefinance));
}

void AdvancedDlgTest::buttonsChooseAndCancel()
{
    {
        CAdvancedDlg d;
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(d.focusWidget(), Qt::Key_L, Qt::AltModifier);
        // The mnemonic presses the button the way a click does, drawn for a moment.
        QTRY_COMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.choice, int(CAdvancedDlg::kLumpSum));
    }
    {
        CAdvancedDlg d;
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
}

QTEST_MAIN(AdvancedDlgTest)
#include "AdvancedDlgTest.moc"
