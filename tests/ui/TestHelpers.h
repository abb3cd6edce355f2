#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <Qt>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "core/document/ConfigStore.h"
#include "ui/app/CorvaleApp.h"

#include "ui/platform/services/FileHelper.h"

class QCalendarWidget;
class QDialog;
class QMenuBar;
class QMessageBox;
class QSpinBox;
class QWidget;

namespace tallymere {
class CMainFrame;
}

namespace tallymere::test {

// Opens a form from the main window's Tools menu, as a user does (Alt+T, then the item's
// access key), and hands each modal dialog that opens to take; take says whether it was
// the form. The form is closed after take if take left it open, and the call fails
// unless take found it.
void RunFromToolsMenu(CMainFrame& frame, Qt::Key key, const std::function<bool(QDialog*)>& take);

// Answers every message box (and, with a handler, any other modal dialog) that opens
// while it lives, so a test never blocks. Texts of the boxes answered are recorded.
class ModalAnswerer
{
public:
    // handler gets each modal dialog that is not a message box; it must close it.
    explicit ModalAnswerer(std::function<void(QDialog*)> handler = {});
    ~ModalAnswerer();

    // seen gets each message box while it shows, before it is answered.
    void OnMessage(std::function<void(QMessageBox*)> seen);

    QStringList texts() const;
    int count() const;

private:
    struct Impl;
    Impl* impl;
};

// Answers every file dialog of the file helper while it lives: answer gets what the
// dialog was asked for (save or open, the kind, the folder it starts in) and returns the
// chosen path, or an empty text for Cancel. The requests are recorded.
class FileDialogAnswerer
{
public:
    explicit FileDialogAnswerer(std::function<QString(const FileDialogRequest&)> answer);
    // Always chooses path.
    explicit FileDialogAnswerer(const QString& path);
    ~FileDialogAnswerer();
    FileDialogAnswerer(const FileDialogAnswerer&) = delete;
    FileDialogAnswerer& operator=(const FileDialogAnswerer&) = delete;

    const QList<FileDialogRequest>& requests() const { return asked; }

private:
    QList<FileDialogRequest> asked;
};

// A character device (1, minor: 3 null, 5 zero) a test may aim a faulty write at without
// harming the machine: its own node in folder when run as root, the shared one otherwise.
QString PrivateDeviceNode(const QString& folder, unsigned minor);

// A path in folder that is not a regular file a reader may take: "missing" (nothing
// there), "fifo" (a named pipe with no writer), "folder" (a directory), or "device"
// (a private node, as PrivateDeviceNode). Empty when it could not be made.
QString NotARegularFile(const QString& kind, const QString& folder);

// The program on an in-memory store, in a folder of its own that is the current folder
// while it lives (the program looks there for tips.txt and main.ffp), with the tip of
// the day switched off. Tests set store keys before Start.
struct ProgramUnderTest
{
    ProgramUnderTest();
    ~ProgramUnderTest();

    // Creates the program and runs its start-up; false when start-up ended early.
    bool Start(const QStringList& arguments = {});

    QTemporaryDir folder;
    MemoryConfigStore store;
    std::unique_ptr<CCorvaleApp> app;
};

// The rows of a _data function with the columns kind (QString), content (QByteArray)
// and message (QString): one per kind of NotARegularFile, answered "The file %1 could not
// be opened.", and "short file" holding shortContent, answered "Unexpected file format.".
void AddUnreadableFileRows(
    std::initializer_list<const char*> kinds, const QByteArray& shortContent);
// The file of such a row in folder: NotARegularFile(kind), or without a kind a regular
// file holding content. Empty when it could not be made.
QString MakeUnreadableFile(const QString& kind, const QByteArray& content, const QString& folder);

// The number of pages of a PDF file the program printed; 0 when it cannot be read.
int PdfPages(const QString& pdf);
// The PDF's text as pdftotext -layout gives it (empty when that fails); nullopt where
// pdftotext is not installed, so a test checks the text only where it can.
std::optional<QString> PdfText(const QString& pdf);

// Each Alt+letter two items of one menu (or two of the bar's titles) answer, as "menu:
// Alt+x is both A and B"; empty when every menu has one access key each.
QStringList AccessKeysUsedTwice(QMenuBar* bar);

// Moves the keyboard focus away from w, so its focus-out handling runs.
void LeaveField(QWidget* w);

// Opens the calendar's year box with a click on the year shown and types year into it
// without confirming it; the box, or nullptr when the calendar has none.
QSpinBox* TypeCalendarYear(QCalendarWidget* calendar, int year);

} // namespace tallymere::test
