#pragma once

#include <QDialog>

#include <memory>

#include "core/tools/BondModel.h"
#include "ui/platform/form/EditBinding.h"

namespace Ui {
class CBondDlg;
}

namespace tallymere {

class FormHost;
class ConfigStore;

// The bond form: cost, value after some years and return per period of an annual,
// semi-annual or strip bond. Widgets only: every text, rule and figure is the
// BondModel's; each event reads the edits into the model's Inputs, runs the event and
// shows the display.
class CBondDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CBondDlg(const ConfigStore& store, QWidget* parent = nullptr);
    ~CBondDlg() override;

    // The opening: frequency, texts and spins, then Calculate.
    void Initialize(const BondFigures& figures);

    // The numbers held, for the view to take back after Finished.
    BondFigures Figures() const { return m.Figures(); }
    const BondModel& model() const { return m; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The edits into the model's inputs. With messages, a term or value years that is
    // not a valid integer says so and gets the focus back, as the data exchange does;
    // without (while the user types) such a number is simply not handed on.
    // nullopt after an amount the number format refuses: the form then runs no event.
    std::optional<BondModel::Inputs> ReadControls(bool withMessages);
    void Show(const BondDisplay& display);

    void OnLeave(BondField field);
    void OnTextEdited(BondField field);
    void OnSpin(BondField field);
    void OnFrequency(std::int32_t code);
    void OnCalculate();
    void OnFinished();

    std::unique_ptr<Ui::CBondDlg> ui;
    BoundEdits<BondEdit> edits;
    BondModel m;
    bool handlingFocus = false;
};

// The view's Bonds command, through the view's working copy: on Finished the six bond
// fields go back into it and into the document.
void RunBondsCommand(FormHost& host);

} // namespace tallymere
