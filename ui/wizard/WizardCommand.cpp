/*
 * Runs the wizard as a chain of modal dialogs and saves the document to the store once the chain
 * has ended. RunWizardCommand wraps the form host in a WizardPagesHost and passes it to RunWizard,
 * which reaches the pages and the document through that interface. A page lives only for the call
 * that shows it: how it ended leaves as the return value, and chosen codes or entered figures
 * leave through reference arguments.
 */
#include "ui/wizard/WizardCommand.h"

#include "core/profile/PreferencesModel.h"
#include "ui/platform/form/FormHost.h"
#include "ui/wizard/WizardPages.h"

namespace tallymere {

namespace {

// The result of exec() is dropped because it cannot tell Next, Back and OpenForm apart: all three
// end as Accepted. Outcome() can, and it still holds Cancel when the page was rejected.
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
    explicit WizardPagesHost(FormHost& host)
        : host(host)
    { }

    void SyncFromDocument() override { host.SyncFromDocument(); }
    bool CanadianExact() const override { return CanadianExactOn(host.Store()); }
    void SyncToDocument() override { host.SyncToDocument(); }

    bool RunWelcome() override
    {
        CWizardWelcomePage page(host.Window());
        return page.exec() == QDialog::Accepted;
    }

    WizardOutcome RunChoice(WizardForm form, std::int32_t& code) override
    {
        std::unique_ptr<CWizardChoicePage> page;
        if (form == WizardForm::Task)
            page = std::make_unique<CWizardTaskPage>(host.Window());
        else if (form == WizardForm::SolveFor)
            page = std::make_unique<CWizardSolveForPage>(host.Window());
        else
            page = std::make_unique<CWizardFrequencyPage>(code, host.Window());
        page->exec();
        // Written back however the page ended, also after Back or Cancel, so the outcome and not
        // the code tells whether the choice was confirmed.
        code = page->code();
        return page->Outcome();
    }

    WizardOutcome RunInput(WizardForm form, WizardInputModel& model) override
    {
        switch (form) {
        case WizardForm::MortgagePrincipalInput:
            return RunPage<CWizardMortgagePrincipalInputPage>(model, host.Window());
        case WizardForm::MortgagePaymentInput:
            return RunPage<CWizardMortgagePaymentInputPage>(model, host.Window());
        case WizardForm::LoanPrincipalInput:
            return RunPage<CWizardLoanPrincipalInputPage>(model, host.Window());
        default:
            return RunPage<CWizardLoanPaymentInputPage>(model, host.Window());
        }
    }

    WizardOutcome RunResult(WizardForm form, const WizardResult& result) override
    {
        switch (form) {
        case WizardForm::MortgagePaymentResult:
            return RunPage<CWizardMortgagePaymentResultPage>(result, host.Window());
        case WizardForm::MortgagePrincipalResult:
            return RunPage<CWizardMortgagePrincipalResultPage>(result, host.Window());
        case WizardForm::LoanPaymentResult:
            return RunPage<CWizardLoanPaymentResultPage>(result, host.Window());
        default:
            return RunPage<CWizardLoanPrincipalResultPage>(result, host.Window());
        }
    }

    // The calculator opens exactly as from the menu.
    void RunCommand(WizardCommand command) override { host.RunWizardHandOver(command); }

private:
    FormHost& host;
};

} // namespace

void RunWizardCommand(FormHost& host)
{
    WizardPagesHost pages(host);
    RunWizard(pages, host.Work(), host.WizardStep());
    // Runs after the chain however it ended, a cancelled wizard included.
    host.SaveDocumentToStore();
}

} // namespace tallymere
