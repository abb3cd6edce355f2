#include "ui/platform/services/StoreLock.h"

#include "core/support/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymere {

bool TakeLockFile(QLockFile& lock, int waitMs)
{
    if (lock.tryLock(waitMs))
        return true;
    if (lock.error() != QLockFile::LockFailedError)
        return false;
    // A program killed between creating the lock file and writing its process id into it
    // leaves a file that no id makes stale. Removing it fails while its creator is alive:
    // the creator holds a system lock on the file from the moment it makes it.
    qint64 pid = 0;
    QString host, application;
    return !lock.getLockInfo(&pid, &host, &application) && lock.removeStaleLockFile()
        && lock.tryLock(0);
}

StoreLock::StoreLock(const QString& storeFile)
    : storeFile(storeFile)
    , path(LockFileName(storeFile))
    , lock(path)
{
    // Held for hours: only a holder whose process is gone makes the lock stale, never
    // its age.
    lock.setStaleLockTime(0);
}

StoreLock::~StoreLock() = default;

QString StoreLock::LockFileName(const QString& storeFile)
{
    return storeFile + QStringLiteral(".writer.lock");
}

bool StoreLock::TryLock(int waitMs)
{
    if (held)
        return true;
    // On a first run the store's folder does not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    held = TakeLockFile(lock, waitMs) || TakeOtherHostsLock();
    return held;
}

// QLockFile, with no stale time, never takes over a lock whose process it cannot look
// for. Removing the file fails while a holder on the other computer keeps its system
// lock on it (where the shared file system carries such locks).
bool StoreLock::TakeOtherHostsLock()
{
    qint64 pid = 0;
    QString host, application;
    if (lock.error() != QLockFile::LockFailedError || !lock.getLockInfo(&pid, &host, &application)
        || host == QSysInfo::machineHostName())
        return false;
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const std::time_t age = std::time(nullptr) - info.st_mtime;
    return age > kOtherHostStaleSeconds && lock.removeStaleLockFile() && lock.tryLock(0);
}

void StoreLock::Refresh()
{
    if (held)
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, AT_SYMLINK_NOFOLLOW);
}

StoreAccess StoreLock::Take(int waitMs)
{
    problem = storeFile;
    switch (StoreFileState(QFile::encodeName(storeFile).toStdString())) {
    case StoreFile::Absent:
    case StoreFile::Regular:
        break;
    case StoreFile::DanglingLink:
        return StoreAccess::DanglingLink;
    case StoreFile::OthersFile:
        return StoreAccess::OthersFile;
    case StoreFile::NotRegular:
        return StoreAccess::NotRegularFile;
    }
    // QSettings takes "<store>.lock" while it writes.
    for (const QString& file : { path, storeFile + QStringLiteral(".lock") }) {
        if (!IsAbsentOrOwnRegularFile(QFile::encodeName(file).toStdString())) {
            problem = file;
            return StoreAccess::NotRegularFile;
        }
    }
    problem.clear();
    const QString folder = QFileInfo(path).absolutePath();
    if (TryLock(waitMs))
        return StoreAccess::Writable;
    problem = folder;
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || !folderInfo.isWritable()
        || lock.error() == QLockFile::PermissionError)
        return StoreAccess::FolderNotWritable;
    problem = path;
    return StoreAccess::InUse;
}

bool ReadOnlyStore::Written(std::string_view section, std::string_view key) const
{
    return written.entries().count({ FoldCase(section), FoldCase(key) }) != 0;
}

bool ReadOnlyStore::Removed(std::string_view section, std::string_view key) const
{
    return removed.count({ FoldCase(section), FoldCase(key) }) != 0;
}

std::optional<std::int32_t> ReadOnlyStore::ReadInt(
    std::string_view section, std::string_view key) const
{
    if (Written(section, key))
        return written.ReadInt(section, key);
    if (Removed(section, key))
        return std::nullopt;
    return base.ReadInt(section, key);
}

std::optional<std::string> ReadOnlyStore::ReadText(
    std::string_view section, std::string_view key) const
{
    if (Written(section, key))
        return written.ReadText(section, key);
    if (Removed(section, key))
        return std::nullopt;
    return base.ReadText(section, key);
}

void ReadOnlyStore::WriteInt(std::string_view section, std::string_view key, std::int32_t value)
{
    removed.erase({ FoldCase(section), FoldCase(key) });
    written.WriteInt(section, key, value);
}

void ReadOnlyStore::WriteText(
    std::string_view section, std::string_view key, std::string_view value)
{
    removed.erase({ FoldCase(section), FoldCase(key) });
    written.WriteText(section, key, value);
}

void ReadOnlyStore::Remove(std::string_view section, std::string_view key)
{
    written.Remove(section, key);
    removed.insert({ FoldCase(section), FoldCase(key) });
}

} // namespace tallymere
