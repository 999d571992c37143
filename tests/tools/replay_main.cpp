// thoughtsmith_replay: runs a session script through the game with its planned draws.
//   thoughtsmith_replay SCRIPT          plays it on this process's standard output and
//                                       exits with the game's status (used under valgrind)
//   thoughtsmith_replay --seed SCRIPT OUT   writes the script as a fuzzer input to OUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "game/game.h"
#include "io/console.h"
#include "script.h"

int main(int argc, char** argv) {
    try {
        if (argc == 4 && std::string(argv[1]) == "--seed") {
            ts::test::Script s = ts::test::loadScript(argv[2]);
            if (s.draws.size() > 255) throw std::runtime_error("too many draws for a seed");
            std::ofstream out(argv[3], std::ios::binary);
            out.put(static_cast<char>(s.draws.size()));
            for (int d : s.draws) out.put(static_cast<char>(d));
            out << s.input;
            return out ? 0 : 2;
        }
        if (argc != 2) {
            std::cerr << "usage: thoughtsmith_replay SCRIPT | --seed SCRIPT OUT\n";
            return 2;
        }
        ts::test::Script s = ts::test::loadScript(argv[1]);
        std::size_t next = 0;
        bool unplanned = false;
        ts::setDrawHook([&](int lo, int) {
            if (next >= s.draws.size()) {
                unplanned = true;
                return lo;
            }
            return s.draws[next++];
        });
        std::istringstream in(s.input);
        int status = 0;
        {
            ts::Console console(in, std::cout);
            status = ts::runGame(console);
        }
        if (unplanned || next != s.draws.size()) {
            std::cerr << "the script's draws do not match the game's\n";
            return 3;
        }
        return status == s.status ? 0 : 4;
    } catch (const std::exception& e) {
        std::cerr << "thoughtsmith_replay: " << e.what() << "\n";
        return 2;
    }
}
