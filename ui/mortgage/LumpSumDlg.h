#pragma once

#include <QDialog>

#include <memory>
#include <optional>

#include "core/mortgage/LumpSum.h"
#include "ui/platform/form/EditBinding.h"

namespace Ui {
class CLumpSumDlg;
}

namespace tallymere {

class ConfigStore;

// Form "Lump Sum Payment": what a lump sum paid off the balance after some payments
// saves, at the same payment. Widgets only; the figures come from its LumpSumModel,
// which opens in the constructor. exec() of a mortgage whose rate shows "0.0" returns
// Accepted at once, silently. Nothing goes back to the mortgage form.
class CLumpSumDlg : public QDialog
{
    Q_OBJECT

public:
    CLumpSumDlg(CurrentMortgage mortgage, std::int32_t paymentsMade, const ConfigStore& store,
        QWidget* parent = nullptr);
    ~CLumpSumDlg() override;

    int exec() override;

    const LumpSumModel& model() const { return m; }
    bool closesAtOnce() const { return opening.closed; }

    void Calculate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<LumpSumInputs> ReadControls();
    void Show(const LumpSumDisplay& d);

    std::unique_ptr<Ui::CLumpSumDlg> ui;
    BoundEdits<LumpSumEdit> edits;
    LumpSumModel m;
    LumpSumDisplay opening;
    bool showing = false;
    bool handlingFocus = false;
};

} // namespace tallymere
