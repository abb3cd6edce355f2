#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "ui/platform/services/SingleInstance.h"
#include "ui/platform/services/StoreLock.h"

class QSocketNotifier;

namespace tallymere {

class CMainFrame;
class CCorvaleView;
class ConfigStore;

// The application: start-up, the one document of the run, the File commands and the
// recent-file list, and shutdown. Everything the program keeps goes through the store it
// is given.
class CCorvaleApp : public QObject
{
    Q_OBJECT

public:
    explicit CCorvaleApp(ConfigStore& store, QObject* parent = nullptr);
    ~CCorvaleApp() override;

    // Start-up. arguments are the command line without the program name (see
    // core/app/CommandLine.h). False when start-up ends: the window is not shown and
    // nothing has been written to the store.
    bool InitInstance(const QStringList& arguments);

    // A request handed over by a later start of the program. The window comes to the
    // front at once; a document waits while a form or a message is open (no form sees its
    // document replaced under it), then opens as a start with that file would. Print
    // requests are not the document's: PrintDocumentReport prints them.
    void OnShellRequest(const ShellRequest& request);
    // The user's store may not be written (another program holds it, its folder cannot
    // be written, or file is not a regular file): this one never writes it (its store
    // keeps the run's writes in memory) and says so once its window is up.
    void SetStoreReadOnly(StoreAccess why, const QString& file = {})
    {
        storeAccess = why;
        storeProblemFile = file;
    }

    // Writes the document to the store and puts the store on disk: at exit, and at the
    // end of every calculator command, so a crash loses nothing that was finished. The
    // first save that fails says so in a message (the store keeps the figures and tries
    // again at each later save); one that fails at exit says so on standard error.
    void SaveDocumentToStore();

    CCorvaleDoc& Document() { return doc; }
    ConfigStore& Store() { return store; }
    CMainFrame* Frame() const { return frame.get(); }
    CCorvaleView* View() const { return view; }

    // File commands.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OpenRecentFile(int index);
    // Open and Save without a dialog; a failure is reported in a message box and the
    // document (or the old file) is left as it was.
    bool OpenDocumentFile(const QString& path);
    bool SaveDocumentFile(const QString& path);

    QString DocumentPath() const { return documentPath; }
    QStringList RecentFiles() const { return recentFiles; }

    // View "&Dark Appearance": the look for every window, kept in the store.
    void OnViewDarkAppearance(bool dark);
    void OnAppAbout();
    void OnTipOfTheDay();
    void OnAppExit();

    // SIGTERM, SIGINT and SIGHUP end up here: forms still open are cancelled, then the
    // window closes exactly as File "E&xit" closes it. During start-up (a message such as
    // "Unexpected file format." on screen) the message is closed and start-up ends,
    // with nothing written to the store.
    void OnTerminateSignal();
    // Routes the three signals to OnTerminateSignal of this application (at most one
    // application takes them at a time).
    bool InstallSignalHandlers();

signals:
    // The shutdown saves are done; the event loop may end.
    void Finished();

private:
    // The steps of InitInstance after the gate, the store and the command line: the
    // document named on it, the main window, and what follows its showing (the store's
    // read-only notice, the tip, a form file opened).
    bool OpenStartUpDocument(const QString& fileArgument);
    void CreateMainWindow();
    void FinishStartUp(bool skipTip, const QString& formFile);
    void ShowTipAtStartUp();
    void SayStoreIsReadOnly();
    void SayIfSaveFailed(const StoreSaveOutcome& saved, bool atExit);
    void RaiseWindow();
    void ProcessShellRequests();
    void ExitInstance();
    void ConnectCommands();
    void UpdateTitle();
    void ReadRecentFiles();
    void WriteRecentFiles();
    void AddRecentFile(const QString& path);

    ConfigStore& store;
    CCorvaleDoc doc;
    std::unique_ptr<CMainFrame> frame;
    CCorvaleView* view = nullptr;
    QString documentPath;
    QStringList recentFiles;
    QSocketNotifier* signalNotifier = nullptr;
    bool running = false;
    bool ended = false;
    bool terminating = false;
    StoreAccess storeAccess = StoreAccess::Writable;
    QString storeProblemFile;
    bool saveFailureSaid = false;
    QList<ShellRequest> shellRequests;
    QTimer shellRequestTimer;
    // From the start of InitInstance until the window is shown; a termination signal
    // meanwhile sets terminatedAtStartUp.
    bool startingUp = false;
    bool terminatedAtStartUp = false;
};

} // namespace tallymere
