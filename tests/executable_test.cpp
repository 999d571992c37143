// The built program itself, with piped standard input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "session.h"

namespace ts::test {
namespace {

TEST(Executable, QuitFromTheTitleMenu) {
    Session s = runExecutable("3\n\n");
    EXPECT_TRUE(inOrder(s.output,
                        {"| Thoughtsmith Demo (Version 1.06) |",
                         " 3. Quit \n",
                         "> \nRunning away, eh?\n\nPress ENTER to exit.\n"}));
    EXPECT_EQ(s.status, 0);
}

TEST(Executable, TutorialQuitEndsWithStatusOne) {
    Session s = runExecutable("2\n5\n");
    EXPECT_TRUE(s.output.ends_with("> \nGood bye.\n"));
    EXPECT_EQ(s.status, 1);
}

TEST(Executable, EndOfInputAtAPromptEndsWithStatusZero) {
    Session s = runExecutable("1\n");
    EXPECT_TRUE(s.output.ends_with("Now choose your destiny > "));
    EXPECT_EQ(s.status, 0);
}

}  // namespace
}  // namespace ts::test

namespace ts::test {
namespace {

// Enough wrong menu answers to fill several output blocks.
std::string manyWrongAnswers() {
    std::string input;
    for (int i = 0; i < 100000; ++i) input += "abc\n";
    return input + "3\n\n";
}

// Where the game's standard output goes in the tests below.
enum class Output { kClosed, kFull, kReaderGone, kNonBlockingPipe };

struct Started {
    pid_t pid = -1;
    int outFd = -1;  // the reading end of the output pipe, -1 without one
    int errFd = -1;
};

// Starts the game with `input` on standard input (a file, read as fast as the game likes).
Started startGame(const std::string& input, Output where) {
    char inputPath[] = "/tmp/thoughtsmith-inXXXXXX";
    int inFd = mkstemp(inputPath);
    if (inFd < 0 || ::write(inFd, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        throw std::runtime_error("cannot write the input");
    unlink(inputPath);
    lseek(inFd, 0, SEEK_SET);
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
    // A small pipe fills after a few answers.
    fcntl(out[1], F_SETPIPE_SZ, 4096);
    if (where == Output::kReaderGone) close(out[0]);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(inFd, STDIN_FILENO);
        dup2(err[1], STDERR_FILENO);
        if (where == Output::kClosed) close(STDOUT_FILENO);
        if (where == Output::kFull) dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
        if (where == Output::kReaderGone || where == Output::kNonBlockingPipe)
            dup2(out[1], STDOUT_FILENO);
        if (where == Output::kNonBlockingPipe) fcntl(STDOUT_FILENO, F_SETFL, O_NONBLOCK);
        execl(THOUGHTSMITH_EXE, THOUGHTSMITH_EXE, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(inFd);
    close(out[1]);
    close(err[1]);
    if (where != Output::kReaderGone && where != Output::kNonBlockingPipe) close(out[0]);
    const bool piped = where == Output::kNonBlockingPipe;
    return {pid, piped ? out[0] : -1, err[0]};
}

std::string readToEnd(int fd) {
    std::string text;
    char buf[65536];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

int statusOf(pid_t pid) {
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

// Output that cannot be written ends the game with status 1, and one line says why, as
// for an input that cannot be read.
TEST(Executable, OutputThatCannotBeWrittenEndsTheGameWithAMessage) {
    const std::pair<Output, std::string> cases[] = {
        {Output::kClosed, "Bad file descriptor"},
        {Output::kFull, "No space left on device"},
        {Output::kReaderGone, "Broken pipe"},
    };
    for (const auto& [where, error] : cases) {
        SCOPED_TRACE(error);
        Started run = startGame(manyWrongAnswers(), where);
        EXPECT_EQ(readToEnd(run.errFd),
                  "thoughtsmith: cannot write standard output: " + error + "\n");
        EXPECT_EQ(statusOf(run.pid), 1);
    }
}

// The game started with its standard output non-blocking (inherited so): while the reader
// stalls it sleeps waiting for room, then writes on, and every byte arrives.
TEST(Executable, NonBlockingOutputWaitsForTheReaderAndLosesNothing) {
    const std::string input = manyWrongAnswers();
    Started run = startGame(input, Output::kNonBlockingPipe);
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

TEST(Executable, CrLfInputAndOddBytesAtTheMenus) {
    Session s = runExecutable(std::string("\xff\x01\0\r\n", 5) + "99999999999999\r\n2\r\n5\r\n");
    EXPECT_TRUE(inOrder(s.output,
                        {"That was not a proper choice. Choose again. > ",
                         "That was not a proper choice. Choose again. > ",
                         "Thoughtsmith Tutorial",
                         "Good bye.\n"}));
    EXPECT_EQ(s.status, 1);
}

}  // namespace
}  // namespace ts::test

namespace ts::test {
namespace {

// Standard input the game cannot read from.
enum class Unreadable { Closed, Directory, WriteOnly };

struct Outcome {
    std::string output;
    std::string errors;
    int status = -1;
};

Outcome runWithUnreadableInput(Unreadable how) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
        close(STDIN_FILENO);
        // The lowest free descriptor is standard input's.
        if (how == Unreadable::Directory) open("/", O_RDONLY | O_DIRECTORY);
        // What nohup gives a game started at a terminal.
        if (how == Unreadable::WriteOnly) open("/dev/null", O_WRONLY);
        execl(THOUGHTSMITH_EXE, THOUGHTSMITH_EXE, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    Outcome run;
    run.errors = readToEnd(err[0]);
    run.output = readToEnd(out[0]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return run;
}

// An input that cannot be read: what the game wrote stands, one line names the error,
// and the status says the run failed.
TEST(Executable, AnUnreadableInputEndsTheRunWithAMessage) {
    const std::pair<Unreadable, std::string> cases[] = {
        {Unreadable::Closed, "Bad file descriptor"},
        {Unreadable::Directory, "Is a directory"},
        {Unreadable::WriteOnly, "Bad file descriptor"},
    };
    for (const auto& [how, error] : cases) {
        SCOPED_TRACE(error);
        Outcome run = runWithUnreadableInput(how);
        EXPECT_TRUE(inOrder(run.output, {"| Thoughtsmith Demo (Version 1.06) |", " 3. Quit \n"}));
        EXPECT_TRUE(run.output.ends_with("> ")) << run.output;
        EXPECT_EQ(run.errors, "thoughtsmith: cannot read standard input: " + error + "\n");
        EXPECT_EQ(run.status, 1);
    }
}

}  // namespace
}  // namespace ts::test
