// thoughtsmith: guide the wytch Thessaline out of the ruined temple of Oruvane.
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <ostream>

#include "game/game.h"
#include "io/console.h"
#include "io/fd_output.h"
#include "io/line_editor.h"

namespace {

// Plain reads at a terminal: the player's Ctrl-D ends the game on the prompt's line, so
// that line is ended before the shell's own prompt follows. Through a pipe the end of
// input stays silent.
class TerminalInput : public ts::InputSource {
  public:
    explicit TerminalInput(ts::InputSource& in) : in_(in) {}
    std::size_t read(char* buffer, std::size_t size) override {
        std::size_t count = in_.read(buffer, size);
        if (count == 0 && !ended_) {
            ended_ = true;
            static_cast<void>(ts::writeAll(STDOUT_FILENO, "\n", 1));
        }
        return count;
    }
    bool ready() override { return in_.ready(); }

  private:
    ts::InputSource& in_;
    bool ended_ = false;
};

}  // namespace

int main() {
    // A reader that has gone away shows up as a failed write, which ends the game.
    std::signal(SIGPIPE, SIG_IGN);
    ts::FdOutput stdoutBuffer(STDOUT_FILENO);
    std::ostream out(&stdoutBuffer);

    // At a terminal, lines are read through the line editor; otherwise as they come.
    const bool terminal = isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
    std::unique_ptr<ts::InputSource> input;
    if (terminal) input = ts::makeLineEditorInput();
    if (!input) input = std::make_unique<ts::FdInput>(STDIN_FILENO);
    std::unique_ptr<ts::InputSource> plainTerminal;
    if (terminal && !input->showsPrompt()) plainTerminal = std::make_unique<TerminalInput>(*input);

    ts::Console console(plainTerminal ? *plainTerminal : *input, out);
    int status = ts::runGame(console);
    // The output already written stands; the player is told why the game stopped early.
    // A failed read ends the run at once, so an output error after it is only its echo.
    const std::string& error =
        console.inputError().empty() ? stdoutBuffer.error() : console.inputError();
    if (!error.empty()) std::cerr << "thoughtsmith: " << error << '\n';
    return status;
}
