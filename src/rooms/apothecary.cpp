// Room 6, the apothecary behind the west hallway's combination door: the potion rack,
// the locked chest and its scroll, and the brazier where a flask of water is boiled on
// its way to becoming an elixer.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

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
using namespace state::apothecary;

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

// Word 2 names the row's thing, or, where the row allows it, word 3 ("look alchemical
// devices").
template <typename Row>
const Row* findRow(std::span<const Row> rows, const Turn& t) {
    for (const Row& row : rows) {
        if (isOneOf(t.w2(), row.words) || (row.orWord3 && isOneOf(t.w3(), row.words))) return &row;
    }
    return nullptr;
}

// A look at something in the room. Where `whileHere` is set, `lines` hold only while the
// room still holds that item, and `otherwise` once it is gone.
struct Look {
    Words words;
    Lines lines;
    std::string_view whileHere{};
    Lines otherwise{};
    bool orWord3 = false;
};

const Look kLooks[] = {
    {.words = {"table"},
     .lines = {"The table is cluttered with a brazier, a mortar and pestal, a",
               "scroll and a number of flasks, most of them cracked.  A dusty",
               "book lies among them, but its contents are written in a way",
               "you cannot read."},
     .whileHere = "scroll",
     .otherwise = {"The table is cluttered with a brazier, a mortar and pestal and a",
                   "number of flasks, most of them cracked.  A dusty book lies among",
                   "them, but its contents are written in a way you cannot read."}},
    {.words = {"mortar", "pestal"},
     .lines = {"You see a mortar and pestal laying on the table, used for",
               "grinding up objects."}},
    {.words = {"chest"},
     .lines = {"The metal-bound chest sits in its corner, and somehow it seems",
               "to call out to you without a sound: \"Eat me...eat me.\"",
               "You consider it for a moment, but decide against eating it",
               "for fear of getting a sliver in your tongue."}},
    {.words = {"flask", "flasks"},
     .lines = {"You scrounge through the flasks, but most of them are",
               "or broken. You do happen to find a single remaining flask",
               "which isn't cracked or broken."},
     .whileHere = "empty flask",
     .otherwise = {"You scrounge through the flasks, but most of them are", "or broken."}},
    {.words = {"brazier"},
     .lines = {"There is a small, charcoal, metal brazier on the table, used", "for heating."}},
    {.words = {"book", "books"},
     .lines = {"You see several dried out and cracked-looking books around",
               "the room, but nothing you find interesting or useful."}},
    {.words = {"shelf", "shelves"},
     .lines = {"The shelves hold various books, none of which you can read,",
               "and all sorts of alchemical devices.  Several potions standing",
               "on a rack catch your interest, though."}},
    {.words = {"devices"},
     .lines = {"You see various alchemical devices and tools laying on the",
               "shelves, none which would help you on your quest."},
     .orWord3 = true},
    // The rack reads the same however many potions are left on it.
    {.words = {"potion", "potions", "rack"},
     .lines = {"You see a rack with several different colored potions. You see",
               "blue, red, green, and clear potions."}},
    {.words = {"blue"},
     .lines = {"You see a blue potion which swirls a bit."},
     .whileHere = "blue potion",
     .otherwise = {"There are no blue potions here."}},
    {.words = {"red"},
     .lines = {"You see two red potions."},
     .whileHere = "red potion",
     .otherwise = {"There are no red potions here."}},
    {.words = {"green"},
     .lines = {"You look at the vial holding the sickly green ichor.  It",
               "doesn't look very appetizing."},
     .whileHere = "green potion",
     .otherwise = {"There are no green potions here."}},
    {.words = {"clear", "crystal"},
     .lines = {"The clear potion fizzes and bubbles a bit.  It looks like",
               "a relic of some sort."},
     .whileHere = "clear potion",
     .otherwise = {"There are no clear potions here."}},
};

bool lookInApothecary(Turn& t) {
    if (const Look* look = findRow<Look>(kLooks, t)) {
        if (look->whileHere.empty() || t.room.hasItem(look->whileHere)) return t.say(look->lines);
        return t.say(look->otherwise);
    }
    if (t.w2() == "room" || t.w2().empty()) describe(t);
    return true;  // any other object: no reply
}

// Read on the spot: the spell is learned and the scroll is not kept.
bool takeScroll(Turn& t) {
    if (!t.room.hasItem("scroll")) return true;
    t.room.removeItem("scroll");
    t.player.learnSpell(spell::kElixer);
    const std::string lastLine = "cast the " + std::string(spell::kElixer.name) + " spell.";
    return t.say({"You pick up the scroll and read it.  You now know how to", lastLine});
}

// A take. Where `item` is set, `units` of it leave the room (as many as are left) and the
// wytch receives `gives` before `lines` are said; `none` is said when the room holds none.
struct Take {
    Words words;
    Lines lines{};
    std::string_view item{};
    std::string_view gives{};
    int units = 1;
    Lines none{};
    bool orWord3 = false;
    bool (*answer)(Turn& t) = nullptr;  // when set, it answers instead
};

const Take kTakes[] = {
    {.words = {"flask"},
     .lines = {"You take the empty flask."},
     .item = "empty flask",
     .gives = "empty flask",
     .none = {"You search through the empty flasks, but they are all cracked", "and useless."},
     .orWord3 = true},
    {.words = {"potion"}, .lines = {"Which color of potion do you want to take?"}},
    // Off the rack, the blue potion is known for what it is.
    {.words = {"blue"},
     .lines = {"You pick up the blue potion."},
     .item = "blue potion",
     .gives = "essence potion",
     .none = {"You see no blue potion here."}},
    // Both red potions come off the rack together, as healing potions.
    {.words = {"red"},
     .lines = {"You pick up the red potions."},
     .item = "red potion",
     .gives = "healing potion",
     .units = 2,
     .none = {"You see no red potions here."}},
    {.words = {"green"},
     .lines = {"You pick up the green potion."},
     .item = "green potion",
     .gives = "green potion",
     .none = {"You see no green potion here."}},
    {.words = {"clear"},
     .lines = {"You pick up the clear potion."},
     .item = "clear potion",
     .gives = "clear potion",
     .none = {"You see no clear potion here."}},
    {.words = {"chest"},
     .lines = {"The chest is too large and heavy for you to carry around.",
               "Try opening it instead."}},
    {.words = {"scroll"}, .answer = takeScroll},
    {.words = {"mortar", "pestal"}, .lines = {"You don't need to take the mortar and pestal."}},
    {.words = {"brazier"},
     .lines = {"The brazier is too heavy and bulky for you to carry around."}},
    {.words = {"book", "books"},
     .lines = {"You have no need of any of the books in here since you",
               "can't understand any of them."}},
    {.words = {"bowl"}, .lines = {"You have no need of a mixing bowl right now."}, .orWord3 = true},
};

bool takeInApothecary(Turn& t) {
    const Take* take = findRow<Take>(kTakes, t);
    if (take == nullptr) return t.say("What are you trying to take?");
    if (take->answer != nullptr) return take->answer(t);
    if (!take->item.empty()) {
        if (!t.room.hasItem(take->item)) return t.say(take->none);
        for (int i = 0; i < take->units && t.room.hasItem(take->item); ++i) {
            t.room.removeItem(take->item);
        }
        t.player.addItem(take->gives, take->units);
    }
    return t.say(take->lines);
}

// Only a spell opens the lock; "open" and "unlock" merely try the lid.
bool openChest(Turn& t) {
    if (t.room.isLocked(kChestLock)) {
        return t.say("The chest is locked and can't be opened right now.");
    }
    if (t.room.flag(kChestScroll) == 1) {
        t.say({"You open the chest.  You find some old clothes and other",
               "assorted useless items, but you do happen to find a scroll",
               "You eagerly take the scroll and read it.  You now know the"});
        const Spell& taught = t.player.circle() == kSorcery ? spell::kAura : spell::kPsychicBlock;
        t.say(std::string(taught.name) + " spell.");
        t.player.learnSpell(taught);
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

bool castUnlock(Turn& t) {
    t.room.unlock(kChestLock);
    return t.say("You cast your Unlock spell and the chest's lock snaps open.");
}

bool castMentalKey(Turn& t) {
    t.say({"The chest yields to the strength of your spell and the", "lock is released."});
    t.room.unlock(kChestLock);
    return true;
}

const Reply kApothecarySpells[] = {
    {{"unlock"}, {}, castUnlock},
    {{"mental key"}, {}, castMentalKey},
    {{"elixer"}, {}, brewElixer},
    {{"sense", "history"},
     {"You sense a great deal of old magic in this room, mostly",
      "in the form of alchemical forumlas."}},
    {{"psychic block"},
     {"You cast the Psychic Block spell.  It will help ward off",
      "psychic assaults such as Psychic Blast."}},
};

bool castInApothecary(Turn& t) {
    return castWith(t,
                    kApothecarySpells,
                    {"While your spell isn't useful here, you do get in some", "practice"});
}

bool apothecaryVerbs(Turn& t) {
    if (t.is({"e", "east"}))
        return t.leaveTo(room::kSecondFloorWestHallway, {"You leave the apothecary."});
    if (t.is({"n", "north", "s", "south", "w", "west"})) {
        return t.say(text::kNoWay);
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
