/*
 * Runs a form in which a prepayment plan is typed and its effect on a mortgage is shown as
 * figures, a schedule grid and a chart. ReadControls gathers the widgets into the model's inputs,
 * the model calculates, and Show writes the resulting display back over the whole form; button
 * clicks, table edits and leaving a typed field all go round this loop through Calculate. The flag
 * showing is up while code fills the tables, so that their change signals do not start the loop
 * again. Input that cannot be read stops the loop before the model is touched. The caller's plan
 * is replaced only when the form finishes without a refusal.
 */
#include "ui/mortgage/PrepaymentPlanDlg.h"
#include "ui/platform/services/Appearance.h"

#include "core/mortgage/PlanSummary.h"

#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui/platform/widgets/VtChart.h"
#include "ui_PrepaymentPlanDlg.h"

#include <QApplication>
#include <QColor>
#include <QFocusEvent>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidget>

namespace tallymere {

namespace {

constexpr int kPlanHelpTopic = 5004;

// The columns of the one-time extras and rate changes tables.
constexpr int kWhenColumn = 0;
// ShowEntries uses both column numbers as indexes into a two-element array, so they must stay 0
// and 1 unless that array changes with them.
constexpr int kValueColumn = 1;

// For texts that need no translation, such as typed entries and row labels; the model's worded
// texts go through ModelText instead.
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The plan model's fixed texts, for the translation files; a text with figures in it is
// shown as the model words it.
[[maybe_unused]] constexpr const char* kPlanModelTexts[] = {
    QT_TRANSLATE_NOOP("Model", "Type a payment number or a date."),
    QT_TRANSLATE_NOOP("Model", "An amount must not be negative."),
    QT_TRANSLATE_NOOP("Model", "The regular extra must be an amount of 0 or more."),
    QT_TRANSLATE_NOOP("Model", "The yearly extra must be an amount of 0 or more."),
    QT_TRANSLATE_NOOP("Model", "A new rate must be from 0 to 100."),
    QT_TRANSLATE_NOOP("Model", "1 entry falls outside this mortgage"),
    QT_TRANSLATE_NOOP("Model", "%1 entries fall outside this mortgage"),
    QT_TRANSLATE_NOOP("Model", "Payment after the last change: %1"),
    QT_TRANSLATE_NOOP("Model", "The payment rose to %1 at payment %2 to end within the term."),
    QT_TRANSLATE_NOOP("Model", "The first payment must be on or before %1."),
    QT_TRANSLATE_NOOP("Model", "Nothing to pay off."),
    // Why a row of the tables is refused or left out (PrepaymentPlanModel.cpp).
    QT_TRANSLATE_NOOP(
        "Model", "\"%1\" is neither a payment number nor a date (YYYY-MM-DD or MM/YY)."),
    QT_TRANSLATE_NOOP(
        "Model", "\"%1\" is neither a payment number nor a date (YYYY-MM-DD or DD/MM/YY)."),
    QT_TRANSLATE_NOOP("Model", "\"%1\" is not a rate."),
    QT_TRANSLATE_NOOP("Model", "\"%1\" is not an amount."),
    QT_TRANSLATE_NOOP("Model",
        "%1 is before the first payment (%2): the entry is kept and left out of the figures."),
    QT_TRANSLATE_NOOP("Model",
        "%1 is after the last payment (%2): the entry is kept and left out of the figures."),
    QT_TRANSLATE_NOOP("Model",
        "Payment %1 is past the last payment, %2: the entry is kept and left out of the "
        "figures."),
    // The yearly extra's months.
    QT_TRANSLATE_NOOP("Model", "January"),
    QT_TRANSLATE_NOOP("Model", "February"),
    QT_TRANSLATE_NOOP("Model", "March"),
    QT_TRANSLATE_NOOP("Model", "April"),
    QT_TRANSLATE_NOOP("Model", "May"),
    QT_TRANSLATE_NOOP("Model", "June"),
    QT_TRANSLATE_NOOP("Model", "July"),
    QT_TRANSLATE_NOOP("Model", "August"),
    QT_TRANSLATE_NOOP("Model", "September"),
    QT_TRANSLATE_NOOP("Model", "October"),
    QT_TRANSLATE_NOOP("Model", "November"),
    QT_TRANSLATE_NOOP("Model", "December"),
    // The patterns of the notes, the rate statement and the printed summary
    // (core/mortgage/PrepaymentPlanModel.cpp, core/mortgage/PlanSummary.cpp).
    QT_TRANSLATE_NOOP("Model", "Mortgage: %1 at %2 % over %3 years"),
    QT_TRANSLATE_NOOP("Model", "Loan: %1 at %2 % over %3 years"),
    QT_TRANSLATE_NOOP("Model", "monthly"),
    QT_TRANSLATE_NOOP("Model", "bi-weekly"),
    QT_TRANSLATE_NOOP("Model", "weekly"),
    QT_TRANSLATE_NOOP("Model", "Canada (compounded twice a year)"),
    QT_TRANSLATE_NOOP("Model", "United States"),
    QT_TRANSLATE_NOOP("Model", "exactly at every payment frequency"),
    QT_TRANSLATE_NOOP("Model", "first payment %1"),
    QT_TRANSLATE_NOOP("Model", "This plan was made for monthly payments from %1"),
    QT_TRANSLATE_NOOP("Model", "This plan was made for bi-weekly payments from %1"),
    QT_TRANSLATE_NOOP("Model", "This plan was made for weekly payments from %1"),
    QT_TRANSLATE_NOOP("Model", ", now monthly from %1: "),
    QT_TRANSLATE_NOOP("Model", ", now bi-weekly from %1: "),
    QT_TRANSLATE_NOOP("Model", ", now weekly from %1: "),
    QT_TRANSLATE_NOOP("Model", "1 entry moved to the payment on or after the date it stood for"),
    QT_TRANSLATE_NOOP(
        "Model", "%1 entries moved to the payments on or after the dates they stood for"),
    QT_TRANSLATE_NOOP(
        "Model", "the regular extra starts with the payment on or after its first date"),
    QT_TRANSLATE_NOOP("Model", "the yearly extra keeps its month"),
    QT_TRANSLATE_NOOP("Model", " and "),
    QT_TRANSLATE_NOOP("Model", "Regular extra: %1 from payment %2"),
    QT_TRANSLATE_NOOP("Model", "Yearly extra: %1 with payment %2"),
    QT_TRANSLATE_NOOP("Model", "One-time extra: %1 at %2 (not an entry)"),
    QT_TRANSLATE_NOOP("Model", "One-time extra: %1 on payment %2, %3"),
    QT_TRANSLATE_NOOP("Model", "One-time extra: %1 on payment %2"),
    QT_TRANSLATE_NOOP("Model", "One-time extra: %1 on %2"),
    QT_TRANSLATE_NOOP("Model", "Rate change: %1 % at %2 (not an entry)"),
    QT_TRANSLATE_NOOP("Model", "Rate change: %1 % on payment %2, %3"),
    QT_TRANSLATE_NOOP("Model", "Rate change: %1 % on payment %2"),
    QT_TRANSLATE_NOOP("Model", "Rate change: %1 % on %2"),
    QT_TRANSLATE_NOOP("Model", " (not in plan)"),
    QT_TRANSLATE_NOOP("Model", "After an extra: keep the term, lower the payment"),
    QT_TRANSLATE_NOOP("Model", "After an extra: keep the payment, shorten the term"),
    QT_TRANSLATE_NOOP("Model", "To the cent"),
    QT_TRANSLATE_NOOP("Model", "Accelerated payments"),
    QT_TRANSLATE_NOOP("Model", "Scheduled payment: %1"),
    QT_TRANSLATE_NOOP("Model", "Payments: %1 (without extras %2, saved %3)"),
    QT_TRANSLATE_NOOP("Model", "Payoff date: %1, last payment %2"),
    QT_TRANSLATE_NOOP("Model", "Total interest: %1 (without extras %2, saved %3)"),
    QT_TRANSLATE_NOOP("Model",
        "From payment %1 (%2): %3 % a year compounded twice a year, %4 % a payment, effective "
        "%5 % a year"),
    QT_TRANSLATE_NOOP("Model",
        "From payment %1 (%2): %3 % a year compounded monthly, %4 % a payment, effective %5 % "
        "a year"),
    QT_TRANSLATE_NOOP("Model",
        "From payment %1 (%2): %3 % a year compounded bi-weekly, %4 % a payment, effective %5 "
        "% a year"),
    QT_TRANSLATE_NOOP("Model",
        "From payment %1 (%2): %3 % a year compounded weekly, %4 % a payment, effective %5 % "
        "a year"),
};

// The grid's column headings (PlanColumnHeadings), looked up by the form's tr().
[[maybe_unused]] constexpr const char* kPlanColumnTexts[] = {
    QT_TRANSLATE_NOOP("tallymere::CPrepaymentPlanDlg", "Payment"),
    QT_TRANSLATE_NOOP("tallymere::CPrepaymentPlanDlg", "Extra"),
    QT_TRANSLATE_NOOP("tallymere::CPrepaymentPlanDlg", "Interest"),
    QT_TRANSLATE_NOOP("tallymere::CPrepaymentPlanDlg", "Principal"),
    QT_TRANSLATE_NOOP("tallymere::CPrepaymentPlanDlg", "Balance"),
};

// A text of the plan's model, in the language on screen.
QString ModelText(const std::string& text)
{
    // The context "Model" must match the one in kPlanModelTexts, and the wording must match
    // character for character. A text with no translation comes back unchanged, so a mismatch
    // shows as English on a translated screen.
    return QCoreApplication::translate("Model", text.c_str());
}

// A table cell that was never given an item has a null item and reads as empty, the same as a cell
// holding only blanks. The trimming means that spaces typed around a date or number never reach
// the model.
std::string CellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().trimmed().toStdString() : std::string();
}

// The rows as typed, the amount or rate in the core's form (read by amounts, which
// refuses a text the number format cannot read without guessing).
std::vector<PrepaymentPlanModel::EntryText> TableEntries(
    QTableWidget* table, AmountEditReader& amounts)
{
    // One entry per table row, in table order, with blank rows included. RefuseEntry later looks
    // up the model's row by the table's row number, so skipping a row here would point its message
    // at the wrong entry.
    std::vector<PrepaymentPlanModel::EntryText> entries;
    for (int row = 0; row < table->rowCount(); ++row)
        entries.push_back({ CellText(table, row, kWhenColumn), amounts(table, row, kValueColumn) });
    return entries;
}

// The grid rule of the form's small tables: the arrow keys move, typing or F2 edits, and
// Tab leaves the table (one Tab stop).
void SetUpEntryTable(QTableWidget* table, const QString& valueHeading)
{
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels(
        { QCoreApplication::translate("CPrepaymentPlanDlg", "Payment or date"), valueHeading });
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(kWhenColumn, QHeaderView::Stretch);
    table->verticalHeader()->setVisible(false);
    table->setTabKeyNavigation(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::DoubleClicked);
}

// An empty note means that the row counts in the plan. ShowEntries relies on that emptiness to
// choose the text colour, so a new state that is left out of the figures needs a note here.
QString EntryNote(PrepaymentPlanModel::EntryState state)
{
    using State = PrepaymentPlanModel::EntryState;
    switch (state) {
    case State::InPlan:
        return {};
    case State::OutOfPlan:
        return QCoreApplication::translate("CPrepaymentPlanDlg",
            "Not in the plan: the payment number or date is outside the payments. It is kept "
            "and left out of the figures.");
    case State::Invalid:
        return QCoreApplication::translate("CPrepaymentPlanDlg",
            "Not an entry: type a payment number or a date and an amount, or remove the row. "
            "It is kept as typed and left out of the figures.");
    }
    return {};
}

} // namespace

CPrepaymentPlanDlg::CPrepaymentPlanDlg(const MortgageFigures& mortgage, const PlanFigures& plan,
    const ConfigStore& store, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CPrepaymentPlanDlg>())
    , m(mortgage, plan)
    , results(plan)
    , isLoan(mortgage.isLoan)
{
    // Must come first: the ui pointers used in the rest of the constructor are set by this call.
    ui->setupUi(this);
    SetUpFormFrame(this);
    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kPlanHelpTopic; });

    // These edits are output only: Show writes them and ReadControls never reads them.
    for (QLineEdit* e : { ui->scheduledPaymentEdit, ui->paymentsEdit, ui->payoffDateEdit,
             ui->lastPaymentEdit, ui->totalInterestEdit, ui->plainPaymentsEdit,
             ui->plainInterestEdit, ui->paymentsSavedEdit, ui->interestSavedEdit })
        MarkResultEdit(e);
    // Every control is named by its label, the tables and the grid by theirs.
    for (QLabel* label : findChildren<QLabel*>()) {
        // A label without a buddy is skipped. The mnemonic sign and the colon are removed, so a
        // label "&Amount:" would name its edit "Amount".
        if (QWidget* buddy = label->buddy())
            buddy->setAccessibleName(
                label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    }
    ui->rateStatementLabel->setAccessibleName(tr("Rate statement"));
    ui->notesLabel->setAccessibleName(tr("Notes on the results"));

    // Both tables need their two columns before the first Show, since ShowEntries puts items into
    // columns 0 and 1.
    SetUpEntryTable(ui->onceTable, tr("Amount"));
    SetUpEntryTable(ui->rateTable, tr("Yearly rate"));

    CVCF1* g = ui->scheduleGrid;
    const std::vector<std::string> headings = PlanColumnHeadings();
    // The grid counts its columns from 1 while the headings count from 0, hence the + 1. The
    // number and order of the headings must agree with the five value lists that FillGrid writes.
    g->SetColumnCount(static_cast<int>(headings.size()));
    for (std::size_t c = 0; c < headings.size(); ++c)
        g->SetColumnHeading(static_cast<int>(c) + 1, tr(headings[c].c_str()));
    g->SetCornerHeading(tr("Date"));
    // Every column in view at the form's size; the graph takes what is left.
    g->setMinimumWidth(g->sizeHint().width());
    // A spreadsheet keys the rows by the payment's number and its ISO date.
    g->SetCsvLead({ tr("No."), tr("Date") }, [this](int row) {
        // The schedule is fetched at the time of the call, so an export follows the latest
        // calculation. Dates are indexed by payment number, without subtracting 1: with 360 rows
        // and 361 dates, row 360 reads dates[360], while row 361 gets its number and an empty
        // date.
        const PlanSchedule& s = m.schedule();
        if (row < 1 || row > s.rows || static_cast<std::size_t>(row) >= s.dates.size())
            return QStringList { QString::number(row), QString() };
        return QStringList { QString::number(row),
            QString::fromStdString(IsoDateText(s.dates[static_cast<std::size_t>(row)])) };
    });

    setWindowTitle(isLoan ? tr("Extra Payments and Rate Changes - Loan")
                          : tr("Extra Payments and Rate Changes"));
    // The first fill and the first focus come before the event filters and the connections below,
    // so opening the form cannot set off a recalculation or a message.
    Show(m.Open());
    ui->regularExtraEdit->setFocus();

    // These typed fields recalculate when the user leaves them, through eventFilter, and not at
    // every keystroke.
    for (QLineEdit* e : { ui->regularExtraEdit, ui->regularFromEdit, ui->yearlyExtraEdit })
        e->installEventFilter(this);
    // The signal activated comes only from a choice by the user. With currentIndexChanged, the
    // setCurrentIndex in Show would call Calculate, which calls Show again.
    connect(ui->yearlyPaymentCombo, &QComboBox::activated, this, [this] { Calculate(); });
    // For the same reason these use clicked and not toggled: setChecked in Show does not emit
    // clicked.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*> {
             ui->keepPaymentRadio, ui->recastRadio, ui->centsCheck, ui->acceleratedCheck })
        connect(b, &QAbstractButton::clicked, this, [this] { Calculate(); });
    // Tables have no signal limited to the user's edits: itemChanged also fires when code sets a
    // text, a colour or a tooltip. The handler therefore has to test showing itself.
    for (QTableWidget* t : { ui->onceTable, ui->rateTable })
        connect(t, &QTableWidget::itemChanged, this, [this, t](QTableWidgetItem* item) {
            if (showing)
                return;
            // A text the number format refuses has said so already.
            if (Calculate())
                RefuseEntry(t, item->row(), item->column());
        });
    connect(ui->addOnceButton, &QPushButton::clicked, this, [this] { AddRow(ui->onceTable); });
    connect(
        ui->removeOnceButton, &QPushButton::clicked, this, [this] { RemoveRow(ui->onceTable); });
    connect(ui->addRateButton, &QPushButton::clicked, this, [this] { AddRow(ui->rateTable); });
    connect(
        ui->removeRateButton, &QPushButton::clicked, this, [this] { RemoveRow(ui->rateTable); });
    connect(ui->calculateButton, &QPushButton::clicked, this, &CPrepaymentPlanDlg::Calculate);
    connect(ui->printButton, &QPushButton::clicked, this, &CPrepaymentPlanDlg::OnPrint);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CPrepaymentPlanDlg::OnFinished);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the unique_ptr to the Ui class needs the complete type to delete it, and
// this is where the generated header is included.
CPrepaymentPlanDlg::~CPrepaymentPlanDlg() = default;

CVCF1* CPrepaymentPlanDlg::grid() const
{
    return ui->scheduleGrid;
}

CVtChart* CPrepaymentPlanDlg::chart() const
{
    return ui->balanceChart;
}

// Returns nullopt when the starting payment or one of the amounts cannot be read. It does not
// touch the model, so after a failed read the figures of the last calculation stand.
std::optional<PrepaymentPlanModel::Inputs> CPrepaymentPlanDlg::ReadControls()
{
    const auto from = ExchangeInt(ui->regularFromEdit);
    if (!from)
        return std::nullopt;
    PrepaymentPlanModel::Inputs in;
    // One reader serves both edits and both tables and remembers a failure among them, so a single
    // ok() test after the last read covers them all. An amount read after that test would go
    // unchecked.
    AmountEditReader amounts;
    in.regularExtraText = amounts(ui->regularExtraEdit);
    in.regularFrom = *from;
    in.yearlyExtraText = amounts(ui->yearlyExtraEdit);
    in.onceExtras = TableEntries(ui->onceTable, amounts);
    in.rateChanges = TableEntries(ui->rateTable, amounts);
    if (!amounts.ok())
        return std::nullopt;
    // The combo counts from 0 and the model from 1: the third item is sent as 3. Show does the
    // reverse.
    in.yearlyPayment = ui->yearlyPaymentCombo->currentIndex() + 1;
    in.recast = ui->recastRadio->isChecked();
    in.cents = ui->centsCheck->isChecked();
    in.accelerated = ui->acceleratedCheck->isChecked();
    return in;
}

// Writes the whole display to the form. The argument must be the model's current display, because
// FillGrid takes the schedule and the row labels from the model and not from d.
void CPrepaymentPlanDlg::Show(const PrepaymentPlanModel::Display& d)
{
    // A plain flag, not a counter: code that raises it must not call another function that lowers
    // it before its own changes are done. RemoveRow lowers it before calling Calculate for this
    // reason.
    showing = true;
    ShowText(ui->regularExtraEdit, d.regularExtraText);
    ShowText(ui->regularFromEdit, d.regularFromText);
    ui->regularFromEdit->setToolTip(
        d.regularFromInPlan ? QString() : tr("Not in the plan: the mortgage has fewer payments."));
    ShowText(ui->yearlyExtraEdit, d.yearlyExtraText);

    // A monthly plan's choices are month names, in the language on screen.
    QStringList choices;
    // Translated before the comparison below, so that both lists hold the texts as they appear on
    // screen.
    for (const std::string& choice : d.yearlyChoices)
        choices << ModelText(choice);
    QStringList shownChoices;
    for (int i = 0; i < ui->yearlyPaymentCombo->count(); ++i)
        shownChoices << ui->yearlyPaymentCombo->itemText(i);
    // The items are rebuilt only when they differ, for instance when the number of payments in a
    // year changes. Clearing the combo also drops its selection, which is why the index is set
    // after this block and not before it.
    if (choices != shownChoices) {
        ui->yearlyPaymentCombo->clear();
        ui->yearlyPaymentCombo->addItems(choices);
    }
    // The choice K is the K-th item, a month's name or its number.
    const int yearlyIndex = Text(d.yearlyPaymentText).toInt() - 1;
    // With twelve items, "12" gives index 11, the last one. "13" gives 12, which is out of range,
    // and a text that is not a number gives -1; both select the first item.
    ui->yearlyPaymentCombo->setCurrentIndex(
        yearlyIndex >= 0 && yearlyIndex < choices.size() ? yearlyIndex : 0);
    ui->yearlyPaymentCombo->setToolTip(d.yearlyPaymentInPlan
            ? QString()
            : tr("Not in the plan: a year of this plan has fewer payments."));

    ShowEntries(ui->onceTable, d.onceExtras);
    ShowEntries(ui->rateTable, d.rateChanges);

    ui->keepPaymentRadio->setChecked(!d.recast);
    ui->recastRadio->setChecked(d.recast);
    ui->recastRadio->setEnabled(d.recastEnabled);
    ui->centsCheck->setChecked(d.cents);
    ui->acceleratedCheck->setChecked(d.accelerated);
    ui->acceleratedCheck->setEnabled(d.acceleratedEnabled);

    ShowText(ui->scheduledPaymentEdit, d.scheduledPaymentText);
    ShowText(ui->paymentsEdit, d.paymentsText);
    // Replacing the text would drop the user's selection and move the cursor, so the edit is left
    // alone when the date is unchanged.
    if (const QString payoff = ShownCoreDate(d.payoffDateText);
        ui->payoffDateEdit->text() != payoff)
        ui->payoffDateEdit->setText(payoff);
    ShowText(ui->lastPaymentEdit, d.lastPaymentText);
    ShowText(ui->totalInterestEdit, d.totalInterestText);
    ShowText(ui->plainPaymentsEdit, d.plainPaymentsText);
    ShowText(ui->plainInterestEdit, d.plainInterestText);
    ShowText(ui->paymentsSavedEdit, d.paymentsSavedText);
    ShowText(ui->interestSavedEdit, d.interestSavedText);

    ui->rateStatementLabel->setText(ShownText(PlanRateStatementParts(d)));
    QStringList notes;
    for (const PatternText& note : d.noteTexts)
        notes << ShownText(note);
    // One note per line; with no notes the label is hidden rather than left blank.
    ui->notesLabel->setText(notes.join(QLatin1Char('\n')));
    ui->notesLabel->setVisible(!notes.isEmpty());

    FillGrid();
    FillChart(d);
    showing = false;
}

// Makes the table match the model's rows, adding or dropping table rows at the end. The caller
// must have showing raised, because nearly every setter used here emits itemChanged.
void CPrepaymentPlanDlg::ShowEntries(
    QTableWidget* table, const std::vector<PrepaymentPlanModel::EntryRow>& rows)
{
    table->setRowCount(static_cast<int>(rows.size()));
    const QColor normal = table->palette().color(QPalette::Text);
    const QColor marked = MutedText(table->palette());
    for (int r = 0; r < table->rowCount(); ++r) {
        const PrepaymentPlanModel::EntryRow& row = rows[static_cast<std::size_t>(r)];
        const QString note = EntryNote(row.state);
        const QString texts[] = { Text(row.whenText), ShownEditText(row.valueText) };
        for (int c = kWhenColumn; c <= kValueColumn; ++c) {
            QTableWidgetItem* item = table->item(r, c);
            // Existing items are kept and updated in place. The itemChanged handler still uses its
            // item after Calculate has passed through here, so replacing the items would leave it
            // with a dangling pointer.
            if (!item) {
                item = new QTableWidgetItem;
                table->setItem(r, c, item);
            }
            if (item->text() != texts[c])
                item->setText(texts[c]);
            const QString said = row.problem.empty()
                ? note
                : note + QLatin1Char('\n') + ShownText(row.problemParts);
            // Set on every pass, so that a row returns to the normal colour once its entry has
            // been corrected. Both cells of a row get the same colour and texts.
            item->setForeground(note.isEmpty() ? normal : marked);
            item->setToolTip(said);
            // Gives assistive tools the explanation that is otherwise carried only by the colour
            // and the tooltip.
            item->setData(Qt::AccessibleDescriptionRole, said);
        }
    }
}

// Copies the schedule into the grid, one row per payment. The value lists are indexed by payment
// number and need s.rows + 1 elements; element 0 is not shown. Labels count from 0, so payment 360
// reads payment[360] but rows[359].
void CPrepaymentPlanDlg::FillGrid()
{
    const PlanSchedule& s = m.schedule();
    const std::vector<PrepaymentPlanModel::GridRow>& rows = m.display().rows;
    CVCF1* g = ui->scheduleGrid;
    // Must be paired with the EndUpdate after the loop; an early return added in between would
    // leave the update open.
    g->BeginUpdate();
    g->SetRowCount(s.rows);
    for (int k = 1; k <= s.rows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // A payment without a label gets an empty heading instead of a read past the end of the
        // rows.
        g->SetRowHeading(k, i <= rows.size() ? Text(rows[i - 1].label) : QString());
        int column = 1;
        for (const std::vector<double>* values :
            { &s.payment, &s.extra, &s.interest, &s.principal, &s.balance })
            g->SetCellNumber(k, column++, (*values)[i]);
    }
    g->EndUpdate();
}

// Draws the two yearly balances side by side. The longer series sets the number of rows and the
// shorter one is filled up with zeros: with 19 and 26 values there are 26 rows, and the first
// series shows 0.00 in rows 20 to 26. Two empty series give a chart without rows.
void CPrepaymentPlanDlg::FillChart(const PrepaymentPlanModel::Display& d)
{
    CVtChart* chart = ui->balanceChart;
    const int years
        = static_cast<int>(std::max(d.balanceWithPlan.size(), d.balanceWithoutPlan.size()));
    chart->SetChartRowCount(years);
    chart->SetColumnCount(2);
    chart->SetChartTitle(tr("Balance at the end of each year"));
    const std::vector<double>* series[] = { &d.balanceWithPlan, &d.balanceWithoutPlan };
    const QString names[] = { tr("With the plan"), tr("Without the plan") };
    for (int column = 1; column <= 2; ++column) {
        // The chart is written through a current column and row: SetColumn and SetRow choose where
        // the following label and data calls go, so they have to come first.
        chart->SetColumn(column);
        chart->SetColumnLabel(names[column - 1]);
        const std::vector<double>& values = *series[column - 1];
        for (int row = 1; row <= years; ++row) {
            chart->SetRow(row);
            // Both series share the row labels, so one pass sets them. They start at 0: row 1 is
            // labelled 0 and shows the first value of each series.
            if (column == 1)
                chart->SetRowLabel(QString::number(row - 1));
            const auto i = static_cast<std::size_t>(row - 1);
            // QString::number ignores the user's locale, so the value is passed with a decimal
            // point and two decimals whatever the language on screen.
            chart->SetData(QString::number(i < values.size() ? values[i] : 0.0, 'f', 2));
        }
    }
    chart->RefreshChart();
}

// True means that the controls could be read and the form was refreshed, not that every entry is
// valid; faulty entries are marked in the display. On false nothing has changed and the reader has
// already shown its message, so callers must not add a second one.
bool CPrepaymentPlanDlg::Calculate()
{
    const auto in = ReadControls();
    if (in)
        Show(m.Calculate(*in));
    return in.has_value();
}

// Reports a faulty entry right after the edit that caused it. It looks at the model's display, so
// it is correct only after a successful Calculate, when the display rows and the table rows line
// up.
void CPrepaymentPlanDlg::RefuseEntry(QTableWidget* table, int row, int column)
{
    const auto& rows = table == ui->onceTable ? m.display().onceExtras : m.display().rateChanges;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return;
    using Fault = PrepaymentPlanModel::EntryFault;
    const PrepaymentPlanModel::EntryRow& entry = rows[static_cast<std::size_t>(row)];
    // Said of the text just typed; a cell not typed yet is said only by Finished.
    const bool typedHere = column == kWhenColumn
        ? entry.fault == Fault::When && !entry.whenText.empty()
        : entry.fault == Fault::Value && !entry.valueText.empty();
    // An entry outside the plan is reported whichever cell was edited. Otherwise the fault must
    // belong to the edited cell: typing an amount beside a still empty date cell brings no
    // message, so a new row can be filled in from either side.
    if (!typedHere && entry.fault != Fault::Outside)
        return;
    QApplication::beep();
    QMessageBox::warning(
        this, QApplication::applicationDisplayName(), ShownText(entry.problemParts));
    // Done after the message box closes, to bring the user back to the cell that was refused.
    table->setFocus();
    table->setCurrentCell(row, column);
}

// Adds a blank row and leaves the model alone: the row is first read at the next calculation. The
// flag is up because inserting the items emits itemChanged, which would calculate with the blank
// row at once.
void CPrepaymentPlanDlg::AddRow(QTableWidget* table)
{
    showing = true;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, kWhenColumn, new QTableWidgetItem);
    table->setItem(row, kValueColumn, new QTableWidgetItem);
    showing = false;
    table->setFocus();
    // Making the first cell current lets the user start typing straight away, since a key press
    // opens the editor.
    table->setCurrentCell(row, kWhenColumn);
}

void CPrepaymentPlanDlg::RemoveRow(QTableWidget* table)
{
    // No current row gives -1, and then there is nothing to remove.
    const int row = table->currentRow();
    if (row < 0)
        return;
    showing = true;
    table->removeRow(row);
    showing = false;
    // Removing a row shifts the ones below it, so the model has to read the table again before its
    // rows can be matched to the table by number.
    Calculate();
    table->setFocus();
}

// Describes the last calculation and not the text now in the edits, so PrintTo calculates before
// it calls this.
QString CPrepaymentPlanDlg::SummaryText() const
{
    return ShownText(PlanSummaryParts(m.display(), windowTitle().toStdString()));
}

void CPrepaymentPlanDlg::PrintTo(PrintJob& job)
{
    // Reads and calculates again even though OnPrint has just read the form, because PrintTo can
    // also be called directly with a job. The grid, the summary and the chart then all come from
    // the same inputs.
    const auto in = ReadControls();
    if (!in)
        return;
    Show(m.Calculate(*in));
    job.PlanPages(1); // the graph's page, after the grid's
    ui->scheduleGrid->RunPrintSequence(
        job, static_cast<int>(PlanColumnHeadings().size()), SummaryText(), true);
    ui->balanceChart->PrintChart(job, windowTitle());
}

void CPrepaymentPlanDlg::OnPrint()
{
    // Tested before a job exists, so unreadable input is reported without first starting a print
    // job. The values are dropped here, as PrintTo reads its own.
    if (!ReadControls())
        return;
    // A startPrintJob that has been set takes the place of the normal start. A null job from
    // either source means that nothing is printed.
    std::unique_ptr<PrintJob> job
        = startPrintJob ? startPrintJob() : PrintJob::Start(this, false, windowTitle());
    if (job)
        PrintTo(*job);
}

void CPrepaymentPlanDlg::OnFinished()
{
    const auto in = ReadControls();
    if (!in)
        return;
    // Calculated first so that the refusal test below applies to what is in the form now,
    // including a field that has not been left yet.
    Show(m.Calculate(*in));
    // Nothing typed is dropped in silence: a text the plan cannot read is said, and the
    // form stays open until it is mended or removed.
    if (const PatternText refusal = m.FirstRefusalParts(); !refusal.empty()) {
        QApplication::beep();
        QMessageBox::warning(this, QApplication::applicationDisplayName(), ShownText(refusal));
        return;
    }
    // Set before accept, which ends the dialog and lets the caller collect the plan. On every
    // other way out, results still holds the plan given to the constructor.
    results = m.Finish(*in);
    accept();
}

bool CPrepaymentPlanDlg::eventFilter(QObject* watched, QEvent* event)
{
    OnLeavingField(this, event, handlingFocus, [this, watched] {
        // A failed read has already told the user what is wrong, so the checks below are skipped
        // to avoid a second message.
        if (!Calculate())
            return;
        const PrepaymentPlanModel::Display& d = m.display();
        // Only a problem in the field just left is reported. Leaving the regular extra says
        // nothing about a bad yearly extra, and leaving the starting payment reports neither
        // amount.
        if (watched == ui->regularExtraEdit && !d.regularExtraProblem.empty())
            FailExchange(ui->regularExtraEdit, ModelText(d.regularExtraProblem));
        else if (watched == ui->yearlyExtraEdit && !d.yearlyExtraProblem.empty())
            FailExchange(ui->yearlyExtraEdit, ModelText(d.yearlyExtraProblem));
    });
    // The event still goes on to the base class, so recalculating does not keep the edit from
    // handling its own loss of focus.
    return QDialog::eventFilter(watched, event);
}

} // namespace tallymere
