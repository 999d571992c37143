// The descriptor reader on POSIX systems: read(2), waiting with poll(2).
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "io/input_source.h"

namespace ts {

std::size_t FdInput::read(char* buffer, std::size_t size) {
    for (;;) {
        ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A descriptor inherited in non-blocking mode: wait for it instead of failing.
            pollfd p{fd_, POLLIN, 0};
            poll(&p, 1, -1);
            continue;
        }
        throw readFailure(errno);
    }
}

bool FdInput::ready() {
    pollfd p{fd_, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

}  // namespace ts
