#include "ui/platform/widgets/ChartWidget.h"
#include "ui/platform/services/Appearance.h"

#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace tallymere {

namespace {

// The United States form the figures have always had, or the user's number format.
const QLocale& GroupingLocale()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return PlainNumberFormat() ? locale : NumberLocale();
}

// Screen readers hear a chart by its name, as one stop of the Tab key.
QAccessibleInterface* ChartAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String("tallymere::CChartWidget") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    return nullptr;
}

// The legend's entries in rows as wide as width allows, each row's entries with their
// widths.
std::vector<std::vector<qreal>> LegendRows(
    const QStringList& names, const QFontMetricsF& fm, qreal width, qreal marker, qreal gap)
{
    std::vector<std::vector<qreal>> rows;
    qreal used = 0;
    for (const QString& name : names) {
        const qreal w = marker + gap / 2 + fm.horizontalAdvance(name);
        if (rows.empty() || (used + gap + w > width && !rows.back().empty())) {
            rows.emplace_back();
            used = -gap;
        }
        rows.back().push_back(w);
        used += gap + w;
    }
    return rows;
}

} // namespace

int ChartScale::Steps() const
{
    return static_cast<int>(std::lround((high - low) / step));
}

double ChartScale::Fraction(double value) const
{
    return (value - low) / (high - low);
}

ChartScale NiceScale(double smallest, double largest, int maxSteps)
{
    const double lo = std::min(0.0, smallest);
    const double hi = std::max(0.0, largest);
    maxSteps = std::max(1, maxSteps);
    if (!std::isfinite(lo) || !std::isfinite(hi) || hi - lo <= 0 || !std::isfinite(hi - lo))
        return {};
    // The smallest round step that spans the range in maxSteps; rounding both ends out
    // to whole steps can take one step more, so the next round step is tried then.
    double magnitude = std::pow(10.0, std::floor(std::log10((hi - lo) / maxSteps)));
    if (magnitude < 1)
        magnitude = 1;
    for (int i = 0;; ++i) {
        const double step = magnitude * std::pow(10.0, i / 3)
            * (i % 3 == 0        ? 1
                    : i % 3 == 1 ? 2
                                 : 5);
        ChartScale s { std::floor(lo / step) * step, std::ceil(hi / step) * step, step };
        if ((s.high - s.low) / step <= maxSteps + 1e-9 || !std::isfinite(step))
            return s;
    }
}

int YearLabelInterval(const QFont& font, double plotWidth, double years)
{
    const qreal labelWidth = QFontMetricsF(font).horizontalAdvance(QStringLiteral("0000"));
    int interval = 1;
    for (const int next : { 2, 5, 10, 20, 50, 100 }) {
        if (interval * plotWidth / years >= labelWidth * 1.5)
            break;
        interval = next;
    }
    return interval;
}

QString ChartNumber(double value)
{
    // Past 10^16 a double no longer holds every whole unit, and the digits would crowd
    // out the plot.
    if (std::abs(value) >= 1e16)
        return GroupingLocale().toString(value, 'g', 6);
    return GroupingLocale().toString(value, 'f', 0);
}

void CChartWidget::ValueSpan::Take(double value)
{
    if (!std::isfinite(value))
        return;
    smallest = any ? std::min(smallest, value) : value;
    largest = any ? std::max(largest, value) : value;
    any = true;
}

CChartWidget::CChartWidget(QWidget* parent)
    : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(ChartAccessible);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
}

QStringList CChartWidget::LegendNames() const
{
    QStringList names;
    for (const LegendEntry& e : Legend())
        names.append(e.name);
    return names;
}

QList<QColor> CChartWidget::LegendColours() const
{
    QList<QColor> colours;
    for (const LegendEntry& e : Legend())
        colours.append(e.fill);
    return colours;
}

ChartScale CChartWidget::ValueScale() const
{
    return ScreenLayout().scale;
}

CChartWidget::Layout CChartWidget::ScreenLayout() const
{
    return Arrange(QRectF(rect()), font(), true);
}

CChartWidget::Layout CChartWidget::Arrange(const QRectF& area, const QFont& font, bool card) const
{
    const QFontMetricsF fm(font);
    const qreal line = fm.height();
    Layout l;
    l.card = card ? area.adjusted(9, 9, -9, -9) : area;
    const QRectF inner = l.card.adjusted(line, line * 0.8, -line, -line * 0.6);
    qreal top = inner.top();
    if (!Title().isEmpty()) {
        l.title = QRectF(inner.left(), top, inner.width(), line);
        top += line * 1.5;
    }
    const qreal marker = std::round(line * 0.5);
    const auto rows = LegendRows(LegendNames(), fm, inner.width(), marker, line);
    const qreal legendHeight = static_cast<qreal>(rows.size()) * line;
    l.legend = QRectF(inner.left(), inner.bottom() - legendHeight, inner.width(), legendHeight);
    const qreal labelsHeight = LabelLines() * line + line * 0.3;
    const qreal plotBottom = l.legend.top() - (rows.empty() ? 0 : line * 0.8) - labelsHeight;
    const qreal plotHeight = std::max<qreal>(1, plotBottom - top - line * 0.5);

    // Labels two lines apart at least, and five steps at most.
    // A little room past the outermost value, so a line on it is not lost in the frame.
    ValueSpan span;
    TakeValues(span);
    double smallest = span.smallest;
    double largest = span.largest;
    const double room = (std::max(0.0, largest) - std::min(0.0, smallest)) * 0.03;
    if (std::isfinite(room)) {
        largest += largest > 0 ? room : 0;
        smallest -= smallest < 0 ? room : 0;
    }
    const int maxSteps = std::clamp(static_cast<int>(plotHeight / (line * 2)), 1, 5);
    l.scale = NiceScale(smallest, largest, maxSteps);
    qreal labelWidth = 0;
    for (int i = 0; i <= l.scale.Steps(); ++i)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(ChartNumber(l.scale.Tick(i))));
    // Half a label's width on the right, where the last label under the plot centres.
    const qreal left = inner.left() + labelWidth + line * 0.5;
    const qreal right
        = std::max(left + 1, inner.right() - fm.horizontalAdvance(QStringLiteral("00")));
    l.plot = QRectF(left, top + line * 0.5, right - left, plotHeight);
    l.labels = QRectF(l.card.left(), l.plot.bottom(), l.card.width(), labelsHeight);
    return l;
}

// A plot draws in its layout's ink, never in colours of its own for these parts, so the
// screen's look and the page's stay apart.
CChartWidget::Ink CChartWidget::PrintedInk()
{
    return { Qt::white, QColor(0x40, 0x40, 0x44), QColor(0xe2, 0xe2, 0xe2),
        QColor(0x8c, 0x8c, 0x8c) };
}

CChartWidget::Ink CChartWidget::ScreenInk(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    // On black and white these are the printed ink's greys.
    return { base, Mixed(text, base, 0.25), Mixed(text, base, 0.886), Mixed(text, base, 0.45) };
}

void CChartWidget::Render(QPainter& p, const QRectF& area, const QFont& font, bool card) const
{
    Layout l = Arrange(area, font, card);
    l.ink = card ? ScreenInk(palette()) : PrintedInk();
    const QFontMetricsF fm(font);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    if (card) {
        p.setPen(Qt::NoPen);
        p.setBrush(l.ink.card);
        p.drawRoundedRect(l.card, 5, 5);
    }
    p.setPen(l.ink.text);
    if (!l.title.isEmpty())
        p.drawText(l.title, Qt::AlignCenter, Title());

    // The value axis: a grid line and a label on every step.
    const QRectF& plot = l.plot;
    for (int i = 0; i <= l.scale.Steps(); ++i) {
        const double v = l.scale.Tick(i);
        const qreal y = plot.bottom() - l.scale.Fraction(v) * plot.height();
        p.setPen(QPen(l.ink.grid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(l.ink.text);
        const qreal w = plot.left() - l.card.left();
        p.drawText(QRectF(l.card.left(), y - fm.height() / 2, w - fm.height() * 0.4, fm.height()),
            Qt::AlignRight | Qt::AlignVCenter, ChartNumber(v));
    }

    p.save();
    DrawPlot(p, l, font);
    p.restore();

    p.setPen(QPen(l.ink.axis, 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(plot.topLeft(), plot.bottomLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());

    const qreal line = fm.height();
    const qreal marker = std::round(line * 0.5);
    const std::vector<LegendEntry> entries = Legend();
    std::size_t next = 0;
    qreal y = l.legend.top();
    for (const std::vector<qreal>& row :
        LegendRows(LegendNames(), fm, l.legend.width(), marker, line)) {
        qreal width = -line;
        for (qreal w : row)
            width += line + w;
        qreal x = l.legend.center().x() - width / 2;
        for (qreal w : row) {
            const LegendEntry& e = entries[next++];
            p.setPen(QPen(e.border, 1));
            p.setBrush(e.fill);
            p.drawRect(QRectF(x, y + (line - marker) / 2, marker, marker));
            p.setPen(l.ink.text);
            p.drawText(QRectF(x + marker + line / 4, y, w, line), Qt::AlignLeft | Qt::AlignVCenter,
                e.name);
            x += w + line;
        }
        y += line;
    }
    p.restore();
}

void CChartWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Render(p, QRectF(rect()), font(), true);
}

void PrintChartPage(PrintJob& job, const CChartWidget& chart, const QString& heading)
{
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
        const QFontMetricsF fm(font, &job.printer());
        const QRectF bounds = fm.boundingRect(
            QRectF(0, 0, body.width(), body.height()), Qt::TextWordWrap | Qt::AlignLeft, heading);
        p.drawText(QRectF(body.left(), body.top(), body.width(), bounds.height()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, heading);
        p.restore();
        body.setTop(body.top() + bounds.height() + fm.height());
    }
    // Drawn at a screen-like width with the screen's font in pixels, then scaled onto
    // the whole width of the page; as tall as the width allows at 4:3, and never past
    // the foot of the page.
    const qreal logicalWidth = 760;
    const qreal aspect = std::min<qreal>(0.75, body.height() / std::max<qreal>(1, body.width()));
    const QSizeF logical(logicalWidth, logicalWidth * aspect);
    QFont font = chart.font();
    font.setPixelSize(std::max(1, QFontInfo(chart.font()).pixelSize()));
    p.save();
    p.translate(body.topLeft());
    p.scale(body.width() / logical.width(), body.width() / logical.width());
    chart.Render(p, QRectF(QPointF(0, 0), logical), font, false);
    p.restore();
    job.DrawPageNumber();
}

} // namespace tallymere
