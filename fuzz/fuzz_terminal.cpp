// libFuzzer target: the real program (main.cpp, built in as thoughtsmithMain) on a
// pseudo-terminal. An input's first four bytes set the terminal up:
//   byte 0  bits 0-2 the window (0x0, three narrow ones, small, 80x24, wide, too large
//           for the editor), bits 3-4 COLUMNS and LINES, bit 5 a non-blocking terminal,
//           bit 6 the keys pasted at once instead of typed one by one, bit 7 the input
//           ended by a hang-up instead of Ctrl-D
//   byte 1  bits 0-1 the locale, bits 2-3 TERM, bit 4 the draws left to the game's own
//           generator (seeded from the clock) instead of planned
//   byte 2  bits 0-2 the signal (none, a resize, a continue, a stop from the terminal,
//           a stop no handler sees and its continue, a hang-up), bits 3-5 the window a
//           resize gives
//   byte 3  n: the signal comes after every n-th key (a hang-up after the first n-th)
// and the rest is fuzz_input.h's: the planned draws, then the keys. A key is typed when
// the game's thread waits in a read of the terminal (Linux's /proc/self/task says so),
// and the next once that read has returned.
//
// Everything this target needs is set here, so it runs with the flags of any other:
// - the line editor takes SIGALRM while it lives, so libFuzzer's timeout is turned off
//   (-timeout=0) and the terminal's own thread is the watchdog: a game that neither
//   reads nor writes for 10 s is aborted, so that the input is kept as a crash;
// - the editor takes over every ending signal, so AddressSanitizer keeps its handlers for
//   faults and aborts (allow_user_segv_handler=0, handle_abort=1) and a crash is still
//   reported with its input;
// - the leak check runs once, at exit (-detect_leaks=0 per input: 3.5 times faster),
//   with what libtinfo keeps for the process suppressed;
// - the game's error stream is the terminal, as for a player, so libFuzzer keeps its
//   own on a copy of standard error (-close_fd_mask=2);
// - the fuzzer runs in a session of its own (setsid), under a parent that waits for it:
//   a stop from the terminal is dropped there as for any orphaned process group, a stop
//   no handler sees (SIGSTOP) is continued by the parent, and the parent passes on an
//   interrupt from the shell's terminal.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fuzz_input.h"
#include "io/console.h"

int thoughtsmithMain();

extern "C" const char* __asan_default_options() {
    return "allow_user_segv_handler=0:handle_abort=1:detect_leaks=1";
}

extern "C" const char* __lsan_default_suppressions() {
    // libtinfo keeps the terminal's attribute-off string for the whole process, and the
    // description of each terminal the editor was made for: one in the game's life, one
    // per editor here (a new game on every input), of which it drops some unfreed.
    return "leak:_nc_trim_sgr0\nleak:libtinfo.so\n";
}

namespace {

using Clock = std::chrono::steady_clock;

// An input that neither takes a key nor writes for this long hangs.
constexpr auto kHang = std::chrono::seconds(10);
// How long a typed key may take to reach the game before the next is typed anyway.
constexpr auto kPassOn = std::chrono::milliseconds(50);

constexpr std::array<winsize, 8> kWindows = {{
    {0, 0, 0, 0},
    {2, 3, 0, 0},
    {2, 5, 0, 0},
    {2, 7, 0, 0},
    {6, 24, 0, 0},
    {24, 80, 0, 0},
    {60, 300, 0, 0},
    {2000, 2000, 0, 0},
}};

struct EnvironmentSize {
    const char* columns;  // null: unset
    const char* lines;
};
constexpr std::array<EnvironmentSize, 4> kEnvironmentSizes = {{
    {nullptr, nullptr},
    {"5", "2"},
    {"200000", "3"},
    {"99999999999999999999", "24"},
}};

// The last one is no locale of this system, wherever it is missing.
constexpr std::array<const char*, 4> kLocales = {"C", "C.UTF-8", "POSIX", "en_US.ISO-8859-1"};

// nullptr: TERM unset (the editor takes "dumb"); the last has no terminal description.
constexpr std::array<const char*, 4> kTerms = {
    "xterm-256color", "vt100", nullptr, "thoughtsmith-none"};

enum class Signal { kNone, kResize, kContinue, kStop, kStopUnhandled, kHangUp };

struct Setup {
    winsize window{};
    EnvironmentSize environment{};
    bool nonBlocking = false;
    bool paste = false;
    bool endByHangUp = false;
    const char* locale = "C";
    const char* term = nullptr;
    bool ownDraws = false;
    Signal signal = Signal::kNone;
    winsize resizeTo{};
    std::size_t every = 0;
};

Setup readSetup(const std::uint8_t* h) {
    Setup s;
    s.window = kWindows[h[0] & 7];
    s.environment = kEnvironmentSizes[(h[0] >> 3) & 3];
    s.nonBlocking = (h[0] & 0x20) != 0;
    s.paste = (h[0] & 0x40) != 0;
    s.endByHangUp = (h[0] & 0x80) != 0;
    s.locale = kLocales[h[1] & 3];
    s.term = kTerms[(h[1] >> 2) & 3];
    s.ownDraws = (h[1] & 0x10) != 0;
    const int signal = h[2] & 7;
    s.signal = signal <= 5 ? static_cast<Signal>(signal) : Signal::kNone;
    s.resizeTo = kWindows[(h[2] >> 3) & 7];
    s.every = h[3];
    return s;
}

void setOrUnset(const char* name, const char* value) {
    if (value == nullptr) {
        unsetenv(name);
    } else {
        setenv(name, value, 1);
    }
}

// Where libFuzzer's and this file's own messages go while the game has standard error.
int reportFd = -1;

// FUZZ_TERMINAL_SHOW=1: what the game writes to the terminal is copied there too, to see
// what an input does.
bool showScreen = false;

void report(const char* message) {
    if (reportFd >= 0) static_cast<void>(::write(reportFd, message, std::strlen(message)));
}

// The terminal's side: it types the keys, reads everything the game writes, sends the
// signals, ends the input, and watches for a game that stops moving.
class Typist {
  public:
    Typist(const Setup& setup, std::string_view keys, int master, int slave)
        : setup_(setup),
          keys_(keys),
          master_(master),
          slave_(slave),
          game_(pthread_self()),
          gameTid_(gettid()) {}

    void run() {
        lastMove_ = Clock::now();
        while (!ended_.load()) {
            drain();
            if (Clock::now() - lastMove_ > kHang) {
                char text[256];
                char message[512];
                std::snprintf(message,
                              sizeof message,
                              "fuzz_terminal: the game has neither read nor written for 10 s; "
                              "%zu of %zu keys typed, %d ends, %s, in system call %s",
                              next_,
                              keys_.size(),
                              endsTyped_,
                              master_ < 0 ? "hung up" : "not hung up",
                              std::string(taskFile("syscall", text)).c_str());
                report(message);
                pthread_kill(game_, SIGABRT);
                return;
            }
            if (next_ < keys_.size() && master_ >= 0) {
                typeNext();
            } else {
                end();
            }
        }
    }

    void gameEnded() { ended_.store(true); }
    bool hungUp() const { return master_ < 0; }

  private:
    // Waits a moment, or until the game writes.
    void pause() {
        const timespec moment{0, 50'000};
        if (master_ < 0) {
            nanosleep(&moment, nullptr);
            return;
        }
        pollfd p{master_, POLLIN, 0};
        ppoll(&p, 1, &moment, nullptr);
    }

    void drain() {
        if (master_ < 0) return;
        char buffer[4096];
        for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;) {
            lastMove_ = Clock::now();
            if (showScreen)
                static_cast<void>(::write(reportFd, buffer, static_cast<std::size_t>(n)));
        }
    }

    // A line of the game thread's /proc/self/task file, or empty.
    std::string_view taskFile(const char* name, char (&text)[256]) const {
        char path[64];
        std::snprintf(path, sizeof path, "/proc/self/task/%d/%s", static_cast<int>(gameTid_), name);
        int fd = open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return {};
        ssize_t n = ::read(fd, text, sizeof text - 1);
        close(fd);
        if (n <= 0) return {};
        text[n] = '\0';
        return {text, static_cast<std::size_t>(n)};
    }

    // True while the game's thread waits for input: in a read of standard input, or in a
    // poll (the non-blocking terminal's wait), with nothing typed left to read.
    bool waitsForKey() const {
        char text[256];
        std::string_view call = taskFile("syscall", text);
        long number = -1;
        unsigned long first = 1;
        if (call.empty() || std::sscanf(text, "%ld %lx", &number, &first) != 2) return false;
        bool waiting = (number == SYS_read && first == 0) || number == SYS_ppoll;
#ifdef SYS_poll
        waiting = waiting || number == SYS_poll;
#endif
        return waiting && queued() == 0;
    }

    // The reads the game's thread has made so far. One made after a key was typed took
    // it (or the end of input, which reads nothing): a read waiting when the key came
    // counts once it returns, a non-blocking one that found nothing counted before its
    // poll.
    unsigned long long reads() const {
        char text[256];
        std::string_view io = taskFile("io", text);
        std::size_t at = io.find("syscr:");
        unsigned long long n = 0;
        if (at != std::string_view::npos) std::sscanf(text + at, "syscr: %llu", &n);
        return n;
    }

    int queued() const {
        int waiting = 0;
        return ioctl(slave_, FIONREAD, &waiting) == 0 ? waiting : 0;
    }

    // True once the game has taken the bytes typed last, or the terminal holds them back
    // (a line being read whole), or they have waited too long.
    bool passedOn() const {
        if (reads() > readBeforeTyping_) return true;
        termios mode{};
        if (tcgetattr(slave_, &mode) == 0 && (mode.c_lflag & ICANON) != 0 &&
            keys_[next_ - 1] != '\n' && keys_[next_ - 1] != '\r') {
            return true;
        }
        return Clock::now() - sentAt_ > kPassOn;
    }

    // The game has waited for no key since the last one was typed, for longer than a key
    // takes: it waits for something else, such as output held by Ctrl-S, which only a
    // key can end.
    bool stuck() const {
        return Clock::now() - sentAt_ > kPassOn;
    }

    // Writes bytes when the game waits for them; answers the count written.
    std::size_t type(const char* bytes, std::size_t count) {
        readBeforeTyping_ = reads();
        ssize_t n = ::write(master_, bytes, count);
        if (n <= 0) return 0;
        lastMove_ = sentAt_ = Clock::now();
        return static_cast<std::size_t>(n);
    }

    // One key is typed when the game waits for one (or is stuck), and the next once the
    // game has it.
    // Pasted keys go at once, as many as the terminal takes.
    void typeNext() {
        if (sent_) {
            if (!passedOn()) {
                pause();
                return;
            }
            sent_ = false;
            if (setup_.every != 0 && next_ % setup_.every == 0) signalNow();
            return;
        }
        if (setup_.paste) {
            std::size_t n = type(keys_.data() + next_, keys_.size() - next_);
            for (std::size_t i = 0; i < n; ++i) {
                ++next_;
                if (setup_.every != 0 && next_ % setup_.every == 0) signalNow();
            }
            if (n == 0) pause();
            return;
        }
        if ((!waitsForKey() && !stuck()) || type(keys_.data() + next_, 1) == 0) {
            pause();
            return;
        }
        ++next_;
        sent_ = true;
    }

    void signalNow() {
        switch (setup_.signal) {
            case Signal::kNone:
                return;
            case Signal::kResize:
                ioctl(master_, TIOCSWINSZ, &setup_.resizeTo);
                pthread_kill(game_, SIGWINCH);
                return;
            case Signal::kContinue:
                pthread_kill(game_, SIGCONT);
                return;
            case Signal::kStop:
                pthread_kill(game_, SIGTSTP);
                return;
            case Signal::kStopUnhandled:
                stopUnhandled();
                return;
            case Signal::kHangUp:
                if (next_ == setup_.every) hangUp();
                return;
        }
    }

    // The whole process stops; the parent continues it. Meanwhile the "shell" sets the
    // terminal's own mode, as a shell does when it takes the terminal back.
    void stopUnhandled() {
        if (getppid() == 1) return;  // no parent to continue it
        termios mode{};
        const bool haveMode = tcgetattr(slave_, &mode) == 0;
        kill(getpid(), SIGSTOP);
        if (haveMode) {
            mode.c_lflag |= ICANON | ECHO;
            tcsetattr(slave_, TCSANOW, &mode);
        }
    }

    void hangUp() {
        if (master_ < 0) return;
        close(master_);
        master_ = -1;
    }

    // The keys are all typed: Ctrl-D on an empty line (Ctrl-U empties it), again each
    // time the game waits for more, then a hang-up.
    void end() {
        if (master_ < 0) {
            pause();
            return;
        }
        if (setup_.endByHangUp || endsTyped_ >= 3) {
            if (endsTyped_ == 0 || Clock::now() - sentAt_ > kPassOn ||
                (reads() > readBeforeTyping_ && waitsForKey())) {
                hangUp();
            }
            pause();
            return;
        }
        const bool again =
            endsTyped_ == 0 || reads() > readBeforeTyping_ || Clock::now() - sentAt_ > kPassOn;
        if (!again || (!waitsForKey() && !stuck())) {
            pause();
            return;
        }
        static constexpr char kEnd[] = {0x15, 0x04};
        if (type(kEnd, sizeof kEnd) == sizeof kEnd) {
            ++endsTyped_;
        } else {
            pause();
        }
    }

    const Setup& setup_;
    std::string_view keys_;
    int master_;
    int slave_;
    pthread_t game_;
    pid_t gameTid_;
    bool sent_ = false;
    Clock::time_point sentAt_{};
    std::atomic<bool> ended_{false};
    std::size_t next_ = 0;
    int endsTyped_ = 0;
    unsigned long long readBeforeTyping_ = 0;
    Clock::time_point lastMove_{};
};

// The planned draws of the input being played.
std::vector<std::uint8_t> draws;
std::size_t nextDraw = 0;

int plannedDraw(int lo, int hi) {
    return ts::fuzz::drawFrom(draws, nextDraw, lo, hi);
}

pid_t child = -1;

void passOn(int sig) {
    if (child > 0) kill(child, sig);
}

// The parent: waits for the fuzzer, continues it when it stops, passes on the signals a
// shell's terminal sends, and exits as it did.
[[noreturn]] void waitForFuzzer() {
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(sig, passOn);
    for (;;) {
        int status = 0;
        pid_t pid = waitpid(child, &status, WUNTRACED);
        if (pid < 0 && errno == EINTR) continue;
        if (pid < 0) _exit(1);
        if (WIFSTOPPED(status)) {
            kill(child, SIGCONT);
            continue;
        }
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
}

void becomeSessionLeader() {
    pid_t parent = getpid();
    child = fork();
    if (child < 0) {
        std::perror("fuzz_terminal: fork");
        std::exit(1);
    }
    if (child > 0) waitForFuzzer();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) std::exit(1);
    if (setsid() < 0) {
        std::perror("fuzz_terminal: setsid");
        std::exit(1);
    }
}

// The flags this target must run with, after the caller's so that they hold.
std::vector<char*> arguments;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    becomeSessionLeader();
    reportFd = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    const char* show = std::getenv("FUZZ_TERMINAL_SHOW");
    showScreen = show != nullptr && std::strcmp(show, "1") == 0;
    arguments.assign(*argv, *argv + *argc);
    for (const char* flag : {"-timeout=0", "-detect_leaks=0", "-close_fd_mask=2"}) {
        arguments.push_back(const_cast<char*>(flag));
    }
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHeader = 4;
    if (size < kHeader) return 0;
    const Setup setup = readSetup(data);
    const ts::fuzz::FuzzView f = ts::fuzz::view(data + kHeader, size - kHeader);

    int master = -1;
    int slave = -1;
    winsize window = setup.window;
    if (openpty(&master, &slave, nullptr, nullptr, &window) != 0) {
        report("fuzz_terminal: no pseudo-terminal\n");
        std::abort();
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
    if (setup.nonBlocking) fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) | O_NONBLOCK);

    setOrUnset("TERM", setup.term);
    setOrUnset("LANG", setup.locale);
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    setOrUnset("COLUMNS", setup.environment.columns);
    setOrUnset("LINES", setup.environment.lines);
    std::setlocale(LC_ALL, "C");

    draws.assign(f.draws.begin(), f.draws.end());
    nextDraw = 0;
    ts::setDrawHook(setup.ownDraws ? nullptr : plannedDraw);

    // The terminal's thread takes no signal: each is meant for the game's thread.
    Typist typist(setup, f.input, master, slave);
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);
    std::thread terminal([&] { typist.run(); });
    pthread_sigmask(SIG_SETMASK, &old, nullptr);

    std::array<int, 3> saved{};
    for (int fd = 0; fd < 3; ++fd) {
        saved[static_cast<std::size_t>(fd)] = fcntl(fd, F_DUPFD_CLOEXEC, 3);
        dup2(slave, fd);
    }
    thoughtsmithMain();
    for (int fd = 0; fd < 3; ++fd) {
        dup2(saved[static_cast<std::size_t>(fd)], fd);
        close(saved[static_cast<std::size_t>(fd)]);
    }
    typist.gameEnded();
    terminal.join();
    ts::setDrawHook(nullptr);
    if (!typist.hungUp()) close(master);
    close(slave);
    return 0;
}
