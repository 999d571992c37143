// The first floor's north hallway, whose warded door opens only to the next number of a
// sequence, and the treasury behind it, where Thessaline's lost possessions wait.
#include <initializer_list>
#include <string>
#include <string_view>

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
using namespace state::treasury;

// ---- North hallway ----

void describeNorthHallway() {
    say({"1st floor - north hallway",
         "",
         "This is another long hallway, stretching from east to west.",
         "A single door leads off to the north."});
}

// The lock is the one door state this group tests, so movement, the look reply and the puzzle all
// agree by going through this call. Nothing here asks whether the door stands open.
bool doorLocked(const Turn& t) {
    return t.room.isLocked(kTreasuryDoor);
}

// The sign is in a strange script. A player who never learned Translate also gets the
// spell query's own empty line first.
bool readSign(Turn& t) {
    if (t.player.isSpellActive(spell::kTranslate) != 0) return t.say("The sign says: TREASURY.");
    return t.say("You cannot read the strange script.");
}

// While the lock is on, the player gets a message and stays in the hallway; leaveTo is reached
// once the lock is off.
bool goNorth(Turn& t) {
    if (doorLocked(t)) {
        return t.say(text::kOpenTheDoorFirst);
    }
    return t.leaveTo(room::kTreasury, {"You enter into the treasury."});
}

// The reply about the door depends on the lock, the ones about the wall and the corridor do not. A
// noun that matches nothing, or a bare "look", falls through to the full description.
bool lookInNorthHallway(Turn& t) {
    std::string_view what = t.w2();
    if (isOneOf(what, {"corridor", "hall"})) {
        return t.say(text::kPlainCorridor);
    }
    if (isOneOf(what, {"door", "doors"})) {
        if (!doorLocked(t)) return t.say("The door is wide open.");
        return t.say({"It is a simple door, except it has no visible means of",
                      "opening it.  There is a sign above the door."});
    }
    if (what == "wall") return t.say("You see a sign on the wall above the door.");
    if (what == "sign") return readSign(t);
    describeNorthHallway();  // no fresh encounter roll
    return true;
}

// One entry may serve several spells, as "sense" and "history" show. The entries hold reply text
// and nothing that touches the lock, so a spell cast here leaves the door to tryPuzzleLock.
const Reply kNorthHallwaySpells[] = {
    {{"unlock"}, {"Your spell isn't strong enough to break the door's", "puzzle lock."}},
    {{"translate"}, text::kTranslateCast},
    {{"sense", "history"},
     {"You Sense that there is a strong ward surrounding this",
      "door and it won't be opened by simple magic spells."}},
    {{"mental key"},
     {"The ward around the door keeps you from clearly",
      "understanding how the lock works, but it seems to work",
      "off a sequence or pattern of numbers."}},
};

bool castInNorthHallway(Turn& t) {
    return castWith(t, kNorthHallwaySpells, text::kNoUseForSpell);
}

// The text in shown is printed as it stands, blank included, and next is the number the player's
// answer is compared with.
struct Sequence {
    std::string_view shown;
    int next;
};

// In the second entry each number from the third on is the sum of the two before it, so 8 + 13
// gives 21. A new entry is never drawn until the range in tryPuzzleLock grows with the table.
constexpr Sequence kSequences[] = {
    {"1, 2, 3, 5, 7, 11, 13, 17, 23, 29, ____", 31},
    {"1, 1, 2, 3, 5, 8, 13, ____", 21},
};

// The door shows one of two sequences, drawn afresh on every try; the next number opens
// it. Wrong answers cost nothing.
bool tryPuzzleLock(Turn& t) {
    // Opening or unlocking anything but the door ends here without text, yet counts as handled, so
    // no sequence is drawn.
    if (!isOneOf(t.w2(), {"door", "doors"})) return true;
    // This test comes before the draw, so a solved door is not asked about again.
    if (!doorLocked(t)) {
        return t.say({"Are you blind, or just dumb?",
                      "You have already solved this puzzle.",
                      "The door is already open."});
    }
    t.say({"You see a series of numbers which act as a puzzle lock on the",
           "door.  You must determine the next number to open the door.",
           ""});
    // The draw counts from 1 and the array from 0: a draw of 2 picks index 1, whose answer is 21.
    const Sequence& sequence = kSequences[static_cast<std::size_t>(randomInRange(1, 2) - 1)];
    t.say(sequence.shown);
    write("> ");
    int answer = 0;
    // Input that does not read as a number gets the same reply as a wrong number. The read comes
    // first, so the starting 0 in answer is not compared after a failed read.
    if (!readNumberLine(answer) || answer != sequence.next) {
        return t.say("The door remains very closed and very locked.");
    }
    t.say("The door unlocks and swings open.");
    // Locked and open are set separately. Clearing the lock is what lets goNorth pass; opening the
    // door as well keeps the room's state in step with the message just printed.
    t.room.unlock(kTreasuryDoor);
    t.room.open(kTreasuryDoor);
    return true;
}

// Returning true marks the command as dealt with, even where nothing was printed; false hands it
// back to the caller. "up" is not listed here, so it comes back as false.
bool northHallwayVerbs(Turn& t) {
    if (t.is({"s", "south"})) return t.say("You cannot go in that direction.");
    if (t.is({"d", "down"})) return t.say("You can't go in that direction either.");
    if (t.is({"n", "north"})) return goNorth(t);
    if (t.is({"e", "east"}))
        return t.leaveTo(room::kFirstFloorEastHallway, {"You walk down the hallway."});
    if (t.is({"w", "west"})) {
        return t.leaveTo(room::kFirstFloorWestHallway, text::kWalkWest);
    }
    if (t.is({"look"})) return lookInNorthHallway(t);
    if (t.is({"cast"})) return castInNorthHallway(t);
    if (t.is({"open", "unlock"})) return tryPuzzleLock(t);
    if (t.is({"read"})) {
        if (t.w2() == "sign") return readSign(t);
        return t.say("What are you trying to read?");
    }
    if (t.is({"get"})) {
        if (t.w2() != "sign") return true;
        return t.say("What, are you one of those perverse sign-thieves or something?!");
    }
    return false;
}

// ---- Treasury ----

// What the world set-up stored here, in the order "take stuff" hands it back.
constexpr std::string_view kLostPossessions[] = {
    "tinderbox", "staff", "healing potion", "essence potion"};

// Taking the room instead of the turn lets arrival and a later look share this text. The heading
// for the lost items is left out once the room is empty.
void describeTreasury(const Room& treasury) {
    say({"Treasury",
         "",
         "As you would expect of a treasury, this room holds a mass",
         "of wealth and artifacts."});
    if (treasury.itemTotal() > 0) {
        say("Your lost items are stored here.  You see:");
        treasury.showItems();
    }
}

// There is no check here that the room holds the item. Callers must ask hasItem first, or the
// player would gain something that was not there.
void moveToPlayer(Turn& t, std::string_view item) {
    t.player.addItem(item, 1);
    t.room.removeItem(item);
}

bool lookInTreasury(const Turn& t) {
    std::string_view what = t.w2();
    if (isOneOf(what, {"ground", "floor"})) {
        t.say("You look on the ground and see:");
        t.room.showItems();
        return true;
    }
    // The empty string stands for a bare "look". Any other unmatched noun prints nothing but still
    // counts as handled.
    if (isOneOf(what, {"room", "treasury", ""})) describeTreasury(t.room);
    return true;
}

bool takeStuff(Turn& t) {
    // The total must be read before the loop below moves things out; afterwards a successful
    // pick-up could be answered with "nothing else of importance".
    if (t.room.itemTotal() > 0) {
        t.say({"You retrieve your lost possessions.  You now have your",
               "staff, tinderbox, healing potion, and essence potion back."});
    } else {
        t.say({"There is nothing else of importance here for you to", "retrieve.  Time to go."});
    }
    // Possessions already taken one by one are skipped, so none is handed out twice. Other things
    // dropped in the room stay, because the loop walks the fixed list and not the room's contents.
    for (std::string_view item : kLostPossessions) {
        if (t.room.hasItem(item)) moveToPlayer(t, item);
    }
    return true;
}

// Callers have already seen "potion" as the third word, so the second word is the kind: "get
// healing potion" arrives with "healing", while the room stores the item under its full name.
bool takePotion(Turn& t) {
    if (t.w2() == "healing") {
        if (!t.room.hasItem("healing potion")) return t.say("There are no healing potions here.");
        moveToPlayer(t, "healing potion");
        return t.say("You retrieve the healing potion.");
    }
    if (t.w2() == "essence") {
        if (!t.room.hasItem("essence potion")) return t.say("There are no essence potions here.");
        moveToPlayer(t, "essence potion");
        return t.say("You retrieve the essence potion.");
    }
    return t.say("What type of potion are you trying to take?");
}

bool takeInTreasury(Turn& t) {
    std::string_view what = t.w2();
    if (isOneOf(what, {"money", "gold", "treasure"})) {
        return t.say({"The money is tempting, but money is never used in this",
                      "demo.  You won't be needing it, so you leave the treasure",
                      "where it is."});
    }
    if (what == "stuff") return takeStuff(t);
    if (what == "potion") return t.say("Which type of potion are you trying to take?");
    // Two-word names have to be caught before the lookup below, which tries the second word alone:
    // for "get essence potion" that is "essence", not the stored "essence potion".
    if (t.w3() == "potion") return takePotion(t);
    // Anything else lying here, the player's own dropped things included, by its exact name.
    if (t.room.hasItem(what)) {
        moveToPlayer(t, what);
        return true;
    }
    return t.say("What are you trying to get?");
}

bool treasuryVerbs(Turn& t) {
    if (t.is({"s", "south"}))
        return t.leaveTo(room::kFirstFloorNorthHallway, {"You leave the treasury."});
    if (t.is({"n", "north", "e", "east", "w", "west"})) {
        return t.say(text::kNoWay);
    }
    if (t.is({"look"})) return lookInTreasury(t);
    if (t.is({"cast"})) {
        t.cast(t.spellName());  // nothing here answers a spell; the cost is still paid
        return true;
    }
    if (t.is({"get", "take"})) return takeInTreasury(t);
    return false;
}

}  // namespace

// The description is passed as a template argument for use on arrival, while a later look calls it
// directly.
void firstFloorNorthHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(player, rooms, roomNumber, {}, enterHallway<describeNorthHallway>, northHallwayVerbs);
}

// The lambda captures nothing and takes the room from the turn, so the description reflects what
// lies there at that moment.
void treasury(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(
        player,
        rooms,
        roomNumber,
        RoomStyle{},
        [](Turn& t) { describeTreasury(t.room); },
        treasuryVerbs);
}

}  // namespace ts
