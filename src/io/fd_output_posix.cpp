// The descriptor writer on POSIX systems: write(2), waiting with poll(2) when full, and a
// stdio stream on it through glibc's fopencookie.
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "io/fd_output.h"

namespace ts {

int writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n >= 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
        // Non-blocking and full: sleep until the reader has made room.
        pollfd p{fd, POLLOUT, 0};
        if (poll(&p, 1, -1) < 0 && errno != EINTR) return errno;
    }
    return 0;
}

namespace {

ssize_t writeCookie(void* cookie, const char* data, std::size_t size) {
    const int fd = *static_cast<int*>(cookie);
    if (int failed = writeAll(fd, data, size); failed != 0) {
        errno = failed;
        return -1;
    }
    return static_cast<ssize_t>(size);
}

int closeCookie(void* cookie) {
    delete static_cast<int*>(cookie);
    return 0;
}

}  // namespace

std::FILE* openWholeWriter(int fd) {
    auto* cookie = new int(fd);
    cookie_io_functions_t functions{};
    functions.write = writeCookie;
    functions.close = closeCookie;
    std::FILE* file = fopencookie(cookie, "w", functions);
    if (file == nullptr) delete cookie;
    return file;
}

}  // namespace ts
