// thoughtsmith_typed: what a player at a terminal sees when typing a session script, the
// reference the browser tests compare the page's screen with.
//   thoughtsmith_typed SCRIPT   prints, as JSON, the script's input, planned draws and exit
//                               status, and the transcript: the game's output with each
//                               typed line echoed after the prompt it answers.
// Exits 0 when the game made exactly the planned draws and ended with the script's status.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "game/game.h"
#include "io/console.h"
#include "script.h"

namespace {

// Hands over one line per read, as a typist presses ENTER, and echoes it as a terminal
// does. Never ready, so the console shows all its output before each line is typed.
class TypedInput : public ts::InputSource {
  public:
    TypedInput(std::string_view input, std::ostream& echo) : input_(input), echo_(echo) {}
    std::size_t read(char* buffer, std::size_t size) override {
        std::size_t end = input_.find('\n', next_);
        end = end == std::string_view::npos ? input_.size() : end + 1;
        std::size_t count = std::min(end - next_, size);
        input_.copy(buffer, count, next_);
        echo_.write(buffer, static_cast<std::streamsize>(count));
        next_ += count;
        return count;
    }
    bool ready() override { return false; }

  private:
    std::string_view input_;
    std::size_t next_ = 0;
    std::ostream& echo_;
};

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
        std::size_t next = 0;
        bool unplanned = false;
        ts::setDrawHook([&](int lo, int hi) {
            if (next >= s.draws.size() || s.draws[next].value < lo || s.draws[next].value > hi) {
                unplanned = true;
                return lo;
            }
            return s.draws[next++].value;
        });
        std::ostringstream screen;
        TypedInput input(s.input, screen);
        int status = 0;
        {
            ts::Console console(input, screen);
            status = ts::runGame(console);
        }

        std::cout << "{\"input\": ";
        putJson(std::cout, s.input);
        std::cout << ", \"draws\": [";
        for (std::size_t i = 0; i < s.draws.size(); ++i)
            std::cout << (i ? ", " : "") << s.draws[i].value;
        std::cout << "], \"status\": " << s.status << ", \"transcript\": ";
        putJson(std::cout, screen.str());
        std::cout << "}\n";

        if (unplanned || next != s.draws.size()) {
            std::cerr << argv[1] << ": the script's draws do not match the game's\n";
            return 3;
        }
        if (status != s.status) {
            std::cerr << argv[1] << ": status " << status << ", the script says " << s.status
                      << "\n";
            return 4;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "thoughtsmith_typed: " << e.what() << "\n";
        return 2;
    }
}
