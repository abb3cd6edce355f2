/*
 * Asks the user for file names, moves whole files between disk and memory, and turns each outcome
 * into a FileStatus and from there into a message. OpenRecordFile and SaveRecordFile chain the
 * steps: ask for a path, read or write it, then remember its folder. ReadDocumentFile shares the
 * reading step but returns the message text instead of showing it. The state kept between calls is
 * the folder per suffix in the ConfigStore and the replaceable asker, which RunDialog consults
 * before it builds a real dialog.
 */
#include "ui/platform/services/FileHelper.h"

#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "core/support/FileAccess.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace tallymere {

// A document is 660 bytes with its default texts; a record of a form is 41 bytes and a
// title. Nothing the program writes comes near these caps.
const FileKind kDocumentFile { "tmd",
    QT_TRANSLATE_NOOP("tallymere::FileHelper", "SumwrightFiles(*.tmd)"), 16 * 1024 * 1024, true };
// The header's extern declarations give these constants external linkage; without them a
// namespace-scope const would be private to its source file. The false at the end makes RunDialog
// switch off the overwrite question for this kind.
const FileKind kMortgageFile { "mtg",
    QT_TRANSLATE_NOOP("tallymere::FileHelper", "Mortgage Files (*.mtg)"), 1024 * 1024, false };
const FileKind kLoanFile { "lon", QT_TRANSLATE_NOOP("tallymere::FileHelper", "Loan Files (*.lon)"),
    1024 * 1024, false };
const FileKind kPdfFile { "pdf", QT_TRANSLATE_NOOP("tallymere::FileHelper", "PDF Files (*.pdf)"), 0,
    true };
const FileKind kCsvFile { "csv", QT_TRANSLATE_NOOP("tallymere::FileHelper", "CSV Files (*.csv)"),
    64 * 1024 * 1024, true };
const FileKind kSpreadsheetFile { "xlsx",
    QT_TRANSLATE_NOOP("tallymere::FileHelper", "Spreadsheet Files (*.xlsx)"), 256 * 1024 * 1024,
    true };

namespace {

// Translates the filter texts, which are only marked by QT_TRANSLATE_NOOP where the kinds are
// defined. The context here must equal the one in those marks, or the lookup finds nothing and the
// English text stays.
QString Tr(const char* text)
{
    return QCoreApplication::translate("tallymere::FileHelper", text);
}

// Shows the wait cursor for the length of a scope. Qt stacks override cursors, so each set needs
// exactly one restore; a copy would restore twice, hence the deleted copy operations. The read and
// write functions return before a message is shown, so the box appears with the normal cursor.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Empty until SetFileNameAsker fills it, and an empty function means real dialogs.
FileNameAsker& Asker()
{
    static FileNameAsker asker;
    return asker;
}

QString Filter(const FileDialogRequest& request)
{
    // The kind is compared by address below, so a copy of kDocumentFile would not get the filter
    // for all files. With kMortgageFile and kLoanFile the result is "Mortgage Files (*.mtg);;Loan
    // Files (*.lon)" before translation.
    const FileKind& kind = *request.kind;
    QString filter = Tr(kind.filter);
    for (const FileKind* also : request.alsoOpens)
        filter += QStringLiteral(";;") + Tr(also->filter);
    // The document's dialogs offer every file too, as the framework's always have.
    if (&kind == &kDocumentFile)
        filter += QStringLiteral(";;")
            + QCoreApplication::translate("tallymere::FileHelper", "All Files (*.*)");
    return filter;
}

QString LastFolder(const ConfigStore& store, const FileKind& kind)
{
    const QString folder
        = QString::fromStdString(store.GetText(kLastFolderSection, kind.suffix, ""));
    // A remembered folder that has since been removed falls back to the home folder.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

QString WithSuffix(QString path, const FileKind& kind)
{
    // An empty path means cancelled and must stay empty, since callers test for that. For the
    // mortgage kind "plan" becomes "plan.mtg", while "plan.v2" already has a suffix and is kept.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + QLatin1String(kind.suffix);
    return path;
}

QString RunDialog(QWidget* parent, const FileDialogRequest& request)
{
    // The asker's answer stands in for the whole dialog; an empty string from it counts as
    // cancelled.
    if (Asker())
        return Asker()(parent, request);
    QFileDialog dialog(parent,
        request.save ? QCoreApplication::translate("tallymere::FileHelper", "Save As")
                     : QCoreApplication::translate("tallymere::FileHelper", "Open"));
    dialog.setObjectName(
        request.save ? QStringLiteral("saveAsDialog") : QStringLiteral("openDialog"));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(Filter(request));
    dialog.setDefaultSuffix(QLatin1String(request.kind->suffix));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.kind->confirmOverwrite);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setDirectory(request.folder);
    if (!request.suggested.isEmpty())
        dialog.selectFile(request.suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The path as the user sees it in a message: native separators, and the middle left out
// of a path too long for the box to fit the screen.
QString ElidedForScreen(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return shown;
    // The box's frame, icon and margins take about a fifth of the screen's width.
    const int room = screen->availableGeometry().width() * 4 / 5 - 120;
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    // On a screen 1920 wide the room is 1920 * 4 / 5 - 120 = 1416 pixels. Below a width of 400 the
    // formula drops under 200, and the floor of 200 keeps some of the path readable.
    return metrics.elidedText(shown, Qt::ElideMiddle, std::max(room, 200));
}

} // namespace

QString ShownPath(const QString& path)
{
    return ElidedForScreen(path);
}

QString FileMessage(FileStatus status, const QString& path)
{
    const QString shown = ShownPath(path);
    switch (status) {
    case FileStatus::Done:
        return {};
    case FileStatus::CannotOpen:
        return QCoreApplication::translate(
            "tallymere::FileHelper", "The file %1 could not be opened.")
            .arg(shown);
    case FileStatus::BadFormat:
        return QCoreApplication::translate("tallymere::FileHelper", "Unexpected file format.");
    case FileStatus::CannotSave:
        return QCoreApplication::translate(
            "tallymere::FileHelper", "The file %1 could not be saved.")
            .arg(shown);
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that checks enum switches can point out a new status without a text.
    return {};
}

void ShowFileMessage(QWidget* parent, FileStatus status, const QString& path)
{
    if (status == FileStatus::Done)
        return;
    QMessageBox::warning(parent, QApplication::applicationDisplayName(), FileMessage(status, path));
}

FileStatus ReadWholeFile(const QString& path, qint64 maxBytes, Bytes& bytes)
{
    if (path.isEmpty())
        return FileStatus::CannotOpen;
    WaitCursor wait;
    // The cap is cast to an unsigned type, so maxBytes must not be negative. encodeName gives the
    // path in the encoding the file system expects.
    const FileOutcome read = ReadRegularFile(
        QFile::encodeName(path).toStdString(), static_cast<std::uint64_t>(maxBytes), bytes);
    if (read.ok())
        return FileStatus::Done;
    // Only the size cap counts as a wrong format; every other fault is reported as a file that
    // could not be opened.
    return read.fault == FileFault::TooLarge ? FileStatus::BadFormat : FileStatus::CannotOpen;
}

FileStatus WriteWholeFile(const QString& path, const Bytes& bytes)
{
    if (path.isEmpty())
        return FileStatus::CannotSave;
    WaitCursor wait;
    return ReplaceFile(QFile::encodeName(path).toStdString(), bytes).ok() ? FileStatus::Done
                                                                          : FileStatus::CannotSave;
}

QString ReadDocumentFile(const QString& path, CCorvaleDoc& into)
{
    Bytes bytes;
    FileStatus status = ReadWholeFile(path, kDocumentFile.maxBytes, bytes);
    if (status == FileStatus::Done) {
        // The result is held apart and assigned to into only when the bytes were accepted.
        const auto read = DeserializeDocument(bytes, into);
        if (read)
            into = *read;
        else
            status = FileStatus::BadFormat;
    }
    return FileMessage(status, path);
}

QString AskOpenFileName(QWidget* parent, ConfigStore& store, const FileKind& kind,
    const QList<const FileKind*>& alsoOpens)
{
    FileDialogRequest request;
    request.kind = &kind;
    request.alsoOpens = alsoOpens;
    request.folder = LastFolder(store, kind);
    return RunDialog(parent, request);
}

QString AskSaveFileName(
    QWidget* parent, ConfigStore& store, const FileKind& kind, const QString& suggested)
{
    FileDialogRequest request;
    request.save = true;
    request.kind = &kind;
    // A suggested name without a folder goes into the folder last used for the kind.
    const bool bareName = !suggested.contains(QLatin1Char('/'));
    // A suggestion with a folder starts the dialog there. A bare "plan.mtg" is joined to the last
    // folder, and an empty suggestion stays empty so that no file is preselected.
    request.folder = bareName ? LastFolder(store, kind) : QFileInfo(suggested).absolutePath();
    request.suggested
        = bareName && !suggested.isEmpty() ? QDir(request.folder).filePath(suggested) : suggested;
    // Also covers names from an asker, which never pass through the dialog's default suffix.
    return WithSuffix(RunDialog(parent, request), kind);
}

void RememberFolder(ConfigStore& store, const FileKind& kind, const QString& path)
{
    // Stores the folder that contains path, under the suffix LastFolder looks up.
    store.WriteText(kLastFolderSection, kind.suffix, QFileInfo(path).absolutePath().toStdString());
}

bool ReadRecordFile(
    QWidget* parent, const QString& path, const FileKind& kind, const RecordReader& read)
{
    Bytes bytes;
    FileStatus status = ReadWholeFile(path, kind.maxBytes, bytes);
    // The reader runs only on a complete read, so it never sees the bytes of a failed one.
    if (status == FileStatus::Done && !read(bytes))
        status = FileStatus::BadFormat;
    ShowFileMessage(parent, status, path);
    return status == FileStatus::Done;
}

bool WriteRecordFile(QWidget* parent, const QString& path, const RecordWriter& write)
{
    // The record is built before WriteWholeFile starts, so the wait cursor covers the writing
    // alone.
    const FileStatus status = WriteWholeFile(path, write());
    ShowFileMessage(parent, status, path);
    return status == FileStatus::Done;
}

bool OpenRecordFile(
    QWidget* parent, ConfigStore& store, const FileKind& kind, const RecordReader& read)
{
    const QString path = AskOpenFileName(parent, store, kind);
    // Cancelling returns false without a message; a failed read has already shown its own. Either
    // way the remembered folder stays as it was.
    if (path.isEmpty() || !ReadRecordFile(parent, path, kind, read))
        return false;
    RememberFolder(store, kind, path);
    return true;
}

bool SaveRecordFile(QWidget* parent, ConfigStore& store, const FileKind& kind,
    const RecordWriter& write, const QString& suggested)
{
    const QString path = AskSaveFileName(parent, store, kind, suggested);
    // The writer is not called when the user cancels, as the empty path ends the test first.
    if (path.isEmpty() || !WriteRecordFile(parent, path, write))
        return false;
    RememberFolder(store, kind, path);
    return true;
}

void SetFileNameAsker(FileNameAsker asker)
{
    // Stays in force for every later dialog until it is replaced.
    Asker() = std::move(asker);
}

} // namespace tallymere
