#pragma once

#include <QDialog>

#include <cstdint>
#include <utility>

#include "core/document/WorkingCopy.h"
#include "core/wizard/Wizard.h"

class QWidget;

namespace tallymere {

struct CCorvaleDoc;
class ConfigStore;

// What a calculator command needs of the main window to run its form: the document,
// the view's working copy, the store, the window the form stands over, and the few
// shared states some forms change. The main view implements it; the form folders know
// only this, never the view, so the view stays the one place that knows every form.
class FormHost
{
public:
    virtual ~FormHost() = default;

    virtual CCorvaleDoc& Document() = 0;
    virtual ViewWorkingCopy& Work() = 0;
    virtual ConfigStore& Store() = 0;
    // The window a form is modal over.
    virtual QWidget* Window() = 0;

    // The working copy refreshed from the document, and written back to it.
    virtual void SyncFromDocument() = 0;
    virtual void SyncToDocument() = 0;
    // The document written to the settings store, so a crash cannot lose what a
    // finished form produced.
    virtual void SaveDocumentToStore() = 0;

    // The current date (days since the epoch) the forms date their figures from.
    virtual std::int64_t& Today() = 0;
    // The wizard's step, kept between runs of the wizard.
    virtual int& WizardStep() = 0;
    // Whether the background picture is shown; the window redrawn after it changes.
    virtual int& ShowBackground() = 0;
    virtual void ReloadBackground(bool reread) = 0;
    // The calculator the wizard hands over to, run exactly as from the menu.
    virtual void RunWizardHandOver(WizardCommand command) = 0;

    // Where a command's form takes its figures from and gives them back to.
    enum class FormData
    {
        WorkingCopy,
        Document
    };

    // The calculator command pattern: the working copy refreshed from the document (for
    // the commands that work through it), the form on the stack, its results taken back
    // only on "&Finished", the working copy written back, then the document written to
    // the store.
    template <typename Form, typename Fill, typename Take, typename... FormArgs>
    int RunCalculatorForm(FormData data, Fill fill, Take take, FormArgs&&... formArgs)
    {
        if (data == FormData::WorkingCopy)
            SyncFromDocument();
        Form form(std::forward<FormArgs>(formArgs)...);
        fill(form);
        const int result = form.exec();
        if (result == QDialog::Accepted)
            take(form);
        if (data == FormData::WorkingCopy)
            SyncToDocument();
        SaveDocumentToStore();
        return result;
    }
};

} // namespace tallymere
