// The game at a real terminal (a pseudo-terminal): keys edit the line and Up recalls the
// last one; signals, stops, hang-ups and the end of input at a terminal. The tests that
// need the line editor are only built with it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace ts::test {
namespace {

// Whether the game was built with line editing (the build says so to the tests too).
#ifdef THOUGHTSMITH_HAVE_LIBEDIT
constexpr bool kLineEditing = true;
#else
constexpr bool kLineEditing = false;
#endif

using Clock = std::chrono::steady_clock;
// Generous: the machine running the tests may be loaded.
constexpr auto kPatience = std::chrono::seconds(30);

// How the game is started at the terminal.
enum class Start {
    Direct,      // as the terminal's own command: its process group cannot be stopped
    FromParent,  // by a parent in its process group that reports how it ended ("after ...")
    JobControl,  // by a small job-control shell that reports a stop and continues it
    Shell,       // not at all: an interactive bash (prompt "sh$ ") runs, the test starts it
};

struct Launch {
    Start start = Start::Direct;
    rlim_t addressSpace = RLIM_INFINITY;  // the game's address-space limit, in bytes
    std::vector<int> ignored;             // signals ignored when the game starts
    bool stdoutToPipe = false;            // standard output a pipe: plain reads even at a terminal
    std::vector<std::pair<std::string, std::string>> environment;
    unsigned short columns = 80;
    unsigned short rows = 24;
    bool nonBlocking = false;  // the terminal's descriptors non-blocking (O_NONBLOCK)

    Launch& from(Start how) {
        start = how;
        return *this;
    }
    Launch& ignoring(int sig) {
        ignored.push_back(sig);
        return *this;
    }
    Launch& plainOutput(bool pipe) {
        stdoutToPipe = pipe;
        return *this;
    }
    Launch& set(std::string name, std::string value) {
        environment.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    Launch& wide(unsigned short n) {
        columns = n;
        return *this;
    }
    Launch& sized(unsigned short c, unsigned short r) {
        columns = c;
        rows = r;
        return *this;
    }
    Launch& nonBlockingTerminal() {
        nonBlocking = true;
        return *this;
    }
};

void writeAll(int fd, const std::string& text) {
    ssize_t written = write(fd, text.data(), text.size());
    static_cast<void>(written);
}

// What a parent process does after starting the game: it says how the game ended.
std::string howItEnded(int wstatus) {
    if (WIFSIGNALED(wstatus)) return "after signal " + std::to_string(WTERMSIG(wstatus));
    return "after status " + std::to_string(WEXITSTATUS(wstatus));
}

[[noreturn]] void execGame(const Launch& launch, int errFd, int outFd, int pidFd) {
    close(pidFd);
    setenv("TERM", "xterm", 1);
    for (const auto& [name, value] : launch.environment) setenv(name.c_str(), value.c_str(), 1);
    for (int sig : launch.ignored) signal(sig, SIG_IGN);
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    rlimit space{launch.addressSpace, launch.addressSpace};
    setrlimit(RLIMIT_AS, &space);
    // Descriptors 0 to 2 share the terminal's open file, and so this flag.
    if (launch.nonBlocking) fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    if (launch.start == Start::Shell) {
        setenv("PS1", "sh$ ", 1);
        execl("/bin/bash",
              "bash",
              "--norc",
              "--noprofile",
              "--noediting",
              "-i",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    dup2(errFd, STDERR_FILENO);
    close(errFd);
    if (outFd >= 0) {
        dup2(outFd, STDOUT_FILENO);
        close(outFd);
    }
    execl(THOUGHTSMITH_EXE, THOUGHTSMITH_EXE, static_cast<char*>(nullptr));
    _exit(127);
}

class Terminal {
  public:
    explicit Terminal(Launch launch = {}) {
        int err[2], out[2], pid[2];
        if (pipe(err) != 0 || pipe(out) != 0 || pipe(pid) != 0) std::abort();
        winsize size{launch.rows, launch.columns, 0, 0};
        child_ = forkpty(&master_, nullptr, nullptr, &size);
        if (child_ == 0) {
            close(err[0]);
            close(out[0]);
            close(pid[0]);
            if (!launch.stdoutToPipe) close(out[1]);
            runChild(launch, err[1], launch.stdoutToPipe ? out[1] : -1, pid[1]);
        }
        close(err[1]);
        close(out[1]);
        close(pid[1]);
        errFd_ = err[0];
        if (launch.stdoutToPipe) {
            screenFd_ = out[0];
        } else {
            close(out[0]);
            screenFd_ = master_;
        }
        game_ = child_;
        if (launch.start != Start::Direct && launch.start != Start::Shell) {
            pid_t game = -1;
            if (read(pid[0], &game, sizeof game) == static_cast<ssize_t>(sizeof game)) game_ = game;
        }
        close(pid[0]);
    }
    ~Terminal() {
        if (master_ >= 0) close(master_);
        if (screenFd_ >= 0 && screenFd_ != master_) close(screenFd_);
        close(errFd_);
        if (!reaped_) {
            kill(game_, SIGKILL);
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Reads what the game shows until `text` appears after the last match; false when it
    // does not come, or the terminal closes without it.
    bool waitFor(const std::string& text) {
        auto deadline = Clock::now() + kPatience;
        while (screen.find(text, seen_) == std::string::npos) {
            if (Clock::now() > deadline || !readScreen(100)) return false;
        }
        seen_ = screen.find(text, seen_) + text.size();
        return true;
    }

    // Keys typed before the game reads would meet the terminal's own line discipline, not
    // the line editor: wait until the game waits in a read of its standard input, and,
    // with the editor, until the editor has the terminal.
    void type(const std::string& keys) {
        ASSERT_TRUE(waitUntilReading()) << "the game never read its input";
        if (kLineEditing) {
            ASSERT_TRUE(waitForEditor()) << "the line editor never took the terminal";
        }
        writeAll(master_, keys);
    }

    bool waitUntilReading() { return waitForSleepInRead(-1); }

    // Keys as they are, whoever reads them.
    void send(const std::string& keys) { writeAll(master_, keys); }

    // From now on the process `pid` is the game the test waits for and signals.
    void follow(pid_t pid) { game_ = pid; }

    // The process the shell has started, once there is one; -1 when none comes.
    pid_t shellsChild() { return childOf(child_); }

    // The first child of `parent`, once it has one; -1 when none comes.
    static pid_t childOf(pid_t parent) {
        auto deadline = Clock::now() + kPatience;
        const std::string proc = std::to_string(parent);
        while (Clock::now() < deadline) {
            std::ifstream children("/proc/" + proc + "/task/" + proc + "/children");
            pid_t pid = -1;
            if (children >> pid) return pid;
            usleep(2000);
        }
        return -1;
    }

    // The game's state letter (S asleep, R running, T stopped); '?' once it has gone.
    char state() {
        std::ifstream stat("/proc/" + std::to_string(game_) + "/stat");
        std::string pid, name, letter;
        return stat >> pid >> name >> letter ? letter[0] : '?';
    }

    // A number from the game's /proc status, by its field name; -1 once it has gone.
    long statusNumber(std::string_view field) {
        std::ifstream f("/proc/" + std::to_string(game_) + "/status");
        std::string line;
        while (std::getline(f, line)) {
            if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
                return std::stol(line.substr(field.size() + 1));
        }
        return -1;
    }

    // The most memory the game has held (its peak resident set), in KiB.
    long peakMemoryKb() { return statusNumber("VmHWM"); }

    // The times the game has gone to sleep so far. Woken by a signal, it sleeps in its read
    // again once the signal has been dealt with.
    long sleeps() { return statusNumber("voluntary_ctxt_switches"); }

    // Waits until the game sleeps in a read of its standard input, having gone to sleep
    // more than `after` times.
    bool waitForSleepInRead(long after) { return waitForSleepIn("0 0x0 ", after); }

    // The same for the system call whose line in /proc starts with `call`: "0 0x0 " is a
    // read of descriptor 0, "1 0x1 " a write to descriptor 1, "7 " a poll.
    bool waitForSleepIn(const std::string& call, long after) {
        const std::string proc = "/proc/" + std::to_string(game_);
        auto deadline = Clock::now() + kPatience;
        while (Clock::now() < deadline) {
            // Where this may not be read (a strict ptrace policy) sleeping alone is taken.
            std::ifstream calls(proc + "/syscall");
            std::string line;
            std::getline(calls, line);
            const bool inRead = line.empty() || line.starts_with(call);
            std::ifstream stat(proc + "/stat");
            std::string pid, name, state;
            if (inRead && stat >> pid >> name >> state && state == "S" && sleeps() > after) {
                return true;
            }
            usleep(2000);
        }
        return false;
    }

    bool waitForEditor() {
        auto deadline = Clock::now() + kPatience;
        while (Clock::now() < deadline) {
            if (!cooked()) return true;
            usleep(2000);
        }
        return false;
    }

    // True while the terminal is in the line-at-a-time mode a shell expects.
    bool cooked() {
        termios mode{};
        return tcgetattr(master_, &mode) == 0 && (mode.c_lflag & ICANON) != 0 &&
               (mode.c_lflag & ECHO) != 0;
    }

    void hangUp() {
        close(master_);
        if (screenFd_ == master_) screenFd_ = -1;
        master_ = -1;
    }

    void resize(unsigned short columns, unsigned short rows = 24) {
        winsize size{rows, columns, 0, 0};
        ioctl(master_, TIOCSWINSZ, &size);
    }

    // The status the game (or the parent that started it) ended with, -1 when it did not
    // end in time; 128 + the signal for an end by a signal.
    int status() {
        auto deadline = Clock::now() + kPatience;
        int wstatus = 0;
        while (waitpid(child_, &wstatus, WNOHANG) == 0) {
            if (Clock::now() > deadline) return -1;
            readScreen(20);
        }
        while (readScreen(0)) {
        }
        reaped_ = true;
        return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    }

    // What the game wrote to standard error, once it has ended.
    std::string errors() {
        std::string text;
        char buf[512];
        for (ssize_t n; (n = read(errFd_, buf, sizeof buf)) > 0;) {
            text.append(buf, static_cast<std::size_t>(n));
        }
        return text;
    }

    pid_t game() const { return game_; }
    std::string screen;

  private:
    [[noreturn]] static void runChild(const Launch& launch, int errFd, int outFd, int pidFd) {
        if (launch.start == Start::Direct || launch.start == Start::Shell)
            execGame(launch, errFd, outFd, pidFd);
        int go[2];
        if (pipe(go) != 0) _exit(126);
        pid_t game = fork();
        if (game == 0) {
            close(go[1]);
            if (launch.start == Start::JobControl) setpgid(0, 0);
            char c;
            if (read(go[0], &c, 1) != 1) _exit(126);
            close(go[0]);
            execGame(launch, errFd, outFd, pidFd);
        }
        close(go[0]);
        if (launch.start == Start::JobControl) {
            setpgid(game, game);
            tcsetpgrp(STDIN_FILENO, game);
            signal(SIGTTOU, SIG_IGN);
        }
        writeAll(pidFd, std::string(reinterpret_cast<const char*>(&game), sizeof game));
        writeAll(go[1], "g");
        int wstatus = 0;
        for (;;) {
            if (waitpid(game, &wstatus, WUNTRACED) != game) _exit(126);
            if (!WIFSTOPPED(wstatus)) break;
            // A shell takes the terminal back while the job is stopped, and gives it to the
            // job again on fg.
            tcsetpgrp(STDIN_FILENO, getpgrp());
            termios mode{};
            tcgetattr(STDIN_FILENO, &mode);
            writeAll(STDOUT_FILENO,
                     (mode.c_lflag & ICANON) != 0 ? "[stopped; terminal cooked]\n"
                                                  : "[stopped; terminal raw]\n");
            tcsetpgrp(STDIN_FILENO, game);
            kill(-game, SIGCONT);
        }
        writeAll(STDOUT_FILENO, howItEnded(wstatus) + "\n");
        _exit(0);
    }

    // Appends what is there to read within `ms` milliseconds; false at the end of output.
    bool readScreen(int ms) {
        if (screenFd_ < 0) {
            usleep(static_cast<useconds_t>(ms) * 1000);
            return false;
        }
        pollfd p{screenFd_, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return true;
        char buf[4096];
        ssize_t n = read(screenFd_, buf, sizeof buf);
        if (n <= 0) return false;
        screen.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    int master_ = -1;
    int screenFd_ = -1;
    int errFd_ = -1;
    pid_t child_ = -1;
    pid_t game_ = -1;
    std::size_t seen_ = 0;
    bool reaped_ = false;
};

const std::string kLeft = "\x1b[D";
const std::string kUp = "\x1b[A";
const std::string kBackspace = "\x7f";

// A terminal that hangs up while the game waits for a line (with SIGHUP ignored, as under
// nohup) is an input that cannot be read: the output stands, the player is told, status 1.
TEST(Terminal, AHangUpWhileReadingEndsTheRunWithAMessage) {
    for (bool stdoutToPipe : {true, false}) {
        SCOPED_TRACE(stdoutToPipe ? "plain reads" : "reads at the terminal");
        Terminal t(Launch().ignoring(SIGHUP).plainOutput(stdoutToPipe));
        ASSERT_TRUE(t.waitFor(" 3. Quit ")) << t.screen;
        ASSERT_TRUE(t.waitFor("> ")) << t.screen;
        ASSERT_TRUE(t.waitUntilReading());
        t.hangUp();
        EXPECT_EQ(t.status(), 1);
        EXPECT_EQ(t.errors(), "thoughtsmith: cannot read standard input: Input/output error\n");
    }
}

// At a terminal the end of input ends the prompt's line, so the shell's prompt does not
// follow on it.
TEST(Terminal, CtrlDEndsTheGameAndThePromptsLine) {
    Terminal t;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    t.type("\x04");
    EXPECT_EQ(t.status(), 0);
    std::string afterPrompt = t.screen.substr(t.screen.rfind("> ") + 2);
    EXPECT_NE(afterPrompt.find('\n'), std::string::npos) << t.screen;
}

// At a window size no terminal has, the title shows at once and memory stays small: the
// line editor is not given such a size, and lines are read plainly meanwhile (the editor
// takes over again once the window is of a sane size).
struct WindowCase {
    const char* name;
    unsigned short columns, rows;
    // COLUMNS and LINES where the terminal reports 0x0: the editor takes them there
    const char* columnsVariable;
    const char* linesVariable;
    bool resizedLater;  // starts at 80x24 and grows to 65535x65535 at the first prompt
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class AbsurdWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(AbsurdWindow, TheGamePlaysInLittleMemory) {
    const WindowCase& c = GetParam();
    Launch launch = Launch().sized(c.columns, c.rows);
    // Should the editor be given such a size again, it fails here instead of taking
    // hundreds of megabytes from the machine. (AddressSanitizer reserves far more for
    // itself; the peak below still holds there.)
#ifndef __SANITIZE_ADDRESS__
    launch.addressSpace = rlim_t{256} << 20;
#endif
    if (c.columnsVariable != nullptr) launch.set("COLUMNS", c.columnsVariable);
    if (c.linesVariable != nullptr) launch.set("LINES", c.linesVariable);
    Terminal t(launch);
    ASSERT_TRUE(t.waitFor(" 3. Quit ")) << t.screen;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    ASSERT_TRUE(t.waitUntilReading());
    if (c.resizedLater) {
        const long sleeps = t.sleeps();
        t.resize(65535, 65535);
        // Plain reads take no note of a resize.
        if (kLineEditing) {
            ASSERT_TRUE(t.waitForSleepInRead(sleeps));
        }
    }
    t.send("x\r");
    ASSERT_TRUE(t.waitFor("Choose again. > ")) << t.screen;
    ASSERT_TRUE(t.waitUntilReading());
    if (c.resizedLater && kLineEditing) {
        EXPECT_TRUE(t.cooked()) << "the line is read plainly";
        t.resize(80, 24);
        t.send("y\r");
        ASSERT_TRUE(t.waitFor("Choose again. > ")) << t.screen;
        EXPECT_TRUE(t.waitForEditor()) << "the editor takes the terminal again";
    }
    t.send("3\r");
    ASSERT_TRUE(t.waitFor("Running away, eh?")) << t.screen;
    ASSERT_TRUE(t.waitUntilReading());
    // Gigabytes before, for the editor's copies of the screen.
    EXPECT_LT(t.peakMemoryKb(), 64 * 1024);
    t.send("\r");
    EXPECT_EQ(t.status(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, AbsurdWindow,
    ::testing::Values(WindowCase{"Largest", 65535, 65535, nullptr, nullptr, false},
                      WindowCase{"FromTheEnvironment", 0, 0, "100000", "100000", false},
                      // Each alone, the other dimension the description's.
                      WindowCase{"ColumnsAtNoSize", 0, 0, "1048576", nullptr, false},
                      WindowCase{"LinesAtNoSize", 0, 0, nullptr, "1048576", false},
                      WindowCase{"ResizedToTheLargest", 80, 24, nullptr, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A TERM with no terminal description: the game's own texts only, and it plays.
TEST(Terminal, AnUnknownTermShowsNoTextButTheGames) {
    Terminal t(Launch().set("TERM", "nosuchterm"));
    ASSERT_TRUE(t.waitFor(" 3. Quit ")) << t.screen;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    t.type("3\r");
    ASSERT_TRUE(t.waitFor("Running away, eh?")) << t.screen;
    ASSERT_TRUE(t.waitUntilReading());
    t.send("\r");
    EXPECT_EQ(t.status(), 0);
    EXPECT_EQ(t.screen.find("terminal"), std::string::npos) << t.screen;
    EXPECT_EQ(t.screen.find("nosuchterm"), std::string::npos) << t.screen;
    EXPECT_EQ(t.errors(), "");
}

// Ctrl-D at a wait that shows no prompt ends the game with its line ended too.
struct WaitCase {
    const char* name;
    std::vector<std::string> lines;  // typed from the title menu on
    const char* wait;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class CtrlDAtAWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(CtrlDAtAWait, EndsItsLine) {
    const WaitCase& c = GetParam();
    Terminal t;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    for (const std::string& line : c.lines) t.type(line + "\r");
    ASSERT_TRUE(t.waitFor(c.wait)) << t.screen;
    const std::size_t shown = t.screen.size();
    t.type("\x04");
    t.status();
    const std::string after = t.screen.substr(shown);
    ASSERT_FALSE(after.empty()) << "the wait's line was not ended";
    EXPECT_EQ(after.back(), '\n') << ::testing::PrintToString(after);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, CtrlDAtAWait,
    ::testing::Values(WaitCase{"Exit", {"3"}, "Press ENTER to exit.\r\n"},
                      WaitCase{"Continue", {"2", "1"}, "Press ENTER to continue...\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

#ifdef THOUGHTSMITH_HAVE_LIBEDIT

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

// A pasted line stays in history only as far as a command uses it: Up recalls its first
// 79 characters.
TEST(Terminal, HistoryKeepsTheFirst79CharactersOfALine) {
    Terminal t(Launch().wide(300));
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    t.type(std::string(79, 'a') + std::string(21, 'b') + "\r");
    ASSERT_TRUE(t.waitFor("Choose again. > ")) << t.screen;
    std::size_t recalled = t.screen.size();
    t.type(kUp);
    ASSERT_TRUE(t.waitFor(std::string(79, 'a'))) << t.screen;
    t.type("\r");
    ASSERT_TRUE(t.waitFor("Choose again. > ")) << t.screen;
    EXPECT_EQ(t.screen.find('b', recalled), std::string::npos) << t.screen.substr(recalled);
}

struct SignalCase {
    const char* name;
    int sig;
    std::string key;  // the key that sends it from the terminal; empty: sent with kill
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

class IgnoredSignal : public ::testing::TestWithParam<SignalCase> {};

// A signal the game was started ignoring (sh -c "trap '' INT; exec thoughtsmith") stays
// ignored: the half-typed line is still there and the game plays on.
TEST_P(IgnoredSignal, StaysIgnoredAtThePrompt) {
    const SignalCase& c = GetParam();
    Terminal t(Launch().ignoring(c.sig));
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    t.type("3");
    // A signal key drops what the game has not read yet: send it once the 3 is shown.
    ASSERT_TRUE(t.waitFor("3")) << t.screen;
    if (c.key.empty()) {
        kill(t.game(), c.sig);
    } else {
        t.type(c.key);
    }
    t.type("\r");
    ASSERT_TRUE(t.waitFor("Running away, eh?")) << t.screen;
    t.type("\r");
    EXPECT_EQ(t.status(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, IgnoredSignal,
                         ::testing::Values(SignalCase{"Int", SIGINT, "\x03"},
                                           SignalCase{"Quit", SIGQUIT, "\x1c"},
                                           SignalCase{"Tstp", SIGTSTP, "\x1a"},
                                           SignalCase{"Term", SIGTERM, ""},
                                           SignalCase{"Hup", SIGHUP, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

class EndingSignal : public ::testing::TestWithParam<SignalCase> {};

// Sent to the game alone (kill -TERM <game>), a signal ends the game by that signal with
// the terminal given back as it was; the parent that started it is not touched.
TEST_P(EndingSignal, EndsTheGameAloneWithTheTerminalRestored) {
    const SignalCase& c = GetParam();
    Terminal t(Launch().from(Start::FromParent));
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    t.type("3");
    ASSERT_TRUE(t.waitFor("3")) << t.screen;
    ASSERT_TRUE(t.waitUntilReading());
    kill(t.game(), c.sig);
    ASSERT_TRUE(t.waitFor("after signal " + std::to_string(c.sig) + "\r\n")) << t.screen;
    EXPECT_TRUE(t.cooked());
    EXPECT_EQ(t.status(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, EndingSignal,
    ::testing::Values(SignalCase{"Int", SIGINT, ""}, SignalCase{"Quit", SIGQUIT, ""},
                      SignalCase{"Term", SIGTERM, ""}, SignalCase{"Hup", SIGHUP, ""},
                      // Every other signal whose default ends a process.
                      SignalCase{"Usr1", SIGUSR1, ""}, SignalCase{"Usr2", SIGUSR2, ""},
                      SignalCase{"Alrm", SIGALRM, ""}, SignalCase{"Vtalrm", SIGVTALRM, ""},
                      SignalCase{"Prof", SIGPROF, ""}, SignalCase{"Io", SIGIO, ""},
                      SignalCase{"Pwr", SIGPWR, ""}, SignalCase{"Stkflt", SIGSTKFLT, ""},
                      SignalCase{"Xcpu", SIGXCPU, ""}, SignalCase{"Xfsz", SIGXFSZ, ""},
                      SignalCase{"Sys", SIGSYS, ""}, SignalCase{"Trap", SIGTRAP, ""},
                      SignalCase{"Abrt", SIGABRT, ""}, SignalCase{"Segv", SIGSEGV, ""},
                      SignalCase{"Bus", SIGBUS, ""}, SignalCase{"Fpe", SIGFPE, ""},
                      SignalCase{"Ill", SIGILL, ""}, SignalCase{"Rtmin", SIGRTMIN, ""},
                      SignalCase{"Rtmax", SIGRTMAX, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Plays to the lit dungeon cell, where "eat <word>" answers "You eat the <word>".
void enterTheLitCell(Terminal& t) {
    ASSERT_TRUE(t.waitFor(" 3. Quit ")) << t.screen;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    t.type("1\r");
    ASSERT_TRUE(t.waitFor("Now choose your destiny > ")) << t.screen;
    t.type("1\r");
    ASSERT_TRUE(t.waitFor("that you can see.")) << t.screen;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    t.type("cast illuminate\r");
    ASSERT_TRUE(t.waitFor("Now you can see what you are doing.")) << t.screen;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
}

// What a stopped or background game does when it is told to end: it ends, by that
// signal, instead of stopping again as it gives the terminal back.
struct PutAwayCase {
    const char* name;
    bool background;  // continued in the background (bg) after Ctrl-Z, where it stops to read
    int sig;
};

void PrintTo(const PutAwayCase& c, std::ostream* os) {
    *os << c.name;
}

class PutAwayGame : public ::testing::TestWithParam<PutAwayCase> {};

// Asks the shell for its jobs until what it says of them does (or does not) contain
// "Stopped": bash learns of a stop or an end only when it next reaps its children, and
// its kill continues a job only if it knows the job is stopped.
bool waitForJobs(Terminal& t, bool stopped) {
    auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
        t.send("jobs\r");
        if (!t.waitFor("jobs\r\n")) return false;
        const std::size_t from = t.screen.size();
        if (!t.waitFor("sh$ ")) return false;
        const bool saysStopped = t.screen.find("Stopped", from) != std::string::npos;
        if (saysStopped == stopped) return true;
        usleep(20000);
    }
    return false;
}

TEST_P(PutAwayGame, ToldToEndEnds) {
    const PutAwayCase& c = GetParam();
    Terminal t(Launch().from(Start::Shell));
    ASSERT_TRUE(t.waitFor("sh$ ")) << t.screen;
    // The game runs under a small shell in the same job, which outlives the signal (its
    // trap is no ignore, so the game starts with the signal's default) and says how the
    // game ended: bash's own notices of the job come early, late or twice under load.
    t.send("sh -c 'trap : TERM HUP; \"$0\"; echo \"game status $?\"' " +
           std::string(THOUGHTSMITH_EXE) + "\r");
    const pid_t wrapper = t.shellsChild();
    ASSERT_GT(wrapper, 0);
    const pid_t game = Terminal::childOf(wrapper);
    ASSERT_GT(game, 0);
    t.follow(game);
    ASSERT_TRUE(t.waitFor(" 3. Quit ")) << t.screen;
    t.type("1\r");
    ASSERT_TRUE(t.waitFor("Now choose your destiny > ")) << t.screen;
    t.type("\x1a");
    ASSERT_TRUE(t.waitFor("sh$ ")) << t.screen;
    if (c.background) {
        t.send("bg\r");
        ASSERT_TRUE(t.waitFor("sh$ ")) << t.screen;
    }
    auto deadline = Clock::now() + kPatience;
    while (t.state() != 'T' && Clock::now() < deadline) usleep(2000);
    ASSERT_EQ(t.state(), 'T') << "the game should be stopped";
    ASSERT_TRUE(waitForJobs(t, true)) << t.screen;
    // bash's kill continues a stopped job after the signal.
    t.send(std::string(c.sig == SIGHUP ? "kill -HUP %1" : "kill -TERM %1") + "\r");
    deadline = Clock::now() + kPatience;
    while (t.state() != 'Z' && t.state() != '?' && Clock::now() < deadline) usleep(2000);
    ASSERT_NE(t.state(), 'T') << "the game stopped again";
    ASSERT_TRUE(t.waitFor("game status " + std::to_string(128 + c.sig) + "\r\n")) << t.screen;
    ASSERT_TRUE(waitForJobs(t, false)) << t.screen;
    EXPECT_TRUE(t.cooked());
    t.send("exit\r");
    EXPECT_EQ(t.status(), 0) << t.screen;
}

INSTANTIATE_TEST_SUITE_P(JobControl, PutAwayGame,
                         ::testing::Values(PutAwayCase{"StoppedTerm", false, SIGTERM},
                                           PutAwayCase{"StoppedHup", false, SIGHUP},
                                           PutAwayCase{"BackgroundTerm", true, SIGTERM},
                                           PutAwayCase{"BackgroundHup", true, SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

// A continue that follows no stop (kill -CONT) draws nothing: the half-typed line is
// shown once, and editing goes on.
TEST(Terminal, AContinueWithoutAStopDrawsNothing) {
    Terminal t;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    t.type("eat ab");
    ASSERT_TRUE(t.waitFor("eat ab")) << t.screen;
    const std::size_t shown = t.screen.size();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(t.waitUntilReading());
        const long sleeps = t.sleeps();
        kill(t.game(), SIGCONT);
        ASSERT_TRUE(t.waitForSleepInRead(sleeps));
    }
    t.type("c\r");
    ASSERT_TRUE(t.waitFor("Choose again. > ")) << t.screen;
    EXPECT_EQ(t.screen.substr(shown, 3), "c\r\n") << t.screen.substr(shown);
}

// With output held (Ctrl-S) the echo of each key waits; a resize meanwhile interrupts
// that write, which then goes on: once output is let go (Ctrl-Q) every key is shown.
TEST(Terminal, EchoHeldByCtrlSSurvivesResizes) {
    Terminal t;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    t.type("\x13");
    t.type("eat abcdefgh");
    ASSERT_TRUE(t.waitForSleepIn("1 0x1 ", -1)) << "the echo never waited";
    for (unsigned short columns : {70, 60, 50, 40}) {
        const long sleeps = t.sleeps();
        t.resize(columns);
        ASSERT_TRUE(t.waitForSleepIn("1 0x1 ", sleeps)) << "the echo was not written on";
    }
    t.send("\x11");
    ASSERT_TRUE(t.waitFor("eat abcdefgh")) << t.screen;
    EXPECT_NE(t.screen.find("> eat abcdefgh"), std::string::npos) << t.screen;
    t.type("\r");
    // The editor now wraps its prompt at 40 columns.
    ASSERT_TRUE(t.waitFor("That was not a proper choice.")) << t.screen;
}

// A terminal whose descriptors are non-blocking: a screen that falls behind is waited
// for, asleep, and every one of 300 typed-ahead commands is answered.
TEST(Terminal, NonBlockingTerminalAnswersAllTypeAhead) {
    Terminal t(Launch().nonBlockingTerminal());
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    ASSERT_TRUE(t.waitForSleepIn("7 ", -1));
    std::string keys = "1\r1\r";
    for (int i = 0; i < 300; ++i) keys += "help\r";
    // Counted before the keys go: the game may be asleep again, for good, before a count
    // taken after them.
    const long sleeps = t.sleeps();
    t.send(keys + "quit\r");
    // Nothing is read from the screen meanwhile: the game waits for it in poll.
    ASSERT_TRUE(t.waitForSleepIn("7 ", sleeps));
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(t.waitFor("For further help, type 'tutorial'")) << "answer " << i;
    }
    EXPECT_EQ(t.status(), 0);
}

// At a terminal the bytes typed reach the game as typed, whatever the locale, as they do
// through a pipe: UTF-8 in the C locale too, and a byte that is no UTF-8 as it is.
struct TypedTextCase {
    const char* name;
    const char* locale;
    std::string text;
};

void PrintTo(const TypedTextCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedText : public ::testing::TestWithParam<TypedTextCase> {};

TEST_P(TypedText, KeepsItsBytes) {
    const TypedTextCase& c = GetParam();
    Terminal t(Launch().set("LC_ALL", c.locale));
    enterTheLitCell(t);
    t.type("eat a" + c.text + "z\r");
    ASSERT_TRUE(t.waitFor("You eat the a" + c.text + "z\r\n")) << t.screen;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TypedText,
    ::testing::Values(TypedTextCase{"AccentInC", "C", "\xc3\xa9"},
                      TypedTextCase{"AccentInUtf8", "C.UTF-8", "\xc3\xa9"},
                      TypedTextCase{"KanjiInC", "C", "\xe6\x97\xa5\xe6\x9c\xac"},
                      TypedTextCase{"KanjiInUtf8", "C.UTF-8", "\xe6\x97\xa5\xe6\x9c\xac"},
                      // A letter whose byte is also the 8-bit form of a closed meta key.
                      TypedTextCase{"SlashedOInUtf8", "C.UTF-8", "\xc3\xb8"},
                      TypedTextCase{"LatinOneByteInC", "C", "\xe9"},
                      TypedTextCase{"LatinOneByteInUtf8", "C.UTF-8", "\xe9"}),
    [](const auto& info) { return std::string(info.param.name); });

// The keys terminals send for Home, End and the word moves do what they say; any other
// escape sequence puts nothing into the line. Each line is typed after "eat " is
// answered with the word the editing leaves.
struct KeyCase {
    const char* name;
    std::string keys;
    const char* word;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class EditingKeys : public ::testing::TestWithParam<std::tuple<std::string, KeyCase>> {};

TEST_P(EditingKeys, DoWhatTheySayOrNothing) {
    const auto& [term, c] = GetParam();
    Terminal t(Launch().set("TERM", term));
    enterTheLitCell(t);
    t.type(c.keys + "\r");
    ASSERT_TRUE(t.waitFor(std::string("You eat the ") + c.word + "\r\n")) << t.screen;
}

const std::string kTwoLeft = "\x1b[D\x1b[D";

INSTANTIATE_TEST_SUITE_P(
    Terminals, EditingKeys,
    ::testing::Combine(
        ::testing::Values(std::string("xterm"), std::string("tmux-256color")),
        ::testing::Values(
            KeyCase{"HomeCsiOne", "at xy\x1b[1~e", "xy"},
            KeyCase{"HomeCsiSeven", "at xy\x1b[7~e", "xy"},
            KeyCase{"HomeCsiH", "at xy\x1b[He", "xy"}, KeyCase{"HomeSs3H", "at xy\x1bOHe", "xy"},
            KeyCase{"EndCsiFour", "eat xz" + kTwoLeft + "\x1b[4~y", "xzy"},
            KeyCase{"EndCsiEight", "eat xz" + kTwoLeft + "\x1b[8~y", "xzy"},
            KeyCase{"EndCsiF", "eat xz" + kTwoLeft + "\x1b[Fy", "xzy"},
            KeyCase{"EndSs3F", "eat xz" + kTwoLeft + "\x1bOFy", "xzy"},
            KeyCase{"CtrlLeft", "eat xz\x1b[1;5Dy", "yxz"},
            KeyCase{"CtrlRight", "eat ab cd\x1b[1;5D\x1b[1;5D\x1b[1;5Cx", "abx"},
            KeyCase{"Delete", "eat axb\x1b[D\x1b[D\x1b[3~", "ab"},
            KeyCase{"Insert", "eat a\x1b[2~b", "ab"}, KeyCase{"PageUp", "eat a\x1b[5~b", "ab"},
            KeyCase{"PageDown", "eat a\x1b[6~b", "ab"}, KeyCase{"F1", "eat a\x1bOPb", "ab"},
            KeyCase{"F5", "eat a\x1b[15~b", "ab"}, KeyCase{"F12", "eat a\x1b[24~b", "ab"},
            KeyCase{"CtrlUp", "eat a\x1b[1;5Ab", "ab"}, KeyCase{"ShiftTab", "eat a\x1b[Zb", "ab"},
            KeyCase{"LinuxConsoleF1", "eat a\x1b[[Ab", "ab"},
            // rxvt and PuTTY send a key with Alt as Esc and its sequence.
            KeyCase{"AltLeftEscEsc", "eat ab\x1b\x1b[Dx", "axb"},
            KeyCase{"AltPageUpEscEsc", "eat ab\x1b\x1b[5~x", "abx"},
            KeyCase{"EscOThenEnter", "eat ab\x1bO", "ab"})),
    [](const auto& info) {
        std::string term = std::get<0>(info.param);
        std::replace(term.begin(), term.end(), '-', '_');
        return term + "_" + std::get<1>(info.param).name;
    });

// No line crashes the editor in any window: a key that would take the line past the
// window's last row is refused, and a prompt that does not fit is read plainly.
struct LongLineCase {
    const char* name;
    std::string keys;
};

struct Window {
    unsigned short columns, rows;
};

void PrintTo(const LongLineCase& c, std::ostream* os) {
    *os << c.name;
}

class LongLine : public ::testing::TestWithParam<std::tuple<Window, LongLineCase>> {};

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST_P(LongLine, IsEditedInAnyWindow) {
    const auto& [window, c] = GetParam();
    Terminal t(Launch().sized(window.columns, window.rows).set("LC_ALL", "C.UTF-8"));
    // In a window 2 columns wide the prompt's space is drawn on the next row only.
    ASSERT_TRUE(t.waitFor(" 3. Quit ")) << t.screen;
    // Then Ctrl-U and the quit entry: a line that fits any window. (The game's answer is
    // no prompt: the editor does not draw it, nor wrap it.)
    t.type(c.keys + "\x15" + "3\r");
    ASSERT_TRUE(t.waitFor("Running away, eh?")) << t.screen.substr(t.screen.size() / 2);
    ASSERT_TRUE(t.waitUntilReading());
    t.send("\r");
    EXPECT_EQ(t.status(), 0);
}

const std::string kCtrlAE = "\x01\x05";
const std::string kArrows = kLeft + kLeft + "\x1b[C" + "\x1b[H" + "\x1b[F";
const std::string kKanji = "\xe6\x97\xa5";

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, LongLine,
    ::testing::Combine(
        ::testing::Values(Window{1, 1}, Window{2, 16}, Window{3, 2}, Window{7, 2}, Window{4, 3},
                          Window{20, 5}, Window{80, 24}),
        ::testing::Values(
            LongLineCase{"OneLetter", "a" + kCtrlAE + kArrows},
            LongLineCase{"SixtyLetters", std::string(60, 'a') + kCtrlAE + kArrows},
            LongLineCase{"LongPasteEditedOnce",
                         std::string(2800, 'a') + kCtrlAE + std::string(200, 'a') + kCtrlAE},
            LongLineCase{
                "WideCharacters",
                repeated(kKanji, 30) + kCtrlAE + kArrows + repeated(kKanji, 600) + kCtrlAE},
            LongLineCase{"BytesThatAreNoCharacter",
                         "\xff\xff" + kCtrlAE + "\xff" + repeated("\xfe", 300) + kCtrlAE + kArrows},
            // Ctrl-V puts a control character in the line, drawn in two cells.
            LongLineCase{"ControlCharacters", repeated("\x16\x01", 500) + kCtrlAE + kArrows},
            LongLineCase{"Tabs", repeated("\x16\t", 300) + "a" + kCtrlAE + kArrows},
            // Yanked and recalled lines bring more than one key's worth.
            LongLineCase{"YankedTwice", std::string(40, 'a') + "\x15\x19\x19\x19" + kCtrlAE})),
    [](const auto& info) {
        const Window& window = std::get<0>(info.param);
        return std::to_string(window.columns) + "x" + std::to_string(window.rows) + "_" +
               std::get<1>(info.param).name;
    });

// A private tmux server on a socket of its own: a real terminal between the game and the
// keys, for what depends on how a terminal delivers them.
class Tmux {
  public:
    Tmux()
        : socket_(std::filesystem::temp_directory_path() /
                  ("thoughtsmith-tmux-" + std::to_string(getpid()))) {}
    ~Tmux() {
        run({"kill-server"});
        std::filesystem::remove(socket_);
    }
    Tmux(const Tmux&) = delete;
    Tmux& operator=(const Tmux&) = delete;

    static bool available() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

    // Runs a tmux command against the server; answers what it prints.
    std::string run(std::vector<std::string> args) {
        args.insert(args.begin(), {"tmux", "-S", socket_.string(), "-f", "/dev/null"});
        int out[2];
        if (pipe(out) != 0) std::abort();
        pid_t pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            unsetenv("TMUX");
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp("tmux", argv.data());
            _exit(127);
        }
        close(out[1]);
        std::string text;
        char buf[4096];
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
            text.append(buf, static_cast<std::size_t>(n));
        }
        close(out[0]);
        waitpid(pid, nullptr, 0);
        return text;
    }

    // The pane's lines from the start of its history, trailing blanks dropped.
    std::vector<std::string> lines() {
        std::istringstream text(run({"capture-pane", "-p", "-J", "-S", "-", "-E", "-"}));
        std::vector<std::string> all;
        for (std::string line; std::getline(text, line);) {
            line.erase(line.find_last_not_of(' ') + 1);
            all.push_back(line);
        }
        return all;
    }

    // Waits until a line of the pane is `line`.
    bool waitForLine(const std::string& line) {
        auto deadline = Clock::now() + kPatience;
        while (Clock::now() < deadline) {
            for (const std::string& l : lines()) {
                if (l == line) return true;
            }
            usleep(20000);
        }
        return false;
    }

  private:
    std::filesystem::path socket_;
};

// A block of 500 lines pasted at the title menu: each is echoed once, by the editor, on
// its prompt's row. Were the terminal back in its own mode between lines, it would echo
// the type-ahead that the editor echoes again, and rows would mix.
TEST(Tmux, APastedBlockIsEchoedOnceOnItsPromptsRow) {
    if (!Tmux::available()) GTEST_SKIP() << "tmux is not installed";
    Tmux tmux;
    tmux.run({"start-server",
              ";",
              "set-option",
              "-g",
              "history-limit",
              "10000",
              ";",
              "new-session",
              "-d",
              "-x",
              "100",
              "-y",
              "50",
              THOUGHTSMITH_EXE});
    ASSERT_TRUE(tmux.waitForLine(">"));
    const std::filesystem::path paste =
        std::filesystem::temp_directory_path() / ("thoughtsmith-paste-" + std::to_string(getpid()));
    // More than the terminal's input queue holds (4 KiB): the rest arrives while the game
    // answers.
    constexpr int kLines = 500;
    const std::string kTail(20, 'y');
    {
        std::ofstream f(paste);
        for (int i = 1; i <= kLines; ++i) f << 'x' << i << kTail << '\n';
    }
    tmux.run({"load-buffer", paste.string(), ";", "paste-buffer", "-d"});
    std::filesystem::remove(paste);
    const std::string again = "That was not a proper choice. Choose again. >";
    ASSERT_TRUE(tmux.waitForLine(again + " x" + std::to_string(kLines) + kTail));
    ASSERT_TRUE(tmux.waitForLine(again));
    std::vector<std::string> shown = tmux.lines();
    auto first = std::find(shown.begin(), shown.end(), "> x1" + kTail);
    ASSERT_NE(first, shown.end());
    int mixed = 0;
    for (int i = 2; i <= kLines; ++i) {
        ++first;
        if (first == shown.end()) {
            ADD_FAILURE() << "no row for x" << i << " onward";
            break;
        }
        if (*first != again + " x" + std::to_string(i) + kTail) {
            if (mixed++ < 3) ADD_FAILURE() << "row for x" << i << ": " << *first;
        }
    }
    EXPECT_EQ(mixed, 0);
}

// Started as a terminal's own command (a tmux pane, xterm -e, ssh -t) the game cannot be
// stopped: Ctrl-Z changes nothing, and the line editor keeps the terminal.
TEST(Terminal, CtrlZWhereTheGameCannotStopLeavesItPlaying) {
    Terminal t;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    t.type("3");
    ASSERT_TRUE(t.waitFor("3")) << t.screen;
    ASSERT_TRUE(t.waitUntilReading());
    long sleeps = t.sleeps();
    t.type("\x1a");
    ASSERT_TRUE(t.waitForSleepInRead(sleeps)) << "the game stopped reading\n" << t.screen;
    // Backspace reaches the editor, not the terminal's own line discipline.
    t.type(kBackspace + "2\r");
    ASSERT_TRUE(t.waitFor("Thoughtsmith Tutorial")) << t.screen;
    t.type("5\r");
    EXPECT_EQ(t.status(), 1);
}

// Under a shell with job control Ctrl-Z stops the game with the terminal given back; on
// fg the prompt and the half-typed line are drawn again and editing goes on.
TEST(Terminal, CtrlZStopsAndFgRedrawsThePromptAndTheLine) {
    Terminal t(Launch().from(Start::JobControl));
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    t.type("3");
    ASSERT_TRUE(t.waitFor("3")) << t.screen;
    t.type("\x1a");
    ASSERT_TRUE(t.waitFor("[stopped; terminal cooked]\r\n")) << t.screen;
    ASSERT_TRUE(t.waitFor("> 3")) << t.screen;
    t.type(kBackspace + "2\r");
    ASSERT_TRUE(t.waitFor("Thoughtsmith Tutorial")) << t.screen;
    t.type("5\r");
    ASSERT_TRUE(t.waitFor("after status 1\r\n")) << t.screen;
    EXPECT_EQ(t.status(), 0);
}

// A resized terminal reaches the line editor: at 20 columns a long line wraps after the
// prompt and 18 characters.
TEST(Terminal, TheLineEditorFollowsAResize) {
    Terminal t;
    ASSERT_TRUE(t.waitFor("> ")) << t.screen;
    ASSERT_TRUE(t.waitUntilReading());
    long sleeps = t.sleeps();
    t.resize(20);
    ASSERT_TRUE(t.waitForSleepInRead(sleeps));
    t.type(std::string(30, 'x'));
    ASSERT_TRUE(t.waitFor(std::string(18, 'x') + " \b" + std::string(12, 'x'))) << t.screen;
    // Ctrl-U empties the line.
    t.type(
        "\x15"
        "3\r");
    ASSERT_TRUE(t.waitFor("Running away, eh?")) << t.screen;
    t.type("\r");
    EXPECT_EQ(t.status(), 0);
}

// No key reaches the line editor's own command line (Esc x, Esc X), its history edit in
// an external editor (Esc v) or anything else that runs a program or touches a file; the
// 8-bit meta forms of those keys neither.
TEST(Terminal, TheLineEditorsOwnCommandsAreOutOfReach) {
    namespace fs = std::filesystem;
    fs::path home = fs::temp_directory_path() / ("thoughtsmith-home-" + std::to_string(getpid()));
    fs::path bin = home.string() + "-bin";
    fs::remove_all(home);
    fs::remove_all(bin);
    fs::create_directories(home);
    fs::create_directories(bin);
    const fs::path marker = bin / "ran";
    for (const char* program : {"vi", "ed", "sh"}) {
        std::ofstream script(bin / program);
        script << "#!/bin/sh\n: > '" << marker.string() << "'\n";
        script.close();
        fs::permissions(bin / program, fs::perms::owner_all);
    }
    const std::string editor = (bin / "vi").string();
    // The editor's history edit writes its file in /tmp whatever TMPDIR says.
    auto historyFiles = [] {
        int n = 0;
        for (const auto& entry : fs::directory_iterator("/tmp")) {
            if (entry.path().filename().string().starts_with("histedit.")) ++n;
        }
        return n;
    };
    const int historyFilesBefore = historyFiles();
    {
        Terminal t(Launch()
                       .set("HOME", home.string())
                       .set("TMPDIR", home.string())
                       .set("PATH", bin.string())
                       .set("EDITOR", editor)
                       .set("VISUAL", editor));
        ASSERT_TRUE(t.waitFor("> ")) << t.screen;
        // Were the command line open, "bind -v" would switch to vi mode and Esc v would
        // then edit the line in vi.
        for (const std::string key : {"\x1bx", "\x1bX", "\xf8", "\xd8"}) {
            std::size_t from = t.screen.size();
            t.type(key + "bind -v\r");
            ASSERT_TRUE(t.waitFor("Choose again. > ")) << t.screen;
            EXPECT_EQ(t.screen.find(": ", from), std::string::npos) << t.screen.substr(from);
            t.type(std::string("\x1bv") + "\xf6" + "x\r");
            ASSERT_TRUE(t.waitFor("Choose again. > ")) << t.screen;
        }
        t.type("3\r");
        ASSERT_TRUE(t.waitFor("Running away, eh?")) << t.screen;
        t.type("\r");
        EXPECT_EQ(t.status(), 0);
    }
    EXPECT_FALSE(fs::exists(marker)) << "a program was started";
    EXPECT_TRUE(fs::is_empty(home)) << "a file was written";
    EXPECT_EQ(historyFiles(), historyFilesBefore) << "a history file was written";
    fs::remove_all(home);
    fs::remove_all(bin);
}

#endif

}  // namespace
}  // namespace ts::test
