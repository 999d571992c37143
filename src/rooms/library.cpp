// Room 2, the second floor's north hallway at the top of the dungeon stairs, and room 3,
// the library behind its south door.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "combat/combat.h"
#include "model/player.h"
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
using namespace state::library;

// ---------------------------------------------------------------------------
// Room 2: 2nd floor - north hallway

void describeNorthHallway() {
    // Printed on entry and again by a look whose second word matches nothing, so the wording has
    // to suit a player who has been standing here for a while as well as one who has just arrived.
    say({"2nd floor - north hallway",
         "",
         "You stand in a stone corridor which runs from east to west,",
         "at the top of a flight of stairs leading down to the dungeon.",
         "To the south is a door with a sign hung over it."});
}

// The encounter comes last, so the room text is already on screen when it starts. Moving it up
// would let the encounter run before the player has been told where they are.
void enterNorthHallway(Turn& t) {
    coolBoilingWater(t);
    describeNorthHallway();
    runEncounter(t.player, kRandomEncounter);
}

// The sign over the library door. Looking and reading differ only in a trailing blank
// on the first readable line.
bool libraryDoorSign(Turn& t, std::string_view firstReadableLine) {
    // The caller supplies the first half of the readable sentence and the second line completes
    // it. Without Translate that argument goes unused. Both branches hand back the result of
    // t.say, so callers can return this function's result directly.
    if (t.player.isSpellActive(spell::kTranslate) != 0) {
        return t.say({firstReadableLine, "read the sign.  It says 'LIBRARY'."});
    }
    return t.say({"The sign is written in a strange script which is ",
                  "unfamiliar to you.  You stare at the sign awhile longer",
                  "but you cannot discern what it says."});
}

// Compares the second word with whole words, one group after another. Anything left over, a
// missing word included, repeats the room description, so a look here is answered whatever its
// noun.
bool lookInNorthHallway(Turn& t) {
    std::string_view what = t.w2();
    if (what == "sign") {
        return libraryDoorSign(t, "With the aid of your Translate spell, you are able to ");
    }
    if (isOneOf(what, {"corridor", "hall"})) {
        return t.say(text::kPlainCorridor);
    }
    if (isOneOf(what, {"door", "doors"})) {
        return t.say({"It is a set of wooden double doors which look nothing out",
                      "of the ordinary.  You try the handle and find that the",
                      "doors are unlocked."});
    }
    describeNorthHallway();
    return true;
}

// A row holds the words it answers to, then the lines to print. A row may also name a function as
// a third entry, as the library's table of looks does.
const Reply kNorthHallwaySpells[] = {
    {{"translate"},
     {"You cast the Translate spell.  You now have the ",
      "ability to read strange and foreign languages."}},
};

bool castInNorthHallway(Turn& t) {
    // The last argument is the answer for a spell that has no row in the table.
    return castWith(t, kNorthHallwaySpells, text::kNoUseForSpellBlank);
}

// Returning true means the command was dealt with, even where nothing was printed. Returning false
// tells runRoom that no verb here matched. A new verb must keep to this, or a handled command
// would be reported as unknown.
bool northHallwayVerbs(Turn& t) {
    // North and down are the same exit: the staircase leaves from the north side, so all four
    // words lead to the dungeon.
    if (t.is({"n", "north", "d", "down"})) {
        return t.leaveTo(room::kDungeonHallway, {"You descend the stairs to the dungeon."});
    }
    if (t.is({"e", "east"}))
        return t.leaveTo(room::kSecondFloorEastHallway, {"You walk down the hallway.", ""});
    if (t.is({"w", "west"})) {
        return t.leaveTo(room::kSecondFloorWestHallway, text::kWalkWest);
    }
    if (t.is({"s", "south"}))
        return t.leaveTo(room::kLibrary, {"You open the door and enter the room."});
    if (t.is({"look"})) return lookInNorthHallway(t);
    if (t.is({"cast"})) return castInNorthHallway(t);
    if (t.is({"read"})) {
        if (t.w2() == "sign") {
            return libraryDoorSign(t, "With the aid of your Translate spell, you are able to");
        }
        return true;  // nothing else here to read; no reply
    }
    return false;
}

// ---------------------------------------------------------------------------
// Room 3: Library

void describeLibrary() {
    say({"Library",
         "",
         "This musty old library is cluttered with a long table and",
         "shelves piled high with books, scrolls and parchments.  Near",
         "the centre of the room stands a pedestal, upon which lies a",
         "large, open book.  There are doors at the north and south",
         "ends of the library."});
}

// Gives describeLibrary, which takes no arguments, the Turn parameter that an entry function
// passed to runRoom has. Unlike the hallway, the library starts no encounter on entry.
void enterLibrary(Turn&) {
    describeLibrary();
}

// Reading the history book, by "look book" or "read book". It can be read again and again;
// the first reading is what later rooms remember.
bool readHistoryBook(Turn& t) {
    t.say({"You step up to the pedestal and look over the large book.",
           "To your surprise, it is written in a language which you",
           "understand.  Its worn leather cover bears the title",
           "'The History of Oruvane', and beneath the title is a strange",
           "symbol which looks like an intricate capital Q.  You open",
           "the book to its first page and begin to read what it has",
           "to tell.",
           "",
           "Oruvane, the Great Being, had existed for so long that he/she",
           "had forgotten the beginning of his/her own existence.  In the",
           "end Oruvane could no longer remain whole, and in a panicky",
           "rage the Great Being split into two entities.  The first was",
           "Selenthe, the benevolent, beautiful and feminine part of",
           "Oruvane.  The second was Vorhaddin, her opposite in every way.",
           "Selenthe and Vorhaddin became the leaders of Good and Evil,",
           "later known as the gods or Immortals, and they commanded the",
           "mortals of the world of Kalvestra."});
    // Kept on the library's own room state, not on the player. A second reading writes the same 1
    // again, so rereading needs no guard. The temple with statues asks historyBookRead before it
    // explains its Q-shaped symbol.
    t.room.setFlag(kBookRead, 1);
    return true;
}

// The books' look depends on Translate.
bool lookAtBooks(Turn& t) {
    // Translate changes only the wording. Both answers point to the book on the pedestal, which
    // can be read without the spell, so a player who lacks it is not held up here.
    if (t.player.isSpellActive(spell::kTranslate) != 0) {
        return t.say({"Even with the aid of your Translate spell, you can only read",
                      "about half of the languages these books are written in.",
                      "Still, the wealth of knowledge gathered on these shelves is",
                      "amazing: histories, herbals, treatises on the magical arts",
                      "and much more.  Yet none of it holds your interest for long,",
                      "except for the large book which lies open upon the",
                      "pedestal."});
    }
    return t.say({"Most of the books are written in languages which you cannot",
                  "read, so they are of little use to you.  The large book",
                  "which lies open upon the pedestal, however, catches your",
                  "attention."});
}

// "book" and "books" need separate rows. The singular runs readHistoryBook and sets the flag,
// while the plural just describes the shelves; merging them would mark the history as read after a
// glance at the shelves. Rows with an empty text leave the printing to their function.
const Reply kLibraryLooks[] = {
    {{"pedestal"}, {"There is a large book laying upon the pedestal."}},
    {{"book"}, {}, readHistoryBook},
    {{"books"}, {}, lookAtBooks},
    {{"scroll", "scrolls", "parchment", "parchments"},
     {"In one corner stands a bookshelf whose shelves cross in a",
      "diagonal thatch pattern, forming diamond-shaped holes.  In",
      "each of the holes lies a rolled-up scroll or piece of",
      "parchment."}},
    {{"shelf", "shelves"}, {"The shelves are stacked with many dusty scrolls and books."}},
    {{"chair", "bench"},
     {"It is a fairly ordinary bench next to the table.  Through your",
      "ingenuity, you surmised that people once used to sit on it."}},
    {{"table"},
     {"A table...you've seen one of these before, so it's nothing new.",
      "An old, dust-smeared bench is next to the table."}},
};

bool lookInLibrary(Turn& t) {
    // findReply yields a null pointer when no row matches, and the room description follows. "look
    // book" finds a row whose function does the work, so it has the same effect as "read book";
    // "look lamp" finds none and shows the library again.
    if (const Reply* look = findReply(kLibraryLooks, t.w2())) return give(t, *look);
    describeLibrary();
    return true;
}

bool readInLibrary(Turn& t) {
    std::string_view what = t.w2();
    if (what == "book") return readHistoryBook(t);
    if (what == "books") {
        return t.say({"It would take you years to even try and read all of the books",
                      "in this library.  Try reading the book on the pedestal instead",
                      "(hint...hint)."});
    }
    if (isOneOf(what, {"scroll", "scrolls"})) {
        // Reading a scroll teaches nothing here. The spell is learned in takeLibraryScroll, which
        // reads the scroll as part of taking it, so this answer sends the player to that verb.
        return t.say("Try taking a scroll first before reading it.");
    }
    return t.say("What are you trying to read?");
}

// These rows supply text only. Whether the books turn readable depends on the player's active
// spells, which lookAtBooks queries, and not on this table.
const Reply kLibrarySpells[] = {
    {{"sense"},
     {"Your spell tells you that, like many others in this temple,",
      "this room has not been used for many years.  The thick dust",
      "which covers everything here bears witness to that."}},
    {{"history"},
     {"Images flood your mind of cloaked monks or scholars who, ages",
      "ago, sat in this very room and studied the history of the",
      "world of Kalvestra and the magical arts."}},
    {{"translate"}, {"You cast the Translate spell."}},
};

// Any other spell is of no use here and gets no reply; the Essence stays spent.
bool castInLibrary(Turn& t) {
    return castWith(t, kLibrarySpells, {});
}

// The spell the library's scroll teaches, by circle (Sorcery, Elementalism, Thoughtcraft,
// Spirit).
constexpr std::array<Spell, 4> kScrollSpells = {
    spell::kAcidBurn, spell::kFireWind, spell::kPsychicBlast, spell::kDrain};

bool takeLibraryScroll(Turn& t) {
    // This test must come before the lesson. Each lesson takes a scroll out of the room's stock,
    // and once none is left the player gets this answer instead of being taught again.
    if (t.room.hasItem("scroll") == 0) {
        return t.say({"You look through the scrolls, but you don't find anything",
                      "which might be of use to you."});
    }
    // Circles count from 1 and the array from 0, hence the subtraction: circle 1 takes index 0,
    // Acid Burn, and circle 4 takes index 3, Drain. A circle of 0 would wrap to a huge index, and
    // at() would throw instead of reading outside the array. A new circle needs its own entry in
    // kScrollSpells.
    const Spell& taught = kScrollSpells.at(static_cast<std::size_t>(t.player.circle() - 1));
    // Held in a named string so that its characters stay alive until the t.say call below has
    // finished with them.
    const std::string lastLine =
        "the scroll and read it.  You now know the " + std::string(taught.name) + " spell.";
    t.say({"You search among the piles of stacked scrolls, and ",
           "come upon one which you might find useful.  You take",
           lastLine});
    t.player.learnSpell(taught);
    t.room.removeItem("scroll");  // read on the spot; it never reaches the inventory
    return true;
}

// Only "scroll" changes anything; the other nouns get a refusal and leave room and player as they
// were. Words are compared whole, so "book" and "books" reach different answers, and an unlisted
// or missing noun gets the closing question.
bool takeInLibrary(Turn& t) {
    std::string_view what = t.w2();
    if (what == "scroll") return takeLibraryScroll(t);
    if (what == "book") {
        return t.say({"The book might prove useful to you, but it is far too heavy",
                      "and bulky to carry around.  You will have to settle for",
                      "reading it instead."});
    }
    if (what == "books") {
        // The noun is a view, so it is copied into a string before being joined. In this branch it
        // can only be "books", which gives "You cannot take the books.  They are not yours."
        const std::string line =
            "You cannot take the " + std::string(what) + ".  They are not yours.";
        return t.say({line, "But you can try and read them instead."});
    }
    if (what == "pedestal") {
        return t.say({"Why would you want to carry that thing around with you?",
                      "The pedestal is perfectly fine right where it is, so you",
                      "decide to leave it alone."});
    }
    if (isOneOf(what, {"chair", "table"})) {
        return t.say({"It is much too bulky to lug around for the rest of your",
                      "adventure.  Besides, you are not going to need it where you",
                      "are headed."});
    }
    return t.say("What are you trying to take?");
}

// The two doors make the library a passage between the north and south hallways of the second
// floor. East and west are answered here as well, so that they count as handled and do not fall
// through to the final false.
bool libraryVerbs(Turn& t) {
    if (t.is({"n", "north"})) {
        return t.leaveTo(room::kSecondFloorNorthHallway,
                         {"You exit the library through the north exit."});
    }
    if (t.is({"s", "south"})) {
        return t.leaveTo(room::kSecondFloorSouthHallway,
                         {"You exit the library through the south exit."});
    }
    if (t.is({"e", "east", "w", "west"})) return t.say(text::kNoWay);
    if (t.is({"look"})) return lookInLibrary(t);
    if (t.is({"cast"})) return castInLibrary(t);
    if (t.is({"read"})) return readInLibrary(t);
    if (t.is({"get", "take"})) return takeInLibrary(t);
    // The noun is not examined, so eating anything, or nothing in particular, gets this answer.
    if (t.is({"eat"})) return t.say("Hey, you shouldn't be eating or drinking in the library!");
    if (t.is({"sit"})) {
        return t.say({"You don't have the time right now to sit.  You should be",
                      "more concerned with escaping from this place."});
    }
    if (t.is({"move"})) {
        // Checked inside the verb so that "move" is handled whatever its noun. Testing verb and
        // noun together would let "move table" fall through to the false below.
        if (isOneOf(t.w2(), {"book", "volume"})) {
            return t.say(
                "Think this is an old graphic adventure where moving books opens secret passages?");
        }
        return true;  // moving anything else gets no reply
    }
    return false;
}

}  // namespace

// Ties the hallway's entry function and verb function to the shared room loop. The room number is
// passed by reference, which is how the exit chosen inside the loop reaches the caller.
void secondFloorNorthHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(player, rooms, roomNumber, RoomStyle{}, enterNorthHallway, northHallwayVerbs);
}

void library(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(player, rooms, roomNumber, RoomStyle{}, enterLibrary, libraryVerbs);
}

}  // namespace ts
