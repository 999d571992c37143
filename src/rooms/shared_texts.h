// Replies that several rooms print word for word, written once.
#pragma once

#include <string_view>

#include "rooms/replies.h"

namespace ts::text {

inline constexpr std::string_view kNoWay = "You can't go in that direction.";

// The look at a plain east-west hallway.
inline const Lines kPlainCorridor = {
    "It is a fairly ordinary and dull, stone corridor running",
    "in an east to west direction.",
};

// Translate cast where there is something to read.
inline const Lines kTranslateCast = {
    "You cast the Translate spell.  You now have the",
    "ability to read strange and foreign languages.",
};

// A spell that does nothing in the room; its cost is paid all the same.
inline const Lines kNoUseForSpell = {
    "While there is no use for your spell here, you do",
    "get in some practice.",
};
// The same with a blank after "do", as the dungeon cell and the north hallway print it.
inline const Lines kNoUseForSpellBlank = {
    "While there is no use for your spell here, you do ",
    "get in some practice.",
};

// Trying to walk through a locked door.
inline const Lines kOpenTheDoorFirst = {
    "You will have to open the door first before you can go",
    "in that direction.",
};

inline const Lines kWalkWest = {"You walk down the hallway to the west.", ""};

}  // namespace ts::text
