#pragma once

#include <QDialog>

#include <memory>
#include <optional>

#include "core/mortgage/Refinance.h"
#include "ui/platform/form/EditBinding.h"

namespace Ui {
class CRefinanceDlg;
}

namespace tallymere {

class ConfigStore;

// Form "Refinance a Mortgage Decision Model": what breaking the mortgage after some
// payments costs, the payment at a new rate, the saving and the highest rate worth
// renegotiating. Widgets only; every figure and text comes from its RefinanceModel.
//
// The model opens in the constructor. exec() of a mortgage whose rate shows "0.0"
// shows the model's message and returns Accepted at once, as the form always has; on
// "&Finished" Results() holds the costs, penalty months and payments made to hand back.
class CRefinanceDlg : public QDialog
{
    Q_OBJECT

public:
    CRefinanceDlg(CurrentMortgage mortgage, const RefinanceFigures& figures,
        const ConfigStore& store, QWidget* parent = nullptr);
    ~CRefinanceDlg() override;

    int exec() override;

    RefinanceFigures Results() const { return results; }
    const RefinanceModel& model() const { return m; }
    bool closesAtOnce() const { return opening.closed; }

    void Calculate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls as the user left them; nullopt when an integer edit does not hold a
    // whole number (its message has been shown).
    std::optional<RefinanceInputs> ReadControls();
    void Show(const RefinanceDisplay& d);
    void OnCountChanged();
    void OnNewRateChanged();
    void OnFinished();

    std::unique_ptr<Ui::CRefinanceDlg> ui;
    BoundEdits<RefinanceEdit> edits;
    RefinanceModel m;
    RefinanceDisplay opening;
    RefinanceFigures results;
    bool showing = false;
    bool handlingFocus = false;
};

} // namespace tallymere
