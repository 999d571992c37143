// thoughtsmith: guide the wytch Thessaline out of the ruined temple of Oruvane.
#include <string>

#include "game/game.h"
#include "io/console.h"
#include "io/standard_streams.h"

int main() {
    ts::StandardStreams streams;
    ts::Console console(streams.input(), streams.output());
    int status = ts::runGame(console);
    // The output already written stands; the player is told why the game stopped early.
    // A failed read ends the run at once, so an output error after it is only its echo.
    const std::string& error =
        console.inputError().empty() ? streams.outputError() : console.inputError();
    if (!error.empty()) ts::StandardStreams::report(error);
    return status;
}
