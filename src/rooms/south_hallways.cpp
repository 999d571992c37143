// Rooms 8 and 9, the two ends of the temple's main staircase: the second floor's south
// hallway by the library door, and the first floor's south hallway with the double doors
// that open only for the name of the Great Being.
#include <initializer_list>
#include <string>
#include <string_view>

#include "combat/combat.h"
#include "io/console.h"
#include "model/room_numbers.h"
#include "model/room_state.h"
#include "model/spells.h"
#include "rooms/replies.h"
#include "rooms/room_loop.h"
#include "rooms/rooms.h"
#include "rooms/shared_actions.h"
#include "rooms/shared_texts.h"

namespace ts {

namespace {

// This group's flags and exit slots, named in model/room_state.h for the set-up too.
using namespace state::south_hallways;

// Room 8, at the bottom of the stairs.

void describeRoom8(Turn& t) {
    t.say({"2nd floor - south hallway ",
           "",
           "You stand in a corridor running east to west, at the bottom of",
           "a flight of stairs that lead up to the first floor.  To the",
           "north is a door with a sign hanging over it."});
}

void enterRoom8(Turn& t) {
    coolBoilingWater(t);
    describeRoom8(t);
    runEncounter(t.player, kRandomEncounter);
}

bool readLibrarySign(Turn& t) {
    if (t.player.isSpellActive(spell::kTranslate) != 0) {
        return t.say({"With the aid of your Translate spell, you are able to",
                      "read the sign.  It says 'LIBRARY'."});
    }
    return t.say({"The sign is covered in a strange script that is unfamiliar",
                  "to you.  You stare at it a while longer, but you cannot make",
                  "out what it says."});
}

bool lookInRoom8(Turn& t) {
    std::string_view what = t.w2();
    if (what == "sign") return readLibrarySign(t);
    if (isOneOf(what, {"corridor", "hall"})) return t.say(text::kPlainCorridor);
    if (isOneOf(what, {"door", "doors"})) {
        return t.say({"It is a plain wooden door which looks nothing out of the",
                      "ordinary.  You test the handle and find that the door is",
                      "unlocked."});
    }
    // The room, or anything else: the description again, without cooling or encounter.
    describeRoom8(t);
    return true;
}

const Reply kRoom8Spells[] = {
    {{"translate"}, text::kTranslateCast},
    {{"sense", "history"}, {"You sense nothing inherently strange about this place."}},
};

bool castInRoom8(Turn& t) {
    return castWith(t, kRoom8Spells, text::kNoUseForSpell);
}

bool room8Verbs(Turn& t) {
    if (t.is({"s", "south"}))
        return t.leaveTo(room::kFirstFloorSouthHallway, {"You ascend the stairs to the dungeon."});
    if (t.is({"u", "up"})) {
        return t.leaveTo(room::kFirstFloorSouthHallway,
                         {"You ascend the stairs to the first floor of the temple."});
    }
    if (t.is({"n", "north"}))
        return t.leaveTo(room::kLibrary, {"You open the door and enter the room."});
    if (t.is({"e", "east"})) {
        return t.leaveTo(room::kSecondFloorEastHallway,
                         {"You walk down the hallway to the east.", ""});
    }
    if (t.is({"w", "west"})) {
        return t.leaveTo(room::kSecondFloorWestHallway, text::kWalkWest);
    }
    if (t.is({"look"})) return lookInRoom8(t);
    if (t.is({"cast"})) return castInRoom8(t);
    if (t.is({"read"})) return t.w2() != "sign" || readLibrarySign(t);
    return false;
}

// Room 9, at the top of the stairs.

void describeRoom9(Turn& t) {
    t.say({"1st floor - south hallway",
           "",
           "You stand in a corridor running east to west, at the top of a",
           "flight of stairs that lead down to the second floor.  To the",
           "north stands a set of large double doors."});
}

void enterRoom9(Turn& t) {
    describeRoom9(t);
    runEncounter(t.player, kRandomEncounter);
}

bool doorsLocked(Turn& t) {
    return t.room.isLocked(kDoubleDoors);
}

// The doors ask for the Great Being's name, every time, open or not. The name is
// taken as typed: only its two accepted spellings open them.
bool askForTheName(Turn& t) {
    t.say({"A voice intones inside your head: 'What is the name of The", "Great Being?'"});
    write("> ");
    const std::string name = readWordAnswer();
    if (name == "oruvane" || name == "Oruvane") {
        t.say({"The voice again intones: 'You are correct, Believer.'",
               "The door then swings open by itself."});
        t.room.unlock(kDoubleDoors);
        t.room.open(kDoubleDoors);
        return true;
    }
    // The line is finished by the outcome; a player who does not know Psychic Block at
    // all gets the empty line of the spell query in between.
    write("A piercing shriek runs through your mind.  The Psychic ");
    if (t.player.isSpellActive(spell::kPsychicBlock) != 0) {
        t.say({"Blast has caused you to lose only 2 Life Points.",
               "You are thankful your Psychic Block spell helped to",
               "reduce some of the force of the attack."});
        t.player.changeLife(-2);
    } else {
        t.say("Blast has caused you to lose 5 Life Points.");
        t.player.changeLife(-5);
    }
    return true;
}

bool lookInRoom9(Turn& t) {
    std::string_view what = t.w2();
    if (isOneOf(what, {"corridor", "hall"})) return t.say(text::kPlainCorridor);
    if (isOneOf(what, {"door", "doors"})) {
        if (doorsLocked(t)) {
            return t.say({"There are a large set of closed double doors in front of you",
                          "with a large insignia is engraved into the door."});
        }
        return t.say({"There are a large set of double doors swung open wide in", "front of you."});
    }
    if (isOneOf(what, {"insignia", "symbol"})) {
        if (!historyBookRead(t.rooms)) {
            return t.say(
                {"This is the same strange symbol you've seen in other", "parts of the temple."});
        }
        return t.say("This strange Q-shaped symbol is the symbol of Oruvane.");
    }
    // The room, or anything else: the description again, without an encounter.
    describeRoom9(t);
    return true;
}

const Reply kRoom9Spells[] = {
    {{"translate"}, text::kTranslateCast},
    {{"sense"}, {"You Sense a great deal of latent energies radiating from", "the double doors."}},
    {{"psychic block"}, {"Your spell prepares you to block off any psychic attacks."}},
};

bool castInRoom9(Turn& t) {
    return castWith(t, kRoom9Spells, text::kNoUseForSpell);
}

bool room9Verbs(Turn& t) {
    if (t.is({"s", "south"})) {
        return t.leaveTo(room::kSecondFloorSouthHallway,
                         {"You descend the stairs to the lower level."});
    }
    if (t.is({"d", "down"})) {
        return t.leaveTo(room::kSecondFloorSouthHallway,
                         {"You descend the stairs to the second floor of the temple."});
    }
    if (t.is({"n", "north"})) {
        if (doorsLocked(t)) {
            return t.say(text::kOpenTheDoorFirst);
        }
        return t.leaveTo(room::kCeremonialCentre,
                         {"Taking a deep breath, you walk through the double doors."});
    }
    if (t.is({"e", "east"})) {
        return t.leaveTo(room::kFirstFloorEastHallway, {"You walk down the hallway to the east."});
    }
    if (t.is({"w", "west"})) {
        return t.leaveTo(room::kFirstFloorWestHallway, text::kWalkWest);
    }
    if (t.is({"look"})) return lookInRoom9(t);
    if (t.is({"cast"})) return castInRoom9(t);
    if (t.is({"open"})) return !isOneOf(t.w2(), {"door", "doors"}) || askForTheName(t);
    return false;
}

}  // namespace

void secondFloorSouthHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(player, rooms, roomNumber, RoomStyle{}, enterRoom8, room8Verbs);
}

void firstFloorSouthHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(player, rooms, roomNumber, RoomStyle{}, enterRoom9, room9Verbs);
}

}  // namespace ts
