// The game at a real terminal (a pseudo-terminal): keys edit the line and Up recalls the
// last one. Only built with line editing.
#include <gtest/gtest.h>

#ifdef THOUGHTSMITH_HAVE_LIBEDIT

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace ts::test {
namespace {

class Terminal {
  public:
    Terminal() {
        pid_ = forkpty(&fd_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            setenv("TERM", "xterm", 1);
            execl(THOUGHTSMITH_EXE, THOUGHTSMITH_EXE, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Terminal() {
        if (fd_ >= 0) close(fd_);
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Reads what the game shows until `text` appears after the last match; false after
    // a few seconds without it.
    bool waitFor(const std::string& text) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (screen.find(text, seen_) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char buf[4096];
            ssize_t n = read(fd_, buf, sizeof buf);
            if (n <= 0) return screen.find(text, seen_) != std::string::npos;
            screen.append(buf, static_cast<std::size_t>(n));
        }
        seen_ = screen.find(text, seen_) + text.size();
        return true;
    }

    // The line editor switches the terminal out of canonical mode while it reads a line;
    // keys typed before that would be taken by the terminal's own line discipline.
    bool waitForEditor() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            termios mode{};
            if (tcgetattr(fd_, &mode) == 0 && (mode.c_lflag & ICANON) == 0) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
            usleep(2000);
        }
    }

    void type(const std::string& keys) {
        ASSERT_TRUE(waitForEditor()) << "the line editor never took the terminal";
        ASSERT_EQ(write(fd_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    int status() {
        waitFor("\x04never");  // drain what is left
        int wstatus = 0;
        waitpid(pid_, &wstatus, 0);
        reaped_ = true;
        return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    }

    std::string screen;

  private:
    int fd_ = -1;
    pid_t pid_ = -1;
    std::size_t seen_ = 0;
    bool reaped_ = false;
};

const std::string kLeft = "\x1b[D";
const std::string kUp = "\x1b[A";
const std::string kBackspace = "\x7f";

TEST(Terminal, ArrowKeysEditAndUpRecallsTheLastLine) {
    Terminal t;
    ASSERT_TRUE(t.waitFor(" 3. Quit ")) << t.screen;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    t.type("7\r");
    ASSERT_TRUE(t.waitFor("That was not a proper choice. ")) << t.screen;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    // Recall "7", change it to "2": the tutorial.
    t.type(kUp + kBackspace + "2\r");
    ASSERT_TRUE(t.waitFor("Thoughtsmith Tutorial")) << t.screen;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    // "x5", then Left and Backspace remove the x: the quit entry.
    t.type("x5" + kLeft + kBackspace + "\r");
    ASSERT_TRUE(t.waitFor("Good bye.")) << t.screen;
    EXPECT_EQ(t.status(), 1);
    EXPECT_EQ(t.screen.find("> > "), std::string::npos) << "a prompt was shown twice";
}

TEST(Terminal, CtrlDEndsTheGame) {
    Terminal t;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    t.type("\x04");
    EXPECT_EQ(t.status(), 0);
}

}  // namespace
}  // namespace ts::test

#endif
