#pragma once

#include <cstdint>
#include <string>

#include "core/support/ByteArchive.h"

// The one way this program touches a file on disk (POSIX). Only regular files are read
// or written: a FIFO, a device or a folder is refused without ever being waited on or
// read from. A read takes the whole file up to a cap; a write goes to a new file beside
// the old one, is flushed to disk and renamed over it, so a failure leaves the old file
// whole.
//
// Symbolic links: a file the user names (Open, Save, a path on the command line) is
// reached through its links, and a save writes the file a link points to and keeps the
// link. A file the program names itself (the store's locks, a report's PDF) is never
// reached through a link: LinkRule::Refuse treats a link there as a file that is not
// regular. The settings store is the one file of the program's own that may be a link
// (people keep their settings elsewhere and link them in): a link to a regular file of
// the user's own is read and written through, the link kept; a link that dangles or ends
// at another user's file is refused (StoreFileState), and the program runs on without
// writing the store and says why.
namespace tallymere {

enum class LinkRule
{
    Follow,
    Refuse,
};

enum class FileFault
{
    None,
    System, // error holds the errno
    NotRegular, // a FIFO, a device, a folder, or a link where links are refused
    TooLarge, // more bytes than the reader's cap
};

struct FileOutcome
{
    FileFault fault = FileFault::None;
    int error = 0;

    bool ok() const { return fault == FileFault::None; }
    // "not a regular file", "file too large", or the system's text for error.
    std::string Reason() const;

    static FileOutcome Fail(int systemError) { return { FileFault::System, systemError }; }
    static FileOutcome Fail(FileFault why) { return { why, 0 }; }
};

// The whole file into bytes; bytes is untouched unless the read succeeds. A file of more
// than maxBytes is TooLarge, also one that grows past it while it is read.
FileOutcome ReadRegularFile(const std::string& path, std::uint64_t maxBytes, Bytes& bytes,
    LinkRule links = LinkRule::Follow);

// Replaces the file with bytes, or makes it. An existing file keeps its permissions;
// one this process may not write is refused (EACCES), as is anything not regular. A new
// file gets 0666 less the umask. Temporary files that earlier saves of the same file left
// behind when they were killed are removed first.
FileOutcome ReplaceFile(
    const std::string& path, const Bytes& bytes, LinkRule links = LinkRule::Follow);

// Makes the file with bytes only where no name of that spelling exists (EEXIST
// otherwise, whatever is there: a file, a link, a FIFO). Never through a link.
FileOutcome CreateNewFile(const std::string& path, const Bytes& bytes);

// Opens a file the program keeps for itself (a lock) for reading and writing, making it
// (0600) when missing: never through a link, never blocking, and only when it is a
// regular file owned by this user. The descriptor (close-on-exec) or -1.
int OpenOwnFile(const std::string& path, FileOutcome& outcome);

enum class StoreFile
{
    Absent,
    Regular, // a regular file, or a link to a regular file of this user's own
    DanglingLink,
    OthersFile, // a link to a file of another user's
    NotRegular, // a FIFO, a device, a folder, a link to one of them
};

// What the settings store's path holds, under the store's link rule, without opening it.
StoreFile StoreFileState(const std::string& path);

// A path that is absent, or a regular file owned by this user, opened without following a
// link and without waiting for a FIFO's other end: the only kind of lock file taken in a
// folder others may reach.
bool IsAbsentOrOwnRegularFile(const std::string& path);

// A folder of this user's own that no one else may enter (mode 0700, not a link), made
// with that mode where it does not exist yet.
bool MakeOrCheckPrivateFolder(const std::string& path);

// A new file written beside where it will go, for a writer that wants a file name
// rather than bytes: made empty as NAME.tmp-PID-N in the target's folder, then put in
// place. Removed again unless placed.
class PendingFile
{
public:
    // mode as for open(2), before the umask.
    explicit PendingFile(const std::string& target, unsigned mode = 0666);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Why the temporary file could not be made; ok() when it was.
    const FileOutcome& Outcome() const { return made; }
    const std::string& Name() const { return name; }
    int Descriptor() const { return fd; }

    // Flushes the file and puts it at path without replacing anything there (EEXIST when
    // the name is taken). Refused when the temporary name no longer holds the file made
    // here (a writer that went through a link put in its place).
    FileOutcome PlaceNew(const std::string& path);
    // Flushes the file and renames it over path, which must be absent or a regular file.
    FileOutcome PlaceOver(const std::string& path);
    // The first free one of path, "stem (2).ext", "stem (3).ext", ... (at most tries
    // names); used holds the name taken.
    FileOutcome PlaceUnderFreeName(const std::string& path, std::string& used, int tries = 1000);

private:
    FileOutcome Ready();
    void Discard();

    std::string name; // empty once placed or discarded
    int fd = -1;
    FileOutcome made;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// path with " (n)" before its extension: "a/plan.pdf", 3 -> "a/plan (3).pdf". n = 1 is
// path itself.
std::string NumberedName(const std::string& path, int n);

} // namespace tallymere
