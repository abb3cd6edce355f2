/*
 * Draws each scenario's balances as a line against calendar dates. SetLines() keeps its own copies
 * of the names and balances and asks for a repaint; the legend, the value range and the plot are
 * all taken from those copies. A line's index picks its name, its colour and whether it is dashed,
 * so the order of the two lists must agree. DrawPlot() places a day by its share of the whole span
 * of dates and a balance by the layout's scale.
 */
#include "ui/mortgage/ScenarioChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <limits>

namespace tallymere {

namespace {

// Twelve hues as light as a line may be to stand 3:1 against a white card and as dark
// as it may be to stand so against the dark look's: every one reads in both looks and
// on paper. The second six are drawn dashed, so neighbouring hues stay apart.
constexpr std::array<QColor, kMaxScenarios> kLineColours
    = { QColor(0x4c, 0x8c, 0xe6), QColor(0xd9, 0x6f, 0x12), QColor(0x28, 0x9f, 0x46),
          QColor(0xe3, 0x63, 0x6e), QColor(0xab, 0x75, 0xd1), QColor(0x1c, 0x9c, 0x9c),
          QColor(0x8f, 0x8f, 0x19), QColor(0xd7, 0x60, 0xaf), QColor(0x8c, 0x8c, 0x8c),
          QColor(0xc6, 0x79, 0x53), QColor(0x15, 0x96, 0xc1), QColor(0xd6, 0x5c, 0xd6) };
constexpr int kSolidLines = 6;

} // namespace

CScenarioChart::CScenarioChart(QWidget* parent)
    : CChartWidget(parent)
{ }

void CScenarioChart::SetLines(const QStringList& names, const std::vector<ScenarioBalances>& lines)
{
    lineNames = names;
    held = lines;
    // Lines beyond the last colour are dropped, and a short list of names is filled up with empty
    // ones. Surplus names do no harm, as Legend() walks the lines.
    if (held.size() > kLineColours.size())
        held.resize(kLineColours.size());
    while (lineNames.size() < static_cast<qsizetype>(held.size()))
        lineNames.append(QString());
    update();
}

int CScenarioChart::pointCount(int line) const
{
    // A line out of range throws std::out_of_range from at(), a negative one too, since the cast
    // makes it a huge index.
    return static_cast<int>(held.at(static_cast<std::size_t>(line)).balances.size());
}

double CScenarioChart::BalanceAt(int line, int point) const
{
    return held.at(static_cast<std::size_t>(line)).balances.at(static_cast<std::size_t>(point));
}

QColor CScenarioChart::LineColour(int line)
{
    return kLineColours[static_cast<std::size_t>(line) % kLineColours.size()];
}

QString CScenarioChart::Title() const
{
    return tr("Balance of Each Scenario");
}

std::vector<CChartWidget::LegendEntry> CScenarioChart::Legend() const
{
    std::vector<LegendEntry> entries;
    for (std::size_t k = 0; k < held.size(); ++k) {
        const QColor colour = LineColour(static_cast<int>(k));
        entries.push_back({ lineNames.value(static_cast<qsizetype>(k)), colour, colour });
    }
    return entries;
}

void CScenarioChart::TakeValues(ValueSpan& span) const
{
    for (const ScenarioBalances& line : held)
        for (const double v : line.balances)
            span.Take(v);
}

void CScenarioChart::DrawPlot(QPainter& p, const Layout& layout, const QFont& font) const
{
    // The limits start the wrong way round so that the first dated line replaces both. With no
    // dates at all, first stays above last and the test below returns; a single day returns as
    // well, because the span is a divisor.
    std::int64_t first = std::numeric_limits<std::int64_t>::max();
    std::int64_t last = std::numeric_limits<std::int64_t>::min();
    for (const ScenarioBalances& line : held) {
        if (line.dates.empty())
            continue;
        // Looking at the ends alone is enough only while each line's dates run in ascending order.
        first = std::min(first, DayNumber(line.dates.front()));
        last = std::max(last, DayNumber(line.dates.back()));
    }
    if (first >= last)
        return;
    const double days = static_cast<double>(last - first);
    const QRectF& plot = layout.plot;
    const ChartScale& s = layout.scale;
    // From 1 January 2025 to 1 January 2035 is 3652 days, so day 913 after the start lies a
    // quarter of the way across. The value is taken off the bottom because the painter's y grows
    // downwards.
    const auto at = [&](std::int64_t day, double value) {
        return QPointF(plot.left() + static_cast<double>(day - first) / days * plot.width(),
            plot.bottom() - s.Fraction(value) * plot.height());
    };

    // A tick at each 1 January, every year, or every 2, 5, 10 ... while the labels touch.
    const QFontMetricsF fm(font);
    const qreal labelWidth = fm.horizontalAdvance(QStringLiteral("0000"));
    const int interval = YearLabelInterval(font, plot.width(), days / 365.25);
    p.setFont(font);
    const int firstYear = DateOfDayNumber(first).year;
    const int lastYear = DateOfDayNumber(last).year;
    // The first year is passed over, as its 1 January is at or before the left edge. With an
    // interval of 5, dates from 2026 to 2041 are marked at 2030, 2035 and 2040.
    for (int year = firstYear + 1; year <= lastYear; ++year) {
        if (year % interval != 0)
            continue;
        const QPointF x = at(DayNumber(CalendarDate { year, 1, 1 }), 0);
        p.setPen(QPen(layout.ink.grid, 1));
        p.drawLine(QPointF(x.x(), plot.top()), QPointF(x.x(), plot.bottom()));
        p.setPen(layout.ink.text);
        p.drawText(QRectF(x.x() - labelWidth, layout.labels.top() + fm.height() * 0.3,
                       labelWidth * 2, fm.height()),
            Qt::AlignHCenter | Qt::AlignTop, QString::number(year));
    }

    // Set only now, because the year labels above are drawn in the labels' rectangle and not in
    // the plot.
    p.setClipRect(plot);
    p.setBrush(Qt::NoBrush);
    // The base last, over the others.
    for (std::size_t k = held.size(); k-- > 0;) {
        const ScenarioBalances& line = held[k];
        QPen pen(LineColour(static_cast<int>(k)), 2);
        if (k >= kSolidLines)
            pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        QPolygonF points;
        // Stops at the shorter of the two lists, so a balance without a date is not drawn.
        for (std::size_t i = 0; i < line.balances.size() && i < line.dates.size(); ++i)
            points.append(at(DayNumber(line.dates[i]), line.balances[i]));
        p.drawPolyline(points);
    }
}

} // namespace tallymere
