#include "io/terminal_mode.h"

#ifdef THOUGHTSMITH_HAVE_LIBEDIT

#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace ts {

namespace {

// The editor's own signal handling re-sends each signal to the whole process group and
// stops ignoring what the game was started ignoring, so the game handles them itself: it
// gives the terminal back in the mode the shell left it, then the signal acts on the game
// alone. Everything here runs in signal handlers and calls only what is safe there.
termios shellMode;
bool haveShellMode = false;
// The editor's mode, held for the whole session (between lines too: were the terminal
// back in its own mode there, it would echo type-ahead that the editor echoes again).
// Whether it is held is asked between lines only, never in a handler.
termios editMode;
bool editModeHeld = false;
volatile std::sig_atomic_t continued = 0;
// Set when the stop handler has really been stopped, and continued.
volatile std::sig_atomic_t stoppedHere = 0;
volatile std::sig_atomic_t resized = 0;

void installHandler(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: the key read is interrupted, so a resize or a continue is seen at once.
    action.sa_flags = 0;
    sigaction(sig, &action, nullptr);
}

void unblock(int sig) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void setModeIfOwned(const termios& mode, int when) {
    if (!TerminalMode::ownsTerminal()) return;
    // Should the terminal pass to another group after the check, the call goes through
    // instead of stopping the game.
    sigset_t ttou, old;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &old);
    tcsetattr(STDIN_FILENO, when, &mode);
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

void endBySignal(int sig) {
    if (haveShellMode) setModeIfOwned(shellMode, TCSANOW);
    signal(sig, SIG_DFL);
    raise(sig);
    unblock(sig);
}

void stopBySignal(int sig) {
    int savedErrno = errno;
    termios mode{};
    bool haveMode = tcgetattr(STDIN_FILENO, &mode) == 0;
    if (haveShellMode) setModeIfOwned(shellMode, TCSADRAIN);
    signal(sig, SIG_DFL);
    continued = 0;
    raise(sig);
    // Stops here. Where the game cannot be stopped (a terminal's own command, whose process
    // group is orphaned) the kernel drops the stop and the game plays on.
    unblock(sig);
    if (continued) stoppedHere = 1;
    installHandler(sig, stopBySignal);
    // Continued in the background (bg), the mode waits until the terminal is back.
    if (haveMode) setModeIfOwned(mode, TCSADRAIN);
    errno = savedErrno;
}

void noteContinued(int) {
    continued = 1;
}

void noteResized(int) {
    resized = 1;
}

struct HandledSignal {
    int sig;
    void (*handler)(int);
};

// Every signal whose default action ends the process (SIGKILL aside, which no handler
// sees); the real-time signals are added to them.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP,   SIGABRT,
                                  SIGBUS,  SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2,   SIGPIPE,
                                  SIGALRM, SIGTERM, SIGXCPU,   SIGXFSZ, SIGVTALRM, SIGPROF,
                                  SIGIO,   SIGSYS,  SIGSTKFLT, SIGPWR};

// The ending signals, then the stop from the terminal, the continue and the resize.
std::vector<HandledSignal> handledSignals() {
    std::vector<HandledSignal> signals;
    for (int sig : kEndingSignals) signals.push_back({sig, endBySignal});
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) signals.push_back({sig, endBySignal});
    signals.push_back({SIGTSTP, stopBySignal});
    signals.push_back({SIGCONT, noteContinued});
    signals.push_back({SIGWINCH, noteResized});
    return signals;
}

}  // namespace

TerminalMode::TerminalMode() {
    haveShellMode = tcgetattr(STDIN_FILENO, &shellMode) == 0;
    for (const HandledSignal& s : handledSignals()) {
        struct sigaction old {};
        sigaction(s.sig, nullptr, &old);
        // A signal the game was started ignoring stays ignored.
        if (old.sa_handler == SIG_IGN) continue;
        installHandler(s.sig, s.handler);
        previous_.push_back({s.sig, old});
    }
}

TerminalMode::~TerminalMode() {
    editModeHeld = false;
    for (const PreviousAction& p : previous_) sigaction(p.sig, &p.action, nullptr);
}

void TerminalMode::keepEditMode() {
    editModeHeld = tcgetattr(STDIN_FILENO, &editMode) == 0;
}

void TerminalMode::dropEditMode() {
    editModeHeld = false;
}

bool TerminalMode::editModeKept() const {
    return editModeHeld;
}

bool TerminalMode::inEditMode() const {
    termios now{};
    const tcflag_t flags = ICANON | ECHO;
    return tcgetattr(STDIN_FILENO, &now) == 0 &&
           (now.c_lflag & flags) == (editMode.c_lflag & flags);
}

void TerminalMode::setEditMode() {
    setModeIfOwned(editMode, TCSADRAIN);
}

void TerminalMode::setShellMode() {
    if (haveShellMode) setModeIfOwned(shellMode, TCSADRAIN);
}

TerminalMode::Continue TerminalMode::takeContinue() {
    if (continued == 0) return {};
    continued = 0;
    Continue c{true, stoppedHere != 0};
    stoppedHere = 0;
    return c;
}

bool TerminalMode::takeResize() {
    const bool r = resized != 0;
    resized = 0;
    return r;
}

// Only while its process group has the terminal is its mode the game's to set. A stopped
// or background game leaves it to the shell that has it (the stop handler gave it back);
// setting it from there would stop the game again (SIGTTOU).
bool TerminalMode::ownsTerminal() {
    // A terminal that is not the game's controlling terminal (started by setsid) has no
    // group of its own here, and setting its mode stops nothing.
    const pid_t owner = tcgetpgrp(STDIN_FILENO);
    return owner < 0 || owner == getpgrp();
}

}  // namespace ts

#endif
