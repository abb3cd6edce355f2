#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "core/mortgage/ScenarioFile.h"
#include "core/mortgage/ScenariosModel.h"
#include "ui/platform/services/FileHelper.h"

namespace Ui {
class CScenariosDlg;
}

namespace tallymere {

class ConfigStore;
class CVCF1;
class CScenarioChart;
class PrintJob;

// A set of scenarios (ScenarioFile.h); its folder is remembered as "tsc".
extern const FileKind kScenarioFile;

// "Scenarios", opened from the mortgage and loan form: variants of the loan side by side,
// a column each, the cells that differ from the first marked bold (the difference in
// their tooltip) and the best of each row shaded; beside them the chart of each one's
// balance over time. "&Print" prints the comparison and the chart. "&Add" takes the loan
// as the mortgage form has it, with its plan and its loan costs. Widgets only: the
// figures and rules are the ScenariosModel's.
//
// The set is kept in the store (ScenarioStore.h), written on "&Finished"; Cancel and
// Escape leave it as it was.
class CScenariosDlg : public QDialog
{
    Q_OBJECT

public:
    // current gives the scenario "&Add" adds.
    CScenariosDlg(std::function<Scenario()> current, ConfigStore& store, QWidget* parent = nullptr);
    ~CScenariosDlg() override;

    const ScenariosModel& model() const { return m; }
    // Shows the set of a .tsc file in place of the kept one (a file opened from the file
    // manager or File > Open); a file that is not one is refused with the member at fault
    // and the form keeps what it shows. True when the set was read.
    bool OpenFile(const QString& path);
    // "&Use this variant" hands the term and rate of the variant chosen to this, then
    // finishes; the button is enabled once it is given.
    void SetUseVariant(std::function<void(int years, double rate)> use);

    CScenarioChart* chart() const;
    // The comparison in a grid (a row a scenario) under each scenario's payoff date,
    // then the chart, into job.
    void PrintTo(PrintJob& job);
    // Replaceable in tests: the print job Print writes into (nullptr: nothing printed).
    std::function<std::unique_ptr<PrintJob>()> startPrintJob;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(const ScenariosModel::Display& d);
    QString PrintHeaderText() const;
    void OnPrint();
    // The set of the bytes, shown; false, after a message naming the member at fault,
    // when they are not one.
    bool ReadSet(const Bytes& bytes);
    bool UsableVariant() const;
    void OnFinished();

    std::unique_ptr<Ui::CScenariosDlg> ui;
    std::function<Scenario()> currentScenario;
    std::function<void(int years, double rate)> useVariant;
    ConfigStore& store;
    ScenariosModel m;
    ScenarioSet opened; // the file last opened, for the members this version keeps
    CVCF1* printGrid = nullptr; // the comparison as printed; it never shows
    bool showing = false;
    bool handlingFocus = false;
};

// The scenario "&Add" takes: the loan, its plan when the plan changes the schedule, and
// the loan costs the store keeps for a mortgage or a loan.
Scenario ScenarioOfLoan(const MortgageFigures& loan, const PlanFigures& plan, ConfigStore& store);

} // namespace tallymere
