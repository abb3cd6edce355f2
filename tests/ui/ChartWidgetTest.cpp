/*
 * Checks how the chart's value axis is rounded and how its bars are drawn. The scaling function
 * runs alone over a table of ranges, while the chart is filled through its current row and column,
 * refreshed, and then asked for its scale, its bar rectangles or a rendering. The look is set by a
 * free function rather than on the chart, so it outlives the chart a test builds and has to be put
 * back.
 */
#include "ui/platform/widgets/ChartWidget.h"
#include "ui/platform/services/Appearance.h"
#include "ui/platform/widgets/VtChart.h"

#include <QImage>
#include <QPainter>

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace tallymere;

class ChartWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void niceScale_data();
    void niceScale();
    void barsStandOnZero();
    void pageIsBlackOnWhiteInEitherLook_data();
    void pageIsBlackOnWhiteInEitherLook();
};

void ChartWidgetTest::niceScale_data()
{
    QTest::addColumn<double>("smallest");
    QTest::addColumn<double>("largest");
    QTest::addColumn<int>("maxSteps");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("step");
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // Down to 0 and up to 300000 takes three steps of 100000; steps of 50000 would need six to
    // pass 272400, one more than the five allowed.
    QTest::newRow("mortgage") << 9800.0 << 272400.0 << 5 << 0.0 << 300000.0 << 100000.0;
    QTest::newRow("both ends rounded out") << -1200.0 << 800.0 << 5 << -1500.0 << 1000.0 << 500.0;
    QTest::newRow("all negative") << -70.0 << -5.0 << 4 << -80.0 << 0.0 << 20.0;
    QTest::newRow("one small bar") << 5.0 << 7.0 << 5 << 0.0 << 8.0 << 2.0;
    // Finer steps would fit 0.2 to 0.3, but the step is expected not to go below 1.
    QTest::newRow("whole units") << 0.2 << 0.3 << 5 << 0.0 << 1.0 << 1.0;
    QTest::newRow("all zero") << 0.0 << 0.0 << 5 << 0.0 << 1.0 << 1.0;
    QTest::newRow("one step") << 0.0 << 950.0 << 1 << 0.0 << 1000.0 << 1000.0;
    QTest::newRow("huge") << 0.0 << 1e15 << 5 << 0.0 << 1e15 << 2e14;
    QTest::newRow("not a number") << nan << nan << 5 << 0.0 << 1.0 << 1.0;
    QTest::newRow("infinite") << -inf << inf << 5 << 0.0 << 1.0 << 1.0;
    // Both ends are finite, but their distance of 3.4e308 overflows a double to infinity, so the
    // same 0 to 1 axis is expected as for no usable range.
    QTest::newRow("span past the largest double") << -1.7e308 << 1.7e308 << 5 << 0.0 << 1.0 << 1.0;
}

// The axis starts at 0 or below the smallest value, ends at or above the largest, in
// round steps and no more of them than the room allows.
void ChartWidgetTest::niceScale()
{
    QFETCH(double, smallest);
    QFETCH(double, largest);
    QFETCH(int, maxSteps);
    const ChartScale s = NiceScale(smallest, largest, maxSteps);
    QTEST(s.low, "low");
    QTEST(s.high, "high");
    QTEST(s.step, "step");
    QVERIFY(s.Steps() <= maxSteps);

    // A span of 2e300 still fits a double, so here the values must really be covered, not replaced
    // by the 0 to 1 axis.
    const ChartScale wide = NiceScale(-1e300, 1e300, 5);
    QVERIFY(wide.low <= -1e300 && wide.high >= 1e300 && wide.Steps() <= 5);
}

// Bars rise from the zero line and fall below it for a negative value, each as long as
// its value.
void ChartWidgetTest::barsStandOnZero()
{
    CVtChart chart;
    chart.SetChartRowCount(1);
    chart.SetColumnCount(2);
    chart.SetRow(1);
    chart.SetColumn(1);
    chart.SetData(QStringLiteral("-500"));
    chart.SetColumn(2);
    chart.SetData(QStringLiteral("300"));
    chart.RefreshChart();
    chart.resize(400, 300);
    const ChartScale s = chart.ValueScale();
    QVERIFY(s.low <= -500 && s.high >= 300);
    const QRectF below = chart.BarRect(1, 1);
    const QRectF above = chart.BarRect(1, 2);
    // Y grows downwards: the negative bar's top and the positive bar's bottom are both the zero
    // line.
    QCOMPARE(below.top(), above.bottom());
    QCOMPARE(qRound(below.height() * 300 / above.height()), 500);
    QVERIFY(below.right() <= above.left());
}

void ChartWidgetTest::pageIsBlackOnWhiteInEitherLook_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("the desktop's look") << false;
    QTest::newRow("dark") << true;
}

// The screen's chart takes the palette's colours; the page's text stays dark on white.
void ChartWidgetTest::pageIsBlackOnWhiteInEitherLook()
{
    QFETCH(bool, dark);
    ApplyAppearance(dark);
    CVtChart chart;
    chart.SetChartRowCount(1);
    chart.SetColumnCount(1);
    chart.SetRow(1);
    chart.SetColumn(1);
    chart.SetData(QStringLiteral("300"));
    chart.RefreshChart();
    // Renders onto a white page and returns the lowest grey level found, from 0 for black to 255
    // if nothing was drawn.
    const auto darkest = [&chart](bool card) {
        QImage page(400, 300, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        chart.Render(p, QRectF(page.rect()), chart.font(), card);
        p.end();
        int lowest = 255;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                lowest = std::min(lowest, qGray(page.pixel(x, y)));
        return lowest;
    };
    const int onPage = darkest(false);
    const int onScreen = darkest(true);
    // Put back before the checks, since a failing one returns at once and would leave the dark
    // look on.
    ApplyAppearance(false);
    QVERIFY2(onPage <= 0x48, qPrintable(QString::number(onPage)));
    // The dark card itself is the darkest on screen.
    QCOMPARE(onScreen <= 0x30, dark);
}

QTEST_MAIN(ChartWidgetTest)
#include "ChartWidgetTest.moc"
