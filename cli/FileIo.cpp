#include "cli/FileIo.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/Commands.h"

namespace tallymere::cli {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, const std::string& reason)
{
    throw FileError(std::string("cannot ") + what + " " + Quoted(path) + ": " + reason);
}

[[noreturn]] void Fail(const char* what, const std::string& path, int error)
{
    Fail(what, path, std::strerror(error));
}

constexpr char kNotRegular[] = "not a regular file";

// The file path names once its symbolic links are followed (each link read against the
// folder it lies in), also when the last one points to a file that does not exist yet:
// a save goes to that file and the links stay. A loop of links fails as ELOOP.
std::string FollowLinks(const std::string& path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st
        {
        };
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0)
            Fail("write", path, errno);
        if (static_cast<std::size_t>(n) >= target.size())
            continue; // the link changed while it was read; read it again
        target.resize(static_cast<std::size_t>(n));
        if (target.empty() || target[0] != '/') {
            const auto slash = current.rfind('/');
            if (slash != std::string::npos)
                target = current.substr(0, slash + 1) + target;
        }
        current = target;
    }
    Fail("write", path, ELOOP);
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd)
        : fd(fd)
    { }
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd; }
    int release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }

private:
    int fd;
};

} // namespace

Bytes ReadFileBytes(const std::string& path)
{
    // Only a regular file is a document: a FIFO would block the read for ever and a
    // device (/dev/zero) would read as one. Checked before opening, so no device is
    // opened, and again on what was opened; O_NONBLOCK keeps a FIFO that took the
    // place of the file in between from blocking the open.
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0)
        Fail("read", path, errno);
    if (!S_ISREG(st.st_mode))
        Fail("read", path, kNotRegular);
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0)
        Fail("read", path, errno);
    if (::fstat(file.get(), &st) != 0)
        Fail("read", path, errno);
    if (!S_ISREG(st.st_mode))
        Fail("read", path, kNotRegular);
    Bytes bytes;
    std::uint8_t buf[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail("read", path, errno);
        }
        if (n == 0)
            break;
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxFileSize)
            throw FileError("cannot read " + Quoted(path) + ": file too large");
        bytes.insert(bytes.end(), buf, buf + n);
    }
    return bytes;
}

void WriteFileAtomically(const std::string& path, const Bytes& bytes)
{
    if (path.empty())
        throw FileError("cannot write '': no file name");
    static std::atomic<unsigned> counter { 0 };
    // The new file replaces the one a link points to, never the link itself, and only a
    // regular file is replaced: a device node, a FIFO or a folder stays as it was.
    const std::string target = FollowLinks(path);
    mode_t mode = 0666;
    bool keepMode = false;
    struct stat st
    {
    };
    if (::lstat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            Fail("write", path, kNotRegular);
        mode = st.st_mode & 07777;
        keepMode = true;
    } else if (errno != ENOENT) {
        Fail("write", path, errno);
    }

    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, keepMode ? 0600 : mode);
        if (fd < 0 && errno != EEXIST)
            Fail("write", path, errno);
    }
    if (fd < 0)
        Fail("write", path, EEXIST);
    FileDescriptor file(fd);

    auto abandon = [&](int error) {
        ::close(file.release());
        ::unlink(temp.c_str());
        Fail("write", path, error);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            abandon(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (keepMode && ::fchmod(file.get(), mode) != 0)
        abandon(errno);
    if (::fsync(file.get()) != 0)
        abandon(errno);
    if (::close(file.release()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail("write", path, error);
    }
    // Once more right before the rename: something other than a regular file that took
    // the name meanwhile is left alone too.
    if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        ::unlink(temp.c_str());
        Fail("write", path, kNotRegular);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail("write", path, error);
    }
}

} // namespace tallymere::cli
