/*
 * Drives a spin control against the line edit it is buddied with, and checks the integer parsing
 * and range check used for such fields. Each _data slot supplies rows, and Qt Test runs the slot
 * of the same name once per row. A step starts from the edit's text when that is an integer in
 * range, and otherwise from the stored position.
 */
#include "ui/platform/widgets/SpinButton.h"
#include "ui/platform/form/DataExchange.h"

#include "TestHelpers.h"

#include <QLineEdit>
#include <QtTest>

using namespace tallymere;

class SpinButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void arrowKeysInTheBuddy();
    void integerText_data();
    void integerText();
    void rangeMessage();
};

void SpinButtonTest::steps_data()
{
    QTest::addColumn<QString>("buddyText");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("shown");
    // Range 1..30, the term's.
    QTest::newRow("up") << "25" << 25 << 1 << "26";
    QTest::newRow("down") << "25" << 25 << -1 << "24";
    // A step past one end lands on the other: 30 + 1 is beyond 1..30, so 1 is shown.
    QTest::newRow("wraps-at-top") << "30" << 30 << 1 << "1";
    QTest::newRow("wraps-at-bottom") << "1" << 1 << -1 << "30";
    QTest::newRow("typed-number-wins") << "12" << 25 << 1 << "13";
    QTest::newRow("amount-text-keeps-position") << "10.00" << 10 << 1 << "11";
    // 45 parses but lies outside 1..30, so the step starts from the stored position: 7 - 1 = 6.
    QTest::newRow("out-of-range-text-keeps-position") << "45" << 7 << -1 << "6";
}

void SpinButtonTest::steps()
{
    QFETCH(QString, buddyText);
    QFETCH(int, position);
    QFETCH(int, delta);
    QLineEdit edit;
    CSpinButton spin;
    spin.SetBuddy(&edit);
    spin.SetRange(1, 30);
    spin.SetPos(position);
    edit.setText(buddyText);
    spin.Step(delta);
    QTEST(edit.text(), "shown");
    QCOMPARE(spin.GetPos(), edit.text().toInt());
}

void SpinButtonTest::arrowKeysInTheBuddy()
{
    QLineEdit edit;
    CSpinButton spin;
    spin.SetBuddy(&edit);
    spin.SetRange(0, 100);
    edit.setText("100");
    // The key goes to the edit, not to the spin control, so the control has to act on its buddy's
    // keys. 100 is the top of 0..100, so Up wraps to 0.
    QTest::keyClick(&edit, Qt::Key_Up);
    QCOMPARE(edit.text(), QString("0"));
    QTest::keyClick(&edit, Qt::Key_Down);
    QCOMPARE(edit.text(), QString("100"));
    QCOMPARE(spin.focusPolicy(), Qt::NoFocus);
}

void SpinButtonTest::integerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "25" << true << 25;
    QTest::newRow("blanks-around") << " 7 " << true << 7;
    QTest::newRow("sign") << "-3" << true << -3;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("decimal") << "2.5" << false << 0;
    QTest::newRow("separator") << "1,000" << false << 0;
    QTest::newRow("letters-after") << "12ab" << false << 0;
    // This is 2 to the power 32; cut to 32 bits it would read as 0, so it has to be refused.
    QTest::newRow("beyond-32-bits") << "4294967296" << false << 0;
}

void SpinButtonTest::integerText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const auto parsed = ParseIntegerText(text);
    QCOMPARE(parsed.has_value(), ok);
    // A refused text leaves the optional empty, and reading it then would be undefined behaviour.
    if (ok)
        QCOMPARE(*parsed, value);
}

void SpinButtonTest::rangeMessage()
{
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    window.show();
    test::ModalAnswerer answerer;
    edit->setText("x");
    QVERIFY(!ExchangeIntInRange(edit, 1, 30));
    edit->setText("31");
    QVERIFY(!ExchangeIntInRange(edit, 1, 30));
    // The refused text is left selected, so that typing replaces it.
    QCOMPARE(edit->selectedText(), QString("31"));
    edit->setText("30");
    QCOMPARE(ExchangeIntInRange(edit, 1, 30), std::optional<int>(30));
    QCOMPARE(answerer.texts(),
        QStringList({ "Please enter an integer.", "Please enter an integer between 1 and 30." }));
}

QTEST_MAIN(SpinButtonTest)
#include "SpinButtonTest.moc"
