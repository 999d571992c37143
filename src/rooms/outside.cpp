// Outside the temple: the temple with statues (21), the ground in front of it (22), the
// village ruins (18), the clearing south of them (23) and the coast (19), where the demo is
// won.
#include <string>
#include <string_view>

#include "model/room_numbers.h"
#include "model/room_state.h"
#include "rooms/replies.h"
#include "rooms/room_loop.h"
#include "rooms/rooms.h"
#include "rooms/shared_actions.h"
#include "rooms/shared_texts.h"

namespace ts {

namespace {

// This group's flags and exit slots, named in model/room_state.h for the set-up too.
using namespace state::outside;

// These rooms have no spells of their own: a cast only pays its cost.
bool castOnly(Turn& t) {
    // The result of the cast is ignored and true is returned either way, so a cast counts as a
    // handled command whatever the spell. The temple, the ruins and the clearing share this; the
    // front of the temple has its own spell table.
    t.cast(t.spellName());
    return true;
}

// ---------------------------------------------------------------------------------------
// Room 21, the temple with statues

bool beamIsOpen(Turn& t) {
    // The exit slot doubles as the record of the beam: open means the light is there. The
    // description and the way down both ask here, so they cannot disagree.
    return !t.room.isClosed(kBeam);
}

// The sentence is split across two calls. The first part stops at "leads out to the", and both
// branches have to begin with "south." to finish it, so a change to the break must be made in all
// three places.
void describeTemple(Turn& t) {
    say({"Temple with statues",
         "",
         "You are standing inside a circular temple.  Eight statues are",
         "lined up along its edge, and a doorway leads out to the"});
    if (beamIsOpen(t)) {
        say({"south.  A bright column of light is coming out of the floor which",
             "seems to lead to a hole in the ground."});
    } else {
        say("south.  There is a large insignia in the center of the floor.");
    }
}

// The floor and insignia answers do not depend on the beam; only the full description does. A noun
// that matches nothing gets no reply but still counts as handled, unlike in the library, where it
// brings the description back.
bool lookInTemple(Turn& t) {
    std::string_view what = t.w2();
    if (isOneOf(what, {"ground", "floor"})) {
        return t.say("There is a large insignia on the floor of the temple.");
    }
    if (isOneOf(what, {"symbol", "insignia"})) {
        // The history book lies in another room, so the check is given the whole room array and
        // not just this room. Until the book has been read, the symbol is described without a
        // meaning.
        if (historyBookRead(t.rooms))
            return t.say("This strange Q-shaped symbol represents Oruvane.");
        return t.say({"You see a strange, intricate Q-shaped insignia design on", "the floor."});
    }
    if (isOneOf(what, {"statues", "statue"})) {
        return t.say({"You gaze at the various statues.  They appear to be very old",
                      "depictions of people long dead."});
    }
    if (what.empty() || what == "room") describeTemple(t);
    return true;
}

bool templeVerbs(Turn& t) {
    if (t.is({"s", "south"})) return t.leaveTo(room::kFrontOfTemple, {"You leave the temple."});
    // The open beam is tested first, then shut, and only then does the player leave. The slot has
    // to change before leaveTo, since its result is returned at once. Back in the temple with the
    // slot still closed, "down" is refused and the description shows the insignia in place of the
    // light.
    if (t.is({"d", "down"})) {
        if (!beamIsOpen(t)) return t.say(text::kNoWay);
        // The beam carries the player down once and is gone.
        t.room.close(kBeam);
        // Closing the slot is already enough for beamIsOpen to report false; the lock is set on
        // top of that.
        t.room.lock(kBeam);
        return t.leaveTo(
            room::kCeremonialCentre,
            {"You step into the beam of light and begin floating", "downwards below the floor."});
    }
    if (t.is({"u", "up"})) return t.say("You certainly can't go in that direction.");
    if (t.is({"n", "north", "e", "east", "w", "west"})) {
        return t.say(text::kNoWay);
    }
    if (t.is({"look"})) return lookInTemple(t);
    if (t.is({"cast"})) return castOnly(t);
    return false;
}

// ---------------------------------------------------------------------------------------
// Room 22, in front of the temple

void describeFrontOfTemple() {
    say({"", "You are standing in front of a temple.  A winding path leads", "down to the south."});
}

const Reply kFrontLooks[] = {
    {{"temple"},
     {"From the outside, the temple looks as if it hasn't been used",
      "in quite some time.  Parts of its columns and walls are",
      "falling apart, and vegetation has begun to climb up its",
      "sides and columns."}},
    {{"path", "trail"},
     {"A winding, narrow path runs down the hill and into the",
      "forest.  From here you can catch a glimpse of the ruins",
      "below."}},
    {{"vegetation", "plants"}, {"The plants growing on the old temple aren't very interesting."}},
    {{"ruins", "town"},
     {"You can't make out much from this perspective.  It would be",
      "best to just go down to the village ruins to inspect them."}},
};

// The table is tried first. A bare "look" or "look room" then gives the description, and any other
// word is accepted without a reply. The true at the end keeps such a look from being treated as an
// unknown command.
bool lookInFront(Turn& t) {
    if (const Reply* look = findReply(kFrontLooks, t.w2())) return give(t, *look);
    std::string_view what = t.w2();
    if (what.empty() || what == "room") describeFrontOfTemple();
    return true;
}

const Reply kFrontSpells[] = {
    {{"sense"},
     {"While you sense nothing strange about the forest, the temple",
      "is faintly radiating in an old type of magic."}},
    {{"history"},
     {"Many ages ago, a group of cowled figures would often make",
      "their way up this trail to the temple on dark and rainy",
      "nights."}},
};

// Unlike castOnly, this answers every cast: sense and history have their own text, and the last
// argument covers the rest.
bool castInFront(Turn& t) {
    return castWith(
        t, kFrontSpells, {"While you get in some good practice, your spell isn't useful", "here."});
}

bool frontVerbs(Turn& t) {
    if (t.is({"n", "north"})) return t.leaveTo(room::kTempleWithStatues, {"You enter the temple."});
    // The trail runs southeast from here, and the ruins lead back by northwest. Plain south is
    // accepted too, because the room description says that the path leads south.
    if (t.is({"s", "south", "se", "southeast"})) {
        return t.leaveTo(room::kRuins, {"You walk down the winding trail."});
    }
    if (t.is({"look"})) return lookInFront(t);
    if (t.is({"cast"})) return castInFront(t);
    // Verb and noun must both match. "climb" with another noun falls through to false and is
    // treated as unmatched, whereas the library's "move" handles its other nouns silently.
    if (t.is({"climb"}) && t.w2() == "tree") {
        return t.say({"Okay, now you want to start climbing trees.  What next?", "Flying a kite?"});
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Room 18, the ruins. Noise words stay in, so "look at rubble" looks at "at".

void describeRuins() {
    say({"Ruins",
         "",
         "You are standing among the ruins of what was once a small",
         "village.  Several broken buildings form a half-circle around",
         "a large stone ring which once served as a huge fire pit.",
         "A faint path leads up to the northwest, and a more worn path",
         "leads east towards the coast.  A small clearing lies to the",
         "south."});
}

// The looks lead the player on step by step: the rubble mentions a hole, the hole mentions a
// draught, and "down" is the command that goes in. None of them changes any state, so the hole can
// be entered without looking first.
const Reply kRuinsLooks[] = {
    {{"building", "buildings"},
     {"The buildings have been worn down to rubble over the", "ages of time."}},
    {{"rubble"},
     {"Beneath one pile of loose shale and rubble you see a", "hole going into the ground."}},
    {{"hole"},
     {"A very faint, dry breeze drifts up out of the hole.  You",
      "peer inside, but it is far too dark to see anything down",
      "there."}},
    {{"ground", "floor"}, {"You see a lot of loose stones and shale scattered on the ground."}},
    {{"pit", "fire"},
     {"You see a ring of large stones which once made up a huge fire",
      "pit in the center of the ruined village."}},
};

bool lookInRuins(Turn& t) {
    // Because noise words are kept in this room, "look at rubble" searches the table for "at",
    // finds no row and prints the whole description. "look rubble" reaches the row about the hole.
    if (const Reply* look = findReply(kRuinsLooks, t.w2())) return give(t, *look);
    describeRuins();
    return true;
}

// Searching gives text and nothing else: no item is found and the way down is unaffected. A
// missing or unlisted noun gets the question at the end.
bool searchRuins(Turn& t) {
    std::string_view what = t.w2();
    if (isOneOf(what, {"rubble", "ruins", "buildings"})) {
        return t.say(
            "You search among the strewn rocks and don't find much except for many stones.");
    }
    if (isOneOf(what, {"fire", "pit"})) {
        return t.say("You scrounge through the ancient fire pit, but don't find anything of use.");
    }
    return t.say("What are you searching for?");
}

bool takeStone(Turn& t) {
    // Any other noun, or none, is accepted without a reply. "rock" and "stone" both stand for the
    // one item stored under the name "stone".
    if (!isOneOf(t.w2(), {"rock", "stone"})) return true;
    // Only a stone that lies here can be picked up.
    if (!t.room.hasItem("stone")) return t.say("There are no loose stones left to pick up.");
    t.say("You pick up a stone and place it in your pack.");
    // Adding to the pack and removing from the room belong together as one move. Dropping the
    // removal would let the same stone be picked up again and again, and dropping the addition
    // would lose it.
    t.player.addItem("stone", 1);
    t.room.removeItem("stone");
    return true;
}

bool walkNorthwest(Turn& t) {
    return t.leaveTo(room::kFrontOfTemple, {"You walk up the trail to the northwest."});
}

bool ruinsVerbs(Turn& t) {
    // No parting line is given, as the coast prints its own text straight away. The coast uses
    // neither the player nor the rooms, so it has no need to know where the player came from.
    if (t.is({"e", "east"})) return t.leaveWithoutCameFrom(room::kCoast, {});
    if (t.is({"nw", "northwest"})) return walkNorthwest(t);
    // Has to stand before the next test, which also matches "north". In the other order, "north
    // west" would be told that this direction is impossible instead of walking up the trail.
    if (t.is({"north"}) && t.w2() == "west") return walkNorthwest(t);
    if (t.is({"n", "north", "w", "west"})) {
        return t.say({"You can't go in that direction.  You can go to the", "northwest, however."});
    }
    if (t.is({"s", "south"})) return t.leaveTo(room::kSouthOfRuins, {"You walk to the south."});
    if (t.is({"u", "up"})) {
        return t.say({"You gaze up at the treetops, swaying lightly in the",
                      "post-rain storm winds.  However much you might yearn to go",
                      "up there, you simply cannot fly."});
    }
    if (t.is({"d", "down"})) {
        // Zero means that the hole can be entered; any other value blocks it. This is a
        // miscellaneous value of the room, not an exit slot like the temple's beam, and the code
        // here reads it without changing it.
        if (t.room.getMisc(kRuinsHole) != 0) {
            return t.say(text::kNoWay);
        }
        return t.leaveTo(room::kTunnel,
                         {"You move away the rubble and move into the hole in", "the ground."});
    }
    if (t.is({"look"})) return lookInRuins(t);
    if (t.is({"search"})) return searchRuins(t);
    if (t.is({"get", "take"})) return takeStone(t);
    if (t.is({"cast"})) return castOnly(t);
    return false;
}

// ---------------------------------------------------------------------------------------
// Room 23, south of the ruins

void describeSouthOfRuins() {
    say({"South of ruins",
         "",
         "You are at the southern end of the ruins.  Several stone",
         "arches line the edge of this clearing, and a sundial rests",
         "in the middle of it."});
}

// Shared by walking east and by looking at the bushes, so it must read well for both. It moves
// nobody: the player stays in the clearing.
bool sayShrubbery(Turn& t) {
    return t.say({"A cold chill runs up your spine as you find a body half-buried",
                  "in the thick bushes.  Searching the body, you find a small",
                  "card which reads:",
                  "        Expert Shrubber",
                  "If even an expert shrubber failed to get through these fierce",
                  "shrubberies, you would stand no chance at all.  You wisely",
                  "decide not to try."});
}

bool lookSouthOfRuins(Turn& t) {
    std::string_view what = t.w2();
    // The bare look is tested first because the final answer is a rebuff, not the description.
    // Without this test a plain "look" would end up there.
    if (what.empty() || what == "room") {
        describeSouthOfRuins();
        return true;
    }
    if (isOneOf(what, {"arch", "arches"})) {
        return t.say({"The arches have deteriorated over the years.  The",
                      "engravings are chipped and faded."});
    }
    if (isOneOf(what, {"engraving", "engravings"})) {
        return t.say({"You stare at the engravings for a while, but you can't tell",
                      "whether they are important or not.  You conclude that they",
                      "are just decoration."});
    }
    if (what == "sundial") {
        return t.say({"A sundial sits on a stone pedestal in the middle of the",
                      "clearing.  Its shadow kindly reminds you whether or not",
                      "you are late for dinner.  Judging by the rumbling of your",
                      "stomach, you are."});
    }
    if (isOneOf(what, {"bushes", "shrubberies"})) return sayShrubbery(t);
    return t.say("No, sir, I did not like that statement.");
}

// North is the only way out of this clearing. West and south are refused in one line, and east
// gets the longer shrubbery text. Taking is refused whatever the noun, so nothing leaves this room
// through that verb.
bool southOfRuinsVerbs(Turn& t) {
    if (t.is({"w", "west", "s", "south"})) {
        return t.say("The shrubbery is too thick to pass through this way.");
    }
    if (t.is({"e", "east"})) return sayShrubbery(t);
    if (t.is({"n", "north"})) return t.leaveTo(room::kRuins, {"You walk to the north."});
    if (t.is({"look"})) return lookSouthOfRuins(t);
    if (t.is({"cast"})) return castOnly(t);
    if (t.is({"take", "get"})) {
        return t.say({"There is nothing in this clearing that you could possibly",
                      "take with you.  Besides, you certainly don't need a sundial",
                      "in your pocket."});
    }
    // Leads to this room's own message for unmatched commands, which southOfRuins sets in its
    // RoomStyle.
    return false;
}

}  // namespace

void templeWithStatues(Player& player, RoomArray& rooms, int& roomNumber) {
    // describeTemple already takes a Turn, as it needs the beam's state, so it can be passed as
    // the entry function without a wrapper.
    runRoom(player, rooms, roomNumber, RoomStyle{}, describeTemple, templeVerbs);
}

void frontOfTemple(Player& player, RoomArray& rooms, int& roomNumber) {
    // The lambda drops the Turn that runRoom supplies, since this description does not depend on
    // any state.
    runRoom(
        player, rooms, roomNumber, RoomStyle{}, [](Turn&) { describeFrontOfTemple(); }, frontVerbs);
}

void ruins(Player& player, RoomArray& rooms, int& roomNumber) {
    // Noise words are kept for this room alone among those here that run the shared loop. Turning
    // their removal back on would change which word lookInRuins, searchRuins and takeStone receive
    // as the noun.
    runRoom(
        player,
        rooms,
        roomNumber,
        RoomStyle{.removeNoise = false},
        [](Turn&) { describeRuins(); },
        ruinsVerbs);
}

void southOfRuins(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(
        player,
        rooms,
        roomNumber,
        RoomStyle{.unmatched = "That did not make sense."},
        [](Turn&) { describeSouthOfRuins(); },
        southOfRuinsVerbs);
}

// The coast: the victory. No command is read here; after ENTER the game loop ends.
void coast(Player&, RoomArray&, int& roomNumber) {
    // The text is printed directly, without runRoom, so there is no verb function and no way back
    // to the ruins from here.
    say({"",
         "You have reached the edge of the small island.  A small, sandy",
         "coast lies against the river, between the trees and the cold,",
         "biting waters.",
         "",
         "You untie your boat from a tree lying on the beach, get in and",
         "row off towards whatever new adventure may await you.  Pity you",
         "couldn't take that Pez dispenser along for the trip.",
         "",
         "CONGRATULATIONS!  You have beaten the demo version of",
         "Thoughtsmith.  Hope you enjoyed playing the game.",
         "",
         "",
         "Press ENTER to exit."});
    // Holds the closing text on screen until there is input. What is typed does not matter, as the
    // result is discarded.
    readChar();
    // With no room loop to choose an exit, the function has to set the caller's room number
    // itself. Left out, the number would still be that of the coast and the game would have no
    // signal to stop.
    roomNumber = kGameOver;
}

}  // namespace ts
