// The standard streams on Windows: the handles behind descriptors 0 and 1, whose bytes pass
// as they are; at a console window, its front end: the output whenever standard output is
// the console (so its code page never garbles the text), the input when both streams are.
#include <fcntl.h>
#include <windows.h>

#include <atomic>

#include "io/console_window.h"
#include "io/fd_output.h"
#include "io/standard_streams.h"
#include "io/windows_errors.h"

namespace ts {

namespace {

bool isConsole(HANDLE h) {
    DWORD mode = 0;
    return h != nullptr && GetConsoleMode(h, &mode) != 0;
}

// The console's input mode as the game found it, given back however the game ends.
HANDLE consoleInput = nullptr;
DWORD foundMode = 0;
std::atomic<bool> modeChanged{false};

void giveBackMode() {
    if (modeChanged.exchange(false)) SetConsoleMode(consoleInput, foundMode);
}

// Ctrl-C, Ctrl-Break and closing the window end the game as they end any console program
// that does not catch them, once the console has its mode back. Nothing of the output is
// lost: it is written out before every read.
BOOL WINAPI endOnControl(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
            giveBackMode();
            ExitProcess(STATUS_CONTROL_C_EXIT);
        default:
            return FALSE;
    }
}

}  // namespace

StandardStreams::StandardStreams() {
    HANDLE in = windows::handleOf(0);
    HANDLE out = windows::handleOf(1);
    // Through pipes and files the bytes pass as they are, "\n" and 0x1A included. The game
    // reads and writes the handles itself; this is for the one line on standard error.
    for (int fd : {0, 1, 2}) {
        if (windows::handleOf(fd) != nullptr && !isConsole(windows::handleOf(fd)))
            _setmode(fd, _O_BINARY);
    }

    if (isConsole(out)) {
        bindOutput(std::make_unique<ConsoleWindowOutput>(out));
    } else {
        bindOutput(std::make_unique<FdOutput>(1));
    }

    if (isConsole(in) && isConsole(out)) {
        // The console's line mode, with its echo and its handling of Ctrl-C.
        if (GetConsoleMode(in, &foundMode) != 0) {
            consoleInput = in;
            modeChanged = SetConsoleMode(in,
                                         foundMode | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                                             ENABLE_PROCESSED_INPUT) != 0;
        }
        SetConsoleCtrlHandler(endOnControl, TRUE);
        input_ = std::make_unique<ConsoleWindowInput>(in);
    } else {
        input_ = std::make_unique<FdInput>(0);
    }
}

StandardStreams::~StandardStreams() {
    giveBackMode();
}

}  // namespace ts
