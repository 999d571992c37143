// Windows only: the handle behind a C runtime descriptor, and a Windows error named by the
// errno a POSIX system gives for the same fault, so the player reads the same message
// ("Broken pipe", "No space left on device", ...) on every platform.
#pragma once

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>

namespace ts::windows {

// The descriptor's handle, or null when the descriptor is not open (a program started
// without that stream has none).
inline HANDLE handleOf(int fd) {
    if (fd < 0) return nullptr;
    const std::intptr_t h = _get_osfhandle(fd);
    // -2: the C runtime's mark for a standard stream the process was started without.
    if (h == -1 || h == -2 || h == 0) return nullptr;
    // The C runtime hands the handle over as an integer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<HANDLE>(h);
}

inline int errnoOf(DWORD error) {
    switch (error) {
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:  // the pipe is being closed: its reader is gone
            return EPIPE;
        case ERROR_INVALID_HANDLE:
        // A handle opened for the other direction, as the C runtime itself names it.
        case ERROR_ACCESS_DENIED:
            return EBADF;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        default:
            return EIO;
    }
}

}  // namespace ts::windows
