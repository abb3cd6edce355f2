/*
 * Checks the tip form against a real tips.txt in a temporary current folder and an in-memory
 * store. Each test writes the file with a fixed modification time, creates a CTipDlg on the store
 * and reads the tip shown or the keys left behind. The position and the time stamp in the store
 * link one form to the next, so several tests put a form in its own block: its destruction is part
 * of what is checked.
 */
#include "ui/app/TipDlg.h"
#include "core/document/ConfigStore.h"
#include "ui/platform/services/ShellServices.h"

#include "TestHelpers.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallymere;

class TipDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void threeTipsAcrossPressesAndStarts();
    void editedFileStartsOver();
    void commentAndIndentedLinesNeverShow();
    void closeStoresStartUp();
    void escapeStoresNothing();
    void missingFile();
    void unreachablePosition();

private:
    void WriteTips(const QByteArray& text, const QDateTime& modified);
    static QString Shown(CTipDlg& dlg) { return dlg.findChild<QLabel*>("tipLabel")->text(); }

    std::unique_ptr<QTemporaryDir> folder;
    QString oldCurrent;
    MemoryConfigStore store;
};

void TipDlgTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder->path()));
    // A new store keeps the position, time stamp and StartUp of one test from reaching the next.
    store = MemoryConfigStore();
}

void TipDlgTest::cleanup()
{
    // The current folder is put back before the temporary one is removed, so the process is not
    // left in a deleted folder.
    QDir::setCurrent(oldCurrent);
    folder.reset();
}

void TipDlgTest::WriteTips(const QByteArray& text, const QDateTime& modified)
{
    QFile file(QDir(folder->path()).filePath("tips.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    // The time is set through a second opening, after the text has been written and closed,
    // because writing would change it again. ReadWrite keeps the text, where WriteOnly alone would
    // empty the file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

void TipDlgTest::threeTipsAcrossPressesAndStarts()
{
    WriteTips("Tip one\nTip two\nTip three\n", QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC));
    {
        CTipDlg dlg(store);
        QCOMPARE(Shown(dlg), QString("Tip one"));
        auto* next = dlg.findChild<QPushButton*>("nextTipButton");
        QVERIFY(next->isEnabled());
        next->click();
        QCOMPARE(Shown(dlg), QString("Tip two"));
        next->click();
        QCOMPARE(Shown(dlg), QString("Tip three"));
        next->click();
        QCOMPARE(Shown(dlg), QString("Tip one"));
    }
    QCOMPARE(store.GetText("Tip", "TimeStamp", ""), std::string("Fri Mar  1 12:00:00 2024"));
    // Each start creates and destroys the form, shown or not, and moves past one tip.
    QStringList seen;
    // The form above ended on "Tip one", so the first start here gives "Tip two", and the third
    // wraps round to "Tip one".
    for (int start = 0; start < 4; ++start) {
        CTipDlg dlg(store);
        seen << dlg.TipText();
    }
    QCOMPARE(seen, (QStringList { "Tip two", "Tip three", "Tip one", "Tip two" }));
}

void TipDlgTest::editedFileStartsOver()
{
    WriteTips("Tip one\nTip two\nTip three\n", QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC));
    {
        CTipDlg dlg(store);
        dlg.NextTip();
        QCOMPARE(dlg.TipText(), QString("Tip two"));
    }
    // The first form stopped at "Tip two". With an unchanged file the next would go on to "Tip
    // three"; the newer modification time makes it begin at the first line.
    WriteTips(
        "New first\nTip two\nTip three\n", QDateTime(QDate(2024, 3, 2), QTime(8, 30), Qt::UTC));
    CTipDlg dlg(store);
    QCOMPARE(dlg.TipText(), QString("New first"));
    QCOMPARE(store.GetText("Tip", "TimeStamp", ""), std::string("Sat Mar  2 08:30:00 2024"));
}

void TipDlgTest::commentAndIndentedLinesNeverShow()
{
    WriteTips(
        "; the tips of the program\n\n  indented\n\tindented by a tab\nFirst\r\n;comment\nSecond\n",
        QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));
    CTipDlg dlg(store);
    QStringList seen;
    // Five readings of two tips pass the end twice, so the skipped lines at the top are met again
    // after wrapping. "First" also shows that the carriage return is not part of a tip.
    for (int i = 0; i < 5; ++i) {
        seen << dlg.TipText();
        dlg.NextTip();
    }
    QCOMPARE(seen, (QStringList { "First", "Second", "First", "Second", "First" }));
}

void TipDlgTest::closeStoresStartUp()
{
    WriteTips("Tip one\n", QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));
    {
        CTipDlg dlg(store);
        QVERIFY(dlg.ShowOnStartup());
        dlg.show();
        dlg.findChild<QCheckBox*>("showOnStartupCheck")->setChecked(false);
        dlg.findChild<QPushButton*>("closeButton")->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    // The key holds the reverse of the check box: unchecked is stored as 1, checked as 0.
    QCOMPARE(store.ReadInt("Tip", "StartUp"), std::optional<std::int32_t>(1));
    CTipDlg next(store);
    QVERIFY(!next.ShowOnStartup());
    next.findChild<QCheckBox*>("showOnStartupCheck")->setChecked(true);
    next.findChild<QPushButton*>("closeButton")->click();
    QCOMPARE(store.ReadInt("Tip", "StartUp"), std::optional<std::int32_t>(0));
}

void TipDlgTest::escapeStoresNothing()
{
    WriteTips("Tip one\n", QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));
    {
        CTipDlg dlg(store);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.findChild<QCheckBox*>("showOnStartupCheck")->setChecked(false);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
        // The same form is shown again with its box still unchecked, so the second way of leaving
        // it has a change to lose too.
        dlg.show();
        dlg.close(); // the close box
        QVERIFY(!dlg.isVisible());
    }
    // An empty optional means the key was never written, neither on leaving nor by the form's
    // destruction.
    QCOMPARE(store.ReadInt("Tip", "StartUp"), std::optional<std::int32_t>());
}

void TipDlgTest::missingFile()
{
    // The test's own folder is empty here, so a path found now comes from elsewhere and the
    // message could not appear.
    if (!ShellServices::FindDataFile("tips.txt").isEmpty())
        QSKIP("an installed tips.txt is found in the data folder");
    {
        CTipDlg dlg(store);
        QCOMPARE(Shown(dlg), QString("Tips file does not exist in the prescribed directory"));
        QVERIFY(!dlg.findChild<QPushButton*>("nextTipButton")->isEnabled());
    }
    // Without a file nothing is read, so no position is stored.
    QCOMPARE(store.ReadInt("Tip", "FilePos"), std::optional<std::int32_t>());
}

void TipDlgTest::unreachablePosition()
{
    const QDateTime modified(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    WriteTips("Tip one\n", modified);
    // The stamp has to match the file's time; otherwise the form would start over and never use
    // the position -5.
    store.WriteText("Tip", "TimeStamp", "Mon Jan  1 00:00:00 2024");
    store.WriteInt("Tip", "FilePos", -5);
    // Created before the form, since the message already appears while the form is being
    // constructed.
    test::ModalAnswerer answerer;
    CTipDlg dlg(store);
    QCOMPARE(answerer.texts(), QStringList { "Trouble reading the tips file" });
    QCOMPARE(dlg.TipText(), QString());
    // After the failed read there is no tip, and the next press starts from the top of the file.
    dlg.NextTip();
    QCOMPARE(dlg.TipText(), QString("Tip one"));
}

QTEST_MAIN(TipDlgTest)
#include "TipDlgTest.moc"
