// Where the console's input bytes come from: standard input's descriptor, the line editor
// at a terminal, the page in the browser edition, or a string in tests. Every front end
// feeds the console's one input buffer, so every read kind means the same everywhere.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace ts {

// Thrown by a source whose input cannot be read; `what` names the error for the player.
struct InputError {
    std::string what;
};

// The failure of a read of standard input, named by the errno it gave (on every platform
// and front end the same words).
InputError readFailure(int error);

class InputSource {
  public:
    virtual ~InputSource() = default;

    // Copies up to `size` bytes into `buffer`, waiting until at least one is there.
    // Answers the count, 0 at the end of input; throws InputError when reading fails.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
    // True when read would answer at once, so the console need not hand over its output.
    virtual bool ready() = 0;

    // A source that shows the prompt itself (a line editor, the page) gets the unfinished
    // last line of output before each read that waits, instead of the output stream.
    virtual bool showsPrompt() const { return false; }
    // Taken by value: the sources keep it, and move it in.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void setPrompt(std::string /*prompt*/) {}
};

// A file descriptor, read in blocks as the bytes arrive (pipes, files, a plain terminal).
class FdInput : public InputSource {
  public:
    explicit FdInput(int fd) : fd_(fd) {}
    std::size_t read(char* buffer, std::size_t size) override;
    bool ready() override;

  private:
    int fd_;
};

// A standard input stream (tests, the fuzzer, the benchmark).
class StreamInput : public InputSource {
  public:
    explicit StreamInput(std::istream& in) : in_(in) {}
    std::size_t read(char* buffer, std::size_t size) override;
    bool ready() override;

  private:
    std::istream& in_;
};

// Bytes already in memory, which must outlive the source (the fuzzer's inputs).
class MemoryInput : public InputSource {
  public:
    explicit MemoryInput(std::string_view bytes) : bytes_(bytes) {}
    std::size_t read(char* buffer, std::size_t size) override;
    bool ready() override { return !bytes_.empty(); }

  private:
    std::string_view bytes_;
};

}  // namespace ts
