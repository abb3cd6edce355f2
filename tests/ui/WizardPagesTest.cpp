/*
 * Walks the wizard from its menu action to its last page with scripted answers, and checks what
 * the pages show, what reaches the document and the store, and how refused input is handled. A
 * test gives Run a list of steps, one for each dialog expected, in order. Click, ChooseAndNext and
 * Type build the common steps, and lambdas read or act on a page. The list has to match the
 * dialogs exactly. One test builds the pages directly to compare their frames.
 */
#include "ui/wizard/WizardPages.h"
#include "core/document/ConfigStore.h"
#include "core/wizard/Wizard.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/mortgage/MortgageDlg.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "TestHelpers.h"

using namespace tallymere;
using namespace tallymere::test;

namespace {

// Each step answers one page: it gets the page and must close it.
using PageStep = std::function<void(QDialog*)>;

// The returned step runs later and keeps only the pointer, so button must be a string that
// outlives it, as a literal does.
PageStep Click(const char* button)
{
    return [button](QDialog* page) {
        auto* b = page->findChild<QPushButton*>(button);
        QVERIFY2(b && b->isEnabled(), button);
        b->click();
    };
}

PageStep ChooseAndNext(const char* radioText)
{
    return [radioText](QDialog* page) {
        for (QRadioButton* radio : page->findChildren<QRadioButton*>()) {
            // Compares the whole label, with its & for the shortcut key. If none matches, Next
            // goes on with the page's current choice.
            if (radio->text() == QLatin1String(radioText))
                radio->click();
        }
        page->findChild<QPushButton*>("nextButton")->click();
    };
}

PageStep Type(const char* amountEdit, const char* amount, const char* rate, const char* term,
    const char* then = "nextButton")
{
    return [=](QDialog* page) {
        auto* edit = page->findChild<QLineEdit*>(amountEdit);
        QVERIFY2(edit, amountEdit);
        edit->setText(amount);
        // setText() does not emit editingFinished, so leaving the field has to be acted out.
        LeaveField(edit);
        page->findChild<QLineEdit*>("rateEdit")->setText(rate);
        auto* termEdit = page->findChild<QLineEdit*>("termEdit");
        termEdit->setText(term);
        LeaveField(termEdit);
        page->findChild<QPushButton*>(then)->click();
    };
}

} // namespace

class WizardPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        program = std::make_unique<test::ProgramUnderTest>();
        QVERIFY(program->Start());
    }
    void cleanup() { program.reset(); }

    void mortgagePaymentFinishStoresThePayment()
    {
        program->app->Document().country = 13;
        QString shown;
        QString period;
        Run({ Click("nextButton"), ChooseAndNext("&Mortgage calculations."),
            ChooseAndNext("&Payment Calculations"), ChooseAndNext("&Monthly"),
            Type("principalEdit", "100000", "10", "25"), [&](QDialog* page) {
                shown = page->findChild<QLineEdit*>("paymentEdit")->text();
                period = page->findChild<QLabel*>("periodText")->text();
                Click("finishButton")(page);
            } });
        QCOMPARE(shown, QString("908.70"));
        QCOMPARE(period, QString("per month."));
        // The document keeps the payment unrounded: 10 % / 12 over 25 * 12 = 300 months gives
        // about 908.70, which is what the page shows.
        QCOMPARE(program->app->Document().mainPayment,
            100000 * (0.1 / 12) / (1 - std::pow(1 + 0.1 / 12, -300)));
        QCOMPARE(program->app->Document().mainPrincipal, 100000.0);
        // The figures reached the store, not only the document.
        QCOMPARE(program->store.ReadText("Principal", "mainPrincipal").value_or(""),
            std::string("10000000"));
    }

    void canadianRateShowsAsTypedButIsConverted()
    {
        program->app->Document().country = 12;
        QString shown;
        QString rate;
        // The four Next clicks take the preselected choices, which lead to the mortgage payment
        // page.
        Run({ Click("nextButton"), Click("nextButton"), Click("nextButton"), Click("nextButton"),
            Type("principalEdit", "100000", "10", "25"), [&](QDialog* page) {
                shown = page->findChild<QLineEdit*>("paymentEdit")->text();
                rate = page->findChild<QLabel*>("rateText")->text();
                Click("finishButton")(page);
            } });
        // With country 12 the rate compounds twice a year: 1.05^(1/6) - 1 = 0.8165 % a month, so
        // the payment is 894.49 and not 908.70. The page still shows the 10.00 typed.
        QCOMPARE(shown, QString("894.49"));
        QCOMPARE(rate, QString("10.00"));
    }

    void inputPageShowsTheWholeRateAndRefusesABadTerm()
    {
        // The edit shows 10.5 as 10. That shortened figure must not find its way back, so the
        // document is checked for 10.5 after Cancel.
        program->app->Document().mainInterest = 10.5;
        QString rateShown;
        int messages = 0;
        Run({ Click("nextButton"), Click("nextButton"), Click("nextButton"), Click("nextButton"),
                [&](QDialog* page) {
                    rateShown = page->findChild<QLineEdit*>("rateEdit")->text();
                    page->findChild<QLineEdit*>("termEdit")->setText("2.5");
                    // Clicked once this handler has returned, so the message box it
                    // shows can be answered.
                    QTimer::singleShot(
                        0, page->findChild<QPushButton*>("nextButton"), &QPushButton::click);
                },
                // Refused: the same page again, where Cancel always works.
                Click("cancelButton") },
            &messages);
        QCOMPARE(rateShown, QString("10"));
        QCOMPARE(messages, 1);
        QCOMPARE(lastMessage, QString("Please enter an integer."));
        QCOMPARE(program->app->Document().mainInterest, 10.5);
    }

    void aRefusedFigureStaysInItsEditUnderTheMessage_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("refusedEdit");
        QTest::addColumn<QString>("message");
        // In each row one figure is bad and the other good, so the message and refusedEdit point
        // at a single field.
        QTest::newRow("rate") << "200"
                              << "25"
                              << "rateEdit"
                              << "Please enter a number between 0.1 and 100.";
        QTest::newRow("term") << "8"
                              << "2.5"
                              << "termEdit"
                              << "Please enter an integer.";
    }
    void aRefusedFigureStaysInItsEditUnderTheMessage()
    {
        QFETCH(QString, rate);
        QFETCH(QString, term);
        QFETCH(QString, refusedEdit);
        QFETCH(QString, message);
        QString shownUnderMessage;
        // Runs while the message box is up. The box's parent is the page, where the refused text
        // must still stand in its edit.
        const auto read = [&](QMessageBox* box) {
            if (auto* edit = box->parentWidget()->findChild<QLineEdit*>(refusedEdit))
                shownUnderMessage = edit->text();
        };
        Run({ Click("nextButton"), Click("nextButton"), Click("nextButton"), Click("nextButton"),
                [&](QDialog* page) {
                    page->findChild<QLineEdit*>("rateEdit")->setText(rate);
                    page->findChild<QLineEdit*>("termEdit")->setText(term);
                    QTimer::singleShot(
                        0, page->findChild<QPushButton*>("nextButton"), &QPushButton::click);
                },
                Click("cancelButton") },
            nullptr, read);
        QCOMPARE(lastMessage, message);
        QCOMPARE(shownUnderMessage, refusedEdit == "rateEdit" ? rate : term);
    }

    void loanButtonCarriesThePrincipalIntoTheLoanForm()
    {
        program->app->Document().frequency = 6;
        QString principalInForm;
        // The loan form opened by the button is one more dialog, so it takes a step of its own.
        Run({ Click("nextButton"), ChooseAndNext("&Loan Calculations."),
            ChooseAndNext("P&rincipal Calculations"), Type("paymentEdit", "200", "8", "5"),
            Click("openButton"), [&](QDialog* form) {
                QVERIFY(qobject_cast<CMortgageDlg*>(form));
                principalInForm = form->findChild<QLineEdit*>("principalEdit")->text();
                form->findChild<QPushButton*>("finishedButton")->click();
            } });
        // 130 bi-weekly payments of 200 at 8 %: no frequency page, the stored code is used.
        const double f = 0.08 / 26;
        // With f = 0.08 / 26, 1 - (1 + f)^-130 is about 0.3293; times 26 * 200 / 0.08 = 65000 this
        // gives about 21,402.
        const double expected = 26 * (200 * ((1 - std::pow(1 + f, -130)) / 0.08));
        QCOMPARE(
            principalInForm.remove(','), QString::number(std::round(expected * 100) / 100, 'f', 2));
        QCOMPARE(std::round(program->app->Document().loanPrincipal * 100) / 100,
            std::round(expected * 100) / 100);
    }

    void enterInAResultEditStartsAgain()
    {
        int welcomes = 0;
        // Used for both welcome pages. The two copies in the list share welcomes by reference, so
        // the first goes on and the second cancels, which ends the run.
        const PageStep welcome = [&](QDialog* page) {
            QVERIFY(qobject_cast<CWizardWelcomePage*>(page));
            if (++welcomes == 1)
                Click("nextButton")(page);
            else
                Click("cancelButton")(page);
        };
        Run({ welcome, ChooseAndNext("&Loan Calculations."), Click("nextButton"),
            Type("principalEdit", "10000", "10", "5"),
            [](QDialog* page) {
                // Return has to bring back the welcome page; otherwise the second welcome step
                // would not run and the count check in Run would fail.
                QTest::keyClick(page->findChild<QLineEdit*>("paymentEdit"), Qt::Key_Return);
            },
            welcome });
        QCOMPARE(welcomes, 2);
        QCOMPARE(program->app->View()->wizardStep, kWizardRestart);
    }

    void everyPageHasTheSameFrame()
    {
        WizardInputModel model;
        model.Open(10, 25, 1000);
        const WizardResult result
            = ComputeWizardResult(WizardForm::LoanPaymentResult, 7, 5, 1000, 10, false);
        std::vector<std::unique_ptr<CWizardPage>> pages;
        // The order matters: the checks below take the frequency page as pages[2] and the result
        // page as pages[4].
        pages.push_back(std::make_unique<CWizardWelcomePage>());
        pages.push_back(std::make_unique<CWizardTaskPage>());
        pages.push_back(std::make_unique<CWizardFrequencyPage>(42));
        pages.push_back(std::make_unique<CWizardLoanPaymentInputPage>(model));
        pages.push_back(std::make_unique<CWizardLoanPaymentResultPage>(result));
        for (const auto& page : pages) {
            QCOMPARE(page->windowTitle(), QString("Tallymere Wizard"));
            QCOMPARE(page->size(), CWizardPage::PageSize());
            QVERIFY(page->findChild<QWidget*>("etchedLine"));
            QVERIFY(page->findChild<QLabel*>("pagePicture"));
        }
        // An unknown frequency selects Monthly.
        auto* frequency = static_cast<CWizardFrequencyPage*>(pages[2].get());
        QCOMPARE(frequency->code(), 7);
        // Next is off on this result page; its openButton leads to the loan form instead.
        QVERIFY(!pages[4]->findChild<QPushButton*>("nextButton")->isEnabled());
        QCOMPARE(pages[4]->findChild<QPushButton*>("openButton")->text(), QString("&Loan"));
    }

private:
    // Starts the wizard and feeds each dialog to the next step. messages receives the number of
    // message boxes, and onMessage sees a box while it is up.
    void Run(std::vector<PageStep> steps, int* messages = nullptr,
        std::function<void(QMessageBox*)> onMessage = {})
    {
        std::size_t next = 0;
        ModalAnswerer answerer([&](QDialog* dialog) {
            QVERIFY2(next < steps.size(), qPrintable(dialog->windowTitle()));
            // next moves on before the step is called, so a dialog opened from within a step gets
            // the following one.
            steps[next++](dialog);
        });
        answerer.OnMessage(std::move(onMessage));
        // The wizard has to be closed when trigger() returns, since the checks follow at once. Too
        // few dialogs fail at the count below, too many at the check inside the answerer.
        program->app->View()->Action(kCmdWizard)->trigger();
        QCOMPARE(next, steps.size());
        if (messages)
            *messages = answerer.count();
        // Cleared when no message came, so a test cannot see one from an earlier run.
        lastMessage = answerer.count() ? answerer.texts().last() : QString();
    }

    std::unique_ptr<test::ProgramUnderTest> program;
    QString lastMessage;
};

QTEST_MAIN(WizardPagesTest)
#include "WizardPagesTest.moc"
