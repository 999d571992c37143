// The dungeon below the temple: the cell where every game begins, the hallway outside it
// and the tunnel from the cell's hidden passage up to the ruins.
#include <initializer_list>
#include <string>
#include <string_view>

#include "io/ending.h"
#include "model/room_numbers.h"
#include "model/room_state.h"
#include "rooms/replies.h"
#include "rooms/room_loop.h"
#include "rooms/rooms.h"
#include "rooms/shared_texts.h"

namespace ts {

namespace {

// This group's flags and exit slots, named in model/room_state.h for the set-up too.
using namespace state::dungeon;
using state::outside::kRuinsHole;

// ---------------------------------------------------------------------------------------
// Room 0, the dungeon cell

bool cellLit(const Room& cell) {
    // castIlluminate sets this flag to 1 and no verb of the cell clears it, so a single casting is
    // enough for later visits as well.
    return cell.flag(kLight) == 1;
}
// The slot has an inverted sense: 1 stands for a door that is still whole. Element Talk clears the
// slot, which makes this true. The lock and the open state are kept separately and say nothing
// about whether the door exists.
bool doorDestroyed(const Room& cell) {
    return cell.getMisc(kCellDoor) != 1;
}
// Inverted in the same way: 1 means the passage is still a secret, and History or Spirit Talk
// clears it. Knowing about the passage does not open it. The wall must still be searched or looked
// at before the way south is free.
bool passageKnown(const Room& cell) {
    return cell.getMisc(kPassage) != 1;
}

// Serves both as the text on entering and as the answer to "look room", "look cell" and, once
// there is light, a bare "look". The lit version adds to what the player has already read, so it
// leaves out the title and the exits.
void describeCell(Turn& t) {
    if (cellLit(t.room)) {
        t.say({"",
               "With the aid of your Illuminate spell, you can see your",
               "surroundings much better than before.  The cell is still",
               "small and foul, but the floor and the walls are now much",
               "easier to make out."});
        return;
    }
    t.say({"Dungeon cell",
           "",
           "You are in a small, cramped prison cell that reeks of",
           "filth and decay.  In the weak light that seeps in from",
           "the corridor, you can make out the remains of a former",
           "prisoner lying on the floor.",
           "To the north is the door to the cell, the only exit",
           "that you can see."});
}

// The south wall, searched by hand or while looking at it. Both find the passage once the
// wytch knows it is there, and say so again every time.
bool searchCellWall(Turn& t, std::initializer_list<std::string_view> discovery) {
    // Without the knowledge from a spell the search fails however often it is repeated, so the
    // player cannot stumble on the way out by trying walls.
    if (!passageKnown(t.room)) {
        return t.say({"You search along the wall, but don't see much of ",
                      "interest, unless you consider moss and mold interesting."});
    }
    t.say(discovery);
    // The south exit in cellVerbs tests this open state and not passageKnown, so without this line
    // the wall would fall away in the text and the way would still be barred.
    t.room.open(kPassage);
    return true;
}

// The answer is built in two stages, and the first one does not return. In the dark, "look door"
// therefore prints the door's text and then the complaint about the dark, while a bare "look" gets
// the complaint alone. With light, "look door" prints its own text, matches nothing further down
// and ends as handled.
bool lookInCell(Turn& t) {
    std::string_view what = t.w2();
    // First stage, in any light.
    if (what == "prisoner") {
        t.say({"The former prisoner had been subjected to rot and the",
               "rats, and not much remains except for the yellowed bones."});
    } else if (what == "room" || what == "cell") {
        describeCell(t);
    } else if (what == "rats") {
        t.say({"While you do not see any rats here, you can hear them ",
               "scurying inside the clammy walls."});
    } else if (what == "door") {
        // Only the closed state is read, so the lock is not mentioned here. A door broken by
        // Element Talk is reported as open, because that spell opens it as well.
        std::string state =
            t.room.isClosed(kCellDoor) ? "It is currently closed." : "It is currently open.";
        t.say({"The door has a small barred window which lets in a ",
               "minimal amount of light.  " + state});
    }
    // Second stage, always: what only light reveals.
    if (!cellLit(t.room)) return t.say("It's difficult to see much of anything in the dark.");
    if (what == "floor" || what == "ground") {
        // The stone matters beyond this line: once carried, it can be turned into the BloodStone
        // that Spirit Talk needs. Both seeing it here and picking it up in takeInCell require
        // light.
        if (t.room.hasItem("stone"))
            return t.say("On the filthy floor you see a hand-sized stone.");
        return t.say("You see nothing on the filthy, urine-soaked ground.");
    }
    // Because this comes after the light check, a wytch who learned of the passage in the dark
    // must still cast Illuminate before the wall can give way.
    if (what == "wall") {
        return searchCellWall(t,
                              {"You search the wall and after removing some of the moss ",
                               "and mold, you find the edge of an old doorway.  You tug",
                               "at the stones around it until a large section of the",
                               "wall comes loose and falls away."});
    }
    // Only the bare "look" is described here. "look room" and "look cell" were answered in the
    // first stage and would otherwise print the description twice. An unknown word prints nothing
    // in a lit cell but still counts as handled.
    if (what.empty()) describeCell(t);
    return true;
}

// The cases run from destroyed to open to unlocked to locked. Destroyed has to come first, because
// Element Talk also leaves the door open, and a player facing a few broken planks would otherwise
// smash a hand against them and lose Life.
bool openInCell(Turn& t) {
    // The cell keeps "the" in its words.
    std::string_view what = t.w2() == "the" ? t.w3() : t.w2();
    if (what != "door") return t.say("Say what?");
    if (doorDestroyed(t.room)) {
        return t.say(
            {"The door has been destroyed by your spell, so there ", "isn't much left to open."});
    }
    if (!t.room.isClosed(kCellDoor)) {
        t.say({"You slam the door open again and manage to smash your ",
               "fingers against the wall."});
        // Opening an open door costs one Life Point. The message goes out first, so the player
        // knows the reason for the loss.
        t.player.changeLife(-1);
        return true;
    }
    if (!t.room.isLocked(kCellDoor)) {
        t.room.open(kCellDoor);
        return t.say("You open the door.");
    }
    return t.say({"That is a good idea, unfortunately your efforts are ",
                  "in vain since no effort you make opens the door."});
}

// The destroyed door is ruled out before the closed state is looked at. It counts as open, so
// without that test it could be closed again and would bar the way north. Closing does not touch
// the lock, so a closed door opens again with a plain "open door". Other objects are passed over
// in silence.
bool closeInCell(Turn& t) {
    if (t.w2() != "door") return true;
    if (doorDestroyed(t.room)) {
        return t.say({"Your spell destroyed most of the door, so there isn't",
                      "much left of the door to close anymore."});
    }
    if (t.room.isClosed(kCellDoor)) return t.say("The door is already closed, you dimwit.");
    t.room.close(kCellDoor);
    return t.say("You close the door.");
}

void sayWastedUnlock(const Turn& t) {
    t.say({"You merely waste your spell since the door is already ",
           "unlocked.  You do get some practice, though.",
           ""});
}

// The first two lines of Sense, which History shares.
void saySenseOpening(const Turn& t) {
    t.say({"You sense a great feeling of oppression and sadness in",
           "this place, and the stench of death hangs heavy in the air."});
}

// Unlock and Mental Key: a door already unlocked wastes the spell.
bool unlockCellDoor(Turn& t, std::initializer_list<std::string_view> unlocked) {
    // Success changes the lock and nothing else: the door stays closed, and "north" still fails
    // until "open door" has been given. After Element Talk the lock is already off, so both spells
    // end up in the wasted branch.
    if (!t.room.isLocked(kCellDoor)) {
        sayWastedUnlock(t);
        return true;
    }
    t.say(unlocked);
    t.room.unlock(kCellDoor);
    return true;
}

// Shares its whole effect with castMentalKey; the two spells differ only in the text they hand on.
bool castUnlock(Turn& t) {
    return unlockCellDoor(t,
                          {"As you cast the Unlock spell, you hear the lock making a ",
                           "faint clicking sound.  The door is now unlocked."});
}

bool castMentalKey(Turn& t) {
    return unlockCellDoor(t,
                          {"You imagine the mechanism of the lock turning inside",
                           "the door.  There is a faint click, and the door is",
                           "now unlocked.",
                           ""});
}

bool castIlluminate(Turn& t) {
    t.say("Ah, much better!  Now you can see what you are doing.");
    // The light opens the second half of cellVerbs, with taking, dropping and searching, and the
    // second stage of lookInCell. Casting again just sets the same value.
    t.room.setFlag(kLight, 1);
    return true;
}

// Runs in full every time, even on a door already destroyed.
bool castElementTalk(Turn& t) {
    t.say({"You kneel down on the cold floor of the cell and press",
           "your palms flat against its stones.  Closing your eyes,",
           "you reach out with your mind to the rock beneath you.",
           "At first there is only silence, but slowly you become",
           "aware of the stones, and of their pain.  For years they",
           "have borne the weight of the temple above, and the",
           "suffering of those who were locked away within them.",
           "You share their agony as if it were your own, and for",
           "a moment you fear that it will overwhelm you.",
           "Gently, you speak to the stones.  You tell them of your",
           "plight and ask them to help you escape this prison.",
           "They are slow to answer, but at last they agree.",
           "A deep rumble fills the cell as the rocks around the",
           "door begin to shift and grind against one another.",
           "The frame of the door groans under the strain, then",
           "the wood cracks and splinters as the stones push it",
           "outwards.  When the dust settles, little is left of",
           "the door but a few broken planks hanging from the hinges."});
    // This toll is taken by the spell's own handler, after the text and before the door gives way:
    // two points of Life and three of Essence.
    t.player.changeLife(-2);
    t.player.changeEssence(-3);
    // All three changes are needed. Clearing the slot makes doorDestroyed true for the open and
    // close verbs, but the north exit looks only at the lock and the closed state, so without the
    // next two calls the broken door would still stop the wytch.
    t.room.clearMisc(kCellDoor);
    t.room.unlock(kCellDoor);
    t.room.open(kCellDoor);
    return true;
}

// Gives a hint and changes nothing. History starts with the same two lines but goes on to reveal
// the passage, so the shared opening must fit both.
bool castSense(Turn& t) {
    saySenseOpening(t);
    return t.say({"Yet beneath it all there is a sliver of hope, though you",
                  "cannot quite make out where it comes from."});
}

bool castHistory(Turn& t) {
    saySenseOpening(t);
    t.say({"For a brief moment an image from the past comes to you:",
           "a prisoner moving a stone in the wall of this very cell",
           "and slipping away through a passage behind it."});
    // Marks the passage as known and leaves it closed. "south" is still refused until the wall is
    // searched, which also needs light.
    t.room.clearMisc(kPassage);
    return true;
}

bool castCreateBloodstone(Turn& t) {
    // The stone must be in the pack. One still lying on the floor of the cell does not count, so
    // it has to be taken first.
    if (!t.player.hasItem("stone")) {
        return t.say({"You cast the spell, only to realize that you have no",
                      "stone to cast it upon.  The spell was a waste of your",
                      "Essence."});
    }
    t.say({"You hold the stone in your hand and imbue it with your",
           "Essence.  It is now a BloodStone, with which you can create",
           "a Magic Circle that protects against spirits."});
    // The stone is used up in the exchange, so a second casting needs another one. The new item's
    // name must keep this exact spelling, since castSpiritTalk looks it up by the same text.
    t.player.removeItem("stone");
    t.player.addItem("BloodStone", 1);
    return true;
}

// Without a BloodStone's circle the prisoner's spirit kills the wytch.
bool castSpiritTalk(Turn& t) {
    // The BloodStone is tested for but not used up, so a wytch who carries it can repeat the spell
    // and survive again.
    if (!t.player.hasItem("BloodStone")) {
        t.say({"You reach out into the world of the dead and call to",
               "the spirit of the prisoner.  A pale, angry shape rises",
               "from the bones, and with nothing to protect you, you",
               "are at its mercy.  The vengeful spirit falls upon you",
               "and tears at your soul, devouring it piece by piece",
               "until nothing of you remains.",
               "",
               "...and if you didn't realize it yet, you're dead."});
        // The code below counts on the game ending here. If control came back, the protected
        // version of the scene would follow the death and reveal the passage too.
        endGame(kEndDeath);
    }
    t.say({"Using the BloodStone, you draw a Magic Circle upon the",
           "floor and step inside it.  Safe within its protection,",
           "you reach out into the world of the dead and call to",
           "the spirit of the prisoner whose bones lie beside you.",
           "A pale, angry shape rises from the remains and circles",
           "you, but it cannot cross the line of the Magic Circle.",
           "At last its anger fades, and it speaks to you in a",
           "voice as thin as a draught:  \"There is a passage",
           "concealed in the south wall of this cell.  It leads out",
           "of the underground temple.  I found it too late...\"",
           "With that, the spirit of the prisoner slowly fades",
           "away, and the cell is silent once more."});
    // Has the same effect as History, reached by the longer way of stone, BloodStone and spirit.
    // Either spell is enough for searchCellWall.
    t.room.clearMisc(kPassage);
    return true;
}

// A row holds the names that select it, then either fixed lines or a handler. Spells that change
// the room or the player, or that choose between texts, need a handler; Translate has nothing to
// change here and gets by with its line. Names of two words are written with their space, as in
// "mental key".
const Reply kCellSpells[] = {
    {{"unlock"}, {}, castUnlock},
    {{"translate"}, {"You now have the ability to translate foreign languages"}},
    {{"illuminate"}, {}, castIlluminate},
    {{"element talk"}, {}, castElementTalk},
    {{"sense"}, {}, castSense},
    {{"history"}, {}, castHistory},
    {{"mental key"}, {}, castMentalKey},
    {{"create bloodstone"}, {}, castCreateBloodstone},
    {{"spirit talk"}, {}, castSpiritTalk},
};

bool castInCell(Turn& t) {
    return castWith(t, kCellSpells, text::kNoUseForSpellBlank);
}

// The cell keeps small words, so the person may stand in either place: "talk prisoner" has the
// name as word 2, while "talk to prisoner" has "to" as word 2 and the name as word 3. Both forms
// are tested, and "to" and "with" get different answers.
bool talkInCell(Turn& t) {
    std::string_view to = t.w2();
    std::string_view whom = t.w3();
    if (to == "prisoner") {
        return t.say({"You talk to the prisoner but don't get much of a response.",
                      "Dead people don't talk too often, you should know."});
    }
    if (to == "guard") return t.say("Despite your cries, there is no guard to hear you.");
    if (to == "to" && whom == "prisoner") {
        return t.say({"You have a meaningful dialog with the remains of the ex-",
                      "prisoner, unfortunately the bones don't have much to add."});
    }
    if (to == "with" && whom == "prisoner") {
        return t.say({"The ex-prisoner has nothing at all to say to you.",
                      "Perhaps he was one of those strong, silent types",
                      "back when he was still alive."});
    }
    if (to == "to" && whom == "self") return t.say("You talk to yourself.  Fun, isn't it?");
    return t.say({"As much as you talk with the " + std::string(to) + ", you don't receive ",
                  "an answer.  Perhaps you should try talking to something",
                  "that might actually talk back."});
}

bool takeInCell(Turn& t) {
    std::string_view item = t.w2();
    // The typed word is itself the item's name, so there is no list of takeable things to maintain
    // here: "take stone" works because the room holds an item called "stone".
    if (!t.room.hasItem(item)) return t.say("You don't see any such item here.");
    t.say("You pick up the " + std::string(item) + " and put it away in your pack.");
    t.player.addItem(item, 1);
    // The room has to give up the item as well, or lookInCell would go on showing the stone and it
    // could be picked up again.
    t.room.removeItem(item);
    return true;
}

// Answers "touch" as well as "search". Only the wall can change anything; the prisoner's bones and
// any other word just get a text.
bool searchInCell(Turn& t) {
    if (t.w2() == "wall") {
        return searchCellWall(t,
                              {"You search the south wall and after removing some of the",
                               "moss and mold, you discover the edge of a doorway hidden",
                               "beneath.  You pull at the stones that fill it, and a",
                               "large section of the wall falls free."});
    }
    if (t.w2() == "prisoner") {
        return t.say(
            {"You search through the remains of the prisoner, but find ", "little of use."});
    }
    return t.say("What are you trying to search for?");
}

bool killInCell(Turn& t) {
    std::string_view whom = t.w2();
    if (whom == "guard") {
        return t.say({"It would be a lot easier to kill the guard if there ", "was one here. "});
    }
    if (whom == "prisoner") {
        return t.say({"The prisoner is already dead, so there is little point",
                      "in killing him again.  Killing something that is already",
                      "dead is rather silly, don't you think?"});
    }
    // The one target with a consequence, since it ends the game. For other names the word is
    // merely echoed: "kill rat" prints "You kill the rat" and leaves the room as it was.
    if (whom == "self") endGame(kEndPressure);
    return t.say("You kill the " + std::string(whom));
}

// The first matching test wins, so the order of the rows is part of the rules. True means the
// command was dealt with, even when the answer was a refusal, and false hands it back to runRoom
// as not understood.
bool cellVerbs(Turn& t) {
    Room& cell = t.room;
    // Rows 1 to 8 work in the dark as well.
    if (t.is({"n", "north"})) {
        // The lock is tested before the closed state, so that the player learns about the obstacle
        // to be solved first. With a locked, closed door "north" gives this reply; after Unlock it
        // gives the next one; after "open door" the wytch leaves.
        if (cell.isLocked(kCellDoor)) {
            return t.say({"You will first have to unlock the door before",
                          "you can ever hope to go in that direction."});
        }
        if (cell.isClosed(kCellDoor)) {
            return t.say({"You nimbly walk face first into the closed door.",
                          "Try opening it first, you twit."});
        }
        return t.leaveTo(room::kDungeonHallway, {"You exit the dungeon cell."});
    }
    if (t.is({"s", "south"})) {
        // Needs no light of its own, so a passage once opened can be used like any other exit.
        if (!cell.isClosed(kPassage)) {
            return t.leaveTo(room::kTunnel,
                             {"Getting down on your hands and knees, you crawl ",
                              "your way out of the dungeon cell. "});
        }
        return t.say({"You see no passage or door to the south, and hence, ",
                      "you can't go in that direction."});
    }
    // Gives only a nudge towards the spells. "unlock" with another object is not caught here and
    // runs on down the list.
    if (t.is({"unlock"}) && t.w2() == "door") return t.say("Great idea, but how?");
    if (t.is({"look"})) return lookInCell(t);
    if (t.is({"open"})) return openInCell(t);
    if (t.is({"close"})) return closeInCell(t);
    if (t.is({"cast"})) return castInCell(t);
    if (t.is({"talk"})) return talkInCell(t);

    // Splits the verbs in two. Those above work in the dark, and casting must be one of them,
    // since Illuminate is the cure for it. A word that matches nothing also stops here while it is
    // dark, so false is returned only from a lit cell.
    if (!cellLit(cell)) return t.say("It's difficult to do much in the dark.");

    if (t.is({"get", "take"})) return takeInCell(t);
    // A true result means the drop verb has dealt with the command; otherwise the tests go on
    // below.
    if (t.dropVerb()) return true;
    // Only prints: "eat stone" leaves the stone where it is.
    if (t.is({"eat"})) return t.say("You eat the " + std::string(t.w2()));
    if (t.is({"search", "touch"})) return searchInCell(t);
    if (t.is({"kill"})) return killInCell(t);
    return false;
}

// ---------------------------------------------------------------------------------------
// Room 1, the dungeon hallway

bool keyOnHook(const Room& hallway) {
    // The hook has no state of its own. The key hangs there as long as it is among the hallway's
    // items, so taking it changes the description, the look at the doors and the look at the key
    // together.
    return hallway.hasItem("iron key") == 1;
}

void describeHallway(Turn& t) {
    t.say({"Dungeon hallway ",
           "",
           "You hear the hushed trickle of water somewhere nearby.",
           "You stand in a narrow hallway that runs from east to",
           "west.  There is a door in the north wall, and behind you"});
    // The key alters the end of a sentence already begun above, so each branch must start with the
    // words that complete "behind you".
    if (keyOnHook(t.room)) {
        t.say({"to the south are three prison cells. There is an iron key hanging on a hook",
               "next to the door."});
    } else {
        t.say("to the south are three prison cells.");
    }
}

// Needs a handler because its last line depends on the key, and the fixed lines of a table row
// cannot change.
bool lookAtHallwayDoors(Turn& t) {
    std::string last = "the prison.";
    if (keyOnHook(t.room)) last += "  There is an iron key hanging next to the door.";
    return t.say({"There are two doors in this hallway.  One is set in the",
                  "north wall, and the other, to the south, leads back into",
                  last});
}

bool lookAtKey(Turn& t) {
    if (keyOnHook(t.room)) return t.say("It is an old, worn key hanging next to the door.");
    return t.say("You see no key here.");
}

// Rows are chosen by word 2 alone. That is why "iron" is listed beside "key": in "look iron key"
// the second word is "iron". The two handlers are the answers that change when the key is gone.
const Reply kHallwayLooks[] = {
    {{"prisons", "cells"},
     {"There are three prison cells along the south side of",
      "the hallway.  The one you just left is the only one that",
      "is even semi-serviceable; the other two have been boarded",
      "up and walled over."}},
    {{"doors", "door"}, {}, lookAtHallwayDoors},
    {{"key", "iron"}, {}, lookAtKey},
    {{"wall", "walls"},
     {"The walls are moist from the water trickling down from the", "crack in the ceiling."}},
    {{"water"},
     {"Water trickles down the walls from cracks in the ceiling",
      "and gathers in small puddles on the floor.  You think of",
      "taking a drink, but decide against it, since the water",
      "might well be tainted."}},
};

bool lookInHallway(Turn& t) {
    // No row matched means a null pointer, and then the hallway is described. That covers a bare
    // "look" as well as words the table does not know.
    if (const Reply* look = findReply(kHallwayLooks, t.w2())) return give(t, *look);
    describeHallway(t);
    return true;
}

bool searchInHallway(Turn& t) {
    std::string_view what = t.w2();
    // "comwebs" is the word the hallway has always understood; "cobwebs" is not.
    if (what == "ground" || what == "floor" || what == "comwebs") {
        // The dispenser goes straight into the pack when found, without a separate "take".
        // Removing it from the room is what makes the next search end with the grape candy
        // instead.
        if (!t.room.hasItem("Pez dispenser")) {
            return t.say({"You search the ground once more, sifting through the",
                          "dust and the cobwebs, but the only thing that turns up",
                          "is a single moldy, grape-flavored pez candy, which you",
                          "leave where it is."});
        }
        t.say({"You search the ground, and buried beneath a mound of",
               "cobwebs you find a used Pez dispenser.  Its top is",
               "shaped like the head of a cartoon cat.",
               "This is obviously a red herring, but you put it away",
               "in your pack all the same."});
        t.room.removeItem("Pez dispenser");
        t.player.addItem("Pez dispenser", 1);
        return true;
    }
    if (what == "room") {
        return t.say({"You find nothing in the room except some cobwebs on the ", "dusty floor"});
    }
    return t.say({"You search around for a while, but your search proves",
                  "fruitless.  There is nothing of interest to be found",
                  "here."});
}

bool openInHallway(Turn& t) {
    // The door may be word 2 or word 3, so "open door" and "open north door" both work. Anything
    // else is accepted without a reply.
    if (t.w2() != "door" && t.w3() != "door") return true;
    if (t.room.isClosed(kStairDoor)) {
        t.room.open(kStairDoor);
        return t.say({"You open the door to reveal a stairway leading up ", "to another floor."});
    }
    return t.say({"The door is already open.",
                  "You shouldn't waste your time on tasks that you have",
                  "already completed."});
}

bool closeInHallway(Turn& t) {
    if (t.w2() != "door") return true;
    if (t.room.isClosed(kStairDoor)) return t.say("The door is already closed, you dimwit.");
    t.room.close(kStairDoor);
    return t.say("You close the door.");
}

bool takeInHallway(Turn& t) {
    // Moves past the describing word: "take iron key" looks at word 3, "take key" at word 2. After
    // this, both are the same request.
    std::string_view what = t.w2() == "iron" ? t.w3() : t.w2();
    if (what == "key" || what == "keys") {
        // Only the kSpirit circle can pick the key up. Players of other circles do not need it, as
        // the south exit in hallwayVerbs lets them into the cell without one.
        if (t.player.circle() != kSpirit || !keyOnHook(t.room)) {
            return t.say("You see no keys here.");
        }
        t.room.removeItem("iron key");
        t.player.addItem("iron key", 1);
        return t.say(
            {"You take the key from its hook off the wall and put it in", "one of your pockets."});
    }
    if (what == "water") {
        if (!t.player.hasItem("empty flask")) {
            return t.say(
                {"You don't have a suitable container in which to hold the the", "the water."});
        }
        // The flask is exchanged and not filled in place: the empty one leaves the pack and a
        // "flask of water" enters it, so taking more water needs another empty flask.
        t.player.removeItem("empty flask");
        t.player.addItem("flask of water", 1);
        return t.say({"Using your empty flask, you collect some of the putrid water",
                      "trickling down the walls."});
    }
    return t.say("You see no " + std::string(what) +
                 " here.  Try looking at Salvation Army instead.");
}

bool hallwayVerbs(Turn& t) {
    Room& hallway = t.room;
    if (t.is({"n", "north", "u", "up"})) {
        // Whoever came down from the second floor must have passed the stair door, so it is opened
        // here without a question, even if it has been closed since. A player who came from the
        // cell has to open it first, as the test below demands.
        if (hallway.cameFrom() == room::kSecondFloorNorthHallway) {
            hallway.open(kStairDoor);
            return t.leaveTo(room::kSecondFloorNorthHallway,
                             {"You leave the dungeon and ascend the stairs."});
        }
        if (hallway.isClosed(kStairDoor)) return t.say("Try opening the door first.");
        // Set by "u" and "up" only; "n" and "north" leave the flag alone. Once it is 1, the south
        // exit stops asking for the iron key.
        if (t.is({"u", "up"})) hallway.setFlag(kCellPassable, 1);
        return t.leaveTo(room::kSecondFloorNorthHallway,
                         {"You leave the dungeon behind and ascend the stairs."});
    }
    if (t.is({"s", "south"})) {
        // Three ways lead into the cell: another circle than kSpirit, a flag set earlier, or the
        // iron key. The first is turned into the flag here, so that a single test below covers
        // both.
        if (t.player.circle() != kSpirit) hallway.setFlag(kCellPassable, 1);
        if (hallway.flag(kCellPassable) == 1) {
            return t.leaveTo(room::kDungeonCell, {"You return to the prison cell."});
        }
        if (!t.player.hasItem("iron key")) return t.say("You test the door to find it locked.");
        // The lock and the closed state belong to the cell's own record, not to the hallway's.
        // Both must be changed there, or the wytch would walk in and find the north exit still
        // barred from inside.
        Room& cell = t.roomAt(room::kDungeonCell);
        cell.unlock(kCellDoor);
        cell.open(kCellDoor);
        // The key stays in the pack, and the flag makes it needless from now on, even if it is
        // later dropped.
        hallway.setFlag(kCellPassable, 1);
        return t.leaveTo(room::kDungeonCell, {"You unlock the door and go inside the cell."});
    }
    if (t.is({"w", "west"})) return t.say(text::kNoWay);
    // Walking east is only told, not done: the room number stays the same and no state changes.
    if (t.is({"e", "east"})) {
        return t.say({"You walk down the short hall to the east end, but find",
                      "nothing there of any interest.  Having achieved nothing,",
                      "you walk back to the west end of the hallway."});
    }
    if (t.is({"look"})) return lookInHallway(t);
    if (t.is({"search"})) return searchInHallway(t);
    if (t.is({"open"})) return openInHallway(t);
    if (t.is({"close"})) return closeInHallway(t);
    if (t.is({"get", "take"})) return takeInHallway(t);
    return false;
}

// ---------------------------------------------------------------------------------------
// Room 7, the tunnel

void describeTunnel(Turn& t) {
    t.say({"Tunnel",
           "",
           "You are in a long, narrow tunnel deep under the ground.",
           "It is barely wide enough for you to squeeze through.",
           "The tunnel is inclined, so you will have to climb",
           "either up or down."});
}

// Both ways out cost a Life Point, and the last one is fatal.
void crawl(Turn& t) {
    t.say({"",
           "You struggle and squirm your way through the narrow",
           "passage, bruising and cutting yourself all over on",
           "the sharp rocks.",
           ""});
    // Tested before the point is taken, so that this death gets its own text. With 2 Life the
    // wytch passes and is left with 1; the next crawl, in either direction, ends the game here.
    if (t.player.life() == 1) {
        t.say({"Your struggle through the tunnel proves too much for you.",
               "You have overexerted yourself to the point of collapse,",
               "and you fall into a lifeless heap, destined to become",
               "worm food.  On the bright side, you are already in the",
               "ground, so no one will have to pay for your burial.",
               ""});
        endNow(1);
    }
    t.player.changeLife(-1);
}

bool tunnelVerbs(Turn& t) {
    if (t.is({"d", "down"})) {
        // The crawl comes before the choice of text, so its cost is paid on both branches. Both
        // lead to the cell, and only the wording depends on where the wytch entered the tunnel.
        crawl(t);
        if (t.room.cameFrom() == room::kDungeonCell) {
            return t.leaveTo(room::kDungeonCell,
                             {"You shuffle backwards and return to the prison."});
        }
        return t.leaveTo(room::kDungeonCell, {"You burrow downwards and enter the prison cell."});
    }
    if (t.is({"u", "up"})) {
        crawl(t);
        // The ruins' cameFrom stays as it was; what changes is the stone over the hole,
        // which now lets the wytch climb back down.
        t.roomAt(room::kRuins).clearMisc(kRuinsHole);
        return t.leaveWithoutCameFrom(room::kRuins,
                                      {"You struggle your way up the tunnel until a stone blocks",
                                       "its end.  With minimal effort you push the stone aside,",
                                       "and you crawl out into the open air."});
    }
    if (t.is({"n", "north", "e", "east", "s", "south", "w", "west"})) {
        return t.say("You can't go in that direction.  You can either go up or down.");
    }
    if (t.is({"look"})) {
        describeTunnel(t);
        return true;
    }
    // Refused before any casting is attempted, so asking for a spell in here costs nothing.
    if (t.is({"cast"})) return t.say("You are not in the position to cast spells right now.");
    return false;
}

}  // namespace

// Because noise words are kept, openInCell has to step over "the" itself, and talkInCell can tell
// "to" from "with". Switching their removal on would change what arrives as words 2 and 3 in those
// handlers.
void dungeonCell(Player& player, RoomArray& rooms, int& roomNumber) {
    // The cell keeps its noise words and places the drop verb itself, after the dark.
    const RoomStyle style{
        .removeNoise = false, .dropVerb = false, .unmatched = "That did not make sense."};
    runRoom(player, rooms, roomNumber, style, describeCell, cellVerbs);
}

// Here noise words are removed before the verbs see them, so the hallway's handlers, unlike the
// cell's, have no cases for "the" or "to". Describing words such as "iron" are still dealt with by
// the handlers.
void dungeonHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    const RoomStyle style{
        .removeNoise = true, .dropVerb = false, .unmatched = "That did not make sense."};
    runRoom(player, rooms, roomNumber, style, describeHallway, hallwayVerbs);
}

void tunnel(Player& player, RoomArray& rooms, int& roomNumber) {
    const RoomStyle style{.removeNoise = false, .dropVerb = false, .unmatched = "Eh?"};
    runRoom(player, rooms, roomNumber, style, describeTunnel, tunnelVerbs);
}

}  // namespace ts
