// Descriptors for the tests that start the program by fork and exec (POSIX only).
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "run_program.h"

namespace ts::test {

// Everything left on `fd` until its end; closes it.
inline std::string readToEnd(int fd) {
    std::string text;
    char buf[65536];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

// A file holding `input`, already unlinked, read from its start.
inline int inputFile(std::string_view input) {
    char path[] = "/tmp/thoughtsmith-inXXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) throw std::runtime_error("cannot make the input file");
    unlink(path);
    for (std::size_t done = 0; done < input.size();) {
        ssize_t n = ::write(fd, input.data() + done, input.size() - done);
        if (n <= 0) throw std::runtime_error("cannot write the input");
        done += static_cast<std::size_t>(n);
    }
    lseek(fd, 0, SEEK_SET);
    return fd;
}

// The program started as runProgram starts it, left running: the reading ends of its
// output pipe (-1 unless Stdout::kPipe) and of its error pipe are the caller's to read.
struct StartedProgram {
    pid_t pid = -1;
    int outFd = -1;
    int errFd = -1;
};
// With `nonBlockingOutput`, the program inherits its standard output non-blocking.
StartedProgram startProgram(std::string_view input, Stdin in, Stdout where,
                            bool nonBlockingOutput = false);

// Waits for the program; its exit status, or 128 + the signal that killed it.
int statusOf(pid_t pid);

}  // namespace ts::test
