// thoughtsmith: guide the wytch Thessaline out of the ruined temple of Oruvane.
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <memory>

#include "game/game.h"
#include "io/console.h"
#include "io/line_editor.h"

int main() {
    // A reader that has gone away shows up as a failed write, which ends the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);

    // At a terminal, lines are read through the line editor; otherwise as they come.
    const bool terminal = isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
    std::unique_ptr<ts::InputSource> input;
    if (terminal) input = ts::makeLineEditorInput();
    if (!input) input = std::make_unique<ts::FdInput>(STDIN_FILENO);

    ts::Console console(*input, std::cout);
    int status = ts::runGame(console);
    // The output already written stands; the player is told why the game stopped early.
    if (!console.inputError().empty())
        std::cerr << "thoughtsmith: " << console.inputError() << '\n';
    return status;
}
