/*
 * Runs a dialog on what a loan costs beyond its payment, built around one loop: the controls are
 * read into the model's inputs, the model works out a display, and Show writes that display to the
 * edits and the year grid. The constructor opens the model on the figures kept in the store before
 * it connects any signals, so filling the form sets nothing off. Leaving a field, clicking a check
 * box or a table radio, and printing go through the loop again. A control that cannot be read
 * stops the loop before the model is run. Figures reach the store only on finishing.
 */
#include "ui/mortgage/LoanCostsDlg.h"

#include "core/document/ConfigStore.h"
#include "core/support/AmountText.h"
#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui_LoanCostsDlg.h"

#include <QFocusEvent>

namespace tallymere {

namespace {

constexpr int kLoanCostsHelpTopic = 5021;

// The model's messages, for the translator: the form shows them through
// QCoreApplication::translate("LoanCostModel", ...).
[[maybe_unused]] const char* const kModelTexts[] = {
    QT_TRANSLATE_NOOP("LoanCostModel", "The points must be 0 to 100 percent of the principal."),
    QT_TRANSLATE_NOOP("LoanCostModel", "A fee must be an amount of 0 or more."),
    QT_TRANSLATE_NOOP("LoanCostModel",
        "The odd days must be 0 or more and fewer than the days of a period: 30 for monthly, 14 "
        "for bi-weekly and 7 for weekly payments."),
    QT_TRANSLATE_NOOP("LoanCostModel",
        "The tax, the insurance and the home's value must be amounts of 0 or more."),
    QT_TRANSLATE_NOOP("LoanCostModel", "The mortgage insurance must be 0 to 100 percent."),
};

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A message is looked up by its exact English text, so one worded differently from its entry in
// kModelTexts is shown untranslated.
QString ModelText(const std::string& text)
{
    return QCoreApplication::translate("LoanCostModel", text.c_str());
}

// The grid's columns after the year.
constexpr int kPaymentsColumn = 1;
// The values are the grid's own column numbers, which start at 1; the year is set as the row's
// heading and takes no column.
constexpr int kInterestColumn = 2;
constexpr int kPrincipalColumn = 3;
constexpr int kBalanceColumn = 4;

} // namespace

// The model gets the loan and the plan before the body runs, while the costs only arrive with
// Open. isLoan is kept because it picks both the window title and the store section that the
// figures are loaded from and saved to.
CLoanCostsDlg::CLoanCostsDlg(
    const MortgageFigures& loan, const PlanFigures& plan, ConfigStore& configStore, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CLoanCostsDlg>())
    , store(configStore)
    , m(loan, plan)
    , isLoan(loan.isLoan)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kLoanCostsHelpTopic; });

    // These edits are written by Show and never read back: ReadControls takes nothing from them.
    for (QLineEdit* e : { ui->amountFinancedEdit, ui->financeChargeEdit, ui->totalOfPaymentsEdit,
             ui->aprEdit, ui->effectiveRateEdit, ui->prepaidChargesEdit, ui->financedChargesEdit,
             ui->paymentEdit, ui->taxPartEdit, ui->insurancePartEdit, ui->mortgageInsurancePartEdit,
             ui->totalEdit, ui->rangeInterestEdit, ui->rangePrincipalEdit, ui->rangeBalanceEdit })
        MarkResultEdit(e);
    // Every control is named by its label; the fee lines' check boxes by their fee.
    for (QLabel* label : findChildren<QLabel*>()) {
        // The mnemonic and the colon are stripped, so "&Mortgage insurance (% a year):" names its
        // edit "Mortgage insurance (% a year)". A label without a buddy is passed over.
        if (QWidget* buddy = label->buddy())
            buddy->setAccessibleName(
                label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    }
    ui->fee1FinancedCheck->setAccessibleName(tr("Fee 1 financed"));
    ui->fee2FinancedCheck->setAccessibleName(tr("Fee 2 financed"));
    ui->fee3FinancedCheck->setAccessibleName(tr("Fee 3 financed"));
    ui->disclosureGroup->setTitle(tr("Truth in Lending disclosure"));

    CVCF1* g = ui->yearGrid;
    g->SetColumnCount(4);
    g->SetColumnHeading(kPaymentsColumn, tr("Payments"));
    g->SetColumnHeading(kInterestColumn, tr("Interest"));
    g->SetColumnHeading(kPrincipalColumn, tr("Principal"));
    g->SetColumnHeading(kBalanceColumn, tr("Balance"));
    g->SetWholeColumn(kPaymentsColumn);
    g->SetFileStore(&store);

    setWindowTitle(isLoan ? tr("Loan Costs - Loan") : tr("Loan Costs - Mortgage"));
    // LoadFields fills in what the section of this mode holds, and Open turns the figures into the
    // first display.
    LoanCostFigures figures;
    LoadFields<LoanCostFigures>(store, LoanCostsSection(isLoan), kLoanCostFields, figures);
    Show(m.Open(figures));
    ui->pointsEdit->setFocus();

    // Only the edits the user types in are watched; leaving a result edit gives nothing to
    // recalculate.
    for (QLineEdit* e : { ui->pointsEdit, ui->fee1Edit, ui->fee2Edit, ui->fee3Edit, ui->oddDaysEdit,
             ui->taxEdit, ui->insuranceEdit, ui->homeValueEdit, ui->mortgageInsuranceEdit,
             ui->rangeFromEdit, ui->rangeToEdit })
        e->installEventFilter(this);
    // clicked is sent for the user's clicks but not for setChecked, so Show can set these boxes
    // freely. With toggled instead, a box changed by Show would call Calculate, which calls Show
    // again.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*> { ui->fee1FinancedCheck,
             ui->fee2FinancedCheck, ui->fee3FinancedCheck, ui->withPlanCheck })
        connect(b, &QAbstractButton::clicked, this, [this] { Calculate(); });
    connect(ui->calendarYearRadio, &QRadioButton::clicked, this, [this] { OnTable(false); });
    connect(ui->loanYearRadio, &QRadioButton::clicked, this, [this] { OnTable(true); });
    connect(ui->printButton, &QPushButton::clicked, this, &CLoanCostsDlg::OnPrint);
    connect(
        ui->csvButton, &QPushButton::clicked, this, [this] { ui->yearGrid->ExportWithDialog(); });
    connect(ui->finishedButton, &QPushButton::clicked, this, &CLoanCostsDlg::OnFinished);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CLoanCostsDlg::~CLoanCostsDlg() = default;

CVCF1* CLoanCostsDlg::grid() const
{
    return ui->yearGrid;
}

// The integers are exchanged first and one at a time: the first that fails ends the read before
// the others are tried, so the user gets one message and not three.
std::optional<LoanCostModel::Inputs> CLoanCostsDlg::ReadControls()
{
    const auto oddDays = ExchangeInt(ui->oddDaysEdit);
    if (!oddDays)
        return std::nullopt;
    const auto from = ExchangeInt(ui->rangeFromEdit);
    if (!from)
        return std::nullopt;
    const auto to = ExchangeInt(ui->rangeToEdit);
    if (!to)
        return std::nullopt;
    // Amounts and percents as the number format reads them, in the core's form.
    AmountEditReader amount;
    // One reader serves all the amounts and is asked once, after the last of them. A failed amount
    // discards the whole set, so a half-filled Inputs never leaves this function.
    LoanCostModel::Inputs in;
    in.pointsText = amount(ui->pointsEdit);
    // The index alone ties a fee's edit to its check box and to its place in the inputs, so both
    // arrays must keep the same order. A further fee line needs an entry in each of them, here and
    // in Show, or the loop would run past their end.
    QLineEdit* fees[] = { ui->fee1Edit, ui->fee2Edit, ui->fee3Edit };
    const QCheckBox* financed[]
        = { ui->fee1FinancedCheck, ui->fee2FinancedCheck, ui->fee3FinancedCheck };
    for (std::size_t i = 0; i < kLoanCostFeeLines; ++i) {
        in.feeTexts[i] = amount(fees[i]);
        in.feeFinanced[i] = financed[i]->isChecked();
    }
    in.oddDays = *oddDays;
    in.taxText = amount(ui->taxEdit);
    in.insuranceText = amount(ui->insuranceEdit);
    in.homeValueText = amount(ui->homeValueEdit);
    in.mortgageInsuranceText = amount(ui->mortgageInsuranceEdit);
    if (!amount.ok())
        return std::nullopt;
    in.withPlan = ui->withPlanCheck->isChecked();
    // Reading one radio is enough: when the loan year is not chosen, the table goes by calendar
    // year.
    in.loanYears = ui->loanYearRadio->isChecked();
    in.rangeFrom = *from;
    in.rangeTo = *to;
    return in;
}

// Writes the whole display, inputs as well as results, so what the user typed is replaced by the
// model's own text for it.
void CLoanCostsDlg::Show(const LoanCostModel::Display& d)
{
    showing = true;
    ShowText(ui->pointsEdit, d.pointsText);
    QLineEdit* fees[] = { ui->fee1Edit, ui->fee2Edit, ui->fee3Edit };
    QCheckBox* financed[] = { ui->fee1FinancedCheck, ui->fee2FinancedCheck, ui->fee3FinancedCheck };
    for (std::size_t i = 0; i < kLoanCostFeeLines; ++i) {
        ShowText(fees[i], d.feeTexts[i]);
        financed[i]->setChecked(d.feeFinanced[i]);
    }
    ShowText(ui->oddDaysEdit, d.oddDaysText);
    ShowText(ui->taxEdit, d.taxText);
    ShowText(ui->insuranceEdit, d.insuranceText);
    ShowText(ui->homeValueEdit, d.homeValueText);
    ShowText(ui->mortgageInsuranceEdit, d.mortgageInsuranceText);
    // In the Canadian case the percentage is a premium and otherwise a yearly rate, so the label
    // has to follow the model's display.
    ui->mortgageInsuranceLabel->setText(d.canadian ? tr("&Mortgage insurance premium (%):")
                                                   : tr("&Mortgage insurance (% a year):"));
    // The constructor named the edit after the label before this wording was set, so the name is
    // taken again here; otherwise a screen reader would go on reading out the earlier one.
    ui->mortgageInsuranceEdit->setAccessibleName(
        ui->mortgageInsuranceLabel->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    ui->withPlanCheck->setChecked(d.withPlan);
    ui->withPlanCheck->setEnabled(d.planEnabled);
    // With a plan the tool tip is emptied, which also clears a hint left by an earlier display.
    ui->withPlanCheck->setToolTip(d.planEnabled
            ? QString()
            : tr("There is no plan for this loan: Extra Payments... on the mortgage form makes "
                 "one."));
    ui->calendarYearRadio->setChecked(!d.loanYears);
    ui->loanYearRadio->setChecked(d.loanYears);
    ShowText(ui->rangeFromEdit, d.rangeFromText);
    ShowText(ui->rangeToEdit, d.rangeToText);

    ShowText(ui->amountFinancedEdit, d.amountFinancedText);
    ShowText(ui->financeChargeEdit, d.financeChargeText);
    ShowText(ui->totalOfPaymentsEdit, d.totalOfPaymentsText);
    // The rates are "10.262 %": their figures in the number format's marks.
    for (const auto& [edit, text] : { std::pair { ui->aprEdit, &d.aprText },
             std::pair { ui->effectiveRateEdit, &d.effectiveRateText } }) {
        // The text is set only when it differs, since setText would lose the cursor position and
        // the selection.
        if (const QString shown = ShownFigures(*text); edit->text() != shown)
            edit->setText(shown);
    }
    ShowText(ui->prepaidChargesEdit, d.prepaidChargesText);
    ShowText(ui->financedChargesEdit, d.financedChargesText);
    ShowText(ui->paymentEdit, d.paymentText);
    ShowText(ui->taxPartEdit, d.taxPartText);
    ShowText(ui->insurancePartEdit, d.insurancePartText);
    ShowText(ui->mortgageInsurancePartEdit, d.mortgageInsurancePartText);
    ShowText(ui->totalEdit, d.totalText);
    QString ends;
    // At most one note is shown. A known last payment comes first; failing that, a Canadian loan
    // gets the note on financing, but only with both a financed charge and an insurance percentage
    // above zero. Otherwise the label is cleared, and SummaryText then leaves the line out.
    if (d.insuranceEndsPayment > 0)
        ends = tr("Mortgage insurance ends with payment %1 (%2), the last that carries it.")
                   .arg(d.insuranceEndsPayment)
                   .arg(ShownCoreDate(d.insuranceEndsDateText));
    else if (d.canadian && m.costs().financedCharges > 0 && m.figures().mortgageInsurance > 0)
        ends = tr("The mortgage insurance premium is financed with the principal.");
    ui->insuranceEndsLabel->setText(ends);
    ShowText(ui->rangeInterestEdit, d.rangeInterestText);
    ShowText(ui->rangePrincipalEdit, d.rangePrincipalText);
    ShowText(ui->rangeBalanceEdit, d.rangeBalanceText);
    // The limit comes from the calculated schedule and is renewed with each display: 360 payments
    // give "Payments 1 to 360.", and no payments give no tool tip.
    const QString rangeNote = d.payments > 0 ? tr("Payments 1 to %1.").arg(d.payments) : QString();
    for (QLineEdit* e : { ui->rangeFromEdit, ui->rangeToEdit })
        e->setToolTip(rangeNote);
    ui->messageLabel->setText(ModelText(d.message));
    ui->messageLabel->setVisible(!d.message.empty());
    FillGrid(d);
    showing = false;
}

void CLoanCostsDlg::FillGrid(const LoanCostModel::Display& d)
{
    CVCF1* g = ui->yearGrid;
    // Pairs with EndUpdate at the end, so nothing in between may return early.
    g->BeginUpdate();
    g->SetCornerHeading(d.loanYears ? tr("Loan year") : tr("Calendar year"));
    const int count = static_cast<int>(d.rows.size());
    // One row more than there are years, for the total: 25 years give 26 rows with the total in
    // row 26. An empty table gets no rows at all, not a lone total.
    g->SetRowCount(count > 0 ? count + 1 : 0);
    // Shared by the years and the total, so that their figures land in the same columns.
    const auto fill = [g](int row, const CostYearRow& r) {
        g->SetCellNumber(row, kPaymentsColumn, r.payments);
        g->SetCellNumber(row, kInterestColumn, r.interest);
        g->SetCellNumber(row, kPrincipalColumn, r.principal);
        g->SetCellNumber(row, kBalanceColumn, r.balance);
    };
    for (int i = 0; i < count; ++i) {
        const CostYearRow& r = d.rows[static_cast<std::size_t>(i)];
        // Grid rows count from 1 and d.rows from 0, so the year at index 0 goes to row 1.
        g->SetRowHeading(i + 1, QString::number(r.year));
        fill(i + 1, r);
    }
    if (count > 0) {
        g->SetRowHeading(count + 1, tr("Total"));
        // The totals come ready from the model; nothing is added up here.
        fill(count + 1, d.totals);
    }
    g->EndUpdate();
}

void CLoanCostsDlg::Calculate()
{
    if (const auto in = ReadControls())
        Show(m.Calculate(*in));
}

// The other inputs go along with the choice, so a figure typed but not yet calculated already
// counts in the table the user switches to.
void CLoanCostsDlg::OnTable(bool loanYears)
{
    if (const auto in = ReadControls())
        Show(m.ChooseTable(loanYears, *in));
}

// Describes the model's current display and not the edits, so a caller that wants the latest
// typing must calculate first, as PrintTo does. The note on mortgage insurance is the exception:
// it is read from its label, which Show fills.
QString CLoanCostsDlg::SummaryText() const
{
    // Each line translated whole, then its figures put in the number format's marks once
    // (the printout takes the text as shown: "10,262 %" read again would be 10 262).
    const auto shown = [](const std::string& text) { return ShownFigures(text); };
    const LoanCostModel::Display& d = m.display();
    const MortgageFigures& loan = m.loan();
    const std::int32_t code = loan.frequencyCode;
    // A code that is neither weekly nor bi-weekly reads as monthly.
    const QString frequency = code == kWeekly ? tr("weekly")
        : code == kBiWeekly                   ? tr("bi-weekly")
                                              : tr("monthly");
    // The values go into a single arg call, which replaces the markers in one pass; with chained
    // calls, a piece of an inserted text that looks like a marker could be replaced too.
    QStringList lines { windowTitle(),
        tr("%1 at %2 % over %3 years, %4 payments")
            .arg(shown(FormatAmount(loan.principal)), shown(FormatAmount(loan.annualRate)),
                QString::number(ClampTermYears(loan.termYears)), frequency) };
    if (d.withPlan)
        lines << tr("On the schedule of the plan of Extra Payments and Rate Changes");
    lines << tr("Points: %1 %").arg(shown(d.pointsText));
    for (std::size_t i = 0; i < kLoanCostFeeLines; ++i) {
        // A fee of zero is left out, but the others keep the number of their edit: with only the
        // first and third filled in, the lines read Fee 1 and Fee 3.
        if (ParseAmount(d.feeTexts[i]) == 0)
            continue;
        lines << (d.feeFinanced[i] ? tr("Fee %1: %2, financed") : tr("Fee %1: %2, paid at closing"))
                     .arg(QString::number(i + 1), shown(d.feeTexts[i]));
    }
    lines << tr("Odd days: %1").arg(Text(d.oddDaysText));
    // With a message the text ends here, so the printout gives the reason in place of the results.
    if (!d.message.empty()) {
        lines << ModelText(d.message);
        return lines.join(QLatin1Char('\n'));
    }
    // The empty strings make blank lines, one before the disclosure and one before the cost of a
    // payment.
    lines << tr("Prepaid finance charges: %1").arg(shown(d.prepaidChargesText))
          << tr("Financed charges: %1").arg(shown(d.financedChargesText)) << QString()
          << tr("Truth in Lending disclosure")
          << tr("Amount Financed: %1").arg(shown(d.amountFinancedText))
          << tr("Finance Charge: %1").arg(shown(d.financeChargeText))
          << tr("Total of Payments: %1").arg(shown(d.totalOfPaymentsText))
          << tr("Annual Percentage Rate: %1").arg(shown(d.aprText))
          << tr("Effective rate of the total cost: %1").arg(shown(d.effectiveRateText)) << QString()
          << tr("Cost of a payment: payment %1, property tax %2, home insurance %3, mortgage "
                "insurance %4, total %5")
                 .arg(shown(d.paymentText), shown(d.taxPartText), shown(d.insurancePartText),
                     shown(d.mortgageInsurancePartText), shown(d.totalText));
    if (!ui->insuranceEndsLabel->text().isEmpty())
        lines << ui->insuranceEndsLabel->text();
    // An empty interest text means the range has no figures, and the whole line is dropped with
    // it.
    if (!d.rangeInterestText.empty())
        lines << tr("Payments %1 to %2: interest %3, principal %4, balance after %5")
                     .arg(Text(d.rangeFromText), Text(d.rangeToText), shown(d.rangeInterestText),
                         shown(d.rangePrincipalText), shown(d.rangeBalanceText));
    return lines.join(QLatin1Char('\n'));
}

// Calculates first, so that the heading and the table both follow the edits as they stand, even
// after a change not yet calculated. If the controls cannot be read, nothing goes into the job.
void CLoanCostsDlg::PrintTo(PrintJob& job)
{
    const auto in = ReadControls();
    if (!in)
        return;
    Show(m.Calculate(*in));
    ui->yearGrid->RunPrintSequence(job, kBalanceColumn, SummaryText(), true);
}

void CLoanCostsDlg::OnPrint()
{
    // This read only tests the controls, so that an unreadable number stops here, before a printer
    // is asked for. PrintTo reads them again for their values.
    if (!ReadControls())
        return;
    std::unique_ptr<PrintJob> job
        = startPrintJob ? startPrintJob() : PrintJob::Start(this, false, windowTitle());
    // A null job, whichever way it was asked for, means nothing is printed.
    if (job)
        PrintTo(*job);
}

void CLoanCostsDlg::OnFinished()
{
    // An unreadable control keeps the form open with nothing saved.
    const auto in = ReadControls();
    if (!in)
        return;
    // Uses the same section and field list as the load in the constructor; the two must stay
    // matched for the figures to come back next time.
    SaveFields<LoanCostFigures>(store, LoanCostsSection(isLoan), kLoanCostFields, m.Finish(*in));
    accept();
}

bool CLoanCostsDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Whichever watched edit is left, the whole form is calculated. The event still goes on to the
    // base class.
    OnLeavingField(this, event, handlingFocus, [this] { Calculate(); });
    return QDialog::eventFilter(watched, event);
}

} // namespace tallymere
