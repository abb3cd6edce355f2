// What every form keeps to, as a user meets it: every control the Tab key reaches has an
// accessible name, no two controls of one form answer the same Alt+letter, the Tab key
// goes through a form in reading order, and an edit that shows a worked-out figure looks
// read-only.

#include "TestHelpers.h"
#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "core/wizard/Wizard.h"
#include "ui/mortgage/GraphDlg.h"
#include "ui/mortgage/LoanCostsDlg.h"
#include "ui/mortgage/MortgageDlg.h"
#include "ui/mortgage/PrepaymentPlanDlg.h"
#include "ui/mortgage/ScenariosDlg.h"
#include "ui/mortgage/SetDateDlg.h"
#include "ui/platform/DataExchange.h"
#include "ui/retirement/RetirementDlg.h"
#include "ui/retirement/SimulationDlg.h"
#include "ui/tools/CashFlowDlg.h"
#include "ui/tools/EffectiveRateDlg.h"
#include "ui/tools/SavingsDlg.h"
#include "ui/tools/SavingsOptionDlg.h"
#include "ui/tools/TvmDlg.h"
#include "ui/wizard/WizardPages.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tallymere;

namespace {

// 15 January 2026, noon UTC.
constexpr std::int64_t kDate = 1768478400;

// The controls the Tab key reaches, in the order it reaches them (a control that hands
// its focus to another, as a calendar to its days, is the other's stop).
QList<QWidget*> TabChain(QDialog& form)
{
    QList<QWidget*> chain;
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain()) {
        if (w->window() == &form && w->isVisible() && w->isEnabled() && !w->focusProxy()
            && (w->focusPolicy() & Qt::TabFocus) && !chain.contains(w))
            chain << w;
    }
    return chain;
}

QString Describe(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QString MnemonicOf(const QWidget* w)
{
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
    const QRegularExpressionMatch match = mnemonic.match(text);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

struct FormCase
{
    const char* name;
    std::function<std::unique_ptr<QDialog>(ConfigStore&)> make;
    // Controls that must come in this order under the Tab key, from the first of them
    // round (others may lie between); a group of radio buttons comes as its checked one.
    QStringList readingOrder;
};

MortgageFigures Mortgage(bool loan)
{
    MortgageFigures f;
    f.isLoan = loan;
    f.title = loan ? "Loan 1" : "Mortgage 1";
    f.principal = 150000;
    f.annualRate = 10;
    f.date = kDate;
    return f;
}

template <typename Page> std::unique_ptr<QDialog> InputPage()
{
    static WizardInputModel model;
    model.Open(10, 25, 100000);
    return std::make_unique<Page>(model);
}

template <typename Page> std::unique_ptr<QDialog> ResultPage(bool paymentPage)
{
    WizardResult result;
    result.givenText = "100,000.00";
    result.rateText = "10.00";
    result.termText = "25";
    result.resultText = "908.70";
    if (paymentPage)
        result.periodText = "per month.";
    return std::make_unique<Page>(result);
}

const QStringList kWizardStep = { "choice1Radio", "backButton", "nextButton", "cancelButton" };
const QStringList kWizardInput
    = { "rateEdit", "termEdit", "backButton", "nextButton", "cancelButton" };
const QStringList kWizardResult = { "backButton", "openButton", "finishButton" };

QList<FormCase> Forms()
{
    static CCorvaleDoc doc;
    return {
        { "mortgage",
            [](ConfigStore& s) { return std::make_unique<CMortgageDlg>(Mortgage(false), s); },
            { "titleEdit", "principalEdit", "printButton", "scheduleGrid", "calculatorButton",
                "finishedButton", "helpButton" } },
        { "loan", [](ConfigStore& s) { return std::make_unique<CMortgageDlg>(Mortgage(true), s); },
            { "titleEdit", "scheduleGrid", "calculatorButton", "finishedButton", "helpButton" } },
        { "extra payments",
            [](ConfigStore& s) {
                MortgageFigures f = Mortgage(false);
                f.frequencyCode = kBiWeekly;
                return std::make_unique<CPrepaymentPlanDlg>(f, PlanFigures {}, s);
            },
            { "regularExtraEdit", "regularFromEdit", "yearlyExtraEdit", "yearlyPaymentCombo",
                "onceTable", "addOnceButton", "rateTable", "addRateButton", "keepPaymentRadio",
                "centsCheck", "acceleratedCheck", "paymentsEdit", "scheduleGrid", "calculateButton",
                "printButton", "finishedButton", "cancelButton" } },
        { "loan costs",
            [](ConfigStore& s) {
                PlanFigures plan;
                plan.regularExtra = 100;
                return std::make_unique<CLoanCostsDlg>(Mortgage(false), plan, s);
            },
            { "pointsEdit", "fee1Edit", "fee1FinancedCheck", "oddDaysEdit", "mortgageInsuranceEdit",
                "withPlanCheck", "aprEdit", "totalEdit", "calendarYearRadio", "yearGrid",
                "rangeFromEdit", "rangeToEdit", "printButton", "csvButton", "finishedButton",
                "cancelButton", "helpButton" } },
        { "scenarios",
            [](ConfigStore& s) {
                auto form = std::make_unique<CScenariosDlg>(
                    [] {
                        Scenario scenario;
                        scenario.loan = Mortgage(false);
                        return scenario;
                    },
                    s);
                form->findChild<QAbstractButton*>("addButton")->click();
                form->findChild<QAbstractButton*>("addButton")->click();
                return form;
            },
            { "nameEdit", "addButton", "duplicateButton", "removeButton", "moveLeftButton",
                "comparisonTable", "calculatorButton", "finishedButton", "cancelButton",
                "helpButton" } },
        { "graph", [](ConfigStore&) { return std::make_unique<CGraphDlg>(); },
            { "printButton", "finishedButton" } },
        { "set date", [](ConfigStore&) { return std::make_unique<CSetDateDlg>(2026, 1, 15); }, {} },
        { "retirement",
            [](ConfigStore& s) {
                auto form = std::make_unique<CRetirementDlg>(s);
                form->Initialize(RetirementFigures {}, kDate, 30);
                return form;
            },
            { "planNameEdit", "currentIncomeEdit", "yearsEdit", "calculateButton", "projectionGrid",
                "calculatorButton", "finishedButton", "helpButton" } },
        { "uncertain returns",
            [](ConfigStore& s) {
                auto form = std::make_unique<CSimulationDlg>(s);
                form->Initialize(SimulationFigures {}, SimulationPlan {});
                return form;
            },
            // Run and Cancel take turns while the first run goes on: neither is listed.
            { "volatilityEdit", "pathsEdit", "seedEdit", "targetEdit", "ownSavingCheck",
                "printButton", "nominalRadio", "bandsGrid", "calculatorButton", "finishedButton",
                "helpButton" } },
        { "savings chooser",
            [](ConfigStore& s) { return std::make_unique<CSavingsOptionDlg>(doc, s); }, {} },
        { "effective rate",
            [](ConfigStore& s) {
                auto form = std::make_unique<CEffectiveRateDlg>(s);
                form->Initialize(EffectiveRateFigures {});
                return form;
            },
            { "nominalEdit", "periodsEdit", "calculatorButton", "finishedButton" } },
        { "annual savings",
            [](ConfigStore& s) {
                auto form = std::make_unique<CSavingsDlg>(s);
                form->Initialize(AnnualInvestment, SavingsFigures {});
                return form;
            },
            { "amountEdit", "endRadio", "savingsGrid", "calculatorButton", "finishedButton" } },
        { "time value solver",
            [](ConfigStore& s) {
                auto form = std::make_unique<CTvmDlg>(s);
                form->Initialize(TvmFigures {});
                return form;
            },
            { "nEdit", "fvEdit", "solveNButton", "solveFvButton", "perYearCombo",
                "compoundingsCombo", "endRadio", "amortizeButton", "scheduleGrid",
                "calculatorButton", "finishedButton", "helpButton" } },
        { "cash flows",
            [](ConfigStore& s) {
                auto form = std::make_unique<CCashFlowDlg>(s);
                form->Initialize(CashFlowFigures {});
                return form;
            },
            { "byPeriodRadio", "flowTable", "addRowButton", "openButton", "saveButton", "rateEdit",
                "reinvestRateEdit", "npvEdit", "discountedPaybackEdit", "calculatorButton",
                "printButton", "finishedButton", "helpButton" } },
        { "wizard welcome", [](ConfigStore&) { return std::make_unique<CWizardWelcomePage>(); },
            {} },
        { "wizard task", [](ConfigStore&) { return std::make_unique<CWizardTaskPage>(); },
            kWizardStep },
        { "wizard solve for", [](ConfigStore&) { return std::make_unique<CWizardSolveForPage>(); },
            kWizardStep },
        { "wizard frequency",
            [](ConfigStore&) { return std::make_unique<CWizardFrequencyPage>(kMonthly); },
            { "choice3Radio", "backButton", "nextButton", "cancelButton" } },
        { "wizard mortgage principal input",
            [](ConfigStore&) { return InputPage<CWizardMortgagePrincipalInputPage>(); },
            QStringList { "principalEdit" } + kWizardInput },
        { "wizard loan payment input",
            [](ConfigStore&) { return InputPage<CWizardLoanPaymentInputPage>(); },
            QStringList { "paymentEdit" } + kWizardInput },
        { "wizard mortgage payment result",
            [](ConfigStore&) { return ResultPage<CWizardMortgagePaymentResultPage>(true); },
            QStringList { "paymentEdit" } + kWizardResult },
        { "wizard loan principal result",
            [](ConfigStore&) { return ResultPage<CWizardLoanPrincipalResultPage>(false); },
            QStringList { "principalEdit" } + kWizardResult },
    };
}

} // namespace

class FormConventionsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFormReadsFromTheKeyboard();
    void resultEditsLookReadOnly();
    void leavingAFieldRunsOnceWhileTheFormIsShown();
};

void FormConventionsTest::everyFormReadsFromTheKeyboard()
{
    for (const FormCase& c : Forms()) {
        MemoryConfigStore store;
        std::unique_ptr<QDialog> form = c.make(store);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QList<QWidget*> chain = TabChain(*form);

        for (QWidget* w : chain) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a && !a->text(QAccessible::Name).trimmed().isEmpty(),
                qPrintable(QStringLiteral("%1: %2 has no accessible name")
                               .arg(QLatin1String(c.name), Describe(w))));
        }

        QMap<QString, QString> owners;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            const QString letter = MnemonicOf(w);
            if (letter.isEmpty() || !w->isVisible())
                continue;
            QVERIFY2(!owners.contains(letter),
                qPrintable(
                    QStringLiteral("%1: Alt+%2 is both %3 and %4")
                        .arg(QLatin1String(c.name), letter, owners.value(letter), Describe(w))));
            owners.insert(letter, Describe(w));
        }

        // The Tab key goes round: read the chain from the first control named.
        QStringList names;
        for (QWidget* w : chain)
            names << w->objectName();
        if (!c.readingOrder.isEmpty() && names.contains(c.readingOrder.first())) {
            const qsizetype first = names.indexOf(c.readingOrder.first());
            names = names.mid(first) + names.mid(0, first);
        }
        qsizetype at = -1;
        for (const QString& name : c.readingOrder) {
            const qsizetype next = names.indexOf(name);
            QVERIFY2(next > at,
                qPrintable(
                    QStringLiteral("%1: Tab reaches %2 out of reading order: %3")
                        .arg(QLatin1String(c.name), name, names.join(QStringLiteral(", ")))));
            at = next;
        }
    }
}

// A read-only edit takes the window's background, as the Mortgage form's result does,
// so nobody types into a figure that is worked out.
void FormConventionsTest::resultEditsLookReadOnly()
{
    for (const FormCase& c : Forms()) {
        MemoryConfigStore store;
        std::unique_ptr<QDialog> form = c.make(store);
        for (const QLineEdit* edit : form->findChildren<QLineEdit*>()) {
            if (!edit->isReadOnly() || edit->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QVERIFY2(edit->palette().color(QPalette::Base)
                    == QApplication::palette().color(QPalette::Window),
                qPrintable(QStringLiteral("%1: %2 is read-only but looks editable")
                               .arg(QLatin1String(c.name), Describe(edit))));
        }
    }
}

namespace {

// A form of two edits whose leave step moves the focus on, as a message box handing it
// back does, so leaving one edit makes the other leave too.
class TwoEditForm : public QDialog
{
public:
    explicit TwoEditForm(bool checkShown)
        : checkShown(checkShown)
    {
        for (QLineEdit* e : { &first, &second })
            e->installEventFilter(this);
    }
    QLineEdit first { this };
    QLineEdit second { this };
    QStringList left;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        OnLeavingField(checkShown ? this : nullptr, event, handling, [&] {
            left << watched->objectName();
            test::LeaveField(watched == &first ? &second : &first);
        });
        return QDialog::eventFilter(watched, event);
    }

private:
    bool checkShown;
    bool handling = false;
};

} // namespace

void FormConventionsTest::leavingAFieldRunsOnceWhileTheFormIsShown()
{
    for (bool checkShown : { true, false }) {
        TwoEditForm form(checkShown);
        form.first.setObjectName(QStringLiteral("first"));
        test::LeaveField(&form.first);
        QCOMPARE(form.left, checkShown ? QStringList {} : QStringList { "first" });
        form.left.clear();
        form.show();
        test::LeaveField(&form.first);
        QCOMPARE(form.left, QStringList { "first" });
    }
}

QTEST_MAIN(FormConventionsTest)
#include "FormConventionsTest.moc"
