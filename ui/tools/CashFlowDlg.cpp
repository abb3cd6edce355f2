/*
 * Runs the cash-flow worksheet: a table of flows and some rates in, the figures, a message and a
 * chart out. A changed cell, a switch between periods and dates or leaving a rate edit leads to
 * Calculate, which reads the form, hands it to the model and has Show write everything back. Show
 * changes the same cells and radio buttons that start a calculation, so the showing flag keeps it
 * from starting another. Reading depends on the display last shown, so Show has to follow each
 * change of the model. Printing and saving calculate first; opening a file loads the model
 * directly.
 */
#include "ui/tools/CashFlowDlg.h"

#include "core/document/CorvaleDoc.h"
#include "core/tools/CashFlowFields.h"
#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormHost.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/Appearance.h"
#include "ui/platform/services/FileHelper.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui/tools/CashFlowChart.h"
#include "ui_CashFlowDlg.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTableWidget>

namespace tallymere {

namespace {

constexpr int kCashFlowHelpTopic = 6020;

// The table's columns.
constexpr int kWhenColumn = 0; // the period (worked out) or the date (typed)
constexpr int kAmountColumn = 1;
// Show runs from the first column to this one and uses the numbers as indexes into its texts, so
// they have to stay 0, 1 and 2 in this order.
constexpr int kRepeatColumn = 2;

// The flows' file: the grid's CSV kind, with the cap of a list of flows.
// Its filter text is the grid's own, so the text has one translation.
const FileKind kFlowsFile { "csv", kCsvFile.filter, static_cast<qint64>(kMaxFlowFileBytes), true };

// The model's English text is itself the key of the translation, so it must match an entry of
// kModelTexts letter for letter. A text without a translation comes back in English.
QString ModelText(const std::string& text)
{
    return QCoreApplication::translate("CashFlowModel", text.c_str());
}

// The model's texts, for the translations.
[[maybe_unused]] constexpr const char* kModelTexts[] = {
    QT_TRANSLATE_NOOP("CashFlowModel", "No rate of return: the flows do not change sign."),
    QT_TRANSLATE_NOOP("CashFlowModel", "No rate of return gives an NPV of zero."),
    QT_TRANSLATE_NOOP("CashFlowModel", "Type the flows in the table."),
    QT_TRANSLATE_NOOP(
        "CashFlowModel", "No flow yet: a greyed row is not a flow (its tooltip says why)."),
    QT_TRANSLATE_NOOP("CashFlowModel",
        "Not a flow: type an amount (money received positive, paid out negative)."),
    QT_TRANSLATE_NOOP(
        "CashFlowModel", "Not a flow: type a date from 1900-01-01 to 9999-12-31 (YYYY-MM-DD)."),
    QT_TRANSLATE_NOOP("CashFlowModel", "Not a flow: the repeat is a whole number from 1 to 9,999."),
    QT_TRANSLATE_NOOP("CashFlowModel", "Not a flow: the worksheet takes at most 1,000 flows."),
    QT_TRANSLATE_NOOP("CashFlowModel", "the file is too large for a list of flows."),
    QT_TRANSLATE_NOOP(
        "CashFlowModel", "the first line must be \"amount,repeat\" or \"date,amount\"."),
    QT_TRANSLATE_NOOP("CashFlowModel", "not a line of text."),
    QT_TRANSLATE_NOOP("CashFlowModel", "at most 1,000 flows."),
    QT_TRANSLATE_NOOP("CashFlowModel", "expected date,amount."),
    QT_TRANSLATE_NOOP("CashFlowModel", "expected amount,repeat."),
    QT_TRANSLATE_NOOP(
        "CashFlowModel", "the date must be from 1900-01-01 to 9999-12-31 (YYYY-MM-DD)."),
    QT_TRANSLATE_NOOP("CashFlowModel", "the amount must be a finite number."),
    QT_TRANSLATE_NOOP("CashFlowModel", "the repeat must be a whole number from 1 to 9,999."),
    QT_TRANSLATE_NOOP("CashFlowModel", "CF0, the first flow, has no repeat count (1)."),
    QT_TRANSLATE_NOOP("CashFlowModel", "the file holds no flows."),
};

// For data such as dates and period numbers, which are shown untranslated.
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string CellText(const QTableWidget* table, int row, int column)
{
    // A cell that was never filled has no item and reads as empty, as does one holding only
    // spaces.
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().trimmed().toStdString() : std::string();
}

} // namespace

CCashFlowDlg::CCashFlowDlg(ConfigStore& configStore, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CCashFlowDlg>())
    , store(configStore)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    setSizeGripEnabled(true);
    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kCashFlowHelpTopic; });

    for (QLineEdit* e : { ui->npvEdit, ui->nfvEdit, ui->irrEdit, ui->mirrEdit, ui->paybackEdit,
             ui->discountedPaybackEdit })
        MarkResultEdit(e);
    // The accessible name is the label's text without the shortcut mark and the colon: "Ra&te (%
    // per year):" becomes "Rate (% per year)".
    for (QLabel* label : findChildren<QLabel*>()) {
        if (QWidget* buddy = label->buddy())
            buddy->setAccessibleName(
                label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    }
    ui->flowChart->setAccessibleName(tr("Chart of the flows"));

    QTableWidget* t = ui->flowTable;
    t->setColumnCount(3);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->verticalHeader()->setVisible(false);
    // Tab moves on to the next widget of the form instead of from cell to cell.
    t->setTabKeyNavigation(false);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::DoubleClicked);
    // Lets eventFilter see the Insert and Delete keys before the table does.
    t->installEventFilter(this);

    // The grid the flows are printed in; it never shows.
    printGrid = new CVCF1(this);
    // The dialog is its parent, so the grid is deleted with it.
    printGrid->hide();
    printGrid->setFocusPolicy(Qt::NoFocus);

    for (QLineEdit* e : { ui->rateEdit, ui->financeRateEdit, ui->reinvestRateEdit })
        e->installEventFilter(this);
    // itemChanged is also emitted for changes made by the program. Without the check, the first
    // cell Show writes would start a calculation on a half-filled table.
    connect(t, &QTableWidget::itemChanged, this, [this] {
        if (!showing)
            Calculate();
    });
    // One switch toggles both buttons, one off and one on; acting on the one that goes on
    // calculates once.
    for (QRadioButton* r : { ui->byPeriodRadio, ui->byDateRadio })
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !showing)
                Calculate();
        });
    connect(ui->addRowButton, &QPushButton::clicked, this, &CCashFlowDlg::InsertRow);
    connect(ui->removeRowButton, &QPushButton::clicked, this, &CCashFlowDlg::RemoveRow);
    connect(ui->openButton, &QPushButton::clicked, this, &CCashFlowDlg::OnOpen);
    connect(ui->saveButton, &QPushButton::clicked, this, &CCashFlowDlg::OnSave);
    connect(ui->printButton, &QPushButton::clicked, this, &CCashFlowDlg::OnPrint);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CCashFlowDlg::OnFinished);
}

CCashFlowDlg::~CCashFlowDlg() = default;

QTableWidget* CCashFlowDlg::table() const
{
    return ui->flowTable;
}

CCashFlowChart* CCashFlowDlg::chart() const
{
    return ui->flowChart;
}

void CCashFlowDlg::Initialize(const CashFlowFigures& figures)
{
    // The figures given are the results until OnFinished replaces them, so leaving the form
    // another way changes nothing here.
    results = figures;
    Show(m.Open(figures));
}

std::optional<CashFlowModel::Inputs> CCashFlowDlg::ReadControls() const
{
    // The table shows the parts of each row of the mode shown; the model keeps the rest.
    const CashFlowModel::Display& d = m.display();
    CashFlowModel::Inputs in;
    // This is the mode now chosen, while d.byDate is the mode the table was filled in. During a
    // switch the two differ.
    in.byDate = ui->byDateRadio->isChecked();
    QTableWidget* t = ui->flowTable;
    AmountEditReader amounts;
    for (int r = 0; r < t->rowCount(); ++r) {
        CashFlowModel::Row row;
        // Starting from the row last shown keeps the parts that are not on display, such as the
        // dates while the flows go by period.
        if (static_cast<std::size_t>(r) < d.rows.size())
            row = d.rows[static_cast<std::size_t>(r)];
        row.amountText = amounts(t, r, kAmountColumn);
        // The table's own mode decides what the first column means. On a switch from periods to
        // dates it still holds period numbers; going by in.byDate would take a "3" there for a
        // date. The first row's repeat is left as the model has it.
        if (d.byDate)
            row.dateText = CellText(t, r, kWhenColumn);
        else if (r > 0)
            row.repeatText = CellText(t, r, kRepeatColumn);
        in.rows.push_back(row);
    }
    in.rateText = amounts(ui->rateEdit);
    in.financeRateText = amounts(ui->financeRateEdit);
    in.reinvestRateText = amounts(ui->reinvestRateEdit);
    // Asked once, after all amounts have been read: a single refused one makes the whole reading
    // void, so the model never gets a half-read form.
    if (!amounts.ok())
        return std::nullopt;
    return in;
}

QString CCashFlowDlg::MessageText(const CashFlowModel::Display& d) const
{
    const std::vector<double>& rates = m.results().rates;
    // With fewer than two rates, or no flows, the model's own message will do; several rates are
    // listed here instead.
    if (rates.size() < 2 || m.flows().empty())
        return ModelText(d.message);
    QString list;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        // The separator goes before each rate but the first, and the last one gets the "and":
        // three rates read "5, 10 and 20", two read "5 and 10".
        if (i > 0)
            list += i + 1 == rates.size() ? tr(" and ") : QStringLiteral(", ");
        list += ShownFigures(RatePercentText(rates[i]));
    }
    return tr("These flows have %1 rates of return: %2.").arg(rates.size()).arg(list);
}

void CCashFlowDlg::Show(const CashFlowModel::Display& d)
{
    // Set before the first change, because setChecked and the cell changes below emit the signals
    // that lead to Calculate.
    showing = true;
    ui->byPeriodRadio->setChecked(!d.byDate);
    ui->byDateRadio->setChecked(d.byDate);

    QTableWidget* t = ui->flowTable;
    t->setHorizontalHeaderLabels(
        { d.byDate ? tr("Date") : tr("Period"), tr("Amount"), tr("Repeat") });
    t->setColumnHidden(kRepeatColumn, d.byDate);
    // Rows that stay keep their items, so each property has to be set both ways below; new rows
    // start without items and get them in the loop.
    t->setRowCount(static_cast<int>(d.rows.size()));
    // A row that is not a flow in italics, its text a little toward the page but still
    // readable; a worked-out cell on the window's colour, as a result edit.
    const QColor normal = t->palette().color(QPalette::Text);
    const QColor marked = Mixed(normal, t->palette().color(QPalette::Base), 0.3);
    const QBrush workedOut = t->palette().brush(QPalette::Window);
    for (int r = 0; r < t->rowCount(); ++r) {
        const CashFlowModel::Row& row = d.rows[static_cast<std::size_t>(r)];
        const CashFlowModel::RowInfo& info = d.rowInfo[static_cast<std::size_t>(r)];
        const QString note = ModelText(info.note);
        // In the order of the columns, as texts[c] is picked by column number. The flow at period
        // 0 shows no repeat, whatever its row holds.
        const QString texts[]
            = { Text(d.byDate ? row.dateText : info.periodText), ShownEditText(row.amountText),
                  Text(info.periodText == "0" ? std::string() : row.repeatText) };
        for (int c = kWhenColumn; c <= kRepeatColumn; ++c) {
            QTableWidgetItem* item = t->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                t->setItem(r, c, item);
            }
            if (item->text() != texts[c])
                item->setText(texts[c]);
            // By period the period is worked out and CF0 has no repeat.
            const bool cf0 = r == 0 || info.periodText == "0";
            // By period the first column is locked, by date it can be typed in. The repeat is
            // locked in the table's first row and in whichever row has period "0".
            const bool editable = !(c == kWhenColumn && !d.byDate) && !(c == kRepeatColumn && cf0);
            const Qt::ItemFlags flags = editable
                ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable)
                : (Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (item->flags() != flags)
                item->setFlags(flags);
            if (c != kWhenColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Only an Invalid row is marked; its note tells the reason.
            const bool invalid = info.state == CashFlowModel::RowState::Invalid;
            item->setForeground(invalid ? marked : normal);
            // An empty brush gives the cell back the table's own background, which matters when a
            // locked cell becomes editable after a switch of mode.
            item->setBackground(editable ? QBrush() : workedOut);
            if (item->font().italic() != invalid) {
                QFont font = item->font();
                font.setItalic(invalid);
                item->setFont(font);
            }
            item->setToolTip(note);
            // The same note for screen readers. An empty note clears the one from an earlier
            // display.
            item->setData(Qt::AccessibleDescriptionRole, note);
        }
    }

    ShowText(ui->rateEdit, d.rateText);
    ShowText(ui->financeRateEdit, d.financeRateText);
    ShowText(ui->reinvestRateEdit, d.reinvestRateText);
    ui->rateLabel->setText(d.byDate ? tr("Ra&te (% per year):") : tr("Ra&te (% per period):"));
    ui->npvLabel->setText(d.byDate ? tr("XNPV:") : tr("NPV:"));
    ui->irrLabel->setText(d.byDate ? tr("XIRR (%):") : tr("IRR (%):"));
    // These three labels have just changed with the mode, so the accessible names taken from them
    // in the constructor have to be renewed.
    for (QLabel* label : { ui->rateLabel, ui->npvLabel, ui->irrLabel })
        label->buddy()->setAccessibleName(
            label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    // Dated flows have no NFV, MIRR or payback.
    for (QWidget* w : std::initializer_list<QWidget*> { ui->financeRateLabel, ui->financeRateEdit,
             ui->reinvestRateLabel, ui->reinvestRateEdit, ui->nfvLabel, ui->nfvEdit, ui->mirrLabel,
             ui->mirrEdit, ui->paybackLabel, ui->paybackEdit, ui->discountedPaybackLabel,
             ui->discountedPaybackEdit })
        w->setVisible(!d.byDate);
    ShowText(ui->npvEdit, d.npvText);
    ShowText(ui->nfvEdit, d.nfvText);
    ShowText(ui->irrEdit, d.irrText);
    ShowText(ui->mirrEdit, d.mirrText);
    ShowText(ui->paybackEdit, d.paybackText);
    ShowText(ui->discountedPaybackEdit, d.discountedPaybackText);
    // MessageText also looks at the model's rates and flows, so d has to be the model's current
    // display and not an older copy.
    ui->messageLabel->setText(MessageText(d));

    QStringList labels;
    for (const std::string& label : d.barLabels)
        labels << Text(label);
    ui->flowChart->SetFlows(labels, d.bars, d.cumulative);
    // From here the user's changes calculate again. A return before this line would leave the
    // table and the radio buttons without effect.
    showing = false;
}

// Returns false when an amount was refused; the model and the display then stay as they were, and
// PrintTo and OnSave go no further.
bool CCashFlowDlg::Calculate()
{
    const auto in = ReadControls();
    if (in)
        Show(m.Calculate(*in));
    return in.has_value();
}

void CCashFlowDlg::InsertRow()
{
    QTableWidget* t = ui->flowTable;
    // Read before the row is added, so that what has been typed so far goes to the model together
    // with it.
    auto read = ReadControls();
    if (!read)
        return;
    CashFlowModel::Inputs& in = *read;
    // The new row goes below the current one, or to the end when there is none: with five rows and
    // row 1 current it becomes row 2, without a current row it becomes row 5.
    const int at = t->currentRow() >= 0 ? t->currentRow() + 1 : t->rowCount();
    in.rows.insert(in.rows.begin() + at, CashFlowModel::Row {});
    Show(m.Calculate(in));
    t->setFocus();
    // Possible only after Show, which creates the row. The cursor goes to the first cell that can
    // be typed in: the date, or the amount when the period is worked out.
    t->setCurrentCell(at, m.display().byDate ? kWhenColumn : kAmountColumn);
}

void CCashFlowDlg::RemoveRow()
{
    QTableWidget* t = ui->flowTable;
    const int row = t->currentRow();
    // Without a current cell currentRow() is -1, and there is nothing to remove.
    if (row < 0 || row >= t->rowCount())
        return;
    auto read = ReadControls();
    if (!read)
        return;
    CashFlowModel::Inputs& in = *read;
    in.rows.erase(in.rows.begin() + row);
    // Kept before Show, which may change the current cell; -1 becomes the first column.
    const int column = std::max(0, t->currentColumn());
    Show(m.Calculate(in));
    t->setFocus();
    // The row that moved up becomes current, or the new last one: after removing row 3 of four,
    // min(3, 2) gives row 2.
    if (t->rowCount() > 0)
        t->setCurrentCell(std::min(row, t->rowCount() - 1), column);
}

QString CCashFlowDlg::SummaryText() const
{
    const CashFlowModel::Display& d = m.display();
    // A figure the model left empty prints as a dash, for example "NPV: -".
    auto line = [](const QString& label, const std::string& value) {
        return label + QStringLiteral(": ")
            + (value.empty() ? QStringLiteral("-") : ShownEditText(value)) + QLatin1Char('\n');
    };
    QString s = tr("Tallymere  -  Cash Flows.") + QStringLiteral("\n\n");
    if (d.byDate) {
        s += tr("Dated flows: %1; the rate is a rate per year of 365 days.").arg(m.flows().size())
            + QLatin1Char('\n');
        s += line(tr("Rate (% per year)"), d.rateText);
        s += line(tr("XNPV"), d.npvText);
        s += line(tr("XIRR (%)"), d.irrText);
    } else {
        // The periods are a floating-point number; format 'f' with no decimals prints 1000000
        // where the default could give 1e+06.
        s += tr("Flows: %1, over %2 periods; the rates are rates per period.")
                 .arg(m.flows().size())
                 .arg(QString::number(m.results().periods, 'f', 0))
            + QLatin1Char('\n');
        s += line(tr("Rate (% per period)"), d.rateText);
        s += line(tr("Finance rate (%)"), d.financeRateText);
        s += line(tr("Reinvestment rate (%)"), d.reinvestRateText);
        s += line(tr("NPV"), d.npvText);
        s += line(tr("NFV"), d.nfvText);
        s += line(tr("IRR (%)"), d.irrText);
        s += line(tr("MIRR (%)"), d.mirrText);
        s += line(tr("Payback (periods)"), d.paybackText);
        s += line(tr("Discounted payback (periods)"), d.discountedPaybackText);
    }
    const QString message = MessageText(d);
    if (!message.isEmpty())
        s += message + QLatin1Char('\n');
    return s + QLatin1Char('\n');
}

void CCashFlowDlg::PrintTo(PrintJob& job)
{
    // Prints what is in the edits now, not what was last calculated; a refused amount prints
    // nothing.
    if (!Calculate())
        return;
    const CashFlowModel::Display& d = m.display();
    // A row a flow, headed by its date or its periods ("1-12" for a flow repeated).
    constexpr int lastColumn = 1;
    printGrid->SetColumnCount(lastColumn);
    printGrid->SetCornerHeading(d.byDate ? tr("Date") : tr("Period"));
    printGrid->SetColumnHeading(1, tr("Amount"));
    // The model's flows carry no row number. The rows marked InFlows are collected in table order
    // and paired with the flows by position: if rows 0, 2 and 3 are flows and row 1 is not, the
    // second flow gets the heading of row 2. This needs the model to keep its flows in the order
    // of the rows.
    std::vector<std::size_t> flowRows;
    for (std::size_t i = 0; i < d.rowInfo.size(); ++i)
        if (d.rowInfo[i].state == CashFlowModel::RowState::InFlows)
            flowRows.push_back(i);
    const std::vector<CashFlow>& flows = m.flows();
    printGrid->BeginUpdate();
    printGrid->SetRowCount(static_cast<int>(flows.size()));
    for (std::size_t k = 0; k < flows.size() && k < flowRows.size(); ++k) {
        // The print grid counts rows and columns from 1, the vectors from 0.
        const int r = static_cast<int>(k) + 1;
        const std::size_t row = flowRows[k];
        printGrid->SetRowHeading(
            r, Text(d.byDate ? d.rows[row].dateText : d.rowInfo[row].periodText));
        printGrid->SetCellNumber(r, 1, flows[k].amount);
    }
    printGrid->EndUpdate();
    job.PlanPages(1); // the chart's page, after the grid's
    printGrid->RunPrintSequence(job, lastColumn, SummaryText());
    PrintChartPage(job, *ui->flowChart, windowTitle());
}

void CCashFlowDlg::OnPrint()
{
    // Checked before the job is started, so that a refused amount is dealt with before any
    // printing begins.
    if (!ReadControls())
        return;
    // startPrintJob, when set, takes the place of the usual start. A null job means that nothing
    // is printed.
    std::unique_ptr<PrintJob> job
        = startPrintJob ? startPrintJob() : PrintJob::Start(this, false, windowTitle(), &store);
    if (job)
        PrintTo(*job);
}

bool CCashFlowDlg::OpenFile(const QString& path)
{
    Bytes bytes;
    const FileStatus status = ReadWholeFile(path, kFlowsFile.maxBytes, bytes);
    // The model has not been touched yet, so the flows on the form stay as they are.
    if (status != FileStatus::Done) {
        ShowFileMessage(this, status, path);
        return false;
    }
    const std::string error = m.OpenCsv(bytes);
    if (!error.empty()) {
        // "Line 3: why": the line's number, then the reason in the user's language.
        const std::size_t colon = error.find(": ");
        const QString line = Text(error.substr(5, colon - 5));
        const QString why = ModelText(error.substr(colon + 2));
        // One arg call with three texts replaces them in a single pass, so a "%2" inside the path
        // is not taken for a placeholder.
        QMessageBox::warning(this, windowTitle(),
            tr("The flows of %1 were not read.\nLine %2: %3").arg(ShownPath(path), line, why));
        return false;
    }
    // OpenCsv returns just the error, so the new flows are shown from the model's display.
    Show(m.display());
    return true;
}

void CCashFlowDlg::OnOpen()
{
    const QString path = AskOpenFileName(this, store, kFlowsFile);
    // The folder is remembered only once the flows have been read; an empty path or a failed
    // reading leaves the old one.
    if (!path.isEmpty() && OpenFile(path))
        RememberFolder(store, kFlowsFile, path);
}

void CCashFlowDlg::OnSave()
{
    // Brings the model up to date first, since SaveCsv writes the model's flows and not the
    // table's texts.
    if (!Calculate())
        return;
    SaveRecordFile(this, store, kFlowsFile, [this] { return m.SaveCsv(); });
}

void CCashFlowDlg::OnFinished()
{
    const auto in = ReadControls();
    if (!in)
        return;
    // Nothing is shown again, as the form closes at once.
    results = m.Finish(*in);
    accept();
}

bool CCashFlowDlg::eventFilter(QObject* watched, QEvent* event)
{
    // While a cell is edited its editor has the keys: these are the table's own.
    if (watched == ui->flowTable && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Only the plain keys are taken; combinations such as Ctrl+Insert go on to the table.
        // Returning true keeps the table from handling the key as well.
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Insert) {
            InsertRow();
            return true;
        }
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Delete) {
            RemoveRow();
            return true;
        }
    }
    // The table is left out because its changes already calculate through itemChanged; this is for
    // the three rate edits.
    if (watched != ui->flowTable)
        OnLeavingField(this, event, handlingFocus, [this] { Calculate(); });
    return QDialog::eventFilter(watched, event);
}

void RunCashFlowCommand(FormHost& host)
{
    // Works on the document itself: the first function fills the form from it, the second stores
    // the form's results there.
    host.RunCalculatorForm<CCashFlowDlg>(
        FormHost::FormData::Document,
        [&host](CCashFlowDlg& form) { form.Initialize(CashFlowFiguresOf(host.Document())); },
        [&host](CCashFlowDlg& form) { StoreCashFlowFigures(form.Results(), host.Document()); },
        host.Store(), host.Window());
}

} // namespace tallymere
