// The built program on a POSIX system, where a test can see what it is waiting for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "posix_fds.h"
#include "session.h"

namespace ts::test {
namespace {

// The game started with its standard output non-blocking (inherited so): while the reader
// stalls it sleeps waiting for room, then writes on, and every byte arrives.
TEST(Executable, NonBlockingOutputWaitsForTheReaderAndLosesNothing) {
    std::string input;
    for (int i = 0; i < 100000; ++i) input += "abc\n";
    input += "3\n\n";
    StartedProgram run = startProgram(input, Stdin::kFile, Stdout::kPipe, true);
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
