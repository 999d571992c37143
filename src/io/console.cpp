#include "io/console.h"

#include <poll.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace ts {

namespace {

constexpr int kNone = -2;
constexpr int kEnd = -1;
// Output is handed over in blocks of about this size even while input keeps coming.
constexpr std::size_t kBlock = 1 << 16;

Console* bound = nullptr;

bool isBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

Console::Console(std::istream& in, std::ostream& out) : in_(in), out_(out) {
    buffer_.reserve(kBlock);
}

Console::~Console() {
    try {
        flush();
    } catch (const GameOver&) {
        // The output is gone; there is no one left to tell.
    }
}

void Console::write(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kBlock) flush();
}

void Console::flush() {
    if (buffer_.empty()) return;
    if (out_.good()) {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        out_.flush();
    }
    buffer_.clear();
    // Nobody can see the game any more: stop rather than play on unseen.
    if (!out_.good()) throw GameOver{1};
}

bool Console::inputWaiting() {
    if (pending_ != kNone) return true;
    std::streambuf* sb = in_.rdbuf();
    if (sb != nullptr && sb->in_avail() > 0) return true;
    if (inputFd_ < 0) return false;
    pollfd p{inputFd_, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

void Console::flushBeforeRead() {
    if (inputWaiting()) return;
    if (!inputShowsPrompt_) {
        flush();
        return;
    }
    std::size_t lastBreak = buffer_.rfind('\n');
    if (lastBreak == std::string::npos) return;
    std::string prompt = buffer_.substr(lastBreak + 1);
    buffer_.resize(lastBreak + 1);
    flush();
    buffer_ = std::move(prompt);
}

std::string Console::takePrompt() {
    std::string prompt;
    prompt.swap(buffer_);
    return prompt;
}

int Console::peek() {
    if (pending_ != kNone) return pending_;
    flushBeforeRead();
    std::streambuf* sb = in_.rdbuf();
    int c = sb == nullptr ? kEnd : sb->sbumpc();
    if (c == std::char_traits<char>::eof()) {
        c = kEnd;
    } else {
        c = static_cast<unsigned char>(c);
        if (c == '\r' && sb->sgetc() == '\n') c = sb->sbumpc();
    }
    pending_ = c;
    return c;
}

int Console::get() {
    int c = peek();
    if (c != kEnd) pending_ = kNone;
    return c;
}

void Console::requireInput() {
    if (peek() == kEnd) throw GameOver{0};
}

Console& console() {
    if (bound == nullptr) throw std::logic_error("no console bound");
    return *bound;
}

ConsoleBinding::ConsoleBinding(Console& c) : previous_(bound) {
    bound = &c;
}
ConsoleBinding::~ConsoleBinding() {
    bound = previous_;
}

void write(std::string_view text) {
    console().write(text);
}

void say(std::string_view line) {
    Console& c = console();
    c.write(line);
    c.write("\n");
}

void say(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) say(line);
}

std::string readLine(std::size_t maxLength) {
    Console& c = console();
    c.requireInput();
    std::string line;
    for (int ch = c.get(); ch != kEnd && ch != '\n'; ch = c.get()) {
        if (line.size() < maxLength) line.push_back(static_cast<char>(ch));
    }
    return line;
}

int readChar() {
    Console& c = console();
    c.requireInput();
    return c.get();
}

void discardLine() {
    Console& c = console();
    for (int ch = c.get(); ch != kEnd && ch != '\n'; ch = c.get()) {
    }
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
    discardLine();
    return ok;
}

bool readNumberLine(int& n) {
    Console& c = console();
    c.requireInput();
    while (isBlank(c.peek()) && c.peek() != '\n') c.get();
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
    while (c.peek() != kEnd && !isBlank(c.peek())) {
        int ch = c.get();
        if (word.size() < maxLength) word.push_back(static_cast<char>(ch));
    }
    discardLine();
    return word;
}

namespace {
DrawHook drawHook;
}

void setDrawHook(DrawHook hook) {
    drawHook = std::move(hook);
}

int randomInRange(int lo, int hi) {
    if (drawHook) return drawHook(lo, hi);
    static bool seeded = false;
    if (!seeded) {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        seeded = true;
    }
    int r = std::rand() % 32768;
    return lo + r % (hi - lo + 1);
}

}  // namespace ts
