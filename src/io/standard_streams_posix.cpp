// The standard streams on POSIX systems: descriptors 0 and 1, the line editor when both
// are a terminal.
#include <unistd.h>

#include <csignal>

#include "io/fd_output.h"
#include "io/line_editor.h"
#include "io/standard_streams.h"

namespace ts {

namespace {

// Plain reads at a terminal: the player's Ctrl-D ends the game on the prompt's line, so
// that line is ended before the shell's own prompt follows. Through a pipe the end of
// input stays silent.
class TerminalInput : public InputSource {
  public:
    explicit TerminalInput(std::unique_ptr<InputSource> in) : in_(std::move(in)) {}
    std::size_t read(char* buffer, std::size_t size) override {
        std::size_t count = in_->read(buffer, size);
        if (count == 0 && !ended_) {
            ended_ = true;
            static_cast<void>(writeAll(STDOUT_FILENO, "\n", 1));
        }
        return count;
    }
    bool ready() override { return in_->ready(); }

  private:
    std::unique_ptr<InputSource> in_;
    bool ended_ = false;
};

}  // namespace

StandardStreams::StandardStreams() {
    // A reader that has gone away shows up as a failed write, which ends the game.
    std::signal(SIGPIPE, SIG_IGN);
    bindOutput(std::make_unique<FdOutput>(STDOUT_FILENO));

    // At a terminal, lines are read through the line editor; otherwise as they come.
    const bool terminal = isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
    if (terminal) input_ = makeLineEditorInput();
    if (!input_) input_ = std::make_unique<FdInput>(STDIN_FILENO);
    if (terminal && !input_->showsPrompt())
        input_ = std::make_unique<TerminalInput>(std::move(input_));
}

StandardStreams::~StandardStreams() = default;

}  // namespace ts
