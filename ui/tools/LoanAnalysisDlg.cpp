/*
 * Runs two loan offers side by side on one model, with every widget and binding held in arrays
 * indexed 0 and 1 by offer. User actions reach the model as events, most of them after
 * ReadControls has copied both offers' edits, and Show then writes the returned display to both
 * offers. The showing flag keeps those writes from starting a new calculation. Results() changes
 * only when Finished succeeds, and RunLoanAnalysis copies it to the caller on that path alone.
 */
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

// The model and results start from the same figures, so Results() returns the opening figures
// until OnFinished replaces them.
CLoanAnalysisDlg::CLoanAnalysisDlg(
    const LoanAnalysisFigures& figures, const ConfigStore& store, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CLoanAnalysisDlg>())
    , m(figures)
    , results(figures)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    edits[0].Bind(this, kLoanOptionEdits[0], kLoanOptionEdits[1]);
    edits[1].Bind(this, kLoanOptionEdits[1], kLoanOptionEdits[0]);
    // The initializers follow the member order of OptionWidgets. Its labels all share one type, so
    // two swapped entries would still compile and put texts on the wrong labels.
    options[0] = { ui->termSpin1, ui->rateSpin1, ui->principalLabel1, ui->rebateLabel1,
        ui->rebateDollarLabel1, ui->firstResultLabel1, ui->secondResultLabel1, ui->principalRadio1,
        ui->paymentRadio1 };
    options[1] = { ui->termSpin2, ui->rateSpin2, ui->principalLabel2, ui->rebateLabel2,
        ui->rebateDollarLabel2, ui->firstResultLabel2, ui->secondResultLabel2, ui->principalRadio2,
        ui->paymentRadio2 };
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
        const BoundEdits<LoanOptionEdit>& e = edits[static_cast<std::size_t>(i)];
        for (QLineEdit* result : e.EditsOf({ EditKind::Result }))
            MarkResultEdit(result);
        // Show hides the rebate edit in some displays. Retaining its size keeps its place in the
        // layout, so the other widgets do not shift when it disappears.
        QSizePolicy keep = e[LoanOptionField::Rebate]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        e[LoanOptionField::Rebate]->setSizePolicy(keep);
        o.termSpin->Place(e[LoanOptionField::Term], kMinLoanAnalysisTerm, kMaxLoanAnalysisTerm);
        o.rateSpin->Place(e[LoanOptionField::Rate], 0, 100);
        // Widget names count from 1 while the arrays count from 0: i = 0 looks up termLabel1 and
        // rateLabel1. findChild returns null if a label in the form is renamed, and the compiler
        // cannot notice that.
        const QString n = QString::number(i + 1);
        AlignLabelColumn({ o.principalLabel, findChild<QLabel*>(QStringLiteral("termLabel") + n),
                             findChild<QLabel*>(QStringLiteral("rateLabel") + n), o.rebateLabel,
                             o.firstLabel, o.secondLabel },
            labelWidth);
        // The signal is clicked, not toggled: setChecked in Show emits toggled but never clicked,
        // so showing a mode does not choose it again.
        connect(o.principalRadio, &QRadioButton::clicked, this,
            [this, i] { Show(m.ChooseMode(i, kCalculatePrincipal)); });
        connect(o.paymentRadio, &QRadioButton::clicked, this,
            [this, i] { Show(m.ChooseMode(i, kCalculatePayment)); });
        for (QLineEdit* edit : e.EditsWhere([](const LoanOptionEdit&) { return true; }))
            edit->installEventFilter(this);
        // textChanged fires for setText as well as for typing, which is why OnTextChanged has to
        // test the showing flag.
        for (LoanOptionField field : { LoanOptionField::Term, LoanOptionField::Rate })
            connect(e[field], &QLineEdit::textChanged, this, &CLoanAnalysisDlg::OnTextChanged);
    }

    // The signals are already connected at this point, so the first fill relies on the showing
    // flag too. Show does not touch the spins; their starting positions are set once, right after
    // it.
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
    for (std::size_t k = 0; k < 2; ++k) {
        if (!edits[k].ReadTexts(in.options[k], withMessages))
            return std::nullopt;
        // Starts from the term the model holds, so an offer whose term text cannot be read below
        // still goes into the calculation with its previous term.
        in.options[k].term = m.Option(static_cast<int>(k)).term;
    }
    // Both terms are exchanged first; the first that is not a whole number stops the
    // exchange with its message. Without messages such a term is simply not taken yet.
    for (std::size_t k = 0; k < 2; ++k) {
        // With "abc" in the first offer and "48" in the second, a pass with messages stops at
        // "abc" and both offers keep their previous terms. Without messages the first keeps its
        // term and the second takes 48.
        QLineEdit* edit = edits[k][LoanOptionField::Term];
        const auto term = withMessages ? ExchangeInt(edit) : ParseIntegerText(edit->text());
        if (term)
            in.options[k].term = *term;
        else if (withMessages)
            break;
    }
    // A bad term still ends here with a value; only a refused amount gives nullopt. A caller that
    // needs valid terms must check them itself, as OnFinished does.
    return in;
}

void CLoanAnalysisDlg::Show(const LoanAnalysisDisplay& d)
{
    // Set around all the writes, because changing a term or rate text would otherwise call
    // OnTextChanged and run the model on a half-updated form.
    showing = true;
    for (std::size_t k = 0; k < 2; ++k) {
        const OptionWidgets& o = options[k];
        const LoanOptionDisplay& s = d.options[k];
        edits[k].Show(s);
        o.principalLabel->setText(tr(s.principalLabel.c_str()));
        o.rebateLabel->setText(tr(s.rebateLabel.c_str()));
        // A "$" from the model is a marker replaced by CurrencyLabel(); any other text goes
        // through tr like the other labels.
        o.rebateDollarLabel->setText(
            s.rebateDollarLabel == "$" ? CurrencyLabel() : tr(s.rebateDollarLabel.c_str()));
        o.firstLabel->setText(tr(s.firstLabel.c_str()));
        o.secondLabel->setText(tr(s.secondLabel.c_str()));
        edits[k][LoanOptionField::Rebate]->setVisible(s.rebateVisible);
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
    // Skips the form's own writes, changes made while an exchange message is up, and texts the
    // model does not yet count as complete.
    if (showing || ExchangeMessageShowing() || !m.inputsComplete())
        return;
    // A term being typed may be empty or half a number for a moment: its message waits
    // until the field is left, Calculate or Finished.
    if (const auto in = ReadControls(false))
        Show(m.TextChanged(*in));
}

void CLoanAnalysisDlg::OnFinished()
{
    // ReadControls would replace a bad term with the previous one, and the form would close on a
    // number the user did not type. Checking both terms first keeps it open instead.
    for (const BoundEdits<LoanOptionEdit>& e : edits) {
        if (!ExchangeInt(e[LoanOptionField::Term]))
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
    // The filter covers both offers' edits, so the loop asks each binding whether the watched edit
    // is its own and skips the offer where it is not.
    OnLeavingField(this, event, handlingFocus, [&] {
        for (int i = 0; i < 2; ++i) {
            const auto field = edits[static_cast<std::size_t>(i)].FieldOf(watched);
            if (!field)
                continue;
            // The term and the two result edits have no event of their own and run the full
            // calculation. Principal, rate and rebate each have a model event that also takes the
            // offer's index.
            if (*field == LoanOptionField::Term || *field == LoanOptionField::First
                || *field == LoanOptionField::Second) {
                Calculate();
                return;
            }
            const auto in = ReadControls();
            // Leaves only the lambda; the event still goes on to the base class below.
            if (!in)
                return;
            if (*field == LoanOptionField::Principal)
                Show(m.LeavePrincipal(i, *in));
            else if (*field == LoanOptionField::Rate)
                Show(m.LeaveRate(i, *in));
            else
                Show(m.LeaveRebate(i, *in));
        }
    });
    return QDialog::eventFilter(watched, event);
}

// Blocks until the form closes. Closing it any other way than Finished returns false and leaves
// the caller's figures untouched.
bool RunLoanAnalysis(QWidget* parent, LoanAnalysisFigures& figures, const ConfigStore& store)
{
    CLoanAnalysisDlg form(figures, store, parent);
    if (form.exec() != QDialog::Accepted)
        return false;
    figures = form.Results();
    return true;
}

} // namespace tallymere
