/*
 * Drives the four-page profile sheet through its widgets and checks when a figure reaches the
 * document. Typed figures stay in the sheet until OK, while the totals worked out from them go to
 * the document at once, so Escape has to put those back. A test sets any figures it needs in the
 * shared document, opens the sheet on it, and turns to a page before typing there. Controls are
 * found by object name, so renaming one in the form breaks the tests.
 */
#include "ui/profile/ProfileSheet1.h"
#include "core/document/CorvaleDoc.h"
#include "ui/platform/widgets/SpinButton.h"

#include "TestHelpers.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

using namespace tallymere;

class ProfileSheet1Test : public QObject
{
    Q_OBJECT

private slots:
    // A fresh document for each test, since the sheets write to it and figures would otherwise
    // carry over.
    void init() { doc = CCorvaleDoc {}; }
    // Runs after a failed test as well, so no sheet is left open on the document that init() is
    // about to replace.
    void cleanup() { sheet.reset(); }

    void pagesInOrderWithApplyNeverEnabled()
    {
        Open();
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Profile"));
        const QStringList titles
            = { "General Information", "Financial Information", "Assets", "Debt" };
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(sheet->tabs()->tabText(i), titles[i]);
        QVERIFY(!sheet->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
        QVERIFY(Edit("totalIncomeEdit")->isReadOnly());
        QVERIFY(Edit("salaryEdit")->alignment() & Qt::AlignRight);
    }

    void incomeTotalIsInTheDocumentWhileOpen()
    {
        Open();
        Page(1);
        Type("salaryEdit", "50000");
        Type("investmentEdit", "1000");
        Type("otherIncomeEdit", "0");
        QCOMPARE(Edit("totalIncomeEdit")->text(), QStringLiteral("51,000.00"));
        QCOMPARE(Edit("salaryEdit")->text(), QStringLiteral("50,000.00"));
        // 50,000 + 1,000 + 0 is in the document before OK, while the salary behind it is still 0
        // there.
        QCOMPARE(doc.UserTotalincome, 51000.0);
        QCOMPARE(doc.UserSalary, 0.0);
        Ok();
        QCOMPARE(doc.UserSalary, 50000.0);
        QCOMPARE(doc.UserTotalincome, 51000.0);
    }

    void negativeNetWorthShowsAMinusAndIsStored()
    {
        Open();
        Page(2);
        Type("homeEdit", "100000");
        Page(3);
        Type("homeDebtEdit", "150000");
        QCOMPARE(Edit("netWorthEdit")->text(), QStringLiteral("-50,000.00"));
        QCOMPARE(doc.UserNetworth, -50000.0);
        // A net worth of a few cents: a blank on screen, the figure in the document.
        Type("homeDebtEdit", "99999.95");
        QCOMPARE(Edit("netWorthEdit")->text(), QStringLiteral(" "));
        // 100,000 - 99,999.95 is not exactly 0.05 in binary, hence the tolerance.
        QVERIFY(qAbs(doc.UserNetworth - 0.05) < 1e-6);
    }

    void cancelPutsTheTotalsBack()
    {
        // These differ from the totals the typed figures give, so one that is not put back shows
        // in the comparison.
        doc.UserTotalincome = 10;
        doc.UserTotalassets = 20;
        doc.UserTotaldebt = 30;
        doc.UserNetworth = -10;
        const CCorvaleDoc before = doc;
        Open();
        Page(1);
        Type("salaryEdit", "70000");
        Page(2);
        Type("carEdit", "5000");
        Page(3);
        Type("otherDebtEdit", "100");
        QVERIFY(!(doc == before));
        QTest::keyClick(sheet.get(), Qt::Key_Escape);
        QVERIFY(!sheet->isVisible());
        QCOMPARE(sheet->result(), int(QDialog::Rejected));
        QVERIFY(doc == before);
    }

    void genderSevenIsKeptUnlessARadioIsClicked()
    {
        doc.gender = 7;
        Open();
        // A value neither radio stands for shows as male, yet OK alone must not overwrite it.
        QVERIFY(Find<QRadioButton>("maleRadio")->isChecked());
        Ok();
        QCOMPARE(doc.gender, 7);

        Open();
        Edit("nameEdit")->setText(QStringLiteral("Grace")); // typed, not yet left
        Find<QRadioButton>("femaleRadio")->click();
        QCOMPARE(Edit("nameEdit")->text(), QStringLiteral("Grace"));
        Ok();
        QCOMPARE(doc.gender, 11);
        QCOMPARE(doc.name, std::string("Grace"));
    }

    void ageIsCheckedOnLeavingThePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Please enter an integer.";
        QTest::newRow("zero") << "0"
                              << "Please enter an integer between 1 and 140.";
        QTest::newRow("141") << "141"
                             << "Please enter an integer between 1 and 140.";
    }
    void ageIsCheckedOnLeavingThePage()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        Open();
        test::ModalAnswerer answerer;
        Edit("ageEdit")->setText(text);
        Edit("ageEdit")->setFocus();
        // Ctrl+Tab asks for the next page and the bad age holds the sheet on page 0. OK then
        // complains again, so the message is expected twice.
        QTest::keyClick(Edit("ageEdit"), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(sheet->tabs()->currentIndex(), 0);
        Ok();
        QVERIFY(sheet->isVisible());
        QCOMPARE(answerer.texts(), QStringList({ message, message }));
        QCOMPARE(doc.age, 30);

        Edit("ageEdit")->setText(QStringLiteral("140")); // typing may go past the spin's 130
        Ok();
        QVERIFY(!sheet->isVisible());
        QCOMPARE(doc.age, 140);
    }

    void ageSpinWrapsInOneTo130()
    {
        doc.age = 130;
        Open();
        auto* spin = Find<CSpinButton>("ageSpin");
        spin->Step(1);
        // 130 + 1 comes round to 1, and 1 - 1 goes back to 130.
        QCOMPARE(Edit("ageEdit")->text(), QStringLiteral("1"));
        spin->Step(-1);
        QCOMPARE(Edit("ageEdit")->text(), QStringLiteral("130"));
    }

    void aPageNeverShownReturnsItsValuesUnchanged()
    {
        doc.UserSalary = 100;
        doc.UserTotalincome = 1; // does not add up; only an opened page works it out again
        doc.UserHomedebt = 300;
        doc.UserTotaldebt = 3;
        doc.UserNetworth = 4;
        const CCorvaleDoc before = doc;
        Open();
        // Only Assets is opened, so income keeps 100 against a total of 1 and debt 300 against 3.
        Page(2);
        Ok();
        QVERIFY(doc == before);
    }

    void debtPageShowsTheNewNetWorthAtOnce()
    {
        doc.UserCardebt = 1000;
        doc.UserTotaldebt = 1000;
        Open();
        Page(3);
        QCOMPARE(Edit("netWorthEdit")->text(), QStringLiteral("-1,000.00"));
        Page(2);
        Type("boatEdit", "5000");
        // Now 5,000 - 1,000. This page was shown before, so its net worth has to be refreshed on
        // each showing.
        Page(3);
        QCOMPARE(Edit("netWorthEdit")->text(), QStringLiteral("4,000.00"));
    }

private:
    // A second call in one test replaces the earlier sheet. A failed check in a helper returns
    // from the helper only.
    void Open()
    {
        sheet = std::make_unique<CProfileSheet1>(doc);
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));
    }
    void Page(int index)
    {
        sheet->tabs()->setCurrentIndex(index);
        // A page with a bad field refuses to be left, so the switch is checked.
        QCOMPARE(sheet->tabs()->currentIndex(), index);
    }
    // Ends the whole run on an unknown name, so callers need no null check.
    template <typename W> W* Find(const char* name) const
    {
        auto* w = sheet->findChild<W*>(QLatin1String(name));
        if (w == nullptr)
            qFatal("no widget %s", name);
        return w;
    }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    // Leaves the field as a user would, so that 50000 has become 50,000.00 by the time a test
    // reads it.
    void Type(const char* name, const char* text)
    {
        QLineEdit* edit = Edit(name);
        edit->setFocus();
        edit->setText(QString::fromLatin1(text));
        test::LeaveField(edit);
    }
    void Ok() { sheet->buttons()->button(QDialogButtonBox::Ok)->click(); }

    CCorvaleDoc doc;
    // Declared after doc and so destroyed before it, as the sheet works on doc.
    std::unique_ptr<CProfileSheet1> sheet;
};

QTEST_MAIN(ProfileSheet1Test)
#include "ProfileSheet1Test.moc"
