#include "ui/retirement/RetirementCommands.h"

#include "core/document/CorvaleDoc.h"
#include "ui/app/CorvaleView.h"
#include "ui/profile/ProfileCommands.h"
#include "ui/retirement/RetirementDlg.h"

namespace tallymere {

void RunRetirementCommand(CCorvaleView& view)
{
    RunRetirementCommandWithPlan(view, QString());
}

void RunRetirementCommandWithPlan(CCorvaleView& view, const QString& path)
{
    view.RunCalculatorForm<CRetirementDlg>(
        CCorvaleView::FormData::WorkingCopy,
        [&view, &path](CRetirementDlg& form) {
            // Every recalculation goes into the document, and into the working copy too,
            // so the copy written back when the form is left with Escape keeps it.
            form.storeToDocument = [&view](const RetirementStored& stored) {
                StoreRecalculation(stored, view.Document());
                StoreRecalculation(stored, view.work);
            };
            form.Initialize(RetirementFiguresFrom(view.work), view.today, view.Document().age);
            // The sheet works on the document; the form's own figures stay as they are,
            // but the grid's next fill counts the years from the age the sheet left.
            form.SetUpdateProfile([&view, &form] {
                RunProfileSheet(view, &form);
                form.model().SetAge(view.Document().age);
            });
            if (!path.isEmpty())
                form.OpenFile(path);
        },
        [&view](CRetirementDlg& form) { TakeRetirementFigures(form.Results(), view.work); },
        view.Store(), &view);
}

} // namespace tallymere
