/*
 * Draws the flows as bars and their running total as a line, both on one scale. SetFlows replaces
 * the data and asks for a repaint; the overrides then supply the title, the legend, the values to
 * scale by and the plot itself. The number of flows sets the width of a period's slot, which bars,
 * line points and labels share, so they stay lined up.
 */
#include "ui/tools/CashFlowChart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tallymere {

namespace {

constexpr QColor kInColour { 0x20, 0x9f, 0xdf };
constexpr QColor kOutColour { 0xbf, 0x59, 0x3e };
// The running total's line: a green that stands out on a light card and a dark one.
constexpr QColor kLineColour { 0x3a, 0xa5, 0x64 };
// Of each period's width, the share its bar takes.
constexpr double kBarShare = 0.7;

} // namespace

CCashFlowChart::CCashFlowChart(QWidget* parent)
    : CChartWidget(parent)
{
    setMinimumSize(320, 200);
    setFocusPolicy(Qt::NoFocus);
}

void CCashFlowChart::SetFlows(
    const QStringList& barLabels, std::vector<double> bars, std::vector<double> cumulative)
{
    labels = barLabels;
    flows = std::move(bars);
    running = std::move(cumulative);
    update();
}

QString CCashFlowChart::Title() const
{
    // Looked up in the dialog's translation context, as are the legend's texts.
    return QCoreApplication::translate("CCashFlowDlg", "Flows and cumulative flow");
}

std::vector<CChartWidget::LegendEntry> CCashFlowChart::Legend() const
{
    return { { QCoreApplication::translate("CCashFlowDlg", "Received"), kInColour, kInColour },
        { QCoreApplication::translate("CCashFlowDlg", "Paid out"), kOutColour, kOutColour },
        { QCoreApplication::translate("CCashFlowDlg", "Cumulative"), kLineColour, kLineColour } };
}

void CCashFlowChart::TakeValues(ValueSpan& span) const
{
    // Both series count for the scale, since the total can pass every bar: flows of 100, 100 and
    // 100 reach 300.
    for (const double v : flows)
        span.Take(v);
    for (const double v : running)
        span.Take(v);
}

void CCashFlowChart::DrawPlot(QPainter& p, const Layout& layout, const QFont& font) const
{
    const int count = static_cast<int>(flows.size());
    // Also keeps the division by count below from dividing by zero.
    if (count == 0)
        return;
    const QRectF& plot = layout.plot;
    const ChartScale& s = layout.scale;
    const qreal step = plot.width() / count;
    // Screen y grows downwards, so a larger fraction of the scale is taken off the bottom: with
    // bottom 200 and height 180, a fraction of 0.5 lands at 110.
    auto yOf = [&](double v) { return plot.bottom() - s.Fraction(v) * plot.height(); };
    const qreal zero = yOf(0);

    p.setClipRect(plot);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double v = flows[static_cast<std::size_t>(i)];
        // Such a flow gets no bar but keeps its slot, as x is worked out from i.
        if (!std::isfinite(v) || v == 0)
            continue;
        // A slot 20 wide gets a bar of 14 with 3 free on each side; with very many periods the bar
        // is still 1 wide.
        const qreal width = std::max<qreal>(1, step * kBarShare);
        const qreal x = plot.left() + i * step + (step - width) / 2;
        // The upper edge is the value for a positive flow and the zero line for a negative one.
        const qreal top = std::min(zero, yOf(v));
        p.setBrush(v > 0 ? kInColour : kOutColour);
        p.drawRect(QRectF(x, top, width, std::max<qreal>(1, std::fabs(yOf(v) - zero))));
    }
    p.setPen(QPen(layout.ink.axis, 1));
    p.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));

    QPainterPath line;
    // A running total shorter than the flows just ends the line early.
    for (int i = 0; i < count && i < static_cast<int>(running.size()); ++i) {
        const QPointF at(plot.left() + (i + 0.5) * step, yOf(running[static_cast<std::size_t>(i)]));
        if (i == 0)
            line.moveTo(at);
        else
            line.lineTo(at);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kLineColour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    // The labels lie outside the plot, so the clip has to go first.
    p.setClipping(false);

    // The labels that fit, every second, third, ... from the first.
    const QFontMetricsF fm(font);
    qreal widest = 0;
    for (const QString& label : labels)
        widest = std::max(widest, fm.horizontalAdvance(label));
    // With a widest label of 40, a text height of 16 and a step of 20, ceil(48 / 20) = 3: periods
    // 0, 3, 6 and so on are labelled.
    const int every = std::max(1, static_cast<int>(std::ceil((widest + fm.height() * 0.5) / step)));
    p.setFont(font);
    p.setPen(layout.ink.text);
    for (int i = 0; i < count; i += every) {
        const qreal centre = plot.left() + (i + 0.5) * step;
        // value(i) gives an empty text past the end of the list, where at(i) would not be allowed.
        p.drawText(QRectF(centre - widest, layout.labels.top() + fm.height() * 0.3, widest * 2,
                       fm.height()),
            Qt::AlignHCenter | Qt::AlignTop, labels.value(i));
    }
}

} // namespace tallymere
