// thoughtsmith: guide the wytch Thessaline out of the ruined temple of Oruvane.
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "shell/console.h"
#include "shell/game.h"

int main() {
    // A reader that has gone away shows up as a failed write, which ends the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    ts::Console console(std::cin, std::cout);
    console.setInputFd(STDIN_FILENO);
    console.setOutputFd(STDOUT_FILENO);
    return ts::runGame(console);
}
