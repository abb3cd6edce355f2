/*
 * Ties the widgets of the bond form to a BondModel and shows what it hands back. There are two
 * ways of reading the edits: leaving a field, choosing a frequency, Calculate and Finished read
 * with messages, while typing and the spin buttons read without, so a half-typed term brings up no
 * message. Either way a refused amount ends the event before the model sees it. The constructor
 * connects the signals; Initialize then gives the model its figures and fills the form.
 */
#include "ui/tools/BondDlg.h"

#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormHost.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui_BondDlg.h"

#include <QFocusEvent>

#include <algorithm>

namespace tallymere {

namespace {

constexpr int kBondHelpTopic = 5000;

// Hidden, but its place kept, so the form keeps its shape from one frequency to another.
void KeepPlaceWhenHidden(QWidget* w)
{
    // sizePolicy() returns a copy, so the changed policy has to be set back on the widget to take
    // effect.
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

} // namespace

CBondDlg::CBondDlg(const ConfigStore& store, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CBondDlg>())
{
    // Creates the widgets, so it comes before every use of ui-> below.
    ui->setupUi(this);
    SetUpFormFrame(this);
    edits.Bind(this, kBondEdits);

    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kBondHelpTopic; });

    ui->couponSpin->Place(ui->couponEdit, 0, 100);
    ui->termSpin->Place(ui->termEdit, BondModel::kMinTerm, BondModel::kMaxTerm);
    ui->currentRateSpin->Place(ui->currentRateEdit, 0, 100);
    // Gets no range here, unlike the other three: its maximum changes with the bond and comes with
    // each display, in Show.
    ui->valueYearsSpin->SetBuddy(ui->valueYearsEdit);
    // The labels a strip bond blanks keep the width of their longest text.
    const auto keepWidth = [](QLabel* label, std::initializer_list<const char*> texts) {
        int width = 0;
        for (const char* text : texts)
            width = std::max(width, label->fontMetrics().horizontalAdvance(tr(text)));
        // The margin counts on both sides: a widest text of 120 pixels with a margin of 3 gives
        // 120 + 6 + 2 = 128.
        label->setMinimumWidth(width + 2 * label->margin() + 2);
    };
    keepWidth(ui->currentRateLabel, { "Current Interest Rate:" });
    keepWidth(ui->currentRatePercentLabel, { "%" });
    keepWidth(ui->returnLabel, { "Annual Return:", "Semi Annual Return:" });
    keepWidth(ui->returnDollarLabel, { "$" });
    for (QWidget* w : { static_cast<QWidget*>(ui->currentRateEdit),
             static_cast<QWidget*>(ui->currentRateSpin), static_cast<QWidget*>(ui->returnEdit) })
        KeepPlaceWhenHidden(w);

    // Leaving any edit read calculates (the return is only shown).
    for (QLineEdit* edit : edits.EditsWhere([](const BondEdit& line) { return line.text; }))
        edit->installEventFilter(this);

    // textEdited comes from the user's typing and not from setText, so texts the program writes
    // into the edits do not start another event.
    connect(
        ui->couponEdit, &QLineEdit::textEdited, this, [this] { OnTextEdited(BondField::Coupon); });
    connect(ui->termEdit, &QLineEdit::textEdited, this, [this] { OnTextEdited(BondField::Term); });
    connect(ui->currentRateEdit, &QLineEdit::textEdited, this,
        [this] { OnTextEdited(BondField::CurrentRate); });
    connect(ui->valueYearsEdit, &QLineEdit::textEdited, this,
        [this] { OnTextEdited(BondField::ValueYears); });
    connect(
        ui->couponSpin, &CSpinButton::positionChanged, this, [this] { OnSpin(BondField::Coupon); });
    connect(ui->termSpin, &CSpinButton::positionChanged, this, [this] { OnSpin(BondField::Term); });
    connect(ui->currentRateSpin, &CSpinButton::positionChanged, this,
        [this] { OnSpin(BondField::CurrentRate); });
    connect(ui->valueYearsSpin, &CSpinButton::positionChanged, this,
        [this] { OnSpin(BondField::ValueYears); });
    // clicked, unlike toggled, is not emitted by setChecked, so Show can check a radio button
    // without choosing the frequency again.
    connect(ui->annualRadio, &QRadioButton::clicked, this, [this] { OnFrequency(kBondAnnually); });
    connect(ui->semiAnnualRadio, &QRadioButton::clicked, this,
        [this] { OnFrequency(kBondSemiAnnually); });
    connect(ui->stripRadio, &QRadioButton::clicked, this, [this] { OnFrequency(kBondStrip); });
    connect(ui->calculateButton, &QPushButton::clicked, this, &CBondDlg::OnCalculate);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CBondDlg::OnFinished);
}

// Defined here because the unique_ptr needs the complete Ui::CBondDlg to delete it, and the header
// only declares that class.
CBondDlg::~CBondDlg() = default;

void CBondDlg::Initialize(const BondFigures& figures)
{
    Show(m.Open(figures));
}

void CBondDlg::Show(const BondDisplay& d)
{
    edits.Show(d);

    ui->currentRateLabel->setText(tr(d.currentRateLabel.c_str()));
    ui->currentRatePercentLabel->setText(tr(d.currentRatePercentLabel.c_str()));
    ui->returnLabel->setText(tr(d.returnLabel.c_str()));
    // A plain "$" stands for the currency and is replaced by the user's currency label; any other
    // text is translated as it is.
    ui->returnDollarLabel->setText(
        d.returnDollarLabel == "$" ? CurrencyLabel() : tr(d.returnDollarLabel.c_str()));
    ui->currentRateEdit->setVisible(d.currentRateShown);
    ui->currentRateSpin->setVisible(d.currentRateShown);
    ui->returnEdit->setVisible(d.currentRateShown);
    // The accessible name is the label without its last character: "Annual Return:" becomes
    // "Annual Return".
    if (d.currentRateShown)
        ui->returnEdit->setAccessibleName(ui->returnLabel->text().chopped(1));

    switch (d.checkedFrequency) {
    case kBondAnnually:
        ui->annualRadio->setChecked(true);
        break;
    case kBondSemiAnnually:
        ui->semiAnnualRadio->setChecked(true);
        break;
    // Any code other than the two above checks Strip.
    default:
        ui->stripRadio->setChecked(true);
        break;
    }

    // The range goes before the positions, so that the value years' position meets the range of
    // its own display and not that of the last one.
    ui->valueYearsSpin->SetRange(1, d.valueYearsSpinMaximum);
    ui->couponSpin->ShowPos(d.couponSpinPos);
    ui->currentRateSpin->ShowPos(d.currentRateSpinPos);
    ui->termSpin->ShowPos(d.termSpinPos);
    ui->valueYearsSpin->ShowPos(d.valueYearsSpinPos);
}

std::optional<BondModel::Inputs> CBondDlg::ReadControls(bool withMessages)
{
    BondModel::Inputs in;
    if (!edits.ReadTexts(in, withMessages))
        return std::nullopt;
    if (withMessages) {
        // One message at a time, the term's first, as the data exchange stops at the
        // first field it refuses.
        in.term = ExchangeIntInRange(ui->termEdit, BondModel::kMinTerm, BondModel::kMaxTerm);
        // After a refused term the value years are still read, but without a message of their own.
        in.valueYears = in.term ? ExchangeInt(ui->valueYearsEdit)
                                : ParseIntegerText(ui->valueYearsEdit->text());
    } else {
        in.term = ParseIntegerText(ui->termEdit->text());
        in.valueYears = ParseIntegerText(ui->valueYearsEdit->text());
    }
    // Only a refused amount gives nullopt. A term or value years that could not be read is left
    // unset in the inputs, and the event still runs.
    return in;
}

void CBondDlg::OnLeave(BondField field)
{
    if (const auto in = ReadControls(true))
        Show(m.LeaveField(field, *in));
}

void CBondDlg::OnTextEdited(BondField field)
{
    if (const auto in = ReadControls(false))
        Show(m.TextChanged(field, *in));
}

void CBondDlg::OnSpin(BondField field)
{
    if (const auto in = ReadControls(false))
        Show(m.SpinStep(field, *in));
}

void CBondDlg::OnFrequency(std::int32_t code)
{
    // By now the click has already moved the radio button. When the edits are refused, showing the
    // model's last display moves it back to the frequency the model still holds.
    if (const auto in = ReadControls(true))
        Show(m.ChooseFrequency(code, *in));
    else
        Show(m.display());
}

void CBondDlg::OnCalculate()
{
    if (const auto in = ReadControls(true))
        Show(m.Calculate(*in));
}

void CBondDlg::OnFinished()
{
    const auto in = ReadControls(true);
    if (!in)
        return;
    // Finish decides whether the form may close. Its display is shown in both cases, so on false
    // the form stays open with what the model made of the inputs.
    const bool done = m.Finish(*in);
    Show(m.display());
    if (done)
        accept();
}

bool CBondDlg::eventFilter(QObject* watched, QEvent* event)
{
    // An object that is not one of the bound edits has no field, so nothing is calculated for it.
    OnLeavingField(this, event, handlingFocus, [&] {
        if (const auto field = edits.FieldOf(watched))
            OnLeave(*field);
    });
    return QDialog::eventFilter(watched, event);
}

void RunBondsCommand(FormHost& host)
{
    // The first function fills the form from the working copy and the second takes the form's
    // figures back into it.
    host.RunCalculatorForm<CBondDlg>(
        FormHost::FormData::WorkingCopy,
        [&host](CBondDlg& form) { form.Initialize(BondFiguresFromWorkingCopy(host.Work())); },
        [&host](CBondDlg& form) { BondFiguresToWorkingCopy(form.Figures(), host.Work()); },
        host.Store(), host.Window());
}

} // namespace tallymere
