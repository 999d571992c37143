// The built program run as a process of its own, with its standard streams where a test
// puts them: what only the real process shows (its exit status, its standard error, the
// streams it is given). One implementation per platform: run_program_posix.cpp (fork and
// exec), run_program_windows.cpp (CreateProcess).
#pragma once

#include <string>
#include <string_view>

#include "session.h"

namespace ts::test {

// What the program's standard input is.
enum class Stdin {
    kFile,       // a file holding the input, read as fast as the game likes
    kClosed,     // none at all
    kDirectory,  // a folder, opened for reading
    kWriteOnly,  // a device opened for writing only (what nohup gives a game at a terminal)
};

struct ProcessRun {
    std::string output;  // empty unless standard output is a pipe
    std::string errors;
    int status = -1;  // the exit status; on POSIX, 128 + the signal for a killed program
};

// Runs THOUGHTSMITH_EXE with `input` and the streams asked for; standard error is a pipe.
ProcessRun runProgram(std::string_view input, Stdin in, Stdout out);

// Whether this system has a device that takes no byte, failing every write with "No space
// left on device" (Stdout::kFull).
bool haveFullDevice();

}  // namespace ts::test
