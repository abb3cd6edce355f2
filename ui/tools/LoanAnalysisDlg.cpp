#include "ui/tools/LoanAnalysisDlg.h"

#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/widgets/SpinButton.h"
#include "ui_LoanAnalysisDlg.h"

#include <QFocusEvent>
#include <QFontMetrics>

namespace tallymere {

namespace {

constexpr int kLoanHelpTopic = 5001;

} // namespace

CLoanAnalysisDlg::CLoanAnalysisDlg(
    const LoanAnalysisFigures& figures, const ConfigStore& store, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CLoanAnalysisDlg>())
    , m(figures)
    , results(figures)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    options[0] = { ui->principalEdit1, ui->termEdit1, ui->rateEdit1, ui->rebateEdit1,
        ui->firstResultEdit1, ui->secondResultEdit1, ui->termSpin1, ui->rateSpin1,
        ui->principalLabel1, ui->rebateLabel1, ui->rebateDollarLabel1, ui->firstResultLabel1,
        ui->secondResultLabel1, ui->principalRadio1, ui->paymentRadio1 };
    options[1] = { ui->principalEdit2, ui->termEdit2, ui->rateEdit2, ui->rebateEdit2,
        ui->firstResultEdit2, ui->secondResultEdit2, ui->termSpin2, ui->rateSpin2,
        ui->principalLabel2, ui->rebateLabel2, ui->rebateDollarLabel2, ui->firstResultLabel2,
        ui->secondResultLabel2, ui->principalRadio2, ui->paymentRadio2 };
    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kLoanHelpTopic; });

    // The label column is as wide as its longest text in either mode, so switching a
    // mode never moves the edits.
    const QFontMetrics metrics(ui->principalLabel1->font());
    int labelWidth = 0;
    for (const QString& text : { tr("Principal:"), tr("Payment:"), tr("Rebate:"), tr("Total Cost:"),
             tr("Equivalent Loan:"), tr("Term:"), tr("Interest Rate:") })
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(text));
    for (int i = 0; i < 2; ++i) {
        OptionWidgets& o = options[static_cast<std::size_t>(i)];
        MarkResultEdit(o.first);
        MarkResultEdit(o.second);
        QSizePolicy keep = o.rebate->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        o.rebate->setSizePolicy(keep);
        o.termSpin->Place(o.term, kMinLoanAnalysisTerm, kMaxLoanAnalysisTerm);
        o.rateSpin->Place(o.rate, 0, 100);
        const QString n = QString::number(i + 1);
        AlignLabelColumn({ o.principalLabel, findChild<QLabel*>(QStringLiteral("termLabel") + n),
                             findChild<QLabel*>(QStringLiteral("rateLabel") + n), o.rebateLabel,
                             o.firstLabel, o.secondLabel },
            labelWidth);
        connect(o.principalRadio, &QRadioButton::clicked, this,
            [this, i] { Show(m.ChooseMode(i, kCalculatePrincipal)); });
        connect(o.paymentRadio, &QRadioButton::clicked, this,
            [this, i] { Show(m.ChooseMode(i, kCalculatePayment)); });
        for (QLineEdit* e : { o.principal, o.term, o.rate, o.rebate, o.first, o.second })
            e->installEventFilter(this);
        for (QLineEdit* e : { o.term, o.rate })
            connect(e, &QLineEdit::textChanged, this, &CLoanAnalysisDlg::OnTextChanged);
    }

    const LoanAnalysisDisplay opened = m.Open();
    Show(opened);
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        options[k].termSpin->SetPos(m.Option(i).term);
        options[k].rateSpin->SetPos(opened.options[k].rateSpinPosition);
    }

    connect(ui->calculateButton, &QPushButton::clicked, this, &CLoanAnalysisDlg::Calculate);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CLoanAnalysisDlg::OnFinished);
}

CLoanAnalysisDlg::~CLoanAnalysisDlg() = default;

std::optional<LoanAnalysisInputs> CLoanAnalysisDlg::ReadControls(bool withMessages)
{
    LoanAnalysisInputs in;
    AmountEditReader amounts(withMessages);
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const OptionWidgets& o = options[k];
        LoanOptionInputs& opt = in.options[k];
        opt.principalText = amounts(o.principal);
        opt.rebateText = amounts(o.rebate);
        opt.rateText = amounts(o.rate);
        opt.firstText = amounts(o.first);
        opt.term = m.Option(i).term;
    }
    if (!amounts.ok())
        return std::nullopt;
    // Both terms are exchanged first; the first that is not a whole number stops the
    // exchange with its message. Without messages such a term is simply not taken yet.
    for (std::size_t k = 0; k < 2; ++k) {
        const auto term = withMessages ? ExchangeInt(options[k].term)
                                       : ParseIntegerText(options[k].term->text());
        if (term)
            in.options[k].term = *term;
        else if (withMessages)
            break;
    }
    return in;
}

void CLoanAnalysisDlg::Show(const LoanAnalysisDisplay& d)
{
    showing = true;
    for (std::size_t k = 0; k < 2; ++k) {
        const OptionWidgets& o = options[k];
        const LoanOptionDisplay& s = d.options[k];
        ShowText(o.principal, s.principalText);
        if (s.termText)
            ShowText(o.term, *s.termText);
        ShowText(o.rate, s.rateText);
        ShowText(o.rebate, s.rebateText);
        ShowText(o.first, s.firstText);
        ShowText(o.second, s.secondText);
        o.principalLabel->setText(tr(s.principalLabel.c_str()));
        o.rebateLabel->setText(tr(s.rebateLabel.c_str()));
        o.rebateDollarLabel->setText(
            s.rebateDollarLabel == "$" ? CurrencyLabel() : tr(s.rebateDollarLabel.c_str()));
        o.firstLabel->setText(tr(s.firstLabel.c_str()));
        o.secondLabel->setText(tr(s.secondLabel.c_str()));
        o.rebate->setVisible(s.rebateVisible);
        o.principalRadio->setChecked(s.principalMode);
        o.paymentRadio->setChecked(!s.principalMode);
    }
    showing = false;
}

void CLoanAnalysisDlg::Calculate()
{
    if (const auto in = ReadControls())
        Show(m.Calculate(*in));
}

void CLoanAnalysisDlg::OnTextChanged()
{
    if (showing || ExchangeMessageShowing() || !m.inputsComplete())
        return;
    // A term being typed may be empty or half a number for a moment: its message waits
    // until the field is left, Calculate or Finished.
    if (const auto in = ReadControls(false))
        Show(m.TextChanged(*in));
}

void CLoanAnalysisDlg::OnFinished()
{
    for (const OptionWidgets& o : options) {
        if (!ExchangeInt(o.term))
            return;
    }
    const auto in = ReadControls();
    if (!in)
        return;
    results = m.Finish(*in);
    accept();
}

bool CLoanAnalysisDlg::eventFilter(QObject* watched, QEvent* event)
{
    OnLeavingField(this, event, handlingFocus, [&] {
        for (int i = 0; i < 2; ++i) {
            const OptionWidgets& o = options[static_cast<std::size_t>(i)];
            const bool amount = watched == o.principal || watched == o.rate || watched == o.rebate;
            const auto in = amount ? ReadControls() : std::nullopt;
            if (amount && !in)
                return;
            if (watched == o.principal)
                Show(m.LeavePrincipal(i, *in));
            else if (watched == o.rate)
                Show(m.LeaveRate(i, *in));
            else if (watched == o.rebate)
                Show(m.LeaveRebate(i, *in));
            else if (watched == o.term || watched == o.first || watched == o.second)
                Calculate();
        }
    });
    return QDialog::eventFilter(watched, event);
}

bool RunLoanAnalysis(QWidget* parent, LoanAnalysisFigures& figures, const ConfigStore& store)
{
    CLoanAnalysisDlg form(figures, store, parent);
    if (form.exec() != QDialog::Accepted)
        return false;
    figures = form.Results();
    return true;
}

} // namespace tallymere
