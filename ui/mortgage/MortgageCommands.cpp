/*
 * Connects the document to the mortgage, loan and scenarios forms. Each command gives the host one
 * step that prepares the form and one that takes results back. The mortgage command moves figures
 * and plan from the working copy to the form and back again, while the scenarios command takes
 * nothing back.
 */
#include "ui/mortgage/MortgageCommands.h"

#include "core/mortgage/MortgageFigures.h"
#include "core/mortgage/PrepaymentPlan.h"
#include "core/profile/PreferencesModel.h"
#include "ui/mortgage/MortgageDlg.h"
#include "ui/mortgage/ScenariosDlg.h"
#include "ui/platform/form/FormHost.h"
#include "ui/profile/ProfileCommands.h"

#include <QString>

namespace tallymere {

void RunMortgageCommand(FormHost& host, bool isLoan, const QString& openPath)
{
    host.RunCalculatorForm<CMortgageDlg>(
        FormHost::FormData::WorkingCopy,
        [&host, isLoan, &openPath](CMortgageDlg& form) {
            MortgageFigures figures = MortgageFiguresFrom(host.Work(), isLoan);
            // This choice comes from the store and not the document, so it is added before the
            // figures go to the form.
            figures.canadianExact = CanadianExactOn(host.Store());
            form.Initialize(figures);
            form.SetPlan(PlanFiguresFrom(host.Work(), isLoan));
            form.SetUpdateProfile([&host, &form] { RunProfileSheet(host, &form); });
            // Comes last because OpenFile picks the file kind from the mode Initialize has set,
            // and the file's figures are to replace the document's.
            if (!openPath.isEmpty())
                form.OpenFile(openPath);
        },
        [&host, isLoan](CMortgageDlg& form) {
            TakeMortgageFigures(form.Results(), host.Work());
            TakePlanFigures(form.Plan(), isLoan, host.Work());
        },
        host.Store(), host.Window());
}

void RunScenariosCommand(FormHost& host)
{
    RunScenariosCommandWithFile(host, QString());
}

void RunScenariosCommandWithFile(FormHost& host, const QString& path)
{
    host.RunCalculatorForm<CScenariosDlg>(
        FormHost::FormData::WorkingCopy,
        [&path](CScenariosDlg& form) {
            if (!path.isEmpty())
                form.OpenFile(path);
        },
        [](CScenariosDlg&) {},
        [&host] {
            MortgageFigures figures = MortgageFiguresFrom(host.Work(), false);
            figures.canadianExact = CanadianExactOn(host.Store());
            return ScenarioOfLoan(figures, PlanFiguresFrom(host.Work(), false), host.Store());
        },
        host.Store(), host.Window());
}

} // namespace tallymere
