#include "ui/platform/QSettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tallymere;

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { path = dir.filePath(QStringLiteral("store%1.conf").arg(++counter)); }

    void namesFoldCaseAndKeepOneSpelling()
    {
        {
            QSettingsStore store(path);
            store.WriteInt("Main", "first", 1);
            QCOMPARE(store.ReadInt("main", "first"), std::optional<std::int32_t>(1));
            QCOMPARE(store.ReadInt("MAIN", "FIRST"), std::optional<std::int32_t>(1));
            store.WriteInt("main", "First", 2);
            store.WriteText("main", "cdir", "/home/user/");
            store.Sync();
        }
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.childGroups(), QStringList { QStringLiteral("Main") });
        file.beginGroup(QStringLiteral("Main"));
        QStringList keys = file.childKeys();
        keys.sort();
        QCOMPARE(keys, (QStringList { QStringLiteral("cdir"), QStringLiteral("first") }));
        QCOMPARE(file.value(QStringLiteral("first")).toInt(), 2);
    }

    void valuesSurviveAReopen()
    {
        {
            QSettingsStore store(path);
            store.WriteText("name", "name", "Zoë Brontë");
            store.WriteText("user", "UserNetworth", "-250075");
            store.WriteText("user", "UserBoat", "");
            store.WriteText("name", "loanname", "Car, boat and more");
            store.WriteText("Recent File List", "File1", "/home/user/plan one.tmd");
            store.WriteInt("age", "age", -7);
            store.Sync();
        }
        QSettingsStore store(path);
        QCOMPARE(store.GetText("Name", "Name", "x"), std::string("Zoë Brontë"));
        QCOMPARE(store.GetText("user", "usernetworth", "error"), std::string("-250075"));
        QCOMPARE(store.GetText("user", "UserBoat", "error"), std::string());
        QCOMPARE(store.GetText("name", "loanname", "x"), std::string("Car, boat and more"));
        QCOMPARE(store.GetText("recent file list", "file1", "x"),
            std::string("/home/user/plan one.tmd"));
        QCOMPARE(store.GetInt("age", "age", 0), -7);
    }

    void missingOrForeignValuesGiveTheDefault()
    {
        QSettingsStore store(path);
        store.WriteText("Main", "background", "yes");
        QCOMPARE(store.GetInt("Main", "background", 1), 1);
        QCOMPARE(store.GetInt("Main", "nothing", 5), 5);
        QCOMPARE(store.GetText("nowhere", "nothing", "error"), std::string("error"));
    }

    void userStoreLivesInTheCompanyFolder()
    {
        QSettingsStore store;
        QVERIFY2(store.FileName().endsWith(QStringLiteral("Quennick Technologies/Tallymere.conf")),
            qPrintable(store.FileName()));
        QCOMPARE(QSettingsStore::UserFileName(), store.FileName());
    }

    // The spellings a file already has when it is opened, nested groups included.
    void namesInTheFileKeepTheirSpelling()
    {
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[MAIN]\nFirst=1\n\n[Deep]\nA\\b=2\n");
        }
        {
            QSettingsStore store(path);
            QCOMPARE(store.ReadInt("main", "first"), std::optional<std::int32_t>(1));
            QCOMPARE(store.ReadInt("deep", "a"), std::nullopt);
            store.WriteInt("main", "FIRST", 3);
            store.WriteInt("deep", "c", 4);
            store.Sync();
        }
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.allKeys(),
            (QStringList { QStringLiteral("Deep/A/b"), QStringLiteral("Deep/c"),
                QStringLiteral("MAIN/First") }));
        QCOMPARE(file.value(QStringLiteral("MAIN/First")).toInt(), 3);
    }

    // A save that finds every value as the file holds it leaves the file alone (a comment
    // in it would not survive a rewrite); one changed value rewrites it.
    void unchangedValuesLeaveTheFileAlone()
    {
        const QByteArray original = "; kept\n[main]\nfirst=1\nname=\"Car, boat\"\nempty=\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(original);
        }
        const auto contents = [this] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        {
            QSettingsStore store(path);
            store.WriteInt("Main", "First", 1);
            store.WriteText("main", "name", "Car, boat");
            store.WriteText("main", "empty", "");
            store.Sync();
        }
        QCOMPARE(contents(), original);
        {
            QSettingsStore store(path);
            store.WriteInt("main", "first", 2);
            store.Sync();
        }
        QVERIFY(!contents().contains("; kept"));
        QCOMPARE(QSettingsStore(path).GetInt("main", "first", 0), 2);
    }

private:
    QTemporaryDir dir;
    QString path;
    int counter = 0;
};

QTEST_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
