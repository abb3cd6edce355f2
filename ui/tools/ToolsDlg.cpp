/*
 * Shows one of eight financial formulas on a single shared set of edits, the model's layout
 * deciding which are visible and how they are labelled. Leaving an edit, stepping a spin and
 * pressing the calculate button take the same path: ReadControls collects the edits, one model
 * call works on them and Show writes the answer back. The layout is applied once, in Initialize
 * and ahead of the first Show, so the term spin has its range before it is given a position. The
 * command template at the end moves figures from the document into the form and back.
 */
#include "ui/tools/ToolsDlg.h"

#include "core/document/CorvaleDoc.h"
#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormHost.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui_ToolsDlg.h"

#include <QFocusEvent>

namespace tallymere {

namespace {

// The formulas' captions and labels (core/tools/FormulasModel.cpp), looked up by the
// form's tr().
[[maybe_unused]] constexpr const char* kFormulaTexts[] = {
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Future Value"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Future Value of an Annuity"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Present Value"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Present Value of an Annuity"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "After Tax Yield"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "After Tax and Inflation Yield"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Dividend Yield"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Real Rate of Return"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Investment:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Annual Investment:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Future Amount:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Annual Payment:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Interest Rate:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Term:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "years"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Future Value:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Present Value:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Current yield:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Marginal tax rate:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "After tax yield:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Inflation rate:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Share Price:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Dividend:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Yield:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Nominal return rate:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Expected inflation rate:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "Real return rate:"),
    QT_TRANSLATE_NOOP("tallymere::CToolsDlg", "%"),
};

// A label's text without its colon names the edit beside it for assistive tools.
QString AccessibleName(const QString& label)
{
    // At most one colon is removed, and only at the end: "Term:" gives "Term", while a text such
    // as "years" is merely trimmed.
    QString name = label.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

} // namespace

CToolsDlg::CToolsDlg(const ConfigStore& store, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CToolsDlg>())
{
    ui->setupUi(this);
    SetUpFormFrame(this);

    // The topic is looked up through the model at the time it is asked for, because it belongs to
    // the layout and no formula has been opened yet when the constructor runs.
    SetUpCornerButtons(this, ui->calculatorButton, ui->helpButton, store,
        [this] { return m.display().layout.helpTopic; });

    ui->thirdRateSpin->Place(ui->thirdRateEdit, 0, 100);
    ui->rateSpin->Place(ui->rateEdit, 0, 100);
    // The term's range comes with each formula's layout.
    ui->termSpin->SetBuddy(ui->termEdit);
    ui->secondRateSpin->Place(ui->secondRateEdit, 0, 100);

    // The result edit is not in this list, so leaving it runs no model event.
    for (QLineEdit* edit : { ui->amountEdit, ui->thirdRateEdit, ui->rateEdit, ui->secondAmountEdit,
             ui->termEdit, ui->secondRateEdit })
        edit->installEventFilter(this);

    // A spin step reaches the model as SpinStep, an event of its own, and not as leaving the edit.
    connect(ui->thirdRateSpin, &CSpinButton::positionChanged, this,
        [this] { OnSpin(FormulasField::ThirdRate); });
    connect(
        ui->rateSpin, &CSpinButton::positionChanged, this, [this] { OnSpin(FormulasField::Rate); });
    connect(
        ui->termSpin, &CSpinButton::positionChanged, this, [this] { OnSpin(FormulasField::Term); });
    connect(ui->secondRateSpin, &CSpinButton::positionChanged, this,
        [this] { OnSpin(FormulasField::SecondRate); });
    connect(ui->calculateButton, &QPushButton::clicked, this, &CToolsDlg::OnCalculate);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CToolsDlg::OnFinished);
}

CToolsDlg::~CToolsDlg() = default;

void CToolsDlg::Initialize(ToolsFormula formula, const FormulasFigures& figures)
{
    // Layout and texts are taken from the same display, so both belong to the formula just opened.
    const FormulasDisplay d = m.Open(formula, figures);
    ShowLayout(d.layout);
    Show(d);
}

// Widgets a formula does not use are hidden, not removed. They keep their text, and ReadControls
// still reads the input edits among them.
void CToolsDlg::ShowLayout(const FormulasLayout& l)
{
    // The caption is known only at run time, so the translation tools find it through
    // kFormulaTexts and not through this call. A new caption or label in the model needs an entry
    // there too, or it appears untranslated.
    setWindowTitle(tr(l.caption.c_str()));
    ui->termSpin->SetRange(FormulasModel::kMinTerm, l.termSpinMaximum);

    // The text is set even on a label that is hidden, because the accessible names further down
    // are read back from the labels.
    const auto label = [](QLabel* w, const std::string& text, bool shown) {
        w->setText(tr(text.c_str()));
        w->setVisible(shown);
    };
    label(ui->firstRowLabel, l.firstRowLabel, l.firstRowLabelShown);
    label(ui->rateLabel, l.rateLabel, l.rateLabelShown);
    label(ui->secondAmountLabel, l.secondAmountLabel, l.secondAmountShown);
    label(ui->thirdRowLabel, l.thirdRowLabel, l.thirdRowLabelShown);
    label(ui->unitLabel, l.unitLabel, l.unitShown);
    // Every formula has a result, so this label has no flag in the layout.
    label(ui->resultLabel, l.resultLabel, true);

    ui->amountDollarLabel->setVisible(l.amountDollarShown);
    ui->amountEdit->setVisible(l.amountShown);
    ui->thirdRateEdit->setVisible(l.thirdRateShown);
    ui->thirdRateSpin->setVisible(l.thirdRateShown);
    ui->thirdRatePercentLabel->setVisible(l.thirdRatePercentShown);
    ui->rateEdit->setVisible(l.rateShown);
    ui->rateSpin->setVisible(l.rateShown);
    ui->ratePercentLabel->setVisible(l.ratePercentShown);
    // The second amount is shown or hidden as a whole: its label above, this dollar sign and the
    // edit below follow one flag.
    ui->secondAmountDollarLabel->setVisible(l.secondAmountShown);
    ui->secondAmountEdit->setVisible(l.secondAmountShown);
    ui->termEdit->setVisible(l.termShown);
    ui->termSpin->setVisible(l.termShown);
    ui->secondRateEdit->setVisible(l.secondRateShown);
    ui->secondRateSpin->setVisible(l.secondRateShown);
    ui->resultDollarLabel->setVisible(l.resultDollarShown);
    ui->resultPercentLabel->setVisible(l.resultPercentShown);

    // Each row's label belongs to the edit the formula shows in that row.
    QLineEdit* firstRow = l.thirdRateShown ? ui->thirdRateEdit : ui->amountEdit;
    // The third row holds either a rate or a term. With secondRateShown set, the label goes to the
    // second rate edit, otherwise to the term edit; the first row chooses between the third rate
    // and the amount in the same way.
    QLineEdit* thirdRow = l.secondRateShown ? ui->secondRateEdit : ui->termEdit;
    // A label's shortcut key moves the focus to its buddy, so the buddy has to be the edit that is
    // visible in the row.
    ui->firstRowLabel->setBuddy(firstRow);
    ui->thirdRowLabel->setBuddy(thirdRow);
    // The names are built from the labels after their texts have been set above, so they come out
    // translated and fit the current formula.
    firstRow->setAccessibleName(AccessibleName(ui->firstRowLabel->text()));
    ui->rateEdit->setAccessibleName(AccessibleName(ui->rateLabel->text()));
    ui->secondAmountEdit->setAccessibleName(AccessibleName(ui->secondAmountLabel->text()));
    thirdRow->setAccessibleName(AccessibleName(ui->thirdRowLabel->text()));
    ui->resultEdit->setAccessibleName(AccessibleName(ui->resultLabel->text()));
}

// Hidden edits and spins are written as well, so the next ReadControls finds in them what the
// model last gave out.
void CToolsDlg::Show(const FormulasDisplay& d)
{
    ShowText(ui->amountEdit, d.amountText);
    ShowText(ui->thirdRateEdit, d.thirdRateText);
    ShowText(ui->rateEdit, d.rateText);
    ShowText(ui->secondAmountEdit, d.secondAmountText);
    ShowText(ui->termEdit, d.termText);
    ShowText(ui->secondRateEdit, d.secondRateText);
    ShowText(ui->resultEdit, d.resultText);
    ui->termSpin->ShowPos(d.termSpinPos);
    ui->rateSpin->ShowPos(d.rateSpinPos);
    ui->secondRateSpin->ShowPos(d.secondRateSpinPos);
    ui->thirdRateSpin->ShowPos(d.thirdRateSpinPos);
}

std::optional<FormulasModel::Inputs> CToolsDlg::ReadControls()
{
    FormulasModel::Inputs in;
    // One reader takes all five amount and rate edits and is asked for its verdict once, after the
    // last of them. A single refused text therefore discards the whole set, even if it is in an
    // edit the formula does not use.
    AmountEditReader amounts;
    in.amountText = amounts(ui->amountEdit);
    in.rateText = amounts(ui->rateEdit);
    // The term goes over twice, as typed here and as a parsed number below.
    in.termText = ui->termEdit->text().toStdString();
    in.secondAmountText = amounts(ui->secondAmountEdit);
    in.secondRateText = amounts(ui->secondRateEdit);
    in.thirdRateText = amounts(ui->thirdRateEdit);
    if (!amounts.ok())
        return std::nullopt;
    // An integer outside the range is still handed on: the formula uses it while the
    // message asks for a better one.
    in.term = ParseIntegerText(ui->termEdit->text());
    // The outcome of this check is not used, so a term outside the limits does not stop the event
    // as a refused amount does. It also comes after the amounts have passed: with both wrong, the
    // function has already returned and the term is not examined.
    ExchangeIntInRange(ui->termEdit, FormulasModel::kMinTerm, FormulasModel::kMaxTerm);
    return in;
}

// The field only tells the model which edit was left; the inputs still carry the contents of them
// all.
void CToolsDlg::OnLeave(FormulasField field)
{
    if (const auto in = ReadControls())
        Show(m.LeaveField(field, *in));
}

void CToolsDlg::OnSpin(FormulasField field)
{
    if (const auto in = ReadControls())
        Show(m.SpinStep(field, *in));
}

void CToolsDlg::OnCalculate()
{
    if (const auto in = ReadControls())
        Show(m.Calculate(*in));
}

void CToolsDlg::OnFinished()
{
    const auto in = ReadControls();
    if (!in)
        return;
    // Finish answers only whether the form may close, so the display is fetched from the model
    // separately. It is shown in both cases: when the answer is false, the form stays open with
    // the model's current texts on it. Figures reads the model directly, so no copy of the results
    // has to be kept here.
    const bool done = m.Finish(*in);
    Show(m.display());
    if (done)
        accept();
}

// A widget that is none of the six input edits matches no branch and runs nothing. The event then
// goes on to the base class in either case.
bool CToolsDlg::eventFilter(QObject* watched, QEvent* event)
{
    OnLeavingField(this, event, handlingFocus, [&] {
        if (watched == ui->amountEdit)
            OnLeave(FormulasField::Amount);
        else if (watched == ui->thirdRateEdit)
            OnLeave(FormulasField::ThirdRate);
        else if (watched == ui->rateEdit)
            OnLeave(FormulasField::Rate);
        else if (watched == ui->secondAmountEdit)
            OnLeave(FormulasField::SecondAmount);
        else if (watched == ui->termEdit)
            OnLeave(FormulasField::Term);
        else if (watched == ui->secondRateEdit)
            OnLeave(FormulasField::SecondRate);
    });
    return QDialog::eventFilter(watched, event);
}

// The formula is a template argument, so the callbacks use it without capturing it. The same value
// selects the document fields on the way in and on the way out, which keeps one formula from
// writing into the fields of another.
template <ToolsFormula formula> void RunFormulaCommand(FormHost& host)
{
    host.RunCalculatorForm<CToolsDlg>(
        FormHost::FormData::Document,
        [&host](CToolsDlg& form) {
            form.Initialize(formula, FormulasFiguresFromDocument(host.Document(), formula));
        },
        [&host](CToolsDlg& form) {
            FormulasFiguresToDocument(form.Figures(), formula, host.Document());
        },
        host.Store(), host.Window());
}

// The header only declares the template, so other files can link only to the instances listed
// here. A further formula needs its own line, or its command fails at link time.
template void RunFormulaCommand<ToolsFormula::FutureValue>(FormHost&);
template void RunFormulaCommand<ToolsFormula::FutureValueOfAnnuity>(FormHost&);
template void RunFormulaCommand<ToolsFormula::PresentValue>(FormHost&);
template void RunFormulaCommand<ToolsFormula::PresentValueOfAnnuity>(FormHost&);
template void RunFormulaCommand<ToolsFormula::AfterTaxYield>(FormHost&);
template void RunFormulaCommand<ToolsFormula::AfterTaxInflationYield>(FormHost&);
template void RunFormulaCommand<ToolsFormula::DividendYield>(FormHost&);
template void RunFormulaCommand<ToolsFormula::RealRateOfReturn>(FormHost&);

} // namespace tallymere
