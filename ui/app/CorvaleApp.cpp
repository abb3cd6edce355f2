/*
 * Carries the program from its start to its last save around one document, doc, which the File
 * commands replace or write out. InitInstance runs the steps in a fixed order: password gate,
 * stored list and settings, command line, document named there, main window. After that, control
 * arrives as menu commands, as requests queued by OnShellRequest, or as termination signals that
 * come through a pipe into the event loop. The flags startingUp, running, terminating and ended
 * decide which of these may still act. A normal shutdown ends in ExitInstance, which does the
 * final save once and then emits Finished.
 */
#include "ui/app/CorvaleApp.h"
#include "core/support/Dates.h"

#include "core/app/CommandLine.h"
#include "core/document/ConfigStore.h"
#include "ui/app/AboutDlg.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleView.h"
#include "ui/app/MainFrame.h"
#include "ui/app/TipDlg.h"
#include "ui/mortgage/ScenariosDlg.h"
#include "ui/platform/services/Appearance.h"
#include "ui/platform/services/FileHelper.h"
#include "ui/profile/PasswordGate.h"
#include "ui/retirement/ReportPrinting.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace tallymere {

namespace {

constexpr char kRecentSection[] = "Recent File List";

// While a form is open, a handed-over document looks again this often.
constexpr int kShellRequestWaitMs = 100;

std::string RecentKey(int index)
{
    // The stored keys count from 1 and the list from 0, so index 0 is kept under "File1".
    return "File" + std::to_string(index + 1);
}

// The self-pipe of the termination signals: the handler only writes a byte.
int signalPipe[2] = { -1, -1 };

extern "C" void OnSignal(int)
{
    // The handler can interrupt code that has just had a call fail and has not read errno yet, so
    // the write must not leave its own error there.
    const int saved = errno;
    const char byte = 1;
    // write is among the few calls allowed in a signal handler. The pipe does not block, so a full
    // one makes the write fail instead of hanging the program; the bytes already waiting are
    // enough to wake the notifier, and the result can be ignored.
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = saved;
}

// A start with a print switch prints and, when it did, ends the application.
bool RunPrintSwitch(CCorvaleApp& app, const QString& file, const QString& printerName)
{
    if (!PrintForSwitch(file, printerName))
        return false;
    // Emitted only once the event loop runs. Emitted directly, the signal would come while
    // InitInstance is still on the stack, before its caller has seen the result.
    QTimer::singleShot(0, &app, [&app] { emit app.Finished(); });
    return true;
}

} // namespace

CCorvaleApp::CCorvaleApp(ConfigStore& configStore, QObject* parent)
    : QObject(parent)
    , store(configStore)
{
    // Saves also when the application quits without the main window closing first. If both happen,
    // the second call of ExitInstance finds running false and does nothing.
    if (QCoreApplication::instance() != nullptr)
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &CCorvaleApp::ExitInstance);
    // One shot at a time: ProcessShellRequests decides on each run whether to look again, so the
    // timer is idle while the queue is empty.
    shellRequestTimer.setSingleShot(true);
    connect(&shellRequestTimer, &QTimer::timeout, this, &CCorvaleApp::ProcessShellRequests);
}

CCorvaleApp::~CCorvaleApp() = default;

bool CCorvaleApp::InitInstance(const QStringList& arguments)
{
    startingUp = true;
    terminatedAtStartUp = false;
    // Clears startingUp on every early return. The successful path clears it itself, before the
    // window is shown.
    struct StartUpEnd
    {
        bool& flag;
        ~StartUpEnd() { flag = false; }
    } startUpEnd { startingUp };

    // The look chosen from the View menu, from the first window on.
    if (DarkAppearanceStored(store))
        ApplyAppearance(true);
    // Before anything is read or written: a cancelled password leaves the store as it was.
    CPasswordGate passwordGate(store);
    // The password form runs its own event loop, so a termination signal can arrive during it; the
    // flag is checked even when the password was accepted.
    if (!passwordGate.Pass() || terminatedAtStartUp)
        return false;

    // Must come before AddRecentFile can run: that writes the whole list back, and with an unread
    // list it would remove the stored entries.
    ReadRecentFiles();
    LoadSettings(doc, store, Now());

    std::vector<std::string> words;
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    const CommandLineInfo commandLine = ParseCommandLine(words);
    if (!commandLine.ok())
        return false;
    // A print start builds no window and leaves running false, so ExitInstance has nothing to save
    // when the application quits.
    if (commandLine.Prints())
        return RunPrintSwitch(*this, QString::fromStdString(commandLine.fileName),
            QString::fromStdString(commandLine.printerName));
    QString fileArgument = QString::fromStdString(commandLine.fileName);
    QString formFile;
    // A calculator file is not a document. Its path is made absolute and held back for
    // FinishStartUp, and the main window starts with the stored figures.
    if (CCorvaleView::IsCalculatorFile(fileArgument)) {
        formFile = QFileInfo(fileArgument).absoluteFilePath();
        fileArgument.clear();
    }
    if (!fileArgument.isEmpty() && !OpenStartUpDocument(fileArgument))
        return false;
    // A termination signal taken while a start-up message was shown ends start-up.
    if (terminatedAtStartUp)
        return false;

    // The view's constructor and AddRecentFile write to the store, so each return of false has to
    // stay above this call.
    CreateMainWindow();

    view->OnInitialUpdate();
    UpdateTitle();
    // From here a termination signal closes the window instead of ending start-up. That path needs
    // running set, and so does the save in ExitInstance.
    startingUp = false;
    running = true;
    frame->show();
    passwordGate.ShowNotice(frame.get());

    FinishStartUp(commandLine.SkipsTip(), formFile);
    return true;
}

bool CCorvaleApp::OpenStartUpDocument(const QString& fileArgument)
{
    // Read before any window exists: a file that cannot be read ends the start-up
    // with nothing written to the store.
    CCorvaleDoc opened = doc;
    const QString failure = ReadDocumentFile(fileArgument, opened);
    if (!failure.isEmpty()) {
        QMessageBox box(QMessageBox::Critical, tr("Tallymere"), failure, QMessageBox::Ok);
        box.setInformativeText(
            tr("The document \"%1\" could not be opened, so Tallymere will close.")
                .arg(ShownPath(fileArgument)));
        box.exec();
        return false;
    }
    doc = opened;
    // Kept absolute so that a later Save and the recent list do not depend on the current folder.
    documentPath = QFileInfo(fileArgument).absoluteFilePath();
    return true;
}

void CCorvaleApp::CreateMainWindow()
{
    frame = std::make_unique<CMainFrame>();
    frame->ApplySizeRule();
    // The view's constructor creates the actions that the bars, the menus and ConnectCommands look
    // up, so it comes before them. The frame is its parent and deletes it; the view member is only
    // a pointer to it.
    view = new CCorvaleView(*this, frame.get());
    frame->setCentralWidget(view);
    frame->CreateBars(*view);
    view->FillMenuBar(frame->menuBar());
    frame->InitMenuBar();
    ConnectCommands();
    // The start-up document enters the list here and not when it is read, because adding it writes
    // to the store.
    if (!documentPath.isEmpty())
        AddRecentFile(documentPath);
    // Fills the menu also on a start without a document, when AddRecentFile was not called.
    view->SetRecentFiles(recentFiles);
}

void CCorvaleApp::FinishStartUp(bool skipTip, const QString& formFile)
{
    if (storeAccess != StoreAccess::Writable)
        SayStoreIsReadOnly();
    if (!skipTip)
        ShowTipAtStartUp();
    if (!formFile.isEmpty()) {
        // Once the event loop runs, so start-up itself never waits on the form.
        QTimer::singleShot(0, view, [this, formFile] {
            // The window may have been closed before this runs. With the view as the timer's
            // context, the call is also dropped if the view is gone.
            if (running)
                view->OpenCalculatorFile(formFile);
        });
    }
}

void CCorvaleApp::ConnectCommands()
{
    connect(view->Action(kCmdFileNew), &QAction::triggered, this, &CCorvaleApp::OnFileNew);
    connect(view->Action(kCmdFileOpen), &QAction::triggered, this, &CCorvaleApp::OnFileOpen);
    connect(view->Action(kCmdFileSave), &QAction::triggered, this, &CCorvaleApp::OnFileSave);
    connect(view->Action(kCmdFileSaveAs), &QAction::triggered, this, &CCorvaleApp::OnFileSaveAs);
    connect(view->Action(kCmdAppExit), &QAction::triggered, this, &CCorvaleApp::OnAppExit);
    connect(view->Action(kCmdAppAbout), &QAction::triggered, this, &CCorvaleApp::OnAppAbout);
    connect(frame->TipAction(), &QAction::triggered, this, &CCorvaleApp::OnTipOfTheDay);
    QAction* dark = view->Action(kCmdViewDarkAppearance);
    // setChecked emits toggled but not triggered, so showing the current look here does not store
    // it again.
    dark->setChecked(DarkAppearanceOn());
    connect(dark, &QAction::triggered, this, &CCorvaleApp::OnViewDarkAppearance);
    connect(frame.get(), &CMainFrame::Closing, this, &CCorvaleApp::ExitInstance);
    connect(frame.get(), &CMainFrame::FileDropped, this, &CCorvaleApp::OpenDocumentFile);
}

void CCorvaleApp::ShowTipAtStartUp()
{
    // Creating the form moves past one tip even when it is not shown.
    CTipDlg tip(store, frame.get());
    if (tip.ShowOnStartup())
        tip.exec();
}

void CCorvaleApp::SayStoreIsReadOnly()
{
    const QString file = QDir::toNativeSeparators(storeProblemFile);
    QString text;
    switch (storeAccess) {
    case StoreAccess::FolderNotWritable:
        text = tr("The settings folder \"%1\" cannot be written, so this window will not "
                  "save its figures to your settings.")
                   .arg(file);
        break;
    case StoreAccess::NotRegularFile:
        text = tr("\"%1\" is not a regular file, so this window will not save its figures "
                  "to your settings.")
                   .arg(file);
        break;
    case StoreAccess::DanglingLink:
        text = tr("\"%1\" is a link to a file that does not exist, so this window will not "
                  "save its figures to your settings.")
                   .arg(file);
        break;
    case StoreAccess::OthersFile:
        text = tr("\"%1\" is a link to a file of another user's, so this window will not "
                  "save its figures to your settings.")
                   .arg(file);
        break;
    // Takes StoreAccess::InUse; FinishStartUp does not call this for a writable store.
    default:
        text = tr("Another Tallymere is already using your settings, so this window will not "
                  "save its figures to them.");
        break;
    }
    QString advice = tr("To keep what you do here, save it to a file with File \"Save As...\".");
    if (storeAccess == StoreAccess::InUse && !file.isEmpty())
        advice += QLatin1Char(' ')
            + tr("If no other Tallymere is running, the lock \"%1\" was left by one that did "
                 "not end (on another computer, say): remove that file and start Tallymere "
                 "again. A lock left on another computer is taken over by itself once it is "
                 "an hour old.")
                  .arg(file);
    QMessageBox box(QMessageBox::Information, tr("Tallymere"), text, QMessageBox::Ok, frame.get());
    box.setInformativeText(advice);
    box.exec();
}

void CCorvaleApp::OnShellRequest(const ShellRequest& request)
{
    if (ended || terminating)
        return;
    // An Activate request carries no work beyond raising the window, so it is not queued.
    if (request.kind != ShellRequest::Kind::Activate)
        shellRequests.append(request);
    RaiseWindow();
    // Not inside the socket's handler: opening may run a form or show a message.
    if (!shellRequests.isEmpty())
        shellRequestTimer.start(0);
}

void CCorvaleApp::RaiseWindow()
{
    // Until running is set the frame may exist without its figures and title, so it is not shown
    // early.
    if (frame && running) {
        // Clears only the minimized bit, so a maximized window comes back maximized.
        frame->setWindowState(frame->windowState() & ~Qt::WindowMinimized);
        frame->show();
        frame->raise();
        frame->activateWindow();
    }
    // Also before the window exists: the password form, say.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void CCorvaleApp::ProcessShellRequests()
{
    if (ended || terminating || shellRequests.isEmpty())
        return;
    // Start-up not finished, or a form or message open: the document stays as it is.
    if (!running || QApplication::activeModalWidget() != nullptr) {
        shellRequestTimer.start(kShellRequestWaitMs);
        return;
    }
    // Taken off the queue before it is handled: opening can run a nested event loop in which the
    // timer fires again, and the same request must not be opened twice. One request is handled per
    // run, so a form opened by the first holds back the second.
    const ShellRequest request = shellRequests.takeFirst();
    const QString path = QString::fromStdString(request.path);
    if (request.kind == ShellRequest::Kind::Open)
        OpenDocumentFile(path);
    if (!shellRequests.isEmpty())
        shellRequestTimer.start(0);
}

void CCorvaleApp::SaveDocumentToStore()
{
    SaveSettings(doc, store);
    SayIfSaveFailed(store.Sync(), false);
}

void CCorvaleApp::SayIfSaveFailed(const StoreSaveOutcome& saved, bool atExit)
{
    if (saved.ok)
        return;
    const QString file = QString::fromStdString(saved.file);
    const QString reason = QString::fromStdString(saved.reason);
    // The window is closing, so the failure goes to standard error in the terminal's own encoding
    // instead of into a message that would hold up the exit.
    if (atExit) {
        const QString line
            = tr("tallymere: your settings could not be saved to \"%1\": %2").arg(file, reason);
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        return;
    }
    if (saveFailureSaid)
        return;
    // Set before the message is shown, because its event loop can run another save that fails too.
    // It is not reset, so the message appears once per run.
    saveFailureSaid = true;
    QMessageBox box(QMessageBox::Warning, tr("Tallymere"),
        tr("Your settings could not be saved to \"%1\": %2.").arg(file, reason), QMessageBox::Ok,
        frame.get());
    box.setInformativeText(tr("Tallymere keeps your figures and tries again at the next save "
                              "and when it closes."));
    box.exec();
}

void CCorvaleApp::ExitInstance()
{
    if (!running)
        return;
    // Cleared before the saves, which makes a repeated call return at once. It can be reached from
    // both the frame's Closing signal and aboutToQuit.
    running = false;
    ended = true;
    // Figures changed in the view are held in its own working copy, so they go into the document
    // before that is saved. The single Sync below then puts settings and recent list on disk
    // together.
    view->SyncToDocument();
    SaveSettings(doc, store);
    WriteRecentFiles();
    SayIfSaveFailed(store.Sync(), true);
    emit Finished();
}

void CCorvaleApp::OnViewDarkAppearance(bool dark)
{
    ApplyAppearance(dark);
    StoreDarkAppearance(store, dark);
    SayIfSaveFailed(store.Sync(), false);
}

void CCorvaleApp::OnAppExit()
{
    if (frame)
        frame->close();
}

void CCorvaleApp::OnTerminateSignal()
{
    const auto closeModal = [](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    };
    if (startingUp) {
        // No window yet: what is on screen goes, and start-up ends after it as it does
        // when a start-up step fails. A message over the password question ("Invalid
        // Password") closes first, then the question under it.
        terminatedAtStartUp = true;
        while (QWidget* modal = QApplication::activeModalWidget()) {
            closeModal(modal);
            // A window that refuses to close would stay the active one and keep this loop running
            // for ever.
            if (QApplication::activeModalWidget() == modal)
                break;
        }
        return;
    }
    if (!running || !frame)
        return;
    // Documents handed over and not opened yet stay closed: the program is ending.
    shellRequests.clear();
    terminating = true;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A form still open is cancelled first, so its command finishes before the
        // window goes.
        closeModal(modal);
        // A cancelled form returns from its exec only when control is back in its own loop, so the
        // rest waits for a later call. With a message over a form, two calls close one each and
        // the third closes the main window.
        QTimer::singleShot(50, this, &CCorvaleApp::OnTerminateSignal);
        return;
    }
    OnAppExit();
}

bool CCorvaleApp::InstallSignalHandlers()
{
    // The pipe is made once and kept for later calls. Non-blocking reads let the drain loop below
    // end when the pipe is empty.
    if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    delete signalNotifier;
    signalNotifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(signalNotifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // Empties the pipe, so signals that arrived close together lead to one call. Bytes left
        // behind would wake the notifier again.
        while (read(signalPipe[0], buffer, sizeof buffer) > 0) { }
        OnTerminateSignal();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (int signalNumber : { SIGTERM, SIGINT, SIGHUP })
        ok = sigaction(signalNumber, &action, nullptr) == 0 && ok;
    return ok;
}

void CCorvaleApp::OnAppAbout()
{
    CAboutDlg about(frame.get());
    about.exec();
}

void CCorvaleApp::OnTipOfTheDay()
{
    CTipDlg tip(store, frame.get());
    tip.exec();
}

void CCorvaleApp::UpdateTitle()
{
    if (!frame)
        return;
    const QString name
        = documentPath.isEmpty() ? tr("Untitled") : QFileInfo(documentPath).fileName();
    frame->setWindowTitle(tr("%1 - Tallymere").arg(name));
}

bool CCorvaleApp::OpenDocumentFile(const QString& path)
{
    // A calculator file goes to its own form and leaves the document, its path and the recent list
    // alone.
    if (view != nullptr && CCorvaleView::IsCalculatorFile(path)) {
        view->OpenCalculatorFile(path);
        return true;
    }
    // Read into a copy, so a file that fails halfway leaves the current document unchanged.
    CCorvaleDoc opened = doc;
    const QString failure = ReadDocumentFile(path, opened);
    if (!failure.isEmpty()) {
        QMessageBox::warning(frame.get(), tr("Tallymere"), failure);
        return false;
    }
    // The contribution last calculated belongs to the figures the file replaced.
    opened.retireNote.clear();
    doc = opened;
    documentPath = QFileInfo(path).absoluteFilePath();
    AddRecentFile(documentPath);
    UpdateTitle();
    // Makes the view take over the new figures. Otherwise ExitInstance would sync the view's old
    // ones back over the opened document.
    if (view != nullptr)
        view->OnInitialUpdate();
    return true;
}

bool CCorvaleApp::SaveDocumentFile(const QString& path)
{
    if (!WriteRecordFile(frame.get(), path, [this] { return SerializeDocument(doc); }))
        return false;
    // Only a successful write changes the document's path, so after a failed Save As the next Save
    // still goes to the old file.
    documentPath = QFileInfo(path).absoluteFilePath();
    AddRecentFile(documentPath);
    UpdateTitle();
    return true;
}

void CCorvaleApp::OnFileNew()
{
    // The document is not rebuilt: a new document keeps every figure.
    documentPath.clear();
    UpdateTitle();
    if (view != nullptr)
        view->OnInitialUpdate();
}

void CCorvaleApp::OnFileOpen()
{
    // A set of scenarios opens in the scenarios form.
    const QString path = AskOpenFileName(frame.get(), store, kDocumentFile, { &kScenarioFile });
    if (!path.isEmpty() && OpenDocumentFile(path))
        RememberFolder(store, kDocumentFile, path);
}

void CCorvaleApp::OnFileSave()
{
    if (documentPath.isEmpty()) {
        OnFileSaveAs();
        return;
    }
    SaveDocumentFile(documentPath);
}

void CCorvaleApp::OnFileSaveAs()
{
    const QString path = AskSaveFileName(frame.get(), store, kDocumentFile, documentPath);
    if (!path.isEmpty() && SaveDocumentFile(path))
        RememberFolder(store, kDocumentFile, path);
}

void CCorvaleApp::OpenRecentFile(int index)
{
    if (index < 0 || index >= recentFiles.size())
        return;
    // A copy, not a reference: opening the file reorders recentFiles through AddRecentFile, and
    // the index would then point at another entry.
    const QString path = recentFiles[index];
    if (!OpenDocumentFile(path)) {
        // An entry that no longer opens is dropped from the list.
        recentFiles.removeAll(path);
        WriteRecentFiles();
        if (view != nullptr)
            view->SetRecentFiles(recentFiles);
    }
}

void CCorvaleApp::ReadRecentFiles()
{
    recentFiles.clear();
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QString path
            = QString::fromStdString(store.GetText(kRecentSection, RecentKey(i), ""));
        // Gaps and duplicates are skipped, so with "File1" empty, the path under "File2" becomes
        // entry 0.
        if (!path.isEmpty() && !recentFiles.contains(path))
            recentFiles.append(path);
    }
}

// An entry past the list's end that names a file leaves the store. An empty one, as
// earlier versions left in place of a dropped entry, stays: a store nobody changed is
// never rewritten at the exit.
void CCorvaleApp::WriteRecentFiles()
{
    for (int i = 0; i < kRecentFileCount; ++i) {
        if (i < recentFiles.size())
            store.WriteText(kRecentSection, RecentKey(i), recentFiles[i].toStdString());
        else if (!store.GetText(kRecentSection, RecentKey(i), "").empty())
            store.Remove(kRecentSection, RecentKey(i));
    }
}

void CCorvaleApp::AddRecentFile(const QString& path)
{
    // Removing first moves a known path to the front instead of listing it twice: with A, B, C
    // listed, opening C gives C, A, B.
    recentFiles.removeAll(path);
    recentFiles.prepend(path);
    while (recentFiles.size() > kRecentFileCount)
        recentFiles.removeLast();
    WriteRecentFiles();
    if (view != nullptr)
        view->SetRecentFiles(recentFiles);
}

} // namespace tallymere
