#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/retirement/RetirementFields.h"
#include "ui/platform/form/EditBinding.h"
#include "ui/platform/services/FileHelper.h"

class QLineEdit;

namespace Ui {
class CRetirementDlg;
}

namespace tallymere {

class CVCF1;
class ConfigStore;
class PrintJob;

// Retirement plans: the dialogs remember their own folder.
extern const FileKind kRetirementFile;

// "Retirement Planning": income, savings, rates and years in; the income
// needed at retirement, the yearly saving and the total saved out, with the
// year-by-year projection in the grid; plan files, print and help.
//
// The form holds widgets only: each event reads the edits into RetirementInputs (the
// years through the integer check), runs the model's event and shows the display it
// hands back. Every recalculation is handed to storeToDocument.
class CRetirementDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CRetirementDlg(ConfigStore& store, QWidget* parent = nullptr);
    ~CRetirementDlg() override;

    // The opening sequence with the view's figures; age is the document's.
    void Initialize(const RetirementFigures& figures, std::int64_t planDate, std::int32_t age);
    // The figures as "&Finished" left them, for the view to take back.
    RetirementFigures Results() const { return finished; }

    RetirementModel& model() { return m; }
    CVCF1* grid() const;

    // File work without dialogs; a failure says so and leaves the form as it was. A
    // years edit that fails its check saves nothing.
    bool SaveFile(const QString& path);
    bool OpenFile(const QString& path);

    // The summary over the whole grid, into one job.
    void PrintTo(PrintJob& job);

    // Where each recalculation's figures go (the document and the view's copy).
    std::function<void(const RetirementStored&)> storeToDocument;
    // "&Update Profile" runs this; the button is enabled once it is given.
    void SetUpdateProfile(std::function<void()> run);
    // "Uncertain &Returns..." runs this after Calculate; enabled once it is given.
    void SetUncertainReturns(std::function<void()> run);
    // Replaceable in tests: the job Print writes into (nullptr: nothing printed).
    std::function<std::unique_ptr<PrintJob>()> startPrintJob;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class YearsCheck
    {
        WithMessages, // the data exchange's messages, focus back to the edit
        Silent, // a keystroke: an unfinished number is not an error yet
    };
    std::optional<RetirementInputs> ReadControls(YearsCheck check);
    void Show(const RetirementDisplay& display);
    // Show, then the message of a figure refused by its range, over that figure's edit.
    void ShowRefusing(const RetirementDisplay& display);
    void FillGrid(const RetirementDisplay& display);
    void OnLeaveField(RetirementField field);
    void OnTextUpdated(RetirementField field);
    void OnResidualYearsChanged();
    void OnIndexed();
    void OnCalculate();
    void OnOpen();
    void OnSave();
    void OnPrint();
    void OnFinished();
    void OnUncertainReturns();
    // Print first settles the field being typed in, as leaving it would.
    void SettleFocusedField();
    bool ReadPlan(const Bytes& bytes);

    ConfigStore& store;
    std::unique_ptr<Ui::CRetirementDlg> ui;
    BoundEdits<RetirementEdit> edits;
    RetirementModel m;
    RetirementFigures finished;
    std::function<void()> updateProfile;
    std::function<void()> uncertainReturns;
    bool showing = false;
    bool handlingFocus = false;
};

} // namespace tallymere
