// Fighting battles in process: a player of a chosen circle, a console over strings and
// planned random draws.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "io/console.h"
#include "model/player.h"
#include "session.h"

namespace ts::test {

struct Fight {
    std::string output;
    bool ended = false;  // the run ended (a death, or input ran out) instead of returning
    int status = -1;
    std::vector<Draw> asked;  // every draw made, in order
};

// A fresh wytch of the circle with its four starting spells.
struct Wytch {
    explicit Wytch(int circle) : player(kStartEssence, kStartLife) { startCircle(player, circle); }
    Player player;
};

// Runs `action` on a console reading `input`, with exactly `draws` planned (PlannedDraws:
// a draw beyond the plan or outside its range throws, and values left over fail the test).
// Each range asked for is noted, so tests can check where every number came from.
inline Fight fight(std::string_view input, std::vector<int> draws,
                   const std::function<void()>& action) {
    std::istringstream in{std::string(input)};
    std::ostringstream out;
    Fight f;
    {
        PlannedDraws planned(std::move(draws));
        Console console(in, out);
        ConsoleBinding binding(console);
        try {
            action();
        } catch (const GameOver& over) {
            f.ended = true;
            f.status = over.status;
        }
        console.flush();
        f.asked = planned.asked();
    }
    f.output = out.str();
    return f;
}

// The status box and the battle menu up to its prompt.
inline std::string statusBox(int life, int essence, std::string_view monster, int monsterLife,
                             int monsterEssence) {
    const std::string rule(54, '-');
    return lines({"",
                  rule,
                  " Thessaline            | " + std::string(monster),
                  rule,
                  " LP : " + std::to_string(life) +
                      "                  LP : " + std::to_string(monsterLife),
                  " EP : " + std::to_string(essence) +
                      "                  EP : " + std::to_string(monsterEssence),
                  rule,
                  "",
                  "1. Attack ",
                  "2. Cast a spell"}) +
           "> ";
}

// The battle spell box listing the given names, up to its prompt.
inline std::string spellBox(std::initializer_list<std::string_view> names) {
    std::string box = lines({"-----------------------------",
                             "| Spells                    |",
                             "-----------------------------"});
    for (std::string_view name : names) box += " " + std::string(name) + "\n";
    return box + "\nCast which spell > ";
}

inline const std::string kBattleDeath = lines({
    "You have been slain in battle, and you are now quite dead.",
    "Deceased, departed, pushing up daisies, an ex-wytch.",
    "No spell in any of the four Circles will mend that.",
    "Thank you for playing Thoughtsmith.",
    "May you have more success in your next adventure.",
    "",
    "Press ENTER to exit.",
});

inline std::string victory(std::string_view monster) {
    return lines({"",
                  "The " + std::string(monster) + " cries out and dies as you",
                  "make your final strike."});
}

}  // namespace ts::test
