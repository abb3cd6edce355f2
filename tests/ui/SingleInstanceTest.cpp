/*
 * Checks what happens when the program is started more than once and when its store or lock files
 * are held, linked or of the wrong kind. Many tests launch the real program as child processes,
 * wait for its socket, launch further starts and read the store after SIGTERM. Others run the
 * listener, the lock or the application in this process, some against raw Unix sockets that play a
 * silent, broken or vanished peer. A socket file shows only that listening has begun; where a test
 * needs the program fully up, it first launches a bare start and waits until that has been
 * answered.
 */
#include "ui/platform/services/SingleInstance.h"
#include "core/document/ConfigStore.h"
#include "core/document/DocumentFile.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/MainFrame.h"
#include "ui/app/TipDlg.h"
#include "ui/platform/services/QSettingsStore.h"
#include "ui/platform/services/StoreLock.h"

#include "TestHelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace tallymere;

// Starts of the program itself, as separate processes, each test with a configuration
// and runtime folder of its own so it never meets the user's program or another test.
class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Assigning the new folder deletes the one of the test before, whose programs cleanup has
        // ended by then.
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(root->isValid());
        QVERIFY(QDir().mkpath(Runtime()));
        // Rights for the owner alone are needed: in a folder that others may enter, a start
        // refuses the lock and runs on its own, and nothing would be handed over.
        QFile::setPermissions(Runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QDir().mkpath(root->filePath(QStringLiteral("cfg"))));
    }
    void cleanup()
    {
        // A failed check leaves a test at once, perhaps with programs still running. They are
        // killed and waited for here, so none lives on into the next test.
        for (auto& program : programs) {
            if (program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished(5000);
            }
        }
        programs.clear();
    }

    void unknownSwitchIsRefusedOnOneLine()
    {
        QProcess& program = Launch({ QStringLiteral("-bogus"), QStringLiteral("plan.tmd") });
        QVERIFY(program.waitForFinished(10000));
        // 2 stands for a command line that was not understood; a print request that fails ends
        // with 1.
        QCOMPARE(program.exitCode(), 2);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
            QStringLiteral("tallymere: unknown option -bogus\n"));
        // The switch is refused before the store is touched, so not even an empty settings file is
        // made.
        QVERIFY(!QFile::exists(StoreFile()));
    }

    void secondStartHandsItsDocumentToTheFirst()
    {
        NoTipAtStart();
        const QString first = WriteDocument(QStringLiteral("first.tmd"), 1111.11);
        const QString second = WriteDocument(QStringLiteral("second.tmd"), 2222.22);

        QProcess& running = Launch({ first });
        QVERIFY(WaitForSocket());
        // Given as the file manager gives it, relative to the start's own folder.
        QProcess& later = Launch({ QStringLiteral("second.tmd") }, root->path());
        QVERIFY(later.waitForFinished(10000));
        QCOMPARE(later.exitCode(), 0);
        // A start without a document is handed over as well, and it must leave the document that
        // is open alone: the store below still holds the second one.
        QProcess& bare = Launch({});
        QVERIFY(bare.waitForFinished(10000));
        QCOMPARE(bare.exitCode(), 0);
        QCOMPARE(running.state(), QProcess::Running);

        // On SIGTERM the program saves its document to the store as it ends, so the store is read
        // after this.
        QCOMPARE(Terminate(running), 0);
        QSettingsStore store(StoreFile());
        // Amounts are stored as text in hundredths: 2222.22 becomes 222222.
        QCOMPARE(store.GetText("Principal", "mainPrincipal", ""), std::string("222222"));
        // The newest file comes first, with its full path, although the later start was given a
        // bare name. It must have been resolved against that start's own folder, not the running
        // program's.
        QCOMPARE(store.GetText("Recent File List", "File1", ""), second.toStdString());
        QCOMPARE(store.GetText("Recent File List", "File2", ""), first.toStdString());
    }

    // A print run handed over prints the file's report and changes nothing else: the
    // running program keeps its document, and its store never holds the file's figures.
    // The start that asked ends with the outcome.
    void handedOverPrintRequestPrintsInTheRunningProgram()
    {
        NoTipAtStart();
        const QString mine = WriteDocument(QStringLiteral("mine.tmd"), 1111.11);
        const QString document = WriteDocument(QStringLiteral("plan.tmd"), 3333.33);
        const QString pdf = root->filePath(QStringLiteral("plan.pdf"));

        QProcess& running = Launch({ mine });
        QVERIFY(WaitForSocket());
        QProcess& later = Launch({ QStringLiteral("-p"), document });
        QVERIFY(later.waitForFinished(20000));
        QCOMPARE(later.exitCode(), 0);
        // The test machine has no printer: the report is beside the document when the
        // start that asked ends, and it says where.
        QVERIFY(QFile::exists(pdf));
        QVERIFY(QString::fromLocal8Bit(later.readAllStandardError()).contains(pdf));

        QProcess& noPrinter
            = Launch({ QStringLiteral("-pt"), document, QStringLiteral("No Such Printer") });
        // The running program finds out that there is no such printer, but the message and the
        // exit code 1 must come from the start that asked.
        QVERIFY(noPrinter.waitForFinished(20000));
        QCOMPARE(noPrinter.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(noPrinter.readAllStandardError()),
            QStringLiteral("tallymere: There is no printer named No Such Printer.\n"));

        QCOMPARE(running.state(), QProcess::Running);
        QCOMPARE(Terminate(running), 0);
        QSettingsStore store(StoreFile());
        // 111111 is the 1111.11 of mine.tmd; 333333 would mean that the printed file had taken its
        // place.
        QCOMPARE(store.GetText("Principal", "mainPrincipal", ""), std::string("111111"));
        QCOMPARE(store.GetText("Recent File List", "File1", ""), mine.toStdString());
        QCOMPARE(store.GetText("Recent File List", "File2", ""), std::string());
    }

    void startsAtTheSameMomentLeaveOneProgram()
    {
        NoTipAtStart();
        QList<QProcess*> starts;
        for (int i = 0; i < 3; ++i)
            starts << &Launch({});
        // Counts the starts that ended with 0, so one that crashed or reported an error does not
        // pass for one that was handed over.
        const auto ended = [&] {
            int count = 0;
            for (QProcess* p : starts)
                count += p->state() == QProcess::NotRunning && p->exitCode() == 0 ? 1 : 0;
            return count;
        };
        QTRY_COMPARE_WITH_TIMEOUT(ended(), 2, 20000);
        // Two starts must stay ended and the third must stay up; the wait gives a third one that
        // ends late time to show itself.
        QTest::qWait(300);
        QCOMPARE(ended(), 2);
        for (QProcess* p : starts) {
            if (p->state() == QProcess::Running)
                QCOMPARE(Terminate(*p), 0);
        }
    }

    void socketLeftByAKilledProgramIsReplaced()
    {
        NoTipAtStart();
        QProcess& killed = Launch({});
        QVERIFY(WaitForSocket());
        // Answered once the program runs, the store long taken.
        QProcess& answered = Launch({});
        QVERIFY(answered.waitForFinished(20000));
        QCOMPARE(answered.exitCode(), 0);
        // QProcess::kill sends SIGKILL, which a program cannot handle, so nothing is tidied up.
        killed.kill();
        QVERIFY(killed.waitForFinished(10000));
        // What the killed program leaves: its socket and its hold on the store.
        const QString socket = SocketFile();
        QVERIFY(!socket.isEmpty());
        QVERIFY(QFile::exists(StoreLock::LockFileName(StoreFile())));
        // The socket's file is still there but nobody listens behind it, which is how a later
        // start can tell that it was left over.
        QVERIFY(!Connects(socket));

        const QString document = WriteDocument(QStringLiteral("after.tmd"), 3333.33);
        QProcess& next = Launch({ document });
        // The old file would satisfy WaitForSocket at once, so here a connection is tried until
        // the new program answers.
        QTRY_VERIFY_WITH_TIMEOUT(Connects(socket), 20000);
        QProcess& bare = Launch({});
        QVERIFY(bare.waitForFinished(10000));
        QCOMPARE(bare.exitCode(), 0);

        QCOMPARE(Terminate(next), 0);
        QSettingsStore store(StoreFile());
        // Shows that the new program also took over the dead one's hold on the store, since it
        // could save.
        QCOMPARE(store.GetText("Principal", "mainPrincipal", ""), std::string("333333"));
    }

    // The running program is this test process; the second start is the program.
    void handedOverDocumentWaitsWhileAFormIsOpen()
    {
        // The folders the program finds its socket by, for this test only.
        struct Environment
        {
            QByteArray name, before;
            bool was;
            // The initialisers run before the body, so before and was hold the state from before
            // the change.
            Environment(const char* variable, const QString& value)
                : name(variable)
                , before(qgetenv(variable))
                , was(qEnvironmentVariableIsSet(variable))
            {
                qputenv(variable, value.toLocal8Bit());
            }
            // A variable that was not set is removed again and not left behind with an empty
            // value.
            ~Environment() { was ? qputenv(name, before) : qunsetenv(name); }
        };
        // The same two folders that Launch gives to a child, so that this process and the second
        // start arrive at the same socket.
        const Environment runtime("XDG_RUNTIME_DIR", Runtime());
        const Environment config("XDG_CONFIG_HOME", root->filePath(QStringLiteral("cfg")));
        QCoreApplication::setOrganizationName(QStringLiteral("Quennick Technologies"));
        QCoreApplication::setApplicationName(QStringLiteral("Tallymere"));
        SingleInstance server(SingleInstance::ServerName());
        // First means that this process now listens, so the start launched below finds it and not
        // another program.
        QCOMPARE(server.Start({}, true), SingleInstance::Outcome::First);

        MemoryConfigStore store;
        store.WriteInt("Tip", "StartUp", 1);
        CCorvaleApp app(store);
        // Requests are passed on by the test itself here, because the application object was made
        // without the program's own start-up.
        connect(&server, &SingleInstance::RequestReceived, &app, &CCorvaleApp::OnShellRequest);
        QVERIFY(app.InitInstance({}));
        const double before = app.Document().mainPrincipal;
        const QString document = WriteDocument(QStringLiteral("waiting.tmd"), 4444.44);

        QDialog form(app.Frame());
        QProcess& later = Launch({ document });
        int laterExit = -1;
        QString titleWhileOpen;
        double principalWhileOpen = 0;
        // The second start ends as soon as its request is accepted, without waiting for the form.
        // The title is read 300 ms after that, when a document opened too early would already
        // show.
        connect(&later, &QProcess::finished, &form, [&](int code) {
            laterExit = code;
            QTimer::singleShot(300, &form, [&] {
                titleWhileOpen = app.Frame()->windowTitle();
                principalWhileOpen = app.Document().mainPrincipal;
                form.reject();
            });
        });
        // Ends the form if the second start never finishes; laterExit is then still -1 and the
        // test fails instead of hanging.
        QTimer::singleShot(20000, &form, &QDialog::reject);
        form.exec();

        QCOMPARE(laterExit, 0);
        QCOMPARE(titleWhileOpen, QStringLiteral("Untitled - Tallymere"));
        QCOMPARE(principalWhileOpen, before);
        // The document is opened from the event loop some time after the form has closed, hence
        // the polling.
        QTRY_COMPARE(app.Frame()->windowTitle(), QStringLiteral("waiting.tmd - Tallymere"));
        QCOMPARE(app.Document().mainPrincipal, 4444.44);
        app.Frame()->close();
    }

    // Ending the program cancels the open form; documents handed over before or while
    // the window closes are not opened.
    void terminationLeavesHandedOverDocumentsClosed()
    {
        MemoryConfigStore store;
        store.WriteInt("Tip", "StartUp", 1);
        CCorvaleApp app(store);
        QVERIFY(app.InitInstance({}));
        QSignalSpy finished(&app, &CCorvaleApp::Finished);
        ShellRequest waiting;
        waiting.kind = ShellRequest::Kind::Open;
        waiting.path = WriteDocument(QStringLiteral("waiting.tmd"), 6666.66).toStdString();
        // Copied from the first request to keep its kind; only the path differs.
        ShellRequest late = waiting;
        late.path = WriteDocument(QStringLiteral("late.tmd"), 7777.77).toStdString();

        QDialog form(app.Frame());
        // Both calls come while the form is open, the request before the signal. The request is
        // therefore already waiting when the program is told to end, and must be dropped.
        QTimer::singleShot(0, &form, [&] {
            app.OnShellRequest(waiting);
            app.OnTerminateSignal();
        });
        QCOMPARE(form.exec(), int(QDialog::Rejected));
        app.OnShellRequest(late);
        QCOMPARE(app.Frame()->windowTitle(), QStringLiteral("Untitled - Tallymere"));
        QTRY_COMPARE(finished.count(), 1);
        // Asked again after the event loop has turned, when a request that was merely put off
        // would have been carried out.
        QCOMPARE(app.Frame()->windowTitle(), QStringLiteral("Untitled - Tallymere"));
        // 15000000 is 150,000.00 in hundredths, the principal of the untouched document; the first
        // file would have given 666666.
        QCOMPARE(store.GetText("Principal", "mainPrincipal", ""), std::string("15000000"));
    }

    // What a program killed the moment it made the lock file leaves: an empty file.
    void emptyStoreLockFileIsTakenOver()
    {
        QVERIFY(QDir().mkpath(QFileInfo(StoreFile()).path()));
        QFile empty(StoreLock::LockFileName(StoreFile()));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        StoreLock lock(StoreFile());
        QVERIFY(lock.TryLock(0));

        StoreLock other(StoreFile());
        // A second lock object is refused while the first holds the file, which shows that the
        // first one really took it.
        QVERIFY(!other.TryLock(0));
    }

    // A lock made on another computer names a process no one here can look for: it is
    // taken over once its file is older than the bound, and one that is held is kept
    // young by its holder.
    void lockFromAnotherComputerIsTakenOverOnceOld_data()
    {
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<int>("access");
        QTest::newRow("a minute old") << 60 << int(StoreAccess::InUse);
        // The ages lie a minute to either side of the bound, so the time the test itself takes
        // cannot tip a case over.
        QTest::newRow("just under the bound")
            << StoreLock::kOtherHostStaleSeconds - 60 << int(StoreAccess::InUse);
        QTest::newRow("past the bound")
            << StoreLock::kOtherHostStaleSeconds + 60 << int(StoreAccess::Writable);
    }
    void lockFromAnotherComputerIsTakenOverOnceOld()
    {
        QFETCH(int, ageSeconds);
        QFETCH(int, access);
        QVERIFY(QDir().mkpath(QFileInfo(StoreFile()).path()));
        const QString lockFile = StoreLock::LockFileName(StoreFile());
        {
            QFile file(lockFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The last line names a computer that is not this one, so whether process 4242 exists
            // here says nothing about the holder.
            file.write("4242\nTallymere\nelsewhere.example\n");
        }
        const auto setAge = [&lockFile](int seconds) {
            const timespec then { std::time(nullptr) - seconds, 0 };
            // utimensat takes the access time first and the modification time second; both are set
            // to the same past moment.
            const timespec times[2] = { then, then };
            return utimensat(AT_FDCWD, QFile::encodeName(lockFile).constData(), times, 0) == 0;
        };
        QVERIFY(setAge(ageSeconds));
        StoreLock lock(StoreFile());
        QCOMPARE(int(lock.Take(0)), access);
        if (access == int(StoreAccess::InUse)) {
            QCOMPARE(lock.ProblemFile(), lockFile);
            return;
        }
        // The lock is now our own. Ageing it to twice the bound stands for a long run, after which
        // Refresh must bring the file's time back to within a minute of now, or another computer
        // could take the lock over.
        QVERIFY(setAge(2 * StoreLock::kOtherHostStaleSeconds));
        lock.Refresh();
        QVERIFY(QFileInfo(lockFile).lastModified().secsTo(QDateTime::currentDateTime()) < 60);
    }

    void storeHeldByAnotherProgramIsNeverWritten()
    {
        NoTipAtStart();
        // Taken after NoTipAtStart, which writes the store, and held until the end of the test, so
        // the program launched below finds the store in use.
        StoreLock held(StoreFile());
        QVERIFY(held.TryLock(0));
        const QByteArray before = StoreBytes();
        const QString document = WriteDocument(QStringLiteral("other.tmd"), 5555.55);

        QProcess& readOnly = Launch({ document });
        QVERIFY(WaitForSocket());
        // Answered only once the program runs, its message on screen.
        QProcess& bare = Launch({});
        QVERIFY(bare.waitForFinished(20000));
        QCOMPARE(bare.exitCode(), 0);
        // The program must obey SIGTERM even while its message is waiting for an answer.
        QCOMPARE(Terminate(readOnly), 0);
        // Compared byte for byte, so neither the document, the recent files nor any other setting
        // may have reached the file.
        QCOMPARE(StoreBytes(), before);
    }

    void readOnlyStartSaysSoOnceAndKeepsItsWritesInMemory()
    {
        MemoryConfigStore user;
        user.WriteInt("Tip", "StartUp", 1);
        user.WriteText("Principal", "mainPrincipal", "100000");
        // A copy taken before the run, to be compared with the same store at the end.
        const auto before = user.entries();
        ReadOnlyStore store(user);
        test::ModalAnswerer answerer;
        CCorvaleApp app(store);
        // Said before InitInstance, because the message appears during the start.
        app.SetStoreReadOnly(StoreAccess::InUse);
        QVERIFY(app.InitInstance({}));
        QCOMPARE(answerer.count(), 1);
        QVERIFY(answerer.texts().first().contains(QStringLiteral("will not save")));

        app.Document().mainPrincipal = 5.25;
        app.SaveDocumentToStore();
        // The run reads back its own write, 5.25 as 525, although the user's store below still
        // says 100000.
        QCOMPARE(store.GetText("Principal", "mainPrincipal", ""), std::string("525"));
        // A removal, too, is the run's own: the key reads as missing until written again.
        store.Remove("tip", "startup");
        // 7 is the default handed in: the user's store still holds 1, so the removal has to be
        // remembered and hide that value.
        QCOMPARE(store.GetInt("Tip", "StartUp", 7), 7);
        store.WriteInt("Tip", "StartUp", 0);
        QCOMPARE(store.GetInt("Tip", "StartUp", 7), 0);
        app.Frame()->close();
        // Closing writes this setting, and it too ends up in memory.
        QCOMPARE(store.GetInt("Main", "first", 0), 1);
        QVERIFY(user.entries() == before);
        // Closing the window does not show the message a second time.
        QCOMPARE(answerer.count(), 1);
    }

    // A store or lock that is not a regular file is never opened nor replaced. The store
    // may be a link to a regular file of the user's own; a lock is never a link.
    void specialStoreFilesLeaveTheStoreReadOnly_data()
    {
        QTest::addColumn<QString>("special"); // under the store's folder
        QTest::addColumn<QString>("kind"); // "fifo", or a link to "device", "file", "nothing"
        QTest::addColumn<int>("access");
        QTest::addColumn<bool>("storeReadable");
        const QString store = QStringLiteral("Tallymere.conf");
        const QString writer = QStringLiteral("Tallymere.conf.writer.lock");
        const QString save = QStringLiteral("Tallymere.conf.lock");
        // The expected answers follow from which file is at fault: an odd store cannot be read
        // either, while an odd lock leaves a store that can still be read but not written.
        const int special = int(StoreAccess::NotRegularFile);
        QTest::newRow("fifo store") << store << "fifo" << special << false;
        QTest::newRow("store linked to a device") << store << "device" << special << false;
        QTest::newRow("dangling store link")
            << store << "nothing" << int(StoreAccess::DanglingLink) << false;
        QTest::newRow("fifo writer lock") << writer << "fifo" << special << true;
        QTest::newRow("writer lock linked to a device") << writer << "device" << special << true;
        QTest::newRow("writer lock linked to a file") << writer << "file" << special << true;
        QTest::newRow("fifo save lock") << save << "fifo" << special << true;
        QTest::newRow("save lock linked to a file") << save << "file" << special << true;
    }
    void specialStoreFilesLeaveTheStoreReadOnly()
    {
        QFETCH(QString, special);
        QFETCH(QString, kind);
        QFETCH(int, access);
        QFETCH(bool, storeReadable);
        const QString file = QFileInfo(StoreFile()).dir().filePath(special);
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        const QString regular = root->filePath(QStringLiteral("elsewhere"));
        // The unnamed QFile closes again at the end of the statement and leaves an empty regular
        // file for the links to point to.
        QVERIFY(QFile(regular).open(QIODevice::WriteOnly));
        if (kind == QLatin1String("fifo"))
            QVERIFY(mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        else if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), file));
        else if (kind == QLatin1String("file"))
            QVERIFY(QFile::link(regular, file));
        else
            QVERIFY(QFile::link(root->filePath(QStringLiteral("gone")), file));
        StoreLock lock(StoreFile());
        // Opening a FIFO for reading normally waits for a writer, so the kind of file has to be
        // found out without such an open or this call would not return.
        QCOMPARE(int(lock.Take(0)), access);
        // The name is that of the odd file itself, not of what a link points to, so the message
        // can tell the user which one to look at.
        QCOMPARE(lock.ProblemFile(), file);
        QCOMPARE(lock.StoreReadable(), storeReadable);
        QVERIFY(!lock.IsHeld());
    }

    // A store linked to a regular file of the user's own is read and written through the
    // link, which stays; one linked to another user's file is not written.
    void storeLinkedToARegularFile_data()
    {
        QTest::addColumn<bool>("others");
        QTest::newRow("the user's own") << false;
        QTest::newRow("another user's") << true;
    }
    void storeLinkedToARegularFile()
    {
        QFETCH(bool, others);
        QVERIFY(QDir().mkpath(QFileInfo(StoreFile()).path()));
        const QString target = root->filePath(QStringLiteral("kept.conf"));
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[main]\nfirst=1\n");
        }
        if (others) {
            // Changing a file's owner needs root, so elsewhere this row is skipped.
            if (getuid() != 0)
                QSKIP("only root can give a file away");
            QVERIFY(chown(QFile::encodeName(target).constData(), 12345, 12345) == 0);
        }
        QVERIFY(QFile::link(target, StoreFile()));
        StoreLock lock(StoreFile());
        // A link alone is no obstacle; what decides is who owns the file behind it.
        QCOMPARE(lock.Take(0), others ? StoreAccess::OthersFile : StoreAccess::Writable);
        if (others) {
            QCOMPARE(lock.ProblemFile(), StoreFile());
            return;
        }
        {
            QSettingsStore store(StoreFile());
            QCOMPARE(store.GetInt("main", "first", 0), 1);
            store.WriteInt("main", "first", 2);
            // Sync reports the outcome of the write, and the inner block ends the store object
            // before the file is looked at again.
            QVERIFY(store.Sync().ok);
        }
        // A save that wrote a new file and renamed it onto the store's name would have put a plain
        // file in place of the link.
        QVERIFY(QFileInfo(StoreFile()).isSymLink());
        // Read by the target's own path, so the value must have gone through the link into that
        // file.
        QCOMPARE(
            QSettings(target, QSettings::IniFormat).value(QStringLiteral("main/first")).toInt(), 2);
    }

    void storeFolderThatCannotBeMadeIsNotWritable()
    {
        const QString folder = QFileInfo(StoreFile()).path();
        // A regular file where the folder should be stops it from being made even for root, whom
        // missing rights would not hold back.
        QFile inTheWay(folder);
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        StoreLock lock(StoreFile());
        QCOMPARE(lock.Take(0), StoreAccess::FolderNotWritable);
        // The folder is named here, not the store or a lock, since that is what the user has to
        // put right.
        QCOMPARE(lock.ProblemFile(), folder);
    }

    void fifoStoreStartsReadOnlyAndStaysAFifo()
    {
        QVERIFY(QDir().mkpath(QFileInfo(StoreFile()).path()));
        QVERIFY(mkfifo(QFile::encodeName(StoreFile()).constData(), 0600) == 0);
        // This switch starts the program without the tip. Turning the tip off in the store is not
        // possible here, because the store is a FIFO.
        QProcess& program = Launch({ QStringLiteral("-Embedding") });
        QVERIFY(WaitForSocket());
        // Answered only once the program runs, its message on screen.
        QProcess& bare = Launch({});
        QVERIFY(bare.waitForFinished(20000));
        QCOMPARE(Terminate(program), 0);
        struct stat info = {};
        QVERIFY(stat(QFile::encodeName(StoreFile()).constData(), &info) == 0);
        // Neither the start nor the exit may have put a regular file in its place.
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    // A FIFO put at the save lock while the program runs: the exit does not wait on it,
    // and says on standard error that the figures were not saved.
    void fifoSaveLockAfterTheStartLetsTheExitEnd()
    {
        NoTipAtStart();
        QProcess& program = Launch({});
        QVERIFY(WaitForSocket());
        // Answered only once the program runs.
        QProcess& bare = Launch({});
        QVERIFY(bare.waitForFinished(20000));
        // This lock is taken when the store is saved. Putting the FIFO there only now lets the
        // start find everything in order, so the trouble is met for the first time at the exit.
        const QByteArray lock = QFile::encodeName(StoreFile() + QStringLiteral(".lock"));
        QVERIFY(mkfifo(lock.constData(), 0600) == 0);
        // An exit stuck on the FIFO would run into the time limit of Terminate and give -1.
        QCOMPARE(Terminate(program), 0);
        const QByteArray said = program.readAllStandardError();
        QVERIFY2(said.contains("your settings could not be saved"), said.constData());
        struct stat info = {};
        // lstat looks at the name itself and would show a link put in its place.
        QVERIFY(lstat(lock.constData(), &info) == 0 && S_ISFIFO(info.st_mode));
    }

    void readOnlyMessageNamesItsReason_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("advised"); // in the informative text
        // The advice shared by the reasons other than a store in use, where the user is told about
        // the lock that was left.
        const QString saveAs = QStringLiteral("save it to a file with File");
        QTest::newRow("in use") << int(StoreAccess::InUse)
                                << QStringLiteral("Another Tallymere is already using")
                                << QStringLiteral("the lock \"/x/Quennick\" was left by one "
                                                  "that did not end (on another computer, "
                                                  "say): remove that file");
        QTest::newRow("folder") << int(StoreAccess::FolderNotWritable)
                                << QStringLiteral(
                                       "The settings folder \"/x/Quennick\" cannot be written")
                                << saveAs;
        QTest::newRow("special file")
            << int(StoreAccess::NotRegularFile)
            << QStringLiteral("\"/x/Quennick\" is not a regular file") << saveAs;
        QTest::newRow("dangling link")
            << int(StoreAccess::DanglingLink)
            << QStringLiteral("\"/x/Quennick\" is a link to a file that does not exist") << saveAs;
        QTest::newRow("another user's file")
            << int(StoreAccess::OthersFile)
            << QStringLiteral("\"/x/Quennick\" is a link to a file of another user's") << saveAs;
    }
    void readOnlyMessageNamesItsReason()
    {
        QFETCH(int, access);
        QFETCH(QString, said);
        QFETCH(QString, advised);
        MemoryConfigStore user;
        user.WriteInt("Tip", "StartUp", 1);
        ReadOnlyStore store(user);
        test::ModalAnswerer answerer;
        QString informative;
        // Read while the box is still open, because the box is gone by the time InitInstance
        // returns.
        answerer.OnMessage(
            [&informative](QMessageBox* box) { informative = box->informativeText(); });
        CCorvaleApp app(store);
        // The path is only put into the message, so it need not exist. The access value alone
        // picks the wording.
        app.SetStoreReadOnly(StoreAccess(access), QStringLiteral("/x/Quennick"));
        QVERIFY(app.InitInstance({}));
        QCOMPARE(answerer.count(), 1);
        QVERIFY2(answerer.texts().first().contains(said), qPrintable(answerer.texts().first()));
        QVERIFY2(informative.contains(advised), qPrintable(informative));
        app.Frame()->close();
    }

    // The start lock is taken only as a regular file of the user's own, in a folder no
    // one else may enter; else the start runs on its own at once.
    void unsafeStartLockRunsAlone_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("fifo lock") << QStringLiteral("fifo");
        QTest::newRow("linked lock") << QStringLiteral("link");
        QTest::newRow("folder open to others") << QStringLiteral("mode");
        QTest::newRow("folder of another user") << QStringLiteral("owner");
        QTest::newRow("folder is a link") << QStringLiteral("folder link");
    }
    void unsafeStartLockRunsAlone()
    {
        QFETCH(QString, fault);
        const QString real = root->filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(real));
        // Begins as a folder for the owner alone, so that the one fault added below is what makes
        // the start refuse it.
        QVERIFY(
            QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QString folder = real;
        // The lock's name is the socket's name followed by .lock, matching the name handed to
        // SingleInstance below.
        const QString lockFile = real + QStringLiteral("/tallymere-x.lock");
        if (fault == QLatin1String("fifo"))
            QVERIFY(mkfifo(QFile::encodeName(lockFile).constData(), 0600) == 0);
        // The link leads to the settings file, which does not exist yet; opening the lock through
        // it could create that file.
        if (fault == QLatin1String("link"))
            QVERIFY(QFile::link(StoreFile(), lockFile));
        // 0755 lets other users enter and read the folder.
        if (fault == QLatin1String("mode"))
            QVERIFY(chmod(QFile::encodeName(real).constData(), 0755) == 0);
        if (fault == QLatin1String("owner")) {
            if (getuid() != 0)
                QSKIP("only root can give a folder away");
            QVERIFY(chown(QFile::encodeName(real).constData(), 12345, 12345) == 0);
        }
        // The folder itself is in order here, but the start reaches it through a link.
        if (fault == QLatin1String("folder link")) {
            folder = root->filePath(QStringLiteral("linked"));
            QVERIFY(QFile::link(real, folder));
        }
        SingleInstance start(folder + QStringLiteral("/tallymere-x"));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(start.Start({}, true), SingleInstance::Outcome::Alone);
        // A start that waited on the FIFO, or for another start to let go of the lock, would take
        // longer than this.
        QVERIFY(clock.elapsed() < 2000);
        // A start that runs alone does not listen, so no socket may have appeared.
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/tallymere-x")));
    }

    void sharedTemporaryFolderGetsAPrivateFolder()
    {
        const QString temp = root->filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(temp));
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray tmpdir = qgetenv("TMPDIR");
        // Without this variable the name falls back on the temporary folder, which Qt takes from
        // TMPDIR on Unix.
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", temp.toLocal8Bit());
        const QString name = SingleInstance::ServerName();
        // Put back as soon as the name is known and before any check, since a failed one would
        // leave the test with the variables changed.
        qputenv("XDG_RUNTIME_DIR", runtime);
        // A null array means the variable was not set, as opposed to set but empty.
        tmpdir.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmpdir);
        // The user's number is part of the folder's name, so users who share a temporary folder do
        // not meet in it.
        const QString folder = temp + QStringLiteral("/tallymere-") + QString::number(getuid());
        QCOMPARE(QFileInfo(name).path(), folder);
        {
            SingleInstance start(name);
            QCOMPARE(start.Start({}, true), SingleInstance::Outcome::First);
        }
        // Qt reports the rights of the current user beside those of the owner. With the former
        // masked out, the owner's three must be all that is left: mode 0700.
        QCOMPARE(QFileInfo(folder).permissions()
                & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Whatever the running program does with a connection, a later start ends within the
    // wait for an answer and runs on its own; a program of the earlier build, which
    // answers a bare "ok", took the request, and the start ends.
    void peerThatDoesNotAnswerEndsTheStartInTime_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("hangUp");
        QTest::addColumn<int>("withinMs"); // a silent peer is waited for, a bad one not
        QTest::addColumn<bool>("handedOver");
        // Cut from a real answer, so these bytes are a good beginning that merely stops too soon.
        const QByteArray half = QByteArray::fromStdString(EncodeShellAnswer({})).left(6);
        QTest::newRow("takes the request, never answers") << QByteArray() << false << 8000 << false;
        QTest::newRow("half an answer, then silence") << half << false << 8000 << false;
        QTest::newRow("half an answer, then hangs up") << half << true << 2000 << false;
        // The size is given because the bytes contain zeros, at which a plain string would end: 4
        // bytes and the 9 letters make 13.
        QTest::newRow("a length past any answer")
            << QByteArray("\x00\x10\x00\x00tallymere", 13) << false << 2000 << false;
        QTest::newRow("the earlier build's ok") << QByteArray("ok") << false << 2000 << true;
        QTest::newRow("the earlier build's ok, then hangs up")
            << QByteArray("ok") << true << 2000 << true;
    }
    void peerThatDoesNotAnswerEndsTheStartInTime()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, hangUp);
        QFETCH(int, withinMs);
        QFETCH(bool, handedOver);
        const QString name = Runtime() + QStringLiteral("/tallymere-peer");
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = AddressOf(name);
        QVERIFY(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        // Listening begins before the thread and the start do, so the connection cannot be
        // refused.
        QVERIFY(listen(listener, 1) == 0);
        int taken = -1;
        // The peer needs a thread of its own because Start blocks this one until it has an
        // outcome.
        std::thread peer([&] {
            pollfd waiting { listener, POLLIN, 0 };
            // Gives up after 20 seconds if no one connects, so the join below cannot hang.
            if (poll(&waiting, 1, 20000) != 1)
                return;
            taken = accept(listener, nullptr, nullptr);
            // The whole request is read first, so the start has sent it before any reply.
            char request[256];
            std::size_t read = 0;
            // The start below sends an empty request too, so its encoded size is the number of
            // bytes to wait for.
            while (read < EncodeShellRequest({}).size()) {
                const ssize_t n = recv(taken, request, sizeof request, 0);
                if (n <= 0)
                    break;
                read += std::size_t(n);
            }
            // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
            // that would end the test program.
            send(taken, reply.constData(), std::size_t(reply.size()), MSG_NOSIGNAL);
            if (hangUp)
                close(std::exchange(taken, -1));
        });
        SingleInstance start(name);
        QElapsedTimer clock;
        clock.start();
        const SingleInstance::Outcome outcome = start.Start({}, true);
        // Measured before the join, so the time the peer takes to finish is not counted.
        const qint64 waited = clock.elapsed();
        peer.join();
        // A silent peer's connection stays open until here; closing it sooner would tell the start
        // that nobody is there.
        close(taken);
        close(listener);
        QCOMPARE(outcome,
            handedOver ? SingleInstance::Outcome::HandedOver : SingleInstance::Outcome::Alone);
        QVERIFY2(waited < withinMs, qPrintable(QString::number(waited)));
    }

    // A connection that sends more than a request holds is closed once its bytes pass the
    // frame's limit, not read on until its time is up.
    void peerSendingPastAFrameIsDropped_data()
    {
        QTest::addColumn<QByteArray>("header");
        // The two headers call for different checks: one length is refused by itself, while the
        // other leaves the listener to notice that more bytes come than a frame may hold.
        QTest::newRow("a length past any request") << QByteArray("\x00\x10\x00\x00", 4);
        QTest::newRow("a frame that never ends") << QByteArray("\x00\x01\x00\x00", 4);
    }
    void peerSendingPastAFrameIsDropped()
    {
        QFETCH(QByteArray, header);
        const QString name = Runtime() + QStringLiteral("/tallymere-flood");
        SingleInstance running(name);
        QCOMPARE(running.Start({}, true), SingleInstance::Outcome::First);
        QSignalSpy received(&running, &SingleInstance::RequestReceived);

        // 16 MiB, meant to be far more than the socket's buffers take in. Sending all of it would
        // mean that the listener went on reading.
        constexpr std::size_t kFlood = 16 * 1024 * 1024;
        // Atomic because this thread polls it while the other runs. sent needs no such care, being
        // read after the join.
        std::atomic<bool> ended = false;
        std::size_t sent = 0;
        // The listener works in this thread's event loop, which QTRY_VERIFY turns, so the sending
        // has to happen elsewhere.
        std::thread flood([&] {
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_un address = AddressOf(name);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                std::string chunk(64 * 1024, 'x');
                chunk.replace(0, std::size_t(header.size()), header.toStdString());
                while (sent < kFlood) {
                    // The header belongs at the very start of the stream, so later sends begin
                    // behind it: with its 4 bytes, 65532 of the 65536 are sent.
                    const ssize_t n = send(fd, chunk.data() + (sent == 0 ? 0 : header.size()),
                        chunk.size() - (sent == 0 ? 0 : std::size_t(header.size())), MSG_NOSIGNAL);
                    if (n < 0 && errno == EINTR)
                        continue;
                    // The wanted end: the listener has closed the connection and the send fails.
                    if (n <= 0)
                        break;
                    sent += std::size_t(n);
                }
            }
            close(fd);
            ended = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(ended, 30000);
        flood.join();
        // More than 0 shows that the connection was made at all, so the test cannot pass by never
        // having sent anything.
        QVERIFY2(sent > 0 && sent < kFlood, qPrintable(QString::number(sent)));
        QCOMPARE(received.count(), 0);
    }

    // Answering a start that has already gone must not end the program (SIGPIPE).
    void startGoneBeforeItsAnswerLeavesTheProgramRunning()
    {
        const QString name = Runtime() + QStringLiteral("/tallymere-gone");
        SingleInstance running(name);
        QCOMPARE(running.Start({}, true), SingleInstance::Outcome::First);
        QSignalSpy received(&running, &SingleInstance::RequestReceived);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = AddressOf(name);
        QVERIFY(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        const std::string request = EncodeShellRequest({});
        // The event loop has not turned since the connection was made, so the request only waits
        // in the socket's buffer. The sender is therefore gone before the listener reads it and
        // tries to answer.
        QCOMPARE(send(fd, request.data(), request.size(), MSG_NOSIGNAL), ssize_t(request.size()));
        close(fd);
        // The listener runs in this process, so a SIGPIPE would end the test program before it got
        // past this line.
        QTRY_COMPARE(received.count(), 1);
    }

    // Only a socket left by a program that is gone is replaced; the listener's socket is
    // the user's only and goes when it stops.
    void onlyASocketIsReplacedAtTheSocketsName_data()
    {
        QTest::addColumn<QString>("left"); // what lies at the socket's name
        QTest::addColumn<int>("outcome");
        QTest::newRow("socket of a program gone")
            << QStringLiteral("socket") << int(SingleInstance::Outcome::First);
        QTest::newRow("regular file")
            << QStringLiteral("file") << int(SingleInstance::Outcome::Alone);
        QTest::newRow("folder") << QStringLiteral("folder") << int(SingleInstance::Outcome::Alone);
        QTest::newRow("name too long for a socket")
            << QStringLiteral("long") << int(SingleInstance::Outcome::Alone);
    }
    void onlyASocketIsReplacedAtTheSocketsName()
    {
        QFETCH(QString, left);
        QFETCH(int, outcome);
        QString name = Runtime() + QStringLiteral("/tallymere-left");
        // Taken before the long name replaces it; it is used only in the row where a socket is
        // expected at this path.
        const QByteArray path = QFile::encodeName(name);
        if (left == QLatin1String("socket")) {
            const int gone = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_un address = AddressOf(name);
            // bind creates the file and close does not remove it, which gives the same leftover as
            // a killed program.
            QVERIFY(bind(gone, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
            close(gone);
        }
        if (left == QLatin1String("file")) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        if (left == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(name));
        // 110 letters do not fit into a socket address, whose path has 108 bytes on Linux, so
        // there is no name to listen on.
        if (left == QLatin1String("long"))
            name = Runtime() + QStringLiteral("/tallymere-") + QString(110, QLatin1Char('n'));
        {
            SingleInstance start(name);
            QCOMPARE(int(start.Start({}, true)), outcome);
            struct stat info = {};
            if (outcome == int(SingleInstance::Outcome::First)) {
                QVERIFY(lstat(path.constData(), &info) == 0);
                QVERIFY(S_ISSOCK(info.st_mode));
                // Reading and writing for the owner alone, so other users cannot connect.
                QCOMPARE(info.st_mode & 0777, mode_t(0600));
            }
        }
        QFile file(name);
        // Asked after the listener has been destroyed: its socket is gone, while a file or folder
        // that was there before still stands.
        QCOMPARE(file.exists(), left == QLatin1String("file") || left == QLatin1String("folder"));
        if (left == QLatin1String("file")) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("kept"));
        }
    }

    void tipAtStartUp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("tips");
        // The two starts made on behalf of another program show no tip; a switch may begin with a
        // dash or a slash.
        QTest::newRow("plain start") << QStringList() << 1;
        QTest::newRow("dde") << QStringList { QStringLiteral("-dde") } << 1;
        QTest::newRow("embedding") << QStringList { QStringLiteral("-Embedding") } << 0;
        QTest::newRow("automation") << QStringList { QStringLiteral("/Automation") } << 0;
    }
    void tipAtStartUp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, tips);
        MemoryConfigStore store; // a first run: tips are shown at start-up
        int seen = 0;
        // Counts the tips but closes every dialog, since an open one would keep InitInstance from
        // returning.
        test::ModalAnswerer answerer([&](QDialog* dialog) {
            seen += qobject_cast<CTipDlg*>(dialog) != nullptr ? 1 : 0;
            dialog->reject();
        });
        CCorvaleApp app(store);
        QVERIFY(app.InitInstance(arguments));
        QCOMPARE(seen, tips);
        app.Frame()->close();
    }

private:
    QString Runtime() const { return root->filePath(QStringLiteral("run")); }
    // The path at which a child finds its settings when XDG_CONFIG_HOME is the cfg folder given by
    // Launch.
    QString StoreFile() const
    {
        return root->filePath(QStringLiteral("cfg/Quennick Technologies/Tallymere.conf"));
    }
    // A store that is missing or cannot be opened reads as empty, so two calls can be compared
    // even if there is no file.
    QByteArray StoreBytes() const
    {
        QFile file(StoreFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The tip would hold a launched program in a dialog that nobody closes. This writes the store
    // itself, so call it before taking the lock or noting the store's bytes.
    void NoTipAtStart()
    {
        QSettingsStore store(StoreFile());
        store.WriteInt("Tip", "StartUp", 1);
        store.Sync();
    }

    // Writes a document in the program's own format, with the defaults for all but the principal,
    // so a test can tell by that one amount which file was opened.
    QString WriteDocument(const QString& name, double principal) const
    {
        CCorvaleDoc doc;
        doc.mainPrincipal = principal;
        const Bytes bytes = SerializeDocument(doc);
        const QString path = root->filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return path;
    }

    // Starts the real program in surroundings of its own: no visible windows, a fixed time zone,
    // and home, settings and runtime folders below the test's root. All starts of one test share
    // them, which is how they find each other.
    QProcess& Launch(const QStringList& arguments, const QString& folder = {})
    {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime());
        environment.insert(
            QStringLiteral("XDG_CONFIG_HOME"), root->filePath(QStringLiteral("cfg")));
        environment.insert(QStringLiteral("HOME"), root->filePath(QStringLiteral("home")));
        program->setProcessEnvironment(environment);
        // The folder from which the program resolves relative file names on its command line.
        program->setWorkingDirectory(folder.isEmpty() ? root->path() : folder);
        program->start(QStringLiteral(TM_PROGRAM), arguments);
        program->waitForStarted(10000);
        // The list holds pointers, so it can grow without moving the processes, and references
        // handed out earlier in the test stay good.
        programs.push_back(std::move(program));
        return *programs.back();
    }

    // Ends the program as a session would and returns its exit code. Both a program that does not
    // end within 20 seconds and one that crashed give -1, so comparing with 0 covers them.
    int Terminate(QProcess& program)
    {
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        if (!program.waitForFinished(20000))
            return -1;
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    // The socket the program listens on: the one entry of the runtime folder that is not
    // the start lock.
    QString SocketFile() const
    {
        // Sockets are listed by QDir under System, not under Files, so that flag is needed to see
        // one.
        const QStringList names = QDir(Runtime()).entryList(
            { QStringLiteral("tallymere-*") }, QDir::System | QDir::Files | QDir::Hidden);
        for (const QString& name : names) {
            if (!name.endsWith(QLatin1String(".lock")))
                return QDir(Runtime()).filePath(name);
        }
        return {};
    }

    // Polls because the socket appears some time after the process has started, and gives up after
    // 20 seconds. A socket left by an earlier program counts as well, so use Connects where one
    // may be lying there.
    bool WaitForSocket() const
    {
        QElapsedTimer clock;
        clock.start();
        while (SocketFile().isEmpty() && clock.elapsed() < 20000)
            QTest::qWait(20);
        return !SocketFile().isEmpty();
    }

    // Tells a socket with a listener from a file that was merely left. The connection is dropped
    // at once without a request, so the program has nothing to carry out.
    static bool Connects(const QString& socketFile)
    {
        QLocalSocket socket;
        socket.connectToServer(socketFile);
        const bool connected = socket.waitForConnected(1000);
        socket.abort();
        return connected;
    }

    static sockaddr_un AddressOf(const QString& name)
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name);
        // Copies at most one byte less than the field holds. The structure was zeroed before, so
        // the path always ends in a zero byte.
        std::memcpy(address.sun_path, path.constData(),
            std::min(std::size_t(path.size()), sizeof address.sun_path - 1));
        return address;
    }

    std::unique_ptr<QTemporaryDir> root;
    // Declared after root and therefore destroyed before it, so the processes go before the folder
    // they work in.
    std::vector<std::unique_ptr<QProcess>> programs;
};

// Supplies main with an application object, whose event loop the in-process listeners and the
// child processes depend on.
QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
