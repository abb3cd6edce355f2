/*
 * Shows the mortgage scenarios that a ScenariosModel compares, and turns buttons, edits, files and
 * printing into calls on that model. A command that changes the comparison passes the Display it
 * gets back to Show(), which rewrites the form from it; printing and the variant button read the
 * model's display() instead. While Show() runs, the showing flag keeps the table's own signals
 * from being taken for a choice of the user. The set is loaded from the ConfigStore in the
 * constructor and saved there only by OnFinished(); scenario files are opened and saved
 * separately.
 */
#include "ui/mortgage/ScenariosDlg.h"

#include "core/mortgage/LoanCostFields.h"
#include "core/mortgage/LoanCostModel.h"
#include "core/mortgage/ScenarioFile.h"
#include "core/mortgage/ScenarioStore.h"
#include "ui/mortgage/ScenarioChart.h"
#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/FileHelper.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui_ScenariosDlg.h"

#include <QColor>
#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableWidget>

namespace tallymere {

const FileKind kScenarioFile { "tsc",
    QT_TRANSLATE_NOOP("tallymere::FileHelper", "Scenario Files (*.tsc)"),
    static_cast<qint64>(kMaxScenarioFileBytes), true };

namespace {

constexpr int kScenariosHelpTopic = 5022;

// The model's row headings and messages, for the translator: the form shows them
// through QCoreApplication::translate("ScenariosModel", ...).
[[maybe_unused]] const char* const kModelTexts[] = {
    QT_TRANSLATE_NOOP("ScenariosModel", "Payment"),
    QT_TRANSLATE_NOOP("ScenariosModel", "Payments"),
    QT_TRANSLATE_NOOP("ScenariosModel", "Payoff date"),
    QT_TRANSLATE_NOOP("ScenariosModel", "Total interest"),
    QT_TRANSLATE_NOOP("ScenariosModel", "Total paid"),
    QT_TRANSLATE_NOOP("ScenariosModel", "APR"),
    QT_TRANSLATE_NOOP("ScenariosModel", "Payments saved"),
    QT_TRANSLATE_NOOP("ScenariosModel", "Interest saved"),
};

// The variants' rates, a list separated by blanks or ";", in the core's form: each
// part read by the number format, so a part it cannot read without guessing is refused
// over the edit. In the United States form a comma typed for the point is the point.
std::optional<std::string> ReadRatesText(QLineEdit* edit)
{
    // The plain format passes the list on whole and unchecked, with only the commas changed: "5,25
    // 5,5" becomes "5.25 5.5". Judging the parts is left to the model.
    if (PlainNumberFormat())
        return edit->text().replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    static const QRegularExpression separators(QStringLiteral("[\\s;]+"));
    std::string read;
    // Where the comma is the decimal mark, "5,25; 5,5" is split into two parts and rejoined with
    // one blank as "5.25 5.5". One refused part refuses the list, while an empty edit gives an
    // empty string, which is not a refusal.
    for (const QString& part : edit->text().split(separators, Qt::SkipEmptyParts)) {
        const auto rate = ReadTypedAmount(part, edit);
        if (!rate)
            return std::nullopt;
        read += (read.empty() ? "" : " ") + *rate;
    }
    return read;
}

// The model's list of rates in the format's marks, the list as it is.
void ShowRatesText(QLineEdit* edit, const std::string& rates)
{
    QString shown;
    const QString text = QString::fromStdString(rates);
    static const QRegularExpression part(QStringLiteral("[^\\s;]+"));
    // The end of the last rate copied. For "5.25; 5.5" the first match ends at 4 and the second
    // starts at 6, so the "; " between them is carried over untouched.
    qsizetype last = 0;
    auto it = part.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch mt = it.next();
        shown += text.mid(last, mt.capturedStart() - last)
            + ShownEditText(mt.captured().toStdString());
        last = mt.capturedEnd();
    }
    shown += text.mid(last);
    // QLineEdit::setText moves the cursor to the end and clears the undo history, so an edit that
    // already shows this text is left alone.
    if (edit->text() != shown)
        edit->setText(shown);
}

QString ModelText(const char* text)
{
    // The lookup goes by the exact source text: a heading reworded in the core but not in
    // kModelTexts shows untranslated.
    return QCoreApplication::translate("ScenariosModel", text);
}

// A payoff date in the user's form: the core's "01 Dec 2049" under the plain formats,
// the number format's short date with four digits of year otherwise.
QString ShownPayoffDate(const CalendarDate& date)
{
    return ShownDate(QDate(date.year, date.month, date.day), QStringLiteral("dd MMM yyyy"));
}

// The rows of the comparison the printed grid holds, a column each: all but the payoff
// date, which is no number (the header above the grid gives it).
constexpr ScenariosModel::Row kPrintedRows[] = { ScenariosModel::kPaymentRow,
    ScenariosModel::kPaymentsRow, ScenariosModel::kInterestRow, ScenariosModel::kPaidRow,
    ScenariosModel::kAprRow, ScenariosModel::kPaymentsSavedRow, ScenariosModel::kInterestSavedRow };

// A printed cell's figure; none for a blank cell (no APR).
std::optional<double> PrintedValue(const ScenarioFigures& f, ScenariosModel::Row row)
{
    // The payoff date falls to the default, having no number to print.
    switch (row) {
    case ScenariosModel::kPaymentRow:
        return f.payment;
    case ScenariosModel::kPaymentsRow:
        return f.payments;
    case ScenariosModel::kInterestRow:
        return f.totalInterest;
    case ScenariosModel::kPaidRow:
        return f.totalPaid;
    case ScenariosModel::kAprRow:
        return f.apr;
    case ScenariosModel::kPaymentsSavedRow:
        return f.paymentsSaved;
    case ScenariosModel::kInterestSavedRow:
        return f.interestSaved;
    default:
        return std::nullopt;
    }
}

} // namespace

CScenariosDlg::CScenariosDlg(
    std::function<Scenario()> current, ConfigStore& configStore, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CScenariosDlg>())
    , currentScenario(std::move(current))
    , store(configStore)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kScenariosHelpTopic; });
    ui->nameEdit->setAccessibleName(tr("Name"));

    QTableWidget* t = ui->comparisonTable;
    // The rows are fixed here once; Show() changes only the number of columns, one for each
    // scenario.
    t->setRowCount(ScenariosModel::kRowCount);
    QStringList headings;
    for (const char* heading : kScenarioRowHeadings)
        headings << ModelText(heading);
    t->setVerticalHeaderLabels(headings);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectColumns);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then leaves the table for the next control instead of stepping through its cells.
    t->setTabKeyNavigation(false);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    // The grid the comparison is printed in; it never shows.
    printGrid = new CVCF1(this);
    printGrid->hide();
    printGrid->setFocusPolicy(Qt::NoFocus);
    printGrid->SetNamedRows(); // scenario names as typed, a "05/25" never read as a date
    connect(ui->printButton, &QPushButton::clicked, this, &CScenariosDlg::OnPrint);

    // Runs before the tables' signals are connected and while useVariant is still empty, so the
    // variant button starts disabled until SetUseVariant() supplies the function.
    Show(m.Open(LoadScenarioSet(store)));
    ui->nameEdit->installEventFilter(this);
    ui->payoffByEdit->installEventFilter(this);
    ui->variantYearsEdit->installEventFilter(this);
    ui->variantRatesEdit->installEventFilter(this);
    QTableWidget* v = ui->variantsTable;
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setTabKeyNavigation(false);
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // This needs no showing test, unlike the comparison table's handler: it changes nothing but
    // the button, and UsableVariant() checks the cell against the display's lists.
    connect(v, &QTableWidget::currentCellChanged, this,
        [this] { ui->useVariantButton->setEnabled(UsableVariant()); });
    connect(ui->useVariantButton, &QPushButton::clicked, this, [this] {
        const ScenariosModel::Display& d = m.display();
        const int row = ui->variantsTable->currentRow();
        const int column = ui->variantsTable->currentColumn();
        if (!UsableVariant())
            return;
        // The row and column index the lists only after UsableVariant() has accepted them. The
        // variant is handed over before OnFinished(), which may replace the display it is read
        // from and closes the form.
        useVariant(d.variantYears[static_cast<std::size_t>(row)],
            d.variantRates[static_cast<std::size_t>(column)]);
        OnFinished();
    });
    connect(ui->openButton, &QPushButton::clicked, this, [this] {
        // A file that is not a set has said so with its member: no second message.
        OpenRecordFile(this, store, kScenarioFile, [this](const Bytes& bytes) {
            ReadSet(bytes);
            return true;
        });
    });
    connect(ui->csvButton, &QPushButton::clicked, this, [this] {
        SaveRecordFile(this, store, kCsvFile, [this] {
            const std::string text = m.CsvText();
            return Bytes(text.begin(), text.end());
        });
    });
    connect(ui->saveButton, &QPushButton::clicked, this, [this] {
        SaveRecordFile(this, store, kScenarioFile, [this] {
            // Starting from the set last opened sends back out what that file held besides its
            // scenarios. If no file was opened, it is a default set with the model's scenarios put
            // in.
            ScenarioSet set = opened;
            set.scenarios = m.scenarios();
            // Unknown members belong to the scenarios as opened; a changed set keeps
            // those of the file's own only.
            if (set.scenarioSources.size() != set.scenarios.size())
                set.scenarioSources.clear();
            const std::string text = WriteScenarioSet(set);
            return Bytes(text.begin(), text.end());
        });
    });
    connect(ui->addButton, &QPushButton::clicked, this, [this] {
        // The function is called at each press, so it is the caller's loan at that moment that is
        // added, not the one at the time the form opened.
        if (currentScenario)
            Show(m.Add(currentScenario()));
    });
    connect(ui->duplicateButton, &QPushButton::clicked, this, [this] { Show(m.Duplicate()); });
    connect(ui->removeButton, &QPushButton::clicked, this, [this] { Show(m.Remove()); });
    connect(ui->moveLeftButton, &QPushButton::clicked, this, [this] { Show(m.Move(-1)); });
    connect(ui->moveRightButton, &QPushButton::clicked, this, [this] { Show(m.Move(1)); });
    connect(t, &QTableWidget::currentCellChanged, this, [this](int, int column) {
        // The column is -1 when the table has no current cell, which is no choice to pass on.
        if (!showing && column >= 0)
            Show(m.Choose(column));
    });
    connect(ui->finishedButton, &QPushButton::clicked, this, &CScenariosDlg::OnFinished);
    // Nothing is written to the store on this way out, so the changes made in the form are
    // dropped.
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CScenariosDlg::~CScenariosDlg() = default;

CScenarioChart* CScenariosDlg::chart() const
{
    return ui->balanceChart;
}

bool CScenariosDlg::OpenFile(const QString& path)
{
    // The callback returns true even for a file that is not a set, so the real outcome travels
    // through this local. It stays false if the callback is never called, and since it is captured
    // by reference, the callback must run before this method returns.
    bool read = false;
    ReadRecordFile(this, path, kScenarioFile, [this, &read](const Bytes& bytes) {
        read = ReadSet(bytes);
        return true;
    });
    return read;
}

bool CScenariosDlg::ReadSet(const Bytes& bytes)
{
    // The reader gets a view of the bytes and no copy, so bytes must outlive the call.
    ScenarioSetReading read = ReadScenarioSet(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Returning here leaves both opened and the model untouched, so the form goes on showing the
    // set it had.
    if (!read.set) {
        // The member at fault, in the reader's words.
        QMessageBox::warning(this, windowTitle(),
            tr("This file is not a set of scenarios: %1").arg(QString::fromStdString(read.error)));
        return false;
    }
    // Kept beside the model's scenarios for the Save button, which writes the other parts of the
    // set back from it. Both must be replaced together, or a save would mix two files.
    opened = *read.set;
    Show(m.Open(read.set->scenarios));
    return true;
}

void CScenariosDlg::SetUseVariant(std::function<void(int years, double rate)> use)
{
    useVariant = std::move(use);
    // The constructor has already run Show() without the function, so the button has to be brought
    // up to date here.
    ui->useVariantButton->setEnabled(UsableVariant());
}

bool CScenariosDlg::UsableVariant() const
{
    const ScenariosModel::Display& d = m.display();
    const int row = ui->variantsTable->currentRow();
    const int column = ui->variantsTable->currentColumn();
    // Qt gives -1 for the row or column when no cell is current. The upper bounds come from the
    // display and not from the table, because it is the display's lists that the caller indexes.
    return useVariant && row >= 0 && column >= 0
        && static_cast<std::size_t>(row) < d.variantYears.size()
        && static_cast<std::size_t>(column) < d.variantRates.size();
}

void CScenariosDlg::Show(const ScenariosModel::Display& d)
{
    // Changing the columns or the current cell below emits currentCellChanged. Without the flag
    // that would call Choose() and enter this method again with the table half filled.
    showing = true;
    ShowText(ui->nameEdit, d.nameText);
    ui->nameEdit->setEnabled(d.canChange);
    // Adding needs a function to fetch the caller's loan as well as the model's leave, since the
    // form may be opened without one.
    ui->addButton->setEnabled(d.canAdd && static_cast<bool>(currentScenario));
    ui->duplicateButton->setEnabled(d.canChange && d.canAdd);
    ui->removeButton->setEnabled(d.canChange);
    ui->moveLeftButton->setEnabled(d.canMoveLeft);
    ui->moveRightButton->setEnabled(d.canMoveRight);
    ui->csvButton->setEnabled(!d.columns.empty());
    ui->printButton->setEnabled(!d.columns.empty());

    QTableWidget* t = ui->comparisonTable;
    t->setColumnCount(static_cast<int>(d.names.size()));
    QStringList names;
    for (const std::string& name : d.names)
        names << QString::fromStdString(name);
    t->setHorizontalHeaderLabels(names);
    // The first scenario is the one the others are measured against. value() gives an empty name
    // when there are none, where indexing would fail.
    const QString baseName = names.value(0);
    // A third of the way from the table's base to its selection colour.
    const QColor base = t->palette().color(QPalette::Base);
    const QColor mark = t->palette().color(QPalette::Highlight);
    // Each channel is mixed on its own: a base of 1.0 and a selection of 0.4 give 0.8.
    const QColor shade = QColor::fromRgbF(base.redF() + (mark.redF() - base.redF()) / 3,
        base.greenF() + (mark.greenF() - base.greenF()) / 3,
        base.blueF() + (mark.blueF() - base.blueF()) / 3);
    for (int c = 0; c < t->columnCount(); ++c) {
        for (int r = 0; r < ScenariosModel::kRowCount; ++r) {
            // Cells are created once and reused on later calls, so whatever can differ from one
            // display to the next (text, font, tips, shade) has to be set again each time, even
            // when it is empty.
            QTableWidgetItem* item = t->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                t->setItem(r, c, item);
            }
            ScenariosModel::Cell cell;
            if (static_cast<std::size_t>(c) < d.columns.size())
                cell = d.columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            // The payoff row is written from the date itself and not from the cell's text, so that
            // it follows the user's date format.
            const bool dated
                = r == ScenariosModel::kPayoffRow && static_cast<std::size_t>(c) < d.figures.size();
            item->setText(dated ? ShownPayoffDate(d.figures[static_cast<std::size_t>(c)].payoffDate)
                                : ShownFigures(cell.text));
            QFont font = t->font();
            font.setBold(cell.differs);
            item->setFont(font);
            QStringList tips;
            if (cell.differs && dated) {
                // Counted from the first scenario's date: a payoff on 1 November 2049 against 1
                // December 2049 gives -30. A later one gets its "+" below, as QString::number
                // writes only the minus.
                const std::int64_t days
                    = DayNumber(d.figures[static_cast<std::size_t>(c)].payoffDate)
                    - DayNumber(d.figures.front().payoffDate);
                // Both texts go in with one arg() call, so a "%2" typed in a scenario's name is
                // not taken for a place to fill.
                tips << tr("%1 against %2")
                            .arg(tr("%1 days").arg((days > 0 ? QStringLiteral("+") : QString())
                                     + QString::number(days)),
                                baseName);
            } else if (cell.differs && !cell.difference.empty())
                tips << tr("%1 against %2").arg(ShownFigures(cell.difference), baseName);
            if (cell.best)
                tips << tr("The best of the row");
            item->setToolTip(tips.join(QLatin1Char('\n')));
            // Gives screen readers what the bold type, the shade and the tip tell the eye.
            item->setData(Qt::AccessibleDescriptionRole, item->toolTip());
            // The text keeps the palette's colour, so the shade is a light or a dark one as
            // the look is.
            item->setData(Qt::BackgroundRole, cell.best ? QVariant(QBrush(shade)) : QVariant());
        }
    }
    // The chart matches names to balances by position, so both must come from the same display.
    ui->balanceChart->SetLines(names, d.balances);
    // Keeps the row the user was on and moves only the column to the model's choice; with no
    // current row yet, -1 is raised to the first.
    if (d.current >= 0 && t->currentColumn() != d.current)
        t->setCurrentCell(std::max(t->currentRow(), 0), d.current);
    // The model's message names the scenario; its reason is the planner's own words.
    ShowText(ui->payoffByEdit, d.payoffByText);
    using Payoff = ScenariosModel::Display::Payoff;
    // Stays empty for None, which clears an answer left from an earlier date.
    QString payoff;
    switch (d.payoff) {
    case Payoff::None:
        break;
    case Payoff::BadDate:
        payoff = tr("Type a date as YYYY-MM-DD.");
        break;
    case Payoff::Found:
        payoff = tr("%1 more with every payment from the first pays it off on %2.")
                     .arg(ShownFigures(d.payoffExtraText), ShownPayoffDate(d.payoffDate));
        break;
    case Payoff::AlreadyPaidOff:
        payoff = tr("Already paid off by then.");
        break;
    case Payoff::NoExtra:
        payoff = tr("No extra pays it off by then.");
        break;
    }
    ui->payoffLabel->setText(payoff);
    ShowText(ui->variantYearsEdit, d.variantYearsText);
    ShowRatesText(ui->variantRatesEdit, d.variantRatesText);
    QTableWidget* v = ui->variantsTable;
    v->setRowCount(static_cast<int>(d.variantYears.size()));
    v->setColumnCount(static_cast<int>(d.variantRates.size()));
    QStringList years;
    for (int y : d.variantYears)
        years << tr("%1 years").arg(y);
    v->setVerticalHeaderLabels(years);
    QStringList rates;
    for (const std::string& r : d.variantRateTexts)
        rates << ShownFigures(r + " %");
    v->setHorizontalHeaderLabels(rates);
    for (int r = 0; r < v->rowCount(); ++r) {
        for (int c = 0; c < v->columnCount(); ++c) {
            QTableWidgetItem* item = v->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                v->setItem(r, c, item);
            }
            // The texts are indexed without a check, so the model must give one row for each of
            // variantYears and in it one text for each of variantRates.
            item->setText(ShownFigures(
                d.variantTexts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
        }
    }
    // Asked again once the table has its new size, because shrinking it can take away the current
    // cell and the display's lists are new as well.
    ui->useVariantButton->setEnabled(UsableVariant());
    ui->messageLabel->setText(QString::fromStdString(d.message));
    ui->messageLabel->setVisible(!d.message.empty());
    showing = false;
}

QString CScenariosDlg::PrintHeaderText() const
{
    const ScenariosModel::Display& d = m.display();
    QString header = tr("Tallymere  -  Scenarios.") + QStringLiteral("\n\n")
        + tr("Payoff date of each scenario:");
    // The loop ends at the shorter list, so a name without figures gets no line.
    for (std::size_t c = 0; c < d.figures.size() && c < d.names.size(); ++c)
        header += QLatin1Char('\n')
            + tr("%1: %2").arg(
                QString::fromStdString(d.names[c]), ShownPayoffDate(d.figures[c].payoffDate));
    return header + QLatin1Char('\n');
}

void CScenariosDlg::PrintTo(PrintJob& job)
{
    const ScenariosModel::Display& d = m.display();
    // Without figures the job is left untouched: no grid and no chart page.
    if (d.figures.empty())
        return;
    constexpr int lastColumn = static_cast<int>(std::size(kPrintedRows));
    printGrid->BeginUpdate();
    printGrid->SetRowCount(0); // no cell of an earlier printout left over
    printGrid->SetColumnCount(lastColumn);
    printGrid->SetCornerHeading(tr("Scenario"));
    // The printout turns the screen's table round: here scenarios are rows and figures are
    // columns. The grid counts both from 1, hence the k + 1.
    for (int k = 0; k < lastColumn; ++k) {
        const ScenariosModel::Row row = kPrintedRows[k];
        printGrid->SetColumnHeading(k + 1, ModelText(kScenarioRowHeadings[row]));
        // Payments and payments saved are counts and print whole, the APR with three decimals and
        // amounts of money with two: 5.125, where two decimals would lose the last digit.
        printGrid->SetColumnDecimals(k + 1,
            row == ScenariosModel::kPaymentsRow || row == ScenariosModel::kPaymentsSavedRow ? 0
                : row == ScenariosModel::kAprRow                                            ? 3
                                                                                            : 2);
    }
    printGrid->SetRowCount(static_cast<int>(d.figures.size()));
    for (std::size_t c = 0; c < d.figures.size(); ++c) {
        const ScenarioFigures& f = d.figures[c];
        const int r = static_cast<int>(c) + 1;
        printGrid->SetRowHeading(r, QString::fromStdString(f.name));
        for (int k = 0; k < lastColumn; ++k) {
            // A scenario without an APR gets no number, and its cell prints blank because the rows
            // were cleared above.
            if (const std::optional<double> v = PrintedValue(f, kPrintedRows[k]))
                printGrid->SetCellNumber(r, k + 1, *v);
        }
    }
    printGrid->EndUpdate();
    job.PlanPages(1); // the chart's page, after the grid's
    printGrid->RunPrintSequence(job, lastColumn, PrintHeaderText(), true);
    PrintChartPage(job, *ui->balanceChart, windowTitle());
}

void CScenariosDlg::OnPrint()
{
    // A function set in startPrintJob takes the place of the real print job. A null job from
    // either prints nothing.
    std::unique_ptr<PrintJob> job
        = startPrintJob ? startPrintJob() : PrintJob::Start(this, false, windowTitle(), &store);
    if (job)
        PrintTo(*job);
}

void CScenariosDlg::OnFinished()
{
    // The name is otherwise taken only when the focus leaves its edit, and pressing Enter can
    // click a dialog's default button without that. It must come before the save, or the stored
    // set would keep the old name.
    Show(m.Rename(ui->nameEdit->text().trimmed().toStdString()));
    SaveScenarioSet(store, m.scenarios());
    accept();
}

bool CScenariosDlg::eventFilter(QObject* watched, QEvent* event)
{
    OnLeavingField(this, event, handlingFocus, [this, watched] {
        // Of the four edits watched, the date and the two variant lists are tested for, so the
        // last branch is the name.
        if (watched == ui->payoffByEdit)
            Show(m.PaidOffBy(ui->payoffByEdit->text().trimmed().toStdString()));
        else if (watched == ui->variantYearsEdit || watched == ui->variantRatesEdit) {
            // The years and rates make one grid, so leaving either edit sends both. A refused rate
            // skips Vary(), and the grid stays as it was.
            if (const auto rates = ReadRatesText(ui->variantRatesEdit))
                Show(m.Vary(ui->variantYearsEdit->text().toStdString(), *rates));
        } else
            Show(m.Rename(ui->nameEdit->text().trimmed().toStdString()));
    });
    return QDialog::eventFilter(watched, event);
}

Scenario ScenarioOfLoan(const MortgageFigures& loan, const PlanFigures& plan, ConfigStore& store)
{
    Scenario s;
    s.loan = loan;
    // Records whether the plan makes a difference to the schedule; the plan itself is stored
    // either way.
    s.withPlan = PlanChangesSchedule(plan);
    s.plan = plan;
    LoanCostFigures costs;
    // Loans and mortgages keep their costs in separate sections of the store, so isLoan decides
    // which ones the scenario takes.
    LoadFields<LoanCostFigures>(store, LoanCostsSection(loan.isLoan), kLoanCostFields, costs);
    s.charges = LoanChargesOf(costs);
    // One kind of charge is enough: no points but a single prepaid fee sets the flag. With no
    // points and both fee lists empty it stays false, though the charges are still stored.
    s.withCosts = s.charges.pointsPercent > 0 || !s.charges.prepaidFees.empty()
        || !s.charges.financedFees.empty();
    return s;
}

} // namespace tallymere
