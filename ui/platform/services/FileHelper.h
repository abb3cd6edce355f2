#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "core/support/ByteArchive.h"

class QWidget;

// Files the user opens and saves: the document (.tmd), each form's own record (.mtg,
// .lon, .ret, ...) and the grid's CSV export all go through here, so every one of them
// asks in the same way, reads and writes in the same safe way and says the same things
// when it fails.
//
// How a form uses it:
//
//   // Once, beside the form: the kind of file (suffix, filter, the most it may read).
//   const FileKind kPlanFile { "ret", QT_TRANSLATE_NOOP("tallymere::FileHelper",
//       "Retirement Files (*.ret)"), 64 * 1024, false };
//
//   // Open button: a dialog in the folder last used for .ret, the file read whole;
//   // the reader gets every byte and returns false for bytes that are not a record,
//   // changing nothing then ("Unexpected file format." is shown).
//   OpenRecordFile(this, store, kPlanFile, [this](const Bytes& bytes) {
//       return model.OpenRecord(bytes); });
//
//   // Save button: the writer hands back the record's bytes, which replace the file
//   // atomically (a failed save leaves the old file whole and says so).
//   SaveRecordFile(this, store, kPlanFile, [this] { return model.SaveRecord(); });
//
// ReadRecordFile and WriteRecordFile do the same for a path already known (the command
// line, a drop, a recent file, a test). Every function shows its own message and the
// wait cursor; none throws.
//
// Reading and writing follow the program's one file rule (core/support/FileAccess.h):
// only regular files are read or replaced: a FIFO, a device or a folder is refused as
// a file that cannot be opened (or saved), without ever waiting on it, as is a file the
// user made read-only. A save onto a symbolic link writes the file the link points to
// and keeps the link.
namespace tallymere {

struct CCorvaleDoc;
class ConfigStore;

struct FileKind
{
    const char* suffix; // without the dot; also the key of the remembered folder
    const char* filter; // untranslated, context "tallymere::FileHelper"
    qint64 maxBytes; // a larger file is not one of ours: "Unexpected file format."
    bool confirmOverwrite; // the save dialog asks before replacing a file
};

// The kinds of this program. The store remembers one folder per suffix.
extern const FileKind kDocumentFile; // .tmd
extern const FileKind kMortgageFile; // .mtg
extern const FileKind kLoanFile; // .lon
extern const FileKind kCsvFile; // the grid's export
extern const FileKind kSpreadsheetFile; // the grid's typed export (.xlsx)
extern const FileKind kPdfFile; // a printout where the machine has no printer

enum class FileStatus
{
    Done,
    CannotOpen, // missing, unreadable, or not a regular file
    BadFormat, // too large, or the reader refused the bytes
    CannotSave,
};

// A path as a message names it: native separators, the middle elided when the whole
// would make the box wider than the screen.
QString ShownPath(const QString& path);

// The user's message for a failure ("The file %1 could not be opened.", "Unexpected
// file format.", "The file %1 could not be saved."); empty for Done.
QString FileMessage(FileStatus status, const QString& path);
// Shows FileMessage over parent (nothing for Done).
void ShowFileMessage(QWidget* parent, FileStatus status, const QString& path);

// The whole file into bytes, or why not. More than maxBytes is BadFormat; bytes is
// untouched unless the read is Done.
FileStatus ReadWholeFile(const QString& path, qint64 maxBytes, Bytes& bytes);
// Replaces the file (or the file a symbolic link names) with bytes through a temporary
// file beside it, so a failure leaves the old file as it was.
FileStatus WriteWholeFile(const QString& path, const Bytes& bytes);

// A document file read over into, a record of its own; empty on success, else the
// message for the user. into is left as it was when the file does not read.
QString ReadDocumentFile(const QString& path, CCorvaleDoc& into);

// The section of the store that holds the last folder of each kind.
inline constexpr char kLastFolderSection[] = "Folders";

// The dialogs: they start in the folder last used for the kind (the home folder before
// that). Save adds the kind's suffix to a name typed without one and starts on suggested
// when given (a bare file name in the folder last used). Empty when cancelled.
// An open dialog offers alsoOpens after kind, each a filter of its own (the files File
// > Open takes besides documents).
QString AskOpenFileName(QWidget* parent, ConfigStore& store, const FileKind& kind,
    const QList<const FileKind*>& alsoOpens = {});
QString AskSaveFileName(
    QWidget* parent, ConfigStore& store, const FileKind& kind, const QString& suggested = {});
// The folder of path becomes the one the kind's dialogs start in. Only once the file
// chosen was read or written: a folder where that failed is never offered again.
void RememberFolder(ConfigStore& store, const FileKind& kind, const QString& path);

// Reads the bytes for a form. Return false when they are not a record, leaving the form
// as it was.
using RecordReader = std::function<bool(const Bytes& bytes)>;
// The bytes to save, built when the file name is known.
using RecordWriter = std::function<Bytes()>;

// A path known already: read whole and handed to read, or written; each failure shown.
// True when the record was read (written).
bool ReadRecordFile(
    QWidget* parent, const QString& path, const FileKind& kind, const RecordReader& read);
bool WriteRecordFile(QWidget* parent, const QString& path, const RecordWriter& write);

// The dialog, then ReadRecordFile / WriteRecordFile, and the folder remembered when that
// succeeded. False also when cancelled.
bool OpenRecordFile(
    QWidget* parent, ConfigStore& store, const FileKind& kind, const RecordReader& read);
bool SaveRecordFile(QWidget* parent, ConfigStore& store, const FileKind& kind,
    const RecordWriter& write, const QString& suggested = {});

// What a dialog is asked for; tests answer it instead of a real dialog.
struct FileDialogRequest
{
    bool save = false;
    const FileKind* kind = nullptr;
    QList<const FileKind*> alsoOpens; // an open dialog's filters after kind's
    QString folder; // where the dialog starts
    QString suggested; // the file a save dialog starts on, when any
};
using FileNameAsker = std::function<QString(QWidget* parent, const FileDialogRequest& request)>;
// Replaces the dialogs (an empty function puts the real ones back).
void SetFileNameAsker(FileNameAsker asker);

} // namespace tallymere
