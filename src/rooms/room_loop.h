// The command loop every room shares, written once. A room supplies its entry actions,
// its variant of the loop (RoomStyle) and one function for its own verbs.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "io/console.h"
#include "io/parse.h"
#include "model/player.h"
#include "model/room.h"

namespace ts {

// Where a room departs from the common loop.
struct RoomStyle {
    bool removeNoise = true;       // drop "a", "the", "with", ... before the verbs see the words
    bool dropVerb = true;          // offer the shared drop verb after the room's own verbs
    std::string_view unmatched{};  // the answer to an unmatched command; empty: none
};

// Whether word is one of the choices. Inline, so that the choices' lengths are known where
// it is called and most words are told apart by their length alone.
inline bool isOneOf(std::string_view word, std::initializer_list<std::string_view> choices) {
    for (std::string_view c : choices) {
        if (word == c) return true;
    }
    return false;
}

// One visit to a room: the player, the world, this room and the current command.
class Turn {
  public:
    Turn(Player& player, RoomArray& rooms, int& roomNumber);

    Player& player;
    RoomArray& rooms;
    Room& room;  // the room being visited
    CommandWords words;
    // State that lasts for this visit only and starts at 0 on every entry (the
    // apothecary's brazier); state that must outlast a visit lives in the Room.
    int visitFlag = 0;

    std::string_view w1() const { return words.w1; }
    std::string_view w2() const { return words.w2; }
    std::string_view w3() const { return words.w3; }
    std::string_view w4() const { return words.w4; }
    Room& roomAt(int n) { return rooms[static_cast<std::size_t>(n)]; }

    // Word 1 is one of the given words.
    bool is(std::initializer_list<std::string_view> verbs) const {
        return isOneOf(words.w1, verbs);
    }
    // Prints the lines and answers true, so a verb can end with `return t.say(...)`.
    bool say(std::initializer_list<std::string_view> lines) const;
    bool say(std::string_view line) const;

    // Leaving for room `to`: the departure text, the destination's cameFrom, the room
    // number and the leave marker.
    bool leaveTo(int to, std::initializer_list<std::string_view> lines);
    // The same without touching the destination's cameFrom.
    bool leaveWithoutCameFrom(int to, std::initializer_list<std::string_view> lines);
    // Ends the game loop (quit).
    void quit();
    bool leaving() const { return leave_; }

    // The spell named after "cast": word 2, or words 2 and 3 joined by one blank.
    std::string spellName() const;
    // Casts through the Player; true when the spell was cast and paid for.
    bool cast(std::string_view name);

    // The shared drop verb: when word 1 is "drop", one unit of the item named by word 2
    // moves from the player to this room. Answers whether word 1 was "drop".
    bool dropVerb();

  private:
    int& roomNumber_;
    bool leave_ = false;
};

using RoomVerbs = bool (*)(Turn& t);
using RoomEntry = void (*)(Turn& t);

// Runs the entry actions once, then the command loop until the player leaves or quits.
void runRoom(Player& player, RoomArray& rooms, int& roomNumber, const RoomStyle& style,
             RoomEntry entry, RoomVerbs verbs);

}  // namespace ts
