// The descriptor writer on Windows: WriteFile on the descriptor's handle, so no C runtime
// text mode turns "\n" into "\r\n".
#include <fcntl.h>

#include <algorithm>

#include "io/fd_output.h"
#include "io/windows_errors.h"

namespace ts {

int writeAll(int fd, const char* data, std::size_t size) {
    HANDLE h = windows::handleOf(fd);
    if (h == nullptr) return EBADF;
    while (size > 0) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1U << 30));
        DWORD written = 0;
        if (WriteFile(h, data, chunk, &written, nullptr) == 0)
            return windows::errnoOf(GetLastError());
        // A pipe inherited in non-blocking mode takes nothing while it is full: wait for
        // the reader to make room rather than spin.
        if (written == 0) Sleep(1);
        data += written;
        size -= written;
    }
    return 0;
}

std::FILE* openWholeWriter(int fd) {
    // WriteFile on a blocking handle writes all it is given, so the C runtime's own
    // stream, on a copy of the descriptor in binary mode, writes whole.
    const int copy = _dup(fd);
    if (copy < 0) return nullptr;
    _setmode(copy, _O_BINARY);
    std::FILE* file = _fdopen(copy, "wb");
    if (file == nullptr) _close(copy);
    return file;
}

}  // namespace ts
