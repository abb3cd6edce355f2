/*
 * Draws grouped bars, one group per row and one bar per column, and shows a bar's value under the
 * pointer. The setters fill a working set of cells and labels through a 1-based current row and
 * column. RefreshChart copies that set into shown, which the drawing, the legend and the search
 * for the bar under the pointer read, so changed cells do not move the bars until it is called
 * again. BarRect computes a bar's place for both painting and pointing, which keeps the two in
 * step.
 */
#include "ui/platform/widgets/VtChart.h"

#include "ui/platform/services/Printing.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace tallymere {

namespace {

// Requested sizes are clamped to these limits, which also bounds the cell storage.
constexpr int kMaxChartRows = 1000;
constexpr int kMaxChartColumns = 16;

// The series' colours, in order, again from the first after the last.
constexpr QColor kSeriesColours[] = { { 0x20, 0x9f, 0xdf }, { 0x99, 0xca, 0x53 },
    { 0xf6, 0xa6, 0x25 }, { 0x6d, 0x5f, 0xd5 }, { 0xbf, 0x59, 0x3e } };

// Takes a 1-based column, which must be at least 1. With five colours, column 6 gives (6 - 1) % 5
// = 0, the first colour again.
QColor SeriesColour(int column)
{
    constexpr int count = static_cast<int>(std::size(kSeriesColours));
    return kSeriesColours[(column - 1) % count];
}

// Of each group's width, the share its bars take; the rest parts the groups.
constexpr double kBarShare = 0.8;

} // namespace

CVtChart::CVtChart(QWidget* parent)
    : CChartWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would show
    // nothing.
    setMouseTracking(true);
    setMinimumSize(320, 240);
}

// Cells and labels of the rows that remain are kept; added rows start with zeros and empty labels,
// and rows cut off are lost.
void CVtChart::SetChartRowCount(int rows)
{
    rows = std::clamp(rows, 0, kMaxChartRows);
    std::vector<double> next(
        static_cast<std::size_t>(rows) * static_cast<std::size_t>(columnCount), 0.0);
    for (int r = 0; r < std::min(rows, rowCount); ++r)
        for (int c = 0; c < columnCount; ++c)
            next[static_cast<std::size_t>(r * columnCount + c)]
                = values[static_cast<std::size_t>(r * columnCount + c)];
    values = std::move(next);
    rowCount = rows;
    while (rowLabels.size() < rowCount)
        rowLabels.append(QString());
    rowLabels.resize(rowCount);
}

// Values are copied cell by cell because the row length is part of the index: going from 3 columns
// to 2, the first cell of the second row moves from index 3 to index 2. Surplus column labels are
// kept and reappear if the count grows again; missing ones become C1, C2 and so on.
void CVtChart::SetColumnCount(int columns)
{
    columns = std::clamp(columns, 0, kMaxChartColumns);
    std::vector<double> next(
        static_cast<std::size_t>(rowCount) * static_cast<std::size_t>(columns), 0.0);
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < std::min(columns, columnCount); ++c)
            next[static_cast<std::size_t>(r * columns + c)]
                = values[static_cast<std::size_t>(r * columnCount + c)];
    values = std::move(next);
    columnCount = columns;
    while (columnLabels.size() < columnCount)
        columnLabels.append(tr("C%1").arg(columnLabels.size() + 1));
}

void CVtChart::SetChartTitle(const QString& text)
{
    title = text;
}

void CVtChart::SetRow(int row)
{
    // Taken unchecked; the methods that use the current row test its range.
    currentRow = row;
}
void CVtChart::SetColumn(int column)
{
    currentColumn = column;
}

void CVtChart::SetRowLabel(const QString& label)
{
    if (currentRow >= 1 && currentRow <= rowCount)
        rowLabels[currentRow - 1] = label;
}

// Accepts a column beyond the present count, up to the limit, so series can be named before
// SetColumnCount. Skipped columns get empty labels, which SetColumnCount then leaves as they are.
void CVtChart::SetColumnLabel(const QString& label)
{
    if (currentColumn >= 1 && currentColumn <= kMaxChartColumns) {
        while (columnLabels.size() < currentColumn)
            columnLabels.append(QString());
        columnLabels[currentColumn - 1] = label;
    }
}

// Does nothing when the current cell is outside the chart. Text that is not a plain number is
// stored as 0, including an empty text or one with group separators such as "1,234".
void CVtChart::SetData(const QString& digits)
{
    if (currentRow < 1 || currentRow > rowCount || currentColumn < 1 || currentColumn > columnCount)
        return;
    bool ok = false;
    double v = digits.trimmed().toDouble(&ok);
    // Text such as "inf" parses successfully, so the finite check is needed as well.
    if (!ok || !std::isfinite(v))
        v = 0;
    values[static_cast<std::size_t>((currentRow - 1) * columnCount + currentColumn - 1)] = v;
}

double CVtChart::Data(int row, int column) const
{
    if (row < 1 || row > rowCount || column < 1 || column > columnCount)
        return 0;
    return values[static_cast<std::size_t>((row - 1) * columnCount + column - 1)];
}

QString CVtChart::RowLabel(int row) const
{
    // value() returns an empty string for a row outside the list.
    return rowLabels.value(row - 1);
}
QString CVtChart::ColumnLabel(int column) const
{
    return columnLabels.value(column - 1);
}

QString CVtChart::BarText(int row, int column) const
{
    return tr("%1, year %2: %3")
        .arg(ColumnLabel(column), RowLabel(row), ChartNumber(Data(row, column)));
}

int CVtChart::BarCount() const
{
    return shown.rows * shown.columns;
}

// NaN stands for a cell outside the drawn chart, which BarRect turns into an empty rectangle.
double CVtChart::ShownValue(int row, int column) const
{
    if (row < 1 || row > shown.rows || column < 1 || column > shown.columns)
        return std::nan("");
    return shown.values[static_cast<std::size_t>((row - 1) * shown.columns + column - 1)];
}

QString CVtChart::Title() const
{
    return shown.title;
}

std::vector<CChartWidget::LegendEntry> CVtChart::Legend() const
{
    std::vector<LegendEntry> entries;
    for (int column = 1; column <= shown.columns; ++column)
        entries.push_back(
            { shown.columnLabels.value(column - 1), SeriesColour(column), SeriesColour(column) });
    return entries;
}

void CVtChart::TakeValues(ValueSpan& span) const
{
    for (double v : shown.values)
        span.Take(v);
}

// In a plot 400 wide with 2 rows and 2 columns, a group is 200 and a bar 80. Row 2, column 1
// starts at 200 + 20 + 0 = 220 from the plot's left, and column 2 at 300, ending at 380 with 20
// left over. The check on v comes first, so an empty chart never reaches the divisions.
QRectF CVtChart::BarRect(const Layout& layout, int row, int column) const
{
    const double v = ShownValue(row, column);
    if (!std::isfinite(v))
        return {};
    const QRectF& plot = layout.plot;
    const qreal group = plot.width() / shown.rows;
    const qreal bar = group * kBarShare / shown.columns;
    const qreal left
        = plot.left() + (row - 1) * group + group * (1 - kBarShare) / 2 + (column - 1) * bar;
    const ChartScale& s = layout.scale;
    const qreal zero = plot.bottom() - s.Fraction(0) * plot.height();
    const qreal at = plot.bottom() - s.Fraction(v) * plot.height();
    // Bars grow from the zero line, so a negative value lies below it; min and max keep the
    // rectangle's top above its bottom.
    return QRectF(QPointF(left, std::min(zero, at)), QPointF(left + bar, std::max(zero, at)));
}

QRectF CVtChart::BarRect(int row, int column) const
{
    return BarRect(ScreenLayout(), row, column);
}

void CVtChart::DrawPlot(QPainter& p, const Layout& layout, const QFont& font) const
{
    // The group width below divides by the row count.
    if (shown.rows == 0)
        return;
    const QRectF& plot = layout.plot;
    const qreal group = plot.width() / shown.rows;
    p.setPen(QPen(layout.ink.grid, 1));
    // Lines go between neighbouring groups only, one fewer than there are rows.
    for (int row = 1; row < shown.rows; ++row) {
        const qreal x = plot.left() + row * group;
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    p.setPen(Qt::NoPen);
    p.setClipRect(plot);
    for (int column = 1; column <= shown.columns; ++column) {
        p.setBrush(SeriesColour(column));
        for (int row = 1; row <= shown.rows; ++row) {
            const QRectF r = BarRect(layout, row, column);
            if (!r.isNull())
                p.drawRect(r);
        }
    }
    // The row labels lie below the plot and would be cut off by its clip.
    p.setClipping(false);

    // Under each group its row's label; where the labels would touch, only every
    // second, third, ... of them, from the first.
    QFont small = font;
    if (shown.rows > 20) {
        // A font sized in points reports a pixel size of -1, so the size is reduced in the unit it
        // was set in.
        if (small.pixelSize() > 0)
            small.setPixelSize(
                std::max(1, static_cast<int>(std::lround(small.pixelSize() * 0.85))));
        else
            small.setPointSizeF(small.pointSizeF() * 0.85);
    }
    const QFontMetricsF fm(small);
    qreal widest = 0;
    for (const QString& label : shown.rowLabels)
        widest = std::max(widest, fm.horizontalAdvance(label));
    // With groups 30 wide, a widest label of 50 and a line height of 16, (50 + 8) / 30 rounds up
    // to 2, so rows 1, 3, 5 and so on are labelled.
    const int every
        = std::max(1, static_cast<int>(std::ceil((widest + fm.height() * 0.5) / group)));
    p.setFont(small);
    p.setPen(layout.ink.text);
    for (int row = 1; row <= shown.rows; row += every) {
        const qreal centre = plot.left() + (row - 0.5) * group;
        // Twice the widest label, centred on the group, so a label may reach beyond its own group
        // without being cut.
        p.drawText(QRectF(centre - widest, layout.labels.top() + fm.height() * 0.3, widest * 2,
                       fm.height()),
            Qt::AlignHCenter | Qt::AlignTop, shown.rowLabels.value(row - 1));
    }
}

// Row 0 means no bar. Returning early for an unchanged bar keeps small movements from showing the
// same tip again.
void CVtChart::ShowBarTip(int row, int column)
{
    if (row == hoveredRow && column == hoveredColumn)
        return;
    hoveredRow = row;
    hoveredColumn = column;
    if (row > 0)
        QToolTip::showText(QCursor::pos(), BarText(row, column), this);
    else
        QToolTip::hideText();
}

void CVtChart::mouseMoveEvent(QMouseEvent* event)
{
    // Computed once for the whole search rather than for each bar.
    const Layout layout = ScreenLayout();
    const QPointF at = event->position();
    for (int row = 1; row <= shown.rows; ++row)
        for (int column = 1; column <= shown.columns; ++column)
            if (BarRect(layout, row, column).contains(at)) {
                ShowBarTip(row, column);
                return;
            }
    ShowBarTip(0, 0);
}

void CVtChart::leaveEvent(QEvent* event)
{
    // Forgetting the bar lets its tip appear again when the pointer comes back to it.
    ShowBarTip(0, 0);
    CChartWidget::leaveEvent(event);
}

bool CVtChart::event(QEvent* event)
{
    // Once the pointer has rested a moment the widget is asked for its tool tip: the
    // value of the bar under it, and none elsewhere.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (hoveredRow > 0)
            QToolTip::showText(help->globalPos(), BarText(hoveredRow, hoveredColumn), this);
        else
            QToolTip::hideText();
        return true;
    }
    return CChartWidget::event(event);
}

void CVtChart::RefreshChart()
{
    // The remembered bar may no longer exist or may have moved, so the next pointer movement looks
    // it up anew.
    hoveredRow = 0;
    hoveredColumn = 0;
    shown.rows = rowCount;
    shown.columns = columnCount;
    shown.values = values;
    shown.rowLabels = rowLabels;
    // Leaves out labels kept for columns beyond the present count.
    shown.columnLabels = columnLabels.mid(0, columnCount);
    shown.title = title;
    update();
}

void CVtChart::PrintChart(PrintJob& job, const QString& heading)
{
    PrintChartPage(job, *this, heading);
}

void CVtChart::PrintChart(QPrinter& printer)
{
    PrintJob job(printer);
    PrintChart(job);
}

void CVtChart::PrintChart()
{
    // No job means nothing is printed.
    if (auto job = PrintJob::Start(this, false, title))
        PrintChart(*job);
}

} // namespace tallymere
