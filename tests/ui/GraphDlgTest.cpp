#include "ui/mortgage/GraphDlg.h"
#include "core/mortgage/MortgageModel.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VtChart.h"

#include "TestHelpers.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

using namespace tallymere;

namespace {

// Three years of a 10,000 loan, by hand: owed at the start of each year, paid and
// interest at the end.
MortgageModel::GraphSeries ThreeYears()
{
    MortgageModel::GraphSeries s;
    s.years = 3;
    s.owedText = { "10000", "6800", "3500", "" };
    s.paidText = { "", "3870", "7740", "11610" };
    s.interestText = { "", "670", "1240", "1610" };
    return s;
}

} // namespace

class GraphDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndSeries();
    void printModeClosesByItself();
    void barValueStaysWhilePointerRests();
};

void GraphDlgTest::rowsAndSeries()
{
    CGraphDlg dialog;
    dialog.SetSeries(ThreeYears(), true);
    CVtChart* c = dialog.chart();
    int shownRows = 0;
    test::ModalAnswerer answerer([&](QDialog* d) {
        shownRows = c->GetChartRowCount();
        d->accept();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(shownRows, 3);
    QCOMPARE(c->GetChartTitle(), QString("Loan Data"));
    QCOMPARE(c->GetChartType(), 8);
    QCOMPARE(c->RowLabel(1), QString("1"));
    QCOMPARE(c->RowLabel(3), QString("3"));
    // Row i: owed at the start of year i, paid and interest at its end.
    QCOMPARE(c->Data(1, 1), 10000.0);
    QCOMPARE(c->Data(1, 2), 3870.0);
    QCOMPARE(c->Data(1, 3), 670.0);
    QCOMPARE(c->Data(3, 1), 3500.0);
    QCOMPARE(c->Data(3, 3), 1610.0);
    QCOMPARE(c->BarText(2, 2), QString("Total Paid, year 2: 7,740"));

    // Drawn: three bars a year, named in the legend, each as tall as its value.
    QCOMPARE(c->BarCount(), 9);
    QCOMPARE(c->LegendNames(), QStringList({ "Principal Owed", "Total Paid", "Interest Paid" }));
    const ChartScale axis = c->ValueScale();
    QCOMPARE(axis.low, 0.0);
    QVERIFY(axis.high >= 11610);
    const QRectF owed = c->BarRect(1, 1);
    QVERIFY(!owed.isEmpty());
    QCOMPARE(qRound(c->BarRect(2, 3).height() * 10000 / owed.height()), 1240);
    QCOMPARE(dialog.findChild<QLabel*>("hintLabel")->text(),
        QString("Point at a bar to see its value."));
    for (const char* name : { "cancelButton", "changeButton", "resetButton" }) {
        auto* b = dialog.findChild<QPushButton*>(name);
        QVERIFY(b->isHidden());
        QVERIFY(!b->isEnabled());
    }
}

void GraphDlgTest::printModeClosesByItself()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("chart.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        PrintJob job(printer);
        CGraphDlg dialog;
        dialog.SetSeries(ThreeYears(), false);
        dialog.printMode = true;
        dialog.printJob = &job;
        test::ModalAnswerer answerer;
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(job.pagesStarted(), 1);
        QCOMPARE(dialog.chart()->GetChartTitle(), QString("Mortgage Data"));
    }
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > 1000);
}

// The widget is asked for its tool tip once the pointer has rested; the value shown on
// entering the bar must survive that request, and go when the pointer leaves the bar.
void GraphDlgTest::barValueStaysWhilePointerRests()
{
    CVtChart chart;
    chart.SetChartRowCount(2);
    chart.SetColumnCount(3);
    chart.SetColumn(2);
    chart.SetChartTitle(QStringLiteral("Mortgage Data"));
    chart.SetColumnLabel(QStringLiteral("Total Paid"));
    chart.SetRow(2);
    chart.SetRowLabel(QStringLiteral("2"));
    chart.SetData(QStringLiteral("7740"));
    chart.RefreshChart();
    chart.resize(400, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    const auto moveTo = [&chart](QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(&chart, &move);
    };
    const QPointF bar = chart.BarRect(2, 2).center();
    moveTo(bar);
    QCOMPARE(QToolTip::text(), QString("Total Paid, year 2: 7,740"));
    QHelpEvent rested(QEvent::ToolTip, bar.toPoint(), chart.mapToGlobal(bar.toPoint()));
    QCoreApplication::sendEvent(&chart, &rested);
    // A tool tip told to hide goes after 300 ms.
    QTest::qWait(500);
    QCOMPARE(QToolTip::text(), QString("Total Paid, year 2: 7,740"));

    moveTo(QPointF(bar.x(), chart.BarRect(2, 2).top() - 5));
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

QTEST_MAIN(GraphDlgTest)
#include "GraphDlgTest.moc"
