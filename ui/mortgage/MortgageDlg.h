#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/mortgage/MortgageModel.h"
#include "core/mortgage/PrepaymentPlan.h"
#include "ui/platform/form/EditBinding.h"

namespace Ui {
class CMortgageDlg;
}

namespace tallymere {

class CVCF1;
class ConfigStore;
class PrintJob;

// "Enter Mortgage Data" (loan mode "Enter Loan Data"): principal, rate, term, frequency
// and payment; the payment from the principal or the principal from the payment; the
// schedule in the grid; files, graph, print and the start date.
//
// The form holds widgets only: every event reads the edits into the model's Inputs,
// calls the model's event and shows the Display it returns. The model owns every figure
// and rule.
class CMortgageDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CMortgageDlg(ConfigStore& store, QWidget* parent = nullptr);
    CMortgageDlg(const MortgageFigures& figures, ConfigStore& store, QWidget* parent = nullptr);
    ~CMortgageDlg() override;

    // The opening: mode, spins, then the model's Open.
    void Initialize(const MortgageFigures& figures);
    // The figures as "&Finished" left them, for the view to take back.
    MortgageFigures Results() const { return results; }
    // The plan "E&xtra Payments..." starts from, and the one it kept on its "&Finished",
    // taken back with the figures.
    // The button says when a plan is attached: "E&xtra Payments (on)...".
    void SetPlan(const PlanFigures& figures);
    PlanFigures Plan() const { return plan; }

    const MortgageModel& model() const { return m; }
    CVCF1* grid() const;

    // Opens a record file without a dialog; a failure is reported and changes nothing.
    bool OpenFile(const QString& path);

    // Prints the grid under the summary, then the chart, into one job.
    void PrintTo(PrintJob& job);

    // Replaceable in tests: the print job Print writes into (nullptr: nothing printed).
    std::function<std::unique_ptr<PrintJob>()> startPrintJob;
    // "&Update Profile" runs this; the button is enabled once it is given.
    void SetUpdateProfile(std::function<void()> run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> updateProfile;
    // The edits as the user left them; nullopt when the term is not a whole number (the
    // integer message has been shown and the event does not run).
    std::optional<MortgageModel::Inputs> ReadControls();
    void Show(const MortgageModel::Display& display);
    void ShowLoaded();
    void FillGrid(const AmortizationSchedule& schedule);
    void RunGraph(const MortgageModel::Display& display, PrintJob* job);

    void OnLeaveField(MortgageModel::Field field);
    void OnSpinStep(MortgageModel::Field field);
    void OnCalculate();
    void OnFrequency(std::int32_t code);
    void OnSolveFor(bool principal);
    void OnSetDate();
    void OnOpen();
    void OnSave();
    void OnGraph();
    void OnPrint();
    void OnAdvanced();
    void OnExtraPayments();
    void OnLoanCosts();
    void OnScenarios();
    void OnFinished();

    std::unique_ptr<Ui::CMortgageDlg> ui;
    BoundEdits<MortgageEdit> edits;
    BoundSpinButtons<SpinLine<MortgageModel::Field, MortgageModel::Display>> spins;
    ConfigStore& store;
    MortgageModel m;
    MortgageFigures results;
    PlanFigures plan;
    std::uint64_t gridVersion = 0;
    bool handlingFocus = false;
};

} // namespace tallymere
