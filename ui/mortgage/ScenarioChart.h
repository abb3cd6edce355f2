#pragma once

#include "ui/platform/widgets/ChartWidget.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

#include "core/mortgage/Scenarios.h"

namespace tallymere {

// The Scenarios form's chart: the balance of every scenario over time, one line each
// under its name in the legend, from the balances the comparison's schedules give. The
// time axis runs from the earliest date of any line to the latest, labelled by calendar
// year, so scenarios of other frequencies or first payments lie where their dates are.
class CScenarioChart : public CChartWidget
{
    Q_OBJECT

public:
    explicit CScenarioChart(QWidget* parent = nullptr);

    // A line a scenario, named by names (as many as lines); none clears the chart.
    void SetLines(const QStringList& names, const std::vector<ScenarioBalances>& lines);

    int lineCount() const { return static_cast<int>(held.size()); }
    // The points of a line: the balance at the start, then after each payment.
    int pointCount(int line) const;
    double BalanceAt(int line, int point) const;
    // The colour a line is drawn in, as its legend shows it.
    static QColor LineColour(int line);

protected:
    QString Title() const override;
    std::vector<LegendEntry> Legend() const override;
    void TakeValues(ValueSpan& span) const override;
    void DrawPlot(QPainter& p, const Layout& layout, const QFont& font) const override;

private:
    QStringList lineNames;
    std::vector<ScenarioBalances> held;
};

} // namespace tallymere
