#pragma once

#include "ui/platform/widgets/ChartWidget.h"

#include <QString>

#include <vector>

#include "core/retirement/ReturnSimulation.h"

namespace tallymere {

class PrintJob;

// The fan chart of the simulation of returns: the band from the 10th to the 90th
// percentile of the balance, the median line and the plan's own line, year by year.
// Balances are shown in thousands.
class CFanChart : public CChartWidget
{
    Q_OBJECT

public:
    explicit CFanChart(QWidget* parent = nullptr);

    // The bands of t = 1..Y+Z and the plan's line beside them; real says whether they
    // are in today's money. Empty bands clear the chart.
    void SetBands(const std::vector<YearBand>& bands, const std::vector<double>& plan, bool real);

    // The points of each line (one per year), for tests.
    int pointCount() const;
    // The median line's value in year index i (0-based), in currency units.
    double MedianAt(int i) const;

    // One page of the job with the chart under heading.
    void PrintTo(PrintJob& job, const QString& heading);

protected:
    QString Title() const override;
    std::vector<LegendEntry> Legend() const override;
    void TakeValues(ValueSpan& span) const override;
    int LabelLines() const override { return 2; }
    void DrawPlot(QPainter& p, const Layout& layout, const QFont& font) const override;

private:
    std::vector<YearBand> bands;
    std::vector<double> plan; // one per band at most
    bool real = false;
};

} // namespace tallymere
