// The console: the one place where the game reads input, writes output and draws
// random numbers. The entry routine binds it to standard input and output; tests bind
// it to strings. Nothing here knows about the game itself.
#pragma once

#include <cstring>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "io/input_source.h"

namespace ts {

// Thrown to end the run. It unwinds to the entry routine, which returns `status`
// from main, so nothing inside the game ever calls exit.
struct GameOver {
    int status;
};

class Console {
  public:
    // Input is read, and output handed over, in blocks of this size.
    static constexpr std::size_t kBlock = 1 << 16;

    // Reads from `in`, which must outlive the console.
    Console(InputSource& in, std::ostream& out);
    // Reads from a stream (tests, the fuzzer, the benchmark).
    Console(std::istream& in, std::ostream& out);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    void write(std::string_view text) {
        if (text.size() <= kBlock - outEnd_) {
            std::memcpy(output_.get() + outEnd_, text.data(), text.size());
            outEnd_ += text.size();
        } else {
            writeLong(text);
        }
    }
    // The lines, each followed by a line break, as one block.
    void writeLines(std::initializer_list<std::string_view> lines);
    void writeLine(std::string_view line) {
        if (line.size() < kBlock - outEnd_) {
            char* to = output_.get() + outEnd_;
            std::memcpy(to, line.data(), line.size());
            to[line.size()] = '\n';
            outEnd_ += line.size() + 1;
        } else {
            writeLong(line);
            write("\n");
        }
    }
    // Hands the buffered output to the stream. Called before every read whose answer is
    // not already waiting, when the block is full, and at the end of the run.
    void flush();
    // Starts a new run on the same source and stream, as a new console would: unread input,
    // unsent output and an input error are dropped, and a source that ended is read again.
    // One console then plays many runs on its blocks (the fuzzer).
    void restart();

    // Next input character, or -1 at end of input. A CR directly before a line break is
    // dropped, so CR LF input reads like LF input.
    int peek() {
        if (pos_ < end_ && input_[pos_] != '\r') return static_cast<unsigned char>(input_[pos_]);
        return peekSlow();
    }
    int get() {
        int c = peek();
        if (c >= 0) ++pos_;
        return c;
    }
    // Ends the run when the input is exhausted (status 0) or cannot be read (status 1):
    // every read goes through here.
    void requireInput() {
        if (peek() < 0) endOfInput();
    }
    // Reads the rest of the current line and its line break. Answers its first `maxLength`
    // bytes (without the break; fewer where the cut would split a UTF-8 character), viewed
    // in the input buffer when the line is there whole, else copied to `scratch` (room for
    // maxLength bytes); the view lasts until the next read. The rest of an overlong line is read
    // and dropped, never held.
    std::string_view takeLine(char* scratch, std::size_t maxLength);
    // Drops input up to and including the next line break.
    void skipLine();
    // Why the input could not be read; empty while it could.
    const std::string& inputError() const { return inputError_; }

  private:
    int peekSlow();
    // takeLine for a line that is not in the buffer whole.
    [[gnu::noinline]] std::string_view takeSplitLine(char* scratch, std::size_t maxLength);
    [[noreturn]] void endOfInput();
    void writeLong(std::string_view text);
    void flushBeforeRead();
    // Reads more input after the bytes still unread, which move to the front of the
    // buffer; false at the end of input or on an error.
    bool fill();
    // Hands the pieces of the line to keep(from, count), the first maxLength characters
    // in all, and reads on through its line break. Answers the first byte not kept, -1
    // when the whole line was.
    template <class Keep>
    int takeLineInto(std::size_t maxLength, Keep keep);

    std::unique_ptr<InputSource> ownedInput_;
    InputSource& in_;
    std::ostream& out_;
    // Fixed blocks, never cleared: [0, outEnd_) is output not yet handed over,
    // [pos_, end_) input not yet read.
    std::unique_ptr<char[]> output_;
    std::size_t outEnd_ = 0;
    std::unique_ptr<char[]> input_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool inputEnded_ = false;
    std::string inputError_;
};

namespace detail {
extern Console* boundConsole;
[[noreturn]] void noConsoleBound();
}  // namespace detail

// The console the game uses; set for the length of a run by ConsoleBinding.
inline Console& console() {
    // A guard the game cannot reach: it reads and writes only inside its binding.
    if (detail::boundConsole == nullptr) detail::noConsoleBound();
    return *detail::boundConsole;
}

class ConsoleBinding {
  public:
    explicit ConsoleBinding(Console& c);
    ~ConsoleBinding();
    ConsoleBinding(const ConsoleBinding&) = delete;
    ConsoleBinding& operator=(const ConsoleBinding&) = delete;

  private:
    Console* previous_;
};

// Output. Prompts use write (no line break); message lines use say.
inline void write(std::string_view text) {
    console().write(text);
}
inline void say(std::string_view line) {
    console().writeLine(line);
}
inline void say(std::initializer_list<std::string_view> lines) {
    console().writeLines(lines);
}

// Input. Each ends the run with status 0 at end of input instead of returning.
int readChar();      // one character (ENTER waits)
void discardLine();  // drops input up to and including the next line break
// A puzzle answer read from the start of a line: blank lines are passed over, then a
// number (formatted-extraction rules) is taken and the rest of its line dropped.
// Returns false, with the line dropped, when the line does not start with a number
// that fits an int.
bool readNumberAnswer(int& n);
// A number answer read from exactly one line: leading blanks are skipped and the rest of
// the line dropped. A line that does not start with a number (an empty one included) gives
// false.
bool readNumberLine(int& n);
// The first word of the next non-blank line, at most maxLength characters; the rest
// of the line is dropped.
std::string readWordAnswer(std::size_t maxLength = 79);

// Low-level formatted integer extraction as `in >> n` does it: skips whitespace and line
// breaks, then reads an optional sign and digits. Returns false without consuming
// anything beyond the whitespace when no number starts there, or when it is out of range
// (the digits are then consumed).
bool extractInt(int& n);

// Uniform draw in lo..hi inclusive: the draw hook's value when one is set, else the
// game's own generator (clockDraw).
int randomInRange(int lo, int hi);
// The game's own generator: the standard generator, seeded once from the clock, reduced
// to 0..32767 before the modulo. A hook that only watches the draws (the page's) calls it.
int clockDraw(int lo, int hi);

// Replaces the generator for tests and the fuzzer: the hook returns the value of each
// draw. An empty hook restores the generator.
using DrawHook = std::function<int(int lo, int hi)>;
void setDrawHook(DrawHook hook);

}  // namespace ts
