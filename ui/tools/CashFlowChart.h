#pragma once

#include <QStringList>

#include <vector>

#include "ui/platform/widgets/ChartWidget.h"

namespace tallymere {

// The cash-flow worksheet's chart: a bar for each period's flow (money received above
// the axis, paid out below) and a line through the cumulative flow at each period.
class CCashFlowChart : public CChartWidget
{
    Q_OBJECT

public:
    explicit CCashFlowChart(QWidget* parent = nullptr);

    // labels, bars and cumulative have one entry per bar.
    void SetFlows(
        const QStringList& labels, std::vector<double> bars, std::vector<double> cumulative);

    int BarCount() const { return static_cast<int>(flows.size()); }
    const std::vector<double>& Cumulative() const { return running; }

protected:
    QString Title() const override;
    std::vector<LegendEntry> Legend() const override;
    void TakeValues(ValueSpan& span) const override;
    void DrawPlot(QPainter& p, const Layout& layout, const QFont& font) const override;

private:
    QStringList labels;
    std::vector<double> flows;
    std::vector<double> running;
};

} // namespace tallymere
