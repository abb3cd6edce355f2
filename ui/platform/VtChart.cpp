/*
 * Keeps a table of numbers with row and column labels and shows it as a grouped bar chart, one bar
 * set per column and one category per row. Callers set the counts, then move a current row and
 * column, both counted from 1, and write labels and data at that cell. Apart from the title, these
 * edits stay in the table until RefreshChart rebuilds the series and axes. Hover tips read the
 * table directly, and printing renders the chart's scene as last refreshed.
 */
#include "ui/platform/VtChart.h"

#include "ui/platform/Printing.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QHelpEvent>
#include <QLegend>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tallymere {

namespace {

constexpr int kMaxChartRows = 1000;
constexpr int kMaxChartColumns = 16;

// Fixed to US English, so grouping does not follow the system's settings: 1234567 reads 1,234,567
// everywhere.
const QLocale& GroupingLocale()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace

CVtChart::CVtChart(QWidget* parent)
    : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->setLocale(GroupingLocale());
    chart()->setLocalizeNumbers(true);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setAnimationOptions(QChart::NoAnimation);
    setMinimumSize(320, 240);
}

void CVtChart::SetChartRowCount(int rows)
{
    // A count out of range is clamped, not refused: -5 gives 0 rows and 5000 gives 1000.
    rows = std::clamp(rows, 0, kMaxChartRows);
    std::vector<double> next(
        static_cast<std::size_t>(rows) * static_cast<std::size_t>(columnCount), 0.0);
    // Rows present before and after keep their numbers; added rows start at zero, and cut rows
    // lose both numbers and labels.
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

void CVtChart::SetColumnCount(int columns)
{
    columns = std::clamp(columns, 0, kMaxChartColumns);
    std::vector<double> next(
        static_cast<std::size_t>(rowCount) * static_cast<std::size_t>(columns), 0.0);
    // The row stride changes with the column count, so cells are copied one by one. Going from 2
    // to 3 columns, the first cell of the second row moves from index 2 to index 3.
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < std::min(columns, columnCount); ++c)
            next[static_cast<std::size_t>(r * columns + c)]
                = values[static_cast<std::size_t>(r * columnCount + c)];
    values = std::move(next);
    columnCount = columns;
    // Labels are only added, never cut, so a label outlives a narrowing of the table and returns
    // when the column does.
    while (columnLabels.size() < columnCount)
        columnLabels.append(tr("C%1").arg(columnLabels.size() + 1));
}

void CVtChart::SetChartTitle(const QString& text)
{
    title = text;
    chart()->setTitle(text);
}

void CVtChart::SetRow(int row)
{
    // Stored unchecked; the methods that write at the current cell test the range themselves and
    // ignore a bad position.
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

void CVtChart::SetColumnLabel(const QString& label)
{
    // Checked against the upper limit rather than columnCount, so a column can be labelled before
    // it exists. Positions skipped on the way get empty labels, which SetColumnCount then leaves
    // as they are.
    if (currentColumn >= 1 && currentColumn <= kMaxChartColumns) {
        while (columnLabels.size() < currentColumn)
            columnLabels.append(QString());
        columnLabels[currentColumn - 1] = label;
    }
}

void CVtChart::SetData(const QString& digits)
{
    if (currentRow < 1 || currentRow > rowCount || currentColumn < 1 || currentColumn > columnCount)
        return;
    bool ok = false;
    double v = digits.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        v = 0;
    // Row by row, from 1-based positions: with 4 columns, row 2 and column 3 land at index 1 * 4 +
    // 2 = 6.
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
    // value() gives an empty string for a position outside the list, so no range check is needed.
    return rowLabels.value(row - 1);
}
QString CVtChart::ColumnLabel(int column) const
{
    return columnLabels.value(column - 1);
}

QString CVtChart::BarText(int row, int column) const
{
    // The three texts go into one arg() call, so a label that itself contains "%2" is not filled
    // in again. The number is rounded to a whole one: 12345.6 shows as 12,346.
    return tr("%1, year %2: %3")
        .arg(ColumnLabel(column), RowLabel(row),
            GroupingLocale().toString(Data(row, column), 'f', 0));
}

void CVtChart::ShowBarTip(bool over, int index, int column)
{
    // The chart counts bars from 0 and the table counts rows from 1; 0 here means that no bar is
    // under the pointer, which viewportEvent relies on.
    hoveredRow = over ? index + 1 : 0;
    hoveredColumn = over ? column : 0;
    if (over)
        QToolTip::showText(QCursor::pos(), BarText(hoveredRow, hoveredColumn), this);
    else
        QToolTip::hideText();
}

bool CVtChart::viewportEvent(QEvent* event)
{
    // Once the pointer has rested a moment the view asks its scene for a tool tip; the
    // bars carry none, so the scene would hide the value just shown.
    if (event->type() == QEvent::ToolTip && hoveredRow > 0) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), BarText(hoveredRow, hoveredColumn), this);
        return true;
    }
    return QChartView::viewportEvent(event);
}

void CVtChart::RefreshChart()
{
    // The bars under the pointer are about to go, and a remembered row could lie outside the new
    // table.
    hoveredRow = 0;
    hoveredColumn = 0;
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        // removeAllSeries deletes the series, but removeAxis only hands the axis back to the
        // caller, so it must be deleted here or each refresh would leak two.
        delete axis;
    }

    auto* series = new QBarSeries;
    series->setBarWidth(0.8);
    double top = 0;
    for (int column = 1; column <= columnCount; ++column) {
        auto* set = new QBarSet(ColumnLabel(column));
        QList<qreal> bars;
        bars.reserve(rowCount);
        for (int row = 1; row <= rowCount; ++row) {
            bars.append(Data(row, column));
            top = std::max(top, Data(row, column));
        }
        set->append(bars);
        // The column is captured by value because the signal reports only the index within its own
        // set.
        connect(set, &QBarSet::hovered, this,
            [this, column](bool over, int index) { ShowBarTip(over, index, column); });
        series->append(set);
    }
    c->addSeries(series);

    auto* categories = new QBarCategoryAxis;
    categories->append(rowLabels);
    categories->setTruncateLabels(false);
    QFont small = categories->labelsFont();
    // With 21 rows or more the labels shrink to 85 percent, so 10 points become 8.5.
    if (rowCount > 20)
        small.setPointSizeF(small.pointSizeF() * 0.85);
    categories->setLabelsFont(small);
    c->addAxis(categories, Qt::AlignBottom);
    // An axis can be attached only once both it and the series belong to the chart, hence the
    // order of these calls.
    series->attachAxis(categories);

    auto* valueAxis = new QValueAxis;
    valueAxis->setLabelFormat(QStringLiteral("%.0f"));
    // Leaves 5 percent above the highest bar, so a top of 200 gives 210. Without a positive value
    // the range is 0 to 1, as 0 to 0 would have no height.
    valueAxis->setRange(0, top > 0 ? top * 1.05 : 1);
    valueAxis->applyNiceNumbers();
    c->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(valueAxis);

    c->setTitle(title);
    c->legend()->setVisible(true);
}

void PrintChartPage(PrintJob& job, QChart* c, const QString& heading)
{
    // BeginPage comes second so that an inactive job is not asked for a page; if either fails,
    // nothing is drawn.
    if (!job.isActive() || !job.BeginPage())
        return;
    QPainter& p = job.painter();
    QRectF body = job.BodyRect();
    if (!heading.isEmpty()) {
        QFont font = QApplication::font();
        font.setPointSizeF(11);
        font.setBold(true);
        p.save();
        p.setFont(font);
        p.setPen(Qt::black);
        // Measured for the printer, not the screen, so the heading's height is in the same units
        // as the body.
        const QFontMetricsF fm(font, &job.printer());
        const QRectF bounds = fm.boundingRect(
            QRectF(0, 0, body.width(), body.height()), Qt::TextWordWrap | Qt::AlignLeft, heading);
        p.drawText(QRectF(body.left(), body.top(), body.width(), bounds.height()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, heading);
        p.restore();
        // The chart starts one line height below the heading, and the space left for it shrinks to
        // match.
        body.setTop(body.top() + bounds.height() + fm.height());
    }
    // Laid out at a screen-like width, then scaled onto the whole width of the page, so
    // fonts and bars keep the proportions seen on screen; as tall as the width allows
    // at 4:3, and never past the foot of the page.
    const qreal logicalWidth = 760;
    // A body of 4000 by 6000 gives 0.75, so 760 by 570 is scaled to 4000 by 3000; one of 4000 by
    // 2000 gives 0.5 and fills it exactly. The max() keeps a zero width from dividing.
    const qreal aspect = std::min<qreal>(0.75, body.height() / std::max<qreal>(1, body.width()));
    const QSizeF logical(logicalWidth, logicalWidth * aspect);
    const QRectF oldGeometry = c->geometry();
    c->resize(logical);
    c->scene()->setSceneRect(QRectF(QPointF(0, 0), logical));
    const QRectF target(body.topLeft(), QSizeF(body.width(), body.width() * aspect));
    c->scene()->render(&p, target, QRectF(QPointF(0, 0), logical), Qt::IgnoreAspectRatio);
    // This is the same chart the view shows on screen, so its size and scene are put back after
    // rendering.
    c->setGeometry(oldGeometry);
    c->scene()->setSceneRect(oldGeometry);
    job.DrawPageNumber();
}

void CVtChart::PrintChart(PrintJob& job, const QString& heading)
{
    PrintChartPage(job, chart(), heading);
}

void CVtChart::PrintChart(QPrinter& printer)
{
    // The local job ends the document when it goes out of scope, so the output is finished on
    // return.
    PrintJob job(printer);
    PrintChart(job);
}

void CVtChart::PrintChart()
{
    // Prints without the print dialog, with the title as document name. A null job means that
    // Start was cancelled or has already reported the failure.
    if (auto job = PrintJob::Start(this, false, title))
        PrintChart(*job);
}

} // namespace tallymere
