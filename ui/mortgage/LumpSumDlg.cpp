/*
 * Shows in a dialog what a one-time payment off a mortgage saves. The model opens in the
 * constructor, and its first display is kept in opening, which decides whether exec shows the form
 * at all. After that, a change to the payments made, leaving an edit or pressing Calculate reads
 * the bound edits, runs the model and shows its answer. The showing flag keeps the text written in
 * that last step from starting the cycle again.
 */
#include "ui/mortgage/LumpSumDlg.h"

#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui_LumpSumDlg.h"

#include <QFocusEvent>

#include <utility>

namespace tallymere {

namespace {

constexpr int kMortgageHelpTopic = 32774;

} // namespace

CLumpSumDlg::CLumpSumDlg(
    CurrentMortgage mortgage, std::int32_t paymentsMade, const ConfigStore& store, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CLumpSumDlg>())
    , m(std::move(mortgage), paymentsMade)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    // Has to come before EditsOf, Read and Show, which work on the edits bound here.
    edits.Bind(this, kLumpSumEdits);
    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kMortgageHelpTopic; });
    for (QLineEdit* e : edits.EditsOf({ EditKind::Result }))
        MarkResultEdit(e);
    AlignLabelColumn({ ui->currentPaymentLabel, ui->currentRateLabel, ui->currentBalanceLabel,
        ui->paymentsMadeLabel, ui->lumpSumLabel, ui->newBalanceLabel, ui->paymentsLeftLabel,
        ui->paymentsSavedLabel, ui->totalSavingsLabel });
    // The lump sum row is indented by the margins of the group and of its layout together, to line
    // up with the fields inside: left margins of 9 and 11 would give 20.
    const QMargins inset
        = ui->currentGroup->contentsMargins() + ui->currentLayout->contentsMargins();
    ui->lumpSumRowLayout->setContentsMargins(inset.left(), 0, inset.right(), 0);
    // Tab follows the reading order through the results too; the form opens on the first
    // field to type in.
    ui->paymentsMadeEdit->setFocus();
    // The layout carries a spin beside the lump sum that has no role: kept hidden
    // and disabled, its place kept so the column does not move.
    QSizePolicy keep = ui->lumpSumSpin->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ui->lumpSumSpin->setSizePolicy(keep);
    ui->lumpSumSpin->setEnabled(false);
    ui->lumpSumSpin->hide();

    opening = m.Open();
    // When the model opens closed, the spin and the edits stay unfilled, as exec will not show
    // them.
    if (!opening.closed) {
        ui->paymentsMadeSpin->Place(ui->paymentsMadeEdit, opening.spinMinimum, opening.spinMaximum);
        Show(opening);
        ui->paymentsMadeSpin->SetPos(m.paymentsMade());
    }

    for (QLineEdit* e : edits.EditsOf({ EditKind::Int, EditKind::Amount }))
        e->installEventFilter(this);
    connect(ui->calculateButton, &QPushButton::clicked, this, &CLumpSumDlg::Calculate);
    connect(ui->finishedButton, &QPushButton::clicked, this, &QDialog::accept);
    // Connected after the opening display, so filling the form does not calculate. While an
    // exchange message is up the handler stays quiet too, so that a bad number is not read again
    // behind its own message.
    connect(ui->paymentsMadeEdit, &QLineEdit::textChanged, this, [this] {
        if (!showing && !ExchangeMessageShowing())
            Calculate();
    });
}

CLumpSumDlg::~CLumpSumDlg() = default;

int CLumpSumDlg::exec()
{
    // The result is set by hand because QDialog::exec, which would otherwise set it, is not run.
    if (opening.closed) {
        setResult(Accepted);
        return Accepted;
    }
    return QDialog::exec();
}

std::optional<LumpSumInputs> CLumpSumDlg::ReadControls()
{
    LumpSumInputs in;
    if (!edits.Read(in))
        return std::nullopt;
    return in;
}

void CLumpSumDlg::Show(const LumpSumDisplay& d)
{
    showing = true;
    edits.Show(d);
    showing = false;
}

void CLumpSumDlg::Calculate()
{
    if (const auto inputs = ReadControls())
        Show(m.Recalculate(*inputs));
}

bool CLumpSumDlg::eventFilter(QObject* watched, QEvent* event)
{
    OnLeavingField(this, event, handlingFocus, [&] {
        if (const auto inputs = ReadControls()) {
            const auto field = edits.FieldOf(watched);
            // The lump sum has a rule of its own on leaving, while the payments made take the same
            // path as Calculate.
            if (field == LumpSumField::LumpSum)
                Show(m.LeaveLumpSum(*inputs));
            else if (field == LumpSumField::PaymentsMade)
                Show(m.Recalculate(*inputs));
        }
    });
    return QDialog::eventFilter(watched, event);
}

} // namespace tallymere
