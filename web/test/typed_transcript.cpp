// thoughtsmith_typed: what a player at a terminal sees when typing a session script, the
// reference the browser tests compare the page's screen with.
//   thoughtsmith_typed SCRIPT   prints, as JSON, the script's input, planned draws and exit
//                               status, and the transcript: the game's output with each
//                               typed line echoed after the prompt it answers, the form
//                               of the session transcripts (tests/sessions/NAME.out).
// Exits 0 when the game made exactly the planned draws and ended with the script's status.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "script.h"

namespace {

void putJson(std::ostream& out, std::string_view text) {
    out << '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            out << escape;
        } else {
            out << c;
        }
    }
    out << '"';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: thoughtsmith_typed SCRIPT\n";
        return 2;
    }
    try {
        ts::test::Script s = ts::test::loadScript(argv[1]);
        // The script runner hands the game one line at a time and echoes it, as a typist's
        // terminal shows it.
        ts::test::ScriptRun run = ts::test::runScript(s);

        std::cout << "{\"input\": ";
        putJson(std::cout, s.input);
        std::cout << ", \"draws\": [";
        for (std::size_t i = 0; i < s.draws.size(); ++i)
            std::cout << (i ? ", " : "") << s.draws[i].value;
        std::cout << "], \"status\": " << s.status << ", \"transcript\": ";
        putJson(std::cout, run.transcript);
        std::cout << "}\n";

        if (!run.drawError.empty()) {
            std::cerr << argv[1] << ": " << run.drawError << "\n";
            return 3;
        }
        if (run.status != s.status) {
            std::cerr << argv[1] << ": status " << run.status << ", the script says " << s.status
                      << "\n";
            return 4;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "thoughtsmith_typed: " << e.what() << "\n";
        return 2;
    }
}
