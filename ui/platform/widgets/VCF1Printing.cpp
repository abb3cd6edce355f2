/*
 * Prints a rectangle of grid cells as a table over as many pages as the plan calls for. PrintSheet
 * measures the table once into a SheetLayout, passes its heights to PlanSheetPages, then has
 * PaintSheetPage draw each planned page from the same layout, so plan and painting agree. The
 * layout is in units before scaling; the painter's scale shrinks a table that is too wide. The
 * print area, header and print switches are kept on the grid and read when the job is laid out or
 * painted, so they must be set first.
 */
#include "ui/platform/widgets/VCF1.h"

#include "ui/platform/services/NumberFormat.h"

#include "core/support/PagePlan.h"
#include "ui/platform/services/Printing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <vector>

// The grid's printout: the print area, the sheet's layout, the page plan and the
// painting of each page.
namespace tallymere {

// Stores the smallest rectangle that encloses all selected ranges, with zero-based, inclusive
// ends. Ranges over rows 0-2 of column 1 and rows 5-6 of column 3 give rows 0-6, columns 1-3,
// including cells that were not selected. An empty selection clears the area, and PrintArea then
// falls back to the whole sheet.
void CVCF1::SetPrintAreaFromSelection()
{
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) {
        printArea.reset();
        return;
    }
    // Starts inside out, so the first range replaces all four bounds.
    Area a { std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), -1, -1 };
    for (const QItemSelectionRange& r : selection) {
        a.row1 = std::min(a.row1, r.top());
        a.column1 = std::min(a.column1, r.left());
        a.row2 = std::max(a.row2, r.bottom());
        a.column2 = std::max(a.column2, r.right());
    }
    printArea = a;
}

void CVCF1::SetPrintHeader(const QString& text, bool shown)
{
    printHeader = text;
    printHeaderShown = shown;
}

// The ends are cut to the model's present size, because the stored area may date from a larger
// sheet. The starts are not, so row2 can fall below row1; LayOutSheet counts that as zero rows.
CVCF1::Area CVCF1::PrintArea() const
{
    const int rows = cellModel->rowCount();
    const int columns = cellModel->columnCount();
    Area a = printArea.value_or(Area { 0, 0, rows - 1, columns - 1 });
    a.row2 = std::min(a.row2, rows - 1);
    a.column2 = std::min(a.column2, columns - 1);
    return a;
}

void CVCF1::PrintSheet(bool showDialog)
{
    auto job = PrintJob::Start(
        this, showDialog, printHeader.section(QLatin1Char('\n'), 0, 0).trimmed(), fileStore);
    // Start may yield no job, and then nothing is printed.
    if (job)
        PrintSheet(*job);
}

void CVCF1::PrintSheet(QPrinter& printer)
{
    PrintJob job(printer);
    PrintSheet(job);
}

// What every page of a printed sheet shares: fonts, column widths, the cell texts, the
// scale that fits the table across the page, and the header.
struct CVCF1::SheetLayout
{
    Area area;
    int rowCount = 0;
    int columnCount = 0;
    QFont body;
    QFont bold;
    QFont headerFont;
    // The average character width of the body font, used as the unit of cell padding.
    qreal pad = 0;
    qreal lineWidth = 1;
    // Stays 0 without row headings, so the first number column starts at the table's left edge.
    qreal headingWidth = 0;
    std::vector<qreal> widths;
    std::vector<QString> texts; // row-major, rowCount x columnCount
    qreal tableWidth = 0;
    // Never above 1: a narrow table is not enlarged.
    qreal scale = 1;
    // The page's size divided by scale, so it can be compared directly with the table's measures.
    qreal pageWidth = 0;
    qreal pageHeight = 0;
    qreal rowHeight = 0;
    qreal headingsHeight = 0;
    qreal left = 0;
    QString header;
    QRectF headerBounds;
    qreal headerHeight = 0;

    // Row and column count from the print area's first cell, not the sheet's, and must lie inside
    // the area; there is no range check.
    const QString& Text(int row, int column) const
    {
        return texts[static_cast<std::size_t>(row) * static_cast<std::size_t>(columnCount)
            + static_cast<std::size_t>(column)];
    }
};

CVCF1::SheetLayout CVCF1::LayOutSheet(PrintJob& job) const
{
    SheetLayout l;
    l.area = PrintArea();
    l.rowCount = std::max(0, l.area.row2 - l.area.row1 + 1);
    l.columnCount = std::max(0, l.area.column2 - l.area.column1 + 1);

    l.body = font();
    l.body.setPointSizeF(9);
    l.bold = l.body;
    l.bold.setBold(true);
    l.headerFont = l.body;
    l.headerFont.setPointSizeF(10);
    // Metrics are taken against the printer, so widths come out in its resolution rather than the
    // screen's.
    const QFontMetricsF fm(l.body, &job.printer());
    const QFontMetricsF boldFm(l.bold, &job.printer());
    const QFontMetricsF headerFm(l.headerFont, &job.printer());
    l.pad = fm.averageCharWidth();
    l.lineWidth = std::max<qreal>(1.0, fm.height() / 20);

    if (printRowHeadings) {
        l.headingWidth = boldFm.horizontalAdvance(cornerText);
        for (int r = l.area.row1; r <= l.area.row2; ++r)
            l.headingWidth
                = std::max(l.headingWidth, fm.horizontalAdvance(cellModel->ShownRowHeading(r)));
        l.headingWidth += 2 * l.pad;
    }
    l.texts.resize(static_cast<std::size_t>(l.rowCount) * static_cast<std::size_t>(l.columnCount));
    for (int c = 0; c < l.columnCount; ++c) {
        qreal w = boldFm.horizontalAdvance(
            cellModel->headerData(l.area.column1 + c, Qt::Horizontal).toString());
        for (int r = 0; r < l.rowCount; ++r) {
            // A reference into texts: the formatted number is stored for painting while it is
            // being measured. A cell without a number keeps its empty text and adds no width.
            QString& t
                = l.texts[static_cast<std::size_t>(r) * static_cast<std::size_t>(l.columnCount)
                    + static_cast<std::size_t>(c)];
            if (auto v = cellModel->Number(l.area.row1 + r, l.area.column1 + c))
                t = FormatGridNumber(*v, cellModel->Decimals(l.area.column1 + c));
            w = std::max(w, fm.horizontalAdvance(t));
        }
        // Painting ends the text 1.5 pads before the cell's right edge, which leaves another 1.5
        // pads on the left of the widest text.
        l.widths.push_back(w + 3 * l.pad);
    }
    // One width for every number column keeps the printed sheet even.
    const qreal numberWidth
        = l.widths.empty() ? 0 : *std::max_element(l.widths.begin(), l.widths.end());
    std::fill(l.widths.begin(), l.widths.end(), numberWidth);
    l.tableWidth = l.headingWidth;
    for (qreal w : l.widths)
        l.tableWidth += w;

    const QRectF page = job.BodyRect();
    // A table 1200 wide on a page 900 wide gets scale 0.75. The page then measures 1200 in layout
    // units, and a height of 1200 becomes 1600, so more rows fit.
    l.scale = l.tableWidth > page.width() && l.tableWidth > 0 ? page.width() / l.tableWidth : 1.0;
    l.pageWidth = page.width() / l.scale;
    l.pageHeight = page.height() / l.scale;
    l.rowHeight = fm.height() * 1.45;
    l.headingsHeight = printColumnHeadings ? l.rowHeight * 1.2 : 0;
    l.left = printCentered ? std::max<qreal>(0, (l.pageWidth - l.tableWidth) / 2) : 0;

    // The figures in the user's number format (once: "0,8165" read again would be 8165).
    l.header = printHeaderShown ? printHeader : ShownFigures(printHeader);
    // Trailing line breaks would otherwise add empty lines to the measured header height.
    while (l.header.endsWith(QLatin1Char('\n')))
        l.header.chop(1);
    if (!l.header.isEmpty()) {
        // PaintSheetPage draws with the same width and flags, so the text wraps there as measured
        // here.
        l.headerBounds = headerFm.boundingRect(
            QRectF(0, 0, l.pageWidth, l.pageHeight), Qt::TextWordWrap | Qt::AlignLeft, l.header);
        // Two line heights of space part the header from the table.
        l.headerHeight = l.headerBounds.height() + 2 * headerFm.height();
    }
    return l;
}

// Draws one page from the origin in layout units; the caller has already moved and scaled the
// painter. The page's firstRow counts from the start of the print area, so area.row1 is added only
// where the model is asked for a heading.
void CVCF1::PaintSheetPage(QPainter& p, const SheetLayout& l, const SheetPage& page) const
{
    p.setPen(Qt::black);
    qreal y = 0;
    if (page.withHeader && !l.header.isEmpty()) {
        p.setFont(l.headerFont);
        p.drawText(QRectF(0, 0, l.pageWidth, l.headerBounds.height()),
            Qt::TextWordWrap | Qt::AlignLeft, l.header);
        y = l.headerHeight;
    }
    const qreal tableTop = y;
    if (printColumnHeadings) {
        p.fillRect(QRectF(l.left, y, l.tableWidth, l.headingsHeight), QColor(228, 228, 228));
        p.setFont(l.bold);
        if (printRowHeadings)
            p.drawText(
                QRectF(l.left, y, l.headingWidth, l.headingsHeight), Qt::AlignCenter, cornerText);
        qreal x = l.left + l.headingWidth;
        for (int c = 0; c < l.columnCount; ++c) {
            const qreal w = l.widths[static_cast<std::size_t>(c)];
            p.drawText(QRectF(x, y, w, l.headingsHeight), Qt::AlignCenter,
                cellModel->headerData(l.area.column1 + c, Qt::Horizontal).toString());
            x += w;
        }
        y += l.headingsHeight;
    }
    p.setFont(l.body);
    for (int row = page.firstRow; row < page.firstRow + page.rowCount; ++row) {
        if (printRowHeadings)
            p.drawText(QRectF(l.left + l.pad, y, l.headingWidth - 2 * l.pad, l.rowHeight),
                Qt::AlignRight | Qt::AlignVCenter, cellModel->ShownRowHeading(l.area.row1 + row));
        qreal x = l.left + l.headingWidth;
        for (int c = 0; c < l.columnCount; ++c) {
            const qreal w = l.widths[static_cast<std::size_t>(c)];
            p.drawText(QRectF(x, y, w - 1.5 * l.pad, l.rowHeight),
                Qt::AlignRight | Qt::AlignVCenter, l.Text(row, c));
            x += w;
        }
        y += l.rowHeight;
    }
    // The lines come after the heading fill, which would otherwise cover them. By now y is the
    // bottom of the last row, where the vertical lines end.
    if (printGridLines) {
        QPen pen(QColor(150, 150, 150));
        pen.setWidthF(l.lineWidth);
        p.setPen(pen);
        qreal ly = tableTop + l.headingsHeight;
        p.drawLine(QPointF(l.left, tableTop), QPointF(l.left + l.tableWidth, tableTop));
        // One line more than there are rows: three rows take four lines, the first directly under
        // the headings.
        for (int r = 0; r <= page.rowCount; ++r, ly += l.rowHeight)
            p.drawLine(QPointF(l.left, ly), QPointF(l.left + l.tableWidth, ly));
        qreal x = l.left;
        p.drawLine(QPointF(x, tableTop), QPointF(x, y));
        x += l.headingWidth;
        // Without row headings x is still the left edge, where a line has already been drawn.
        if (printRowHeadings)
            p.drawLine(QPointF(x, tableTop), QPointF(x, y));
        for (qreal w : l.widths) {
            x += w;
            p.drawLine(QPointF(x, tableTop), QPointF(x, y));
        }
        p.setPen(Qt::black);
    }
}

void CVCF1::PrintSheet(PrintJob& job)
{
    if (!job.isActive())
        return;
    const SheetLayout layout = LayOutSheet(job);
    // These heights must be the ones PaintSheetPage advances by, or rows would run past the page's
    // end.
    const std::vector<SheetPage> pages = PlanSheetPages(layout.rowCount, layout.pageHeight,
        layout.headerHeight, layout.headingsHeight, layout.rowHeight);
    job.PlanPages(static_cast<int>(pages.size()));
    QPainter& p = job.painter();
    const QRectF body = job.BodyRect();
    for (const SheetPage& page : pages) {
        // A page that cannot be begun ends the printing, and the remaining pages are dropped.
        if (!job.BeginPage())
            return;
        p.save();
        p.translate(body.topLeft());
        p.scale(layout.scale, layout.scale);
        PaintSheetPage(p, layout, page);
        // Undoes the table's offset and scale before the page number is drawn.
        p.restore();
        job.DrawPageNumber();
    }
}

// Prints all rows of the columns up to lastColumn with fixed print settings. The range must be
// selected before SetPrintAreaFromSelection reads it. The print area, switches and header stay set
// afterwards, while the selection ends on the last row's cell in lastColumn.
void CVCF1::RunPrintSequence(PrintJob& job, int lastColumn, const QString& header, bool headerShown)
{
    const int rows = GetRowCount();
    SelectRange(1, 1, rows, lastColumn);
    SetPrintAreaFromSelection();
    SetPrintGridLines(true);
    SetPrintCenterHorizontally(false);
    SetPrintRowHeadings(true);
    SetPrintColumnHeadings(true);
    SetPrintHeader(header, headerShown);
    PrintSheet(job);
    SelectRange(rows, lastColumn, rows, lastColumn);
}

} // namespace tallymere
