#include "ui/mortgage/GraphDlg.h"
#include "core/mortgage/MortgageModel.h"
#include "ui/platform/Printing.h"
#include "ui/platform/VtChart.h"

#include "TestHelpers.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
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

    auto* series = qobject_cast<QBarSeries*>(c->chart()->series().value(0));
    QVERIFY(series);
    QCOMPARE(series->count(), 3);
    QCOMPARE(series->barSets().at(0)->label(), QString("Principal Owed"));
    QCOMPARE(series->barSets().at(1)->label(), QString("Total Paid"));
    QCOMPARE(series->barSets().at(2)->label(), QString("Interest Paid"));
    QCOMPARE(series->barSets().at(2)->at(1), 1240.0);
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

// The view asks its scene for a tool tip once the pointer has rested; the bars carry
// none, and the value shown on entering the bar must survive that request.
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

    auto* series = qobject_cast<QBarSeries*>(chart.chart()->series().value(0));
    QVERIFY(series);
    emit series->barSets().at(1)->hovered(true, 1);
    const QPoint at(200, 150);
    QHelpEvent rested(QEvent::ToolTip, at, chart.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(chart.viewport(), &rested);
    // A tool tip told to hide goes after 300 ms.
    QTest::qWait(500);
    QCOMPARE(QToolTip::text(), QString("Total Paid, year 2: 7,740"));

    emit series->barSets().at(1)->hovered(false, 1);
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

QTEST_MAIN(GraphDlgTest)
#include "GraphDlgTest.moc"
