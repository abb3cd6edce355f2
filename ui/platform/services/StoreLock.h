#pragma once

#include <QLockFile>
#include <QString>

#include <set>
#include <string>
#include <utility>

#include "core/document/ConfigStore.h"

namespace tallymere {

// QLockFile::tryLock of a lock that only a holder whose process is gone makes stale (stale
// lock time 0), also taking over a lock file that a program killed the moment it made it
// left empty.
bool TakeLockFile(QLockFile& lock, int waitMs);

// What a start may do with the user's store.
enum class StoreAccess
{
    Writable,
    InUse, // another program holds it
    FolderNotWritable, // the store's folder cannot be made or written
    NotRegularFile, // the store or a lock of it is a FIFO, a device, a folder, a lock a link
    DanglingLink, // the store is a link to nothing
    OthersFile // the store is a link to another user's file
};

// Makes sure one program at a time writes the user's store: a lock file beside the store,
// held for the program's life. A program killed while holding it leaves the file behind;
// the next one finds its process gone and takes the lock over. A lock made on another
// computer (a home folder shared between machines) names a process that cannot be looked
// for: it is taken over once its file has not been touched for kOtherHostStaleSeconds,
// and the holder touches it every kRefreshSeconds while it runs.
class StoreLock
{
public:
    // storeFile is the store's file (QSettingsStore::FileName()).
    explicit StoreLock(const QString& storeFile);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    static constexpr int kOtherHostStaleSeconds = 60 * 60;
    static constexpr int kRefreshSeconds = 10 * 60;

    // Waits at most waitMs for a program that is just ending to let go.
    bool TryLock(int waitMs);
    // Touches the lock file while it is held, so no program on another computer takes it
    // for one left behind.
    void Refresh();
    bool IsHeld() const { return held; }

    // TryLock, after making sure the store and its locks are regular files where they
    // exist: a FIFO is never opened, a device never replaced. The store may be a link to a
    // regular file of the user's own (StoreFileState); a lock is never a link. The store
    // is written only when this answers Writable.
    StoreAccess Take(int waitMs);
    // The file that made Take answer NotRegularFile, the lock file when it answered InUse,
    // else the store's folder.
    QString ProblemFile() const { return problem; }
    // The store itself may be read: it is a regular file or does not exist.
    bool StoreReadable() const { return problem != storeFile; }

    // The lock file of a store. QSettings itself keeps "<file>.lock" while it writes, so
    // the name differs from that one.
    static QString LockFileName(const QString& storeFile);

private:
    bool TakeOtherHostsLock();

    QString storeFile;
    QString path;
    QString problem;
    QLockFile lock;
    bool held = false;
};

// The store of a program that may not write the user's: it reads the store as any
// program does, and keeps what the run writes in memory only, so the program works as
// usual and the store on disk is never touched.
class ReadOnlyStore : public ConfigStore
{
public:
    explicit ReadOnlyStore(const ConfigStore& base)
        : base(base)
    { }

    std::optional<std::int32_t> ReadInt(
        std::string_view section, std::string_view key) const override;
    std::optional<std::string> ReadText(
        std::string_view section, std::string_view key) const override;
    void WriteInt(std::string_view section, std::string_view key, std::int32_t value) override;
    void WriteText(std::string_view section, std::string_view key, std::string_view value) override;
    void Remove(std::string_view section, std::string_view key) override;

private:
    bool Written(std::string_view section, std::string_view key) const;
    bool Removed(std::string_view section, std::string_view key) const;

    const ConfigStore& base;
    MemoryConfigStore written;
    // Folded section and key of what the run removed and has not written since.
    std::set<std::pair<std::string, std::string>> removed;
};

} // namespace tallymere
