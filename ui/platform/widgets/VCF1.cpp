/*
 * Holds a table of numbers with headings and offers it to forms through a view that also copies
 * and exports it. CVCF1 takes 1-based rows and columns and subtracts one before calling
 * CVCF1Model, which keeps the cells in one flat block where NaN means empty. Cell and heading
 * changes made between BeginUpdate and EndUpdate reach the views as a single reset. The text, CSV
 * and workbook outputs are built from the whole model when asked for, whatever is selected. The
 * size must be set before cells and row headings are filled, while column headings and decimals
 * may come first.
 */
#include "ui/platform/widgets/VCF1.h"

#include "core/document/ConfigStore.h"
#include "core/support/AmountText.h"
#include "ui/platform/services/FileHelper.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/services/Spreadsheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tallymere {

namespace {

// Large enough for any schedule, small enough that a wrong count cannot exhaust memory.
constexpr int kMaxGridRows = 100000;
constexpr int kMaxGridColumns = 256;

// The United States form the figures have always had, or the user's number format.
const QLocale& GroupingLocale()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return PlainNumberFormat() ? locale : NumberLocale();
}

// Counts in letters without a zero digit, which is why one is taken off before each remainder and
// division: column 0 gives A, 25 gives Z, and 26 gives AA (27 leaves A and carries 1, which is A
// again).
QString ColumnLetter(int column)
{
    QString name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

// Quotes a field only when it holds a comma, a quote or a line feed, and doubles the quotes inside
// it, so that a,"b" becomes "a,""b""" and reads back as one field.
QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\""))
        + QLatin1Char('"');
}

} // namespace

QString FormatGridNumber(double value, int decimals)
{
    if (std::isnan(value))
        return {};
    // A worked-out figure too large for a double is out of range, never blank or 0.
    if (std::isinf(value))
        return ShownEditText(kOutOfRange);
    // A small negative such as -0.004 would otherwise keep its sign and print as -0.00 at two
    // decimals.
    if (std::fabs(value) < 0.005)
        value = 0;
    return GroupingLocale().toString(value, 'f', decimals);
}

CVCF1Model::CVCF1Model(QObject* parent)
    : QAbstractTableModel(parent)
{ }

// The model is a flat table, so a valid parent, which is a cell, has no rows or columns beneath
// it.
int CVCF1Model::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows;
}
int CVCF1Model::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns;
}

// Cells lie row after row: in a grid of 5 columns, row 2 and column 3 (0-based) give 2 * 5 + 3 =
// 13. The result depends on the current column count, and callers check the range first.
std::size_t CVCF1Model::Slot(int row, int column) const
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns)
        + static_cast<std::size_t>(column);
}

// Alignment is answered before the cell is read, so it applies to empty cells too. The display
// role gives formatted text, while the edit role gives the stored double with nothing rounded.
QVariant CVCF1Model::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows || index.column() >= columns)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    const double v = cells[Slot(index.row(), index.column())];
    if (std::isnan(v))
        return {};
    if (role == Qt::DisplayRole)
        return FormatGridNumber(v, Decimals(index.column()));
    if (role == Qt::EditRole)
        return v;
    return {};
}

QVariant CVCF1Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columns)
            return {};
        if (role == Qt::DisplayRole) {
            const QString text = columnHeadings.value(section);
            // A column without a heading shows its letter instead. The exports read their headings
            // through here as well, so they carry the same letters.
            return text.isEmpty() ? ColumnLetter(section) : text;
        }
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return {};
    }
    if (section < 0 || section >= rows)
        return {};
    if (role == Qt::DisplayRole)
        return ShownRowHeading(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

// Calls may nest: only the outermost pair starts and ends the reset, so Resize can bracket itself
// inside a form's own bulk fill. Each call needs its EndUpdate, or the views stay in the middle of
// a reset and later changes send no signals.
void CVCF1Model::BeginUpdate()
{
    if (updateDepth++ == 0)
        beginResetModel();
}

void CVCF1Model::EndUpdate()
{
    // A call without a matching BeginUpdate is ignored, which keeps the depth from going negative.
    if (updateDepth > 0 && --updateDepth == 0)
        endResetModel();
}

void CVCF1Model::SetWholeColumn(int column, bool whole)
{
    SetColumnDecimals(column, whole ? 0 : 2);
}

void CVCF1Model::SetColumnDecimals(int column, int decimals)
{
    // Removing the old entry first leaves at most one per column. Two decimals is what Decimals
    // answers when it finds no entry, so that setting is stored by having none.
    std::erase_if(columnDecimals, [column](const auto& c) { return c.first == column; });
    if (decimals != 2)
        columnDecimals.emplace_back(column, decimals);
    // The setting is kept even for a column that does not exist yet; only the signal needs real
    // cells to point at.
    if (rows > 0 && column >= 0 && column < columns)
        emit dataChanged(index(0, column), index(rows - 1, column), { Qt::DisplayRole });
}

int CVCF1Model::Decimals(int column) const
{
    const auto found = std::ranges::find_if(
        columnDecimals, [column](const auto& c) { return c.first == column; });
    return found != columnDecimals.end() ? found->second : 2;
}

// Clamps the size, then carries over the cells that lie in both the old and the new sheet; added
// cells start empty. Row headings are cut or extended with the rows, while column headings stay
// stored, so they return if the sheet is widened again.
void CVCF1Model::Resize(int newRows, int newColumns)
{
    newRows = std::clamp(newRows, 0, kMaxGridRows);
    newColumns = std::clamp(newColumns, 0, kMaxGridColumns);
    if (newRows == rows && newColumns == columns)
        return;
    BeginUpdate();
    std::vector<double> next(
        static_cast<std::size_t>(newRows) * static_cast<std::size_t>(newColumns),
        std::numeric_limits<double>::quiet_NaN());
    const int keepRows = std::min(rows, newRows);
    const int keepColumns = std::min(columns, newColumns);
    // The cells have to be copied one by one because a new column count moves them: the first cell
    // of row 1 is at position 3 in a grid of 3 columns but at position 5 in one of 5.
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepColumns; ++c)
            next[static_cast<std::size_t>(r) * static_cast<std::size_t>(newColumns)
                + static_cast<std::size_t>(c)]
                = cells[Slot(r, c)];
    // Slot worked with the old column count during the copy, so the block is replaced and the
    // counts changed only now, all before EndUpdate lets the views read again.
    cells = std::move(next);
    rowHeadings.resize(static_cast<std::size_t>(newRows));
    rows = newRows;
    columns = newColumns;
    EndUpdate();
}

// A NaN value empties the cell. During a bulk fill the cell is stored without a signal, since the
// closing reset makes the views read everything afresh.
void CVCF1Model::SetNumber(int row, int column, double value)
{
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return;
    cells[Slot(row, column)] = value;
    if (updateDepth == 0) {
        const QModelIndex i = index(row, column);
        emit dataChanged(i, i, { Qt::DisplayRole, Qt::EditRole });
    }
}

// An empty cell and one outside the sheet both give nullopt. An infinite value does come back, so
// callers that need a usable number must test for it.
std::optional<double> CVCF1Model::Number(int row, int column) const
{
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return std::nullopt;
    const double v = cells[Slot(row, column)];
    if (std::isnan(v))
        return std::nullopt;
    return v;
}

void CVCF1Model::SetRowHeading(int row, const QString& text)
{
    if (row < 0 || row >= rows)
        return;
    rowHeadings[static_cast<std::size_t>(row)] = text;
    if (updateDepth == 0)
        emit headerDataChanged(Qt::Vertical, row, row);
}

QString CVCF1Model::ShownRowHeading(int row) const
{
    if (namedRows)
        return RowHeading(row);
    return ShownScheduleLabel(RowHeading(row).toStdString());
}

QString CVCF1Model::RowHeading(int row) const
{
    if (row < 0 || row >= rows)
        return {};
    return rowHeadings[static_cast<std::size_t>(row)];
}

// Checked against the largest width, not the present one, so headings may be set before the
// columns exist. The list is padded with empty texts up to the column: setting column 3 on an
// empty list makes four entries, and the first three show as letters.
void CVCF1Model::SetColumnHeading(int column, const QString& text)
{
    if (column < 0 || column >= kMaxGridColumns)
        return;
    while (columnHeadings.size() <= column)
        columnHeadings.append(QString());
    columnHeadings[column] = text;
    if (updateDepth == 0 && column < columns)
        emit headerDataChanged(Qt::Horizontal, column, column);
}

QString CVCF1Model::ColumnHeading(int column) const
{
    return columnHeadings.value(column);
}

CVCF1::CVCF1(QWidget* parent)
    : QTableView(parent)
    , cellModel(new CVCF1Model(this))
{
    setModel(cellModel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    // One Tab stop, as every other control: the arrow keys move between the cells, and
    // Tab and Shift+Tab go on to the form's next and previous control.
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    const int rowHeight = fontMetrics().height() + 6;
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The columns share out the view's width but never go below the minimum that
    // UpdateColumnWidths sets; past that point the grid scrolls sideways.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);

    // QTableView offers no accessor for its corner button, so it is looked up as the unnamed
    // direct child that is a button. The filter lets eventFilter draw the corner text on it.
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        corner->installEventFilter(this);
    UpdateColumnWidths();
}

// Gives all columns one width, that of a sample figure or of the widest heading, whichever is
// larger. It has to run again whenever the column count, a heading or the corner text changes, as
// sizeHint also builds on the widths set here.
void CVCF1::UpdateColumnWidths()
{
    const QFontMetrics fm(font());
    int numberWidth = fm.horizontalAdvance(QStringLiteral("00,000,000.00")) + 16;
    for (int c = 0; c < cellModel->columnCount(); ++c)
        numberWidth = std::max(numberWidth, fm.horizontalAdvance(cellModel->ColumnHeading(c)) + 20);
    horizontalHeader()->setMinimumSectionSize(numberWidth);
    horizontalHeader()->setDefaultSectionSize(numberWidth);
    const int labelWidth = std::max(
        fm.horizontalAdvance(QStringLiteral("00/00/00")), fm.horizontalAdvance(cornerText));
    verticalHeader()->setMinimumWidth(labelWidth + 20);
    updateGeometry();
}

QSize CVCF1::sizeHint() const
{
    // An empty grid still asks for one column's width, and the height allows for twelve rows
    // whatever the row count.
    const int columns = std::max(1, cellModel->columnCount());
    const int width = verticalHeader()->minimumWidth()
        + columns * horizontalHeader()->minimumSectionSize()
        + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return { width,
        horizontalHeader()->sizeHint().height() + 12 * verticalHeader()->defaultSectionSize() };
}

void CVCF1::SetColumnCount(int columns)
{
    cellModel->Resize(cellModel->rowCount(), columns);
    UpdateColumnWidths();
}

int CVCF1::GetColumnCount() const
{
    return cellModel->columnCount();
}

void CVCF1::SetColumnHeading(int column, const QString& text)
{
    cellModel->SetColumnHeading(column - 1, text);
    UpdateColumnWidths();
}

void CVCF1::SetCornerHeading(const QString& text)
{
    cornerText = text;
    UpdateColumnWidths();
    // The button knows nothing of the text painted over it, so it must be told to repaint.
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        corner->update();
}

void CVCF1::SetNamedRows(bool named)
{
    cellModel->SetNamedRows(named);
}

void CVCF1::SetWholeColumn(int column, bool whole)
{
    cellModel->SetWholeColumn(column - 1, whole);
}

void CVCF1::SetColumnDecimals(int column, int decimals)
{
    cellModel->SetColumnDecimals(column - 1, decimals);
}

void CVCF1::SetRowCount(int rows)
{
    cellModel->Resize(rows, cellModel->columnCount());
    // An area chosen on the old rows could reach past the new ones, so it is forgotten here, even
    // when the count stays the same.
    printArea.reset();
}

int CVCF1::GetRowCount() const
{
    return cellModel->rowCount();
}

void CVCF1::SetCellNumber(int row, int column, double value)
{
    cellModel->SetNumber(row - 1, column - 1, value);
}

std::optional<double> CVCF1::GetCellNumber(int row, int column) const
{
    return cellModel->Number(row - 1, column - 1);
}

void CVCF1::SetRowHeading(int row, const QString& text)
{
    cellModel->SetRowHeading(row - 1, text);
}

QString CVCF1::GetRowHeading(int row) const
{
    return cellModel->RowHeading(row - 1);
}

void CVCF1::BeginUpdate()
{
    cellModel->BeginUpdate();
}
void CVCF1::EndUpdate()
{
    cellModel->EndUpdate();
}

// The corners may come in any order and are clamped into the sheet. With 10 rows and 5 columns,
// (12, 3) to (2, 9) selects rows 2 to 10 and columns 3 to 5. An empty sheet returns early, because
// clamping needs an upper bound of at least 0.
void CVCF1::SelectRange(int row1, int column1, int row2, int column2)
{
    const int rows = cellModel->rowCount();
    const int columns = cellModel->columnCount();
    if (rows == 0 || columns == 0)
        return;
    auto clampRow = [&](int r) { return std::clamp(r - 1, 0, rows - 1); };
    auto clampColumn = [&](int c) { return std::clamp(c - 1, 0, columns - 1); };
    const QModelIndex topLeft
        = cellModel->index(clampRow(std::min(row1, row2)), clampColumn(std::min(column1, column2)));
    const QModelIndex bottomRight
        = cellModel->index(clampRow(std::max(row1, row2)), clampColumn(std::max(column1, column2)));
    selectionModel()->select(
        QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    // Moves the current cell without touching the selection just made.
    selectionModel()->setCurrentIndex(bottomRight, QItemSelectionModel::NoUpdate);
}

// Builds the sheet as shown, with grouped figures and the row headings in their displayed form. An
// empty cell still writes its tab, which keeps later figures under their headings.
QString CVCF1::ToTabText() const
{
    QString out = cornerText;
    for (int c = 0; c < cellModel->columnCount(); ++c)
        out += QLatin1Char('\t') + cellModel->headerData(c, Qt::Horizontal).toString();
    out += QLatin1Char('\n');
    for (int r = 0; r < cellModel->rowCount(); ++r) {
        out += cellModel->ShownRowHeading(r);
        for (int c = 0; c < cellModel->columnCount(); ++c) {
            out += QLatin1Char('\t');
            if (auto v = cellModel->Number(r, c))
                out += FormatGridNumber(*v, cellModel->Decimals(c));
        }
        out += QLatin1Char('\n');
    }
    return out;
}

// The function is kept and called for each row at every later CSV export, so whatever it refers to
// must live as long. It should return as many fields as there are headings, or the figures shift
// sideways.
void CVCF1::SetCsvLead(QStringList headings, std::function<QStringList(int row)> fields)
{
    csvLeadHeadings = std::move(headings);
    csvLead = std::move(fields);
}

// Writes plain figures that do not follow the user's number format. With the first column as
// number column, a row holding 3 and 1234.5 under the heading 03/25 becomes 3,03/25,1234.50. Empty
// and infinite cells leave their field blank but keep its comma.
QString CVCF1::ToCsv() const
{
    // Rows open with the row's number (a whole column of the grid) or the fields a form
    // gives for them (a payment's number and date); otherwise with the row's heading.
    const int lead = cellModel->NumberColumn();
    const auto joined = [](const QStringList& fields) {
        QStringList quoted;
        for (const QString& field : fields)
            quoted << CsvField(field);
        return quoted.join(QLatin1Char(','));
    };
    QString out;
    if (lead >= 0)
        out += CsvField(cellModel->headerData(lead, Qt::Horizontal).toString()) + QLatin1Char(',');
    out += csvLead ? joined(csvLeadHeadings) : CsvField(cornerText);
    for (int c = 0; c < cellModel->columnCount(); ++c) {
        if (c != lead)
            out += QLatin1Char(',') + CsvField(cellModel->headerData(c, Qt::Horizontal).toString());
    }
    out += QLatin1Char('\n');
    for (int r = 0; r < cellModel->rowCount(); ++r) {
        if (lead >= 0) {
            // The finite test must come before the rounding, as llround has no defined result for
            // an infinite value.
            if (auto v = cellModel->Number(r, lead); v && std::isfinite(*v))
                out += QString::number(std::llround(*v));
            out += QLatin1Char(',');
        }
        // The form's function counts rows from 1, like the rest of the grid's interface. Without
        // one, the stored heading is written, not the form shown on screen.
        out += csvLead ? joined(csvLead(r + 1)) : CsvField(cellModel->RowHeading(r));
        for (int c = 0; c < cellModel->columnCount(); ++c) {
            if (c == lead)
                continue;
            out += QLatin1Char(',');
            if (auto v = cellModel->Number(r, c); v && std::isfinite(*v))
                out += QString::number(
                    std::fabs(*v) < 0.005 ? 0.0 : *v, 'f', cellModel->Decimals(c));
        }
        out += QLatin1Char('\n');
    }
    return out;
}

void CVCF1::SetNumberColumn(int column)
{
    cellModel->SetNumberColumn(column - 1);
    // SetWholeColumn subtracts one itself, so it is given the 1-based column, unlike the model
    // call above.
    SetWholeColumn(column);
}

void CVCF1::CopyToClipboard() const
{
    QApplication::clipboard()->setText(ToTabText());
}

bool CVCF1::ExportCsv(const QString& path) const
{
    return WriteWholeFile(path, CsvBytes()) == FileStatus::Done;
}

Bytes CVCF1::CsvBytes() const
{
    const QByteArray text = ToCsv().toUtf8();
    return Bytes(text.begin(), text.end());
}

void CVCF1::ExportWithDialog()
{
    if (fileStore != nullptr) {
        SaveRecordFile(this, *fileStore, kCsvFile, [this] { return CsvBytes(); });
        return;
    }
    // Without a store from the form, a temporary one takes its place; whatever is noted in it is
    // gone when this call returns.
    MemoryConfigStore none;
    SaveRecordFile(this, none, kCsvFile, [this] { return CsvBytes(); });
}

// Builds the grid's sheet and, when the print header has any text, a second sheet with its lines.
// Unlike the CSV, the row headings are the shown ones and the number column stays in its place.
std::optional<Bytes> CVCF1::SpreadsheetBytes(QString* error) const
{
    Sheet grid;
    grid.name = window() ? window()->windowTitle() : QString();
    std::vector<SheetCell> headings { { cornerText, 2, true } };
    for (int c = 0; c < cellModel->columnCount(); ++c)
        headings.push_back({ cellModel->headerData(c, Qt::Horizontal).toString(), 2, true });
    grid.rows.push_back(std::move(headings));
    // One width more than the grid has columns, for the row headings in front.
    grid.columnWidths.assign(static_cast<std::size_t>(cellModel->columnCount()) + 1, 16);
    for (int r = 0; r < cellModel->rowCount(); ++r) {
        std::vector<SheetCell> row { { cellModel->ShownRowHeading(r), 2, true } };
        for (int c = 0; c < cellModel->columnCount(); ++c) {
            SheetCell cell;
            cell.decimals = cellModel->Decimals(c);
            // A finite figure is stored as a number, an infinite one as the out-of-range text, and
            // an empty cell keeps the value a new SheetCell starts with.
            if (auto v = cellModel->Number(r, c); v && std::isfinite(*v))
                cell.value = std::fabs(*v) < 0.005 ? 0.0 : *v;
            else if (v && std::isinf(*v))
                cell.value = QString::fromUtf8(
                    kOutOfRange.data(), static_cast<qsizetype>(kOutOfRange.size()));
            row.push_back(cell);
        }
        grid.rows.push_back(std::move(row));
    }
    std::vector<Sheet> sheets { grid };
    if (!printHeader.trimmed().isEmpty()) {
        Sheet summary;
        summary.name = tr("Summary");
        summary.columnWidths = { 80 };
        // Each line that is not blank becomes a row of its own. A header marked as already shown
        // is only trimmed; otherwise its figures are first put into the user's format.
        for (const QString& line : printHeader.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                summary.rows.push_back(
                    { { printHeaderShown ? line.trimmed() : ShownFigures(line.trimmed()), 2,
                        false } });
        }
        sheets.push_back(std::move(summary));
    }
    return WorkbookBytes(sheets, error);
}

bool CVCF1::ExportSpreadsheet(const QString& path) const
{
    QString error;
    const auto bytes = SpreadsheetBytes(&error);
    return bytes && WriteWholeFile(path, *bytes) == FileStatus::Done;
}

void CVCF1::ExportSpreadsheetWithDialog()
{
    QString error;
    // The workbook is made before any file dialog opens, so a failure is reported without first
    // asking where to save. The finished bytes are then handed over as they are.
    const auto bytes = SpreadsheetBytes(&error);
    if (!bytes) {
        QMessageBox::warning(this, QApplication::applicationDisplayName(), error);
        return;
    }
    MemoryConfigStore none;
    SaveRecordFile(this, fileStore ? *fileStore : none, kSpreadsheetFile, [&] { return *bytes; });
}

void CVCF1::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("Copy"));
    QAction* exportCsv = menu.addAction(tr("Export to CSV..."));
    QAction* exportSheet = menu.addAction(tr("Export to Spreadsheet..."));
    // Closing the menu without a choice gives null, which matches none of the actions, so nothing
    // happens.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == copy)
        CopyToClipboard();
    else if (chosen == exportCsv)
        ExportWithDialog();
    else if (chosen == exportSheet)
        ExportSpreadsheetWithDialog();
}

void CVCF1::keyPressEvent(QKeyEvent* event)
{
    // The copy shortcut is caught before the table view sees it, so it takes the whole sheet with
    // its headings, as the menu's Copy does.
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Paints the corner button as a header section carrying the corner text. Returning true stops the
// button's own painting, which would cover it; other events go on to the table view.
bool CVCF1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        if (auto* corner = qobject_cast<QAbstractButton*>(watched);
            corner && corner->parent() == this) {
            QStylePainter painter(corner);
            QStyleOptionHeader option;
            option.initFrom(corner);
            option.rect = corner->rect();
            option.text = cornerText;
            option.textAlignment = Qt::AlignCenter;
            option.position = QStyleOptionHeader::OnlyOneSection;
            option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
            painter.drawControl(QStyle::CE_Header, option);
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace tallymere
