#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The program's local stream sockets (POSIX, AF_UNIX), named by a path. Every descriptor
// made here is non-blocking and close-on-exec; writing to a peer that has gone answers
// Closed instead of raising SIGPIPE; a call interrupted by a signal is made again.
namespace tallymere {

using LocalDeadline = std::chrono::steady_clock::time_point;

enum class LocalConnect
{
    Connected,
    // Nothing listens: no file of the name, a file that refuses connections (the socket of
    // a program that is gone, or no socket at all), or a path too long for a socket name.
    NoListener,
    // Something is there but cannot be reached by the deadline or by this user.
    NoAnswer,
};

// On Connected, fd holds the connection.
LocalConnect ConnectLocal(const std::string& path, LocalDeadline deadline, int& fd);

// The socket file a listener made, so that only that one is removed when it ends.
struct LocalSocketFile
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// A listening descriptor, or -1. Something already at path is replaced only when
// mayReplace is set and it is a socket; a regular file, a folder or a link there stays
// and listening fails. The socket is made for this user only (0600). A path too long for
// a socket name fails.
int ListenLocal(const std::string& path, bool mayReplace, LocalSocketFile& made);

// Removes path when it is still the socket ListenLocal made.
void RemoveLocalSocket(const std::string& path, const LocalSocketFile& made);

// A connection waiting on listener, or -1 with errno (EAGAIN when none waits).
int AcceptLocal(int listener);

enum class LocalIo
{
    Done, // count bytes moved
    Again, // nothing can move now: wait for the descriptor
    Closed, // the peer has gone
    Failed,
};

LocalIo ReceiveSome(int fd, char* buffer, std::size_t size, std::size_t& count);
LocalIo SendSome(int fd, std::string_view bytes, std::size_t& count);

// Waits until fd can be read (or written, forWriting) or the peer hangs up; false once
// the deadline passes.
bool WaitLocal(int fd, bool forWriting, LocalDeadline deadline);

} // namespace tallymere
