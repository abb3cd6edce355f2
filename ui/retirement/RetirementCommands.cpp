#include "ui/retirement/RetirementCommands.h"

#include "core/document/CorvaleDoc.h"
#include "ui/platform/form/FormHost.h"
#include "ui/profile/ProfileCommands.h"
#include "ui/retirement/RetirementDlg.h"
#include "ui/retirement/SimulationDlg.h"

namespace tallymere {

void RunRetirementCommand(FormHost& host)
{
    RunRetirementCommandWithPlan(host, QString());
}

void RunRetirementCommandWithPlan(FormHost& host, const QString& path)
{
    host.RunCalculatorForm<CRetirementDlg>(
        FormHost::FormData::WorkingCopy,
        [&host, &path](CRetirementDlg& form) {
            // Every recalculation goes into the document, and into the working copy too,
            // so the copy written back when the form is left with Escape keeps it.
            form.storeToDocument = [&host](const RetirementStored& stored) {
                StoreRecalculation(stored, host.Document());
                StoreRecalculation(stored, host.Work());
            };
            form.Initialize(RetirementFiguresFrom(host.Work()), host.Today(), host.Document().age);
            // The sheet works on the document; the form's own figures stay as they are,
            // but the grid's next fill counts the years from the age the sheet left.
            form.SetUpdateProfile([&host, &form] {
                RunProfileSheet(host, &form);
                form.model().SetAge(host.Document().age);
            });
            form.SetUncertainReturns(
                [&host, &form] { RunSimulationForm(host, form.model(), &form); });
            if (!path.isEmpty())
                form.OpenFile(path);
        },
        [&host](CRetirementDlg& form) { TakeRetirementFigures(form.Results(), host.Work()); },
        host.Store(), host.Window());
}

} // namespace tallymere
