// Room 6, the apothecary behind the west hallway's combination door: the potion rack,
// the locked chest and its scroll, and the brazier where a flask of water is boiled on
// its way to becoming an elixer.
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/room_numbers.h"
#include "rooms/room_loop.h"
#include "rooms/rooms.h"
#include "rooms/shared_actions.h"

namespace ts {

namespace {

constexpr int kChestLock = 0;    // exit slot: the chest's lock, not a door
constexpr int kChestScroll = 0;  // flag: 1 while the chest still holds its scroll

void describe(Turn& t) {
    t.say({"Apothecary ",
           "",
           "As you step inside, a wave of dust and chemical odors rolls over",
           "you.  The room is cramped, crowded with tables and shelves on",
           "which all manner of items lie scattered about.  Behind the",
           "center table, tucked away in a corner, you notice a small",
           "chest."});
}

// The brazier burns only for the current visit: every entry finds it cold again, so its
// flag belongs to the visit (Turn::visitFlag) and not to the room record.
void enter(Turn& t) {
    describe(t);
}

// A potion on the rack, described while the room still holds one.
bool lookAtPotion(Turn& t, std::string_view item, std::initializer_list<std::string_view> seen,
                  std::string_view none) {
    if (t.room.hasItem(item)) return t.say(seen);
    return t.say(none);
}

bool lookInApothecary(Turn& t) {
    std::string_view what = t.w2();
    if (what == "table") {
        if (t.room.hasItem("scroll")) {
            return t.say({"The table is cluttered with a brazier, a mortar and pestal, a",
                          "scroll and a number of flasks, most of them cracked.  A dusty",
                          "book lies among them, but its contents are written in a way",
                          "you cannot read."});
        }
        return t.say({"The table is cluttered with a brazier, a mortar and pestal and a",
                      "number of flasks, most of them cracked.  A dusty book lies among",
                      "them, but its contents are written in a way you cannot read."});
    }
    if (isOneOf(what, {"mortar", "pestal"})) {
        return t.say(
            {"You see a mortar and pestal laying on the table, used for", "grinding up objects."});
    }
    if (what == "chest") {
        return t.say({"The metal-bound chest sits in its corner, and somehow it seems",
                      "to call out to you without a sound: \"Eat me...eat me.\"",
                      "You consider it for a moment, but decide against eating it",
                      "for fear of getting a sliver in your tongue."});
    }
    if (isOneOf(what, {"flask", "flasks"})) {
        if (t.room.hasItem("empty flask")) {
            return t.say({"You scrounge through the flasks, but most of them are",
                          "or broken. You do happen to find a single remaining flask",
                          "which isn't cracked or broken."});
        }
        return t.say({"You scrounge through the flasks, but most of them are", "or broken."});
    }
    if (what == "brazier") {
        return t.say(
            {"There is a small, charcoal, metal brazier on the table, used", "for heating."});
    }
    if (isOneOf(what, {"book", "books"})) {
        return t.say({"You see several dried out and cracked-looking books around",
                      "the room, but nothing you find interesting or useful."});
    }
    if (isOneOf(what, {"shelf", "shelves"})) {
        return t.say({"The shelves hold various books, none of which you can read,",
                      "and all sorts of alchemical devices.  Several potions standing",
                      "on a rack catch your interest, though."});
    }
    if (what == "devices" || t.w3() == "devices") {
        return t.say({"You see various alchemical devices and tools laying on the",
                      "shelves, none which would help you on your quest."});
    }
    if (isOneOf(what, {"potion", "potions", "rack"})) {
        // The rack reads the same however many potions are left on it.
        return t.say({"You see a rack with several different colored potions. You see",
                      "blue, red, green, and clear potions."});
    }
    if (what == "blue") {
        return lookAtPotion(t,
                            "blue potion",
                            {"You see a blue potion which swirls a bit."},
                            "There are no blue potions here.");
    }
    if (what == "red") {
        return lookAtPotion(
            t, "red potion", {"You see two red potions."}, "There are no red potions here.");
    }
    if (what == "green") {
        return lookAtPotion(t,
                            "green potion",
                            {"You look at the vial holding the sickly green ichor.  It",
                             "doesn't look very appetizing."},
                            "There are no green potions here.");
    }
    if (isOneOf(what, {"clear", "crystal"})) {
        return lookAtPotion(
            t,
            "clear potion",
            {"The clear potion fizzes and bubbles a bit.  It looks like", "a relic of some sort."},
            "There are no clear potions here.");
    }
    if (what == "room" || what.empty()) describe(t);
    return true;  // any other object: no reply
}

// One unit of `item` leaves the room and one `gives` goes to the inventory.
bool takeFromRoom(Turn& t, std::string_view item, std::string_view gives, std::string_view taken,
                  std::initializer_list<std::string_view> none) {
    if (!t.room.hasItem(item)) return t.say(none);
    t.room.removeItem(item);
    t.player.addItem(gives, 1);
    return t.say(taken);
}

bool takeInApothecary(Turn& t) {
    std::string_view what = t.w2();
    if (what == "flask" || t.w3() == "flask") {
        return takeFromRoom(
            t,
            "empty flask",
            "empty flask",
            "You take the empty flask.",
            {"You search through the empty flasks, but they are all cracked", "and useless."});
    }
    if (what == "potion") return t.say("Which color of potion do you want to take?");
    if (what == "blue") {
        // Off the rack, the blue potion is known for what it is.
        return takeFromRoom(t,
                            "blue potion",
                            "essence potion",
                            "You pick up the blue potion.",
                            {"You see no blue potion here."});
    }
    if (what == "red") {
        // Both red potions come off the rack together, as healing potions.
        if (!t.room.hasItem("red potion")) return t.say("You see no red potions here.");
        for (int i = 0; i < 2 && t.room.hasItem("red potion"); ++i) t.room.removeItem("red potion");
        t.player.addItem("healing potion", 2);
        return t.say("You pick up the red potions.");
    }
    if (what == "green") {
        return takeFromRoom(t,
                            "green potion",
                            "green potion",
                            "You pick up the green potion.",
                            {"You see no green potion here."});
    }
    if (what == "clear") {
        return takeFromRoom(t,
                            "clear potion",
                            "clear potion",
                            "You pick up the clear potion.",
                            {"You see no clear potion here."});
    }
    if (what == "chest") {
        return t.say({"The chest is too large and heavy for you to carry around.",
                      "Try opening it instead."});
    }
    if (what == "scroll") {
        if (!t.room.hasItem("scroll")) return true;
        // Read on the spot: the spell is learned and the scroll is not kept.
        t.room.removeItem("scroll");
        t.player.learnSpell("Elixer", 6);
        return t.say(
            {"You pick up the scroll and read it.  You now know how to", "cast the Elixer spell."});
    }
    if (isOneOf(what, {"mortar", "pestal"})) {
        return t.say("You don't need to take the mortar and pestal.");
    }
    if (what == "brazier") {
        return t.say("The brazier is too heavy and bulky for you to carry around.");
    }
    if (isOneOf(what, {"book", "books"})) {
        return t.say({"You have no need of any of the books in here since you",
                      "can't understand any of them."});
    }
    if (what == "bowl" || t.w3() == "bowl") {
        return t.say("You have no need of a mixing bowl right now.");
    }
    return t.say("What are you trying to take?");
}

// Only a spell opens the lock; "open" and "unlock" merely try the lid.
bool openChest(Turn& t) {
    if (t.room.exitQuery(kChestLock, "isLocked") == 1) {
        return t.say("The chest is locked and can't be opened right now.");
    }
    if (t.room.flag(kChestScroll) == 1) {
        t.say({"You open the chest.  You find some old clothes and other",
               "assorted useless items, but you do happen to find a scroll",
               "You eagerly take the scroll and read it.  You now know the"});
        if (t.player.circle() == kSorcery) {
            t.say("Aura spell.");
            t.player.learnSpell("Aura", 2);
        } else {
            t.say("Psychic Block spell.");
            t.player.learnSpell("Psychic Block", 4);
        }
        t.room.setFlag(kChestScroll, 0);
        return true;
    }
    return t.say({"You open the chest.  You find some old clothes and other",
                  "assorted useless items.  You have taken anything of any",
                  "value already."});
}

bool lightBrazier(Turn& t) {
    if (t.player.hasItem("tinderbox")) {
        t.visitFlag = 1;
        return t.say("Using your tinderbox, you light the brazier.");
    }
    if (t.player.circle() == kElementalism) {
        // Paid again on every lighting, lit or not, and with no floor under the Essence.
        t.player.changeEssence(-1);
        t.visitFlag = 1;
        return t.say({"Expending a small portion of your Essence, you light the", "the brazier."});
    }
    return t.say("You have no way to light the brazier right now.");
}

bool boilWater(Turn& t) {
    if (t.w2() != "water") return t.say("You can't boil that.");
    if (t.visitFlag == 0) {
        return t.say(
            {"You can't boil anything right now since the brazier isn't", "lit right now."});
    }
    if (!t.player.hasItem("flask of water")) return t.say("You don't have any water to boil.");
    t.player.removeItem("flask of water");
    t.player.addItem("boiling water", 1);
    return t.say({"You set your flask of water on the wire stand over the glowing",
                  "charcoals of the brazier.  After a few minutes the water begins",
                  "to boil, and somewhere in the background a song about a watched",
                  "pot seems to be playing.  You quickly take the flask back before",
                  "it gets too hot to handle."});
}

bool castInApothecary(Turn& t) {
    const std::string spell = t.spellName();
    if (!t.cast(spell)) return true;
    if (spell == "unlock") {
        t.room.exitOp(kChestLock, "unlockDoor");
        return t.say("You cast your Unlock spell and the chest's lock snaps open.");
    }
    if (spell == "mental key") {
        t.say({"The chest yields to the strength of your spell and the", "lock is released."});
        t.room.exitOp(kChestLock, "unlockDoor");
        return true;
    }
    if (spell == "elixer") return brewElixer(t);
    if (isOneOf(spell, {"sense", "history"})) {
        return t.say({"You sense a great deal of old magic in this room, mostly",
                      "in the form of alchemical forumlas."});
    }
    if (spell == "psychic block") {
        return t.say({"You cast the Psychic Block spell.  It will help ward off",
                      "psychic assaults such as Psychic Blast."});
    }
    return t.say({"While your spell isn't useful here, you do get in some", "practice"});
}

bool apothecaryVerbs(Turn& t) {
    if (t.is({"e", "east"}))
        return t.leaveTo(room::kSecondFloorWestHallway, {"You leave the apothecary."});
    if (t.is({"n", "north", "s", "south", "w", "west"})) {
        return t.say("You can't go in that direction.");
    }
    if (t.is({"look", "search"})) return lookInApothecary(t);
    if (t.is({"cast"})) return castInApothecary(t);
    if (t.is({"get", "take"})) return takeInApothecary(t);
    if (t.is({"open", "unlock"})) return t.w2() != "chest" || openChest(t);
    if (t.is({"heat", "boil"})) return boilWater(t);
    if (t.is({"light"})) return t.w2() != "brazier" || lightBrazier(t);
    return false;  // "drop" and the rest go on to the shared drop verb
}

}  // namespace

void apothecary(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(player, rooms, roomNumber, RoomStyle{}, enter, apothecaryVerbs);
}

}  // namespace ts
