#include "io/console.h"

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

Console::Console(InputSource& in, std::ostream& out) : in_(in), out_(out) {
    buffer_.reserve(kBlock);
}

Console::Console(std::istream& in, std::ostream& out)
    : ownedInput_(std::make_unique<StreamInput>(in)), in_(*ownedInput_), out_(out) {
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
    return pending_ != kNone || inputPos_ < input_.size() || inputEnded_ || in_.ready();
}

void Console::flushBeforeRead() {
    if (inputWaiting()) return;
    if (!in_.showsPrompt()) {
        flush();
        return;
    }
    // The source shows the unfinished last line itself, as the prompt of its editor.
    std::size_t lastBreak = buffer_.rfind('\n');
    std::size_t promptStart = lastBreak == std::string::npos ? 0 : lastBreak + 1;
    std::string prompt = buffer_.substr(promptStart);
    buffer_.resize(promptStart);
    flush();
    in_.setPrompt(std::move(prompt));
}

bool Console::fill() {
    if (inputPos_ < input_.size()) return true;
    if (inputEnded_) return false;
    flushBeforeRead();
    input_.resize(kBlock);
    inputPos_ = 0;
    std::size_t count = 0;
    try {
        count = in_.read(input_.data(), input_.size());
    } catch (const InputError& error) {
        inputError_ = error.what.empty() ? "cannot read the input" : error.what;
    }
    input_.resize(count);
    if (count == 0) inputEnded_ = true;
    return count > 0;
}

int Console::takeByte() {
    if (!fill()) return kEnd;
    return static_cast<unsigned char>(input_[inputPos_++]);
}

int Console::peekByte() {
    if (!fill()) return kEnd;
    return static_cast<unsigned char>(input_[inputPos_]);
}

int Console::peek() {
    if (pending_ != kNone) return pending_;
    int c = takeByte();
    if (c == '\r' && peekByte() == '\n') c = takeByte();
    pending_ = c;
    return c;
}

int Console::get() {
    int c = peek();
    if (c != kEnd) pending_ = kNone;
    return c;
}

void Console::requireInput() {
    if (peek() == kEnd) throw GameOver{inputError_.empty() ? 0 : 1};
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
