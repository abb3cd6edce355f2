#pragma once

#include <QDialog>

#include <memory>

#include "core/tools/FormulasModel.h"

class QLineEdit;

namespace Ui {
class CToolsDlg;
}

namespace tallymere {

class FormHost;
class ConfigStore;

// The formulas form: one form for the eight Tools formulas, laid out for the formula it
// is opened with. Widgets only: every text, rule and figure is the FormulasModel's; each
// event reads the edits into the model's Inputs, runs the event and shows the display.
class CToolsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CToolsDlg(const ConfigStore& store, QWidget* parent = nullptr);
    ~CToolsDlg() override;

    // The opening: layout, texts and spins of the formula, then Calculate.
    void Initialize(ToolsFormula formula, const FormulasFigures& figures);

    // The numbers held, for the view to take back after Finished.
    FormulasFigures Figures() const { return m.Figures(); }
    const FormulasModel& model() const { return m; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The edits into the model's inputs; a term that is not an integer in range says so
    // and gets the focus back, as the data exchange does.
    // nullopt after an amount the number format refuses: the form then runs no event.
    std::optional<FormulasModel::Inputs> ReadControls();
    void Show(const FormulasDisplay& display);
    void ShowLayout(const FormulasLayout& layout);

    void OnLeave(FormulasField field);
    void OnSpin(FormulasField field);
    void OnCalculate();
    void OnFinished();

    std::unique_ptr<Ui::CToolsDlg> ui;
    FormulasModel m;
    bool handlingFocus = false;
};

// The view's eight Tools commands: the form opened with the formula's document fields
// and its placeholders; on Finished the formula's fields go back into the document.
template <ToolsFormula formula> void RunFormulaCommand(FormHost& host);

} // namespace tallymere
