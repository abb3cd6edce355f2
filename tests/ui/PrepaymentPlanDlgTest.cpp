#include "ui/mortgage/PrepaymentPlanDlg.h"
#include "core/document/ConfigStore.h"
#include "ui/mortgage/MortgageDlg.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"

#include "TestHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallymere;
using tallymere::test::LeaveField;
using tallymere::test::ModalAnswerer;

namespace {

// 1 January 2024, noon UTC (ctest runs with TZ=UTC).
constexpr std::int64_t kStart = 1704110400;

// 100,000 at 10 % over 25 years, monthly, United States: 908.70 a month, 300 payments;
// as the mortgage form hands them on after Calculate.
MortgageFigures Mortgage(bool loan, std::int32_t frequency = kMonthly)
{
    MortgageFigures f;
    f.isLoan = loan;
    f.title = loan ? "Car" : "House";
    f.principal = 100000;
    f.annualRate = 10;
    f.termYears = 25;
    f.frequencyCode = frequency;
    f.date = kStart;
    MortgageModel model;
    model.Open(f);
    return model.Figures();
}

template <typename W> W* Child(const QWidget& form, const char* name)
{
    W* w = form.findChild<W*>(name);
    if (!w)
        qFatal("no %s", name);
    return w;
}

QString Shown(const QWidget& form, const char* edit)
{
    return Child<QLineEdit>(form, edit)->text();
}

} // namespace

class PrepaymentPlanDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void regularExtraFromTheMortgageAndLoanForms_data();
    void regularExtraFromTheMortgageAndLoanForms();
    void acceleratedOnlyForWeekBasedPayments();
    void tabLeavesEachTable();
    void refusesWhatItCannotReadWhereItIsTyped();
    void csvBeginsWithThePaymentsNumberAndDate();
    void escapeDropsTheChanges();
    void printGivesSummaryGridAndGraph();

private:
    MemoryConfigStore store;
};

void PrepaymentPlanDlgTest::regularExtraFromTheMortgageAndLoanForms_data()
{
    QTest::addColumn<bool>("loan");
    QTest::newRow("mortgage") << false;
    QTest::newRow("loan") << true;
}

// "E&xtra Payments..." on the mortgage form opens the planner on the calculated mortgage;
// 100 more each month ends it after 211 payments, and "&Finished" hands the plan to the
// mortgage form, which gives it back with its own figures.
void PrepaymentPlanDlgTest::regularExtraFromTheMortgageAndLoanForms()
{
    QFETCH(bool, loan);
    CMortgageDlg form(Mortgage(loan), store);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QString payments;
    QString plainPayments;
    int gridRows = 0;
    ModalAnswerer answerer([&](QDialog* dialog) {
        auto* planner = qobject_cast<CPrepaymentPlanDlg*>(dialog);
        QVERIFY(planner);
        QLineEdit* extra = Child<QLineEdit>(*planner, "regularExtraEdit");
        extra->setFocus();
        extra->setText("100");
        LeaveField(extra);
        payments = Shown(*planner, "paymentsEdit");
        plainPayments = Shown(*planner, "plainPaymentsEdit");
        gridRows = planner->grid()->GetRowCount();
        Child<QPushButton>(*planner, "finishedButton")->click();
    });
    auto* button = Child<QPushButton>(form, "extraPaymentsButton");
    QCOMPARE(button->text(), QString("E&xtra Payments..."));
    button->click();
    QCOMPARE(answerer.count(), 0);
    // The mortgage form shows that a plan is attached.
    QCOMPARE(button->text(), QString("E&xtra Payments (on)..."));
    const PlanFigures kept = form.Plan();
    form.SetPlan(PlanFigures {});
    QCOMPARE(button->text(), QString("E&xtra Payments..."));
    form.SetPlan(kept);
    QCOMPARE(payments, QString("211"));
    QCOMPARE(plainPayments, QString("300"));
    QCOMPARE(gridRows, 211);
    QCOMPARE(form.Plan().regularExtra, 100.0);

    Child<QPushButton>(form, "finishedButton")->click();
    QCOMPARE(form.Plan().regularExtra, 100.0);
}

void PrepaymentPlanDlgTest::acceleratedOnlyForWeekBasedPayments()
{
    const std::pair<std::int32_t, bool> cases[]
        = { { kWeekly, true }, { kBiWeekly, true }, { kMonthly, false } };
    for (const auto& [frequency, enabled] : cases) {
        CPrepaymentPlanDlg d(Mortgage(false, frequency), PlanFigures {}, store);
        auto* accelerated = Child<QCheckBox>(d, "acceleratedCheck");
        QCOMPARE(accelerated->isEnabled(), enabled);
        if (!enabled)
            continue;
        accelerated->click();
        // Accelerated payments keep their payment: no recast; rate changes are taken.
        QVERIFY(!Child<QWidget>(d, "recastRadio")->isEnabled());
        QVERIFY(Child<QWidget>(d, "rateTable")->isEnabled());
        if (frequency == kBiWeekly)
            QCOMPARE(Shown(d, "paymentsEdit"), QString("489"));
    }
}

// Each table is one Tab stop: the arrow keys move inside it, Tab goes on to its Add button.
void PrepaymentPlanDlgTest::tabLeavesEachTable()
{
    PlanFigures plan;
    plan.onceExtras = { { 5000, 12, {} }, { 1000, 24, {} } };
    plan.rateChanges = { { 8, 60, {} }, { 6, 120, {} } };
    CPrepaymentPlanDlg d(Mortgage(false), plan, store);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (const char* name : { "onceTable", "rateTable" }) {
        auto* table = Child<QTableWidget>(d, name);
        table->setFocus();
        table->setCurrentCell(0, 0);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentRow(), 1);
        QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(table->currentColumn(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != table, name);
        QCOMPARE(QApplication::focusWidget()->objectName(),
            QString(name) == "onceTable" ? QString("addOnceButton") : QString("addRateButton"));
    }
    // An entry typed out of the plan is said, kept, marked and left out of the figures.
    auto* once = Child<QTableWidget>(d, "onceTable");
    QCOMPARE(d.model().schedule().extraEvents.size(), std::size_t(2));
    QVERIFY(once->item(1, 0)->toolTip().isEmpty());
    ModalAnswerer answerer;
    once->item(1, 0)->setText("999");
    QCOMPARE(answerer.texts(),
        QStringList { "Payment 999 is past the last payment, 300: the entry is kept and left out "
                      "of the figures." });
    QCOMPARE(d.model().schedule().extraEvents.size(), std::size_t(1));
    QCOMPARE(once->item(1, 0)->text(), QString("999"));
    QVERIFY(!once->item(1, 0)->toolTip().isEmpty());
    QVERIFY(Child<QLabel>(d, "notesLabel")->text().contains("1 entry falls outside this mortgage"));
}

// The schedule a spreadsheet reads: each CSV row begins with the payment's number and its
// ISO date; the screen keeps its date headings.
void PrepaymentPlanDlgTest::csvBeginsWithThePaymentsNumberAndDate()
{
    PlanFigures plan;
    plan.cents = true;
    CPrepaymentPlanDlg d(Mortgage(false, kBiWeekly), plan, store);
    const QString csv = d.grid()->ToCsv();
    QVERIFY2(csv.startsWith("No.,Date,Payment,Extra,Interest,Principal,Balance\n"
                            "1,2024-01-01,419.19,0.00,384.62,34.57,99965.43\n"
                            "2,2024-01-15,"),
        qPrintable(csv.left(200)));
    QCOMPARE(d.grid()->GetRowHeading(2), QString("15/01/24"));
    QCOMPARE(csv.count(QLatin1Char('\n')), 651);
}

// A text the plan cannot read is refused where it is typed, and kept as typed; Finished
// says so too instead of dropping it. The schedule's own date forms are read.
void PrepaymentPlanDlgTest::refusesWhatItCannotReadWhereItIsTyped()
{
    PlanFigures plan;
    plan.onceExtras = { { 5000, 12, {} } };
    CPrepaymentPlanDlg d(Mortgage(false), plan, store);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* once = Child<QTableWidget>(d, "onceTable");
    ModalAnswerer answerer;
    once->item(0, 0)->setText("31/02/2024");
    QCOMPARE(answerer.count(), 1);
    QVERIFY2(answerer.texts().last().contains("is neither a payment number nor a date"),
        qPrintable(answerer.texts().last()));
    QCOMPARE(once->item(0, 0)->text(), QString("31/02/2024"));
    // A monthly row's heading form, MM/YY: the payment of that month.
    once->item(0, 0)->setText("03/24");
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(d.model().display().onceExtras[0].payment, 3);
    once->item(0, 1)->setText("-50");
    QCOMPARE(answerer.texts().last(), QString("An amount must not be negative."));
    QCOMPARE(once->item(0, 1)->text(), QString("-50"));

    Child<QPushButton>(d, "finishedButton")->click();
    QCOMPARE(answerer.count(), 3);
    QVERIFY(d.isVisible());
    once->item(0, 1)->setText("50");
    Child<QPushButton>(d, "finishedButton")->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.Results().onceExtras.size(), std::size_t(1));

    // A regular extra of -50 is refused on leaving its field, and kept as typed.
    CPrepaymentPlanDlg again(Mortgage(false), PlanFigures {}, store);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    auto* regular = Child<QLineEdit>(again, "regularExtraEdit");
    regular->setFocus();
    regular->setText("-50");
    LeaveField(regular);
    QCOMPARE(answerer.texts().last(), QString("The regular extra must be an amount of 0 or more."));
    QCOMPARE(regular->text(), QString("-50"));
}

void PrepaymentPlanDlgTest::escapeDropsTheChanges()
{
    PlanFigures plan;
    plan.regularExtra = 50;
    CPrepaymentPlanDlg d(Mortgage(false), plan, store);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QLineEdit* extra = Child<QLineEdit>(d, "regularExtraEdit");
    extra->setFocus();
    extra->setText("100");
    LeaveField(extra);
    QCOMPARE(Shown(d, "paymentsEdit"), QString("211"));
    QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(d.Results(), plan);
}

void PrepaymentPlanDlgTest::printGivesSummaryGridAndGraph()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("plan.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PlanFigures plan;
    plan.regularExtra = 100;
    plan.cents = true;
    CPrepaymentPlanDlg d(Mortgage(false), plan, store);
    d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
    Child<QPushButton>(d, "printButton")->click();
    const int pages = test::PdfPages(pdf);
    // 211 rows take several pages; the graph comes last on its own page.
    QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
    const std::optional<QString> text = test::PdfText(pdf);
    if (!text)
        return;
    QVERIFY(text->contains("Regular extra: 100.00 from payment 1"));
    QVERIFY(text->contains("Payments: 211 (without extras 300, saved 89)"));
    // Every page counts the whole printout, the graph's page included.
    QVERIFY(text->contains(QString("Page 1 of %1").arg(pages)));
    QVERIFY(text->contains(QString("Page %1 of %1").arg(pages)));
}

QTEST_MAIN(PrepaymentPlanDlgTest)
#include "PrepaymentPlanDlgTest.moc"
