// The forms with tables and lists of figures read what is typed in the user's number
// format: a cell or edit typed "9,99" under a decimal comma is 9.99, a text that could be
// read two ways is refused with its message and kept, and nothing is worked out from it.
#include "core/debts/DebtPlan.h"
#include "core/document/ConfigStore.h"
#include "core/mortgage/MortgageModel.h"
#include "core/mortgage/PrepaymentPlan.h"
#include "core/mortgage/Scenarios.h"
#include "ui/mortgage/PrepaymentPlanDlg.h"
#include "ui/mortgage/ScenariosDlg.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/tools/CashFlowDlg.h"
#include "ui/tools/DebtPayoffDlg.h"

#include "TestHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <string_view>

using namespace tallymere;
using tallymere::test::LeaveField;
using tallymere::test::ModalAnswerer;

namespace {

// 1 January 2024, noon UTC.
constexpr std::int64_t kStart = 1704110400;

MortgageFigures Mortgage()
{
    MortgageFigures f;
    f.title = "House";
    f.principal = 100000;
    f.annualRate = 10;
    f.termYears = 25;
    f.frequencyCode = kMonthly;
    f.date = kStart;
    MortgageModel model;
    model.Open(f);
    return model.Figures();
}

// What one typed text gives in one format: the number read, or (refused) the start of
// the message.
struct Typed
{
    const char* format;
    const char* text;
    double value; // read as this; ignored when refused
    const char* refusal; // nullptr: read without a message
};

const Typed kCases[] = {
    { "fr_CA", "9,99", 9.99, nullptr },
    { "de_DE", "9,99", 9.99, nullptr },
    { "fr_CA", "1.234", 0, "\u201C1.234\u201D could be 1234 or 1.234." },
    { "de_DE", "1.234", 0, "\u201C1.234\u201D could be 1234 or 1.234." },
    { "de_DE", "1.234,5", 1234.5, nullptr },
    // The United States form reads as it always has: inner commas are dropped.
    { "en_US", "9,99", 999, nullptr },
    { "en_US", "1.234", 1.234, nullptr },
};

void SetCell(QTableWidget* table, int row, int column, const QString& text)
{
    if (!table->item(row, column))
        table->setItem(row, column, new QTableWidgetItem);
    table->item(row, column)->setText(text);
}

QString CellText(const QTableWidget* table, int row, int column)
{
    return table->item(row, column)->text();
}

// The messages answered since before: true when what happened is what c says (one
// message, its own, for a refused text; none for a text read).
bool Said(const ModalAnswerer& answerer, int before, const Typed& c)
{
    if (!c.refusal)
        return answerer.count() == before;
    return answerer.count() == before + 1
        && answerer.texts().value(before).contains(QString::fromUtf8(c.refusal));
}

// A figure with the point between digits, as the core writes it ("0.8333", "1,234.57"):
// not a group of three ("1.077,47" in de_DE), nor a day in de_DE's form ("01.01.2024").
bool HasCoreFigure(QString text)
{
    static const QRegularExpression day(QStringLiteral("\\b\\d\\d\\.\\d\\d\\.\\d{4}\\b"));
    static const QRegularExpression point(QStringLiteral("\\d\\.(?!\\d{3}(?!\\d))\\d"));
    return text.remove(day).contains(point);
}

} // namespace

class TableAmountsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void planTableCellsReadTheFormat();
    void cashFlowCellsAndRatesReadTheFormat();
    void debtCellsAndBudgetReadTheFormat();
    void scenarioRatesReadTheFormat();

private:
    MemoryConfigStore store;
};

void TableAmountsTest::planTableCellsReadTheFormat()
{
    for (const Typed& c : kCases) {
        UseNumberFormat(QLocale(QString::fromLatin1(c.format)));
        CPrepaymentPlanDlg d(Mortgage(), PlanFigures {}, store);
        d.show();
        QTableWidget* once = d.findChild<QTableWidget*>("onceTable");
        d.findChild<QPushButton*>("addOnceButton")->click();
        const QString interest = d.findChild<QLineEdit*>("totalInterestEdit")->text();
        ModalAnswerer answerer;
        SetCell(once, 0, 0, QStringLiteral("12"));
        SetCell(once, 0, 1, QString::fromUtf8(c.text));
        QVERIFY2(Said(answerer, 0, c), c.text);
        QCOMPARE(CellText(once, 0, 1), QString::fromUtf8(c.text));
        if (c.refusal) {
            // Nothing worked out from the refused text, nor kept by Finished.
            QCOMPARE(d.findChild<QLineEdit*>("totalInterestEdit")->text(), interest);
            d.findChild<QPushButton*>("finishedButton")->click();
            QCOMPARE(answerer.count(), 2);
            QVERIFY(d.isVisible());
            continue;
        }
        // The figures the form words are in the format's marks too.
        const QString statement = d.findChild<QLabel*>("rateStatementLabel")->text();
        QVERIFY2(HasCoreFigure(statement) == (std::string_view(c.format) == "en_US"),
            qPrintable(statement));
        d.findChild<QPushButton*>("finishedButton")->click();
        QCOMPARE(d.Results().onceExtras.size(), std::size_t(1));
        QCOMPARE(d.Results().onceExtras[0].value, c.value);
    }
}

void TableAmountsTest::cashFlowCellsAndRatesReadTheFormat()
{
    for (const Typed& c : kCases) {
        UseNumberFormat(QLocale(QString::fromLatin1(c.format)));
        CCashFlowDlg d(store);
        d.Initialize(CashFlowFigures {});
        d.show();
        QTableWidget* flows = d.table();
        QLineEdit* rate = d.findChild<QLineEdit*>("rateEdit");
        const QString npv = d.findChild<QLineEdit*>("npvEdit")->text();
        ModalAnswerer answerer;
        // A flow typed in its cell.
        SetCell(flows, 1, 1, QString::fromUtf8(c.text));
        QVERIFY2(Said(answerer, 0, c), c.text);
        QCOMPARE(CellText(flows, 1, 1), QString::fromUtf8(c.text));
        if (c.refusal) {
            QCOMPARE(d.findChild<QLineEdit*>("npvEdit")->text(), npv);
            // The rate edit is not read past the refused cell: nothing is worked out.
            SetCell(flows, 1, 1, QStringLiteral("3000"));
            QCOMPARE(d.findChild<QLineEdit*>("npvEdit")->text(), npv);
        }
        // The rate typed in its edit.
        const int before = answerer.count();
        rate->setText(QString::fromUtf8(c.text));
        LeaveField(rate);
        QVERIFY2(Said(answerer, before, c), c.text);
        QCOMPARE(rate->text(), QString::fromUtf8(c.text));
        d.findChild<QPushButton*>("finishedButton")->click();
        if (c.refusal) {
            QCOMPARE(answerer.count(), before + 2);
            QVERIFY(d.isVisible());
            continue;
        }
        QCOMPARE(d.Results().rate, c.value);
        const QStringList figures = QString::fromStdString(d.Results().flows).split(' ');
        QCOMPARE(figures.value(1).toDouble(), c.value);
    }
}

void TableAmountsTest::debtCellsAndBudgetReadTheFormat()
{
    for (const Typed& c : kCases) {
        UseNumberFormat(QLocale(QString::fromLatin1(c.format)));
        CDebtPayoffDlg d(store);
        d.Initialize(DebtFigures {}, MonthIndex(2027, 1));
        d.show();
        QTableWidget* debts = d.findChild<QTableWidget*>("debtsTable");
        QLineEdit* budget = d.findChild<QLineEdit*>("budgetEdit");
        d.findChild<QPushButton*>("addButton")->click();
        const int row = debts->rowCount() - 1;
        SetCell(debts, row, 0, QStringLiteral("Card"));
        SetCell(debts, row, 1, QStringLiteral("500"));
        SetCell(debts, row, 3, QStringLiteral("1"));
        ModalAnswerer answerer;
        // The rate of the debt typed in its cell.
        SetCell(debts, row, 2, QString::fromUtf8(c.text));
        QVERIFY2(Said(answerer, 0, c), c.text);
        QCOMPARE(CellText(debts, row, 2), QString::fromUtf8(c.text));
        // The budget is worked out as it is typed; a refused text is said by Finished.
        if (c.refusal)
            SetCell(debts, row, 2, QStringLiteral("12"));
        const int before = answerer.count();
        budget->setText(QString::fromUtf8(c.text));
        // As typed: worked out at once, a refused text not said at each key.
        emit budget->textEdited(budget->text());
        QCOMPARE(answerer.count(), before);
        d.findChild<QPushButton*>("finishedButton")->click();
        QVERIFY2(Said(answerer, before, c), c.text);
        QCOMPARE(budget->text(), QString::fromUtf8(c.text));
        if (c.refusal) {
            QVERIFY(d.isVisible());
            continue;
        }
        const QTableWidget* comparison = d.findChild<QTableWidget*>("comparisonTable");
        QString figures;
        for (int r = 0; r < comparison->rowCount(); ++r)
            for (int col = 0; col < comparison->columnCount(); ++col)
                figures += CellText(comparison, r, col) + QLatin1Char('|');
        QVERIFY2(
            HasCoreFigure(figures) == (std::string_view(c.format) == "en_US"), qPrintable(figures));
        QCOMPARE(d.Results().budget, std::round(c.value * 100) / 100); // kept to the cent
    }
}

void TableAmountsTest::scenarioRatesReadTheFormat()
{
    for (const Typed& c : kCases) {
        UseNumberFormat(QLocale(QString::fromLatin1(c.format)));
        CScenariosDlg d(
            [] {
                Scenario s;
                s.loan.principal = 100000;
                s.loan.annualRate = 10;
                s.loan.termYears = 25;
                s.loan.date = kStart;
                return s;
            },
            store);
        d.show();
        d.findChild<QPushButton*>("addButton")->click();
        QLineEdit* rates = d.findChild<QLineEdit*>("variantRatesEdit");
        const QString typed = QStringLiteral("7 ") + QString::fromUtf8(c.text);
        ModalAnswerer answerer;
        rates->setText(typed);
        LeaveField(rates);
        QVERIFY2(Said(answerer, 0, c), c.text);
        // The United States form has always taken a comma in a rate for the point.
        const bool plain = std::string_view(c.format) == "en_US";
        QCOMPARE(rates->text(), plain ? QString(typed).replace(',', '.') : typed);
        // The variants' table heads its columns by the rates read (to the hundredth; a
        // rate past what a loan can take is left out).
        QTableWidget* variants = d.findChild<QTableWidget*>("variantsTable");
        if (c.refusal || c.value > 100)
            continue;
        QStringList heads;
        for (int i = 0; i < variants->columnCount(); ++i)
            heads << variants->horizontalHeaderItem(i)->text();
        const double value = plain && c.value == 999 ? 9.99 : c.value;
        const QString expected = ShownAmount(QString::number(value, 'f', 2).toStdString());
        QVERIFY2(heads.value(1).startsWith(expected), qPrintable(heads.join('|')));
    }
}

QTEST_MAIN(TableAmountsTest)
#include "TableAmountsTest.moc"
