#include "io/line_editor.h"

#include <string>

#ifdef THOUGHTSMITH_HAVE_LIBEDIT
#include <histedit.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termcap.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string_view>
#include <vector>

#include "io/fd_output.h"
#include "io/key_reader.h"
#include "io/parse.h"
#include "io/terminal_mode.h"
#endif

namespace ts {

#ifdef THOUGHTSMITH_HAVE_LIBEDIT

namespace {

// The prompt libedit shows is the unfinished line the game has just written.
std::string currentPrompt;

char* showPrompt(EditLine*) {
    return currentPrompt.data();
}

// The window as the editor sizes it: the terminal's size, where a dimension of 0 is the
// terminal description's (which the terminal library takes from COLUMNS and LINES where
// they are set), and a width under 2 is 80.
struct WindowSize {
    long columns = 80;
    long rows = 24;
};

// The description's size as the terminal library gives it now: the editor takes the same
// when it starts. Without a description the editor's own is 80x24.
WindowSize describedSize() {
    WindowSize size;
    const char* term = std::getenv("TERM");
    if (term == nullptr || tgetent(nullptr, term) <= 0) return size;
    // The termcap interface takes its names as char*.
    const int columns = tgetnum(const_cast<char*>("co"));
    const int rows = tgetnum(const_cast<char*>("li"));
    if (columns > 0) size.columns = columns;
    if (rows > 0) size.rows = rows;
    return size;
}

WindowSize windowSize(WindowSize fallback) {
    winsize window{};
    if (ioctl(STDIN_FILENO, TIOCGWINSZ, &window) == 0) {
        if (window.ws_col != 0) fallback.columns = window.ws_col;
        if (window.ws_row != 0) fallback.rows = window.ws_row;
    }
    if (fallback.columns < 2) fallback.columns = 80;
    if (fallback.rows < 1) fallback.rows = 24;
    return fallback;
}

// The editor keeps two copies of the screen, one character cell each. At sizes no window
// has (a hostile TIOCSWINSZ, COLUMNS=100000) they would take gigabytes, so a window of
// more cells than this is read in plain lines, without the editor.
constexpr long kMaxWindowCells = 1L << 20;

bool tooLarge(WindowSize size) {
    return size.columns > kMaxWindowCells || size.rows > kMaxWindowCells ||
           size.columns * size.rows > kMaxWindowCells;
}

// Where the editor draws a line: it fills each row, wraps, and draws a character that is
// no printable one as several cells (^C, \U+DCFF). The editor draws only what fits its
// window's cells: a line that reaches past the last row, with the cursor moved across it,
// corrupts its memory. So no key may take the prompt and the line past the last row.
struct Cursor {
    long row = 0;
    long column = 0;
};

void nextCell(Cursor& at, long columns) {
    if (++at.column >= columns) {
        ++at.row;
        at.column = 0;
    }
}

// The cells of one character, as the editor draws it, rounded up where it is unsure.
void place(Cursor& at, wchar_t c, long columns) {
    if (c == L'\n') {
        ++at.row;
        at.column = 0;
    } else if (c == L'\t') {
        do nextCell(at, columns);
        while (at.column % 8 != 0);
    } else if (c < 0x20 || c == 0x7f) {
        nextCell(at, columns);
        nextCell(at, columns);
    } else if (isEscapedByte(c) || !std::iswprint(static_cast<wint_t>(c))) {
        for (int i = 0; i < 8; ++i) nextCell(at, columns);
    } else if (wcwidth(c) == 2) {
        // A double-width character that does not fit the row goes to the next.
        if (at.column + 2 > columns) {
            ++at.row;
            at.column = 0;
        }
        nextCell(at, columns);
        nextCell(at, columns);
    } else {
        nextCell(at, columns);
    }
}

// The most cells a character can take wherever it lies (a double-width one may leave a
// cell empty at the end of a row).
long mostCells(wchar_t c, long columns) {
    if (c == L'\n') return columns;
    if (c == L'\t') return 8;
    if (c < 0x20 || c == 0x7f) return 2;
    if (isEscapedByte(c) || !std::iswprint(static_cast<wint_t>(c))) return 8;
    return wcwidth(c) == 2 ? 3 : 1;
}

long mostCells(std::wstring_view text, long columns) {
    long cells = 0;
    for (wchar_t c : text) cells += mostCells(c, columns);
    return cells;
}

// The characters of text in the locale's set, a byte that is none escaped.
std::wstring widen(std::string_view text) {
    std::wstring wide;
    std::mbstate_t state{};
    for (std::size_t i = 0; i < text.size();) {
        wchar_t c = 0;
        std::size_t n = std::mbrtowc(&c, text.data() + i, text.size() - i, &state);
        if (n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2)) {
            state = std::mbstate_t{};
            wide.push_back(escapedByte(static_cast<unsigned char>(text[i])));
            ++i;
            continue;
        }
        wide.push_back(c);
        i += std::max<std::size_t>(n, 1);
    }
    return wide;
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

// Editor functions that run a program, read or write a file, or reach the editor's own
// command line (which can do all of that, switch to vi mode or lift the history bound).
// Esc x and Esc X open the command line; Esc v is vi's history edit in an editor. Then
// the keys whose line could outgrow the window in one step, uncounted: Esc and a digit
// repeat the next key up to a million times, Esc Ctrl-_ copies the previous word, and
// Ctrl-R searches the history on a prompt of its own.
constexpr const char* kClosedKeys[] = {"^[x",
                                       "^[X",
                                       "^[v",
                                       "^[V",
                                       "^[0",
                                       "^[1",
                                       "^[2",
                                       "^[3",
                                       "^[4",
                                       "^[5",
                                       "^[6",
                                       "^[7",
                                       "^[8",
                                       "^[9",
                                       "^[^_",
                                       "^R"};

// The editing keys, in the one form the key reader hands each on in.
struct EditBinding {
    EditKey key;
    const wchar_t* keys;
    const char* command;
};
constexpr EditBinding kEditBindings[] = {
    {EditKey::kUp, L"\033[A", "ed-prev-history"},
    {EditKey::kDown, L"\033[B", "ed-next-history"},
    {EditKey::kRight, L"\033[C", "ed-next-char"},
    {EditKey::kLeft, L"\033[D", "ed-prev-char"},
    {EditKey::kHome, L"\033[H", "ed-move-to-beg"},
    {EditKey::kEnd, L"\033[F", "ed-move-to-end"},
    {EditKey::kDelete, L"\033[3~", "ed-delete-next-char"},
    {EditKey::kWordLeft, L"\033[1;5D", "ed-prev-word"},
    {EditKey::kWordRight, L"\033[1;5C", "em-next-word"},
};

constexpr wchar_t kEsc = 033;
constexpr wchar_t kCtrl(char c) {
    return static_cast<wchar_t>(c & 0x1f);
}

// What the editor is handed for a key.
std::wstring editorKeys(const Key& key) {
    switch (key.kind) {
        case Key::Kind::kCharacter:
            return std::wstring(1, key.c);
        case Key::Kind::kAlt:
            return std::wstring{kEsc, key.c};
        case Key::Kind::kEdit:
            for (const EditBinding& b : kEditBindings) {
                if (b.key == key.edit) return b.keys;
            }
            break;
    }
    return {};
}

// The keys that put a line from the history in place of the one being edited.
bool recallsHistory(const Key& key) {
    switch (key.kind) {
        case Key::Kind::kCharacter:
            return key.c == kCtrl('P') || key.c == kCtrl('N');
        case Key::Kind::kAlt:
            return key.c == L'p' || key.c == L'P' || key.c == L'n' || key.c == L'N';
        case Key::Kind::kEdit:
            return key.edit == EditKey::kUp || key.edit == EditKey::kDown;
    }
    return false;
}

// libedit's own interface, not its readline emulation: that one reads ~/.editrc, and the
// game reads no files. History lives only in memory, for this session.
class LineEditorInput : public InputSource {
  public:
    LineEditorInput()
        : outFile_(openWholeWriter(STDOUT_FILENO)),
          // The editor's own messages (a TERM it finds no description for) are no text of
          // the game's, and stay off the screen.
          errFile_(std::fopen("/dev/null", "w")),
          history_(history_winit()) {
        chooseCharacterSet();
        HistEventW event;
        history_w(history_, &event, H_SETSIZE, 500);
        makeEditor();
    }
    ~LineEditorInput() override {
        if (editor_ != nullptr) el_end(editor_);
        mode_.dropEditMode();
        history_wend(history_);
        if (outFile_ != nullptr) std::fclose(outFile_);
        if (errFile_ != nullptr) std::fclose(errFile_);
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
        if (errFile_ == nullptr || tooLarge(windowSize(describedSize()))) return false;
        editor_ = el_init_fd("thoughtsmith",
                             stdin,
                             outFile_ != nullptr ? outFile_ : stdout,
                             errFile_,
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
        // The characters 0x80 to 0xFF are letters where the locale prints them, and no
        // 8-bit meta keys (ß would copy the previous word): the key reader reads Alt as Esc.
        for (wchar_t c = 0x80; c <= 0xFF; ++c) {
            const wchar_t keys[] = {c, L'\0'};
            const bool printable = std::iswprint(static_cast<wint_t>(c)) != 0;
            el_wset(editor_, EL_BIND, keys, printable ? L"ed-insert" : L"ed-unassigned", nullptr);
        }
        for (const EditBinding& b : kEditBindings) {
            const std::wstring command(b.command, b.command + std::strlen(b.command));
            el_wset(editor_, EL_BIND, b.keys, command.c_str(), nullptr);
        }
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
        mode_.keepEditMode();
    }

    // The window as the editor has it now.
    WindowSize editorSize() const {
        WindowSize size;
        int columns = 0;
        int rows = 0;
        if (el_get(editor_, EL_GETTC, "co", &columns) == 0 && columns > 0) size.columns = columns;
        if (el_get(editor_, EL_GETTC, "li", &rows) == 0 && rows > 0) size.rows = rows;
        return size;
    }

    // Where the cursor stands after the prompt and text, at a window of this size.
    static Cursor layout(std::wstring_view text, WindowSize size) {
        Cursor at;
        for (wchar_t c : widen(currentPrompt)) place(at, c, size.columns);
        for (wchar_t c : text) place(at, c, size.columns);
        return at;
    }

    // True when the prompt, text and `more` cells after it stay within the window.
    static bool fits(std::wstring_view text, WindowSize size, long more = 0) {
        const Cursor at = layout(text, size);
        if (at.row >= size.rows) return false;
        const long cellsLeft =
            (size.rows - 1 - at.row) * size.columns + (size.columns - 1 - at.column);
        return more <= cellsLeft;
    }

    std::wstring_view editedLine() const {
        const LineInfoW* line = el_wline(editor_);
        return {line->buffer, static_cast<std::size_t>(line->lastchar - line->buffer)};
    }

    // Whether the editor may be handed this key: none that would take the line past the
    // window, which is refused with a beep.
    bool takes(const Key& key) {
        const bool quoted = quotedNext_;
        quotedNext_ = false;
        const WindowSize size = editorSize();
        const std::wstring_view line = editedLine();
        widestLine_ = std::max(widestLine_, mostCells(line, size.columns));
        std::wstring inserted;
        if (quoted) {
            inserted = editorKeys(key);
        } else if (key.kind == Key::Kind::kCharacter && key.c >= 0x20 && key.c != 0x7f) {
            inserted.assign(1, key.c);
        }
        bool fit = true;
        if (!inserted.empty()) {
            const LineInfoW* info = el_wline(editor_);
            const auto cursor = static_cast<std::size_t>(info->cursor - info->buffer);
            std::wstring after(line.substr(0, cursor));
            after += inserted;
            after += line.substr(cursor);
            fit = fits(after, size);
        } else if (recallsHistory(key)) {
            fit = fits({}, size, widestHistory_);
        } else if (key.kind == Key::Kind::kCharacter && key.c == kCtrl('Y')) {
            // What is yanked was cut from a line, and each row may gain an empty cell.
            fit = fits(line, size, widestLine_ + size.rows);
        }
        if (!quoted && key.kind == Key::Kind::kCharacter && (key.c == kCtrl('V') || key.c == 0))
            quotedNext_ = true;
        if (!fit) static_cast<void>(writeAll(STDOUT_FILENO, "\a", 1));
        return fit;
    }

    static int readKeyOf(EditLine* editor, wchar_t* key) {
        LineEditorInput* self = nullptr;
        el_get(editor, EL_CLIENTDATA, &self);
        return self->readKey(key);
    }

    // One character for the editor: 1 with it, 0 at the end of input, -1 when the terminal
    // cannot be read (the error is kept for the player).
    int readKey(wchar_t* key) {
        for (;;) {
            if (!handing_.empty()) {
                *key = handing_.front();
                handing_.erase(0, 1);
                return 1;
            }
            if (nextKey_ < keys_.size()) {
                const Key next = keys_[nextKey_++];
                if (nextKey_ == keys_.size()) {
                    keys_.clear();
                    nextKey_ = 0;
                }
                if (takes(next)) handing_ = editorKeys(next);
                continue;
            }
            unsigned char byte = 0;
            const int status = readByte(byte);
            if (status == 0) reader_.finish();
            if (status != 1) return status;
            reader_.put(byte, keys_);
        }
    }

    int readByte(unsigned char& byte) {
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
        if (const TerminalMode::Continue c = mode_.takeContinue(); c.continued) {
            // Stopped by a signal the game does not handle (kill -STOP), the shell may have
            // set its own mode meanwhile.
            const bool modeLost = mode_.editModeKept() && !mode_.inEditMode();
            if (modeLost) mode_.setEditMode();
            // After a stop the prompt and the half-typed line are drawn again, on the fresh
            // row the shell has left; a continue without a stop changes nothing.
            redrawDue_ = redrawDue_ || c.stopped || modeLost;
        }
        if (redrawDue_ && TerminalMode::ownsTerminal()) {
            redrawDue_ = false;
            el_set(editor_, EL_REFRESH);
        }
        if (mode_.takeResize()) sizeStale_ = true;
        // At a size no window has, or one the line no longer fits, the line is finished at
        // the size the editor has.
        if (sizeStale_) {
            const WindowSize size = windowSize(editorSize());
            if (!tooLarge(size) && fits(editedLine(), size)) resize();
        }
    }

    void resize() {
        el_resize(editor_);
        sizeStale_ = false;
    }

    // Reads one line into line_; leaves it empty at the end of input (Ctrl-D).
    void readLine() {
        line_.clear();
        next_ = 0;
        currentPrompt = std::move(prompt_);
        prompt_.clear();
        if (editor_ == nullptr) makeEditor();
        if (editor_ != nullptr) {
            if (mode_.takeResize()) sizeStale_ = true;
            if (sizeStale_ && !tooLarge(windowSize(editorSize()))) resize();
        }
        // Where the prompt alone would not fit the window, the editor cannot draw it.
        if (editor_ == nullptr || sizeStale_ || !fits({}, editorSize())) {
            readPlainLine();
        } else {
            readEditedLine();
        }
        currentPrompt.clear();
        if (line_.empty()) {
            // The game ends on the wait's line: end it, so the shell's prompt that follows
            // starts on a line of its own.
            static_cast<void>(writeAll(STDOUT_FILENO, "\n", 1));
        }
    }

    void readEditedLine() {
        if (!mode_.editModeKept()) {
            holdEditMode();
        } else if (!mode_.inEditMode()) {
            // Stopped between lines by a signal the game does not handle: the editor still
            // takes the mode for its own, so it is set again here.
            mode_.setEditMode();
        }
        static_cast<void>(mode_.takeContinue());
        redrawDue_ = false;
        quotedNext_ = false;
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
            widestHistory_ = std::max(widestHistory_, mostCells(entry, editorSize().columns));
            entry.push_back(L'\n');
            HistEventW event;
            history_w(history_, &event, H_ENTER, entry.c_str());
        }
    }

    // The terminal's own line reading, with its echo: the prompt, then what one read gives.
    void readPlainLine() {
        if (editor_ != nullptr && mode_.editModeKept()) {
            el_set(editor_, EL_PREP_TERM, 0);
            mode_.dropEditMode();
        }
        mode_.setShellMode();
        static_cast<void>(writeAll(STDOUT_FILENO, currentPrompt.data(), currentPrompt.size()));
        char buffer[4096];
        FdInput in(STDIN_FILENO);
        line_.assign(buffer, in.read(buffer, sizeof buffer));
    }

    TerminalMode mode_;
    std::FILE* outFile_;
    std::FILE* errFile_;
    EditLine* editor_ = nullptr;
    HistoryW* history_;
    std::string prompt_;
    std::string line_;
    std::size_t next_ = 0;
    int readError_ = 0;
    KeyReader reader_;
    // Keys read but not yet handed to the editor, and the characters of one being handed.
    std::vector<Key> keys_;
    std::size_t nextKey_ = 0;
    std::wstring handing_;
    // The next key is inserted as it is (after Ctrl-V).
    bool quotedNext_ = false;
    // The most cells a line or a history entry has taken: what a yank or a recall may bring.
    long widestLine_ = 0;
    long widestHistory_ = 0;
    bool redrawDue_ = false;
    // The window has changed since the editor last took its size.
    bool sizeStale_ = false;
};

}  // namespace

std::unique_ptr<InputSource> makeLineEditorInput() {
    return std::make_unique<LineEditorInput>();
}

#else

std::unique_ptr<InputSource> makeLineEditorInput() {
    return nullptr;
}

#endif

}  // namespace ts
