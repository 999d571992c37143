#include "io/line_editor.h"

#include <string>

#ifdef THOUGHTSMITH_HAVE_LIBEDIT
#include <histedit.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "io/parse.h"
#endif

namespace ts {

#ifdef THOUGHTSMITH_HAVE_LIBEDIT

namespace {

// The prompt libedit shows is the unfinished line the game has just written.
std::string currentPrompt;

char* showPrompt(EditLine*) {
    return currentPrompt.data();
}

// The editor's own signal handling re-sends each signal to the whole process group and
// stops ignoring what the game was started ignoring, so the game handles them itself: it
// gives the terminal back in the mode the shell left it, then the signal acts on the game
// alone. Everything here runs in signal handlers and calls only what is safe there.
termios shellMode;
bool haveShellMode = false;
volatile std::sig_atomic_t continued = 0;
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

void endBySignal(int sig) {
    if (haveShellMode) tcsetattr(STDIN_FILENO, TCSANOW, &shellMode);
    signal(sig, SIG_DFL);
    raise(sig);
    unblock(sig);
}

void stopBySignal(int sig) {
    int savedErrno = errno;
    termios editMode;
    bool haveEditMode = tcgetattr(STDIN_FILENO, &editMode) == 0;
    if (haveShellMode) tcsetattr(STDIN_FILENO, TCSADRAIN, &shellMode);
    signal(sig, SIG_DFL);
    raise(sig);
    // Stops here. Where the game cannot be stopped (a terminal's own command, whose process
    // group is orphaned) the kernel drops the stop and the game plays on.
    unblock(sig);
    installHandler(sig, stopBySignal);
    if (haveEditMode) tcsetattr(STDIN_FILENO, TCSADRAIN, &editMode);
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

constexpr HandledSignal kHandledSignals[] = {{SIGINT, endBySignal},
                                             {SIGQUIT, endBySignal},
                                             {SIGHUP, endBySignal},
                                             {SIGTERM, endBySignal},
                                             {SIGTSTP, stopBySignal},
                                             {SIGCONT, noteContinued},
                                             {SIGWINCH, noteResized}};

// Editor functions that run a program, read or write a file, or reach the editor's own
// command line (which can do all of that, switch to vi mode or lift the history bound).
// Esc x and Esc X open the command line; Esc v is vi's history edit in an editor. The
// 8-bit meta forms of the same keys are bound as well.
constexpr const char* kClosedKeys[] = {
    "^[x", "^[X", "^[v", "^[V", "\\370", "\\330", "\\366", "\\326"};

// libedit's own interface, not its readline emulation: that one reads ~/.editrc, and the
// game reads no files. History lives only in memory, for this session.
class LineEditorInput : public InputSource {
  public:
    LineEditorInput()
        : editor_(el_init("thoughtsmith", stdin, stdout, stderr)), history_(history_init()) {
        HistEvent event;
        history(history_, &event, H_SETSIZE, 500);
        el_set(editor_, EL_EDITOR, "emacs");
        el_set(editor_, EL_PROMPT, showPrompt);
        el_set(editor_, EL_HIST, history, history_);
        el_set(editor_, EL_SIGNAL, 0);
        el_set(editor_, EL_CLIENTDATA, this);
        el_set(editor_, EL_GETCFN, readKeyOf);
        for (const char* key : kClosedKeys) el_set(editor_, EL_BIND, key, "ed-unassigned", nullptr);
        haveShellMode = tcgetattr(STDIN_FILENO, &shellMode) == 0;
        for (const HandledSignal& s : kHandledSignals) {
            struct sigaction old {};
            sigaction(s.sig, nullptr, &old);
            // A signal the game was started ignoring stays ignored.
            if (old.sa_handler == SIG_IGN) continue;
            installHandler(s.sig, s.handler);
            previous_[handled_++] = {s.sig, old};
        }
    }
    ~LineEditorInput() override {
        for (std::size_t i = 0; i < handled_; ++i)
            sigaction(previous_[i].sig, &previous_[i].action, nullptr);
        el_end(editor_);
        history_end(history_);
    }
    LineEditorInput(const LineEditorInput&) = delete;
    LineEditorInput& operator=(const LineEditorInput&) = delete;

    std::size_t read(char* buffer, std::size_t size) override {
        if (next_ == line_.size()) readLine();
        std::size_t count = std::min(size, line_.size() - next_);
        line_.copy(buffer, count, next_);
        next_ += count;
        return count;
    }
    bool ready() override { return next_ < line_.size(); }
    bool showsPrompt() const override { return true; }
    void setPrompt(std::string prompt) override { prompt_ = std::move(prompt); }

  private:
    static int readKeyOf(EditLine* editor, wchar_t* key) {
        LineEditorInput* self = nullptr;
        el_get(editor, EL_CLIENTDATA, &self);
        return self->readKey(key);
    }

    // One key for the editor: 1 with the key, 0 at the end of input, -1 when the terminal
    // cannot be read (the error is kept for the player). Bytes are decoded as the editor's
    // own reader does; one that is no character here is dropped.
    int readKey(wchar_t* key) {
        std::mbstate_t state{};
        for (;;) {
            if (continued) {
                // Back from a stop: the prompt and the half-typed line are drawn again.
                continued = 0;
                el_set(editor_, EL_REFRESH);
            }
            if (resized) {
                resized = 0;
                el_resize(editor_);
            }
            char byte = 0;
            ssize_t n = ::read(STDIN_FILENO, &byte, 1);
            if (n == 0) return 0;
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) {
                    pollfd p{STDIN_FILENO, POLLIN, 0};
                    poll(&p, 1, -1);
                    continue;
                }
                readError_ = errno;
                return -1;
            }
            std::size_t decoded = std::mbrtowc(key, &byte, 1, &state);
            if (decoded == static_cast<std::size_t>(-2)) continue;
            if (decoded == static_cast<std::size_t>(-1)) {
                state = std::mbstate_t{};
                continue;
            }
            return 1;
        }
    }

    // Reads one edited line into line_; leaves it empty at the end of input (Ctrl-D).
    void readLine() {
        line_.clear();
        next_ = 0;
        currentPrompt = std::move(prompt_);
        prompt_.clear();
        const bool promptShown = !currentPrompt.empty();
        continued = 0;
        if (resized) {
            resized = 0;
            el_resize(editor_);
        }
        int count = 0;
        readError_ = 0;
        errno = 0;
        const char* line = el_gets(editor_, &count);
        currentPrompt.clear();
        if (readError_ != 0) {
            throw InputError{std::string("cannot read standard input: ") +
                             std::strerror(readError_)};
        }
        if (line == nullptr || count <= 0) {
            if (count < 0 && errno != 0) {
                throw InputError{std::string("cannot read standard input: ") +
                                 std::strerror(errno)};
            }
            // The game ends on the prompt's line: end it, so the shell's prompt that
            // follows starts on a line of its own.
            if (promptShown) {
                std::fputs("\n", stdout);
                std::fflush(stdout);
            }
            return;
        }
        line_.assign(line, static_cast<std::size_t>(count));
        if (line_.back() != '\n') line_.push_back('\n');
        if (line_.size() > 1) {
            // No command uses more than the first characters of a line; a pasted
            // megabyte need not stay for the whole session.
            std::string entry = line_.substr(0, std::min(line_.size() - 1, kLineLength));
            entry.push_back('\n');
            HistEvent event;
            history(history_, &event, H_ENTER, entry.c_str());
        }
    }

    struct PreviousAction {
        int sig;
        struct sigaction action;
    };

    EditLine* editor_;
    History* history_;
    std::string prompt_;
    std::string line_;
    std::size_t next_ = 0;
    int readError_ = 0;
    PreviousAction previous_[std::size(kHandledSignals)] = {};
    std::size_t handled_ = 0;
};

}  // namespace

bool lineEditingAvailable() {
    return true;
}

std::unique_ptr<InputSource> makeLineEditorInput() {
    return std::make_unique<LineEditorInput>();
}

#else

bool lineEditingAvailable() {
    return false;
}
std::unique_ptr<InputSource> makeLineEditorInput() {
    return nullptr;
}

#endif

}  // namespace ts
