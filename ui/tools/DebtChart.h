#pragma once

#include "ui/platform/widgets/ChartWidget.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "core/debts/DebtPlan.h"

namespace tallymere {

// The debt payoff's chart: the total balance month by month, one line per method, from
// the first month to the last month any plan runs. Balances are shown in currency
// units; the months are labelled by calendar year.
class CDebtChart : public CChartWidget
{
    Q_OBJECT

public:
    explicit CDebtChart(QWidget* parent = nullptr);

    // Each method's total balance after each month, in cents, by DebtMethod; firstMonth
    // a MonthIndex. Empty lines clear the chart.
    void SetLines(const std::array<std::vector<std::int64_t>, kDebtMethodCount>& lines,
        std::int32_t firstMonth);

    // The months the longest line has, for tests.
    int monthCount() const;
    // Method's balance after month (1-based), in currency units.
    double BalanceAt(DebtMethod method, int month) const;

protected:
    QString Title() const override;
    std::vector<LegendEntry> Legend() const override;
    void TakeValues(ValueSpan& span) const override;
    void DrawPlot(QPainter& p, const Layout& layout, const QFont& font) const override;

private:
    std::array<std::vector<double>, kDebtMethodCount> lines;
    std::int32_t first = 0;
    double start = 0; // the balance before the first month
};

} // namespace tallymere
