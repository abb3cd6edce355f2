#pragma once

#include "ui/platform/widgets/ChartWidget.h"

#include <QString>
#include <QStringList>

#include <vector>

class QPrinter;

namespace tallymere {

class PrintJob;

// The chart of the graph form: flat grouped bars, one group per data row and one bar
// per column (series). The data are set cell by cell through the chart operations
// (1-based current row and column, then SetData) and shown by RefreshChart. Resting
// the pointer on a bar shows its value.
class CVtChart : public CChartWidget
{
    Q_OBJECT

public:
    explicit CVtChart(QWidget* parent = nullptr);

    // The chart kind the graph form asks for, kept as given; the bars are always flat
    // and grouped.
    void SetChartType(int type) { chartType = type; }
    int GetChartType() const { return chartType; }
    void SetChartRowCount(int rows);
    int GetChartRowCount() const { return rowCount; }
    void SetColumnCount(int columns);
    int GetColumnCount() const { return columnCount; }
    void SetChartTitle(const QString& title);
    QString GetChartTitle() const { return title; }

    void SetRow(int row);
    void SetLabelRow(int row) { labelRow = row; }
    void SetColumn(int column);
    // Label of the current row.
    void SetRowLabel(const QString& label);
    // Name of the current column's series.
    void SetColumnLabel(const QString& label);
    // Value of the current cell as decimal digits; an empty text is 0.
    void SetData(const QString& digits);

    double Data(int row, int column) const;
    QString RowLabel(int row) const;
    QString ColumnLabel(int column) const;

    // Rebuilds the bars, axes and legend from the data set so far.
    void RefreshChart();

    // Prints the chart on one page of a job, across the page's width under heading (the
    // printout's title; none when empty), with the page number at the foot; or as its
    // own job on the default printer (a PDF the user names when there is no printer).
    void PrintChart(PrintJob& job, const QString& heading = {});
    void PrintChart(QPrinter& printer);
    void PrintChart();

    // The value text the pointer shows over a bar, "Total Paid, year 3: 41,225".
    QString BarText(int row, int column) const;

    // The bars the last RefreshChart drew: rows x columns.
    int BarCount() const;
    // Where the bar of a row and column is drawn at the widget's present size; empty when
    // it is not drawn.
    QRectF BarRect(int row, int column) const;

protected:
    QString Title() const override;
    std::vector<LegendEntry> Legend() const override;
    void TakeValues(ValueSpan& span) const override;
    void DrawPlot(QPainter& p, const Layout& layout, const QFont& font) const override;

    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The figures RefreshChart drew, kept apart from the cells set since.
    struct Shown
    {
        int rows = 0;
        int columns = 0;
        std::vector<double> values; // row-major
        QStringList rowLabels;
        QStringList columnLabels;
        QString title;
    };

    double ShownValue(int row, int column) const;
    QRectF BarRect(const Layout& layout, int row, int column) const;
    void ShowBarTip(int row, int column);

    int chartType = 1;
    int rowCount = 0;
    int columnCount = 0;
    int currentRow = 1;
    int currentColumn = 1;
    int labelRow = 1;
    // The bar under the pointer (1-based row and column), 0 when none.
    int hoveredRow = 0;
    int hoveredColumn = 0;
    QString title;
    std::vector<double> values; // row-major, rowCount x columnCount
    QStringList rowLabels;
    QStringList columnLabels;
    Shown shown;
};

} // namespace tallymere
