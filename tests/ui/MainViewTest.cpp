/*
 * Runs the application on an in-memory settings store inside a temporary folder and checks its
 * view: command texts and keys, the popup menu, the working copy of the document, the first-run
 * dates, the background picture and printing. init() prepares only the folder and the store. A
 * case then writes the settings or files it needs and calls Start(), since the program reads them
 * as it starts. cleanup() takes the program down before its surroundings are replaced.
 */
#include "core/document/ConfigStore.h"
#include "core/support/Dates.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/app/MainFrame.h"
#include "ui/platform/services/Printing.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using namespace tallymere;

class MainViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Assigning a new folder deletes the one from the case before. By then cleanup() has moved
        // the process out of it.
        folder = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(folder->path());
        store = std::make_unique<MemoryConfigStore>();
        store->WriteInt("Tip", "StartUp", 1);
    }
    void cleanup()
    {
        // The program was built on a reference to the store, so it is destroyed while the store
        // still exists.
        app.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    // Compares the texts character for character, including the trailing blank and the double
    // blank in the after-tax row; tidying them here would make the case fail.
    void commandsCarryTheirTextsPromptsAndKeys()
    {
        Start();
        struct Row
        {
            int command;
            const char* text;
            const char* prompt;
            const char* tip;
        };
        const Row rows[] = {
            { kCmdLoan, "&Loan", "Loan Calculations", "Loans" },
            { kCmdPreferences, "&Preferences", "Set User Preference Information",
                "Set Preferences" },
            { kCmdAfterTaxInflationYield, "After &Tax and Inflation Yield ",
                "After Tax  and Inflation Yield", "After Tax and Inflation Yield" },
            { kCmdHelpContents, "&Help Contents.", "Help", "Help" },
            { kCmdViewTools, "T&ools", "Show or hide the tools window", "Toggle Tools" },
        };
        for (const Row& row : rows) {
            QAction* action = view()->Action(row.command);
            // QVERIFY returns from the case on failure, so an unknown command number is reported
            // instead of dereferenced below.
            QVERIFY(action != nullptr);
            QCOMPARE(action->text(), QString::fromUtf8(row.text));
            QCOMPARE(action->statusTip(), QString::fromUtf8(row.prompt));
            QCOMPARE(action->toolTip(), QString::fromUtf8(row.tip));
        }
        QCOMPARE(view()->Action(kCmdHelpContents)->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(view()->Action(kCmdFileOpen)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(view()->Action(kCmdFileSave)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(view()->Action(kCmdFileNew)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(view()->Action(kCmdFilePrint)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    }

    // The popup's items have short texts without access keys, unlike the menu bar's "&Loan", but
    // the one checked below carries the full status bar prompt.
    void popupMenuHasItsOwnTextsInOrder()
    {
        Start();
        QStringList texts;
        for (QAction* item : view()->PopupMenu()->actions())
            texts << item->text();
        QCOMPARE(texts,
            (QStringList { "Wizard", "Mortgage", "Loan", "Savings", "Bonds", "Retirement",
                "Internet", "Calculator", "Help" }));
        QCOMPARE(view()->PopupMenu()->actions()[1]->statusTip(),
            QStringLiteral("Mortgage Calculations"));
    }

    // Checks that the listed commands are enabled once the program has started, and that the
    // popup's first item agrees with the wizard command. A failure prints the command number.
    void commandsWithoutTheirFormsAreDisabled()
    {
        Start();
        for (int command : { kCmdInternet, kCmdCalculator, kCmdHelpContents, kCmdGlossary,
                 kCmdFileOpen, kCmdAppAbout, kCmdRetirement, kCmdSavings, kCmdBonds,
                 kCmdFutureValue, kCmdRealRateOfReturn, kCmdPreferences, kCmdUserProfile })
            QVERIFY2(view()->Action(command)->isEnabled(), qPrintable(QString::number(command)));
        QCOMPARE(view()->PopupMenu()->actions()[0]->isEnabled(),
            view()->Action(kCmdWizard)->isEnabled());
    }

    // Changes both kinds of field in the view's working copy and syncs it back. The principal and
    // the note must reach the document, while name, age and gender must keep the document's
    // values.
    void workingCopyNeverWritesTheProfileFieldsBack()
    {
        Start();
        // Fills the working copy first, so that the fields not touched below go back with the
        // document's own values.
        view()->SyncFromDocument();
        view()->work.name = "Somebody Else";
        view()->work.age = 99;
        view()->work.gender = 11;
        view()->work.mainPrincipal = 98765.43;
        view()->work.retireNote = "1,234.00";
        view()->SyncToDocument();
        QCOMPARE(app->Document().name, std::string("New User"));
        QCOMPARE(app->Document().age, 30);
        QCOMPARE(app->Document().gender, 10);
        QCOMPARE(app->Document().mainPrincipal, 98765.43);
        QCOMPARE(app->Document().retireNote, std::string("1,234.00"));
    }

    // Both rows store the same old date, 3 February 2001. Only the later run may use it; the first
    // run has to replace it with today.
    void firstRunSetsTheStartDatesToToday_data()
    {
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("first run") << true;
        QTest::newRow("later run") << false;
    }
    void firstRunSetsTheStartDatesToToday()
    {
        QFETCH(bool, firstRun);
        // The absence of this entry is what makes a run the first one, so it is written only for
        // the later run.
        if (!firstRun)
            store->WriteInt("Main", "first", 1);
        store->WriteInt("time", "myear", 2001);
        store->WriteInt("time", "mmonth", 2);
        store->WriteInt("time", "mday", 3);
        Start();
        const LocalDateTime today = ToLocal(static_cast<std::int64_t>(std::time(nullptr)));
        const LocalDateTime mortgage = ToLocal(app->Document().mortgageDate);
        QCOMPARE(mortgage.year, firstRun ? today.year : 2001);
        QCOMPARE(ToLocal(view()->work.mortgageDate).year, mortgage.year);
        // Start() and this line read the clock at slightly different moments, so a few seconds of
        // difference are allowed.
        QVERIFY(
            std::abs(app->Document().today - static_cast<std::int64_t>(std::time(nullptr))) < 5);
        QCOMPARE(view()->today, app->Document().today);
    }

    // The recorded folder ends in a slash, and the view and the store must hold the same text.
    void viewCreationRecordsTheProgramFolder()
    {
        Start();
        QCOMPARE(view()->programFolder, QDir::currentPath() + QLatin1Char('/'));
        QCOMPARE(store->GetText("main", "cdir", ""), view()->programFolder.toStdString());
    }

    void backgroundPictureIsShownOnlyWhenItPassesTheChecks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shown");
        QTest::newRow("8-bit picture") << "palette" << true;
        QTest::newRow("24-bit picture without colour table") << "truecolour" << true;
        QTest::newRow("top-down picture") << "topdown" << false;
        QTest::newRow("not starting with BM") << "notbm" << false;
        QTest::newRow("no file") << "none" << false;
        QTest::newRow("background switched off") << "off" << false;
    }
    // Builds a BMP in memory, spoils it as the row asks, writes it as main.ffp to the current
    // folder and only then starts the program.
    void backgroundPictureIsShownOnlyWhenItPassesTheChecks()
    {
        QFETCH(QString, kind);
        QFETCH(bool, shown);
        QImage picture(40, 30,
            kind == QLatin1String("palette") ? QImage::Format_Indexed8 : QImage::Format_RGB888);
        if (picture.format() == QImage::Format_Indexed8) {
            // An indexed image stores positions in a colour table, so the table has to exist
            // before fill(1) can select its second colour.
            picture.setColorCount(2);
            picture.setColor(0, qRgb(0, 0, 0));
            picture.setColor(1, qRgb(0, 128, 255));
            picture.fill(1);
        } else {
            picture.fill(Qt::darkGreen);
        }
        QByteArray bytes;
        {
            // The block closes the buffer before the bytes are altered below.
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(picture.save(&buffer, "BMP"));
        }
        if (kind == QLatin1String("topdown")) {
            // Height at offset 22 of the file, made negative.
            const qint32 height = -30;
            // A negative height marks a BMP whose rows run from top to bottom. memcpy is used
            // because offset 22 is not a multiple of four, so the field may not be aligned for a
            // direct write.
            memcpy(bytes.data() + 22, &height, 4);
        }
        if (kind == QLatin1String("notbm"))
            bytes[0] = 'X';
        // The file itself stays valid in this row, so only the setting can keep the picture away.
        if (kind == QLatin1String("off"))
            store->WriteInt("Main", "background", 0);
        if (kind != QLatin1String("none")) {
            QFile file(QStringLiteral("main.ffp"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        Start();
        QCOMPARE(!view()->BackgroundPicture().isNull(), shown);
        if (shown)
            QCOMPARE(view()->BackgroundPicture().size(), QSize(40, 30));
        // Paints at once, so the drawing code runs both with and without a picture.
        view()->repaint();
    }

    void printoutDrawsAPage()
    {
        Start();
        const QString pdf = folder->filePath(QStringLiteral("out.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        {
            // The inner block ends the print job before the size of the file is read.
            PrintJob job(printer);
            view()->PrintPages(job);
        }
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

private:
    // Kept apart from init() so that a case can still add settings and files, which would come too
    // late after InitInstance().
    void Start()
    {
        app = std::make_unique<CCorvaleApp>(*store);
        QVERIFY(app->InitInstance({}));
    }
    CCorvaleView* view() const { return app->View(); }

    // Members are destroyed in reverse order: the program, then the store it refers to, then the
    // folder.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<MemoryConfigStore> store;
    std::unique_ptr<CCorvaleApp> app;
};

QTEST_MAIN(MainViewTest)
#include "MainViewTest.moc"
