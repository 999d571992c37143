#include "io/line_editor.h"

#include <string>

#ifdef THOUGHTSMITH_HAVE_LIBEDIT
#include <histedit.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string_view>
#include <vector>

#include "io/fd_output.h"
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

// Only while its process group has the terminal is its mode the game's to set. A stopped
// or background game leaves it to the shell that has it (the stop handler gave it back);
// setting it from there would stop the game again (SIGTTOU).
bool ownsTerminal() {
    // A terminal that is not the game's controlling terminal (started by setsid) has no
    // group of its own here, and setting its mode stops nothing.
    const pid_t owner = tcgetpgrp(STDIN_FILENO);
    return owner < 0 || owner == getpgrp();
}

void setModeIfOwned(const termios& mode, int when) {
    if (!ownsTerminal()) return;
    // Should the terminal pass to another group after the check, the call goes through
    // instead of stopping the game.
    sigset_t ttou, old;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &old);
    tcsetattr(STDIN_FILENO, when, &mode);
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

bool holdsEditMode() {
    termios now{};
    const tcflag_t flags = ICANON | ECHO;
    return tcgetattr(STDIN_FILENO, &now) == 0 &&
           (now.c_lflag & flags) == (editMode.c_lflag & flags);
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

// The editor keeps two copies of the screen, one character cell each, and sizes them from
// the window (or, where the terminal reports none, COLUMNS and LINES). At sizes no window
// has (a hostile TIOCSWINSZ, COLUMNS=100000) they would take gigabytes, so a window of
// more cells than this is read in plain lines, without the editor.
constexpr long kMaxWindowCells = 1L << 20;

long sizeFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return 0;
    // As the terminal library reads it; what it would refuse counts as large, to be safe.
    errno = 0;
    long n = std::strtol(value, nullptr, 0);
    return errno == ERANGE ? LONG_MAX : n;
}

bool windowTooLarge() {
    winsize size{};
    long columns = 0;
    long rows = 0;
    if (ioctl(STDIN_FILENO, TIOCGWINSZ, &size) == 0) {
        columns = size.ws_col;
        rows = size.ws_row;
    }
    if (columns == 0) columns = sizeFromEnvironment("COLUMNS");
    if (rows == 0) rows = sizeFromEnvironment("LINES");
    if (columns > kMaxWindowCells || rows > kMaxWindowCells) return true;
    return std::max(columns, 1L) * std::max(rows, 1L) > kMaxWindowCells;
}

// The editor decodes keys and draws characters in the locale's character set. The C
// locale's holds nothing above 0x7F, so there the editor works in UTF-8, as terminals do.
void chooseCharacterSet() {
    if (std::setlocale(LC_CTYPE, "") != nullptr &&
        std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") != 0) {
        return;
    }
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

// A byte that is no character of the set travels through the editor as a lone low
// surrogate, which decoding never gives, and leaves it as the same byte: the game gets
// the bytes typed, as through a pipe.
constexpr wchar_t kByteEscape = 0xDC00;

wchar_t escapedByte(char byte) {
    return static_cast<wchar_t>(kByteEscape + static_cast<unsigned char>(byte));
}

bool isEscapedByte(wchar_t c) {
    return c >= kByteEscape + 0x80 && c <= kByteEscape + 0xFF;
}

// Editor functions that run a program, read or write a file, or reach the editor's own
// command line (which can do all of that, switch to vi mode or lift the history bound).
// Esc x and Esc X open the command line; Esc v is vi's history edit in an editor. The
// 8-bit meta forms of the same keys are bound as well, where they are no letter.
constexpr const char* kClosedKeys[] = {"^[x", "^[X", "^[v", "^[V"};
constexpr wchar_t kClosedMetaKeys[] = {0370, 0330, 0366, 0326};

// The keys terminals send for Home, End, Delete, the arrows and the word moves, in the
// forms of xterm, tmux, screen, rxvt and the Linux console. Any other escape sequence
// (Insert, Page Up, the function keys) is read whole and dropped.
struct KeyBinding {
    const char* keys;
    const char* command;
};
constexpr KeyBinding kKeyBindings[] = {
    {"\033[A", "ed-prev-history"},      {"\033OA", "ed-prev-history"},
    {"\033[B", "ed-next-history"},      {"\033OB", "ed-next-history"},
    {"\033[C", "ed-next-char"},         {"\033OC", "ed-next-char"},
    {"\033[D", "ed-prev-char"},         {"\033OD", "ed-prev-char"},
    {"\033[H", "ed-move-to-beg"},       {"\033OH", "ed-move-to-beg"},
    {"\033[1~", "ed-move-to-beg"},      {"\033[7~", "ed-move-to-beg"},
    {"\033[F", "ed-move-to-end"},       {"\033OF", "ed-move-to-end"},
    {"\033[4~", "ed-move-to-end"},      {"\033[8~", "ed-move-to-end"},
    {"\033[3~", "ed-delete-next-char"}, {"\033[1;5D", "ed-prev-word"},
    {"\033[1;5C", "em-next-word"},      {"\033[1;3D", "ed-prev-word"},
    {"\033[1;3C", "em-next-word"},
};

bool isBoundSequence(std::wstring_view keys) {
    for (const KeyBinding& b : kKeyBindings) {
        std::string_view bound(b.keys);
        if (bound.size() == keys.size() && std::equal(bound.begin(), bound.end(), keys.begin()))
            return true;
    }
    return false;
}

constexpr wchar_t kEsc = 033;
// Longer control sequences are read to their end but not kept.
constexpr std::size_t kLongestSequence = 16;

// libedit's own interface, not its readline emulation: that one reads ~/.editrc, and the
// game reads no files. History lives only in memory, for this session.
class LineEditorInput : public InputSource {
  public:
    LineEditorInput() : outFile_(openWholeWriter(STDOUT_FILENO)), history_(history_winit()) {
        chooseCharacterSet();
        HistEventW event;
        history_w(history_, &event, H_SETSIZE, 500);
        haveShellMode = tcgetattr(STDIN_FILENO, &shellMode) == 0;
        for (const HandledSignal& s : handledSignals()) {
            struct sigaction old {};
            sigaction(s.sig, nullptr, &old);
            // A signal the game was started ignoring stays ignored.
            if (old.sa_handler == SIG_IGN) continue;
            installHandler(s.sig, s.handler);
            previous_.push_back({s.sig, old});
        }
        if (!windowTooLarge()) makeEditor();
    }
    ~LineEditorInput() override {
        if (editor_ != nullptr) el_end(editor_);
        editModeHeld = false;
        for (const PreviousAction& p : previous_) sigaction(p.sig, &p.action, nullptr);
        history_wend(history_);
        if (outFile_ != nullptr) std::fclose(outFile_);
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
    bool makeEditor() {
        editor_ = el_init_fd("thoughtsmith",
                             stdin,
                             outFile_ != nullptr ? outFile_ : stdout,
                             stderr,
                             STDIN_FILENO,
                             STDOUT_FILENO,
                             STDERR_FILENO);
        if (editor_ == nullptr) return false;
        el_set(editor_, EL_EDITOR, "emacs");
        el_set(editor_, EL_PROMPT, showPrompt);
        el_wset(editor_, EL_HIST, history_w, history_);
        el_set(editor_, EL_SIGNAL, 0);
        el_set(editor_, EL_CLIENTDATA, this);
        el_set(editor_, EL_GETCFN, readKeyOf);
        for (const char* key : kClosedKeys) el_set(editor_, EL_BIND, key, "ed-unassigned", nullptr);
        for (wchar_t key : kClosedMetaKeys) {
            const wchar_t keys[] = {key, L'\0'};
            if (!std::iswprint(static_cast<wint_t>(key)))
                el_wset(editor_, EL_BIND, keys, L"ed-unassigned", nullptr);
        }
        for (const KeyBinding& b : kKeyBindings)
            el_set(editor_, EL_BIND, b.keys, b.command, nullptr);
        // After each line the editor sets what it takes for the terminal's own mode, and
        // waits there for the output to drain: type-ahead that came meanwhile was echoed
        // by the terminal and again by the editor. That mode keeps echo and line reading
        // off; the game sets the shell's own mode again on every way out, stop and signal.
        el_set(editor_, EL_SETTY, "-x", "-icanon", "-echo", nullptr);
        holdEditMode();
        return true;
    }

    void holdEditMode() {
        el_set(editor_, EL_PREP_TERM, 1);
        editModeHeld = tcgetattr(STDIN_FILENO, &editMode) == 0;
    }

    static int readKeyOf(EditLine* editor, wchar_t* key) {
        LineEditorInput* self = nullptr;
        el_get(editor, EL_CLIENTDATA, &self);
        return self->readKey(key);
    }

    // One key for the editor: 1 with the key, 0 at the end of input, -1 when the terminal
    // cannot be read (the error is kept for the player).
    int readKey(wchar_t* key) {
        while (keys_.empty()) {
            wchar_t c = 0;
            int status = nextCharacter(c);
            if (status != 1) return status;
            if (c != kEsc) {
                *key = c;
                return 1;
            }
            status = takeEscape();
            if (status != 1) return status;
        }
        *key = keys_.front();
        keys_.erase(0, 1);
        return 1;
    }

    // After an Esc: a control sequence is handed on whole when it is bound, else dropped;
    // Esc and any other key is a meta key, handed on as it is.
    int takeEscape() {
        std::wstring keys(1, kEsc);
        wchar_t c = 0;
        int status = nextCharacter(c);
        if (status != 1) return status;
        if (c == kEsc) return takeSecondEscape();
        keys.push_back(c);
        if (c != L'[' && c != L'O') {
            keys_ = keys;
            return 1;
        }
        if (c == L'[') {
            status = takeControlSequence(keys);
        } else {
            status = takeShiftedKey(keys);
        }
        if (status != 1) return status;
        if (isBoundSequence(keys)) keys_ = keys;
        return 1;
    }

    // Esc Esc: rxvt and PuTTY send a key with Alt as Esc and the key's own sequence, which
    // is then taken as that sequence alone (bound or dropped). Before anything else the
    // first Esc is a key of its own.
    int takeSecondEscape() {
        wchar_t c = 0;
        int status = nextCharacter(c);
        if (status != 1) return status;
        decoded_.insert(0, 1, c);
        if (c == L'[' || c == L'O') return takeEscape();
        keys_.assign(1, kEsc);
        decoded_.insert(0, 1, kEsc);
        return 1;
    }

    // The next character of a sequence, as nextCharacter gives it. A character that cannot
    // be part of a sequence ends it: the sequence is dropped (keys emptied), the character
    // is read as a key of its own, and c is 0.
    int nextInSequence(wchar_t& c, std::wstring& keys) {
        int status = nextCharacter(c);
        if (status == 1 && (c < 0x20 || c > 0x7e)) {
            decoded_.insert(0, 1, c);
            keys.clear();
            c = 0;
        }
        return status;
    }

    // The key after Esc O.
    int takeShiftedKey(std::wstring& keys) {
        wchar_t c = 0;
        int status = nextInSequence(c, keys);
        if (status == 1 && c != 0) keys.push_back(c);
        return status;
    }

    // The rest of Esc [: parameters and intermediates up to the final byte. The Linux
    // console's function keys are Esc [ [ and a letter.
    int takeControlSequence(std::wstring& keys) {
        bool first = true;
        for (;;) {
            wchar_t c = 0;
            int status = nextInSequence(c, keys);
            if (status != 1 || c == 0) return status;
            if (keys.size() < kLongestSequence) keys.push_back(c);
            const bool final = c >= 0x40 && (c != L'[' || !first);
            first = false;
            if (final) return 1;
        }
    }

    int nextCharacter(wchar_t& c) {
        while (decoded_.empty()) {
            char byte = 0;
            int status = readByte(byte);
            if (status != 1) return status;
            decode(byte);
        }
        c = decoded_.front();
        decoded_.erase(0, 1);
        return 1;
    }

    // Decodes as the editor's own reader does, except that a byte that is no character
    // here is kept, escaped, instead of dropped.
    void decode(char byte) {
        wchar_t c = 0;
        std::size_t n = std::mbrtowc(&c, &byte, 1, &state_);
        if (n == static_cast<std::size_t>(-1)) {
            state_ = std::mbstate_t{};
            for (char held : held_) decoded_.push_back(escapedByte(held));
            held_.clear();
            // The byte that ended the sequence may start a character of its own.
            n = std::mbrtowc(&c, &byte, 1, &state_);
            if (n == static_cast<std::size_t>(-1)) {
                state_ = std::mbstate_t{};
                decoded_.push_back(escapedByte(byte));
                return;
            }
        }
        if (n == static_cast<std::size_t>(-2)) {
            held_.push_back(byte);
            return;
        }
        held_.clear();
        decoded_.push_back(c);
    }

    int readByte(char& byte) {
        for (;;) {
            noticeSignals();
            ssize_t n = ::read(STDIN_FILENO, &byte, 1);
            if (n > 0) return 1;
            if (n == 0) return 0;
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd p{STDIN_FILENO, POLLIN, 0};
                poll(&p, 1, -1);
                continue;
            }
            readError_ = errno;
            return -1;
        }
    }

    // What the handlers noted while the editor waited for a key.
    void noticeSignals() {
        if (continued) {
            continued = 0;
            // Stopped by a signal the game does not handle (kill -STOP), the shell may have
            // set its own mode meanwhile.
            const bool modeLost = editModeHeld && !holdsEditMode();
            if (modeLost) setModeIfOwned(editMode, TCSADRAIN);
            // After a stop the prompt and the half-typed line are drawn again, on the fresh
            // row the shell has left; a continue without a stop changes nothing.
            redrawDue_ = redrawDue_ || stoppedHere != 0 || modeLost;
            stoppedHere = 0;
        }
        if (redrawDue_ && ownsTerminal()) {
            redrawDue_ = false;
            el_set(editor_, EL_REFRESH);
        }
        if (resized) {
            resized = 0;
            // At a size no window has, the line is finished at the size the editor has.
            if (!windowTooLarge()) el_resize(editor_);
        }
    }

    // Reads one line into line_; leaves it empty at the end of input (Ctrl-D).
    void readLine() {
        line_.clear();
        next_ = 0;
        currentPrompt = std::move(prompt_);
        prompt_.clear();
        const bool promptShown = !currentPrompt.empty();
        if (windowTooLarge() || (editor_ == nullptr && !makeEditor())) {
            readPlainLine();
        } else {
            readEditedLine();
        }
        currentPrompt.clear();
        if (line_.empty() && promptShown) {
            // The game ends on the prompt's line: end it, so the shell's prompt that
            // follows starts on a line of its own.
            static_cast<void>(writeAll(STDOUT_FILENO, "\n", 1));
        }
    }

    void readEditedLine() {
        if (!editModeHeld) {
            holdEditMode();
        } else if (!holdsEditMode()) {
            // Stopped between lines by a signal the game does not handle: the editor still
            // takes the mode for its own, so it is set again here.
            setModeIfOwned(editMode, TCSADRAIN);
        }
        continued = 0;
        stoppedHere = 0;
        redrawDue_ = false;
        int count = 0;
        readError_ = 0;
        errno = 0;
        const wchar_t* line = el_wgets(editor_, &count);
        const int lineErrno = errno;
        // The editor gives the terminal back in the shell's mode after each line: take it
        // again at once, before type-ahead meets the terminal's echo.
        holdEditMode();
        if (readError_ != 0) throw readFailure(readError_);
        if (line == nullptr || count <= 0) {
            if (count < 0 && lineErrno != 0) throw readFailure(lineErrno);
            return;
        }
        keepLine(line, static_cast<std::size_t>(count));
    }

    // The line as the bytes typed, and its first characters that fit a command line (no
    // command uses more; a pasted megabyte need not stay for the whole session) in history.
    void keepLine(const wchar_t* line, std::size_t count) {
        std::mbstate_t state{};
        char bytes[MB_LEN_MAX];
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (isEscapedByte(line[i])) {
                line_.push_back(static_cast<char>(line[i] - kByteEscape));
            } else if (std::size_t n = std::wcrtomb(bytes, line[i], &state);
                       n != static_cast<std::size_t>(-1)) {
                line_.append(bytes, n);
            }
            if (line[i] != L'\n' && line_.size() <= kLineLength) kept = i + 1;
        }
        if (line_.empty() || line_.back() != '\n') line_.push_back('\n');
        if (line_.size() > 1) {
            std::wstring entry(line, kept);
            entry.push_back(L'\n');
            HistEventW event;
            history_w(history_, &event, H_ENTER, entry.c_str());
        }
    }

    // The terminal's own line reading, with its echo: the prompt, then what one read gives.
    void readPlainLine() {
        if (editor_ != nullptr && editModeHeld) {
            el_set(editor_, EL_PREP_TERM, 0);
            editModeHeld = false;
        }
        if (haveShellMode) setModeIfOwned(shellMode, TCSADRAIN);
        static_cast<void>(writeAll(STDOUT_FILENO, currentPrompt.data(), currentPrompt.size()));
        char buffer[4096];
        FdInput in(STDIN_FILENO);
        line_.assign(buffer, in.read(buffer, sizeof buffer));
    }

    static InputError readFailure(int error) {
        return InputError{std::string("cannot read standard input: ") + std::strerror(error)};
    }

    struct PreviousAction {
        int sig;
        struct sigaction action;
    };

    std::FILE* outFile_;
    EditLine* editor_ = nullptr;
    HistoryW* history_;
    std::string prompt_;
    std::string line_;
    std::size_t next_ = 0;
    int readError_ = 0;
    // Keys decoded but not yet handed to the editor, and those of a sequence handed on.
    std::wstring decoded_;
    std::wstring keys_;
    // The bytes of a character not yet complete.
    std::string held_;
    std::mbstate_t state_{};
    bool redrawDue_ = false;
    std::vector<PreviousAction> previous_;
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
