/*
 * Supplies input bytes from a descriptor, a standard stream or memory through one interface. In
 * each, read may answer fewer bytes than asked for, a count of 0 marks the end, and ready tells
 * whether bytes can be had without waiting.
 */
#include "io/input_source.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>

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
        throw InputError{std::string("cannot read standard input: ") + std::strerror(errno)};
    }
}

bool FdInput::ready() {
    pollfd p{fd_, POLLIN, 0};
    // The timeout of 0 makes this a check that does not wait.
    return poll(&p, 1, 0) > 0;
}

std::size_t StreamInput::read(char* buffer, std::size_t size) {
    std::streambuf* sb = in_.rdbuf();
    if (sb == nullptr || size == 0) return 0;
    std::streamsize available = sb->in_avail();
    if (available <= 0) {
        // sgetc makes the stream buffer fetch data without consuming it. The count may still be 0
        // or less for an unbuffered source, so at least the one character just seen is taken.
        if (sb->sgetc() == std::char_traits<char>::eof()) return 0;
        available = std::max<std::streamsize>(sb->in_avail(), 1);
    }
    available = std::min(available, static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(sb->sgetn(buffer, available));
}

bool StreamInput::ready() {
    std::streambuf* sb = in_.rdbuf();
    return sb != nullptr && sb->in_avail() > 0;
}

std::size_t MemoryInput::read(char* buffer, std::size_t size) {
    // copy stops at the bytes left, so an exhausted source answers 0.
    std::size_t count = bytes_.copy(buffer, size);
    bytes_.remove_prefix(count);
    return count;
}

}  // namespace ts
