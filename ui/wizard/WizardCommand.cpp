#include "ui/wizard/WizardCommand.h"

#include <QAction>

#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/wizard/WizardPages.h"

namespace tallymere {

namespace {

template <typename Page, typename... Args> WizardOutcome RunPage(Args&&... args)
{
    Page page(std::forward<Args>(args)...);
    page.exec();
    return page.Outcome();
}

// The pages as real modal forms over the main window.
class WizardPagesHost : public WizardHost
{
public:
    explicit WizardPagesHost(CCorvaleView& view)
        : view(view)
    { }

    void SyncFromDocument() override { view.SyncFromDocument(); }
    void SyncToDocument() override { view.SyncToDocument(); }

    bool RunWelcome() override
    {
        CWizardWelcomePage page(&view);
        return page.exec() == QDialog::Accepted;
    }

    WizardOutcome RunChoice(WizardForm form, std::int32_t& code) override
    {
        std::unique_ptr<CWizardChoicePage> page;
        if (form == WizardForm::Task)
            page = std::make_unique<CWizardTaskPage>(&view);
        else if (form == WizardForm::SolveFor)
            page = std::make_unique<CWizardSolveForPage>(&view);
        else
            page = std::make_unique<CWizardFrequencyPage>(code, &view);
        page->exec();
        code = page->code();
        return page->Outcome();
    }

    WizardOutcome RunInput(WizardForm form, WizardInputModel& model) override
    {
        switch (form) {
        case WizardForm::MortgagePrincipalInput:
            return RunPage<CWizardMortgagePrincipalInputPage>(model, &view);
        case WizardForm::MortgagePaymentInput:
            return RunPage<CWizardMortgagePaymentInputPage>(model, &view);
        case WizardForm::LoanPrincipalInput:
            return RunPage<CWizardLoanPrincipalInputPage>(model, &view);
        default:
            return RunPage<CWizardLoanPaymentInputPage>(model, &view);
        }
    }

    WizardOutcome RunResult(WizardForm form, const WizardResult& result) override
    {
        switch (form) {
        case WizardForm::MortgagePaymentResult:
            return RunPage<CWizardMortgagePaymentResultPage>(result, &view);
        case WizardForm::MortgagePrincipalResult:
            return RunPage<CWizardMortgagePrincipalResultPage>(result, &view);
        case WizardForm::LoanPaymentResult:
            return RunPage<CWizardLoanPaymentResultPage>(result, &view);
        default:
            return RunPage<CWizardLoanPrincipalResultPage>(result, &view);
        }
    }

    // Runs the view's own command, so the calculator opens exactly as from the menu; a
    // command whose form is not part of the program yet is disabled and does nothing.
    void RunCommand(WizardCommand command) override
    {
        int id = kCmdMortgage;
        switch (command) {
        case WizardCommand::Mortgage:
            id = kCmdMortgage;
            break;
        case WizardCommand::Loan:
            id = kCmdLoan;
            break;
        case WizardCommand::Bonds:
            id = kCmdBonds;
            break;
        case WizardCommand::Retirement:
            id = kCmdRetirement;
            break;
        case WizardCommand::Savings:
            id = kCmdSavings;
            break;
        }
        if (QAction* action = view.Action(id))
            action->trigger();
    }

private:
    CCorvaleView& view;
};

} // namespace

void RunWizardCommand(CCorvaleView& view)
{
    WizardPagesHost host(view);
    RunWizard(host, view.work, view.wizardStep);
    view.App().SaveDocumentToStore();
}

} // namespace tallymere
