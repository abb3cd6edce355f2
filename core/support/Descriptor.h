#pragma once

#include <unistd.h>

namespace tallymere {

// An open file or socket descriptor, closed when it goes out of scope unless released.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd(fd)
    { }
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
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

} // namespace tallymere
