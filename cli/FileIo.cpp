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

[[noreturn]] void Fail(const char* what, const std::string& path, int error)
{
    throw FileError(
        std::string("cannot ") + what + " " + Quoted(path) + ": " + std::strerror(error));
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
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        Fail("read", path, errno);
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
    mode_t mode = 0666;
    bool keepMode = false;
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        mode = st.st_mode & 07777;
        keepMode = true;
    }

    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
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
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail("write", path, error);
    }
}

} // namespace tallymere::cli
