/*
 * Runs the debt payoff form: a table of debts, a monthly budget, a first month and a method go
 * into DebtModel, and its results come back as a comparison of the methods, a month-by-month
 * schedule and a chart. An edit follows one path: ReadControls copies the widgets into Inputs, the
 * model works on them, and Show writes the returned Display back. The showing flag is set during
 * that writing, so that the form's own changes are not taken for the user's. Text that cannot be
 * read stops the path before the model, which then keeps its last results. Printing uses those
 * results, and Finished stores the figures that RunDebtPayoffCommand puts into the document.
 */
#include "ui/tools/DebtPayoffDlg.h"

#include "core/debts/DebtFields.h"
#include "core/document/CorvaleDoc.h"
#include "core/support/Dates.h"
#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormHost.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui/tools/DebtChart.h"
#include "ui_DebtPayoffDlg.h"

#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QTableWidget>

#include <algorithm>
#include <string_view>

namespace tallymere {

namespace {

constexpr int kDebtsHelpTopic = 6012;
constexpr int kDebtColumns = 4; // name, balance, rate, minimum

// The model's texts, each beside the literal the translations are made from, so a text
// changed in the model without its translation stops the build.
struct ModelPhrase
{
    std::string_view model;
    const char* source;
};
// SameTexts checks only the pairs listed here. A model text that has no pair is still shown, but
// untranslated, through the fallback in ModelText.
constexpr ModelPhrase kModelPhrases[] = {
    { kNoDebtsMessage, QT_TRANSLATE_NOOP("DebtModel", "List at least one debt.") },
    { kTooManyDebtsMessage, QT_TRANSLATE_NOOP("DebtModel", "At most 20 debts can be listed.") },
    { kNamelessDebtMessage, QT_TRANSLATE_NOOP("DebtModel", "Every debt needs a name.") },
    { kBalanceNotAboveZeroMessage,
        QT_TRANSLATE_NOOP("DebtModel", "The balance of the %1 must be above 0.") },
    { kBalanceTooLargeMessage,
        QT_TRANSLATE_NOOP("DebtModel", "The balance of the %1 must be at most 100,000,000.00.") },
    { kNegativeRateMessage,
        QT_TRANSLATE_NOOP("DebtModel", "The rate of the %1 cannot be negative.") },
    { kRateTooLargeMessage,
        QT_TRANSLATE_NOOP("DebtModel", "The rate of the %1 must be at most 1,000 %.") },
    { kNegativeMinimumMessage,
        QT_TRANSLATE_NOOP("DebtModel", "The minimum of the %1 cannot be negative.") },
    { kMinimumTooLargeMessage,
        QT_TRANSLATE_NOOP("DebtModel", "The minimum of the %1 must be at most 100,000,000.00.") },
    { kNegativeBudgetMessage, QT_TRANSLATE_NOOP("DebtModel", "The budget cannot be negative.") },
    { kBudgetTooLargeMessage,
        QT_TRANSLATE_NOOP("DebtModel", "The budget must be at most 2,000,000,000.00.") },
    { kBudgetShortMessage,
        QT_TRANSLATE_NOOP(
            "DebtModel", "The budget must cover the minimum payments: at least %1.") },
    { kNeverPaidMessage,
        QT_TRANSLATE_NOOP("DebtModel", "At its minimum, the %1 is never paid off.") },
    { kBalanceNotAmountMessage,
        QT_TRANSLATE_NOOP("DebtModel", "The balance of the %1 is not an amount.") },
    { kRateNotNumberMessage,
        QT_TRANSLATE_NOOP("DebtModel", "The rate of the %1 is not a number.") },
    { kMinimumNotAmountMessage,
        QT_TRANSLATE_NOOP("DebtModel", "The minimum of the %1 is not an amount.") },
    { kBudgetNotAmountMessage, QT_TRANSLATE_NOOP("DebtModel", "The budget is not an amount.") },
    { kNewDebtName, QT_TRANSLATE_NOOP("DebtModel", "Debt %1") },
};

constexpr bool SameTexts()
{
    for (const ModelPhrase& p : kModelPhrases) {
        if (p.model != std::string_view(p.source))
            return false;
    }
    return true;
}
static_assert(SameTexts(), "a model text differs from the text translated");

// Finds the pattern by its characters, not its address, and returns the translation with any %1
// still in place; the caller fills it in.
QString ModelText(std::string_view pattern)
{
    for (const ModelPhrase& p : kModelPhrases) {
        if (p.model == pattern)
            return QCoreApplication::translate("DebtModel", p.source);
    }
    return QString::fromUtf8(pattern.data(), static_cast<qsizetype>(pattern.size()));
}

// Turns a fault or warning of the model into the line shown. With the argument "Car loan", the
// never-paid pattern gives "At its minimum, the Car loan is never paid off." The argument is
// applied only where the pattern has a %1, because QString::arg logs a warning when there is no
// marker to replace.
QString MessageText(const DebtMessage& message)
{
    QString text = ModelText(message.pattern);
    // The budget's message holds an amount, in the format's marks; the others a debt's
    // name, as typed.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(message.pattern == kBudgetShortMessage
                ? ShownAmount(message.arg)
                : QString::fromStdString(message.arg));
    return text;
}

// A free function has no tr() of its own, so the dialog's translation context is named here.
// Minimums leaves the switch for the last return, which also gives the function a result after the
// switch on every path.
QString MethodName(DebtMethod method)
{
    switch (method) {
    case DebtMethod::Snowball:
        return QCoreApplication::translate("CDebtPayoffDlg", "Snowball");
    case DebtMethod::Avalanche:
        return QCoreApplication::translate("CDebtPayoffDlg", "Avalanche");
    case DebtMethod::Own:
        return QCoreApplication::translate("CDebtPayoffDlg", "Own order");
    case DebtMethod::Minimums:
        break;
    }
    return QCoreApplication::translate("CDebtPayoffDlg", "Minimums only");
}

// A month index is the year times 12 plus the month counted from 0: 24306 gives year 2025 and
// remainder 6, so July 2025.
QString MonthName(std::int32_t monthIndex)
{
    return QLocale().toString(
        QDate(monthIndex / 12, monthIndex % 12 + 1, 1), QStringLiteral("MMMM yyyy"));
}

std::int32_t MonthOf(const QDate& date)
{
    return MonthIndex(date.year(), date.month());
}

// A cell that was never filled has no item, and reads as empty text.
QString CellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Creates the item on first use, after which the table owns it, and reuses it later. Changing an
// item can raise itemChanged, so the debts table is filled through here only while showing is set.
void SetCell(QTableWidget* table, int row, int column, const QString& text, bool editable)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    if (!editable)
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Figures to the right; a debt's name, in the debts' first column, to the left.
    if (!editable || column > 0)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (item->text() != text)
        item->setText(text);
}

// The comparison's rows, in their order.
enum ComparisonRow
{
    kDebtFreeRow,
    kMonthsRow,
    kInterestRow,
    kPaidRow,
    kSavedInterestRow,
    kSavedMonthsRow,
    // Kept last, so that its value is the number of rows. The row headings set in the constructor
    // and the texts array in ShowComparison must follow the same order.
    kComparisonRows
};

} // namespace

// Builds the widgets first and connects the form's own handlers last, so that setting up the
// tables and the date range does not start a calculation from a form that is not filled yet.
CDebtPayoffDlg::CDebtPayoffDlg(ConfigStore& configStore, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CDebtPayoffDlg>())
    , store(configStore)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    setSizeGripEnabled(true);
    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kDebtsHelpTopic; });

    // The grid rule of the form's tables: the arrow keys move, typing or F2 edits, and
    // Tab leaves the table (one Tab stop).
    QTableWidget* t = ui->debtsTable;
    t->setColumnCount(kDebtColumns);
    t->setHorizontalHeaderLabels(
        { tr("Name"), tr("Balance"), tr("Rate (%)"), tr("Minimum payment") });
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would otherwise set the name column back to the
    // width of its contents.
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    t->verticalHeader()->setVisible(false);
    t->setTabKeyNavigation(false);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::DoubleClicked);

    QTableWidget* c = ui->comparisonTable;
    c->setColumnCount(kDebtMethodCount);
    c->setRowCount(kComparisonRows);
    QStringList methods;
    for (const DebtMethod method : kDebtMethods)
        methods << MethodName(method);
    c->setHorizontalHeaderLabels(methods);
    c->setVerticalHeaderLabels({ tr("Debt-free"), tr("Months"), tr("Interest"), tr("Total paid"),
        tr("Interest saved against minimums only"), tr("Months saved against minimums only") });
    c->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Each method's column as wide as its heading at least, and as its longest cell, in
    // any language.
    int widest = c->fontMetrics().horizontalAdvance(tr("Not within 1,200 months")) + 16;
    for (const QString& method : methods)
        widest
            = std::max(widest, c->horizontalHeader()->fontMetrics().horizontalAdvance(method) + 16);
    c->horizontalHeader()->setMinimumSectionSize(widest);
    // Room for the row headings, all the method columns and the frame on both sides. With four
    // methods and a widest of 150, the columns take 600 pixels of it.
    c->setMinimumWidth(c->verticalHeader()->sizeHint().width()
        + widest * static_cast<int>(methods.size()) + 2 * c->frameWidth());
    // Every row in sight: the table is as tall as its rows.
    c->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    c->verticalHeader()->setDefaultSectionSize(c->fontMetrics().height() + 6);
    // The heading, the frame and six rows of equal height: a font 16 pixels high gives rows of 22,
    // so 132 pixels for the rows. The scroll bar can therefore be turned off below.
    c->setFixedHeight(c->horizontalHeader()->sizeHint().height() + 2 * c->frameWidth()
        + kComparisonRows * c->verticalHeader()->defaultSectionSize());
    c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c->setTabKeyNavigation(false);
    c->setEditTriggers(QAbstractItemView::NoEditTriggers);
    c->setSelectionMode(QAbstractItemView::SingleSelection);

    ui->scheduleGrid->SetCornerHeading(tr("Date"));
    ui->scheduleGrid->SetFileStore(&store);
    ui->firstMonthEdit->setDateRange(
        QDate(kFirstCalendarYear, 1, 1), QDate(kLastCalendarYear, 12, 1));
    ui->firstMonthEdit->installEventFilter(this);
    // Under Tab the chart comes right after the schedule beside it, before the corner
    // buttons under them.
    QWidget::setTabOrder(ui->scheduleGrid, ui->balanceChart);
    QWidget::setTabOrder(ui->balanceChart, ui->calculatorButton);

    // Show fills this table cell by cell. Without the test of showing, each cell written would
    // read a half-filled table and start another calculation inside Show.
    connect(t, &QTableWidget::itemChanged, this, [this] {
        if (!showing)
            OnChanged();
    });
    // Needs no test of showing, since it only enables or disables buttons and changes no figures.
    connect(t, &QTableWidget::currentCellChanged, this, [this] { ShowRowButtons(); });
    // Worked out as the budget is typed: a text the number format cannot read yet is
    // said when the form next acts on it (a button, Finished), not at each key.
    connect(ui->budgetEdit, &QLineEdit::textEdited, this, [this] {
        if (showing)
            return;
        // Read without messages: while the text cannot be read, the model is not called and the
        // last results stay on screen.
        if (const auto in = ReadControls(false))
            Show(m.Recalculate(*in));
    });
    connect(ui->firstMonthEdit, &QDateEdit::dateChanged, this, [this] {
        if (!showing)
            OnChanged();
    });
    // clicked comes from the user's action and not from setChecked, so Show can select a button
    // without coming back here.
    for (QRadioButton* r : { ui->snowballRadio, ui->avalancheRadio, ui->ownRadio })
        connect(r, &QRadioButton::clicked, this, &CDebtPayoffDlg::OnChanged);
    connect(ui->addButton, &QPushButton::clicked, this, &CDebtPayoffDlg::OnAdd);
    connect(ui->removeButton, &QPushButton::clicked, this, &CDebtPayoffDlg::OnRemove);
    connect(ui->moveUpButton, &QPushButton::clicked, this, [this] { OnMove(-1); });
    connect(ui->moveDownButton, &QPushButton::clicked, this, [this] { OnMove(1); });
    connect(ui->printButton, &QPushButton::clicked, this, &CDebtPayoffDlg::OnPrint);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CDebtPayoffDlg::OnFinished);
}

CDebtPayoffDlg::~CDebtPayoffDlg() = default;

CVCF1* CDebtPayoffDlg::grid() const
{
    return ui->scheduleGrid;
}

CDebtChart* CDebtPayoffDlg::chart() const
{
    return ui->balanceChart;
}

QTableWidget* CDebtPayoffDlg::debtsTable() const
{
    return ui->debtsTable;
}

QTableWidget* CDebtPayoffDlg::comparisonTable() const
{
    return ui->comparisonTable;
}

// The figures are kept as results before anything is shown, so Results returns them unchanged
// until OnFinished replaces them.
void CDebtPayoffDlg::Initialize(const DebtFigures& figures, std::int32_t currentMonth)
{
    results = figures;
    Show(m.Open(figures, currentMonth));
}

// The month's edit has two sections, and Tab would step from the year to the month: Tab
// leaves it as it leaves every other field (the arrows and typing move between them).
bool CDebtPayoffDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->firstMonthEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift is the one modifier let through, for stepping backwards; Ctrl+Tab and the like go
        // on to the usual handling.
        const bool noModifier = !(key->modifiers() & ~Qt::ShiftModifier);
        if (noModifier && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            // Qt reports Shift+Tab as Key_Backtab, but a Key_Tab with Shift held is taken as
            // backwards too. Returning true keeps the key from the date edit, which would
            // otherwise move between its own sections.
            focusNextPrevChild(
                key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Gathers the whole form or nothing: one text the reader refuses in any row or in the budget gives
// nullopt, and the callers then leave the model as it is. withMessages decides whether the refusal
// is told to the user. Names are not checked here.
std::optional<DebtModel::Inputs> CDebtPayoffDlg::ReadControls(bool withMessages) const
{
    DebtModel::Inputs in;
    QTableWidget* t = ui->debtsTable;
    // The name as typed; the balance, rate and minimum as the number format reads them.
    AmountEditReader amounts(withMessages);
    for (int row = 0; row < t->rowCount(); ++row) {
        std::string name = CellText(t, row, 0).toStdString();
        std::string balance = amounts(t, row, 1);
        std::string rate = amounts(t, row, 2);
        std::string minimum = amounts(t, row, 3);
        in.rows.push_back(
            { std::move(name), std::move(balance), std::move(rate), std::move(minimum) });
    }
    in.budgetText = amounts(ui->budgetEdit);
    if (!amounts.ok())
        return std::nullopt;
    in.firstMonth = MonthOf(ui->firstMonthEdit->date());
    // The three radio buttons offer no choice of minimums only, which serves just for comparison.
    // Snowball is the result when neither of the others is checked.
    in.method = ui->avalancheRadio->isChecked() ? DebtMethod::Avalanche
        : ui->ownRadio->isChecked()             ? DebtMethod::Own
                                                : DebtMethod::Snowball;
    return in;
}

// Writes a result of the model into the widgets. Rows, current row and budget text are optional,
// and one that is absent leaves its widget as the user has it. The schedule and the chart are
// filled from the model's own display, so d has to be the one the model has just returned.
void CDebtPayoffDlg::Show(const DebtModel::Display& d)
{
    showing = true;
    if (d.rows)
        ShowRows(*d.rows);
    // Keeps the user's column when the row changes; the column is -1 while no cell is current, and
    // the first is taken then.
    if (d.currentRow)
        ui->debtsTable->setCurrentCell(*d.currentRow,
            ui->debtsTable->currentColumn() < 0 ? 0 : ui->debtsTable->currentColumn());
    if (d.budgetText)
        ShowText(ui->budgetEdit, *d.budgetText);
    const QDate month(d.firstMonth / 12, d.firstMonth % 12 + 1, 1);
    if (ui->firstMonthEdit->date() != month)
        ui->firstMonthEdit->setDate(month);
    QRadioButton* chosen = d.method == DebtMethod::Avalanche ? ui->avalancheRadio
        : d.method == DebtMethod::Own                        ? ui->ownRadio
                                                             : ui->snowballRadio;
    chosen->setChecked(true);
    ui->addButton->setEnabled(d.addEnabled);

    QStringList lines;
    if (d.fault)
        lines << MessageText(*d.fault);
    for (const DebtMessage& w : d.warnings)
        lines << MessageText(w);
    // A line a debt never paid off would push Print and Finished off the screen: past
    // three, the first two and how many more; every one in the tooltip and the printout.
    constexpr int kShownWarnings = 3;
    const int warnings = static_cast<int>(d.warnings.size());
    // Set while lines still holds every message, since the list is cut just below. When all of
    // them fit, the empty text removes a tooltip left from an earlier result.
    ui->messageLabel->setToolTip(
        warnings > kShownWarnings ? lines.join(QLatin1Char('\n')) : QString());
    if (warnings > kShownWarnings) {
        // A fault line, if there is one, is kept ahead of the two warnings. Five warnings and no
        // fault: 5 - 5 + 3 - 1 = 2 lines stay, and the new line counts 5 - 3 + 1 = 3 more. With a
        // fault, 6 - 5 + 3 - 1 = 3 lines stay.
        lines = lines.mid(0, static_cast<int>(lines.size()) - warnings + kShownWarnings - 1);
        lines << tr("At their minimums, %n more debts are never paid off.", "",
            warnings - kShownWarnings + 1);
    }
    ui->messageLabel->setText(lines.join(QLatin1Char('\n')));

    ShowComparison(d);
    FillSchedule();
    FillChart();
    ui->printButton->setEnabled(d.planned);
    // Called here as well as on a change of cell, because adding or removing rows can change which
    // moves are possible while the current cell stays the same.
    ShowRowButtons();
    // Cleared only after the last widget is written, so the handlers that test it stay quiet for
    // the whole update.
    showing = false;
}

void CDebtPayoffDlg::ShowRows(const std::vector<DebtModel::Row>& rows)
{
    QTableWidget* t = ui->debtsTable;
    t->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < t->rowCount(); ++r) {
        const DebtModel::Row& row = rows[static_cast<std::size_t>(r)];
        // In the order of the table's columns, which is also the order ReadControls reads them
        // back in.
        const std::string* texts[] = { &row.name, &row.balance, &row.rate, &row.minimum };
        for (int c = 0; c < kDebtColumns; ++c)
            SetCell(t, r, c, c == 0 ? QString::fromStdString(*texts[c]) : ShownEditText(*texts[c]),
                true);
    }
}

void CDebtPayoffDlg::ShowComparison(const DebtModel::Display& d)
{
    QTableWidget* c = ui->comparisonTable;
    for (const DebtMethod method : kDebtMethods) {
        // The method's value is its column, while the headings were laid out by walking
        // kDebtMethods, so that list must run in the order of the values.
        const int col = static_cast<int>(method);
        const DebtModel::Column& column = d.columns[static_cast<std::size_t>(method)];
        QString debtFree;
        // Without a plan the cell stays empty; the text for a debt-free month not reached is kept
        // for a plan that has run.
        if (d.planned)
            debtFree = column.debtFreeMonth ? MonthName(*column.debtFreeMonth)
                                            : tr("Not within 1,200 months");
        const QString texts[kComparisonRows] = { debtFree,
            QString::fromStdString(column.monthsText), ShownEditText(column.interestText),
            ShownEditText(column.paidText), ShownEditText(column.savedInterestText),
            QString::fromStdString(column.savedMonthsText) };
        for (int r = 0; r < kComparisonRows; ++r)
            SetCell(c, r, col, texts[r], false);
        // The method chosen stands out in bold.
        if (QTableWidgetItem* heading = c->horizontalHeaderItem(col)) {
            // Set for each method, not just the chosen one, so the heading chosen before loses its
            // bold.
            QFont font = heading->font();
            font.setBold(method == d.method);
            heading->setFont(font);
        }
    }
}

// Shows the chosen method's plan, one row a month. The grid counts from 1: column 1 is the month's
// number, then one column for each debt's payment, then the total balance. Three debts make five
// columns, with the debts in 2 to 4 and the total in 5.
void CDebtPayoffDlg::FillSchedule()
{
    CVCF1* g = ui->scheduleGrid;
    const std::vector<Debt>& debts = m.debts();
    const DebtModel::Display& d = m.display();
    const DebtOutcome& o = m.outcome(d.method);
    const int columns = static_cast<int>(debts.size()) + 2;
    g->BeginUpdate();
    g->SetColumnCount(columns);
    g->SetColumnHeading(1, tr("Month"));
    g->SetWholeColumn(1);
    for (std::size_t i = 0; i < debts.size(); ++i)
        g->SetColumnHeading(static_cast<int>(i) + 2, QString::fromStdString(debts[i].name));
    g->SetColumnHeading(columns, tr("Total balance"));
    // Without a plan the grid keeps its headings but has no rows, and the outcome's months are not
    // read.
    const int rows = d.planned ? o.monthsRun : 0;
    g->SetRowCount(rows);
    for (int month = 1; month <= rows; ++month) {
        g->SetRowHeading(month, QString::fromStdString(MonthText(d.firstMonth + month - 1)));
        g->SetCellNumber(month, 1, month);
        for (std::size_t i = 0; i < debts.size(); ++i)
            g->SetCellNumber(
                month, static_cast<int>(i) + 2, static_cast<double>(o.Payment(month, i)) / 100);
        // balances counts from 0, so month 1 is its first element. Amounts are held in cents:
        // 12550 is shown as 125.50.
        g->SetCellNumber(month, columns,
            static_cast<double>(o.balances[static_cast<std::size_t>(month - 1)]) / 100);
    }
    g->EndUpdate();
}

void CDebtPayoffDlg::FillChart()
{
    // Without a plan the lines stay empty, and passing them on clears the chart of the plan drawn
    // before.
    std::array<std::vector<std::int64_t>, kDebtMethodCount> lines;
    if (m.display().planned) {
        for (const DebtMethod method : kDebtMethods)
            lines[static_cast<std::size_t>(method)] = m.outcome(method).balances;
    }
    ui->balanceChart->SetLines(lines, m.display().firstMonth);
}

void CDebtPayoffDlg::ShowRowButtons()
{
    const QTableWidget* t = ui->debtsTable;
    const int row = t->currentRow();
    // currentRow is -1 when no cell is current, and then all three buttons are off. In a table of
    // three rows, the first can be removed or moved down but not up; a single row can only be
    // removed.
    const bool onRow = row >= 0 && row < t->rowCount();
    ui->removeButton->setEnabled(onRow);
    ui->moveUpButton->setEnabled(onRow && row > 0);
    ui->moveDownButton->setEnabled(onRow && row + 1 < t->rowCount());
}

// Works everything out again after an edit. When a text is refused, the figures of the last
// readable input stay on screen.
void CDebtPayoffDlg::OnChanged()
{
    if (showing)
        return;
    if (const auto in = ReadControls())
        Show(m.Recalculate(*in));
}

void CDebtPayoffDlg::OnAdd()
{
    const auto in = ReadControls();
    if (!in)
        return;
    // The controls were read first, so edits the model has not yet seen are kept when the row is
    // added. The model gets the name pattern already translated, with its %1 still in it.
    Show(m.Add(*in, ModelText(kNewDebtName).toStdString()));
    ui->debtsTable->setCurrentCell(ui->debtsTable->rowCount() - 1, 0);
    ui->debtsTable->setFocus();
}

void CDebtPayoffDlg::OnRemove()
{
    const auto in = ReadControls();
    if (!in)
        return;
    // The current row is taken before Show refills the table, as its number refers to the rows
    // just read.
    Show(m.Remove(*in, ui->debtsTable->currentRow()));
    // With no row left to remove, the button is disabled and could not keep the focus, so the
    // table takes it.
    if (!ui->removeButton->isEnabled())
        ui->debtsTable->setFocus();
}

// by is -1 for up and 1 for down. Show updates the buttons before they are tested below: a row
// moved from second to first place disables Move Up, and the focus goes to the table.
void CDebtPayoffDlg::OnMove(int by)
{
    const auto in = ReadControls();
    if (!in)
        return;
    Show(m.Move(*in, ui->debtsTable->currentRow(), by));
    // A button that can no longer move the row gives the focus back to the table.
    QPushButton* button = by < 0 ? ui->moveUpButton : ui->moveDownButton;
    if (!button->isEnabled())
        ui->debtsTable->setFocus();
}

QString CDebtPayoffDlg::SummaryText() const
{
    const DebtModel::Display& d = m.display();
    // The heading the other printouts open with, then a blank line; the figures in the
    // number format, as on screen.
    QStringList lines;
    lines << tr("Tallymere  -  Debt Payoff.") << QString();
    for (const Debt& debt : m.debts()) {
        const DebtModel::Row row = DebtModel::RowOf(debt);
        // The four texts go into one arg call, which replaces all the markers in a single pass.
        // With chained calls, a debt named "Loan %2" would have its own %2 replaced by a later
        // argument.
        lines << tr("%1: balance %2, rate %3 %, minimum %4")
                     .arg(QString::fromStdString(row.name), ShownEditText(row.balance),
                         ShownEditText(row.rate), ShownEditText(row.minimum));
    }
    lines << tr("Monthly budget: %1. First month: %2. Method chosen: %3.")
                 .arg(ui->budgetEdit->text(), MonthName(d.firstMonth), MethodName(d.method));
    for (const DebtMethod method : kDebtMethods) {
        const DebtModel::Column& c = d.columns[static_cast<std::size_t>(method)];
        const QString free = c.debtFreeMonth
            ? tr("debt-free in %1 (%2 months)")
                  .arg(MonthName(*c.debtFreeMonth), QString::fromStdString(c.monthsText))
            : tr("not debt-free within 1,200 months");
        QString line = tr("%1: %2, interest %3, total paid %4")
                           .arg(MethodName(method), free, ShownEditText(c.interestText),
                               ShownEditText(c.paidText));
        // The clause about savings is left out where the model gives no figure for them.
        if (c.savedInterestText != kNoFigureText)
            line += tr("; saves %1 of interest and %2 months against minimums only")
                        .arg(ShownEditText(c.savedInterestText),
                            QString::fromStdString(c.savedMonthsText));
        lines << line + QLatin1Char('.');
    }
    // All the warnings are printed, including those that the message label cuts down to a count.
    for (const DebtMessage& w : d.warnings)
        lines << MessageText(w);
    return lines.join(QLatin1Char('\n'));
}

// Prints from the model's last results: the schedule under the summary, then the chart on its own
// page. Nothing is printed without a plan, the same condition that disables the Print button.
void CDebtPayoffDlg::PrintTo(PrintJob& job)
{
    if (!m.display().planned)
        return;
    job.PlanPages(1); // the chart's page, after the grid's
    // The summary is in the number format already, the debts' names as typed: taken as
    // it is.
    ui->scheduleGrid->RunPrintSequence(
        job, ui->scheduleGrid->GetColumnCount(), SummaryText(), true);
    PrintChartPage(job, *ui->balanceChart, windowTitle());
}

void CDebtPayoffDlg::OnPrint()
{
    // The inputs are not used, only checked: a budget that cannot be read leaves older results in
    // the model, and printing stops here instead of printing those beside the new text.
    if (!ReadControls())
        return;
    // A startPrintJob that is set takes the place of the usual start. In both cases a null job
    // means that nothing is printed.
    std::unique_ptr<PrintJob> job
        = startPrintJob ? startPrintJob() : PrintJob::Start(this, false, windowTitle(), &store);
    if (job)
        PrintTo(*job);
}

void CDebtPayoffDlg::OnFinished()
{
    const auto in = ReadControls();
    if (!in)
        return;
    // Stored before the form closes, because the caller takes the figures from Results. A refused
    // text returns earlier and keeps the form open.
    results = m.Finish(*in);
    accept();
}

// Opens the form on the document's debt figures and today's month, and writes the form's results
// back through StoreDebtFigures. The callbacks hold references to host and to the local today, so
// they must not be called after this function returns.
void RunDebtPayoffCommand(FormHost& host)
{
    const LocalDateTime today = ToLocal(host.Today());
    host.RunCalculatorForm<CDebtPayoffDlg>(
        FormHost::FormData::Document,
        [&host, &today](CDebtPayoffDlg& form) {
            form.Initialize(DebtFiguresOf(host.Document()), MonthIndex(today.year, today.month));
        },
        [&host](CDebtPayoffDlg& form) { StoreDebtFigures(form.Results(), host.Document()); },
        host.Store(), host.Window());
}

} // namespace tallymere
