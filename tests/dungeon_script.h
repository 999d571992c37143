// Scripted visits to the dungeon rooms: commands in, one reply per command out, each
// reply checked line by line against a pattern.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "session.h"

namespace ts::test {

// The lines of one reply. A line "*" stands for any non-empty line (a passage the game
// words freely); "*text" for any line that ends with text; every other line is exact.
using Pattern = std::vector<std::string>;

Pattern text(std::initializer_list<std::string_view> exactLines);
Pattern any(int n);
Pattern operator+(Pattern a, const Pattern& b);

// The descriptions, as the players sees them on entry and on looking.
Pattern darkCell();
Pattern litCell();
Pattern hallway();
Pattern hallwayWithKey();
Pattern tunnelRoom();

struct Exchange {
    std::string command;
    Pattern reply;
};

// The command lines of a script, each ended by a line break.
std::string inputOf(const std::vector<Exchange>& script);

::testing::AssertionResult matches(const std::string& reply, const Pattern& pattern);

// The entry text matches `entry` and each command's reply matches its pattern.
::testing::AssertionResult followsScript(const std::string& output, const Pattern& entry,
                                         const std::vector<Exchange>& script);

// One visit to `room` of the world: only its handler runs, so the room the player leaves
// for is not entered. No random draw may be made.
Session visit(World& w, int room, std::string_view input);

}  // namespace ts::test
