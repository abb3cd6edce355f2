/*
 * Draws the debt payoff methods' balances as lines over one shared month axis, with a rule and a
 * year label at Januaries. SetLines takes cents, keeps them as currency units and asks for a
 * repaint; TakeValues and DrawPlot then read those stored lines, the first to give the vertical
 * scale its values, the second to paint. Lines, legend names and colours are indexed by the
 * DebtMethod value, so the three must keep the same order.
 */
#include "ui/tools/DebtChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace tallymere {

namespace {

// By DebtMethod: snowball, avalanche, own order, minimums only (dashed).
const QColor kLineColours[kDebtMethodCount]
    = { QColor(20, 70, 150), QColor(200, 90, 20), QColor(40, 140, 80), QColor(120, 120, 128) };

} // namespace

CDebtChart::CDebtChart(QWidget* parent)
    : CChartWidget(parent)
{ }

// Replaces all the lines at once, so no line of an earlier plan stays behind. 12345 cents become
// 123.45.
void CDebtChart::SetLines(
    const std::array<std::vector<std::int64_t>, kDebtMethodCount>& cents, std::int32_t firstMonth)
{
    first = firstMonth;
    start = 0;
    for (std::size_t m = 0; m < lines.size(); ++m) {
        lines[m].clear();
        lines[m].reserve(cents[m].size());
        for (const std::int64_t c : cents[m])
            lines[m].push_back(static_cast<double>(c) / 100);
    }
    update();
}

int CDebtChart::monthCount() const
{
    // Stays 0 when all the lines are empty, which DrawPlot tests before it divides by the count.
    std::size_t most = 0;
    for (const std::vector<double>& line : lines)
        most = std::max(most, line.size());
    return static_cast<int>(most);
}

double CDebtChart::BalanceAt(DebtMethod method, int month) const
{
    // at() throws std::out_of_range for a month past this line's end, and for month 0, whose index
    // wraps to a huge value.
    return lines[static_cast<std::size_t>(method)].at(static_cast<std::size_t>(month - 1));
}

QString CDebtChart::Title() const
{
    return tr("Total Balance by Month");
}

std::vector<CChartWidget::LegendEntry> CDebtChart::Legend() const
{
    const QString names[kDebtMethodCount]
        = { tr("Snowball"), tr("Avalanche"), tr("Own order"), tr("Minimums only") };
    std::vector<LegendEntry> entries;
    for (int m = 0; m < kDebtMethodCount; ++m)
        entries.push_back({ names[m], kLineColours[m], kLineColours[m] });
    return entries;
}

void CDebtChart::TakeValues(ValueSpan& span) const
{
    for (const std::vector<double>& line : lines)
        for (const double v : line)
            span.Take(v);
}

void CDebtChart::DrawPlot(QPainter& p, const Layout& layout, const QFont& font) const
{
    const int months = monthCount();
    if (months == 0)
        return;
    const QRectF& plot = layout.plot;
    const ChartScale& s = layout.scale;
    // Month 0 is the first month's start, so a line ends at its debt-free month.
    const auto at = [&](double month, double value) {
        return QPointF(plot.left() + month / months * plot.width(),
            plot.bottom() - s.Fraction(value) * plot.height());
    };

    // A tick at each January, every year, or every 2, 5, 10 ... while the labels touch.
    const QFontMetricsF fm(font);
    const qreal labelWidth = fm.horizontalAdvance(QStringLiteral("0000"));
    const int interval = YearLabelInterval(font, plot.width(), months / 12);
    p.setFont(font);
    const int firstYear = first / 12;
    // With first 24306 (2025 * 12 + 6, July 2025) and 30 months, January 2026 falls at 24312 -
    // 24306 = 6, a fifth of the width, and January 2028 at 30, the right edge. The starting year
    // itself gets no tick.
    for (int year = firstYear + 1; (year * 12 - first) <= months; ++year) {
        if (year % interval != 0)
            continue;
        const QPointF x = at(year * 12 - first, 0);
        p.setPen(QPen(layout.ink.grid, 1));
        p.drawLine(QPointF(x.x(), plot.top()), QPointF(x.x(), plot.bottom()));
        p.setPen(layout.ink.text);
        p.drawText(QRectF(x.x() - labelWidth, layout.labels.top() + fm.height() * 0.3,
                       labelWidth * 2, fm.height()),
            Qt::AlignHCenter | Qt::AlignTop, QString::number(year));
    }

    // Set only after the year labels, which are placed by layout.labels: the clip cuts off
    // whatever is drawn later outside the plot.
    p.setClipRect(plot);
    p.setBrush(Qt::NoBrush);
    // Drawn from minimums only up, so the methods' lines lie over the longer one.
    for (int m = kDebtMethodCount - 1; m >= 0; --m) {
        const std::vector<double>& line = lines[static_cast<std::size_t>(m)];
        if (line.empty())
            continue;
        QPen pen(kLineColours[m], m == static_cast<int>(DebtMethod::Minimums) ? 1.5 : 2);
        if (m == static_cast<int>(DebtMethod::Minimums))
            pen.setStyle(Qt::DashLine);
        if (m == static_cast<int>(DebtMethod::Own))
            pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        QPolygonF points;
        // line[k] is the balance after month k + 1, so in a 4-month plot the first value lies a
        // quarter of the way in.
        for (std::size_t k = 0; k < line.size(); ++k)
            points.append(at(static_cast<double>(k + 1), line[k]));
        p.drawPolyline(points);
    }
}

} // namespace tallymere
