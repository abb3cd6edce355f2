#pragma once

#include <QDialog>

#include <memory>
#include <optional>

#include "core/tools/EffectiveRateModel.h"

namespace Ui {
class CEffectiveRateDlg;
}

namespace tallymere {

class ConfigStore;

// Form "Effective Annual Interest Rate": the effective yearly rate of a nominal rate
// compounded several times a year. Opened from the savings chooser, which hands it the
// document's `interest`, `period` and `rate` and takes them back on "&Finished".
//
// Widgets only: every event copies the edits into EffectiveRateModel::Inputs (the
// periods through the integer check), runs the model's event and shows its Display.
class CEffectiveRateDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CEffectiveRateDlg(const ConfigStore& store, QWidget* parent = nullptr);
    ~CEffectiveRateDlg() override;

    // The opening: spins, the nominal text, then Calculate.
    void Initialize(const EffectiveRateFigures& figures);
    // What "&Finished" handed back (the figures opened with until then).
    const EffectiveRateFigures& Results() const { return results; }
    const EffectiveRateModel& model() const { return m; }

    void Calculate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The edits as Inputs; nullopt when the periods are not an integer (the message has
    // been shown and the focus is back in the edit).
    std::optional<EffectiveRateModel::Inputs> ReadControls();
    void Show(const EffectiveRateModel::Display& display);
    void OnLeave(EffectiveRateModel::Field field);
    void OnFinished();

    std::unique_ptr<Ui::CEffectiveRateDlg> ui;
    EffectiveRateModel m;
    EffectiveRateFigures results;
    bool handlingFocus = false;
};

} // namespace tallymere
