/*
 * Drives the grid widget CVCF1 and its number formatter through display, bulk filling, copying,
 * CSV export, printing and keyboard focus. Each test builds its own grid, so no sheet contents
 * pass from one to another. Several share Fill, whose cells hold row * 1000 + column, so that a
 * number found in the clipboard, a CSV or a PDF tells which cell it came from. The grid's own
 * calls count rows and columns from 1, while the Qt model behind it counts from 0.
 */
#include "ui/platform/widgets/VCF1.h"
#include "ui/platform/services/Printing.h"

#include "TestHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace tallymere;

class VCF1Test : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with numberFormat by its _data suffix and runs numberFormat once for
    // each row added here.
    void numberFormat_data();
    void numberFormat();
    void headingsAndCells();
    void bulkFillResetsOnce();
    void copyAndCsvCoverTheWholeSheet();
    void printSpreadsOverPages();
    void tabLeavesTheGridAndArrowsMoveInside();

private:
    // Sizes the sheet to the given rows and fills the columns it already has, so the column count
    // must be set first.
    static void Fill(CVCF1& grid, int rows);
};

void VCF1Test::numberFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0.00";
    // Rounding to two decimals leaves zero here, and the minus sign must go with the lost digits.
    QTest::newRow("tiny-negative") << -0.001 << "0.00";
    QTest::newRow("cents") << 0.5 << "0.50";
    QTest::newRow("thousands") << 1234.5 << "1,234.50";
    QTest::newRow("millions") << 1000000.0 << "1,000,000.00";
    QTest::newRow("negative") << -1234.567 << "-1,234.57";
    // NaN shows as an empty cell, unlike the infinities below, which show words.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "Out of Range";
    QTest::newRow("minus-infinity") << -std::numeric_limits<double>::infinity() << "Out of Range";
}

void VCF1Test::numberFormat()
{
    QFETCH(double, value);
    QTEST(FormatGridNumber(value), "text");
}

void VCF1Test::headingsAndCells()
{
    // Three columns with the second left unnamed, and two rows with one heading, leave gaps that
    // show what the grid supplies by itself.
    CVCF1 grid;
    grid.SetColumnCount(3);
    grid.SetColumnHeading(1, "Interest Paid");
    grid.SetColumnHeading(3, "Balance");
    grid.SetCornerHeading("Payment");
    grid.SetRowCount(2);
    grid.SetRowHeading(1, "01/24");
    grid.SetCellNumber(1, 1, 1234.5);
    grid.SetCellNumber(2, 3, 99);
    grid.SetCellNumber(3, 1, 7); // outside the sheet: ignored
    grid.SetCellNumber(1, 4, 7);

    const QAbstractItemModel* m = grid.model();
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->columnCount(), 3);
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QString("Interest Paid"));
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QString("B")); // no heading set
    QCOMPARE(m->headerData(0, Qt::Vertical).toString(), QString("01/24"));
    QCOMPARE(m->data(m->index(0, 0)).toString(), QString("1,234.50"));
    QCOMPARE(m->data(m->index(0, 0), Qt::EditRole).toDouble(), 1234.5);
    // A cell that was not given a number yields no value at all, rather than 0.00.
    QVERIFY(!m->data(m->index(0, 1)).isValid());
    QCOMPARE(m->data(m->index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
        Qt::AlignRight);
    QCOMPARE(grid.CornerHeading(), QString("Payment"));

    // Growing the sheet keeps what was there.
    grid.SetRowCount(5);
    QCOMPARE(*grid.GetCellNumber(2, 3), 99.0);
    // Rows gained by growing start empty, so the result must be tested before it is dereferenced.
    QVERIFY(!grid.GetCellNumber(5, 1));
}

void VCF1Test::Fill(CVCF1& grid, int rows)
{
    // The bracket holds back the model's signals: the whole fill reaches the views as a single
    // reset, which bulkFillResetsOnce checks.
    grid.BeginUpdate();
    grid.SetRowCount(rows);
    for (int r = 1; r <= rows; ++r) {
        grid.SetRowHeading(r, QString::number(r));
        for (int c = 1; c <= grid.GetColumnCount(); ++c)
            grid.SetCellNumber(r, c, r * 1000.0 + c);
    }
    grid.EndUpdate();
}

void VCF1Test::bulkFillResetsOnce()
{
    CVCF1 grid;
    grid.SetColumnCount(5);
    // The spies are attached after the column count is set, so only the signals of Fill are
    // counted.
    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(grid.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy headers(grid.model(), &QAbstractItemModel::headerDataChanged);
    Fill(grid, 1560);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(headers.count(), 0);
    QCOMPARE(grid.GetRowCount(), 1560);
    // Last cell of the fill: 1560 * 1000 + 5.
    QCOMPARE(*grid.GetCellNumber(1560, 5), 1560005.0);
}

void VCF1Test::copyAndCsvCoverTheWholeSheet()
{
    CVCF1 grid;
    grid.SetColumnCount(2);
    grid.SetColumnHeading(1, "Interest, Paid");
    grid.SetColumnHeading(2, "Balance");
    grid.SetCornerHeading("Payment");
    Fill(grid, 3);
    // One cell is selected on purpose: the copy must still hold every row and the headings.
    grid.SelectRange(2, 1, 2, 1);
    grid.CopyToClipboard();
    QCOMPARE(QApplication::clipboard()->text(),
        QString("Payment\tInterest, Paid\tBalance\n1\t1,001.00\t1,002.00\n2\t2,001.00\t2,002.00\n"
                "3\t3,001.00\t3,002.00\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath("grid.csv");
    QVERIFY(grid.ExportCsv(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared as raw bytes: the heading with a comma is quoted, lines end in a bare \n, and
    // numbers drop the thousands separators that the clipboard text keeps.
    QCOMPARE(file.readAll(),
        QByteArray("Payment,\"Interest, "
                   "Paid\",Balance\n1,1001.00,1002.00\n2,2001.00,2002.00\n3,3001.00,3002.00\n"));
    // The folder does not exist, so the file can't be created and the export must report false.
    QVERIFY(!grid.ExportCsv(dir.filePath("missing/grid.csv")));

    // A column of counts: no decimals on screen, copied or exported.
    grid.SetWholeColumn(1);
    QCOMPARE(grid.model()->index(0, 0).data().toString(), QString("1,001"));
    QCOMPARE(grid.model()->index(0, 1).data().toString(), QString("1,002.00"));
    QVERIFY(grid.ToTabText().contains("\n1\t1,001\t1,002.00\n"));
    QVERIFY(grid.ToCsv().contains("\n1,1001,1002.00\n"));
    grid.SetWholeColumn(1, false);
    QVERIFY(grid.ToCsv().contains("\n1,1001.00,1002.00\n"));
    // A column to three decimals (an APR), then back to two.
    grid.SetColumnDecimals(2, 3);
    QCOMPARE(grid.model()->index(0, 1).data().toString(), QString("1,002.000"));
    QVERIFY(grid.ToCsv().contains("\n1,1001.00,1002.000\n"));
    grid.SetColumnDecimals(2, 2);
    QVERIFY(grid.ToCsv().contains("\n1,1001.00,1002.00\n"));
}

void VCF1Test::printSpreadsOverPages()
{
    CVCF1 grid;
    grid.SetColumnCount(5);
    for (int c = 1; c <= 5; ++c)
        grid.SetColumnHeading(c, QString("Column %1").arg(c));
    grid.SetCornerHeading("Payment");
    Fill(grid, 300);

    QTemporaryDir dir;
    // Prints rows 1 to lastRow to a new PDF and returns its page count. The selection has to be
    // made before SetPrintAreaFromSelection, which takes the area from it.
    auto pagesOf = [&](const QString& name, int lastRow) {
        const QString pdf = dir.filePath(name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        grid.SelectRange(1, 1, lastRow, 5);
        grid.SetPrintAreaFromSelection();
        grid.SetPrintHeader("Header line one\nHeader line two\n\n\n");
        grid.PrintSheet(printer);
        return test::PdfPages(pdf);
    };
    const int all = pagesOf("all.pdf", 300);
    QVERIFY2(all >= 5, qPrintable(QString::number(all)));
    // The same 300-row sheet is still loaded, so a single page shows that the print area limits
    // what is printed.
    QCOMPARE(pagesOf("ten.pdf", 10), 1);

    const std::optional<QString> pdfText = test::PdfText(dir.filePath("all.pdf"));
    // Without extracted text the test ends here, with only the page counts checked.
    if (!pdfText)
        return;
    const QString text = *pdfText;
    // The header is printed once for the job, while the column headings repeat on each page.
    QCOMPARE(int(text.count("Header line one")), 1);
    QCOMPARE(int(text.count("Column 5")), all);
    QVERIFY(text.contains(QString("Page %1 of %1").arg(all)));
    QVERIFY(text.contains("300,005.00"));
}

void VCF1Test::tabLeavesTheGridAndArrowsMoveInside()
{
    QWidget form;
    // Qt's default tab order follows the order in which the children are created, so before, grid
    // and after must be made in this sequence.
    auto* before = new QLineEdit(&form);
    auto* grid = new CVCF1(&form);
    auto* after = new QLineEdit(&form);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(before);
    layout->addWidget(grid);
    layout->addWidget(after);
    grid->SetColumnCount(3);
    Fill(*grid, 4);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    grid->setFocus();
    // Model indexes count from 0: this is the second row and column, leaving room to move right
    // and down.
    grid->setCurrentIndex(grid->model()->index(1, 1));
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->currentIndex(), grid->model()->index(1, 2));
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex(), grid->model()->index(2, 2));

    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    grid->setFocus();
    // Shift+Tab reaches a widget as Key_Backtab with Shift held, so both are sent.
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
}

QTEST_MAIN(VCF1Test)
#include "VCF1Test.moc"
