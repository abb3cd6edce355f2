/*
 * Checks the file helpers against real files in temporary folders: asking for a name, reading and
 * writing records, and wording the error messages. FileDialogAnswerer stands in for the user in
 * file dialogs, giving a path and recording what each dialog was asked for, while ModalAnswerer
 * collects the texts of the message boxes. Each test makes its own folders and answerers, so the
 * tests can run in any order.
 */
#include "ui/platform/services/FileHelper.h"

#include "core/document/ConfigStore.h"

#include "TestHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace tallymere;
using tallymere::test::FileDialogAnswerer;
using tallymere::test::ModalAnswerer;
using tallymere::test::PrivateDeviceNode;

class FileHelperTest : public QObject
{
    Q_OBJECT

private slots:
    // Each kind of file starts its dialogs where the last one of that kind was read or
    // written; a folder where the open or save failed is never offered again.
    void dialogsStartInTheFolderLastUsedForTheKind()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("plans"));
        QVERIFY(QDir(root.path()).mkpath("loans"));
        const QString plans = root.filePath("plans");
        const QString loans = root.filePath("loans");
        const auto record = [] { return Bytes { 1, 2, 3 }; };
        const auto accept = [](const Bytes&) { return true; };
        // The blocks below share this one store, which carries a kind's folder from one dialog to
        // the next.
        MemoryConfigStore store;
        ModalAnswerer answerer;
        {
            // The name is given without an extension, so the save has to add the kind's own.
            // Nothing has been remembered yet, which is why the dialog starts in the home folder.
            FileDialogAnswerer answer(plans + "/house");
            QVERIFY(SaveRecordFile(nullptr, store, kMortgageFile, record));
            QVERIFY(QFile::exists(plans + "/house.mtg"));
            QCOMPARE(answer.requests().at(0).folder, QDir::homePath());
            QVERIFY(answer.requests().at(0).save);
        }
        {
            // A mortgage file is opened as a loan on purpose: the folder is remembered for the
            // kind asked for, not for the file's extension, so loans now start in plans too.
            FileDialogAnswerer answer(plans + "/house.mtg");
            QVERIFY(OpenRecordFile(nullptr, store, kLoanFile, accept));
        }
        {
            // Neither a save into a folder that cannot hold it nor an open of a file
            // that is not there moves the folder.
            FileDialogAnswerer answer(root.filePath("missing/house.mtg"));
            QVERIFY(!SaveRecordFile(nullptr, store, kMortgageFile, record));
            QVERIFY(!OpenRecordFile(nullptr, store, kLoanFile, accept));
        }
        {
            // Here the folder exists but the file does not, so loans must still start in plans.
            FileDialogAnswerer answer(loans + "/car.lon");
            QVERIFY(!OpenRecordFile(nullptr, store, kLoanFile, accept));
        }
        // One message for each failure: the save and the open in the missing folder, then the open
        // of car.lon.
        QCOMPARE(answerer.texts().size(), 3);
        FileDialogAnswerer answer(QString {});
        QVERIFY(AskOpenFileName(nullptr, store, kMortgageFile).isEmpty());
        QVERIFY(AskOpenFileName(nullptr, store, kLoanFile).isEmpty());
        QVERIFY(AskOpenFileName(nullptr, store, kCsvFile).isEmpty());
        QCOMPARE(answer.requests().at(0).folder, plans);
        QCOMPARE(answer.requests().at(1).folder, plans);
        QCOMPARE(answer.requests().at(2).folder, QDir::homePath());
        QCOMPARE(store.GetText(kLastFolderSection, "mtg", ""), plans.toStdString());
    }

    void readIsWholeAndAllOrNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readerAccepts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("readerCalls");
        // An empty message marks a read that must succeed.
        QTest::newRow("record") << QByteArray(41, 'x') << true << QString() << 1;
        QTest::newRow("reader refuses")
            << QByteArray(12, 'x') << false << QStringLiteral("Unexpected file format.") << 1;
        // Past the kind's cap the reader never sees the bytes.
        QTest::newRow("too large") << QByteArray(int(kMortgageFile.maxBytes) + 1, 'x') << true
                                   << QStringLiteral("Unexpected file format.") << 0;
        // An empty file is not refused beforehand: the reader is called with no bytes and decides
        // for itself.
        QTest::newRow("empty") << QByteArray() << true << QString() << 1;
    }
    void readIsWholeAndAllOrNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readerAccepts);
        QFETCH(QString, message);
        QFETCH(int, readerCalls);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.mtg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes QFile's buffer, so the read below finds the whole content on disk.
        file.close();

        int calls = 0;
        std::size_t seen = 0;
        ModalAnswerer answerer;
        const bool read = ReadRecordFile(nullptr, path, kMortgageFile, [&](const Bytes& bytes) {
            ++calls;
            seen = bytes.size();
            return readerAccepts;
        });
        QCOMPARE(read, message.isEmpty());
        QCOMPARE(calls, readerCalls);
        // When the reader is not called, seen stays 0 and says nothing about the content.
        if (calls > 0)
            QCOMPARE(seen, std::size_t(content.size()));
        QCOMPARE(answerer.texts(), message.isEmpty() ? QStringList() : QStringList { message });
    }

    // A path wider than the screen loses its middle, so the box still fits; both ends,
    // the folder it starts in and the file's name, stay.
    void longPathInAMessageIsElidedToFitTheScreen()
    {
        // The folder part is 26 characters, so the path has 5 + 60 * 26 + 9 = 1574.
        const QString path
            = "/home" + QString("/a-folder-with-a-long-name").repeated(60) + "/plan.tmd";
        const QString message = FileMessage(FileStatus::CannotOpen, path);
        QVERIFY(message.startsWith("The file /home/a-folder"));
        QVERIFY(message.endsWith("/plan.tmd could not be opened."));
        QVERIFY(message.contains(QChar(0x2026)));
        const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
        // The whole sentence is measured, in the font message boxes use, since the words around
        // the path take up width too.
        QVERIFY(
            QFontMetrics(QApplication::font("QMessageBox")).horizontalAdvance(message) < screen);
        const QString shortPath = "/home/ann/plan.tmd";
        QCOMPARE(FileMessage(FileStatus::CannotSave, shortPath),
            QStringLiteral("The file /home/ann/plan.tmd could not be saved."));
    }

    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing-folder/a.csv");
        ModalAnswerer answerer;
        QVERIFY(!WriteRecordFile(nullptr, path, [] { return Bytes { 1, 2, 3 }; }));
        QCOMPARE(answerer.texts(),
            QStringList { QStringLiteral("The file %1 could not be saved.").arg(path) });

        const QString device = PrivateDeviceNode(dir.path(), 3);
        // Without a real node the two checks below would prove nothing about devices.
        QVERIFY(!device.isEmpty());
        QCOMPARE(WriteWholeFile(device, Bytes { 1 }), FileStatus::CannotSave);
        // Renaming a finished temporary file over the node would leave a regular file here.
        QVERIFY(!QFileInfo(device).isFile());
    }
};

// QTEST_MAIN creates the QApplication that the dialogs, fonts and screen need.
QTEST_MAIN(FileHelperTest)
#include "FileHelperTest.moc"
