#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QPainter;

namespace tallymere {

class PrintJob;

// A value axis in round steps: the step is 1, 2 or 5 times a power of ten (never below
// 1, the axis shows whole units), low and high are whole multiples of it, and 0 lies
// on the axis.
struct ChartScale
{
    double low = 0;
    double high = 1;
    double step = 1;

    int Steps() const;
    double Tick(int i) const { return low + i * step; }
    // Where value lies from low (0) to high (1).
    double Fraction(double value) const;
};

// The scale holding 0 and every value from smallest to largest in at most maxSteps
// steps, the fewest a round step allows. Equal or non-finite bounds give 0 to 1.
ChartScale NiceScale(double smallest, double largest, int maxSteps);

// A number on an axis or in a tool tip: whole units, thousands grouped, "41,225".
QString ChartNumber(double value);

// The years between two labels of a time axis plotWidth wide across years years: 1,
// or 2, 5, 10 ... 100 while four-digit labels in font would touch.
int YearLabelInterval(const QFont& font, double plotWidth, double years);

// A chart the program draws itself: a card with the title at its top, the legend
// at its foot and the value axis at the left, with round steps and grid lines; each
// kind of chart draws its plot and the labels under it. One drawing serves the screen
// and the printed page.
class CChartWidget : public QWidget
{
    Q_OBJECT

public:
    // The colours of the card and what lies on it other than the plot's own.
    struct Ink
    {
        QColor card;
        QColor text;
        QColor grid;
        QColor axis;
    };
    // A page's: dark grey on white, whatever the look on screen.
    static Ink PrintedInk();
    // The screen's: from the palette's text and base, as the page's are from black and
    // white.
    static Ink ScreenInk(const QPalette& palette);

    // The names the legend shows, in its order, and the colours of their marks (of the
    // bars or lines they name).
    QStringList LegendNames() const;
    QList<QColor> LegendColours() const;
    // The value axis as drawn at the widget's present size.
    ChartScale ValueScale() const;

    // Draws the whole chart into area with fonts sized from font; card draws the card on
    // the window's colour in the palette's colours, as on screen; a page has none and is
    // drawn in the printed ink.
    void Render(QPainter& p, const QRectF& area, const QFont& font, bool card) const;

protected:
    explicit CChartWidget(QWidget* parent);

    struct LegendEntry
    {
        QString name;
        QColor fill;
        QColor border;
    };
    struct Layout
    {
        Ink ink;
        QRectF card;
        QRectF title;
        QRectF plot;
        QRectF labels; // the band under the plot, as wide as the card
        QRectF legend;
        ChartScale scale;
    };

    // The smallest and largest of the values a plot shows, leaving out those that are
    // not finite numbers (a plot draws nothing for them).
    struct ValueSpan
    {
        bool any = false;
        double smallest = 0;
        double largest = 0;
        void Take(double value);
    };

    virtual QString Title() const = 0;
    virtual std::vector<LegendEntry> Legend() const = 0;
    virtual void TakeValues(ValueSpan& span) const = 0;
    // Lines of text the band under the plot holds.
    virtual int LabelLines() const { return 1; }
    // The plot inside layout.plot over the grid already drawn, and its labels in
    // layout.labels.
    virtual void DrawPlot(QPainter& p, const Layout& layout, const QFont& font) const = 0;

    // Where the parts go when the chart is drawn into area with font.
    Layout Arrange(const QRectF& area, const QFont& font, bool card) const;
    // Arrange for the widget on screen.
    Layout ScreenLayout() const;

    void paintEvent(QPaintEvent* event) override;
};

// One page of a job holding a chart across the page's width under heading (the
// printout's title, wrapped over several lines when long; none when empty), with the
// page number at the foot. The chart is drawn at a screen-like size, then scaled onto
// the page, so its fonts and bars keep the proportions seen on screen.
void PrintChartPage(PrintJob& job, const CChartWidget& chart, const QString& heading = {});

} // namespace tallymere
