/*
 * Draws balances by year as a shaded band between the 10th and 90th percentiles, with a median
 * line and a dashed plan line. SetBands copies the data and requests a repaint; TakeValues hands
 * over the values the axis must cover, and DrawPlot paints inside the layout it is given. Both
 * divide by kScale, so range and points stay in the same unit. An index means the same year in
 * bands and plan.
 */
#include "ui/retirement/FanChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace tallymere {

namespace {

// The chart's balances are in thousands, so the axis labels stay short.
constexpr double kScale = 1000;

// The fill is partly transparent (alpha 150 of 255), so the grid lines drawn before it show
// through.
const QColor kBandFill(160, 190, 225, 150);
const QColor kBandBorder(110, 150, 200);
const QColor kMedianColour(20, 70, 150);
const QColor kPlanColour(200, 90, 20);

// The runs of consecutive years whose value is a finite number, by index; a year
// without one breaks the line.
template <typename Valid> std::vector<std::vector<std::size_t>> Runs(std::size_t count, Valid valid)
{
    // Starting with one empty run keeps back() valid. For the flags 1,1,0,0,1 the first gap opens
    // a new run, the second finds it still empty and adds none, and the result is {0,1} and {4}.
    std::vector<std::vector<std::size_t>> runs(1);
    for (std::size_t i = 0; i < count; ++i) {
        if (valid(i))
            runs.back().push_back(i);
        else if (!runs.back().empty())
            runs.emplace_back();
    }
    // An empty run is left over when the data ends in a gap or there is no data, and callers
    // expect runs with at least one index.
    if (runs.back().empty())
        runs.pop_back();
    return runs;
}

} // namespace

CFanChart::CFanChart(QWidget* parent)
    : CChartWidget(parent)
{ }

void CFanChart::SetBands(
    const std::vector<YearBand>& newBands, const std::vector<double>& newPlan, bool inToday)
{
    bands = newBands;
    // bands must be assigned first, since its new size limits the plan: 35 plan values against 30
    // bands keep the first 30. A shorter plan is allowed.
    plan.assign(newPlan.begin(),
        newPlan.begin() + static_cast<std::ptrdiff_t>(std::min(newPlan.size(), bands.size())));
    real = inToday;
    update();
}

int CFanChart::pointCount() const
{
    return static_cast<int>(bands.size());
}

double CFanChart::MedianAt(int i) const
{
    // at() throws for an index out of range; a negative i becomes a huge unsigned one and throws
    // as well.
    return bands.at(static_cast<std::size_t>(i)).p50;
}

QString CFanChart::Title() const
{
    return real ? tr("Balance by Year in Today's Money (thousands)")
                : tr("Balance by Year (thousands)");
}

std::vector<CChartWidget::LegendEntry> CFanChart::Legend() const
{
    return { { tr("10th to 90th percentile"), kBandFill, kBandBorder },
        { tr("Median"), kMedianColour, kMedianColour },
        { tr("Plan at the average return"), kPlanColour, kPlanColour } };
}

void CFanChart::TakeValues(ValueSpan& span) const
{
    for (const YearBand& b : bands)
        for (double v : { b.p10, b.p50, b.p90 })
            span.Take(v / kScale);
    for (double v : plan)
        span.Take(v / kScale);
}

void CFanChart::DrawPlot(QPainter& p, const Layout& layout, const QFont& font) const
{
    const QRectF& plot = layout.plot;
    const int first = bands.empty() ? 0 : bands.front().year;
    // last is kept at least one above first, so the division in at cannot be by zero. A single
    // year 2030 gives 2030 to 2031 and sits on the left edge.
    const int last = bands.empty() ? 1 : std::max(bands.back().year, first + 1);
    const ChartScale& s = layout.scale;
    // Maps a year and a scaled value to the plot. From 2025 to 2065, the year 2035 lies 10/40, a
    // quarter, of the way across. The height is subtracted from the bottom because y grows
    // downwards.
    const auto at = [&](const QPointF& point) {
        return QPointF(plot.left() + (point.x() - first) / (last - first) * plot.width(),
            plot.bottom() - s.Fraction(point.y()) * plot.height());
    };

    // Ticks on round years: every 5 years, every 10 over a long plan, and twice as far
    // apart again while the labels would touch.
    const QFontMetricsF fm(font);
    const qreal labelWidth = fm.horizontalAdvance(QStringLiteral("0000"));
    int interval = last - first > 40 ? 10 : 5;
    // With 60 years on a plot 200 wide and labels 30 wide, ticks every 10 years are 33 apart, less
    // than 45, so the interval becomes 20. The first condition ends the loop even when the plot
    // has no width.
    while (interval < last - first && interval * plot.width() / (last - first) < labelWidth * 1.5)
        interval *= 2;
    p.setFont(font);
    // Rounds the first year up to a multiple of the interval: 2027 with 5 gives 406 * 5 = 2030, so
    // no tick falls left of the plot.
    const int anchor
        = static_cast<int>(std::ceil(first / static_cast<double>(interval))) * interval;
    for (int year = anchor; !bands.empty() && year <= last; year += interval) {
        const QPointF x = at(QPointF(year, 0));
        p.setPen(QPen(layout.ink.grid, 1));
        p.drawLine(QPointF(x.x(), plot.top()), QPointF(x.x(), plot.bottom()));
        p.setPen(layout.ink.text);
        p.drawText(QRectF(x.x() - labelWidth, layout.labels.top() + fm.height() * 0.3,
                       labelWidth * 2, fm.height()),
            Qt::AlignHCenter | Qt::AlignTop, QString::number(year));
    }
    QFont bold = font;
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(
        QRectF(plot.left(), layout.labels.top() + fm.height() * 1.3, plot.width(), fm.height()),
        Qt::AlignHCenter | Qt::AlignTop, tr("Year"));

    // Set after the year labels and the axis title, which lie outside the plot and would be cut
    // off.
    p.setClipRect(plot);
    const auto point
        = [&](std::size_t i, double value) { return at(QPointF(bands[i].year, value / kScale)); };
    // The band: along the 90th percentile and back along the 10th, over the years that
    // have both.
    const auto banded
        = [&](std::size_t i) { return std::isfinite(bands[i].p10) && std::isfinite(bands[i].p90); };
    p.setPen(Qt::NoPen);
    p.setBrush(kBandFill);
    for (const std::vector<std::size_t>& run : Runs(bands.size(), banded)) {
        QPolygonF area;
        for (std::size_t i : run)
            area.append(point(i, bands[i].p90));
        // Going back in reverse order closes the outline without crossing itself.
        for (auto k = run.rbegin(); k != run.rend(); ++k)
            area.append(point(*k, bands[*k].p10));
        p.drawPolygon(area);
    }
    p.setBrush(Qt::NoBrush);
    const auto drawLine = [&](const auto& valueOf, const QPen& pen) {
        p.setPen(pen);
        const auto finite = [&](std::size_t i) { return std::isfinite(valueOf(i)); };
        for (const std::vector<std::size_t>& run : Runs(bands.size(), finite)) {
            QPolygonF line;
            for (std::size_t i : run)
                line.append(point(i, valueOf(i)));
            p.drawPolyline(line);
        }
    };
    // Later lines cover earlier ones, so the median lies over the borders and the plan over
    // everything.
    drawLine([&](std::size_t i) { return bands[i].p10; }, QPen(kBandBorder, 1));
    drawLine([&](std::size_t i) { return bands[i].p90; }, QPen(kBandBorder, 1));
    drawLine([&](std::size_t i) { return bands[i].p50; }, QPen(kMedianColour, 2));
    QPen planPen(kPlanColour, 2);
    planPen.setStyle(Qt::DashLine);
    // Years past the end of a short plan give NaN, which Runs treats as a gap, so the line just
    // stops there.
    drawLine([&](std::size_t i) { return i < plan.size() ? plan[i] : std::nan(""); }, planPen);
}

void CFanChart::PrintTo(PrintJob& job, const QString& heading)
{
    PrintChartPage(job, *this, heading);
}

} // namespace tallymere
