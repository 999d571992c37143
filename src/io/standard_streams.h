// The program's standard input and output, bound as this platform and these streams want
// them: through a pipe or a file, the bytes as they are; at a terminal, the line editor
// (POSIX) or the console window's own line mode (Windows). The entry routine plays the
// game on them and names a failure on standard error.
#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>

#include "io/input_source.h"

namespace ts {

class StandardStreams {
  public:
    // Binds the streams; a reader that goes away is left to show up as a failed write.
    StandardStreams();
    // Gives the terminal or console back as the game found it.
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    InputSource& input() { return *input_; }
    std::ostream& output() { return output_; }
    // Why the output could not be written; empty while it could.
    const std::string& outputError() const { return *outputError_; }
    // One line on standard error: "thoughtsmith: " and `message`.
    static void report(const std::string& message);

  private:
    // The output goes through `buffer`, whose error() names a failed write.
    template <class Buffer>
    void bindOutput(std::unique_ptr<Buffer> buffer) {
        outputError_ = &buffer->error();
        output_.rdbuf(buffer.get());
        outputBuffer_ = std::move(buffer);
    }

    std::unique_ptr<std::streambuf> outputBuffer_;
    const std::string* outputError_ = nullptr;
    std::ostream output_{nullptr};
    std::unique_ptr<InputSource> input_;
};

}  // namespace ts
