#include "ui/retirement/FanChart.h"

#include "ui/platform/VtChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tallymere {

namespace {

// The chart's balances are in thousands, so the axis labels stay short.
constexpr double kScale = 1000;

QList<QPointF> Points(const std::vector<YearBand>& bands, double YearBand::*member)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(bands.size()));
    for (const YearBand& b : bands)
        points.append(QPointF(b.year, b.*member / kScale));
    return points;
}

} // namespace

CFanChart::CFanChart(QWidget* parent)
    : QChartView(parent)
{
    auto* c = new QChart;
    c->legend()->setAlignment(Qt::AlignBottom);
    setChart(c);
    setRenderHint(QPainter::Antialiasing);

    band = new QAreaSeries;
    low = new QLineSeries(band);
    high = new QLineSeries(band);
    band->setLowerSeries(low);
    band->setUpperSeries(high);
    band->setName(tr("10th to 90th percentile"));
    band->setColor(QColor(160, 190, 225, 150));
    band->setBorderColor(QColor(110, 150, 200));
    median = new QLineSeries;
    median->setName(tr("Median"));
    QPen medianPen(QColor(20, 70, 150));
    medianPen.setWidthF(2);
    median->setPen(medianPen);
    planLine = new QLineSeries;
    planLine->setName(tr("Plan at the average return"));
    QPen planPen(QColor(200, 90, 20));
    planPen.setWidthF(2);
    planPen.setStyle(Qt::DashLine);
    planLine->setPen(planPen);
    c->addSeries(band);
    c->addSeries(median);
    c->addSeries(planLine);

    years = new QValueAxis;
    years->setLabelFormat(QStringLiteral("%d"));
    years->setTitleText(tr("Year"));
    balances = new QValueAxis;
    balances->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(years, Qt::AlignBottom);
    c->addAxis(balances, Qt::AlignLeft);
    for (QAbstractSeries* s : { static_cast<QAbstractSeries*>(band),
             static_cast<QAbstractSeries*>(median), static_cast<QAbstractSeries*>(planLine) }) {
        s->attachAxis(years);
        s->attachAxis(balances);
    }
    SetBands({}, {}, false);
}

void CFanChart::SetBands(
    const std::vector<YearBand>& bands, const std::vector<double>& plan, bool real)
{
    low->replace(Points(bands, &YearBand::p10));
    high->replace(Points(bands, &YearBand::p90));
    median->replace(Points(bands, &YearBand::p50));
    QList<QPointF> planPoints;
    double top = 1;
    for (std::size_t i = 0; i < bands.size() && i < plan.size(); ++i) {
        planPoints.append(QPointF(bands[i].year, plan[i] / kScale));
        top = std::max(top, plan[i] / kScale);
    }
    planLine->replace(planPoints);
    for (const YearBand& b : bands)
        top = std::max(top, b.p90 / kScale);
    chart()->setTitle(real ? tr("Balance by Year in Today's Money (thousands)")
                           : tr("Balance by Year (thousands)"));
    if (bands.empty()) {
        years->setRange(0, 1);
        balances->setRange(0, 1);
        return;
    }
    const int first = bands.front().year;
    const int last = std::max(bands.back().year, first + 1);
    // Ticks on round years: every 5 years, every 10 over a long plan.
    const int interval = last - first > 40 ? 10 : 5;
    years->setRange(first, last);
    years->setTickType(QValueAxis::TicksDynamic);
    years->setTickAnchor(std::ceil(first / static_cast<double>(interval)) * interval);
    years->setTickInterval(interval);
    balances->setRange(0, top * 1.05);
    balances->applyNiceNumbers();
}

int CFanChart::pointCount() const
{
    return static_cast<int>(median->count());
}

double CFanChart::MedianAt(int i) const
{
    return median->at(i).y() * kScale;
}

void CFanChart::PrintTo(PrintJob& job, const QString& heading)
{
    PrintChartPage(job, chart(), heading);
}

} // namespace tallymere
