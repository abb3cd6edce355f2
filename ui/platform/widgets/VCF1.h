#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/support/ByteArchive.h"

class QPainter;
class QPrinter;

namespace tallymere {

class ConfigStore;
class PrintJob;
struct SheetPage;

// A grid number as the grid shows it: two decimals (or as many as given) and ","
// thousands separators (-1,234.50); a value that rounds to zero shows as 0.00, never -0.00.
QString FormatGridNumber(double value, int decimals = 2);

// The cells of a CVCF1: a rows x columns block of optional numbers with row and column
// headings. Filling goes through the grid's operations; between BeginUpdate and
// EndUpdate the views hear of one reset instead of a signal per cell.
class CVCF1Model : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CVCF1Model(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // 0-based here; CVCF1 turns its 1-based calls into these.
    void Resize(int rows, int columns);
    void SetNumber(int row, int column, double value);
    std::optional<double> Number(int row, int column) const;
    void SetRowHeading(int row, const QString& text);
    QString RowHeading(int row) const;
    // The row heading as shown, copied and printed: a date heading in the number
    // format's order (ShownScheduleLabel); the CSV keeps RowHeading.
    QString ShownRowHeading(int row) const;
    // Row headings the user named (a scenario called "05/25"): shown as they stand, never
    // read as a date.
    void SetNamedRows(bool named) { namedRows = named; }
    void SetColumnHeading(int column, const QString& text);
    QString ColumnHeading(int column) const;
    // A column of counts shows, copies, exports and prints its numbers without decimals.
    void SetWholeColumn(int column, bool whole);
    // A column of figures shown to other than two decimals (an APR to three).
    void SetColumnDecimals(int column, int decimals);
    int Decimals(int column) const;

    void BeginUpdate();
    void EndUpdate();

    // The column of the rows' numbers (a payment's, a year's), first in the CSV export;
    // -1: none.
    void SetNumberColumn(int column) { numberColumn = column; }
    int NumberColumn() const { return numberColumn; }

private:
    std::size_t Slot(int row, int column) const;

    int rows = 0;
    bool namedRows = false;
    int columns = 0;
    std::vector<double> cells; // NaN: an empty cell
    std::vector<QString> rowHeadings;
    QStringList columnHeadings;
    std::vector<std::pair<int, int>> columnDecimals; // (column, decimals) other than 2
    int updateDepth = 0;
    bool resetPending = false;
    int numberColumn = -1;
};

// The spreadsheet grid of the mortgage, savings and retirement forms: a table view over
// a CVCF1Model with the grid operations the forms use. Rows and columns are 1-based in
// every operation; a call outside the sheet does nothing. The view paints only the rows
// on screen (fixed, uniform row heights), so a long schedule costs no more to show than
// a short one.
class CVCF1 : public QTableView
{
    Q_OBJECT

public:
    explicit CVCF1(QWidget* parent = nullptr);

    CVCF1Model* gridModel() const { return cellModel; }

    void SetColumnCount(int columns);
    int GetColumnCount() const;
    void SetColumnHeading(int column, const QString& text);
    // The text over the row headings.
    void SetCornerHeading(const QString& text);
    // A column of counts (1-based): its numbers without decimals.
    void SetWholeColumn(int column, bool whole = true);
    // A column (1-based) shown, copied, exported and printed to decimals places.
    void SetColumnDecimals(int column, int decimals);
    QString CornerHeading() const { return cornerText; }

    void SetRowCount(int rows);
    int GetRowCount() const;
    void SetCellNumber(int row, int column, double value);
    std::optional<double> GetCellNumber(int row, int column) const;
    void SetRowHeading(int row, const QString& text);
    QString GetRowHeading(int row) const;
    // The row headings are names, never dates (CVCF1Model::SetNamedRows).
    void SetNamedRows(bool named = true);
    // Column (1-based) holds the rows' numbers: a whole column, and first in the CSV
    // export, before the row headings, so that a spreadsheet reads each row by its number.
    void SetNumberColumn(int column);

    // Brackets a bulk fill: the view is told once, at the end.
    void BeginUpdate();
    void EndUpdate();

    void SelectRange(int row1, int column1, int row2, int column2);
    void SetPrintAreaFromSelection();
    // The header printed above the sheet and put on the workbook's "Summary" sheet: a
    // core text whose figures are shown in the user's number format there, or, shown, a
    // text already in it (a translated text with its figures put in) taken as it is.
    void SetPrintHeader(const QString& text, bool shown = false);
    QString PrintHeader() const { return printHeader; }

    // The four print settings, set by the forms before printing.
    void SetPrintGridLines(bool on) { printGridLines = on; }
    void SetPrintCenterHorizontally(bool on) { printCentered = on; }
    void SetPrintRowHeadings(bool on) { printRowHeadings = on; }
    void SetPrintColumnHeadings(bool on) { printColumnHeadings = on; }

    // Prints the print area (the whole sheet when none was set) under the print header,
    // over as many pages as it takes, the column headings repeated on every page and
    // "Page n of m" at the foot. Without a dialog it goes to the default printer (or a
    // PDF file the user names when there is no printer).
    void PrintSheet(bool showDialog);
    // Plans its pages in the job (PrintJob::PlanPages) before drawing the first.
    void PrintSheet(PrintJob& job);
    void PrintSheet(QPrinter& printer);
    // The print sequence every grid form runs: columns 1..lastColumn of every row as
    // the print area, grid lines and both headings on, not centred, header above, then
    // PrintSheet into job and a single selected cell at the last row's lastColumn.
    void RunPrintSequence(
        PrintJob& job, int lastColumn, const QString& header, bool headerShown = false);

    // The whole sheet with its headings: tab-separated shown texts, or CSV with plain
    // numbers (two decimals, no separators; the number column whole and first).
    QString ToTabText() const;
    QString ToCsv() const;
    // A grid whose rows a spreadsheet should key otherwise than by the row heading: the
    // CSV's first fields are these headings and, for each row (1-based), these fields
    // (the payment's number and ISO date), in place of the corner and row heading. The
    // screen and every other grid's CSV are left as they are.
    void SetCsvLead(QStringList headings, std::function<QStringList(int row)> fields);
    void CopyToClipboard() const;
    // Writes ToCsv() to path atomically; false when the file could not be written.
    bool ExportCsv(const QString& path) const;
    // The sheet as an .xlsx workbook: the headings as texts, the cells as numbers with
    // their decimals, the print header's lines on a second sheet "Summary". nullopt with
    // *error when it could not be made.
    std::optional<Bytes> SpreadsheetBytes(QString* error) const;
    // Writes SpreadsheetBytes() to path atomically under the file rule.
    bool ExportSpreadsheet(const QString& path) const;

    // "Export to CSV...": the save dialog (in the folder last used for CSV files), then
    // ExportCsv; a failure is reported.
    void ExportWithDialog();
    void ExportSpreadsheetWithDialog();

    // The store that remembers the export's folder (the form's); without one the
    // dialog starts in the home folder every time.
    void SetFileStore(ConfigStore* store) { fileStore = store; }

    QSize sizeHint() const override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Area
    {
        int row1, column1, row2, column2; // 0-based, inclusive
    };
    Area PrintArea() const;
    struct SheetLayout;
    SheetLayout LayOutSheet(PrintJob& job) const;
    void PaintSheetPage(QPainter& p, const SheetLayout& layout, const SheetPage& page) const;
    void UpdateColumnWidths();
    Bytes CsvBytes() const;

    CVCF1Model* cellModel;
    QString cornerText;
    QString printHeader;
    bool printHeaderShown = false;
    std::optional<Area> printArea;
    bool printGridLines = true;
    bool printCentered = false;
    bool printRowHeadings = true;
    bool printColumnHeadings = true;
    ConfigStore* fileStore = nullptr;
    QStringList csvLeadHeadings;
    std::function<QStringList(int row)> csvLead;
};

} // namespace tallymere
