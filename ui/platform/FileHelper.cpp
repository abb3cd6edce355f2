/*
 * Asks the user for a file name, reads or writes the whole file at once and reports a failure in a
 * message box. Opening runs from AskOpenFileName through ReadWholeFile to the caller's reader;
 * saving runs from AskSaveFileName to WriteWholeFile with the bytes the caller's writer returns.
 * The outcome travels as a FileStatus, which ReadRecordFile and WriteRecordFile turn into a
 * message and a bool. The folder last chosen is kept in the ConfigStore under the kind's suffix,
 * and a function set with SetFileNameAsker takes the place of the file dialog.
 */
#include "ui/platform/FileHelper.h"

#include "core/document/ConfigStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QScopeGuard>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tallymere {

// A document is 660 bytes with its default texts; a record of a form is 41 bytes and a
// title. Nothing the program writes comes near these caps.
const FileKind kDocumentFile { "tmd",
    QT_TRANSLATE_NOOP("tallymere::FileHelper", "SumwrightFiles(*.tmd)"), 16 * 1024 * 1024, true };
const FileKind kMortgageFile { "mtg",
    QT_TRANSLATE_NOOP("tallymere::FileHelper", "Mortgage Files (*.mtg)"), 1024 * 1024, false };
const FileKind kLoanFile { "lon", QT_TRANSLATE_NOOP("tallymere::FileHelper", "Loan Files (*.lon)"),
    1024 * 1024, false };
const FileKind kPdfFile { "pdf", QT_TRANSLATE_NOOP("tallymere::FileHelper", "PDF Files (*.pdf)"), 0,
    true };
const FileKind kCsvFile { "csv", QT_TRANSLATE_NOOP("tallymere::FileHelper", "CSV Files (*.csv)"),
    64 * 1024 * 1024, true };

namespace {

// The file kinds are constants that hold only marked source text, so the translation is looked up
// here, at the time of use.
QString Tr(const char* text)
{
    return QCoreApplication::translate("tallymere::FileHelper", text);
}

// The destructor restores the cursor, so an early return after a failure cannot leave the wait
// cursor showing.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Empty until SetFileNameAsker fills it; RunDialog shows the real dialog as long as it is empty.
FileNameAsker& Asker()
{
    static FileNameAsker asker;
    return asker;
}

QString Filter(const FileKind& kind)
{
    QString filter = Tr(kind.filter);
    // The document's dialogs offer every file too, as the framework's always have.
    if (&kind == &kDocumentFile)
        filter += QStringLiteral(";;") + Tr("All Files (*.*)");
    return filter;
}

// Falls back to the home folder when none is kept for the kind or the kept one is no longer a
// folder.
QString LastFolder(const ConfigStore& store, const FileKind& kind)
{
    const QString folder
        = QString::fromStdString(store.GetText(kLastFolderSection, kind.suffix, ""));
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

void RememberFolder(ConfigStore& store, const FileKind& kind, const QString& path)
{
    store.WriteText(kLastFolderSection, kind.suffix, QFileInfo(path).absolutePath().toStdString());
}

// With the kind "mtg", "house" becomes "house.mtg" while "house.old" stays as it is. An empty path
// means the dialog was cancelled and must stay empty, as the callers test for that.
QString WithSuffix(QString path, const FileKind& kind)
{
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + QLatin1String(kind.suffix);
    return path;
}

// Returns an empty string when the user cancels. request.kind must be set, as it is dereferenced
// for the filter and the suffix.
QString RunDialog(QWidget* parent, const FileDialogRequest& request)
{
    if (Asker())
        return Asker()(parent, request);
    QFileDialog dialog(parent, request.save ? Tr("Save As") : Tr("Open"));
    dialog.setObjectName(
        request.save ? QStringLiteral("saveAsDialog") : QStringLiteral("openDialog"));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(Filter(*request.kind));
    dialog.setDefaultSuffix(QLatin1String(request.kind->suffix));
    // The option is phrased the other way round from the field: a kind with confirmOverwrite false
    // is chosen for saving without the dialog's question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.kind->confirmOverwrite);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setDirectory(request.folder);
    if (!request.suggested.isEmpty())
        dialog.selectFile(request.suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

#ifdef Q_OS_UNIX
// Opened without blocking, so a FIFO with no writer cannot hold the program, and
// checked on the open descriptor, so what is read is what was checked.
FileStatus ReadRegularFile(const QString& path, qint64 maxBytes, Bytes& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileStatus::CannotOpen;
    // Closes the descriptor on each of the returns below.
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return FileStatus::CannotOpen;
    if (info.st_size > maxBytes)
        return FileStatus::BadFormat;
    Bytes read;
    read.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the call before any data came; nothing is lost, so the read is
            // tried again.
            if (errno == EINTR)
                continue;
            return FileStatus::CannotOpen;
        }
        if (got == 0)
            break;
        // A file that grew while it was read is judged by what it holds now.
        if (static_cast<qint64>(read.size()) + got > maxBytes)
            return FileStatus::BadFormat;
        read.insert(read.end(), buffer, buffer + got);
    }
    // The caller's buffer is replaced only here, after a complete read, so a failure leaves it as
    // it was.
    bytes = std::move(read);
    return FileStatus::Done;
}
#else
FileStatus ReadRegularFile(const QString& path, qint64 maxBytes, Bytes& bytes)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return FileStatus::CannotOpen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileStatus::CannotOpen;
    if (file.size() > maxBytes)
        return FileStatus::BadFormat;
    // One byte beyond the cap is asked for, so a file that grew after the size check shows itself
    // by data.size() > maxBytes instead of being cut off unnoticed.
    const QByteArray data = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return FileStatus::CannotOpen;
    if (data.size() > maxBytes)
        return FileStatus::BadFormat;
    bytes.assign(data.begin(), data.end());
    return FileStatus::Done;
}
#endif

// A save may replace only a regular file, or make a new one. Checked through symbolic
// links; QSaveFile then writes the file a link names and leaves the link in place.
bool MaySaveOnto(const QString& path)
{
    // A path that does not exist yet passes, since the save will make the file; a folder is
    // refused.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return false;
#ifdef Q_OS_UNIX
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return false;
#endif
    return true;
}

} // namespace

// Only the messages that take %1 name the file. Done gives an empty text.
QString FileMessage(FileStatus status, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (status) {
    case FileStatus::Done:
        return {};
    case FileStatus::CannotOpen:
        return Tr("The file %1 could not be opened.").arg(shown);
    case FileStatus::BadFormat:
        return Tr("Unexpected file format.");
    case FileStatus::CannotSave:
        return Tr("The file %1 could not be saved.").arg(shown);
    }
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
    // Set after the empty path is turned away, and gone again before a caller shows its message
    // box.
    WaitCursor wait;
    return ReadRegularFile(path, maxBytes, bytes);
}

FileStatus WriteWholeFile(const QString& path, const Bytes& bytes)
{
    if (path.isEmpty() || !MaySaveOnto(path))
        return FileStatus::CannotSave;
    WaitCursor wait;
    // QSaveFile writes to a temporary file and puts it in place of the old one on commit, so a
    // failure before that leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileStatus::CannotSave;
    const auto size = static_cast<qint64>(bytes.size());
    // A short write counts as a failure too, and is cancelled so that part of a document never
    // replaces a whole one.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        file.cancelWriting();
        return FileStatus::CannotSave;
    }
    return file.commit() ? FileStatus::Done : FileStatus::CannotSave;
}

QString AskOpenFileName(QWidget* parent, ConfigStore& store, const FileKind& kind)
{
    FileDialogRequest request;
    request.kind = &kind;
    request.folder = LastFolder(store, kind);
    const QString path = RunDialog(parent, request);
    // The folder is remembered as soon as a name is chosen, whether or not the file can then be
    // read.
    if (!path.isEmpty())
        RememberFolder(store, kind, path);
    return path;
}

QString AskSaveFileName(
    QWidget* parent, ConfigStore& store, const FileKind& kind, const QString& suggested)
{
    FileDialogRequest request;
    request.save = true;
    request.kind = &kind;
    // A suggested name without a folder goes into the folder last used for the kind.
    const bool bareName = !suggested.contains(QLatin1Char('/'));
    request.folder = bareName ? LastFolder(store, kind) : QFileInfo(suggested).absolutePath();
    // The bare name "house.mtg" with the last folder "/home/loans" is suggested as
    // "/home/loans/house.mtg"; a name with a folder is passed on unchanged.
    request.suggested
        = bareName && !suggested.isEmpty() ? QDir(request.folder).filePath(suggested) : suggested;
    // The suffix is added here as well as by the dialog's default suffix, because a name from a
    // replaced asker never goes through the dialog.
    const QString path = WithSuffix(RunDialog(parent, request), kind);
    if (!path.isEmpty())
        RememberFolder(store, kind, path);
    return path;
}

bool ReadRecordFile(
    QWidget* parent, const QString& path, const FileKind& kind, const RecordReader& read)
{
    Bytes bytes;
    FileStatus status = ReadWholeFile(path, kind.maxBytes, bytes);
    // The reader runs only on bytes that were read in full; its false is shown to the user as an
    // unexpected file format.
    if (status == FileStatus::Done && !read(bytes))
        status = FileStatus::BadFormat;
    ShowFileMessage(parent, status, path);
    return status == FileStatus::Done;
}

bool WriteRecordFile(QWidget* parent, const QString& path, const RecordWriter& write)
{
    // The writer produces all its bytes before the file is touched.
    const FileStatus status = WriteWholeFile(path, write());
    ShowFileMessage(parent, status, path);
    return status == FileStatus::Done;
}

bool OpenRecordFile(
    QWidget* parent, ConfigStore& store, const FileKind& kind, const RecordReader& read)
{
    const QString path = AskOpenFileName(parent, store, kind);
    // Cancelling gives false without a message, the same result as a failed read, which does show
    // one.
    return !path.isEmpty() && ReadRecordFile(parent, path, kind, read);
}

bool SaveRecordFile(QWidget* parent, ConfigStore& store, const FileKind& kind,
    const RecordWriter& write, const QString& suggested)
{
    const QString path = AskSaveFileName(parent, store, kind, suggested);
    return !path.isEmpty() && WriteRecordFile(parent, path, write);
}

// Passing an empty function brings the real file dialog back.
void SetFileNameAsker(FileNameAsker asker)
{
    Asker() = std::move(asker);
}

} // namespace tallymere
