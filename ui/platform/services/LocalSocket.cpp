#include "ui/platform/services/LocalSocket.h"
#include "core/support/Descriptor.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tallymere {

namespace {

#ifdef MSG_NOSIGNAL
constexpr int kSendFlags = MSG_NOSIGNAL;
#else
constexpr int kSendFlags = 0; // SO_NOSIGPIPE is set on the socket instead
#endif

// Starts that come at one moment wait in the listener's queue.
constexpr int kBacklog = 50;
// A full queue is tried again after this long, until the deadline.
constexpr auto kQueueFullPause = std::chrono::milliseconds(10);

struct Address
{
    sockaddr_un name {};
    socklen_t length = 0;
};

// False for a path that does not fit a socket name with its terminating NUL.
bool AddressOf(const std::string& path, Address& address)
{
    if (path.empty() || path.size() + 1 > sizeof(address.name.sun_path))
        return false;
    address.name.sun_family = AF_UNIX;
    std::memcpy(address.name.sun_path, path.c_str(), path.size() + 1);
    address.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return true;
}

const sockaddr* Raw(const Address& address)
{
    return reinterpret_cast<const sockaddr*>(&address.name);
}

// Where the system has no MSG_NOSIGNAL, the socket itself is told not to raise SIGPIPE.
int NoSigPipe(int fd)
{
#if !defined(MSG_NOSIGNAL) && defined(SO_NOSIGPIPE)
    const int on = 1;
    if (fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on) != 0) {
        ::close(fd);
        return -1;
    }
#endif
    return fd;
}

int NewSocket()
{
    return NoSigPipe(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

LocalConnect ConnectOutcome(int error)
{
    if (error == 0)
        return LocalConnect::Connected;
    if (error == ENOENT || error == ECONNREFUSED)
        return LocalConnect::NoListener;
    return LocalConnect::NoAnswer;
}

} // namespace

LocalConnect ConnectLocal(const std::string& path, LocalDeadline deadline, int& fd)
{
    Address address;
    if (!AddressOf(path, address))
        return LocalConnect::NoListener;
    Descriptor socket(NewSocket());
    if (socket.get() < 0)
        return LocalConnect::NoAnswer;
    for (;;) {
        int error = ::connect(socket.get(), Raw(address), address.length) == 0 ? 0 : errno;
        if (error == EINTR)
            continue;
        if (error == EISCONN)
            error = 0;
        if (error == EAGAIN) {
            // The listener's queue is full: it takes connections again in a moment.
            if (std::chrono::steady_clock::now() + kQueueFullPause >= deadline)
                return LocalConnect::NoAnswer;
            std::this_thread::sleep_for(kQueueFullPause);
            continue;
        }
        if (error == EINPROGRESS || error == EALREADY) {
            if (!WaitLocal(socket.get(), true, deadline))
                return LocalConnect::NoAnswer;
            socklen_t size = sizeof error;
            if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                error = errno;
        }
        const LocalConnect outcome = ConnectOutcome(error);
        if (outcome == LocalConnect::Connected)
            fd = socket.release();
        return outcome;
    }
}

int ListenLocal(const std::string& path, bool mayReplace, LocalSocketFile& made)
{
    Address address;
    if (!AddressOf(path, address)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    struct stat info = {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (!mayReplace || !S_ISSOCK(info.st_mode)) {
            errno = EADDRINUSE;
            return -1;
        }
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            return -1;
    }
    Descriptor socket(NewSocket());
    if (socket.get() < 0)
        return -1;
    // A file that appeared meanwhile makes bind fail; it is not this listener's to remove.
    if (::bind(socket.get(), Raw(address), address.length) != 0)
        return -1;
    // The socket is in a folder no one else may enter, so the moment before it is made
    // the user's only reaches no one.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return -1;
    if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket.get(), kBacklog) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        errno = error;
        return -1;
    }
    made.device = static_cast<std::uint64_t>(info.st_dev);
    made.inode = static_cast<std::uint64_t>(info.st_ino);
    return socket.release();
}

void RemoveLocalSocket(const std::string& path, const LocalSocketFile& made)
{
    struct stat info = {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)
        && static_cast<std::uint64_t>(info.st_dev) == made.device
        && static_cast<std::uint64_t>(info.st_ino) == made.inode)
        ::unlink(path.c_str());
}

int AcceptLocal(int listener)
{
    for (;;) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0)
            return NoSigPipe(fd);
        // A start that gave up while waiting in the queue: take the next.
        if (errno != EINTR && errno != ECONNABORTED)
            return -1;
    }
}

LocalIo ReceiveSome(int fd, char* buffer, std::size_t size, std::size_t& count)
{
    count = 0;
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, size, 0);
        if (got > 0) {
            count = static_cast<std::size_t>(got);
            return LocalIo::Done;
        }
        if (got == 0)
            return LocalIo::Closed;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return LocalIo::Again;
        return errno == ECONNRESET ? LocalIo::Closed : LocalIo::Failed;
    }
}

LocalIo SendSome(int fd, std::string_view bytes, std::size_t& count)
{
    count = 0;
    for (;;) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), kSendFlags);
        if (sent >= 0) {
            count = static_cast<std::size_t>(sent);
            return LocalIo::Done;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return LocalIo::Again;
        return errno == EPIPE || errno == ECONNRESET ? LocalIo::Closed : LocalIo::Failed;
    }
}

bool WaitLocal(int fd, bool forWriting, LocalDeadline deadline)
{
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return false;
        pollfd watched { fd, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0 };
        const int ready = ::poll(&watched, 1, static_cast<int>(left < INT_MAX ? left : INT_MAX));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

} // namespace tallymere
