/*
 * Drives the program's file commands, from saving and opening to the recent list, dropped files
 * and calculator files, against real files in a test folder. Each test starts its own program with
 * its own store, so no document or recent list carries over to the next. Tests act on the
 * application object, trigger the view's actions or send events to the frame, then compare the
 * document, its path, the window title, the store and the files on disk. Where a message or dialog
 * is expected, a ModalAnswerer must already be in scope, because the call under test returns only
 * after the dialog is answered.
 */
#include "core/document/ConfigStore.h"
#include "core/retirement/RetirementFile.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/app/MainFrame.h"

#include "TestHelpers.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace tallymere;

class FileCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        program = std::make_unique<test::ProgramUnderTest>();
        // Written before Start, so that the starting program already finds the value in its store.
        program->store.WriteInt("Main", "first", 1);
        QVERIFY(program->Start());
    }
    void cleanup() { program.reset(); }

    // The values are picked to show losses: a name outside ASCII, a negative amount, 0.1, which
    // has no exact binary form, and a string of 300 characters, too long for a length kept in one
    // byte.
    void saveThenOpenRestoresEveryField()
    {
        CCorvaleDoc& doc = program->app->Document();
        doc.name = "Zoë Quennick";
        doc.age = 47;
        doc.gender = 11;
        doc.UserNetworth = -2500.75;
        doc.mainInterest = 10.125;
        doc.mortgageDate = 946684800;
        doc.loanDate = 978307200;
        doc.dividend2 = 0.1;
        doc.laMode2 = 4;
        doc.retirename = std::string(300, 'r');
        const CCorvaleDoc saved = doc;
        const QString path = program->folder.filePath(QStringLiteral("all.tmd"));
        QVERIFY(program->app->SaveDocumentFile(path));

        // Blanked before the open, so a field the file does not restore shows its default instead
        // of the value still in memory.
        doc = CCorvaleDoc {};
        QVERIFY(program->app->OpenDocumentFile(path));
        CCorvaleDoc expected = saved;
        expected.today = program->app->Document().today; // the update after Open sets it to now
        QVERIFY(program->app->Document() == expected);
        // The view holds its own copy of the figures in work, which an open has to refresh as
        // well.
        QCOMPARE(program->app->View()->work.retirename, saved.retirename);
        QCOMPARE(program->app->Frame()->windowTitle(), QStringLiteral("all.tmd - Tallymere"));
    }

    void failedOpenChangesNothing_data()
    {
        // The helper supplies the kind, content and message that the test fetches for each row.
        test::AddUnreadableFileRows(
            { "missing", "fifo", "device", "folder" }, QByteArray(300, '\x01'));
    }
    void failedOpenChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = test::MakeUnreadableFile(kind, content, program->folder.path());
        QVERIFY(!path.isEmpty());
        // A figure of the test's own, so an open that resets or partly fills the document before
        // failing shows in the comparison.
        program->app->Document().mainPrincipal = 4321;
        const CCorvaleDoc before = program->app->Document();
        const QString title = program->app->Frame()->windowTitle();

        test::ModalAnswerer answerer;
        QVERIFY(!program->app->OpenDocumentFile(path));
        // Comparing the whole list also proves that the failure is reported once, not twice.
        QCOMPARE(answerer.texts(), QStringList { message.arg(QDir::toNativeSeparators(path)) });
        QVERIFY(program->app->Document() == before);
        QCOMPARE(program->app->Frame()->windowTitle(), title);
        // The failed path must enter neither the recent list nor the document's own path, or a
        // later save could go to it.
        QVERIFY(program->app->RecentFiles().isEmpty());
        QVERIFY(program->app->DocumentPath().isEmpty());
    }

    // A save writes the file a link names and keeps the link; what exists but is not a
    // regular file is never replaced.
    void saveFollowsALinkAndRefusesWhatIsNotAFile()
    {
        const QString target = program->folder.filePath(QStringLiteral("real.tmd"));
        const QString link = program->folder.filePath(QStringLiteral("link.tmd"));
        QVERIFY(QFile::link(target, link));
        // The link names no file yet: the save makes it.
        QVERIFY(program->app->SaveDocumentFile(link));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(target).size(), qint64(660));
        program->app->Document().name = "Longer name than before";
        // The target exists this time, so a save that put a new file in the place of the given
        // path would turn the link into a plain file.
        QVERIFY(program->app->SaveDocumentFile(link));
        QVERIFY(QFileInfo(link).isSymLink());
        // The longer name adds 15 bytes to the 660, which shows that the second save reached the
        // target.
        QCOMPARE(QFileInfo(target).size(), qint64(675));

        for (const char* kind : { "fifo", "folder" }) {
            const QString path = test::NotARegularFile(QLatin1String(kind), program->folder.path());
            QVERIFY(!path.isEmpty());
            test::ModalAnswerer answerer;
            QVERIFY(!program->app->SaveDocumentFile(path));
            QCOMPARE(answerer.texts(),
                QStringList { QStringLiteral("The file %1 could not be saved.").arg(path) });
            // The refused path must still be what it was, not a regular file put in its place.
            QVERIFY(!QFileInfo(path).isFile());
        }
    }

    void recentFileListAfterThreeOpens()
    {
        QStringList paths;
        for (const char* name : { "a.tmd", "b.tmd", "c.tmd" }) {
            paths << program->folder.filePath(QLatin1String(name));
            QVERIFY(program->app->SaveDocumentFile(paths.last()));
        }
        for (const QString& path : paths)
            QVERIFY(program->app->OpenDocumentFile(path));
        // Newest first: opening a, b and c in turn gives c, b, a, and the store numbers them from
        // File1 in the same order.
        QCOMPARE(program->app->RecentFiles(), (QStringList { paths[2], paths[1], paths[0] }));
        QCOMPARE(program->store.GetText("Recent File List", "File1", ""), paths[2].toStdString());
        QCOMPARE(program->store.GetText("Recent File List", "File3", ""), paths[0].toStdString());

        QAction* first = program->app->View()->Action(kCmdFileRecent1);
        QVERIFY(first->isVisible());
        QVERIFY(first->text().startsWith(QStringLiteral("&1 ")));
        QVERIFY(first->text().endsWith(QStringLiteral("c.tmd")));
        // The commands of the recent files have consecutive ids; with three entries the fourth
        // stays hidden.
        QVERIFY(!program->app->View()->Action(kCmdFileRecent1 + 3)->isVisible());

        // The third entry is a.tmd. Opening it moves it to the front without listing it twice: c,
        // b, a becomes a, c, b.
        program->app->View()->Action(kCmdFileRecent1 + 2)->trigger();
        QCOMPARE(program->app->DocumentPath(), paths[0]);
        QCOMPARE(program->app->RecentFiles(), (QStringList { paths[0], paths[2], paths[1] }));

        // The list comes back on the next start.
        program->app->Frame()->close();
        // A second program on the same store, so its list can come only from what the first one
        // stored.
        CCorvaleApp again(program->store);
        QVERIFY(again.InitInstance({}));
        QCOMPARE(again.RecentFiles(), (QStringList { paths[0], paths[2], paths[1] }));

        // An entry that no longer opens leaves the list, and its key the store.
        QVERIFY(QFile::remove(paths[1]));
        {
            test::ModalAnswerer answerer;
            // The third entry is now b.tmd, just deleted, so the open fails with one message.
            again.View()->Action(kCmdFileRecent1 + 2)->trigger();
            QCOMPARE(answerer.count(), 1);
        }
        QCOMPARE(again.RecentFiles(), (QStringList { paths[0], paths[2] }));
        // ReadText gives no value for an absent key but an empty string for an empty one, so this
        // shows that File3 was removed and not merely blanked.
        QVERIFY(!program->store.ReadText("Recent File List", "File3"));
        // An empty entry, as earlier versions left, is no change to make at the exit.
        program->store.WriteText("Recent File List", "File8", "");
        again.Frame()->close();
        QCOMPARE(
            program->store.ReadText("Recent File List", "File8"), std::optional<std::string>(""));
    }

    void saveAsAddsTheExtensionToATypedName()
    {
        const QString typed = program->folder.filePath(QStringLiteral("plan"));
        test::ModalAnswerer answerer([&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            // Another kind of dialog is turned away so that the test goes on and fails at its
            // checks below instead of waiting.
            if (files == nullptr) {
                dialog->reject();
                return;
            }
            // Typed into the name field, as a user does.
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Qt gives this object name to the name field of its own file dialog; a native dialog
            // has no such child.
            QVERIFY(name != nullptr);
            name->setText(typed);
            dialog->accept();
        });
        program->app->View()->Action(kCmdFileSaveAs)->trigger();
        QVERIFY(QFileInfo::exists(typed + QStringLiteral(".tmd")));
        QCOMPARE(QFileInfo(typed + QStringLiteral(".tmd")).size(), qint64(660));
        QCOMPARE(program->app->Frame()->windowTitle(), QStringLiteral("plan.tmd - Tallymere"));
    }

    void failedSaveSaysSoAndKeepsTheOldFile()
    {
        const QString path = program->folder.filePath(QStringLiteral("missing-folder/plan.tmd"));
        test::ModalAnswerer answerer;
        QVERIFY(!program->app->SaveDocumentFile(path));
        QCOMPARE(answerer.texts(),
            QStringList { QStringLiteral("The file %1 could not be saved.").arg(path) });
        // A failed save must not give the untitled document a path.
        QVERIFY(program->app->DocumentPath().isEmpty());

        // A save over a file in a folder that cannot take a new file leaves it whole.
        const QString locked = program->folder.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        const QString old = locked + QStringLiteral("/old.tmd");
        {
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old contents");
        }
        // Without write permission on the folder its files can still be reached, but none can be
        // created in it or removed from it.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(locked + QStringLiteral("/probe"));
        // An account such as root ignores these permissions and the save would succeed, so a trial
        // file decides whether the test means anything here.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            QFile::setPermissions(
                locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("running with rights that ignore folder permissions");
        }
        // The old file itself is still writable, so this also rules out a save that falls back to
        // overwriting it in place.
        QVERIFY(!program->app->SaveDocumentFile(old));
        // Write permission comes back because old.tmd could not be deleted from the folder without
        // it.
        QFile::setPermissions(
            locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile file(old);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old contents"));
    }

    void retirementPlanFromTheFileManagerOpensInThePlanner()
    {
        RetirementPlan plan;
        plan.planName = "Cottage";
        plan.yearsToRetirement = 12;
        const QString path = program->folder.filePath(QStringLiteral("cottage.ret"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const Bytes bytes = WriteRetirementPlan(plan);
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        file.close();

        QVERIFY(CCorvaleView::IsCalculatorFile(path));
        // Filled while the form is open and compared after it has closed; if no form appears they
        // stay empty and the checks fail.
        QString name;
        QString years;
        test::ModalAnswerer answerer([&](QDialog* form) {
            name = form->findChild<QLineEdit*>("planNameEdit")->text();
            years = form->findChild<QLineEdit*>("yearsEdit")->text();
            form->reject();
        });
        program->app->View()->OpenCalculatorFile(path);
        QCOMPARE(name, QString("Cottage"));
        QCOMPARE(years, QString("12"));
    }

    void fileDroppedOnTheWindowIsOpened()
    {
        const QString path = program->folder.filePath(QStringLiteral("dropped.tmd"));
        program->app->Document().bondFace = 2500;
        QVERIFY(program->app->SaveDocumentFile(path));
        program->app->OnFileNew();
        // New keeps the figures, so the 2500 has to be overwritten by hand; after the drop it can
        // then come only from the file.
        program->app->Document().bondFace = 1;

        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(path) });
        QDragEnterEvent enter(
            QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(program->app->Frame(), &enter);
        // Qt delivers a drop only to a window that accepted the drag, so the enter event is
        // checked before the drop is sent.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(program->app->Frame(), &drop);
        QCOMPARE(program->app->Document().bondFace, 2500.0);
        QCOMPARE(program->app->DocumentPath(), path);
    }

    void newKeepsTheFiguresAndClearsTheName()
    {
        QVERIFY(program->app->SaveDocumentFile(program->folder.filePath(QStringLiteral("n.tmd"))));
        program->app->Document().loanTerm = 9;
        // The saved file gave the window its name, so Untitled in the title shows that New dropped
        // it while the term of 9 stayed.
        program->app->View()->Action(kCmdFileNew)->trigger();
        QCOMPARE(program->app->Document().loanTerm, 9);
        QCOMPARE(program->app->Frame()->windowTitle(), QStringLiteral("Untitled - Tallymere"));
    }

private:
    std::unique_ptr<test::ProgramUnderTest> program;
};

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
