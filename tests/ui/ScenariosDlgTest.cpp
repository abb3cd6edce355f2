#include "ui/mortgage/ScenariosDlg.h"
#include "core/document/ConfigStore.h"
#include "core/mortgage/ScenarioStore.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/MainFrame.h"
#include "ui/mortgage/MortgageDlg.h"

#include "TestHelpers.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallymere;
using tallymere::test::FileDialogAnswerer;
using tallymere::test::ModalAnswerer;
using tallymere::test::ProgramUnderTest;

namespace {

// 1 January 2000, noon UTC (ctest runs with TZ=UTC).
constexpr std::int64_t kStart = 946728000;

Scenario Loan(int years)
{
    Scenario s;
    s.loan.principal = 100000;
    s.loan.annualRate = 10;
    s.loan.termYears = years;
    s.loan.date = kStart;
    return s;
}

template <typename W> W* Child(const QWidget& form, const char* name)
{
    W* w = form.findChild<W*>(name);
    if (!w)
        qFatal("no %s", name);
    return w;
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

class ScenariosDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void byKeyboard();
    void opensFromTheMortgageForm();
    void opensFromTheToolsMenu();
    void paidOffByAndTheScenarioFile();
};

// Alt+A adds the loan, Alt+D duplicates it, Alt+M and a name renames it; the cells that
// differ are bold; Alt+F keeps the set in the store, Escape does not.
void ScenariosDlgTest::byKeyboard()
{
    MemoryConfigStore store;
    int years = 25;
    {
        CScenariosDlg d([&] { return Loan(years); }, store);
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTableWidget* table = Child<QTableWidget>(d, "comparisonTable");
        QCOMPARE(table->columnCount(), 0);
        Key(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(table->columnCount(), 1);
        years = 15;
        Key(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(table->columnCount(), 2);
        QCOMPARE(table->item(ScenariosModel::kPaymentRow, 0)->text(), QString("908.70"));
        QCOMPARE(table->item(ScenariosModel::kPaymentRow, 1)->text(), QString("1,074.61"));
        QVERIFY(table->item(ScenariosModel::kPaymentRow, 1)->font().bold());
        QVERIFY(!table->item(ScenariosModel::kPaymentRow, 0)->font().bold());
        QVERIFY(table->item(ScenariosModel::kPaymentRow, 1)->toolTip().contains("+165.91"));
        Key(Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(d, "nameEdit"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "Fifteen");
        Key(Qt::Key_Tab);
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QString("Fifteen"));
        Key(Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(table->columnCount(), 3);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QString("Fifteen (copy)"));
        Key(Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(LoadScenarioSet(store).size(), 3u);
    {
        CScenariosDlg d([&] { return Loan(years); }, store);
        QCOMPARE(Child<QTableWidget>(d, "comparisonTable")->columnCount(), 3);
        Child<QPushButton>(d, "removeButton")->click();
        QCOMPARE(Child<QTableWidget>(d, "comparisonTable")->columnCount(), 2);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
    }
    QCOMPARE(LoadScenarioSet(store).size(), 3u);
}

// Alt+N on the mortgage form opens the scenarios; Add takes its loan as calculated.
void ScenariosDlgTest::opensFromTheMortgageForm()
{
    MemoryConfigStore store;
    MortgageFigures f;
    f.principal = 100000;
    f.annualRate = 10;
    f.termYears = 25;
    f.date = kStart;
    CMortgageDlg form(f, store);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    {
        QString payment;
        ModalAnswerer answerer([&](QDialog* dialog) {
            if (auto* scenarios = qobject_cast<CScenariosDlg*>(dialog)) {
                Child<QPushButton>(*scenarios, "addButton")->click();
                if (const QTableWidgetItem* item
                    = Child<QTableWidget>(*scenarios, "comparisonTable")
                          ->item(ScenariosModel::kPaymentRow, 0))
                    payment = item->text();
            }
            dialog->reject();
        });
        QTest::keyClick(form.focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(payment, QString("908.70"));
    }

    // A variant chosen goes back into the mortgage form: 15 years at 10 %.
    ModalAnswerer variant([&](QDialog* dialog) {
        if (auto* scenarios = qobject_cast<CScenariosDlg*>(dialog)) {
            Child<QPushButton>(*scenarios, "addButton")->click();
            QTableWidget* variants = Child<QTableWidget>(*scenarios, "variantsTable");
            if (variants->rowCount() == 5 && variants->columnCount() == 5) {
                variants->setCurrentCell(1, 2);
                Child<QPushButton>(*scenarios, "useVariantButton")->click();
                return;
            }
        }
        dialog->reject();
    });
    Child<QPushButton>(form, "scenariosButton")->click();
    QCOMPARE(Child<QLineEdit>(form, "termEdit")->text(), QString("15"));
    QCOMPARE(Child<QLineEdit>(form, "paymentEdit")->text(), QString("1,074.61"));
}

// Alt+T, N opens the scenarios from the main window; Add takes the document's mortgage,
// and the document is left as it was.
void ScenariosDlgTest::opensFromTheToolsMenu()
{
    ProgramUnderTest program;
    QVERIFY(program.Start());
    MortgageFigures f;
    f.principal = 100000;
    f.annualRate = 10;
    f.termYears = 25;
    f.date = kStart;
    TakeMortgageFigures(f, program.app->Document());
    const CCorvaleDoc before = program.app->Document();

    CMainFrame* frame = program.app->Frame();
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    auto* tools = frame->menuBar()->findChild<QMenu*>("toolsMenu");
    QVERIFY(tools);
    QString payment;
    ModalAnswerer answerer([&](QDialog* dialog) {
        if (auto* scenarios = qobject_cast<CScenariosDlg*>(dialog)) {
            Child<QPushButton>(*scenarios, "addButton")->click();
            if (const QTableWidgetItem* item = Child<QTableWidget>(*scenarios, "comparisonTable")
                                                   ->item(ScenariosModel::kPaymentRow, 0))
                payment = item->text();
        }
        dialog->reject();
    });
    QTest::keyClick(frame, Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(tools->isVisible());
    QTest::keyClick(tools, Qt::Key_N);
    // The new document's country is Canada: rates compounded twice a year.
    QTRY_COMPARE(payment, QString("894.49"));
    QVERIFY(program.app->Document() == before);
}

// Alt+B and a date give the extra that pays the chosen scenario off by then; Save writes
// the set as a .tsc file and Open reads it back; a bad file names its member.
void ScenariosDlgTest::paidOffByAndTheScenarioFile()
{
    MemoryConfigStore store;
    CScenariosDlg d([] { return Loan(25); }, store);
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    Child<QPushButton>(d, "addButton")->click();
    Key(Qt::Key_B, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(d, "payoffByEdit"));
    QTest::keyClicks(QApplication::focusWidget(), "2015-12-31");
    Key(Qt::Key_Tab);
    QVERIFY2(Child<QLabel>(d, "payoffLabel")->text().contains("137.21"),
        qPrintable(Child<QLabel>(d, "payoffLabel")->text()));

    QTemporaryDir dir;
    const QString path = dir.filePath("set.tsc");
    {
        FileDialogAnswerer answer(path);
        Child<QPushButton>(d, "saveButton")->click();
    }
    QVERIFY(QFile::exists(path));
    const QString csv = dir.filePath("set.csv");
    {
        FileDialogAnswerer answer(csv);
        Child<QPushButton>(d, "csvButton")->click();
    }
    QFile exported(csv);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QVERIFY(exported.readAll().contains("\nPayment,908.70\n"));
    Child<QPushButton>(d, "removeButton")->click();
    QCOMPARE(Child<QTableWidget>(d, "comparisonTable")->columnCount(), 0);
    {
        FileDialogAnswerer answer(path);
        Child<QPushButton>(d, "openButton")->click();
    }
    QCOMPARE(Child<QTableWidget>(d, "comparisonTable")->columnCount(), 1);
    QCOMPARE(
        Child<QTableWidget>(d, "comparisonTable")->item(ScenariosModel::kPaymentRow, 0)->text(),
        QString("908.70"));

    QFile bad(dir.filePath("bad.tsc"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(
        R"({"tallymereScenarios": 1, "scenarios": [{"principal": "x", "rate": 1, "years": 5}]})");
    bad.close();
    QStringList messages;
    {
        ModalAnswerer boxes;
        FileDialogAnswerer answer(bad.fileName());
        Child<QPushButton>(d, "openButton")->click();
        messages = boxes.texts();
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.value(0).contains("scenarios[0].principal"), qPrintable(messages.value(0)));
    QCOMPARE(Child<QTableWidget>(d, "comparisonTable")->columnCount(), 1);
}

QTEST_MAIN(ScenariosDlgTest)
#include "ScenariosDlgTest.moc"
