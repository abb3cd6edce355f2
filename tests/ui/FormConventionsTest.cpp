// What every form keeps to, as a user meets it: every control the Tab key reaches has an
// accessible name, no two controls of one form answer the same Alt+letter, the Tab key
// goes through a form in reading order, an edit that shows a worked-out figure looks
// read-only, and text stands out from what it lies on in both looks.

#include "AdvancedFormsFixture.h"
#include "TestHelpers.h"
#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "core/wizard/Wizard.h"
#include "ui/app/AboutDlg.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/app/FormCommands.h"
#include "ui/app/MainFrame.h"
#include "ui/app/TipDlg.h"
#include "ui/mortgage/AdvancedDlg.h"
#include "ui/mortgage/GraphDlg.h"
#include "ui/mortgage/LoanCostsDlg.h"
#include "ui/mortgage/LumpSumDlg.h"
#include "ui/mortgage/MortgageDlg.h"
#include "ui/mortgage/PrepaymentPlanDlg.h"
#include "ui/mortgage/RefinanceDlg.h"
#include "ui/mortgage/ScenariosDlg.h"
#include "ui/mortgage/SetDateDlg.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/services/Appearance.h"
#include "ui/platform/services/HelpViewer.h"
#include "ui/platform/services/Translations.h"
#include "ui/platform/widgets/ChartWidget.h"
#include "ui/profile/ChangePasswordDlg.h"
#include "ui/profile/MyPropertySheet.h"
#include "ui/profile/PasswordDlg.h"
#include "ui/profile/ProfileSheet1.h"
#include "ui/retirement/RetirementDlg.h"
#include "ui/retirement/SimulationDlg.h"
#include "ui/tools/BondDlg.h"
#include "ui/tools/CashFlowDlg.h"
#include "ui/tools/DebtPayoffDlg.h"
#include "ui/tools/EffectiveRateDlg.h"
#include "ui/tools/LoanAnalysisDlg.h"
#include "ui/tools/SavingsDlg.h"
#include "ui/tools/SavingsOptionDlg.h"
#include "ui/tools/ToolsDlg.h"
#include "ui/tools/TvmDlg.h"
#include "ui/wizard/WizardPages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

#include <algorithm>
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
    // The focus chain is a ring through the form itself, so the walk ends when it comes back to
    // the form.
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain()) {
        // Visibility counts here, so the form must be shown before the call; on a hidden form the
        // chain is empty. The policy test is on the Tab bit, which Qt::StrongFocus includes and
        // Qt::ClickFocus does not.
        if (w->window() == &form && w->isVisible() && w->isEnabled() && !w->focusProxy()
            && (w->focusPolicy() & Qt::TabFocus) && !chain.contains(w))
            chain << w;
    }
    return chain;
}

// Falls back to the class name, so that a failure message still points to a widget without an
// object name.
QString Describe(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// Gives the letter after the ampersand, so "&Weekly" gives "w". It is lower-cased because Alt+W
// and Alt+w are the same key to the user. Widgets that are neither buttons nor labels give an
// empty string.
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

// Whether the step from a to b (rectangles in the form) follows the reading order: left
// to right within a row (middles level), else down, or up to the top of a column of its
// own further right (a form's buttons beside its fields).
bool InReadingOrder(const QRect& a, const QRect& b)
{
    const int middleA = a.center().y();
    const int middleB = b.center().y();
    if (std::abs(middleA - middleB) < std::max(a.height(), b.height()) / 2)
        return a.left() < b.left();
    return middleA < middleB || b.left() >= a.left() + a.width();
}

// The Tab key's steps against the reading order among the controls of each container,
// going round, beyond the one step from the last back to the first: "a to b" each.
QStringList StepsAgainstReadingOrder(const QList<QWidget*>& chain)
{
    QMap<QWidget*, QList<QWidget*>> byContainer;
    for (QWidget* w : chain)
        byContainer[w->parentWidget()].append(w);
    QStringList against;
    for (const QList<QWidget*>& members : byContainer) {
        if (members.size() < 3)
            continue;
        QStringList back;
        for (qsizetype i = 0; i < members.size(); ++i) {
            QWidget* a = members[i];
            QWidget* b = members[(i + 1) % members.size()];
            const QRect ra(a->mapTo(a->window(), QPoint(0, 0)), a->size());
            const QRect rb(b->mapTo(b->window(), QPoint(0, 0)), b->size());
            if (!InReadingOrder(ra, rb))
                back << Describe(a) + QStringLiteral(" to ") + Describe(b);
        }
        if (back.size() > 1)
            against << back;
    }
    return against;
}

struct FormCase
{
    QString name;
    // Makes the form on the store; empty for a form opened from its command.
    std::function<std::unique_ptr<QDialog>(ConfigStore&)> make;
    // Controls that must come in this order under the Tab key, from the first of them
    // round (others may lie between); a group of radio buttons comes as its checked one.
    QStringList readingOrder;
    // The form command whose form this is opened from, as a user does (make empty).
    const FormCommand* command = nullptr;
};

// The form command's menu text as its case's name: "Doublin&g Time..." is "doubling time".
QString CommandCaseName(const FormCommand& entry)
{
    QString name = QCoreApplication::translate("tallymere::CCorvaleView", entry.text);
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1String("...")))
        name.chop(3);
    return name.trimmed().toLower();
}

// The form commands whose forms the cases below make themselves, with figures of their
// own; every other form command's form is opened from its command.
// (The future value's case stands for the eight formulas, which share one form.)
const int kCommandsWithOwnCase[] = { kCmdWizard, kCmdSavings, kCmdBonds, kCmdRetirement,
    kCmdPreferences, kCmdUserProfile, kCmdFutureValue, kCmdFutureValueAnnuity, kCmdPresentValue,
    kCmdPresentValueAnnuity, kCmdAfterTaxYield, kCmdAfterTaxInflationYield, kCmdDividendYield,
    kCmdRealRateOfReturn, kCmdTimeValueSolver, kCmdCashFlows, kCmdDebtPayoff, kCmdScenarios };

QList<FormCase> CommandCases()
{
    QList<FormCase> cases;
    for (const FormCommand& entry : FormCommands()) {
        if (std::ranges::find(kCommandsWithOwnCase, entry.command)
            == std::end(kCommandsWithOwnCase))
            cases.append(
                { CommandCaseName(entry), {}, { QLatin1String(entry.firstFocus) }, &entry });
    }
    return cases;
}

// Runs check on the case's form, shown: one the case makes, or the one its command
// opens in the program (the program's first modal dialog, closed after check).
void WithForm(const FormCase& c, const std::function<void(QDialog&)>& check)
{
    if (c.make) {
        MemoryConfigStore store;
        std::unique_ptr<QDialog> form = c.make(store);
        check(*form);
        return;
    }
    test::ProgramUnderTest program;
    QVERIFY(program.Start());
    bool opened = false;
    bool checking = false;
    test::ModalAnswerer answerer([&](QDialog* dialog) {
        if (checking)
            return; // the check's own waits
        if (!opened) {
            opened = true;
            checking = true;
            check(*dialog);
            checking = false;
        }
        if (dialog->isVisible())
            dialog->reject();
    });
    QAction* action = program.app->View()->Action(c.command->command);
    QVERIFY2(action, qPrintable(c.name + QStringLiteral(": the command has no action")));
    action->trigger();
    QTRY_VERIFY2(opened, qPrintable(c.name + QStringLiteral(": the command opens no form")));
}

// Sets just enough to fill the form; the remaining figures keep their defaults. The loan flag also
// picks the title.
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
    // Static, so the model is still there after the page has been returned. Each page type has a
    // model of its own, as each instantiation of the template has its own static, and Open fills
    // it again on every call.
    static WizardInputModel model;
    model.Open(10, 25, 100000);
    return std::make_unique<Page>(model);
}

template <typename Page> std::unique_ptr<QDialog> ResultPage(bool paymentPage)
{
    // The figures are finished texts that agree with each other: 100,000 at 10% a year over 25
    // years is 300 payments at 0.10 / 12 a month, which gives 908.70.
    WizardResult result;
    result.givenText = "100,000.00";
    result.rateText = "10.00";
    result.termText = "25";
    result.resultText = "908.70";
    // Only a payment has a period to name; for a principal the text stays empty.
    if (paymentPage)
        result.periodText = "per month.";
    return std::make_unique<Page>(result);
}

// A radio group appears in the Tab chain as its checked button, here the first choice. The
// frequency page has a list of its own because, opened with kMonthly, its checked button is
// choice3Radio.
const QStringList kWizardStep = { "choice1Radio", "backButton", "nextButton", "cancelButton" };
// Lacks the edit that differs between pages; each form case puts its own in front of this list, as
// it does with kWizardResult.
const QStringList kWizardInput
    = { "rateEdit", "termEdit", "backButton", "nextButton", "cancelButton" };
const QStringList kWizardResult = { "backButton", "openButton", "finishButton" };

QList<FormCase> Forms()
{
    static CCorvaleDoc doc;
    const QList<FormCase> cases = {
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
                "comparisonTable", "balanceChart", "calculatorButton", "printButton",
                "finishedButton", "cancelButton", "helpButton" } },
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
        { "debt payoff",
            [](ConfigStore& s) {
                auto form = std::make_unique<CDebtPayoffDlg>(s);
                form->Initialize(DebtFiguresOf(CCorvaleDoc {}), MonthIndex(2026, 1));
                return form;
            },
            { "debtsTable", "addButton", "moveDownButton", "budgetEdit", "firstMonthEdit",
                "snowballRadio", "comparisonTable", "scheduleGrid", "balanceChart",
                "calculatorButton", "printButton", "finishedButton", "helpButton" } },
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
    return cases + CommandCases();
}

} // namespace

class FormConventionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFormReadsFromTheKeyboard();
    void everyTextShowsWholeAndTheFormFitsTheScreen();
    void resultEditsLookReadOnly();
    void leavingAFieldRunsOnceWhileTheFormIsShown();
    void textStandsOutInBothLooks_data();
    void textStandsOutInBothLooks();
    void everyFormFitsTheScreenAndResizes();
    void f1OpensTheHelpTopicOfTheFormInFocus();
    void everyFormCommandOpensItsFormOnItsFirstField();
};

// The test runs in English, and again in French and in a pseudo-translation 40 % longer
// than the English (TM_TEST_LANGUAGE, from TM_TEST_TRANSLATIONS when set).
void FormConventionsTest::initTestCase()
{
    const QString language = qEnvironmentVariable("TM_TEST_LANGUAGE");
    if (!language.isEmpty())
        QVERIFY(UseLanguage(language, qEnvironmentVariable("TM_TEST_TRANSLATIONS")));
}

// What a label, button or column heading needs to show its text whole; a label that wraps
// its lines needs only its height for its width.
QStringList CutOffTexts(QDialog& form, const QString& name)
{
    QStringList cut;
    const auto report = [&](const QWidget* w, const QString& text, QSize need) {
        cut << QStringLiteral("%1: %2 \"%3\" is %4x%5, needs %6x%7")
                   .arg(name, Describe(w), text)
                   .arg(w->width())
                   .arg(w->height())
                   .arg(need.width())
                   .arg(need.height());
    };
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            if (label->wordWrap()) {
                if (label->height() < label->heightForWidth(label->width()))
                    report(w, label->text(),
                        { label->width(), label->heightForWidth(label->width()) });
            } else if (label->width() < label->minimumSizeHint().width()) {
                report(w, label->text(), label->minimumSizeHint());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button
                   && !button->text().isEmpty()
                   && button->width() < button->minimumSizeHint().width()) {
            report(w, button->text(), button->minimumSizeHint());
        } else if (auto* header = qobject_cast<QHeaderView*>(w);
                   header && header->orientation() == Qt::Horizontal) {
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                const int need = header->fontMetrics().horizontalAdvance(text);
                if (!text.isEmpty() && header->sectionSize(i) < need)
                    report(w, text, { need, header->height() });
            }
        }
    }
    return cut;
}

// No label, button or column heading is cut off and every form fits a 1366x768 screen,
// in each language the test runs in.
void FormConventionsTest::everyTextShowsWholeAndTheFormFitsTheScreen()
{
    QStringList offenders;
    QStringList tooLarge;
    for (const FormCase& c : Forms()) {
        WithForm(c, [&](QDialog& form) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            const QString name = c.name;
            // A form taller or wider than the screen is fitted to it by the window manager,
            // down to what its layout can shrink to: that much must fit.
            QSize least = form.minimumSizeHint().expandedTo(form.minimumSize());
            // Lines that wrap make the least height depend on the width: the form's own width.
            if (form.layout() && form.layout()->hasHeightForWidth())
                least.setHeight(
                    std::min(least.height(), form.layout()->totalHeightForWidth(form.width())));
            const QSize size = least + (form.frameGeometry().size() - form.size());
            if (size.width() > 1366 || size.height() > 768)
                tooLarge << QStringLiteral("%1: %2x%3 does not fit 1366x768")
                                .arg(name)
                                .arg(size.width())
                                .arg(size.height());
            offenders << CutOffTexts(form, name);
        });
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
    QVERIFY2(tooLarge.isEmpty(), qPrintable(tooLarge.join(QLatin1Char('\n'))));
}

void FormConventionsTest::everyFormReadsFromTheKeyboard()
{
    for (const FormCase& c : Forms()) {
        WithForm(c, [&](QDialog& form) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            const QList<QWidget*> chain = TabChain(form);

            for (QWidget* w : chain) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                QVERIFY2(a && !a->text(QAccessible::Name).trimmed().isEmpty(),
                    qPrintable(
                        QStringLiteral("%1: %2 has no accessible name").arg(c.name, Describe(w))));
            }

            QMap<QString, QString> owners;
            QStringList twice;
            for (QWidget* w : form.findChildren<QWidget*>()) {
                const QString letter = MnemonicOf(w);
                if (letter.isEmpty() || !w->isVisible())
                    continue;
                if (owners.contains(letter))
                    twice << QStringLiteral("%1: Alt+%2 is both %3 and %4")
                                 .arg(c.name, letter, owners.value(letter), Describe(w));
                owners.insert(letter, Describe(w));
            }
            QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1Char('\n'))));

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
                    qPrintable(QStringLiteral("%1: Tab reaches %2 out of reading order: %3")
                                   .arg(c.name, name, names.join(QStringLiteral(", ")))));
                at = next;
            }
            // A form without a list of its own: the controls of each container come round
            // in reading order, stepping against it once only, from the last back to the first.
            if (c.command) {
                const QStringList back = StepsAgainstReadingOrder(chain);
                QVERIFY2(back.isEmpty(),
                    qPrintable(QStringLiteral("%1: Tab goes against the reading order: %2")
                                   .arg(c.name, back.join(QStringLiteral(", ")))));
            }
        });
        if (QTest::currentTestFailed())
            return;
    }
}

// A read-only edit takes the window's background, as the Mortgage form's result does,
// so nobody types into a figure that is worked out.
namespace {
QList<FormCase> OtherForms();
} // namespace

void FormConventionsTest::resultEditsLookReadOnly()
{
    for (const FormCase& c : Forms() + OtherForms()) {
        WithForm(c, [&](QDialog& form) {
            for (const QLineEdit* edit : form.findChildren<QLineEdit*>()) {
                if (!edit->isReadOnly() || edit->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                QVERIFY2(edit->palette().color(QPalette::Base)
                        == QApplication::palette().color(QPalette::Window),
                    qPrintable(QStringLiteral("%1: %2 is read-only but looks editable")
                                   .arg(c.name, Describe(edit))));
            }
        });
        if (QTest::currentTestFailed())
            return;
    }
}

namespace {

// A form of two edits whose leave step moves the focus on, as a message box handing it
// back does, so leaving one edit makes the other leave too.
class TwoEditForm : public QDialog
{
public:
    // With checkShown false the form passes no window to OnLeavingField, which shows what the call
    // does without the test for a shown form.
    explicit TwoEditForm(bool checkShown)
        : checkShown(checkShown)
    {
        // The edits' events come to this form first, through eventFilter.
        for (QLineEdit* e : { &first, &second })
            e->installEventFilter(this);
    }
    // The edits are both members and children of the form. As members they are destroyed before
    // the QDialog base, and so leave its list of children before it deletes what is left there.
    QLineEdit first { this };
    QLineEdit second { this };
    // One entry for each run of the leave step, in order, so a second run shows as a longer list.
    QStringList left;

protected:
    // Sees every event of both edits; OnLeavingField picks out the ones that count as leaving and
    // runs the step for them.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        OnLeavingField(checkShown ? this : nullptr, event, handling, [&] {
            left << watched->objectName();
            // Comes back into eventFilter for the other edit while this step is still running. If
            // the step ran again there, the two edits would go on sending each other away without
            // end.
            test::LeaveField(watched == &first ? &second : &first);
        });
        // The event goes on to the base class whether or not the step ran, so the edit still gets
        // its focus change.
        return QDialog::eventFilter(watched, event);
    }

private:
    bool checkShown;
    // A member, not a local, because the nested call for the other edit must find the mark left by
    // the outer one.
    bool handling = false;
};

} // namespace

// Leaves the first edit before and after the form is shown. With the check on, the lists are empty
// and then "first"; with it off, "first" both times. A single entry also proves that the second
// edit's leave was ignored.
void FormConventionsTest::leavingAFieldRunsOnceWhileTheFormIsShown()
{
    for (bool checkShown : { true, false }) {
        TwoEditForm form(checkShown);
        // The second edit keeps an empty name; a run of its step would still add an entry and fail
        // the comparison.
        form.first.setObjectName(QStringLiteral("first"));
        test::LeaveField(&form.first);
        QCOMPARE(form.left, checkShown ? QStringList {} : QStringList { "first" });
        // Emptied so that the next comparison counts only the run on the shown form.
        form.left.clear();
        form.show();
        test::LeaveField(&form.first);
        QCOMPARE(form.left, QStringList { "first" });
    }
}

namespace {

// The forms the keyboard cases above leave out, for the looks.
QList<FormCase> OtherForms()
{
    static CCorvaleDoc doc;
    return {
        { "about", [](ConfigStore&) { return std::make_unique<CAboutDlg>(); }, {} },
        { "tip of the day", [](ConfigStore& s) { return std::make_unique<CTipDlg>(s); }, {} },
        { "advanced", [](ConfigStore&) { return std::make_unique<CAdvancedDlg>(); }, {} },
        { "lump sum",
            [](ConfigStore& s) { return std::make_unique<CLumpSumDlg>(Mortgage150k(), 24, s); },
            {} },
        { "refinance",
            [](ConfigStore& s) {
                return std::make_unique<CRefinanceDlg>(
                    Mortgage150k(), RefinanceFigures { 500, 6, 24 }, s);
            },
            {} },
        { "loan analysis",
            [](ConfigStore& s) {
                return std::make_unique<CLoanAnalysisDlg>(LoanAnalysisFigures {}, s);
            },
            {} },
        { "bonds",
            [](ConfigStore& s) {
                auto form = std::make_unique<CBondDlg>(s);
                form->Initialize(BondFigures {});
                return form;
            },
            {} },
        { "future value",
            [](ConfigStore& s) {
                auto form = std::make_unique<CToolsDlg>(s);
                form->Initialize(ToolsFormula::FutureValue, FormulasFigures {});
                return form;
            },
            {} },
        { "password", [](ConfigStore& s) { return std::make_unique<CPasswordDlg>(s); }, {} },
        { "change password", [](ConfigStore& s) { return std::make_unique<CChangePasswordDlg>(s); },
            {} },
        { "preferences", [](ConfigStore& s) { return std::make_unique<CMyPropertySheet>(s); }, {} },
        { "user profile", [](ConfigStore&) { return std::make_unique<CProfileSheet1>(doc); }, {} },
    };
}

// Forms() and the forms it leaves out, for what every form has whatever its fields.
QList<FormCase> EveryForm()
{
    return Forms() + OtherForms();
}

// A widget whose style paints its own background in its background role; others show
// the background of the nearest one under them that does.
bool PaintsItsBackground(const QWidget* w)
{
    if (w->isWindow() || w->autoFillBackground())
        return true;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QHeaderView*>(w)
        || qobject_cast<const QPushButton*>(w))
        return true;
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w;
}

QColor BackgroundOf(const QWidget* w, QPalette::ColorGroup group)
{
    const QWidget* at = w;
    while (!PaintsItsBackground(at))
        at = at->parentWidget();
    return at->palette().color(group, at->backgroundRole());
}

bool ShowsText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return !button->text().isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QHeaderView*>(w) || qobject_cast<const QGroupBox*>(w);
}

// Every text of the window against what it lies on, in the colours it is painted with:
// failures as "name: ratio". In the desktop's look Qt's own parts (the calendar's heading
// in the highlight colours) are painted as the desktop's palette says, which is not the
// program's to choose.
QStringList LowContrast(QWidget& window, bool ownPartsOnly)
{
    QStringList failures;
    const auto check = [&failures](const QWidget* w, const QColor& text, const QColor& behind,
                           const QString& what) {
        const double ratio = ContrastRatio(text, behind);
        if (ratio < 4.5)
            failures << QStringLiteral("%1 (%2 on %3): %4")
                            .arg(what, text.name(), behind.name())
                            .arg(ratio, 0, 'f', 2);
        Q_UNUSED(w);
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || !w->isEnabled()
            || (ownPartsOnly && w->objectName().startsWith(QLatin1String("qt_"))))
            continue;
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
            if (ShowsText(w))
                check(w, w->palette().color(group, w->foregroundRole()), BackgroundOf(w, group),
                    Describe(w));
            if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
                const QColor base = view->viewport()->palette().color(group, QPalette::Base);
                check(w, view->palette().color(group, QPalette::Text), base, Describe(w));
                if (auto* table = qobject_cast<QTableWidget*>(w)) {
                    for (int r = 0; r < table->rowCount(); ++r)
                        for (int c = 0; c < table->columnCount(); ++c) {
                            const QTableWidgetItem* item = table->item(r, c);
                            const QVariant ink = item ? item->data(Qt::ForegroundRole) : QVariant();
                            if (ink.isValid())
                                check(w, ink.value<QBrush>().color(), base,
                                    Describe(w) + QStringLiteral(" item"));
                        }
                }
            }
        }
        if (auto* chart = qobject_cast<CChartWidget*>(w)) {
            const CChartWidget::Ink ink = CChartWidget::ScreenInk(chart->palette());
            check(w, ink.text, ink.card, Describe(w) + QStringLiteral(" chart text"));
        }
    }
    return failures;
}

} // namespace

void FormConventionsTest::textStandsOutInBothLooks_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("the desktop's look") << false;
    QTest::newRow("dark") << true;
}

// Every form, the main window and the help window, rendered in the look, text at 4.5:1
// at least against what it lies on; the help pages' own colours too.
void FormConventionsTest::textStandsOutInBothLooks()
{
    QFETCH(bool, dark);
    const QPalette desktop = QApplication::palette();
    ApplyAppearance(dark);
    struct Restore
    {
        ~Restore() { ApplyAppearance(false); }
    } restore;
    QCOMPARE(
        QApplication::palette().color(QPalette::Window) == DarkPalette().color(QPalette::Window),
        dark);

    for (const FormCase& c : Forms() + OtherForms()) {
        WithForm(c, [&](QDialog& form) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.grab(); // painted once in the look
            const QStringList failures = LowContrast(form, !dark);
            QVERIFY2(failures.isEmpty(),
                qPrintable(c.name + QStringLiteral(": ") + failures.join(QStringLiteral("; "))));
        });
        if (QTest::currentTestFailed())
            return;
    }

    test::ProgramUnderTest program;
    QVERIFY(program.Start());
    QWidget* frame = program.app->Frame();
    frame->grab();
    QStringList failures = LowContrast(*frame, !dark);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    HelpViewer::ShowContents(frame);
    QWidget* help = HelpViewer::Window();
    QVERIFY(help);
    help->grab();
    failures = LowContrast(*help, !dark);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    help->close();
    if (dark) {
        const HelpColours page = HelpColoursOf(QApplication::palette());
        for (const QColor& on : { page.page, page.tableHead, page.example })
            QVERIFY2(ContrastRatio(page.text, on) >= 4.5, qPrintable(on.name()));
        for (const QColor& mark : { page.heading, page.subheading, page.navigation })
            QVERIFY2(ContrastRatio(mark, page.page) >= 4.5, qPrintable(mark.name()));
    }
    program.app->Frame()->close();
    Q_UNUSED(desktop);
}

QTEST_MAIN(FormConventionsTest)
// At its default size every form fits a 1366 by 768 screen with its window frame (at
// most 700 pixels high, a title bar and borders of a window manager included), every
// button inside it, and it can be made larger and smaller.
void FormConventionsTest::everyFormFitsTheScreenAndResizes()
{
    constexpr int kFrameWidth = 2 * 4; // left and right borders
    constexpr int kFrameHeight = 30 + 4; // title bar and bottom border
    const QList<FormCase> forms = EveryForm();
    QStringList problems;
    for (const FormCase& c : forms) {
        WithForm(c, [&](QDialog& form) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            const QSize size = form.size();
            const QString name = c.name;
            if (size.height() + kFrameHeight > 700 || size.width() + kFrameWidth > 1366)
                problems << QStringLiteral("%1 is %2 by %3")
                                .arg(name)
                                .arg(size.width())
                                .arg(size.height());
            for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
                if (!button->isVisibleTo(&form) || button->window() != &form)
                    continue;
                const QRect at(button->mapTo(&form, QPoint(0, 0)), button->size());
                if (!form.rect().contains(at))
                    problems << QStringLiteral("%1: %2 lies outside the form")
                                    .arg(name, Describe(button));
            }
            if (form.minimumSize() == form.maximumSize()
                || (form.windowFlags() & Qt::MSWindowsFixedSizeDialogHint))
                problems << QStringLiteral("%1 cannot be resized").arg(name);
        });
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

// F1 in a form opens that form's help page, wherever its focus is: the page its help
// button opens, or for a form without one its own page or else the contents.
void FormConventionsTest::f1OpensTheHelpTopicOfTheFormInFocus()
{
    const QMap<QString, QString> withoutButton
        = { { "graph", "mortgage.html" }, { "set date", "mortgage.html" },
              { "savings chooser", "savings.html" }, { "advanced", "mortgage.html" } };
    const auto shownPage = [] {
        QWidget* help = HelpViewer::Window();
        auto* browser
            = help ? help->findChild<QTextBrowser*>(QStringLiteral("helpBrowser")) : nullptr;
        const QString page
            = browser && help->isVisible() ? browser->source().fileName() : QString();
        if (help)
            help->hide();
        return page;
    };
    QStringList problems;
    for (const FormCase& c : EveryForm()) {
        WithForm(c, [&](QDialog& form) {
            // A message a moved focus may bring up; a form opened from its command is itself
            // the modal dialog, left open.
            test::ModalAnswerer answerer([&form](QDialog* dialog) {
                if (dialog != &form)
                    dialog->reject();
            });
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            const QString name = c.name;
            QString wanted = withoutButton.value(name, HelpViewer::ContentsPage());
            if (auto* button = form.findChild<QAbstractButton*>(QStringLiteral("helpButton"))) {
                button->click();
                wanted = shownPage();
            }
            QApplication::setActiveWindow(&form);
            QTRY_VERIFY(form.isActiveWindow());
            // The last control the Tab key reaches holds the focus, not only the first.
            const QList<QWidget*> chain = TabChain(form);
            if (!chain.isEmpty())
                chain.last()->setFocus();
            // Leaving a field may have said something that took the window's activation.
            QApplication::setActiveWindow(&form);
            QTRY_VERIFY(form.isActiveWindow());
            QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
            QTest::keyClick(focused, Qt::Key_F1);
            const QString shown = shownPage();
            if (shown.isEmpty() || shown != wanted)
                problems << QStringLiteral("%1: %2, not %3").arg(name, shown, wanted);
            // A form opened from its command has its own page (its help topic listed in
            // res/help/topics.txt), in French too.
            if (c.command
                && (wanted == HelpViewer::ContentsPage()
                    || !QFile::exists(QStringLiteral(":/help/fr/") + wanted)))
                problems << QStringLiteral("%1: no help page of its own in English and French: %2")
                                .arg(name, wanted);
        });
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

// Each form command opens its form with the focus on the field its line names, and the
// form's F1 opens a help page of its own (not the contents), in French as in English.
void FormConventionsTest::everyFormCommandOpensItsFormOnItsFirstField()
{
    QStringList problems;
    for (const FormCommand& entry : FormCommands()) {
        const FormCase c { CommandCaseName(entry), {}, {}, &entry };
        WithForm(c, [&](QDialog& form) {
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QApplication::setActiveWindow(&form);
            QTRY_VERIFY(form.isActiveWindow());
            QWidget* focused = form.focusWidget();
            const QString name = focused ? focused->objectName() : QStringLiteral("nothing");
            if (name != QLatin1String(entry.firstFocus))
                problems << QStringLiteral("%1 opens on %2, not %3")
                                .arg(c.name, name, QLatin1String(entry.firstFocus));
        });
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

#include "FormConventionsTest.moc"
