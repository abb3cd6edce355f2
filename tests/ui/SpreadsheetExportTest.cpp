/*
 * Exports a filled grid to an xlsx workbook and checks the result through a separate reader, a
 * Python script whose JSON output is compared cell by cell. GridWindow supplies the grid, ReadBack
 * turns the file into JSON and Cell picks one entry out of it. The number format set by one test
 * would carry over to the next, so cleanup puts the US English one back after each. A second test
 * checks that the export refuses targets that are not regular files.
 */
#include "ui/platform/widgets/VCF1.h"

#include "ui/platform/services/NumberFormat.h"

#include "TestHelpers.h"

#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <limits>

using namespace tallymere;

namespace {

// A grid as a form fills one, in a window with a title.
struct GridWindow
{
    GridWindow()
    {
        window.setWindowTitle(QStringLiteral("Enter Mortgage Data"));
        auto* layout = new QVBoxLayout(&window);
        // The window is the grid's parent and deletes it, so this pointer is valid only as long as
        // the window.
        grid = new CVCF1(&window);
        layout->addWidget(grid);
        grid->SetColumnCount(3);
        grid->SetCornerHeading(QStringLiteral("No."));
        grid->SetColumnHeading(1, QStringLiteral("Payment"));
        grid->SetColumnHeading(2, QStringLiteral("Interest"));
        grid->SetColumnHeading(3, QStringLiteral("Years"));
        grid->SetWholeColumn(2); // the interest, in whole units
        grid->SetRowCount(3);
        // The values probe edges: 0.001 is expected back as 0, 1000.004 keeps its fraction in the
        // whole-unit column and only its format drops the decimals, and infinity has to become a
        // text.
        const double cells[3][3] = { { 1234567.891, 1000.004, 25 }, { 0.001, -2500.75, 1 },
            { std::numeric_limits<double>::infinity(), 0.5, 2 } };
        for (int r = 0; r < 3; ++r) {
            grid->SetRowHeading(r + 1, QString::number(r + 1));
            for (int c = 0; c < 3; ++c)
                grid->SetCellNumber(r + 1, c + 1, cells[r][c]);
        }
        grid->SetPrintHeader(QStringLiteral("Tallymere  -  Mortgage Calculations.\n\n"
                                            "Based on a mortgage of $150,000.00."));
    }
    QDialog window;
    CVCF1* grid = nullptr;
};

// The workbook as openpyxl reads it; an empty object when it cannot.
QJsonObject ReadBack(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral(TM_SOURCE_DIR "/tests/ui/read_workbook.py"), path });
    // Covers a reader that does not start, runs over 60 seconds or exits with an error. The empty
    // object then fails the caller's check on the number of sheets, with the reader's own message
    // in the log.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        qWarning() << reader.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

// Indexes count from 0, with the headings in row 0 and column 0. An entry is an array of type,
// value and number format; a missing one gives an empty array, so the comparison fails instead of
// crashing.
QJsonArray Cell(const QJsonObject& book, int sheet, int row, int column)
{
    return book[QStringLiteral("sheets")][sheet][QStringLiteral("rows")][row][column].toArray();
}

} // namespace

class SpreadsheetExportTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Numbers stay numbers with the grid's decimals, headings texts, in any number format;
    // the print header is the second sheet.
    void workbookHoldsTypedCells()
    {
        // Set before the grid is built, so that filling and export both run under a format with
        // decimal commas. The workbook's format codes must still come out as "#,##0.00".
        UseNumberFormat(QLocale(QStringLiteral("fr_CA")));
        QTemporaryDir dir;
        GridWindow w;
        const QString path = dir.filePath(QStringLiteral("schedule.xlsx"));
        QVERIFY(w.grid->ExportSpreadsheet(path));
        const QJsonObject book = ReadBack(path);
        const QJsonArray sheets = book[QStringLiteral("sheets")].toArray();
        QCOMPARE(sheets.size(), 2);
        QCOMPARE(
            sheets[0][QStringLiteral("name")].toString(), QStringLiteral("Enter Mortgage Data"));
        QCOMPARE(sheets[1][QStringLiteral("name")].toString(), QStringLiteral("Summary"));

        // Only "str" is told apart from the rest: "float" and "int" both stand for a number in the
        // loop below.
        const struct
        {
            int row, column;
            const char* type;
            QVariant value;
            const char* format;
        } cells[] = {
            { 0, 0, "str", QStringLiteral("No."), "General" },
            { 0, 1, "str", QStringLiteral("Payment"), "General" },
            { 1, 0, "str", QStringLiteral("1"), "General" },
            { 1, 1, "float", 1234567.891, "#,##0.00" },
            { 1, 2, "int", 1000.004, "#,##0" },
            { 2, 1, "int", 0.0, "#,##0.00" },
            { 2, 2, "float", -2500.75, "#,##0" },
            { 3, 1, "str", QStringLiteral("Out of Range"), "General" },
        };
        for (const auto& c : cells) {
            const QJsonArray cell = Cell(book, 0, c.row, c.column);
            const QString where = QStringLiteral("row %1 column %2: %3")
                                      .arg(c.row)
                                      .arg(c.column)
                                      .arg(QString::fromUtf8(QJsonDocument(cell).toJson()));
            if (QLatin1String(c.type) == QLatin1String("str")) {
                QVERIFY2(cell[0].toString() == QLatin1String("str"), qPrintable(where));
                QVERIFY2(cell[1].toString() == c.value.toString(), qPrintable(where));
            } else {
                // A whole number an xlsx holds reads back as an int.
                QVERIFY2(cell[0].toString() == QLatin1String("float")
                        || cell[0].toString() == QLatin1String("int"),
                    qPrintable(where));
                // qFuzzyCompare is unfit for comparing with 0, so 1 is added to both sides; the
                // row that expects 0.0 needs this.
                QVERIFY2(qFuzzyCompare(1 + cell[1].toDouble(), 1 + c.value.toDouble()),
                    qPrintable(where));
            }
            QVERIFY2(cell[2].toString() == QLatin1String(c.format), qPrintable(where));
        }
        // The header was set with $150,000.00 and is expected in the French Canadian form, with
        // no-break spaces (U+00A0) before the thousands and the dollar sign.
        QCOMPARE(Cell(book, 1, 1, 0)[1].toString(),
            QStringLiteral("Based on a mortgage of 150\u00A0000,00\u00A0$."));
    }

    // The export goes through the file rule: never into a FIFO or a device.
    void specialFilesAreNotWrittenInto_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << QStringLiteral("fifo");
        QTest::newRow("device") << QStringLiteral("device");
        QTest::newRow("folder") << QStringLiteral("folder");
    }
    void specialFilesAreNotWrittenInto()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = test::NotARegularFile(kind, dir.path());
        // An empty path would make the refusal below prove nothing about the kind of file.
        QVERIFY(!path.isEmpty());
        GridWindow w;
        QVERIFY(!w.grid->ExportSpreadsheet(path));
    }
};

QTEST_MAIN(SpreadsheetExportTest)
#include "SpreadsheetExportTest.moc"
