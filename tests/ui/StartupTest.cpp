/*
 * Runs the application object inside the test process, from start-up to exit, on a settings store
 * held in memory. A test fills the store first, calls InitInstance with the command line, acts on
 * the frame or document, and closes the frame, which writes the settings back and leads to
 * Finished. The checks then read the store, the title, the messages shown and the figures. Modal
 * dialogs block the caller, so they are answered by a helper, a timer or a signal set up
 * beforehand. Every test works in a temporary folder of its own, made the current directory by
 * init.
 */
#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "core/mortgage/MortgageFile.h"
#include "core/profile/PreferencesModel.h"
#include "core/support/Dates.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/app/MainFrame.h"
#include "ui/platform/services/Appearance.h"
#include "ui/profile/PasswordDlg.h"

#include "TestHelpers.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

using namespace tallymere;

namespace {

// Returns the path so that a call can be used in an initialiser, or an empty string when the file
// cannot be opened. The QFile closes on return, so the bytes are written out before the caller
// hands the path on.
QString WriteFile(const QString& path, const Bytes& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return path;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(folder->path());
    }
    // Moves out of the folder before the next init, or the end of the run, deletes it; otherwise
    // the process would be left in a removed directory.
    void cleanup() { QDir::setCurrent(QDir::tempPath()); }

    void emptyStoreStartThenExitLeavesEveryKeyWithFirstSet()
    {
        test::ModalAnswerer answerer; // the tip of the day at start-up
        MemoryConfigStore store;
        CCorvaleApp app(store);
        QSignalSpy finished(&app, &CCorvaleApp::Finished);
        QVERIFY(app.InitInstance({}));
        QVERIFY(app.Frame()->isVisible());
        QCOMPARE(store.GetText("main", "cdir", ""),
            (QDir::currentPath() + QLatin1Char('/')).toStdString());

        app.Frame()->close();
        QCOMPARE(finished.count(), 1);

        // A default document saved to a second store gives the list of keys to expect. Only their
        // presence is compared, as the values may differ, such as the date.
        MemoryConfigStore defaults;
        SaveSettings(CCorvaleDoc {}, defaults);
        for (const auto& [key, value] : defaults.entries())
            QVERIFY2(store.entries().count(key) == 1, (key.first + "/" + key.second).c_str());
        QCOMPARE(store.GetInt("Main", "first", 0), 1);
        // Amounts are stored as text in hundredths: 15000000 is 150,000.00.
        QCOMPARE(store.GetText("Principal", "mainPrincipal", ""), std::string("15000000"));
        QCOMPARE(store.GetText("name", "name", ""), std::string("New User"));
        // First run: the mortgage date became today.
        const LocalDateTime now = ToLocal(static_cast<std::int64_t>(std::time(nullptr)));
        QCOMPARE(store.GetInt("time", "myear", 0), now.year);
    }

    void commandLineFileReplacesTheStoredFields()
    {
        MemoryConfigStore store;
        // With this key at 1 the tip of the day stays closed at start-up. This test has no
        // answerer, so an open tip would block InitInstance.
        store.WriteInt("Tip", "StartUp", 1);
        store.WriteText("Principal", "mainPrincipal", "20000000");
        CCorvaleDoc inFile;
        inFile.mainPrincipal = 123456.78;
        inFile.name = "File User";
        const QString path
            = WriteFile(folder->filePath(QStringLiteral("plan.tmd")), SerializeDocument(inFile));

        CCorvaleApp app(store);
        QVERIFY(app.InitInstance({ path }));
        QCOMPARE(app.Document().mainPrincipal, 123456.78);
        QCOMPARE(app.Frame()->windowTitle(), QStringLiteral("plan.tmd - Tallymere"));
        app.Frame()->close();
        // The file's 123,456.78 has replaced the stored 200,000.00, and closing writes it back as
        // 12345678.
        QCOMPARE(store.GetText("Principal", "mainPrincipal", ""), std::string("12345678"));
        QCOMPARE(store.GetText("name", "name", ""), std::string("File User"));
    }

    // A mortgage or loan file from the file manager opens in its own form; the file's
    // figures come back to the document only on Finished.
    void calculatorFileOnTheCommandLineOpensItsForm_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("caption");
        QTest::newRow("mortgage") << QStringLiteral("house.mtg")
                                  << QStringLiteral("Enter Mortgage Data");
        // The upper-case extension checks that the form is chosen without regard to case. Both
        // rows write the same kind of record, so the name alone decides which form opens.
        QTest::newRow("loan") << QStringLiteral("car.LON") << QStringLiteral("Enter Loan Data");
    }
    void calculatorFileOnTheCommandLineOpensItsForm()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, caption);
        MortgageRecord record;
        record.principal = 77777;
        record.annualRate = 6;
        record.termYears = 15;
        record.title = "From file";
        const QString path = WriteFile(folder->filePath(fileName), WriteMortgageRecord(record));

        MemoryConfigStore store;
        store.WriteInt("Tip", "StartUp", 1);
        // Loads a document from the same store as the application will, to give the figures that
        // must survive opening the form.
        const CCorvaleDoc before = [&] {
            CCorvaleDoc d;
            LoadSettings(d, store, 0);
            return d;
        }();
        QString seenCaption, seenPrincipal, seenTitle;
        // Reads the form while it is open, since its fields are gone afterwards, then cancels it
        // so that nothing goes back to the document. A missing field leaves its string empty and
        // fails the comparison below.
        test::ModalAnswerer answerer([&](QDialog* dlg) {
            seenCaption = dlg->windowTitle();
            if (auto* e = dlg->findChild<QLineEdit*>(QStringLiteral("principalEdit")))
                seenPrincipal = e->text();
            if (auto* e = dlg->findChild<QLineEdit*>(QStringLiteral("titleEdit")))
                seenTitle = e->text();
            dlg->reject();
        });
        CCorvaleApp app(store);
        QVERIFY(app.InitInstance({ path }));
        // The form may open only after InitInstance has returned, so this runs the event loop
        // until the caption has been seen or the time is up.
        QTRY_COMPARE(seenCaption, caption);
        QCOMPARE(seenPrincipal, QStringLiteral("77,777.00"));
        QCOMPARE(seenTitle, QStringLiteral("From file"));
        // Not a document: the title bar and the document's figures are untouched.
        QCOMPARE(app.Frame()->windowTitle(), QStringLiteral("Untitled - Tallymere"));
        QCOMPARE(app.Document().mainPrincipal, before.mainPrincipal);
        QCOMPARE(app.Document().loanPrincipal, before.loanPrincipal);
        app.Frame()->close();
    }

    // A FIFO or a device named as the document is refused at once, never waited on.
    void unreadableCommandLineFileEndsStartUpWithNothingWritten_data()
    {
        test::AddUnreadableFileRows({ "missing", "fifo", "device" }, QByteArray(100, '\0'));
    }
    void unreadableCommandLineFileEndsStartUpWithNothingWritten()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = test::MakeUnreadableFile(kind, content, folder->path());
        QVERIFY(!path.isEmpty());
        test::ModalAnswerer answerer;
        MemoryConfigStore store;
        CCorvaleApp app(store);
        QVERIFY(!app.InitInstance({ path }));
        // The expected message has a place for the path, filled in with native separators.
        // Comparing the whole list also rules out a second message.
        QCOMPARE(answerer.texts(), QStringList { message.arg(QDir::toNativeSeparators(path)) });
        // Not even the keys that a normal start and exit leave may be there.
        QCOMPARE(store.size(), std::size_t(0));
        QVERIFY(app.Frame() == nullptr);
    }

    void terminationSignalClosesLikeExitAndCancelsAnOpenForm()
    {
        MemoryConfigStore store;
        store.WriteInt("Tip", "StartUp", 1);
        CCorvaleApp app(store);
        QVERIFY(app.InitInstance({}));
        // Has to come before the first raise: by default SIGTERM ends the process, and the test
        // run with it.
        QVERIFY(app.InstallSignalHandlers());
        QSignalSpy finished(&app, &CCorvaleApp::Finished);

        // A zero timer fires only once an event loop runs, and the next one is that of
        // form.exec(). The signal therefore arrives while the form is open, and exec() has to
        // return Rejected.
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        QDialog form(app.Frame());
        QCOMPARE(form.exec(), int(QDialog::Rejected));
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!app.Frame()->isVisible());
        QCOMPARE(store.GetInt("Main", "first", 0), 1);

        // A second signal after the end changes nothing.
        std::raise(SIGHUP);
        // Gives the event loop time to deliver a second Finished, if there were one, before the
        // count is checked.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
    }

    // The start-up message of a bad document, and "Invalid Password" over the password
    // question, do not make the program deaf: each termination signal closes what is
    // shown and ends start-up, with nothing written.
    void terminationSignalDuringTheStartUpMessageEndsStartUp_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("atPassword");
        QTest::newRow("SIGTERM") << SIGTERM << false;
        QTest::newRow("SIGHUP") << SIGHUP << false;
        QTest::newRow("SIGINT") << SIGINT << false;
        QTest::newRow("SIGTERM at Invalid Password") << SIGTERM << true;
    }
    void terminationSignalDuringTheStartUpMessageEndsStartUp()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, atPassword);
        const QString path = WriteFile(folder->filePath(QStringLiteral("bad.tmd")), Bytes(100, 0));
        MemoryConfigStore store;
        if (atPassword) {
            // With protection on, the password question comes before the document is read, so the
            // first message box is "Invalid Password" and not the one about the file.
            store.WriteInt(kMainSection, kPasswordProtectKey, 1);
            QVERIFY(StoreNewPassword(store, "right"));
        }
        const auto before = store.entries();
        CCorvaleApp app(store);
        // Installed before InitInstance, because the message appears inside that call and the
        // signal is raised while it is still running.
        QVERIFY(app.InstallSignalHandlers());

        QString shown;
        bool typed = false;
        QTimer raiser;
        raiser.setInterval(20);
        // InitInstance does not return while a dialog is up, so the test acts from this timer,
        // which the dialog's own event loop keeps firing.
        QObject::connect(&raiser, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* password = qobject_cast<CPasswordDlg*>(modal); password && !typed) {
                typed = true;
                password->passwordEdit()->setText(QStringLiteral("wrong"));
                // Queued because accept() brings up the "Invalid Password" box and waits in it.
                // Called directly, it would hold this callback open, and Qt does not fire a timer
                // again while its callback is running, so the box would never be seen.
                QMetaObject::invokeMethod(password, &QDialog::accept, Qt::QueuedConnection);
            }
            auto* box = qobject_cast<QMessageBox*>(modal);
            // The text is taken before the signal closes the box, and once it is set no further
            // signal is raised.
            if (box && shown.isEmpty()) {
                shown = box->text();
                std::raise(signalNumber);
            }
        });
        raiser.start();
        // Should the signal be ignored, what is shown is answered here so the test fails
        // instead of blocking.
        bool answeredByTest = false;
        QTimer watchdog;
        watchdog.setInterval(5000);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                answeredByTest = true;
                dialog->reject();
            }
        });
        watchdog.start();

        QVERIFY(!app.InitInstance({ path }));
        QCOMPARE(shown,
            atPassword ? QStringLiteral("Invalid Password")
                       : QStringLiteral("Unexpected file format."));
        QVERIFY(!answeredByTest);
        QVERIFY(store.entries() == before);
        QVERIFY(app.Frame() == nullptr);
    }

    void savingToTheStoreMidRunKeepsTheLatestFigures()
    {
        MemoryConfigStore store;
        store.WriteInt("Tip", "StartUp", 1);
        CCorvaleApp app(store);
        QVERIFY(app.InitInstance({}));
        app.Document().UserNetworth = -2500.75;
        app.SaveDocumentToStore();
        // Read with the frame still open, so the value comes from the save and not from closing.
        // The sign is kept: -2500.75 becomes -250075.
        QCOMPARE(store.GetText("user", "UserNetworth", ""), std::string("-250075"));
    }

    // Saves that fail: one message (the first), every later save tried again, and the
    // failure at exit on standard error.
    void failedSavesAreSaidOnceThenAtExit()
    {
        // Keeps entries in memory as usual but reports every Sync as failed, and counts the
        // attempts.
        struct RefusingStore : MemoryConfigStore
        {
            int tries = 0;
            StoreSaveOutcome Sync() override
            {
                ++tries;
                return { false, "/home/user/.config/Tallymere.conf", "No space left on device" };
            }
        } store;
        store.WriteInt("Tip", "StartUp", 1);
        test::ModalAnswerer answerer;
        CCorvaleApp app(store);
        QVERIFY(app.InitInstance({}));
        app.SaveDocumentToStore();
        app.SaveDocumentToStore();
        QCOMPARE(store.tries, 2);
        QCOMPARE(answerer.count(), 1);
        QVERIFY2(answerer.texts().first().contains(QStringLiteral(
                     "\"/home/user/.config/Tallymere.conf\": No space left on device")),
            qPrintable(answerer.texts().first()));

        QTemporaryFile errors;
        QVERIFY(errors.open());
        // Empties the buffer first, so that earlier output goes to the real standard error and not
        // into the file compared below.
        std::fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        // Redirects the descriptor itself, which catches the text however it is written. No check
        // that could return early stands between here and the restore, or standard error would
        // stay redirected.
        dup2(errors.handle(), STDERR_FILENO);
        app.Frame()->close();
        // Flushed before the descriptor is put back, so that buffered text still lands in the
        // file.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        QCOMPARE(store.tries, 3);
        QCOMPARE(answerer.count(), 1);
        // The duplicated descriptor shares its offset with the file, which now stands after the
        // written text; reading has to start from 0.
        errors.seek(0);
        QCOMPARE(errors.readAll(),
            QByteArray("tallymere: your settings could not be saved to "
                       "\"/home/user/.config/Tallymere.conf\": No space left on device\n"));
    }

    // View "&Dark Appearance": a start that never used it leaves no key for it; chosen, it
    // puts the dark look on the windows and in the store, and the next start opens in it.
    void darkAppearanceIsStoredOnlyOnceChosen()
    {
        MemoryConfigStore store;
        store.WriteInt("Tip", "StartUp", 1);
        // Taken before the first run, as the look belongs to QApplication and outlasts each
        // CCorvaleApp. It is what switching dark off has to bring back.
        const QPalette desktop = QApplication::palette();
        // One whole session, from start-up through a single step to exit. Each call builds a new
        // application on the same store, so the choice reaches the next session through the stored
        // key. A failed check in here returns from the lambda only.
        const auto run = [&store](const std::function<void(QAction*)>& step) {
            CCorvaleApp app(store);
            QVERIFY(app.InitInstance({}));
            QAction* dark = app.View()->Action(kCmdViewDarkAppearance);
            QVERIFY(dark && dark->isCheckable());
            QCOMPARE(dark->text(), QStringLiteral("&Dark Appearance"));
            step(dark);
            app.Frame()->close();
        };
        run([](QAction* dark) { QVERIFY(!dark->isChecked()); });
        // Counts the entry itself: a stored 0 would also mean the light look, but no key at all is
        // wanted here.
        QCOMPARE(store.entries().count({ "main", "darkappearance" }), std::size_t(0));

        run([](QAction* dark) { dark->trigger(); });
        QCOMPARE(store.GetInt("Main", "darkAppearance", -1), 1);
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        QCOMPARE(
            QApplication::palette().color(QPalette::Base), DarkPalette().color(QPalette::Base));

        run([](QAction* dark) {
            QVERIFY(dark->isChecked());
            dark->trigger();
        });
        // Switching it off stores 0 and does not remove the key, so once chosen the setting stays
        // written.
        QCOMPARE(store.GetInt("Main", "darkAppearance", -1), 0);
        QCOMPARE(QApplication::palette().color(QPalette::Base), desktop.color(QPalette::Base));
        QCOMPARE(QApplication::palette().color(QPalette::Window), desktop.color(QPalette::Window));
    }

private:
    // Held by pointer so that init can swap in a new folder; the old one is deleted at that
    // moment.
    std::unique_ptr<QTemporaryDir> folder;
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
