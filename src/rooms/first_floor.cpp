// The first floor's west and east hallways and the two prayer rooms behind their
// curtains: Vorhaddin's dark shrine, which holds the amulet and chills whoever enters, and
// Selenthe's light shrine, which holds the candle and heals whoever enters or prays.
#include <initializer_list>
#include <string>
#include <string_view>

#include "io/console.h"
#include "model/room_numbers.h"
#include "rooms/replies.h"
#include "rooms/room_loop.h"
#include "rooms/rooms.h"
#include "rooms/shared_actions.h"
#include "rooms/shared_texts.h"

namespace ts {

namespace {

// The thing may follow a describing word: "look silver amulet".
bool namesThing(const Turn& t, std::string_view thing) {
    return t.w2() == thing || t.w3() == thing;
}

// ---- The two hallways ----

void describeWestHallway() {
    // Takes no Turn, because the same function is used in two ways: as the template argument of
    // enterHallway and as the plain pointer that lookInHallway calls.
    say({"1st floor - west hallway",
         "",
         "Your footsteps make a flat echo as you walk along this short",
         "corridor.  To the north and to the south, the hallway meets",
         "other halls at right angles.  Off to the west lies a doorway",
         "that is covered with a curtain."});
}

void describeEastHallway() {
    say({"1st floor - east hallway ",
         "",
         "You make your way along another short corridor.  To the north",
         "and to the south, the hallway meets other halls at right",
         "angles.  Off to the east lies a doorway that is covered with",
         "a curtain."});
}

// Shared by the compass direction and by "go door" in both hallways, so the caller must supply the
// prayer room that lies behind its own curtain.
bool slipThroughCurtain(Turn& t, int prayerRoom) {
    return t.leaveTo(prayerRoom, {"You push aside the curtain and slip inside the alcove."});
}

// "go door" is the same as walking through the curtain; "go" anywhere else is ignored.
bool goThroughDoorway(Turn& t, int prayerRoom) {
    if (isOneOf(t.w2(), {"door", "doorway"})) return slipThroughCurtain(t, prayerRoom);
    return true;
}

bool noWayUp(const Turn& t) {
    return t.say({"Up?  What do you think you are, some kind of flying",
                  "comic-book hero?  The only way up from here would be a",
                  "Flying spell, and this game doesn't offer one.  Looks like",
                  "you are out of luck."});
}

// Anything but the curtain, including a bare "look" or an unknown word, gets the description of
// the hallway whose function was passed in. The description is called directly, without going
// through enterHallway again.
bool lookInHallway(const Turn& t, void (*describe)()) {
    if (t.w2() == "curtain") return t.say("You see a heavy curtain covering the doorway.");
    describe();
    return true;
}

bool moveCurtain(const Turn& t) {
    // Moving the curtain gives a glimpse and nothing more. No state is kept, and the doorway can
    // be used whether or not this was done.
    if (t.w2() != "curtain") return true;
    return t.say({"You move the curtain and take a look behind it to see",
                  "an altar in a small prayer room."});
}

bool westHallwayVerbs(Turn& t) {
    // The empty list means that no parting text is given, unlike the walk through the curtain.
    if (t.is({"n", "north"})) return t.leaveTo(room::kFirstFloorNorthHallway, {});
    if (t.is({"s", "south"})) return t.leaveTo(room::kFirstFloorSouthHallway, {});
    if (t.is({"w", "west"})) return slipThroughCurtain(t, room::kVorhaddinPrayerRoom);
    if (t.is({"go"})) return goThroughDoorway(t, room::kVorhaddinPrayerRoom);
    if (t.is({"e", "east"})) return t.say(text::kNoWay);
    if (t.is({"u", "up"})) return noWayUp(t);
    if (t.is({"look"})) return lookInHallway(t, describeWestHallway);
    if (t.is({"cast"})) {
        t.cast(t.spellName());  // nothing here answers a spell; the cost is still paid
        return true;
    }
    if (t.is({"move"})) return moveCurtain(t);
    return false;
}

// Both rows hold plain text without a handler, so no answer in this table changes the room or the
// player. Sense and History share a row because they get the same reply.
const Reply kEastHallwaySpells[] = {
    {{"sense", "history"},
     {"You Sense a great deal of Evil energy radiating from", "behind the curtain."}},
    {{"translate"}, {"You now have the ability to translate foreign languages."}},
};

// The last argument is the reply for a spell the table does not list. The west hallway has neither
// a table nor such a reply: there the spell is cast and nothing is said about it.
bool castInEastHallway(Turn& t) {
    return castWith(t,
                    kEastHallwaySpells,
                    {"While that spell wasn't useful here, you did get in some", "good practice."});
}

bool eastHallwayVerbs(Turn& t) {
    if (t.is({"n", "north"})) return t.leaveTo(room::kFirstFloorNorthHallway, {});
    if (t.is({"s", "south"})) return t.leaveTo(room::kFirstFloorSouthHallway, {});
    if (t.is({"e", "east"})) return slipThroughCurtain(t, room::kSelenthePrayerRoom);
    if (t.is({"go"})) return goThroughDoorway(t, room::kSelenthePrayerRoom);
    if (t.is({"w", "west"})) return t.say(text::kNoWay);
    if (t.is({"u", "up"})) return noWayUp(t);
    if (t.is({"look"})) return lookInHallway(t, describeEastHallway);
    if (t.is({"cast"})) return castInEastHallway(t);
    if (t.is({"move"})) return moveCurtain(t);
    return false;
}

// ---- The two prayer rooms ----

void describeVorhaddinRoom() {
    say({"Vorhaddin prayer room",
         "",
         "You stand in a small and dark prayer room.  Tall candelabras",
         "stand like sentinels on each side of a low altar that sits",
         "near the centre of the room, and a long tapestry decorates",
         "the back wall."});
}

void describeSelentheRoom() {
    say({"Selenthe prayer room",
         "",
         "You stand in a small and light prayer room.  Tall candelabras",
         "stand like sentinels on each side of a low altar that sits",
         "near the centre of the room, and a long tapestry decorates",
         "the back wall."});
}

// The two shrines mirror each other; this is where they differ.
struct Shrine {
    void (*describe)();
    // One text does three jobs: it is the word the player types, the item's name in the room and
    // the item's name in the pack. Changing it in only one of those places would break looking or
    // taking.
    std::string_view relic;  // the offering lying on the altar
    // The altar has two descriptions, and the presence of the relic in the room picks between
    // them, so no separate flag has to be kept in step.
    Lines altarWithRelic;
    Lines altar;
    Lines cloth;
    Lines symbols;
    Lines relicLook;
    // Looking and taking have separate replies for a missing relic, here and in relicMissingTake,
    // since the wording may differ.
    std::string_view relicMissingLook;
    std::string_view relicTaken;
    std::string_view relicMissingTake;
    Lines behindTapestry;
    // The answer to both Sense and History when cast in the room.
    std::string_view sensed;
};

// The fields are named and must stay in the order in which the struct declares them, as C++
// requires for such initializers. A field left out would be empty, and its reply would be a blank
// one.
const Shrine kVorhaddin{
    .describe = describeVorhaddinRoom,
    .relic = "amulet",
    .altarWithRelic = {"The altar has a cloth draped over it, embossed with the",
                       "symbol of Vorhaddin, the Dark Immortal.  An amulet lies on",
                       "top of the cloth."},
    .altar = {"The altar has a cloth draped over it, embossed with the",
              "symbol of Vorhaddin, the Dark Immortal."},
    .cloth = {"The cloth is a dark purple velvet, heavily ragged and aged",
              "with the years.  Stitched into it is the symbol of",
              "Vorhaddin."},
    .symbols = {"There are two symbols in this room.  The first is the",
                "intricate Q-shaped symbol on the tapestry.  The second is",
                "the symbol of Vorhaddin, which looks like a disfigured Y",
                "within a circle."},
    .relicLook = {"A mushroom shape is worked into the face of the amulet.",
                  "According to the legends of Vorhaddin that you have heard,",
                  "the mushroom is one of the many symbols of the Dark",
                  "Immortal."},
    .relicMissingLook = "You don't see an amulet here.",
    .relicTaken = "You pick up the amulet and slip it over your neck.",
    .relicMissingTake = "You don't see any amulet here.",
    .behindTapestry = {"You pull the tapestry aside, but behind it there is nothing",
                       "but a blank wall.  Sorry, this isn't that other adventure",
                       "game, the one where hidden messages wait behind every",
                       "tapestry."},
    .sensed = "You sense a great deal of Evil coming from this room.",
};

// Holds only what the shared look, take, move and cast functions need. Praying and lighting the
// candle work differently in the two rooms, so they are handled in the rooms' own verb functions.
const Shrine kSelenthe{
    .describe = describeSelentheRoom,
    .relic = "candle",
    .altarWithRelic = {"The altar has a cloth draped over it, embossed with the",
                       "symbol of Selenthe, the Immortal of Light.  An unlit candle",
                       "stands on top of the cloth."},
    .altar = {"The altar has a cloth draped over it, embossed with the",
              "symbol of Selenthe, the Immortal of Light."},
    .cloth = {"The cloth is a white wine silk.  Judging by the layer of",
              "dust on it, it is quite old.  The symbol of Selenthe has",
              "been stitched into it."},
    .symbols = {"There are two symbols in this room.  The first is the",
                "intricate Q-shaped symbol on the tapestry.  The second is",
                "the symbol of Selenthe, which looks like a fancy x encircled",
                "by a large capital letter."},
    .relicLook = {"An unlit candle stands centred on the altar.  By the legends",
                  "of Selenthe, a lit candle is one of the symbols of the",
                  "Immortal of Light."},
    .relicMissingLook = "You don't see a candle here.",
    .relicTaken = "You pick up the candle and put it into your pack.",
    .relicMissingTake = "You don't see any candle here.",
    .behindTapestry = {"You move the tapestry aside and seem to find a secret latch",
                       "behind it.  You pull the latch and a door swings open onto",
                       "the lair of a fearsome monster...  No, wait, that was some",
                       "other adventure game.  Here there is nothing behind the",
                       "tapestry but a boring stone wall."},
    .sensed = "You sense a great deal of Goodness radiating from this room.",
};

// The tapestry's symbol is recognised only once the library's history book is read.
bool lookAtTapestry(const Turn& t) {
    // Needs the whole room array, because the reading took place in another room and is not
    // recorded in the shrine. Both shrines use this answer, as their tapestries carry the same
    // symbol.
    if (!historyBookRead(t.rooms)) {
        return t.say({"The tapestry bears a large complex Q-shaped symbol on it.",
                      "You wonder about the significance of it in this room."});
    }
    return t.say({"The long tapestry is fairly simple except for the complex",
                  "Q-design which you recognize as the symbol of Oruvane."});
}

// Fixed words are tested on word 2 before the relic is looked for in word 2 or 3. "look unlit
// candle" therefore reaches the candle through word 3, while "look altar candle" is answered with
// the altar.
bool lookInShrine(const Turn& t, const Shrine& s) {
    std::string_view what = t.w2();
    if (isOneOf(what, {"tapestry", "wall"})) return lookAtTapestry(t);
    if (isOneOf(what, {"candelabra", "candelabras"})) {
        return t.say("Two lit candelabras stand on each side of the altar.");
    }
    if (what == "altar") return t.say(t.room.hasItem(s.relic) ? s.altarWithRelic : s.altar);
    if (what == "cloth") return t.say(s.cloth);
    if (isOneOf(what, {"symbol", "symbols"})) return t.say(s.symbols);
    if (namesThing(t, s.relic)) {
        if (t.room.hasItem(s.relic)) return t.say(s.relicLook);
        return t.say(s.relicMissingLook);
    }
    s.describe();  // without the entry text and its Life change
    return true;
}

// Here the relic is tested first, the reverse of lookInShrine: "take altar candle" finds "candle"
// as word 3 and picks it up, instead of being told that the altar is too heavy. The relic is the
// only thing that can be taken by this verb.
bool takeInShrine(Turn& t, const Shrine& s) {
    std::string_view what = t.w2();
    if (namesThing(t, s.relic)) {
        if (!t.room.hasItem(s.relic)) return t.say(s.relicMissingTake);
        t.player.addItem(s.relic, 1);
        // With the relic out of the room, the altar is described without it, and looking for or
        // taking it again gives the missing replies.
        t.room.removeItem(s.relic);
        return t.say(s.relicTaken);
    }
    if (isOneOf(what, {"candelabra", "candelabras"})) return t.say("You don't need a candelabra.");
    if (what == "tapestry") {
        return t.say({"You don't have the space in your backpack to carry that",
                      "tapestry around with you."});
    }
    if (what == "altar") {
        return t.say({"Even if you could break the altar away from the floor, you",
                      "would never have the strength to lug it around with you for",
                      "the rest of the game."});
    }
    if (what == "cloth") {
        return t.say({"You don't seen any real reason to carry around the cloth, so",
                      "you decide against taking it with you."});
    }
    return t.say("What are you trying to get?");
}

// Changes nothing in the room, whatever is moved. The altar may be word 2 or word 3, but the relic
// is recognised here only as word 2. Words that fit no case are accepted without a reply.
bool moveInShrine(const Turn& t, const Shrine& s) {
    std::string_view what = t.w2();
    if (what == "tapestry") return t.say(s.behindTapestry);
    if (namesThing(t, "altar")) {
        return t.say({"You put your weight and strength behind pushing the altar",
                      "but nothing happens.  The altar hasn't budged at all."});
    }
    if (what == "cloth") return t.say("You don't need to move the cloth.");
    if (isOneOf(what, {"candelabra", "candelabras"})) {
        return t.say("You will get no use from moving the candelabras.");
    }
    if (what == s.relic) return t.say("How about just taking it instead?");
    return true;
}

bool castInShrine(Turn& t, const Shrine& s) {
    const std::string spell = t.spellName();
    // False means the casting did not go through. The command still counts as handled, so true is
    // returned and neither reply below is printed for a spell that was not cast.
    if (!t.cast(spell)) return true;
    if (isOneOf(spell, {"sense", "history"})) return t.say(s.sensed);
    return t.say(
        {"While you got in some good practice, your spell wasn't", "necessarily useful here."});
}

bool alreadyStanding(const Turn& t) {
    return t.say("You are already standing!");
}

// The way back east is the only exit. Look, cast, take and move go to the shared functions
// together with kVorhaddin, so the verbs written out here are those that do not depend on the
// table.
bool vorhaddinRoomVerbs(Turn& t) {
    if (t.is({"e", "east"}))
        return t.leaveTo(room::kFirstFloorWestHallway, {"You leave the prayer room."});
    if (t.is({"n", "north", "s", "south", "w", "west"})) return t.say(text::kNoWay);
    if (t.is({"look"})) return lookInShrine(t, kVorhaddin);
    if (t.is({"cast"})) return castInShrine(t, kVorhaddin);
    if (t.is({"get", "take"})) return takeInShrine(t, kVorhaddin);
    if (t.is({"move"})) return moveInShrine(t, kVorhaddin);
    // Refuses without any effect on Life or Essence, in contrast to the same two words in
    // Selenthe's room.
    if (t.is({"pray", "kneel"})) {
        return t.say({"You shudder to think of paying any homage to such a vile",
                      "Immortal such as Vorhaddin."});
    }
    if (t.is({"stand"})) return alreadyStanding(t);
    return false;
}

// Nothing here records that a prayer was said, so the wytch may pray again and again, and each
// time 1 Essence and 5 Life are asked for.
bool prayToSelenthe(Turn& t) {
    t.say({"You kneel down at the altar and pray to Selenthe for a few",
           "minutes.  A great warmth spreads through you as your body is",
           "healed.  You make your final blessing and stand once more."});
    t.player.changeEssence(1);
    t.player.changeLife(5);
    return true;
}

bool selentheRoomVerbs(Turn& t) {
    if (t.is({"w", "west"}))
        return t.leaveTo(room::kFirstFloorEastHallway, {"You leave the prayer room."});
    if (t.is({"n", "north", "s", "south", "e", "east"})) return t.say(text::kNoWay);
    if (t.is({"look"})) return lookInShrine(t, kSelenthe);
    if (t.is({"cast"})) return castInShrine(t, kSelenthe);
    if (t.is({"get", "take"})) return takeInShrine(t, kSelenthe);
    if (t.is({"pray", "kneel"})) return prayToSelenthe(t);
    if (t.is({"move"})) return moveInShrine(t, kSelenthe);
    // Gives the same answer whether the candle still stands on the altar or is already in the
    // pack; no state is read or changed. Lighting anything else is passed over in silence.
    if (t.is({"light"})) {
        if (t.w2() != "candle") return true;
        return t.say({"While that is a good idea, you feel that this isn't exactly",
                      "the proper time or place to light the candle."});
    }
    if (t.is({"stand"})) return alreadyStanding(t);
    return false;
}

}  // namespace

// The empty braces choose the default RoomStyle, where the dungeon's rooms spell out their own.
// enterHallway turns the description, which takes no arguments, into the entry step that runRoom
// expects.
void firstFloorWestHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(player, rooms, roomNumber, {}, enterHallway<describeWestHallway>, westHallwayVerbs);
}

void firstFloorEastHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(player, rooms, roomNumber, {}, enterHallway<describeEastHallway>, eastHallwayVerbs);
}

// The entry step prints the chill, takes one Life Point and only then describes the room. The text
// comes first so that a player who loses the last point here has read why. The loss belongs to
// entering, so coming back costs another point.
void vorhaddinPrayerRoom(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(
        player,
        rooms,
        roomNumber,
        RoomStyle{},
        [](Turn& t) {
            t.say({"",
                   "As soon as you step into this room, a shiver bolts down your",
                   "spine due to the chill and evil emanating from this room."});
            t.player.changeLife(-1);  // may end the game before the room is even seen
            describeVorhaddinRoom();
        },
        vorhaddinRoomVerbs);
}

// Mirrors the dark shrine with a gain in place of the loss. Entering asks for 1 Life and one
// prayer for 5 more, so a visit with a single prayer adds up to 6, and coming in again gives the
// entry point once more.
void selenthePrayerRoom(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(
        player,
        rooms,
        roomNumber,
        RoomStyle{},
        [](Turn& t) {
            t.say({"",
                   "Even without a Sense spell, you can detect an aura of great",
                   "goodness and peace permeating the room."});
            t.player.changeLife(1);
            describeSelentheRoom();
        },
        selentheRoomVerbs);
}

}  // namespace ts
