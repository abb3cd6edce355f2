/*
 * Checks that text typed and shown in the user interface follows the number format set through
 * UseNumberFormat, while the CSV text and the saved files stay the same in the formats tried. A
 * test picks its format either with RunUnder, which also switches the process locale, or with
 * UseNumberFormat alone, then compares what a dialog, a grid or a text helper shows with literal
 * text or with a United States run. Format and locale hold for the whole process, so cleanup has
 * to put the plain state back before the next test starts.
 */
#include "ui/platform/services/NumberFormat.h"

#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "core/mortgage/Amortization.h"
#include "core/support/AmountText.h"
#include "core/support/Dates.h"
#include "ui/app/CorvaleApp.h"
#include "ui/mortgage/MortgageDlg.h"
#include "ui/platform/services/QSettingsStore.h"
#include "ui/platform/widgets/VCF1.h"

#include "TestHelpers.h"

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <locale>

using namespace tallymere;
using tallymere::test::LeaveField;
using tallymere::test::ModalAnswerer;

namespace {

// 15 January 2024, 09:30 UTC (ctest runs with TZ=UTC).
constexpr std::int64_t kStart = 1705311000;

// Each call builds the same figures anew, so two dialogs opened in one test differ only through
// the format and the text typed into them.
MortgageFigures Mortgage()
{
    MortgageFigures f;
    f.title = "House";
    f.principal = 100000;
    f.annualRate = 10;
    f.termYears = 25;
    f.frequencyCode = kMonthly;
    f.isCanada = true;
    f.date = kStart;
    return f;
}

// The process as the program runs it under name: the C library's locale from the
// environment (LC_NUMERIC included, the worst case) and the number format of name.
void RunUnder(const char* name)
{
    // The C library wants the codeset in the name, as in fr_CA.UTF-8; QLocale below takes the
    // short form.
    const std::string full = std::string(name) + ".UTF-8";
    const bool plain = std::string_view(name) == "en_US";
    // For en_US the left side is already true, so setlocale is not called and no installed locale
    // is needed. For the other names the call itself makes the switch, and a machine without that
    // locale fails here with its name.
    QVERIFY2(plain || std::setlocale(LC_ALL, full.c_str()) != nullptr, full.c_str());
    // The constructor throws for a name the system does not have; the check above has returned by
    // then.
    if (!plain)
        std::locale::global(std::locale(full));
    UseNumberFormat(QLocale(QString::fromLatin1(name)));
}

// Undoes RunUnder in all three places it touches. Calling it twice does no harm, so a loop can use
// it between rounds and cleanup can run it again.
void BackToPlain()
{
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots as tests and calls cleanup after each, also after one that failed
// and returned early. Edit and store stand outside that section, so they are not taken for tests.
class NumberFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { BackToPlain(); }

    void mortgageFormReadsAndShowsTheFrenchCanadianForm();
    void ambiguousTextIsRefusedAndKept();
    void documentAndStoreBytesAreTheSameInEveryFormat();
    void datesFollowTheFormatOutsideTheUnitedStates();
    void sentencesShowFiguresAndTheCurrencyWhereTheFormatPutsThem();

private:
    QLineEdit* Edit(CMortgageDlg& d, const char* name) { return d.findChild<QLineEdit*>(name); }
    MemoryConfigStore store;
};

void NumberFormatTest::mortgageFormReadsAndShowsTheFrenchCanadianForm()
{
    // The same figures typed in the United States form give the reference.
    CMortgageDlg us(Mortgage(), store);
    us.show();
    Edit(us, "principalEdit")->setText("150,000");
    LeaveField(Edit(us, "principalEdit"));
    Edit(us, "rateEdit")->setText("7.5");
    LeaveField(Edit(us, "rateEdit"));
    const QString usPayment = Edit(us, "paymentEdit")->text();
    // Taken while the United States format is still in force; further down only its number of tabs
    // is compared.
    const QString usCopy = us.grid()->ToTabText();
    QCOMPARE(Edit(us, "principalEdit")->text(), QStringLiteral("150,000.00"));
    const QString usCsv = us.grid()->ToCsv();
    QCOMPARE(
        us.grid()->gridModel()->headerData(0, Qt::Vertical).toString(), QStringLiteral("01/24"));
    // The dialog is finished but the object lives to the end of the test, so its label, grid and
    // results can still be compared.
    us.findChild<QPushButton*>("finishedButton")->click();

    RunUnder("fr_CA");
    CMortgageDlg d(Mortgage(), store);
    d.show();
    QLineEdit* principal = Edit(d, "principalEdit");
    QLineEdit* rate = Edit(d, "rateEdit");
    principal->setText(QStringLiteral("150 000"));
    LeaveField(principal);
    rate->setText(QStringLiteral("7,5"));
    LeaveField(rate);
    QCOMPARE(principal->text(), QStringLiteral("150\u00A0000,00"));
    QCOMPARE(rate->text(), QStringLiteral("7,50"));
    // A date with a day in the format's short form, with four digits of year.
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("startDateLabel"))->text(),
        QStringLiteral("First payment: 2024-01-15"));
    // The first dialog's label was written before the switch and keeps its text: a change of
    // format does not rewrite it.
    QCOMPARE(us.findChild<QLabel*>(QStringLiteral("startDateLabel"))->text(),
        QStringLiteral("First payment: 15 Jan 2024"));
    const QString payment = Edit(d, "paymentEdit")->text();
    // The commas must be replaced first: 1,234.56 becomes 1 234.56 and then 1 234,56. In the other
    // order the new decimal comma would turn into a space as well.
    QCOMPARE(payment, QString(usPayment).replace(',', QChar(0xA0)).replace('.', ','));
    // The grid and its copy in the format's marks, the same figures under them.
    QCOMPARE(d.grid()->GetRowCount(), us.grid()->GetRowCount());
    QCOMPARE(
        d.grid()->gridModel()->headerData(0, Qt::Vertical).toString(), QStringLiteral("24-01"));
    // The CSV keeps the core's heading and figures under every format.
    QCOMPARE(d.grid()->ToCsv(), usCsv);
    // Compares the numbers behind the cells, which must be equal although the two grids show
    // different text.
    QCOMPARE(*d.grid()->GetCellNumber(12, 4), *us.grid()->GetCellNumber(12, 4));
    QCOMPARE(FormatGridNumber(150000), QStringLiteral("150\u00A0000,00"));
    const QString copy = d.grid()->ToTabText();
    QVERIFY(copy.contains(QStringLiteral("\u00A0")));
    QVERIFY(!copy.contains(QLatin1Char('.')));
    QCOMPARE(copy.count(QLatin1Char('\t')), usCopy.count(QLatin1Char('\t')));
    // The figures handed back are the ones typed, not a factor of them.
    d.findChild<QPushButton*>("finishedButton")->click();
    QCOMPARE(d.Results().principal, 150000.0);
    QCOMPARE(d.Results().annualRate, us.Results().annualRate);
}

void NumberFormatTest::ambiguousTextIsRefusedAndKept()
{
    RunUnder("de_DE");
    CMortgageDlg d(Mortgage(), store);
    d.show();
    QLineEdit* principal = Edit(d, "principalEdit");
    const QString payment = Edit(d, "paymentEdit")->text();
    const int rows = d.grid()->GetRowCount();
    principal->setText(QStringLiteral("1.234"));
    // Has to exist before the field is left, because the message opens at that moment and needs an
    // answer.
    ModalAnswerer answerer;
    LeaveField(principal);
    QCOMPARE(answerer.count(), 1);
    QVERIFY2(answerer.texts().value(0).contains(
                 QStringLiteral("\u201C1.234\u201D could be 1234 or 1.234. Type 1234 or 1,234.")),
        qPrintable(answerer.texts().value(0)));
    QCOMPARE(principal->text(), QStringLiteral("1.234"));
    QCOMPARE(Edit(d, "paymentEdit")->text(), payment);
    QCOMPARE(d.grid()->GetRowCount(), rows);
    // The point typed by habit is the point.
    principal->setText(QStringLiteral("9.99"));
    LeaveField(principal);
    QCOMPARE(principal->text(), QStringLiteral("9,99"));
    QCOMPARE(answerer.count(), 1);
}

void NumberFormatTest::documentAndStoreBytesAreTheSameInEveryFormat()
{
    QTemporaryDir dir;
    // Index 0 holds the settings file, index 1 the saved document; the en_US round, being first,
    // fills both.
    QByteArray reference[2];
    for (const char* name : { "en_US", "de_DE", "fr_CA" }) {
        RunUnder(name);
        CCorvaleDoc doc;
        // The values bring in thousands, fractions and a minus sign, so a grouping or decimal mark
        // taken from the locale would change the bytes. 0.1 has no exact binary form, so its
        // written digits are tested too.
        doc.mainPrincipal = 1234567.89;
        doc.mainInterest = 7.125;
        doc.dividend2 = 0.1;
        doc.UserNetworth = -2500.75;
        const QString storePath = dir.filePath(QStringLiteral("%1.conf").arg(name));
        {
            // The block syncs and destroys the store before its file is read below.
            QSettingsStore s(storePath);
            SaveSettings(doc, s);
            s.Sync();
        }
        test::ProgramUnderTest program;
        QVERIFY(program.Start());
        program.app->Document() = doc;
        const QString tmd = dir.filePath(QStringLiteral("%1.tmd").arg(name));
        QVERIFY(program.app->SaveDocumentFile(tmd));
        const QByteArray bytes[2] = { FileBytes(storePath), FileBytes(tmd) };
        for (int i = 0; i < 2; ++i) {
            // FileBytes gives an empty array for a file it cannot open; without this check, files
            // missing in each round would count as equal.
            QVERIFY(!bytes[i].isEmpty());
            if (reference[i].isEmpty())
                reference[i] = bytes[i];
            QVERIFY2(bytes[i] == reference[i], name);
        }
        BackToPlain();
    }
}

void NumberFormatTest::datesFollowTheFormatOutsideTheUnitedStates()
{
    // Day 5 and month 3 differ and both need a leading zero, so swapped or unpadded parts show up.
    const QDate date(2024, 3, 5);
    const QString plain = QStringLiteral("dd MMM yyyy");
    const struct
    {
        const char* format;
        const char* day;
        const char* monthYear;
    } cases[] = {
        { "en_US", "05 Mar 2024", "03/24" },
        { "fr_CA", "2024-03-05", "24-03" },
        { "de_DE", "05.03.2024", "03.24" },
        { "en_GB", "05/03/2024", "03/24" },
    };
    for (const auto& c : cases) {
        // Sets the number format only, so these cases need no locale installed on the machine.
        UseNumberFormat(QLocale(QString::fromLatin1(c.format)));
        QCOMPARE(ShownDate(date, plain), QString::fromUtf8(c.day));
        QCOMPARE(ShownMonthYear(date, QStringLiteral("MM/yy")), QString::fromUtf8(c.monthYear));
        // The schedules' row headings, as the core writes them.
        QCOMPARE(ShownScheduleLabel("03/24"), QString::fromUtf8(c.monthYear));
        // A label with a day stays as written under en_US. Elsewhere it takes the full date form
        // with four digits of year: 05/03/24 becomes 05.03.2024 under de_DE.
        QCOMPARE(ShownScheduleLabel("05/03/24"),
            QString::fromUtf8(std::string_view(c.format) == "en_US" ? "05/03/24" : c.day));
    }
    QCOMPARE(ShownScheduleLabel("Total"), QStringLiteral("Total"));

    // A grid whose rows the user named shows a name like a date as it was typed.
    UseNumberFormat(QLocale(QStringLiteral("fr_CA")));
    CVCF1 grid;
    grid.SetRowCount(1);
    // Headings are set by rows counted from 1, the model counts from 0: both calls mean the same
    // row.
    grid.SetRowHeading(1, QStringLiteral("05/25"));
    QCOMPARE(grid.gridModel()->ShownRowHeading(0), QStringLiteral("25-05"));
    grid.SetNamedRows();
    QCOMPARE(grid.gridModel()->ShownRowHeading(0), QStringLiteral("05/25"));
}

void NumberFormatTest::sentencesShowFiguresAndTheCurrencyWhereTheFormatPutsThem()
{
    const QString sentence = QStringLiteral("Based on a mortgage of $150,000.00 at 7.50% (.50).");
    QCOMPARE(ShownFigures(sentence), sentence);
    UseNumberFormat(QLocale(QStringLiteral("fr_CA")));
    // The dollar sign moves behind its amount, after a no-break space, and .50 becomes ,50 without
    // a leading digit. The point that ends the sentence stays.
    QCOMPARE(ShownFigures(sentence),
        QStringLiteral("Based on a mortgage of 150\u00A0000,00\u00A0$ at 7,50% (,50)."));
    // en_GB has the same marks as the United States form, and the currency stays the dollar rather
    // than following the region.
    UseNumberFormat(QLocale(QStringLiteral("en_GB")));
    QCOMPARE(ShownFigures(sentence), sentence);
    QCOMPARE(CurrencyLabel(), QStringLiteral("$"));
    UseNumberFormat(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(ShownFigures(QStringLiteral("$1,234.57")), QStringLiteral("1.234,57\u00A0$"));
}

QTEST_MAIN(NumberFormatTest)
#include "NumberFormatTest.moc"
