#include "io/console.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "io/utf8.h"

namespace ts {

namespace {

constexpr int kEnd = -1;

// Takes the int that peek returns. The end marker -1 is not blank, so loops that skip blanks stop
// at the end of the input.
bool isBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

namespace detail {

Console* boundConsole = nullptr;

void noConsoleBound() {
    throw std::logic_error("no console bound");
}

}  // namespace detail

// The blocks are left uninitialised: only bytes written or read are ever looked at.
Console::Console(InputSource& in, std::ostream& out)
    : in_(in), out_(out), output_(new char[kBlock]), input_(new char[kBlock]) {}

// ownedInput_ is declared before in_ and so is initialised first, which lets in_ refer to the
// adapter made here.
Console::Console(std::istream& in, std::ostream& out)
    : ownedInput_(std::make_unique<StreamInput>(in)),
      in_(*ownedInput_),
      out_(out),
      output_(new char[kBlock]),
      input_(new char[kBlock]) {}

Console::~Console() {
    try {
        // An exception leaving a destructor would terminate the program, so a failed last flush is
        // swallowed.
        flush();
    } catch (const GameOver&) {
        // The output is gone; there is no one left to tell.
    }
}

void Console::writeLong(std::string_view text) {
    for (;;) {
        // Fills what room is left, flushes and goes on. With 10 bytes free, a text of 25 puts in
        // 10, flushes, then puts in the other 15.
        std::size_t n = std::min(text.size(), kBlock - outEnd_);
        std::memcpy(output_.get() + outEnd_, text.data(), n);
        outEnd_ += n;
        text.remove_prefix(n);
        if (text.empty()) return;
        flush();
    }
}

void Console::writeLines(std::initializer_list<std::string_view> lines) {
    std::size_t total = 0;
    for (std::string_view line : lines) total += line.size() + 1;
    if (total > kBlock - outEnd_) {
        for (std::string_view line : lines) writeLine(line);
        return;
    }
    char* to = output_.get() + outEnd_;
    for (std::string_view line : lines) {
        std::memcpy(to, line.data(), line.size());
        to += line.size();
        *to++ = '\n';
    }
    outEnd_ += total;
}

void Console::flush() {
    if (outEnd_ == 0) return;
    if (out_.good()) {
        out_.write(output_.get(), static_cast<std::streamsize>(outEnd_));
        out_.flush();
    }
    // Emptied before the throw, so the flush in the destructor finds nothing left and does not
    // fail a second time.
    outEnd_ = 0;
    // Nobody can see the game any more: stop rather than play on unseen.
    if (!out_.good()) throw GameOver{1};
}

void Console::restart() {
    outEnd_ = 0;
    pos_ = 0;
    end_ = 0;
    inputEnded_ = false;
    inputError_.clear();
}

// Called only when the buffer holds nothing that could be read, so the read waits
// unless the source has bytes ready.
void Console::flushBeforeRead() {
    if (in_.ready()) return;
    if (!in_.showsPrompt()) {
        flush();
        return;
    }
    // The source shows the unfinished last line itself, as the prompt of its editor.
    std::string_view pending(output_.get(), outEnd_);
    std::size_t lastBreak = pending.rfind('\n');
    std::size_t promptStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    std::string prompt(pending.substr(promptStart));
    // Cuts the prompt off the pending output so it is not shown twice. For "Hi\n> " the last break
    // is at 2 and promptStart is 3: "Hi\n" is flushed and "> " goes to setPrompt.
    outEnd_ = promptStart;
    flush();
    in_.setPrompt(std::move(prompt));
}

bool Console::fill() {
    if (inputEnded_) return false;
    flushBeforeRead();
    // Callers leave at most one unread byte, a CR, so there is room to read into. A read of size 0
    // would be taken for the end of the input.
    std::size_t kept = end_ - pos_;
    if (kept > 0 && pos_ > 0) std::memmove(input_.get(), input_.get() + pos_, kept);
    pos_ = 0;
    end_ = kept;
    std::size_t count = 0;
    try {
        count = in_.read(input_.get() + end_, kBlock - end_);
    } catch (const InputError& error) {
        // A failed read leaves count at 0 and so also ends the input; the non-empty message is
        // what makes endOfInput choose status 1.
        inputError_ = error.what.empty() ? "cannot read the input" : error.what;
    }
    end_ += count;
    if (count == 0) inputEnded_ = true;
    return count > 0;
}

// Reached when the buffer is empty or the next byte is a CR. In "\r\n" it steps over the CR and
// answers the line break; in "\r\r\n" the first CR is an ordinary character and only the second is
// dropped.
int Console::peekSlow() {
    for (;;) {
        if (pos_ < end_) {
            // At a CR: a line break after it replaces it; it may be the last byte read.
            if (pos_ + 1 == end_ && !fill()) return '\r';
            if (input_[pos_ + 1] == '\n') ++pos_;
            return static_cast<unsigned char>(input_[pos_]);
        }
        if (!fill()) return kEnd;
        if (input_[pos_] != '\r') return static_cast<unsigned char>(input_[pos_]);
    }
}

void Console::endOfInput() {
    throw GameOver{inputError_.empty() ? 0 : 1};
}

template <class Keep>
int Console::takeLineInto(std::size_t maxLength, Keep keep) {
    std::size_t kept = 0;
    int firstDropped = -1;
    for (;;) {
        const char* start = input_.get() + pos_;
        std::size_t avail = end_ - pos_;
        const char* lineEnd = static_cast<const char*>(std::memchr(start, '\n', avail));
        std::size_t len = lineEnd != nullptr ? static_cast<std::size_t>(lineEnd - start) : avail;
        pos_ += lineEnd != nullptr ? len + 1 : len;
        if (len > 0 && start[len - 1] == '\r') {
            --len;
            // Without its line break yet, the CR waits in the buffer for what follows it.
            if (lineEnd == nullptr) --pos_;
        }
        // Bytes past the limit are still consumed. With maxLength 5 and the pieces "abc" and
        // "defg", 3 bytes are kept, then 2, and firstDropped becomes 'f'. Callers pass that byte
        // on to judge whether the cut fell inside a character.
        std::size_t take = std::min(len, maxLength - kept);
        keep(start, take);
        kept += take;
        if (take < len && firstDropped < 0) firstDropped = static_cast<unsigned char>(start[take]);
        if (lineEnd != nullptr) return firstDropped;
        if (!fill()) {
            // At the end of the input a CR kept back is a character of the line.
            if (pos_ < end_ && kept < maxLength) keep(input_.get() + pos_, 1);
            pos_ = end_;
            return firstDropped;
        }
    }
}

std::string_view Console::takeLine(char* scratch, std::size_t maxLength) {
    const char* start = input_.get() + pos_;
    std::size_t avail = end_ - pos_;
    if (const void* found = std::memchr(start, '\n', avail)) {
        auto len = static_cast<std::size_t>(static_cast<const char*>(found) - start);
        pos_ += len + 1;
        if (len > 0 && start[len - 1] == '\r') --len;
        // The view points into the input buffer although pos_ has already moved past the line. The
        // next fill may overwrite those bytes.
        return {start, characterCut({start, len}, maxLength)};
    }
    return takeSplitLine(scratch, maxLength);
}

std::string_view Console::takeSplitLine(char* scratch, std::size_t maxLength) {
    std::size_t size = 0;
    const int firstDropped = takeLineInto(maxLength, [&](const char* from, std::size_t n) {
        std::memcpy(scratch + size, from, n);
        size += n;
    });
    return {scratch, keepWholeCharacters({scratch, size}, firstDropped)};
}

void Console::skipLine() {
    for (;;) {
        const char* start = input_.get() + pos_;
        if (const void* found = std::memchr(start, '\n', end_ - pos_)) {
            pos_ += static_cast<std::size_t>(static_cast<const char*>(found) - start) + 1;
            return;
        }
        pos_ = end_;
        if (!fill()) return;
    }
}

// Remembers the console bound before, so nested bindings restore one another when destroyed in
// reverse order.
ConsoleBinding::ConsoleBinding(Console& c) : previous_(detail::boundConsole) {
    detail::boundConsole = &c;
}
ConsoleBinding::~ConsoleBinding() {
    detail::boundConsole = previous_;
}

int readChar() {
    Console& c = console();
    c.requireInput();
    return c.get();
}

void discardLine() {
    console().skipLine();
}

bool extractInt(int& n) {
    Console& c = console();
    c.requireInput();
    while (isBlank(c.peek())) {
        c.get();
        c.requireInput();
    }
    bool negative = false;
    int ch = c.peek();
    if (ch == '+' || ch == '-') {
        negative = ch == '-';
        c.get();
        ch = c.peek();
    }
    if (ch < '0' || ch > '9') return false;
    long long value = 0;
    bool overflow = false;
    while (ch >= '0' && ch <= '9') {
        if (!overflow) {
            value = value * 10 + (ch - '0');
            // The limit is one above INT_MAX because -2147483648 is a valid int; without a minus
            // sign, 2147483648 is refused below. Once overflow is set, digits are consumed but no
            // longer added, so value itself cannot overflow.
            if (value > static_cast<long long>(INT_MAX) + 1) overflow = true;
        }
        c.get();
        ch = c.peek();
    }
    if (negative) value = -value;
    if (overflow || value > INT_MAX || value < INT_MIN) return false;
    n = static_cast<int>(value);
    return true;
}

bool readNumberAnswer(int& n) {
    bool ok = extractInt(n);
    // Runs whether or not a number was found, so "12abc" answers 12 and the next read starts on a
    // fresh line.
    discardLine();
    return ok;
}

bool readNumberLine(int& n) {
    Console& c = console();
    c.requireInput();
    while (isBlank(c.peek()) && c.peek() != '\n') c.get();
    // The line break is tested before extractInt, which would otherwise skip it as a blank and
    // take its number from the following line.
    bool ok = c.peek() != '\n' && c.peek() != kEnd && extractInt(n);
    discardLine();
    return ok;
}

std::string readWordAnswer(std::size_t maxLength) {
    Console& c = console();
    c.requireInput();
    while (isBlank(c.peek())) {
        c.get();
        c.requireInput();
    }
    std::string word;
    int firstDropped = -1;
    while (c.peek() != kEnd && !isBlank(c.peek())) {
        int ch = c.get();
        if (word.size() < maxLength) {
            // The loop goes on past maxLength to consume the whole word, remembering only the
            // first byte that did not fit.
            word.push_back(static_cast<char>(ch));
        } else if (firstDropped < 0) {
            firstDropped = ch;
        }
    }
    discardLine();
    word.resize(keepWholeCharacters(word, firstDropped));
    return word;
}

namespace {
DrawHook drawHook;
}

void setDrawHook(DrawHook hook) {
    drawHook = std::move(hook);
}

int randomInRange(int lo, int hi) {
    return drawHook ? drawHook(lo, hi) : clockDraw(lo, hi);
}

int clockDraw(int lo, int hi) {
    static bool seeded = false;
    if (!seeded) {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        seeded = true;
    }
    int r = std::rand() % 32768;
    return lo + r % (hi - lo + 1);
}

}  // namespace ts
