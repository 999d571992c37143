// The built program on a POSIX system, where a test can see what it is waiting for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "posix_fds.h"
#include "session.h"

namespace ts::test {
namespace {

struct Started {
    pid_t pid = -1;
    int outFd = -1;
    int errFd = -1;
};

// Starts the game with `input` on standard input (a file) and its standard output a small
// pipe, non-blocking (inherited so).
Started startNonBlocking(const std::string& input) {
    const int inFd = inputFile(input);
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
    // A small pipe fills after a few answers.
    fcntl(out[1], F_SETPIPE_SZ, 4096);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(inFd, STDIN_FILENO);
        dup2(err[1], STDERR_FILENO);
        dup2(out[1], STDOUT_FILENO);
        fcntl(STDOUT_FILENO, F_SETFL, O_NONBLOCK);
        execl(THOUGHTSMITH_EXE, THOUGHTSMITH_EXE, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(inFd);
    close(out[1]);
    close(err[1]);
    return {pid, out[0], err[0]};
}

int statusOf(pid_t pid) {
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

// The game started with its standard output non-blocking (inherited so): while the reader
// stalls it sleeps waiting for room, then writes on, and every byte arrives.
TEST(Executable, NonBlockingOutputWaitsForTheReaderAndLosesNothing) {
    std::string input;
    for (int i = 0; i < 100000; ++i) input += "abc\n";
    input += "3\n\n";
    Started run = startNonBlocking(input);
    bool waiting = false;
    const std::string proc = "/proc/" + std::to_string(run.pid);
    for (int i = 0; i < 15000 && !waiting; ++i) {
        // Asleep in poll (7 on this machine) for its standard output, not spinning.
        std::ifstream call(proc + "/syscall");
        std::string line;
        std::getline(call, line);
        std::ifstream stat(proc + "/stat");
        std::string pid, name, state;
        waiting = line.starts_with("7 ") && stat >> pid >> name >> state && state == "S";
        if (!waiting) usleep(2000);
    }
    EXPECT_TRUE(waiting) << "the game did not wait for its reader";
    const std::string output = readToEnd(run.outFd);
    EXPECT_EQ(readToEnd(run.errFd), "");
    EXPECT_EQ(statusOf(run.pid), 0);
    Session blocking = runExecutable(input);
    EXPECT_EQ(output.size(), blocking.output.size());
    EXPECT_TRUE(output == blocking.output);
}

}  // namespace
}  // namespace ts::test
