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
    std::unique_ptr<std::streambuf> editor;
    if (terminal && ts::lineEditingAvailable()) editor = ts::makeLineEditorInput();
    std::istream editedInput(editor.get());

    ts::Console console(editor ? editedInput : std::cin, std::cout);
    if (editor) {
        ts::bindLineEditor(*editor, console);
    } else {
        console.setInputFd(STDIN_FILENO);
    }
    return ts::runGame(console);
}
