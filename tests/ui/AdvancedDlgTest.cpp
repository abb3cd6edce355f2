#include "ui/mortgage/AdvancedDlg.h"

#include "core/document/CorvaleDoc.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/mortgage/LumpSumDlg.h"
#include "ui/mortgage/MortgageDlg.h"
#include "ui/mortgage/RefinanceDlg.h"
#include "ui/tools/LoanAnalysisDlg.h"

#include "TestHelpers.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>

using namespace tallymere;
using tallymere::test::LeaveField;
using tallymere::test::ModalAnswerer;
using tallymere::test::ProgramUnderTest;

namespace {

void SetText(QDialog* form, const char* edit, const char* text)
{
    auto* e = form->findChild<QLineEdit*>(edit);
    e->setText(QString::fromLatin1(text));
    LeaveField(e);
}

void Click(QDialog* form, const char* button)
{
    form->findChild<QAbstractButton*>(button)->click();
}

// Runs the Mortgage or Loan command: its Advanced button, whose forms the handler answers,
// then the form's "&Finished" (or Escape).
void RunAdvanced(CCorvaleApp& app, int command, const std::function<void(QDialog*)>& advanced,
    bool finish = true)
{
    bool ran = false;
    ModalAnswerer answerer([&](QDialog* dialog) {
        auto* form = qobject_cast<CMortgageDlg*>(dialog);
        if (!form) {
            dialog->reject();
            return;
        }
        ran = true;
        {
            // The Advanced forms run inside this one's handling: a timer of their own.
            ModalAnswerer inner(advanced);
            Click(form, "advancedButton");
        }
        if (finish)
            Click(form, "finishedButton");
        else
            form->reject();
    });
    app.View()->Action(command)->trigger();
    QVERIFY(ran);
}

} // namespace

class AdvancedDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void enterChoosesRefinancing();
    void buttonsChooseAndCancel();
    void figuresGoBackThroughTheMortgageAndLoanForms();
};

void AdvancedDlgTest::enterChoosesRefinancing()
{
    CAdvancedDlg d;
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QVERIFY(!d.findChild<QPushButton*>("refinanceButton")->isDefault());
    // Enter goes where the focus is when the chooser opens: on the first button, never
    // on Cancel.
    QTest::keyClick(d.focusWidget(), Qt::Key_Return);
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

void AdvancedDlgTest::figuresGoBackThroughTheMortgageAndLoanForms()
{
    ProgramUnderTest program;
    QVERIFY(program.Start());
    program.app->Document().country = 13;

    // Mortgage mode: the chooser, then the refinance model on the stored figures.
    QStringList seen;
    RunAdvanced(*program.app, kCmdMortgage, [&](QDialog* dialog) {
        if (qobject_cast<CAdvancedDlg*>(dialog)) {
            seen << QStringLiteral("chooser");
            Click(dialog, "refinanceButton");
        } else if (qobject_cast<CRefinanceDlg*>(dialog)) {
            seen << dialog->findChild<QLineEdit*>("currentBalanceEdit")->text();
            SetText(dialog, "addCostEdit", "750");
            dialog->findChild<QLineEdit*>("paymentsMadeEdit")->setText(QStringLiteral("36"));
            dialog->findChild<QLineEdit*>("penaltyMonthsEdit")->setText(QStringLiteral("3"));
            Click(dialog, "finishedButton");
        } else {
            dialog->reject();
        }
    });
    // 150,000 at 10 % over 25 years, United States, after the 24 payments first stored.
    QCOMPARE(seen, QStringList({ QStringLiteral("chooser"), QStringLiteral("147,010.15") }));

    // The lump sum opens on the payments made that came back; it hands nothing back.
    seen.clear();
    RunAdvanced(*program.app, kCmdMortgage, [&](QDialog* dialog) {
        if (qobject_cast<CAdvancedDlg*>(dialog)) {
            Click(dialog, "lumpSumButton");
        } else if (qobject_cast<CLumpSumDlg*>(dialog)) {
            seen << dialog->findChild<QLineEdit*>("paymentsMadeEdit")->text();
            dialog->findChild<QLineEdit*>("paymentsMadeEdit")->setText(QStringLiteral("100"));
            Click(dialog, "finishedButton");
        } else {
            dialog->reject();
        }
    });
    QCOMPARE(seen, QStringList { QStringLiteral("36") });

    // Loan mode: the comparison, on the stored offers.
    RunAdvanced(*program.app, kCmdLoan, [&](QDialog* dialog) {
        if (!qobject_cast<CLoanAnalysisDlg*>(dialog)) {
            dialog->reject();
            return;
        }
        seen << dialog->findChild<QLineEdit*>("principalEdit1")->text();
        SetText(dialog, "principalEdit1", "12,500");
        Click(dialog, "principalRadio2");
        dialog->findChild<QLineEdit*>("termEdit2")->setText(QStringLiteral("36"));
        Click(dialog, "finishedButton");
    });
    QCOMPARE(seen.last(), QStringLiteral("16,500.00"));

    // What the comparison hands back reaches the document only with the loan form's
    // "&Finished".
    RunAdvanced(
        *program.app, kCmdLoan,
        [&](QDialog* dialog) {
            SetText(dialog, "principalEdit1", "99");
            Click(dialog, "finishedButton");
        },
        false);

    program.app.reset();
    QVERIFY(program.Start());
    const CCorvaleDoc& doc = program.app->Document();
    QCOMPARE(doc.addCost, 750.0);
    QCOMPARE(doc.paymentsMade, 36);
    QCOMPARE(doc.penaltyMonths, 3);
    QCOMPARE(doc.laPrincipal1, 12500.0);
    QCOMPARE(doc.laMode2, std::int32_t(kCalculatePrincipal));
    QCOMPARE(doc.laTerm2, 36);
    QCOMPARE(doc.laPrincipal2, 14400.0);
}

QTEST_MAIN(AdvancedDlgTest)
#include "AdvancedDlgTest.moc"
