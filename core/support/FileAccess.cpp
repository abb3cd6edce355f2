#include "core/support/FileAccess.h"
#include "core/support/Descriptor.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymere {

namespace {

// Enough for any chain of links a user makes; the kernel's own limit is 40 as well.
constexpr int kMaxLinkHops = 40;

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LeafOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file path names once its symbolic links are followed (each link read against the
// folder it lies in), also when the last one points to a file that does not exist yet:
// a save goes to that file and the links stay.
FileOutcome FollowLinks(const std::string& path, std::string& target)
{
    std::string current = path;
    for (int hops = 0; hops < kMaxLinkHops; ++hops) {
        struct stat st
        {
        };
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = current;
            return {};
        }
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n < 0)
            return FileOutcome::Fail(errno);
        if (static_cast<std::size_t>(n) >= link.size())
            continue; // the link changed while it was read; read it again
        link.resize(static_cast<std::size_t>(n));
        if (link.empty() || link[0] != '/') {
            const auto slash = current.rfind('/');
            if (slash != std::string::npos)
                link = current.substr(0, slash + 1) + link;
        }
        current = link;
    }
    return FileOutcome::Fail(ELOOP);
}

// The file a write goes to under the link rule.
FileOutcome WriteTarget(const std::string& path, LinkRule links, std::string& target)
{
    if (path.empty())
        return FileOutcome::Fail(ENOENT);
    if (links == LinkRule::Follow)
        return FollowLinks(path, target);
    target = path;
    return {};
}

// The process id in "LEAF.tmp-PID-N", or 0 when name is not such a temporary file.
pid_t TempOwner(const std::string& name, const std::string& prefix)
{
    if (name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    const char* p = name.c_str() + prefix.size();
    long long pid = 0;
    const char* digits = p;
    for (; *p >= '0' && *p <= '9' && pid < 1LL << 31; ++p)
        pid = pid * 10 + (*p - '0');
    if (p == digits || *p != '-' || pid <= 0 || pid >= 1LL << 31)
        return 0;
    const char* counter = ++p;
    while (*p >= '0' && *p <= '9')
        ++p;
    if (p == counter || *p != '\0')
        return 0;
    return static_cast<pid_t>(pid);
}

// A save killed half-way leaves its temporary file; the next save of the same file
// removes those whose process is gone. One whose process still runs (or whose id now
// belongs to another process) is kept: it may be a save in progress.
void RemoveLeftTempFiles(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::string prefix = LeafOf(target) + ".tmp-";
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const uid_t self = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const pid_t owner = TempOwner(name, prefix);
        if (owner == 0 || owner == ::getpid())
            continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        const std::string path = folder + "/" + name;
        struct stat st
        {
        };
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == self)
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

FileOutcome WriteAll(int fd, const Bytes& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileOutcome::Fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// The folder's entry of a renamed or linked file reaches the disk too.
void SyncFolder(const std::string& path)
{
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool NoHardLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EXDEV;
}

std::atomic<unsigned> tempCounter { 0 };

} // namespace

std::string FileOutcome::Reason() const
{
    switch (fault) {
    case FileFault::None:
        return {};
    case FileFault::System:
        return std::strerror(error);
    case FileFault::NotRegular:
        return "not a regular file";
    case FileFault::TooLarge:
        return "file too large";
    }
    return {};
}

FileOutcome ReadRegularFile(
    const std::string& path, std::uint64_t maxBytes, Bytes& bytes, LinkRule links)
{
    // Checked before opening, so no device is ever opened, and again on what was opened;
    // O_NONBLOCK keeps a FIFO that took the place of the file in between from blocking
    // the open.
    const bool follow = links == LinkRule::Follow;
    struct stat st
    {
    };
    if ((follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0)
        return FileOutcome::Fail(errno);
    if (!S_ISREG(st.st_mode))
        return FileOutcome::Fail(FileFault::NotRegular);
    Descriptor file(::open(
        path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (follow ? 0 : O_NOFOLLOW)));
    if (file.get() < 0)
        return errno == ELOOP && !follow ? FileOutcome::Fail(FileFault::NotRegular)
                                         : FileOutcome::Fail(errno);
    if (::fstat(file.get(), &st) != 0)
        return FileOutcome::Fail(errno);
    if (!S_ISREG(st.st_mode))
        return FileOutcome::Fail(FileFault::NotRegular);
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return FileOutcome::Fail(FileFault::TooLarge);
    Bytes read;
    read.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileOutcome::Fail(errno);
        }
        if (n == 0)
            break;
        // A file that grew while it was read is judged by what it holds now.
        if (read.size() + static_cast<std::size_t>(n) > maxBytes)
            return FileOutcome::Fail(FileFault::TooLarge);
        read.insert(read.end(), buffer, buffer + n);
    }
    bytes = std::move(read);
    return {};
}

FileOutcome ReplaceFile(const std::string& path, const Bytes& bytes, LinkRule links)
{
    std::string target;
    if (FileOutcome found = WriteTarget(path, links, target); !found.ok())
        return found;
    unsigned mode = 0666;
    bool keepMode = false;
    struct stat st
    {
    };
    if (::lstat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return FileOutcome::Fail(FileFault::NotRegular);
        // A file the user made read-only stays as it is, as a save in place would. The
        // owner's write bit counts on its own too: access() lets root write any file.
        if (::access(target.c_str(), W_OK) != 0)
            return FileOutcome::Fail(errno);
        if (st.st_uid == ::geteuid() && (st.st_mode & S_IWUSR) == 0)
            return FileOutcome::Fail(EACCES);
        mode = st.st_mode & 07777;
        keepMode = true;
    } else if (errno != ENOENT) {
        return FileOutcome::Fail(errno);
    }

    PendingFile pending(target, keepMode ? 0600 : mode);
    if (!pending.Outcome().ok())
        return pending.Outcome();
    if (FileOutcome written = WriteAll(pending.Descriptor(), bytes); !written.ok())
        return written;
    if (keepMode && ::fchmod(pending.Descriptor(), mode) != 0)
        return FileOutcome::Fail(errno);
    return pending.PlaceOver(target);
}

StoreFile StoreFileState(const std::string& path)
{
    struct stat entry = {};
    if (::lstat(path.c_str(), &entry) != 0)
        return errno == ENOENT || errno == ENOTDIR ? StoreFile::Absent : StoreFile::NotRegular;
    struct stat target = {};
    if (::stat(path.c_str(), &target) != 0)
        return S_ISLNK(entry.st_mode) && (errno == ENOENT || errno == ENOTDIR)
            ? StoreFile::DanglingLink
            : StoreFile::NotRegular;
    if (!S_ISREG(target.st_mode))
        return StoreFile::NotRegular;
    if (S_ISLNK(entry.st_mode) && target.st_uid != ::geteuid())
        return StoreFile::OthersFile;
    return StoreFile::Regular;
}

bool IsAbsentOrOwnRegularFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR;
    struct stat info = {};
    const bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == getuid();
    close(fd);
    return ok;
}

bool MakeOrCheckPrivateFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info = {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid()
        && (info.st_mode & 077) == 0;
}

FileOutcome CreateNewFile(const std::string& path, const Bytes& bytes)
{
    if (path.empty())
        return FileOutcome::Fail(ENOENT);
    PendingFile pending(path);
    if (!pending.Outcome().ok())
        return pending.Outcome();
    if (FileOutcome written = WriteAll(pending.Descriptor(), bytes); !written.ok())
        return written;
    return pending.PlaceNew(path);
}

int OpenOwnFile(const std::string& path, FileOutcome& outcome)
{
    outcome = {};
    struct stat st
    {
    };
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        outcome = FileOutcome::Fail(FileFault::NotRegular);
        return -1;
    }
    Descriptor file(::open(
        path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    if (file.get() < 0) {
        outcome
            = errno == ELOOP ? FileOutcome::Fail(FileFault::NotRegular) : FileOutcome::Fail(errno);
        return -1;
    }
    if (::fstat(file.get(), &st) != 0) {
        outcome = FileOutcome::Fail(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        outcome = FileOutcome::Fail(FileFault::NotRegular);
        return -1;
    }
    if (st.st_uid != ::geteuid()) {
        outcome = FileOutcome::Fail(EPERM);
        return -1;
    }
    return file.release();
}

PendingFile::PendingFile(const std::string& target, unsigned mode)
{
    if (target.empty()) {
        made = FileOutcome::Fail(ENOENT);
        return;
    }
    RemoveLeftTempFiles(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++);
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
            static_cast<mode_t>(mode));
        if (fd >= 0)
            break;
        if (errno != EEXIST) {
            made = FileOutcome::Fail(errno);
            name.clear();
            return;
        }
    }
    if (fd < 0) {
        made = FileOutcome::Fail(EEXIST);
        name.clear();
        return;
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0) {
        made = FileOutcome::Fail(errno);
        Discard();
        return;
    }
    device = st.st_dev;
    inode = st.st_ino;
}

PendingFile::~PendingFile()
{
    Discard();
}

void PendingFile::Discard()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    if (!name.empty())
        ::unlink(name.c_str());
    name.clear();
}

FileOutcome PendingFile::Ready()
{
    if (!made.ok())
        return made;
    if (name.empty())
        return FileOutcome::Fail(ENOENT);
    // Whatever wrote by name must have written the file made here.
    struct stat st
    {
    };
    if (::lstat(name.c_str(), &st) != 0)
        return FileOutcome::Fail(errno);
    if (!S_ISREG(st.st_mode) || st.st_dev != device || st.st_ino != inode)
        return FileOutcome::Fail(FileFault::NotRegular);
    if (fd >= 0) {
        if (::fsync(fd) != 0)
            return FileOutcome::Fail(errno);
        const int closing = fd;
        fd = -1;
        if (::close(closing) != 0)
            return FileOutcome::Fail(errno);
    }
    return {};
}

FileOutcome PendingFile::PlaceNew(const std::string& path)
{
    if (FileOutcome ready = Ready(); !ready.ok())
        return ready;
    // link() never replaces and never follows a link at path; where the file system
    // has no hard links, a rename that refuses to replace does the same.
    if (::link(name.c_str(), path.c_str()) == 0) {
        ::unlink(name.c_str());
    } else if (const int error = errno; !NoHardLinks(error)) {
        return FileOutcome::Fail(error);
    } else if (::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
        return FileOutcome::Fail(errno);
    }
    name.clear();
    SyncFolder(path);
    return {};
}

FileOutcome PendingFile::PlaceOver(const std::string& path)
{
    if (FileOutcome ready = Ready(); !ready.ok())
        return ready;
    // Once more right before the rename: something other than a regular file that took
    // the name meanwhile is left alone.
    struct stat st
    {
    };
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return FileOutcome::Fail(FileFault::NotRegular);
    if (::rename(name.c_str(), path.c_str()) != 0)
        return FileOutcome::Fail(errno);
    name.clear();
    SyncFolder(path);
    return {};
}

FileOutcome PendingFile::PlaceUnderFreeName(const std::string& path, std::string& used, int tries)
{
    FileOutcome placed = FileOutcome::Fail(EEXIST);
    for (int n = 1; n <= tries; ++n) {
        const std::string candidate = NumberedName(path, n);
        placed = PlaceNew(candidate);
        if (placed.ok())
            used = candidate;
        if (placed.fault != FileFault::System || placed.error != EEXIST)
            break;
    }
    return placed;
}

std::string NumberedName(const std::string& path, int n)
{
    if (n <= 1)
        return path;
    const auto slash = path.rfind('/');
    const std::size_t leaf = slash == std::string::npos ? 0 : slash + 1;
    auto dot = path.rfind('.');
    // A leading dot names a hidden file, not an extension.
    if (dot == std::string::npos || dot <= leaf)
        dot = path.size();
    return path.substr(0, dot) + " (" + std::to_string(n) + ")" + path.substr(dot);
}

} // namespace tallymere
