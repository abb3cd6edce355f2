#include "ui/platform/services/QSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <future>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tallymere;

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so the names go store1.conf,
    // store2.conf and on, and no run meets a file left by an earlier one.
    void init() { path = dir.filePath(QStringLiteral("store%1.conf").arg(++counter)); }

    // The first spelling wins: the later writes to "main" and "First" land in "Main" and "first",
    // so the file ends with one group, two keys and the value 2.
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
        // Sorted so that the comparison does not rest on the order in which the keys are handed
        // out.
        keys.sort();
        QCOMPARE(keys, (QStringList { QStringLiteral("cdir"), QStringLiteral("first") }));
        QCOMPARE(file.value(QStringLiteral("first")).toInt(), 2);
    }

    // The values are ones an INI file can spoil: letters outside ASCII, an empty text, commas that
    // QSettings reads as list separators when unquoted, blanks in a group name, and a negative
    // number.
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
        // The default "error" tells an empty value that was kept from one that was lost.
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
        // The key exists but "yes" is no number, so the default 1 comes back, just as for a
        // missing key.
        QCOMPARE(store.GetInt("Main", "background", 1), 1);
        QCOMPARE(store.GetInt("Main", "nothing", 5), 5);
        QCOMPARE(store.GetText("nowhere", "nothing", "error"), std::string("error"));
    }

    void userStoreLivesInTheCompanyFolder()
    {
        QSettingsStore store;
        // Only the end of the path is compared, because the folder above it depends on the user's
        // configuration.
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
            // QSettings takes a backslash in an INI key as a group separator, so this line is the
            // value b in the group A inside Deep, listed below as Deep/A/b.
            file.write("[MAIN]\nFirst=1\n\n[Deep]\nA\\b=2\n");
        }
        {
            QSettingsStore store(path);
            QCOMPARE(store.ReadInt("main", "first"), std::optional<std::int32_t>(1));
            // Here "a" folds to a group on the way to b, not to a value, so there is nothing to
            // read.
            QCOMPARE(store.ReadInt("deep", "a"), std::nullopt);
            store.WriteInt("main", "FIRST", 3);
            store.WriteInt("deep", "c", 4);
            store.Sync();
        }
        QSettings file(path, QSettings::IniFormat);
        // FIRST changed the existing First instead of adding a second key, and the new key c
        // joined the group under the file's spelling, Deep.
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
        // Reads the raw bytes, since a comparison through QSettings would miss the comment line. A
        // file that cannot be opened gives empty bytes, which differ from the original.
        const auto contents = [this] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        {
            QSettingsStore store(path);
            // Spelt differently from the file on purpose: a write that matches after folding must
            // still count as unchanged.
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

    // A value typed by hand with commas is a list to QSettings; the store keeps its text
    // and, when the file is written, writes it as QSettings writes that text.
    void valueWithCommasKeepsItsText_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("read by the store")
            << QByteArray("[name]\nname=a, b, c\n")
            << QByteArray("[main]\nfirst=1\n\n[name]\nname=\"a, b, c\"\n");
        QTest::newRow("left to QSettings")
            << QByteArray("; by hand\n[name]\nname=a, b, c\n")
            << QByteArray("[main]\nfirst=1\n\n[name]\nname=\"a, b, c\"\n");
    }
    void valueWithCommasKeepsItsText()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        {
            QSettingsStore store(path);
            QCOMPARE(store.GetText("name", "name", "x"), std::string("a, b, c"));
            store.WriteText("name", "name", store.GetText("name", "name", ""));
            store.WriteInt("main", "first", 1);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("name/name")),
            QVariant(QStringLiteral("a, b, c")));
    }

    // Another program writes the file during the run: a save sets this run's values in
    // the file as it is now, as QSettings' own save does, byte for byte.
    void saveMergesWithTheFileAsItIsNow_data()
    {
        QTest::addColumn<QByteArray>("outside"); // appended to the file by another program
        QTest::addColumn<QString>("added"); // the section of its key "added"
        QTest::newRow("a new key") << QByteArray("\n[zz]\nadded=yes\n") << "zz";
        QTest::newRow("a new spelling of a section")
            << QByteArray("\n[MAIN]\nadded=yes\n") << "MAIN";
        QTest::newRow("a key this run wrote too")
            << QByteArray("\n[zz]\nadded=yes\n[Main2]\nfirst=9\n") << "zz";
        QTest::newRow("a comment, left to QSettings")
            << QByteArray("\n; by hand\n[zz]\nadded=yes\n") << "zz";
    }
    void saveMergesWithTheFileAsItIsNow()
    {
        QFETCH(QByteArray, outside);
        QFETCH(QString, added);
        const QByteArray original = "[main]\nfirst=1\nsecond=1\n";
        const QString other = path + QStringLiteral(".qsettings");
        const auto contents = [](const QString& file) {
            QFile in(file);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        };
        const auto put = [](const QString& file, const QByteArray& bytes) {
            QFile out(file);
            return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
        };
        QVERIFY(put(path, original) && put(other, original));
        QSettingsStore store(path);
        QSettings settings(other, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("main/first")).toInt(), 1);
        store.WriteInt("main", "first", 2);
        store.WriteInt("Main2", "first", 2);
        settings.setValue(QStringLiteral("main/first"), 2);
        settings.setValue(QStringLiteral("Main2/first"), 2);
        QVERIFY(put(path, original + outside) && put(other, original + outside));
        QVERIFY(store.Sync().ok);
        settings.sync();
        QCOMPARE(contents(path), contents(other));
        QCOMPARE(store.GetText(added.toStdString(), "added", ""), std::string("yes"));
        QSettings saved(path, QSettings::IniFormat);
        QCOMPARE(saved.value(added + QStringLiteral("/added")).toString(), QStringLiteral("yes"));
        QCOMPARE(saved.value(QStringLiteral("main/first")).toString(), QStringLiteral("2"));
        QCOMPARE(saved.value(QStringLiteral("Main2/first")).toString(), QStringLiteral("2"));
    }

    // A key removed in the run is gone from the file after the save, even when another
    // program wrote the file meanwhile, and what that program added stays: the same file,
    // byte for byte, as QSettings' remove and sync make.
    void removedKeyLeavesTheFileAsQSettingsRemovesIt_data()
    {
        QTest::addColumn<QByteArray>("original");
        // The file another program wrote meanwhile through QSettings, if any.
        QTest::addColumn<QByteArray>("meanwhile");
        QTest::addColumn<QStringList>("removed"); // section/key, removed in that order
        const QByteArray main = "[main]\nfirst=1\nsecond=1\n\n[zeta]\nz=1\n";
        const QByteArray added = main + "\n[zz]\nadded=yes\n";
        QTest::newRow("file unchanged") << main << QByteArray() << QStringList { "main/second" };
        QTest::newRow("a key added meanwhile") << main << added << QStringList { "main/second" };
        QTest::newRow("a section emptied")
            << main << added << QStringList { "main/first", "main/second" };
        QTest::newRow("removed meanwhile too")
            << main << QByteArray("[main]\nfirst=1\n\n[zeta]\nz=1\n\n[zz]\nadded=yes\n")
            << QStringList { "main/second" };
        QTest::newRow("every key")
            << main << QByteArray() << QStringList { "main/first", "main/second", "zeta/z" };
        QTest::newRow("left to QSettings")
            << QByteArray("; note\n") + main << QByteArray("; note\n") + added
            << QStringList { "main/second" };
        QTest::newRow("left to QSettings meanwhile")
            << main << QByteArray("; note\n") + added << QStringList { "main/second" };
    }
    void removedKeyLeavesTheFileAsQSettingsRemovesIt()
    {
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, meanwhile);
        QFETCH(QStringList, removed);
        const QString other = path + QStringLiteral(".qsettings");
        const auto contents = [](const QString& file) {
            QFile in(file);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        };
        const auto put = [](const QString& file, const QByteArray& bytes) {
            QFile out(file);
            return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
        };
        QVERIFY(put(path, original) && put(other, original));
        QSettingsStore store(path);
        QSettings settings(other, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("main/first")).toInt(), 1);
        // A key the file never held is not removed: nothing for a save to do.
        store.Remove("nowhere", "none");
        QVERIFY(store.Sync().ok);
        QCOMPARE(contents(path), original);
        for (const QString& key : removed) {
            const QStringList parts = key.split(QLatin1Char('/'));
            // Spelt otherwise than the file: names fold case.
            store.Remove(parts[0].toUpper().toStdString(), parts[1].toStdString());
            QVERIFY(!store.ReadText(parts[0].toStdString(), parts[1].toStdString()));
            settings.remove(key);
        }
        if (!meanwhile.isEmpty())
            QVERIFY(put(path, meanwhile) && put(other, meanwhile));
        QVERIFY(store.Sync().ok);
        settings.sync();
        QCOMPARE(contents(path), contents(other));
        QSettings saved(path, QSettings::IniFormat);
        for (const QString& key : removed)
            QVERIFY2(!saved.contains(key), qPrintable(key));
        if (!meanwhile.isEmpty())
            QCOMPARE(saved.value(QStringLiteral("zz/added")).toString(), QStringLiteral("yes"));
        // Written again after its removal, a key comes back.
        store.WriteInt("main", "second", 3);
        QVERIFY(store.Sync().ok);
        QCOMPARE(
            QSettings(path, QSettings::IniFormat).value(QStringLiteral("main/second")).toInt(), 3);
    }

    void savesAsQSettingsWould_data()
    {
        // Each row is the text both files start with, from nothing at all to text with a comment
        // and an unquoted list.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("new file") << QByteArray();
        QTest::newRow("out of order")
            << QByteArray("[zeta]\nb=1\na=2\n[main]\nfirst=7\n[empty]\n[General]\ntop=1\n");
        QTest::newRow("escaped") << QByteArray(
            "[Recent%20File%20List]\nFile1=\"/home/a b/plan, one.tmd\"\n[main]\ncdir=C:\\\\x\n");
        QTest::newRow("left to QSettings") << QByteArray("; note\n[main]\nfirst=1\nlist=a,b\n");
    }

    // The same writes through the store and through QSettings give the same file (names
    // spelt as the file has them: folding is the store's own).
    void savesAsQSettingsWould()
    {
        QFETCH(QByteArray, text);
        const QString other = path + QStringLiteral(".qsettings");
        // Both files get the same starting bytes, so a difference at the end can come only from
        // the two writers.
        for (const QString& file : { path, other }) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text);
        }
        {
            // No Sync here: the store has to save when its block ends, as QSettings does in the
            // next block.
            QSettingsStore store(path);
            store.WriteInt("main", "first", 2);
            // Blanks at the ends and a comma need quotes; the "@" in the next value needs
            // escaping, because QSettings marks its typed values with it.
            store.WriteText("Recent File List", "File2", " a, b ");
            store.WriteText("zeta", "c", "@home");
            store.WriteText("Amortization", "Title", "Zoë\tBrontë");
        }
        {
            QSettings settings(other, QSettings::IniFormat);
            settings.setValue(QStringLiteral("main/first"), 2);
            settings.setValue(QStringLiteral("Recent File List/File2"), QStringLiteral(" a, b "));
            settings.setValue(QStringLiteral("zeta/c"), QStringLiteral("@home"));
            settings.setValue(QStringLiteral("Amortization/Title"), QStringLiteral("Zoë\tBrontë"));
        }
        const auto contents = [](const QString& file) {
            QFile in(file);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        };
        QCOMPARE(contents(path), contents(other));
    }

    // A FIFO or a read-only file at the store's name is never waited on and never
    // replaced; the store then holds only what this run wrote.
    void specialFilesStayAsTheyAre()
    {
        // Nobody holds the other end of this FIFO, so a plain blocking open for reading would hang
        // the test.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        {
            QSettingsStore store(path);
            store.WriteInt("main", "first", 2);
            QCOMPARE(store.ReadInt("main", "first"), std::optional<std::int32_t>(2));
        }
        struct stat info
        {
        };
        // lstat looks at the name without opening it, so the check cannot block; a file saved over
        // the FIFO would fail S_ISFIFO.
        QVERIFY(::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode));

        // Called by hand for a new path, as the old name is still taken by the FIFO.
        init();
        const QByteArray original = "[main]\nfirst=1\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(original);
        }
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        {
            QSettingsStore store(path);
            // A read-only file is still read, so the value 1 is seen; the 2 written next must not
            // reach the disk.
            QCOMPARE(store.ReadInt("main", "first"), std::optional<std::int32_t>(1));
            store.WriteInt("main", "first", 2);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), original);
    }

    // A save the system refuses names the file and the reason, leaves the file as it was
    // and keeps the values, which the next save that may write puts in the file.
    void failedSaveSaysWhyAndKeepsTheValues_data()
    {
        QTest::addColumn<bool>("full"); // else an unwritable folder behind a link
        QTest::addColumn<bool>("bySettings"); // a file only QSettings reads
        QTest::newRow("file system full") << true << false;
        QTest::newRow("unwritable folder behind a link") << false << false;
        QTest::newRow("file system full, file left to QSettings") << true << true;
        QTest::newRow("unwritable folder, file left to QSettings") << false << true;
    }
    void failedSaveSaysWhyAndKeepsTheValues()
    {
        QFETCH(bool, full);
        QFETCH(bool, bySettings);
        const QString real = dir.filePath(QStringLiteral("real%1").arg(counter));
        const QString linked = dir.filePath(QStringLiteral("linked%1").arg(counter));
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QFile::link(real, linked));
        path = linked + QStringLiteral("/Tallymere.conf");
        const QByteArray original
            = bySettings ? "; by hand\n[main]\nfirst=1\n" : "[main]\nfirst=1\n";
        const auto contents = [this] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray folderName = QFile::encodeName(real);
        // root writes any folder: it gets a file system that is read-only instead, and a
        // full one of two pages (the file and QSettings' lock fill it). Without root a
        // limit on the size of a file stands in for the full disk; it would cut the copy
        // QSettings writes for the store as well.
        const bool mounted = ::geteuid() == 0;
        if (full && bySettings && !mounted)
            QSKIP("no small file system to fill");
        if (mounted
            && ::mount("tmpfs", folderName.constData(), "tmpfs", 0, full ? "size=8k" : "size=64k")
                != 0)
            QSKIP("no file system to mount");
        struct Unmount
        {
            const QByteArray& folder;
            bool mounted;
            ~Unmount()
            {
                if (mounted)
                    ::umount(folder.constData());
            }
        } unmount { folderName, mounted };
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(original);
        }
        QSettingsStore store(path);
        store.WriteText("main", "name", std::string(4000, 'x'));

        rlimit before {};
        int expected = EFBIG;
        if (full && mounted) {
            expected = ENOSPC;
            QLockFile fill(path + QStringLiteral(".lock")); // as QSettings' lock would
            QVERIFY(fill.tryLock(0));
            fill.unlock();
        } else if (full) {
            QVERIFY(::getrlimit(RLIMIT_FSIZE, &before) == 0);
            const rlimit small { 1024, before.rlim_max };
            std::signal(SIGXFSZ, SIG_IGN);
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        } else if (mounted) {
            expected = EROFS;
            QVERIFY(
                ::mount(nullptr, folderName.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr)
                == 0);
        } else {
            expected = EACCES;
            QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::ExeOwner));
        }
        const StoreSaveOutcome failed = store.Sync();
        if (full && mounted)
            ::mount(nullptr, folderName.constData(), nullptr, MS_REMOUNT, "size=64k");
        else if (full)
            ::setrlimit(RLIMIT_FSIZE, &before);
        else if (mounted)
            ::mount(nullptr, folderName.constData(), nullptr, MS_REMOUNT, nullptr);
        else
            QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!failed.ok);
        QCOMPARE(QString::fromStdString(failed.file), path);
        QCOMPARE(failed.reason, std::string(std::strerror(expected)));
        QCOMPARE(contents(), original);
        QCOMPARE(store.GetText("main", "name", "").size(), std::size_t(4000));

        QVERIFY(store.Sync().ok);
        QVERIFY(contents().startsWith("[main]\nfirst=1\nname=xxxx"));
    }

    // A lock that is not a regular file, planted after the store was read, fails the save
    // at once (it is never opened), for the file the store holds and for one QSettings
    // holds; the next save after it is gone writes the values.
    void saveLockThatIsNotARegularFileFailsTheSave_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("fifo"); // else a link to a lock elsewhere
        QTest::newRow("fifo") << QByteArray("[main]\nfirst=1\n") << true;
        QTest::newRow("link") << QByteArray("[main]\nfirst=1\n") << false;
        QTest::newRow("fifo, file left to QSettings")
            << QByteArray("; a\n[main]\nfirst=1\n") << true;
    }
    void saveLockThatIsNotARegularFileFailsTheSave()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, fifo);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        QSettingsStore store(path);
        store.WriteInt("main", "first", 2);
        const QByteArray lock = QFile::encodeName(path + QStringLiteral(".lock"));
        QVERIFY(fifo ? ::mkfifo(lock.constData(), 0600) == 0
                     : ::symlink(QFile::encodeName(path + QStringLiteral(".other")).constData(),
                           lock.constData())
                    == 0);
        // A save that opened the FIFO would never return: the test ends rather than hang.
        auto saving = std::async(std::launch::async, [&store] { return store.Sync(); });
        if (saving.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            qCritical("the save waits on the lock");
            std::_Exit(1);
        }
        const StoreSaveOutcome failed = saving.get();
        QVERIFY(!failed.ok);
        QVERIFY2(
            QString::fromStdString(failed.reason).contains(QStringLiteral("is not a regular file")),
            failed.reason.c_str());
        QVERIFY(::unlink(lock.constData()) == 0);
        QVERIFY(store.Sync().ok);
        QCOMPARE(
            QSettings(path, QSettings::IniFormat).value(QStringLiteral("main/first")).toInt(), 2);
    }

private:
    QTemporaryDir dir;
    QString path;
    int counter = 0;
};

QTEST_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
