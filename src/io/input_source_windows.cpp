// The descriptor reader on Windows: ReadFile on the descriptor's handle, so no C runtime
// text mode turns "\r\n" into "\n" or takes a 0x1A byte for the end; a pipe is asked how
// much is waiting with PeekNamedPipe.
#include <algorithm>

#include "io/input_source.h"
#include "io/windows_errors.h"

namespace ts {

namespace {

bool isDirectory(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileInformationByHandle(h, &info) != 0 &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

std::size_t FdInput::read(char* buffer, std::size_t size) {
    HANDLE h = windows::handleOf(fd_);
    if (h == nullptr) throw readFailure(EBADF);
    const auto want = static_cast<DWORD>(std::min<std::size_t>(size, 1U << 30));
    for (;;) {
        DWORD got = 0;
        if (ReadFile(h, buffer, want, &got, nullptr) != 0) return got;
        const DWORD error = GetLastError();
        // The writer has closed its end: the end of input.
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return 0;
        // A pipe inherited in non-blocking mode, empty for now: wait for it instead of failing.
        if (error == ERROR_NO_DATA) {
            Sleep(1);
            continue;
        }
        if (error == ERROR_INVALID_FUNCTION && isDirectory(h)) throw readFailure(EISDIR);
        throw readFailure(windows::errnoOf(error));
    }
}

bool FdInput::ready() {
    HANDLE h = windows::handleOf(fd_);
    // A read answers at once with its error.
    if (h == nullptr) return true;
    switch (GetFileType(h)) {
        case FILE_TYPE_DISK:
            return true;
        case FILE_TYPE_PIPE: {
            DWORD waiting = 0;
            // A failed peek is a writer gone: the read answers at once, with the end.
            if (PeekNamedPipe(h, nullptr, 0, nullptr, &waiting, nullptr) == 0) return true;
            return waiting > 0;
        }
        default:
            // A console or a device: the player may not have typed yet.
            return false;
    }
}

}  // namespace ts
