#include "tests/StoreNames.h"
#include "TestHelpers.h"

#include "ui/app/CorvaleApp.h"
#include "ui/app/MainFrame.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tallymere;

class StoreNamesTest : public QObject
{
    Q_OBJECT

private slots:
    // A session of start-up with the tip of the day, Save As and exit: every name it
    // writes is in the fixed list, spelt as there, and the document, the view and the tip
    // of the day each write all of theirs.
    void aSessionWritesOnlyTheListedNames()
    {
        const test::StoreNames designed
            = test::ReadStoreNames(TM_SOURCE_DIR "/tests/data/StoreNames.txt");
        QCOMPARE(designed.error, std::string());

        QTemporaryDir folder;
        QVERIFY(QDir::setCurrent(folder.path()));
        QFile tips(folder.filePath(QStringLiteral("tips.txt")));
        QVERIFY(tips.open(QIODevice::WriteOnly));
        tips.write("Tip one\nTip two\n");
        tips.close();

        test::NameRecordingStore store;
        {
            test::ModalAnswerer answerer([](QDialog* d) {
                auto* close = d->findChild<QPushButton*>(QStringLiteral("closeButton"));
                if (close)
                    close->click();
                else
                    d->reject();
            });
            CCorvaleApp app(store);
            QVERIFY(app.InitInstance({}));
            {
                test::FileDialogAnswerer answer(folder.filePath(QStringLiteral("plan")));
                app.OnFileSaveAs();
            }
            QCOMPARE(app.RecentFiles().size(), 1);
            app.Frame()->close();
        }
        QDir::setCurrent(QDir::tempPath());

        const std::string stray = test::NamesNotIn(store.names, designed.Of());
        QVERIFY2(stray.empty(), ("written but not listed:" + stray).c_str());
        std::set<std::string> wanted = designed.Of("document");
        wanted.merge(designed.Of("view"));
        wanted.merge(designed.Of("tips"));
        wanted.insert("Recent File List/File1");
        wanted.insert("Folders/tmd");
        const std::string missing = test::NamesNotIn(wanted, store.names);
        QVERIFY2(missing.empty(), ("listed but not written:" + missing).c_str());
    }
};

QTEST_MAIN(StoreNamesTest)
#include "StoreNamesTest.moc"
