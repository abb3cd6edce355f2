/*
 * Connects the edits, spins and buttons of the effective rate form to its model. A spin step,
 * leaving an edit and the Calculate button each read both edits, pass them to one model event and
 * write the Display it returns back into the widgets. If reading fails, no event runs and the
 * widgets keep what they show. The constructor fills in no figures; they arrive with Initialize.
 */
#include "ui/tools/EffectiveRateDlg.h"

#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/tools/SavingsOptionDlg.h"
#include "ui_EffectiveRateDlg.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPalette>

namespace tallymere {

CEffectiveRateDlg::CEffectiveRateDlg(const ConfigStore& store, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CEffectiveRateDlg>())
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kSavingsHelpTopic; });

    MarkResultEdit(ui->resultEdit);

    ui->periodsSpin->Place(ui->periodsEdit, kMinCompoundPeriods, kMaxCompoundPeriods);
    ui->nominalSpin->Place(ui->nominalEdit, 0, 100);

    // eventFilter tells these two apart by testing for nominalEdit alone, so a third edit added
    // here would be handled as the periods.
    for (QLineEdit* e : { ui->nominalEdit, ui->periodsEdit })
        e->installEventFilter(this);
    // A spin step recalculates as leaving its edit does.
    connect(ui->nominalSpin, &CSpinButton::positionChanged, this,
        [this] { OnLeave(EffectiveRateModel::Field::NominalRate); });
    connect(ui->periodsSpin, &CSpinButton::positionChanged, this,
        [this] { OnLeave(EffectiveRateModel::Field::Periods); });
    connect(ui->calculateButton, &QPushButton::clicked, this, &CEffectiveRateDlg::Calculate);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CEffectiveRateDlg::OnFinished);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
CEffectiveRateDlg::~CEffectiveRateDlg() = default;

void CEffectiveRateDlg::Initialize(const EffectiveRateFigures& figures)
{
    results = figures;
    Show(m.Open(figures));
}

// The periods are read first and a failure there returns at once, so one pass stops at the first
// bad edit and the model never gets half an input.
std::optional<EffectiveRateModel::Inputs> CEffectiveRateDlg::ReadControls()
{
    const auto periods = ExchangeInt(ui->periodsEdit);
    if (!periods)
        return std::nullopt;
    const auto nominal = ReadAmountEdit(ui->nominalEdit);
    if (!nominal)
        return std::nullopt;
    return EffectiveRateModel::Inputs { *nominal, *periods };
}

void CEffectiveRateDlg::Show(const EffectiveRateModel::Display& d)
{
    ShowText(ui->nominalEdit, d.nominalText);
    ShowText(ui->periodsEdit, d.periodsText);
    ShowText(ui->resultEdit, d.resultText);
    // Only the rate spin takes a position from the Display; the periods spin is left alone here.
    ui->nominalSpin->ShowPos(d.rateSpinPos);
}

void CEffectiveRateDlg::Calculate()
{
    if (const auto in = ReadControls())
        Show(m.Calculate(*in));
}

void CEffectiveRateDlg::OnLeave(EffectiveRateModel::Field field)
{
    if (const auto in = ReadControls())
        Show(m.LeaveField(field, *in));
}

void CEffectiveRateDlg::OnFinished()
{
    const auto in = ReadControls();
    if (!in)
        return;
    // Reached only with both edits readable. Until then results holds the figures from Initialize,
    // and a failed read leaves the form open.
    results = m.Finish(*in);
    accept();
}

bool CEffectiveRateDlg::eventFilter(QObject* watched, QEvent* event)
{
    OnLeavingField(this, event, handlingFocus, [&] {
        OnLeave(watched == ui->nominalEdit ? EffectiveRateModel::Field::NominalRate
                                           : EffectiveRateModel::Field::Periods);
    });
    // The base class decides whether the event is consumed, so handling the leave does not by
    // itself keep the edit from its own focus processing.
    return QDialog::eventFilter(watched, event);
}

} // namespace tallymere
