/*
 * Builds the About form from given facts, from default ones or from none, and compares the label
 * texts it shows. Text looks a label up by object name, so the names used here have to match those
 * in the form.
 */
#include "ui/app/AboutDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace tallymere;

class AboutDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheFactsGiven();
    void unavailableFacts();
    void thisMachine();
};

namespace {

QString Text(QDialog& dlg, const char* name)
{
    return dlg.findChild<QLabel*>(name)->text();
}

} // namespace

void AboutDlgTest::showsTheFactsGiven()
{
    MachineFacts facts;
    facts.machine = "i686";
    facts.x86Family = 6;
    // Shown in KB: 33,554,432 bytes / 1,024 = 32,768.
    facts.totalMemoryBytes = 32ull * 1024 * 1024;
    // 512 * 8 * 512 is 2,097,152 bytes, which the form shows as 2048 KB.
    facts.freeDiskBytes = 512ull * 8 * 512;
    facts.diskPlace = "/home";
    CAboutDlg dlg(facts);
    QCOMPARE(dlg.windowTitle(), QString("About Tallymere"));
    QCOMPARE(Text(dlg, "productLabel"), QString("Tallymere"));
    QCOMPARE(Text(dlg, "versionLabel"), QString("version 1.0"));
    QVERIFY(Text(dlg, "makerLabel").startsWith("Quennick Technologies"));
    QCOMPARE(Text(dlg, "architectureCaption"), QString("Architechture:"));
    QCOMPARE(Text(dlg, "processorTypeText"), QString("586"));
    QCOMPARE(Text(dlg, "architectureText"), QString("Intel"));
    QCOMPARE(Text(dlg, "memoryText"), QString("32768 KB"));
    QCOMPARE(Text(dlg, "diskText"), QString("2048 KB Free on /home"));

    dlg.show();
    dlg.findChild<QPushButton*>("okButton")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void AboutDlgTest::unavailableFacts()
{
    CAboutDlg dlg(MachineFacts {});
    QCOMPARE(Text(dlg, "architectureText"), QString("Unknown"));
    QCOMPARE(Text(dlg, "diskText"), QString("Unavailable"));
}

void AboutDlgTest::thisMachine()
{
    // Without given facts the figures differ from one computer to the next, so the checks cover
    // the shape of the texts and not the numbers.
    CAboutDlg dlg;
    QVERIFY(Text(dlg, "memoryText").endsWith(" KB"));
    QVERIFY(Text(dlg, "diskText").contains(" KB Free on "));
    QVERIFY(!Text(dlg, "architectureText").isEmpty());
}

QTEST_MAIN(AboutDlgTest)
#include "AboutDlgTest.moc"
