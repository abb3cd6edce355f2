/*
 * Keeps form tests running unattended: a polling timer answers modal windows, an installed
 * callback stands in for the file chooser, and the remaining functions make awkward files, look
 * for clashing access keys, drive widgets and read PDFs back. A modal dialog runs its own event
 * loop and holds up the code that opened it, so an answerer has to exist before the action that
 * opens the window. RunFromToolsMenu is built on ModalAnswerer for that reason. Both answerers
 * work only while they live. The functions that make files report failure by an empty path and
 * leave the check to the test.
 */
#include "TestHelpers.h"

#include "ui/app/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tallymere::test {

void RunFromToolsMenu(CMainFrame& frame, Qt::Key key, const std::function<bool(QDialog*)>& take)
{
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    auto* tools = frame.menuBar()->findChild<QMenu*>("toolsMenu");
    QVERIFY(tools);
    bool ran = false;
    // The timer may hand over several dialogs, so ran keeps an earlier true: a later dialog that
    // take does not recognise cannot undo it.
    ModalAnswerer answerer([&](QDialog* dialog) {
        ran = take(dialog) || ran;
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::keyClick(&frame, Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(tools->isVisible());
    QTest::keyClick(tools, key);
    QTRY_VERIFY(ran);
}

struct ModalAnswerer::Impl
{
    std::function<void(QDialog*)> handler;
    std::function<void(QMessageBox*)> seen;
    QStringList texts;
    QTimer timer;
};

ModalAnswerer::ModalAnswerer(std::function<void(QDialog*)> handler)
    : impl(new Impl)
{
    impl->handler = std::move(handler);
    impl->timer.setInterval(20);
    QObject::connect(&impl->timer, &QTimer::timeout, [this] {
        // This is the topmost modal window, so a box opened over a form is answered first and the
        // form on a later tick.
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            // Recorded before seen runs, so texts() and count() already include this box when seen
            // asks for them.
            impl->texts << box->text();
            if (impl->seen)
                impl->seen(box);
            // Without a default button the first button is pressed; value(0) is null for a box
            // with none, which is then rejected.
            QAbstractButton* b = box->defaultButton()
                ? static_cast<QAbstractButton*>(box->defaultButton())
                : box->buttons().value(0);
            if (b)
                b->click();
            else
                box->reject();
            // A QMessageBox is a QDialog too; without this return it would go on to the handler as
            // well.
            return;
        }
        if (auto* dlg = qobject_cast<QDialog*>(w)) {
            if (impl->handler)
                impl->handler(dlg);
            else
                dlg->reject();
        }
    });
    impl->timer.start();
}

ModalAnswerer::~ModalAnswerer()
{
    // The timer goes with Impl, so its callback, which holds this, cannot run afterwards.
    delete impl;
}

void ModalAnswerer::OnMessage(std::function<void(QMessageBox*)> seen)
{
    impl->seen = std::move(seen);
}

QStringList ModalAnswerer::texts() const
{
    return impl->texts;
}
int ModalAnswerer::count() const
{
    return int(impl->texts.size());
}

FileDialogAnswerer::FileDialogAnswerer(std::function<QString(const FileDialogRequest&)> answer)
{
    // The installed callable holds this, so the object must stay where it is; copying is deleted
    // and the destructor puts an empty callable in its place.
    SetFileNameAsker(
        [this, answer = std::move(answer)](QWidget*, const FileDialogRequest& request) {
            asked.append(request);
            return answer(request);
        });
}

FileDialogAnswerer::FileDialogAnswerer(const QString& path)
    : FileDialogAnswerer([path](const FileDialogRequest&) { return path; })
{ }

FileDialogAnswerer::~FileDialogAnswerer()
{
    SetFileNameAsker({});
}

QString PrivateDeviceNode(const QString& folder, unsigned minor)
{
    // Tests run as root in CI: a faulty save onto the machine's own /dev/null or /dev/zero
    // would replace it for every program. Root gets a node of its own in the test's
    // folder; anyone else cannot replace the shared one, so it is safe to use.
    if (::geteuid() != 0)
        return minor == 3 ? QStringLiteral("/dev/null") : QStringLiteral("/dev/zero");
    const QString path = QDir(folder).filePath(QStringLiteral("device-%1").arg(minor));
    // mknod does not replace an existing name, so a second call with the same folder and minor
    // gives an empty path.
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0
        ? path
        : QString();
}

QString NotARegularFile(const QString& kind, const QString& folder)
{
    const QString path = QDir(folder).filePath(kind + QStringLiteral(".tmd"));
    if (kind == QLatin1String("missing"))
        return path;
    if (kind == QLatin1String("device"))
        return PrivateDeviceNode(folder, 5);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path) ? path : QString();
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    return {};
}

void AddUnreadableFileRows(std::initializer_list<const char*> kinds, const QByteArray& shortContent)
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    for (const char* kind : kinds)
        QTest::newRow(kind) << QString::fromLatin1(kind) << QByteArray()
                            << QStringLiteral("The file %1 could not be opened.");
    // The empty kind is what makes MakeUnreadableFile write content instead of asking
    // NotARegularFile.
    QTest::newRow("short file") << QString() << shortContent
                                << QStringLiteral("Unexpected file format.");
}

QString MakeUnreadableFile(const QString& kind, const QByteArray& content, const QString& folder)
{
    if (!kind.isEmpty())
        return NotARegularFile(kind, folder);
    const QString path = QDir(folder).filePath(QStringLiteral("bad.tmd"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

namespace {

// The access key of a menu text ("&Fichier" -> "f"); empty without one.
QString AccessKey(const QString& text)
{
    static const QRegularExpression key(QStringLiteral("&([^&])"));
    const QRegularExpressionMatch m = key.match(text);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

void CollectTwice(const QString& where, const QList<QAction*>& actions, QStringList& twice)
{
    // Each call has its own owners, so a letter may be used again in another menu or submenu; only
    // twice is shared by the whole walk.
    QMap<QString, QString> owners;
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString letter = AccessKey(a->text());
        if (!letter.isEmpty()) {
            if (owners.contains(letter))
                twice << QStringLiteral("%1: Alt+%2 is both %3 and %4")
                             .arg(where, letter, owners.value(letter), a->text());
            // The newest owner replaces the last: three items A, B and C on one letter are
            // reported as A and B, then B and C.
            owners.insert(letter, a->text());
        }
        if (a->menu())
            CollectTwice(a->text(), a->menu()->actions(), twice);
    }
}

} // namespace

QStringList AccessKeysUsedTwice(QMenuBar* bar)
{
    QStringList twice;
    CollectTwice(QStringLiteral("menu bar"), bar->actions(), twice);
    return twice;
}

void LeaveField(QWidget* w)
{
    // Sent straight to w and handled before sendEvent returns, so a test can check the result on
    // its next line.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

QSpinBox* TypeCalendarYear(QCalendarWidget* calendar, int year)
{
    auto* button = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    auto* box = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    if (!button || !box)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    // With the old year selected, the typed digits replace it instead of being added to it.
    box->selectAll();
    QTest::keyClicks(box, QString::number(year));
    return box;
}

ProgramUnderTest::ProgramUnderTest()
{
    QDir::setCurrent(folder.path());
    store.WriteInt("Tip", "StartUp", 1);
}

ProgramUnderTest::~ProgramUnderTest()
{
    // The program goes first, while its store and folder still exist; the current folder is then
    // left before the folder member removes it.
    app.reset();
    QDir::setCurrent(QDir::tempPath());
}

bool ProgramUnderTest::Start(const QStringList& arguments)
{
    // The new program is built before the assignment destroys an old one, so a test that restarts
    // should reset app first.
    app = std::make_unique<CCorvaleApp>(store);
    return app->InitInstance(arguments);
}

int PdfPages(const QString& pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    // The first pattern also matches the "/Type /Pages" tree nodes, so they are taken off: three
    // pages under one node count 4 - 1 = 3.
    return int(bytes.count("/Type /Page")) - int(bytes.count("/Type /Pages"));
}

std::optional<QString> PdfText(const QString& pdf)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(pdftotext, { "-layout", pdf, "-" });
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace tallymere::test
