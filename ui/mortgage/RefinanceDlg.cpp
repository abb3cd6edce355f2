/*
 * Moves figures between the refinance form's edits and its RefinanceModel, which does the
 * arithmetic. Each handler reads the bound edits into a RefinanceInputs, hands them to the model
 * call that fits the event and puts the RefinanceDisplay it gets back on the form through Show().
 * A read that fails ends the handler before the model is called. Writing an edit fires the same
 * textChanged signal as typing in it, so the showing flag tells the two apart.
 */
#include "ui/mortgage/RefinanceDlg.h"

#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui_RefinanceDlg.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMessageBox>

#include <utility>

namespace tallymere {

namespace {

constexpr int kMortgageHelpTopic = 32774;

} // namespace

CRefinanceDlg::CRefinanceDlg(CurrentMortgage mortgage, const RefinanceFigures& figures,
    const ConfigStore& store, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CRefinanceDlg>())
    , m(std::move(mortgage), figures)
    , results(figures)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    edits.Bind(this, kRefinanceEdits);
    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kMortgageHelpTopic; });
    for (QLineEdit* e : edits.EditsOf({ EditKind::Result }))
        MarkResultEdit(e);
    ui->maxRateEdit->setAccessibleName(tr("Maximum Interest Rate For Renegotiation:"));
    AlignLabelColumn(
        { ui->currentPaymentLabel, ui->currentRateLabel, ui->currentBalanceLabel, ui->addCostLabel,
            ui->paymentsMadeLabel, ui->penaltyMonthsLabel, ui->penaltyTotalLabel, ui->maxRateLabel,
            ui->newRateLabel, ui->newPaymentLabel, ui->newBalanceLabel, ui->totalSavingsLabel });
    // The lower rows stand outside the group box: the same inset keeps their "$" and
    // edits under those of the group.
    const QMargins inset
        = ui->penaltyGroup->contentsMargins() + ui->penaltyLayout->contentsMargins();
    ui->newRowLayout->setContentsMargins(inset.left(), 0, inset.right(), 0);
    // Tab follows the reading order through the results too; the form opens on the first
    // field to type in.
    ui->addCostEdit->setFocus();

    opening = m.Open();
    // A closed opening leaves the spins unplaced and the edits unfilled, since exec() returns
    // before the form would be seen.
    if (!opening.closed) {
        ui->paymentsMadeSpin->Place(ui->paymentsMadeEdit, 0, opening.spinMaximum);
        ui->penaltyMonthsSpin->Place(ui->penaltyMonthsEdit, 0, opening.spinMaximum);
        ui->newRateSpin->Place(ui->newRateEdit, 0, 100);
        ui->newRateSpin->SetPos(opening.newRateSpinPosition);
        Show(opening);
        // These positions are set outside the showing guard. That is harmless only because
        // textChanged is connected further down: connected earlier, a change of text here would
        // start a recalculation in the constructor.
        ui->paymentsMadeSpin->SetPos(m.paymentsMade());
        ui->penaltyMonthsSpin->SetPos(m.penaltyMonths());
    }

    for (QLineEdit* e : edits.EditsOf({ EditKind::Amount }))
        e->installEventFilter(this);
    connect(ui->calculateButton, &QPushButton::clicked, this, &CRefinanceDlg::Calculate);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CRefinanceDlg::OnFinished);
    connect(ui->paymentsMadeEdit, &QLineEdit::textChanged, this, &CRefinanceDlg::OnCountChanged);
    connect(ui->penaltyMonthsEdit, &QLineEdit::textChanged, this, &CRefinanceDlg::OnCountChanged);
    connect(ui->newRateEdit, &QLineEdit::textChanged, this, &CRefinanceDlg::OnNewRateChanged);
}

CRefinanceDlg::~CRefinanceDlg() = default;

int CRefinanceDlg::exec()
{
    if (opening.closed) {
        // The parent owns the message because this form itself is never shown. Results() still
        // holds the figures passed to the constructor, as only OnFinished() replaces them.
        if (!opening.message.empty())
            QMessageBox::information(parentWidget(), QApplication::applicationDisplayName(),
                tr(opening.message.c_str()));
        setResult(Accepted);
        return Accepted;
    }
    return QDialog::exec();
}

std::optional<RefinanceInputs> CRefinanceDlg::ReadControls()
{
    RefinanceInputs in;
    if (!edits.Read(in))
        return std::nullopt;
    return in;
}

void CRefinanceDlg::Show(const RefinanceDisplay& d)
{
    // Without the flag the first count written would call Calculate() while the other edits still
    // hold old text, and that would come back here.
    showing = true;
    edits.Show(d);
    showing = false;
}

void CRefinanceDlg::Calculate()
{
    if (const auto inputs = ReadControls())
        Show(m.Recalculate(*inputs));
}

void CRefinanceDlg::OnCountChanged()
{
    // The second test keeps a change of text from starting another read while the message about a
    // refused one is still up.
    if (!showing && !ExchangeMessageShowing())
        Calculate();
}

void CRefinanceDlg::OnNewRateChanged()
{
    // While the inputs are incomplete a new rate changes nothing, so nothing is exchanged.
    if (showing || ExchangeMessageShowing() || !m.inputsComplete())
        return;
    if (const auto inputs = ReadControls())
        Show(m.NewRateChanged(*inputs));
}

void CRefinanceDlg::OnFinished()
{
    const auto inputs = ReadControls();
    if (!inputs)
        return;
    // Stored before accept(), so a caller finds them as soon as exec() returns. A refused edit
    // leaves both the form open and the earlier results in place.
    results = m.Finish(*inputs);
    accept();
}

bool CRefinanceDlg::eventFilter(QObject* watched, QEvent* event)
{
    OnLeavingField(this, event, handlingFocus, [&] {
        // Leaving a watched edit reads the whole form, so a refused text elsewhere also stops the
        // update. Only the two fields named below then change the display.
        if (const auto inputs = ReadControls()) {
            const auto field = edits.FieldOf(watched);
            if (field == RefinanceField::AddCost)
                Show(m.LeaveAddCost(*inputs));
            else if (field == RefinanceField::NewRate)
                Show(m.LeaveNewRate(*inputs));
        }
    });
    return QDialog::eventFilter(watched, event);
}

} // namespace tallymere
