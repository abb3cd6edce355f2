/*
 * Exercises the helpers that reach out to the desktop (data files, calculator, links page) and the
 * help window. Around each test the process sits in a fresh temporary folder with a PATH that
 * leads to an empty one, so lookups by name meet what the test put there. A message box would
 * block the call that opens it, so such calls run under a timer that reads the box and presses OK,
 * and file URLs go to a catcher object instead of the desktop. The help tests find the window's
 * widgets by object name and click them through the window system while a modal form is running.
 */
#include "ui/platform/services/ShellServices.h"
#include "core/document/ConfigStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

using namespace tallymere;

// Receives the URLs the program hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Kept in the order they were opened, so comparing the whole list also catches a page opened
    // twice or not at all.
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by the name "open" given as a string, so it has to stay a slot
    // taking one QUrl, and a rename must be made in that string too.
    void open(const QUrl& url) { urls << url; }
};

class ShellServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void findDataFileLooksInTheCurrentFolderFirst();
    void noCalculatorShowsTheErrorBox();
    void calculatorFromTheSetting();
    void linksPageFromTheProgramFolder();
    void missingLinksPage();
    void helpTopicsTable();
    void helpLinksAndHistory();
    void helpUsableBesideAModalForm();
    void helpOpenBeforeAModalFormStaysUsable();

private:
    // Held by pointer so init can make a new folder for each test and cleanup can delete it at a
    // chosen moment, after the process has left it.
    std::unique_ptr<QTemporaryDir> folder;
    QString oldCurrent;
    QByteArray oldPath;
};

namespace {

// What remains of a message box once it has been closed. With no box at all, count is 0 and the
// icon is still NoIcon.
struct BoxSeen
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int count = 0;
};

// Runs action and answers the message boxes it opens, noting the last one.
BoxSeen AnswerBoxes(const std::function<void()>& action)
{
    BoxSeen seen;
    QTimer timer;
    timer.setInterval(10);
    // An open box runs an event loop of its own, in which this timer goes on firing. That is how a
    // call blocked by its box gets answered from the same thread.
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // seen.count + 1 is worked out before the assignment replaces seen, so the count runs
            // on from box to box: a second box gives 2.
            seen = { box->windowTitle(), box->text(), box->icon(), seen.count + 1 };
            box->button(QMessageBox::Ok)->click();
        }
    });
    // The timer is local and stops when the function returns, so a box has to open while action
    // runs to be answered.
    timer.start();
    action();
    return seen;
}

// A failed QVERIFY returns from this helper, not from the test that called it; the test is marked
// as failed but runs on.
void WriteFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions = {})
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    // An empty set leaves the file with the rights it was created with. The calculator script
    // passes a set because it must be executable.
    if (permissions)
        QVERIFY(file.setPermissions(permissions));
}

// A file that is not there yet counts as 0 lines, so a test can poll for a line another process
// has still to write. Line ends are counted: "a\nb" gives 1.
int LineCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count('\n'));
}

} // namespace

void ShellServicesTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder->path()));
    // No desktop calculator of this machine is ever started by these tests.
    oldPath = qgetenv("PATH");
    QDir(folder->path()).mkdir("emptybin");
    qputenv("PATH", QDir(folder->path()).filePath("emptybin").toLocal8Bit());
}

void ShellServicesTest::cleanup()
{
    qputenv("PATH", oldPath);
    // The process leaves the temporary folder before it is deleted, so that its current folder
    // exists at every moment.
    QDir::setCurrent(oldCurrent);
    folder.reset();
}

void ShellServicesTest::findDataFileLooksInTheCurrentFolderFirst()
{
    WriteFile(QDir(folder->path()).filePath("tips.txt"), "a tip\n");
    QCOMPARE(ShellServices::FindDataFile("tips.txt"), QDir(folder->path()).filePath("tips.txt"));
    // A folder that bears the name asked for is not a data file, and the answer is an empty
    // string.
    QDir(folder->path()).mkdir("tips-folder.txt");
    QCOMPARE(ShellServices::FindDataFile("tips-folder.txt"), QString());
}

void ShellServicesTest::calculatorFromTheSetting()
{
    // A stand-in calculator in a folder with a blank in its name: it notes its arguments
    // and runs a short while.
    const QString binDir = QDir(folder->path()).filePath("my calc");
    QDir().mkpath(binDir);
    const QString marker = QDir(folder->path()).filePath("started.txt");
    const QString script = QDir(binDir).filePath("fake-calc");
    // The script appends one line per start, so the lines of the marker file count the starts. It
    // calls sleep by its full path because PATH leads to an empty folder, and the 0.6 seconds keep
    // it alive for the second press below.
    WriteFile(script,
        QStringLiteral("#!/bin/sh\necho \"$1|$2\" >> '%1'\n/bin/sleep 0.6\n")
            .arg(marker)
            .toLocal8Bit(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    MemoryConfigStore store;
    // The setting is a whole command line. The quotes keep the blank in the folder's name from
    // splitting the program, and make "two words" arrive as one argument, so the script notes
    // --mode|two words.
    store.WriteText(
        "Main", "calculator", ("\"" + script + "\" --mode \"two words\"").toStdString());

    const BoxSeen seen = AnswerBoxes([&] { ShellServices::BringUpCalculator(nullptr, store); });
    QCOMPARE(seen.count, 0);
    QTRY_COMPARE(LineCount(marker), 1);
    QFile file(marker);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("--mode|two words\n"));
    file.close();

    // While it runs no second copy is started; once it has ended, the next press starts it.
    ShellServices::BringUpCalculator(nullptr, store);
    // Time enough for a wrongly started second copy to write its line, yet short beside the 0.6
    // seconds the first one runs.
    QTest::qWait(100);
    QCOMPARE(LineCount(marker), 1);
    QTRY_VERIFY_WITH_TIMEOUT(
        (ShellServices::BringUpCalculator(nullptr, store), LineCount(marker) == 2), 5000);
}

void ShellServicesTest::noCalculatorShowsTheErrorBox()
{
    MemoryConfigStore store;
    // A bare name is searched for in PATH, which init has pointed at an empty folder, so neither
    // this program nor another one sought by name can turn up.
    store.WriteText("Main", "calculator", "no-such-calculator-program --flag");
    const BoxSeen seen = AnswerBoxes([&] { ShellServices::BringUpCalculator(nullptr, store); });
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QString("ErrorBox"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.text, QString("Calculator Not Found"));
}

void ShellServicesTest::linksPageFromTheProgramFolder()
{
    UrlCatcher catcher;
    // The handler holds for the whole process until it is unset, and takes URLs of the file
    // scheme.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    const QString programFolder = QDir(folder->path()).filePath("program");
    QDir().mkpath(programFolder);
    WriteFile(QDir(programFolder).filePath("fflinks.htm"), "<html></html>");

    MemoryConfigStore store;
    store.WriteText("main", "cdir", (programFolder + "/").toStdString());
    QVERIFY(ShellServices::OpenLinksPage(nullptr, store));

    // Without main/cdir the current folder is the program folder.
    WriteFile(QDir(folder->path()).filePath("fflinks.htm"), "<html></html>");
    QVERIFY(ShellServices::OpenLinksPage(nullptr, MemoryConfigStore()));
    // Taken off before the comparison, because a failed one leaves the test at once.
    QDesktopServices::unsetUrlHandler("file");

    QCOMPARE(catcher.urls,
        (QList<QUrl> { QUrl::fromLocalFile(QDir(programFolder).filePath("fflinks.htm")),
            QUrl::fromLocalFile(QDir(folder->path()).filePath("fflinks.htm")) }));
}

void ShellServicesTest::missingLinksPage()
{
    // The lookup goes on to the data folder after the current one, so an installed page would be
    // opened and no box would appear.
    if (!ShellServices::FindDataFile("fflinks.htm").isEmpty())
        QSKIP("an installed fflinks.htm is found in the data folder");
    MemoryConfigStore store;
    store.WriteText("main", "cdir", (folder->path() + "/").toStdString());
    // Starts as true, so that the false checked below must have come from the call.
    bool opened = true;
    const BoxSeen seen
        = AnswerBoxes([&] { opened = ShellServices::OpenLinksPage(nullptr, store); });
    QVERIFY(!opened);
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QString("ErrorBox"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
}

void ShellServicesTest::helpTopicsTable()
{
    // An unknown number shows the contents.
    QCOMPARE(HelpViewer::TopicPage(424242), HelpViewer::ContentsPage());
    if (!QFile::exists(":/help/topics.txt"))
        QSKIP("the help pages are not in the resources");
    QVERIFY(!HelpViewer::ContentsPage().isEmpty());
    // Every context number the program asks for has a page of its own.
    const int used[] = { 1001, 32774, 5000, 5001, 5002, 5003, 5004, 5010, 6000, 6001, 6002, 6003,
        6004, 6005, 6006, 6007 };
    for (int number : used) {
        const QString page = HelpViewer::TopicPage(number);
        // Being different from the contents page is the real test: an unknown number falls back to
        // that page, so a missing entry would still give a page that exists.
        QVERIFY2(!page.isEmpty() && page != HelpViewer::ContentsPage(),
            qPrintable(QString::number(number)));
        QVERIFY2(QFile::exists(":/help/" + page), qPrintable(page));
    }
}

void ShellServicesTest::helpLinksAndHistory()
{
    HelpViewer::ShowContents(nullptr);
    auto* window = qobject_cast<QMainWindow*>(HelpViewer::Window());
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->windowTitle().startsWith("Tallymere Help"));
    auto* browser = window->findChild<QTextBrowser*>("helpBrowser");
    QVERIFY(browser);
    // Some text is expected even when the help pages are not built in, which is why the skip comes
    // after this.
    QVERIFY(!browser->toPlainText().trimmed().isEmpty());
    if (HelpViewer::ContentsPage().isEmpty())
        QSKIP("the help pages are not in the resources");

    // Follow the first link of the contents page to another page of the help.
    QString href;
    // The inner break leaves the loop over the fragments; the outer loop then stops because href
    // is no longer empty. Links with a colon, such as https:, lead out of the help, and those
    // starting with # stay on the same page, so both are passed over.
    for (QTextBlock b = browser->document()->begin(); b.isValid() && href.isEmpty(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QString h = it.fragment().charFormat().anchorHref();
            if (!h.isEmpty() && !h.contains(':') && !h.startsWith('#')) {
                href = h;
                break;
            }
        }
    }
    QVERIFY2(!href.isEmpty(), "the contents page links to the topics");
    const QUrl contents = browser->source();
    // Resolved against the contents page, as a click on a relative link would be. The new source
    // also enters the browser's history, which is what enables the back action.
    browser->setSource(contents.resolved(QUrl(href)));
    QVERIFY(QFile::exists(":" + browser->source().path()));
    QVERIFY(!browser->toPlainText().contains("Help not available"));
    auto* back = window->findChild<QAction*>("helpBackAction");
    QVERIFY(back->isEnabled());
    back->trigger();
    QCOMPARE(browser->source(), contents);
    window->close();
}

void ShellServicesTest::helpUsableBesideAModalForm()
{
    bool shownBeside = false;
    // Stays -1 if the click is never reached. The results are noted in the lambda and checked
    // after the form has ended, since a failed check inside the lambda would return from the
    // lambda alone and leave the form open.
    int clicks = -1;
    {
        QWidget frame;
        frame.show();
        QDialog form(&frame);
        // A delay of 0 runs this from the event loop of form.exec(), when the form is already
        // modal.
        QTimer::singleShot(0, &form, [&] {
            HelpViewer::ShowTopic(&form, 1001);
            auto* window = qobject_cast<QMainWindow*>(HelpViewer::Window());
            if (!window || !QTest::qWaitForWindowExposed(window)) {
                // Without this the form's loop would go on for ever after a failed wait.
                form.reject();
                return;
            }
            shownBeside = window->isVisible() && window->windowModality() == Qt::NonModal
                && window->isWindow();
            // A click through the window system, where input to blocked windows is dropped.
            auto* contents = window->findChild<QAction*>("helpContentsAction");
            QWidget* button
                = window->findChild<QToolBar*>("helpToolBar")->widgetForAction(contents);
            // The click is aimed at the tool button's centre in window coordinates, and the spy
            // counts it only if the action really fires: 1 when the window takes input, 0 when the
            // form blocks it.
            QSignalSpy spy(contents, &QAction::triggered);
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                button->mapTo(window, button->rect().center()));
            clicks = int(spy.count());
            form.reject();
        });
        form.exec();
        QVERIFY(HelpViewer::Window());
        QVERIFY(HelpViewer::Window()->isVisible());
    }
    QVERIFY(shownBeside);
    QCOMPARE(clicks, 1);
    // The form and the frame are gone; the help window outlives them.
    QVERIFY(HelpViewer::Window());
    HelpViewer::Window()->close();
}

// The other order: the help window exists before the form. A modal dialog blocks other windows but
// not its own children, so the viewer has to move its window under the form while that is open.
void ShellServicesTest::helpOpenBeforeAModalFormStaysUsable()
{
    QWidget frame;
    frame.show();
    HelpViewer::ShowContents(&frame);
    auto* window = qobject_cast<QMainWindow*>(HelpViewer::Window());
    QVERIFY(window);
    int clicks = -1;
    QDialog form(&frame);
    QTimer::singleShot(0, &form, [&] {
        auto* contents = window->findChild<QAction*>("helpContentsAction");
        QWidget* button = window->findChild<QToolBar*>("helpToolBar")->widgetForAction(contents);
        // Giving a window another parent hides it and can replace its native window, so the test
        // waits for the new parent, a window handle and exposure together before it clicks.
        if (!QTest::qWaitFor([&] {
                return window->parentWidget() == &form && window->windowHandle()
                    && window->windowHandle()->isExposed();
            })) {
            form.reject();
            return;
        }
        QSignalSpy spy(contents, &QAction::triggered);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
            button->mapTo(window, button->rect().center()));
        clicks = int(spy.count());
        form.reject();
    });
    form.exec();
    QCOMPARE(clicks, 1);
    // The window must be back under the frame once the form ends, for a child still under the form
    // would be deleted with it.
    QCOMPARE(window->parentWidget(), &frame);
    QVERIFY(window->isVisible());
    window->close();
}

// The .moc include after this is needed because the classes with Q_OBJECT are declared in a .cpp.
QTEST_MAIN(ShellServicesTest)
#include "ShellServicesTest.moc"
