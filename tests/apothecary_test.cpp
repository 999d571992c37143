// The apothecary: the chest and its scroll, the potion rack, the table scroll, the flasks,
// the brazier and the boiling-water steps that happen in this room.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/room_state.h"
#include "model/spells.h"
#include "session.h"

namespace ts::test {
namespace {

// The transcripts below are mostly compared whole: the entry text, then a prompt and a reply for
// each command, and a last prompt where the input runs out. A script of five commands therefore
// shows six prompts. The newline belongs to the prompt, so a command that gets no reply appears as
// two prompts in a row, which is how silence is checked here.
const std::string kPrompt = "\n> ";

// Entering the room prints this text, and so do "look" and "look room", so it also serves as an
// expected reply. The comparison is exact, down to the space after the title.
const std::string kDescription =
    lines({"Apothecary ",
           "",
           "As you step inside, a wave of dust and chemical odors rolls over",
           "you.  The room is cramped, crowded with tables and shelves on",
           "which all manner of items lie scattered about.  Behind the",
           "center table, tucked away in a corner, you notice a small",
           "chest."});

// Returns the quantity held by the first entry with this name, or 0 when no entry matches. Used
// where the number of pieces matters, such as the two red potions that become two healing potions.
int countIn(const ItemList& list, std::string_view name) {
    for (const ItemNode& node : list.entries()) {
        if (node.name == name) return node.count;
    }
    return 0;
}

// While the lock holds, "open chest" and "unlock chest" get this same reply, so the transcript
// below contains it twice before the spell is cast.
const std::string kChestLocked = lines({"The chest is locked and can't be opened right now."});

// Each Circle opens the lock with its own spell and finds a different spell on the scroll. The
// script tries the lid twice before the cast and twice after it: the first opening hands over the
// scroll, and the second reports that anything of value is gone, although the verb is "unlock" by
// then.
TEST(Apothecary, ChestOpensOnlyAfterAnUnlockingSpellAndGivesItsScrollOnce) {
    struct Case {
        int circle;
        std::string spellCommand;
        std::string castReply;
        std::string learnedLine;
        std::string learned;
        // Cost of the spell learned from the scroll, not of the one that opens the lock. The
        // Essence left reflects the cast alone, since reading the scroll is free: 50 - 2 = 48 for
        // Unlock and 50 - 4 = 46 for Mental Key.
        int learnedCost;
        int essenceAfter;
    };
    const Case cases[] = {
        {kSorcery,
         "cast unlock",
         lines({"You cast your Unlock spell and the chest's lock snaps open."}),
         "Aura spell.",
         "aura",
         2,
         48},
        {kThoughtcraft,
         "cast mental key",
         lines({"The chest yields to the strength of your spell and the", "lock is released."}),
         "Psychic Block spell.",
         "psychic block",
         4,
         46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spellCommand);
        World w(c.circle);
        // "unlock chest" only tries the lid; it never opens the lock.
        Session s =
            w.play(room::kApothecary,
                   "open chest\nunlock chest\n" + c.spellCommand + "\nopen chest\nunlock chest\n");
        EXPECT_EQ(s.output,
                  kDescription + kPrompt + kChestLocked + kPrompt + kChestLocked + kPrompt +
                      c.castReply + kPrompt +
                      lines({"You open the chest.  You find some old clothes and other",
                             "assorted useless items, but you do happen to find a scroll",
                             "You eagerly take the scroll and read it.  You now know the",
                             c.learnedLine}) +
                      kPrompt +
                      lines({"You open the chest.  You find some old clothes and other",
                             "assorted useless items.  You have taken anything of any",
                             "value already."}) +
                      kPrompt);
        EXPECT_EQ(w.player.spellCount(), 5);
        const int slot = w.player.findSpell(c.learned);
        // Slots count from 0, and a new player knows four spells, so the learned one lands in slot
        // 4 and makes the count 5. The check is an ASSERT because the next line uses the slot to
        // look up the cost.
        ASSERT_EQ(slot, 4);
        EXPECT_EQ(w.player.spellCost(slot), c.learnedCost);
        // The flag stands for the scroll still lying in the chest. Its drop to 0 is what makes the
        // second opening give nothing.
        EXPECT_EQ(w.room(room::kApothecary).flag(state::apothecary::kChestScroll), 0);
        EXPECT_EQ(w.player.essence(), c.essenceAfter);
    }
}

// Each colour is taken twice in a fresh World. The first take clears the rack of that colour in
// one go, so both red potions leave together, and the second take must find nothing and add
// nothing to the inventory.
TEST(Apothecary, TakingAPotionEmptiesItsPlaceOnTheRack) {
    struct Case {
        std::string colour;
        // The name on the rack and the name in the inventory are kept apart because taking can
        // rename the item: a "blue potion" arrives as an "essence potion", while green and clear
        // keep their names.
        std::string rackItem;
        std::string gained;
        int gainedCount;
        std::string taken;
        std::string none;
    };
    const Case cases[] = {
        // Off the rack the blue potion is an essence potion and the red ones healing potions.
        {"blue",
         "blue potion",
         "essence potion",
         1,
         "You pick up the blue potion.",
         "You see no blue potion here."},
        {"red",
         "red potion",
         "healing potion",
         2,
         "You pick up the red potions.",
         "You see no red potions here."},
        {"green",
         "green potion",
         "green potion",
         1,
         "You pick up the green potion.",
         "You see no green potion here."},
        {"clear",
         "clear potion",
         "clear potion",
         1,
         "You pick up the clear potion.",
         "You see no clear potion here."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        World w(kSorcery);
        const std::string take = "take " + c.colour + " potion\n";
        Session s = w.play(room::kApothecary, take + take);
        EXPECT_EQ(s.output,
                  kDescription + kPrompt + lines({c.taken}) + kPrompt + lines({c.none}) + kPrompt);
        EXPECT_EQ(w.room(room::kApothecary).hasItem(c.rackItem), 0);
        EXPECT_EQ(countIn(w.player.inventory(), c.gained), c.gainedCount);
        EXPECT_EQ(w.player.inventory().total(), c.gainedCount);  // nothing else, no "blue potion"
    }
}

// Looking at the rack gives a fixed text that still lists red after the red potions are taken.
// Looking at a single colour follows the room's items, so "look red" changes from two potions to
// none.
TEST(Apothecary, RackLooksTheSameWhileEachColourTellsWhatIsLeft) {
    World w(kSorcery);
    Session s =
        w.play(room::kApothecary, "look red\ntake red potion\nlook red\nlook rack\nlook blue\n");
    const std::string rack =
        lines({"You see a rack with several different colored potions. You see",
               "blue, red, green, and clear potions."});
    EXPECT_EQ(s.output,
              kDescription + kPrompt + lines({"You see two red potions."}) + kPrompt +
                  lines({"You pick up the red potions."}) + kPrompt +
                  lines({"There are no red potions here."}) + kPrompt + rack + kPrompt +
                  lines({"You see a blue potion which swirls a bit."}) + kPrompt);
}

// The scroll lies on the table for an Elementalist but not for a Sorcerer. Taking it teaches the
// spell and uses it up, so afterwards neither the room nor the player holds a scroll, and the
// table text no longer mentions one. Taking it when it isn't there gets no reply, seen as two
// prompts in a row.
TEST(Apothecary, TableScrollTeachesElixerOnlyWhereItLies) {
    World w(kElementalism);
    Session s = w.play(room::kApothecary, "look table\ntake scroll\ntake scroll\nlook table\n");
    EXPECT_EQ(s.output,
              kDescription + kPrompt +
                  lines({"The table is cluttered with a brazier, a mortar and pestal, a",
                         "scroll and a number of flasks, most of them cracked.  A dusty",
                         "book lies among them, but its contents are written in a way",
                         "you cannot read."}) +
                  kPrompt +
                  lines({"You pick up the scroll and read it.  You now know how to",
                         "cast the Elixer spell."}) +
                  kPrompt + kPrompt +
                  lines({"The table is cluttered with a brazier, a mortar and pestal and a",
                         "number of flasks, most of them cracked.  A dusty book lies among",
                         "them, but its contents are written in a way you cannot read."}) +
                  kPrompt);
    const int slot = w.player.findSpell("elixer");
    // A missing spell is reported as -1, as the Sorcerer's check at the end shows, so this must
    // stop the test before the slot is used to read a cost.
    ASSERT_GE(slot, 0);
    EXPECT_EQ(w.player.spellCost(slot), 6);
    EXPECT_EQ(w.player.spellCount(), 5);
    EXPECT_EQ(w.room(room::kApothecary).hasItem("scroll"), 0);
    EXPECT_EQ(w.player.hasItem("scroll"), 0);

    World sorcery(kSorcery);
    EXPECT_EQ(sorcery.play(room::kApothecary, "take scroll\n").output,
              kDescription + kPrompt + kPrompt);
    EXPECT_EQ(sorcery.player.findSpell("elixer"), -1);
}

// An Elementalist's room holds two usable flasks. "take flask" and "take empty flask" mean the
// same item, so the first two takes bring the room from 2 to 0 and the third gets the refusal. The
// look reply also depends on the stock: its lines about a remaining flask are gone at the end.
TEST(Apothecary, FlasksAreTakenOneAtATime) {
    World w(kElementalism);
    Session s = w.play(room::kApothecary,
                       "look flasks\ntake flask\ntake empty flask\ntake flask\nlook flask\n");
    EXPECT_EQ(s.output,
              kDescription + kPrompt +
                  lines({"You scrounge through the flasks, but most of them are",
                         "or broken. You do happen to find a single remaining flask",
                         "which isn't cracked or broken."}) +
                  kPrompt + lines({"You take the empty flask."}) + kPrompt +
                  lines({"You take the empty flask."}) + kPrompt +
                  lines({"You search through the empty flasks, but they are all cracked",
                         "and useless."}) +
                  kPrompt +
                  lines({"You scrounge through the flasks, but most of them are", "or broken."}) +
                  kPrompt);
    EXPECT_EQ(countIn(w.player.inventory(), "empty flask"), 2);
    EXPECT_EQ(w.room(room::kApothecary).hasItem("empty flask"), 0);
}

// The brazier is checked before the water, so a player without water still gets this reply at a
// cold brazier and reaches the next one only at a lit brazier. That order lets "boil water" reveal
// whether the lighting worked.
const std::string kNotLit =
    lines({"You can't boil anything right now since the brazier isn't", "lit right now."});
const std::string kNoWater = lines({"You don't have any water to boil."});
const std::string kLitByEssence =
    lines({"Expending a small portion of your Essence, you light the", "the brazier."});
const std::string kLitByTinderbox = lines({"Using your tinderbox, you light the brazier."});

// A tinderbox is preferred to Essence: an Elementalist who carries one stays at 50. Without it
// each lighting costs 1, so two lightings lead from 50 to 48, or from 0 to -2. A Sorcerer without
// a tinderbox has no means at all, and the brazier stays cold.
TEST(Apothecary, BrazierIsLitByTinderboxOrByEssenceForAnElementalist) {
    struct Case {
        std::string name;
        int circle;
        bool tinderbox;
        int startEssence;
        std::string reply;
        int essenceAfter;
        std::string boilReply;  // tells whether the brazier is lit
    };
    const Case cases[] = {
        // Each lighting costs again, even of a lit brazier, and Essence may go below 0.
        {"elementalist", kElementalism, false, 50, kLitByEssence, 48, kNoWater},
        {"elementalist at 0 Essence", kElementalism, false, 0, kLitByEssence, -2, kNoWater},
        {"elementalist with a tinderbox", kElementalism, true, 50, kLitByTinderbox, 50, kNoWater},
        {"sorcerer with a tinderbox", kSorcery, true, 50, kLitByTinderbox, 50, kNoWater},
        {"sorcerer",
         kSorcery,
         false,
         50,
         lines({"You have no way to light the brazier right now."}),
         50,
         kNotLit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w(c.circle);
        if (c.tinderbox) w.player.addItem("tinderbox", 1);
        // changeEssence adds a difference, so the wanted start is reached by subtracting the
        // current value: from 50, a start of 0 needs a change of -50.
        w.player.changeEssence(c.startEssence - w.player.essence());
        Session s = w.play(room::kApothecary, "light brazier\nlight brazier\nboil water\n");
        EXPECT_EQ(
            s.output,
            kDescription + kPrompt + c.reply + kPrompt + c.reply + kPrompt + c.boilReply + kPrompt);
        EXPECT_EQ(w.player.essence(), c.essenceAfter);
    }
}

// Both plays share one World, so whatever the first leaves behind is still there for the second.
// The fire is the exception: entering again puts it out. The refused boiling must also leave the
// flask of water as it was.
TEST(Apothecary, BrazierIsColdAgainOnEveryEntry) {
    World w(kElementalism);
    w.player.addItem("flask of water", 1);
    EXPECT_EQ(w.play(room::kApothecary, "light brazier\n").output,
              kDescription + kPrompt + kLitByEssence + kPrompt);
    Session again = w.play(room::kApothecary, "boil water\n");
    EXPECT_EQ(again.output, kDescription + kPrompt + kNotLit + kPrompt);
    EXPECT_EQ(w.player.hasItem("flask of water"), 1);
    EXPECT_EQ(w.player.hasItem("boiling water"), 0);
}

TEST(Apothecary, FlaskOfWaterBoilsAndTheElixerSpellMakesAnElixer) {
    World w(kElementalism);
    // Lowering Life by 20 first leaves room for the elixer's eight points to show in the final
    // value without passing the starting one.
    w.player.changeLife(-20);
    // This visit supplies what the recipe needs, the Elixer spell and a flask. Both stay with the
    // player when the room is entered again below.
    w.play(room::kApothecary, "take scroll\ntake flask\n");
    ASSERT_EQ(w.player.hasItem("empty flask"), 1);
    // Filled at the dungeon hallway's trickling wall.
    w.player.removeItem("empty flask");
    w.player.addItem("flask of water", 1);

    // The order walks through each refusal before the step that lifts it. A stone is turned down
    // even at a cold brazier, so the object is checked before the fire. Water is refused until the
    // brazier is lit, then boils once; a second "boil water" finds none left, because the flask
    // has become boiling water. The first cast turns that into the elixer, and the second finds
    // nothing to work on.
    Session s = w.play(room::kApothecary,
                       "boil stone\nboil water\nlight brazier\nheat stone\nboil\nboil water\n"
                       "boil water\ncast elixer\ncast elixer\ndrink elixer\n");
    const std::string cantBoil = lines({"You can't boil that."});
    EXPECT_EQ(s.output,
              kDescription + kPrompt + cantBoil + kPrompt + kNotLit + kPrompt + kLitByEssence +
                  kPrompt + cantBoil + kPrompt + cantBoil + kPrompt +
                  lines({"You set your flask of water on the wire stand over the glowing",
                         "charcoals of the brazier.  After a few minutes the water begins",
                         "to boil, and somewhere in the background a song about a watched",
                         "pot seems to be playing.  You quickly take the flask back before",
                         "it gets too hot to handle."}) +
                  kPrompt + kNoWater + kPrompt +
                  lines({"You cast the Elixer spell over the flask of boiling water.  The",
                         "water settles and turns a slight rose color.  You now have an",
                         "Elixer, which restores eight Life Points when consumed."}) +
                  kPrompt +
                  lines({"You don't have any boiling water which is necessary to",
                         "complete the spell."}) +
                  kPrompt + lines({"You feel great relief after drinking the elixer.", ""}) +
                  kPrompt);
    // Starting Life of 35, less the 20 taken at the top, plus the 8 restored by the elixer.
    EXPECT_EQ(w.player.life(), 23);
    // One lighting and two casts of Elixer, the second one wasted.
    EXPECT_EQ(w.player.essence(), 50 - 1 - 6 - 6);
    // Each step replaces the item before it, and drinking gives no flask back, so the player ends
    // with nothing. The one flask left in the room is the second of the two that lay there.
    EXPECT_EQ(w.player.inventory().total(), 0);
    EXPECT_EQ(w.room(room::kApothecary).hasItem("empty flask"), 1);
}

TEST(Apothecary, SpellRepliesAfterASuccessfulCast) {
    struct Case {
        int circle;
        bool knowsPsychicBlock;
        std::string command;
        std::string reply;
        int essenceAfter;
    };
    const Case cases[] = {
        {kThoughtcraft,
         false,
         "cast history",
         lines({"You sense a great deal of old magic in this room, mostly",
                "in the form of alchemical forumlas."}),
         45},
        {kThoughtcraft,
         true,
         "cast psychic block",
         lines({"You cast the Psychic Block spell.  It will help ward off",
                "psychic assaults such as Psychic Blast."}),
         46},
        {kSorcery,
         false,
         "cast illuminate",
         lines({"While your spell isn't useful here, you do get in some", "practice"}),
         48},
        {notKnowing(spell::kMentalKey),
         false,
         "cast mental key",
         lines({"You don't know that spell."}),
         50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        World w(c.circle);
        if (c.knowsPsychicBlock) w.player.learnSpell(spell::kPsychicBlock);
        Session s = w.play(room::kApothecary, c.command + "\n");
        EXPECT_EQ(s.output, kDescription + kPrompt + c.reply + kPrompt);
        EXPECT_EQ(w.player.essence(), c.essenceAfter);
        EXPECT_EQ(w.room(room::kApothecary).isLocked(state::apothecary::kChestLock), 1);
    }
}

// Each command runs in a World of its own, so no reply depends on an earlier row. The table also
// pins down synonyms: "search" works as "look", and "get" as "take".
TEST(Apothecary, EachLookAndTakeHasItsOwnReply) {
    struct Case {
        std::string command;
        std::string reply;
    };
    const Case cases[] = {
        {"look mortar",
         lines({"You see a mortar and pestal laying on the table, used for",
                "grinding up objects."})},
        {"search pestal",
         lines({"You see a mortar and pestal laying on the table, used for",
                "grinding up objects."})},
        {"look brazier",
         lines({"There is a small, charcoal, metal brazier on the table, used", "for heating."})},
        {"look books",
         lines({"You see several dried out and cracked-looking books around",
                "the room, but nothing you find interesting or useful."})},
        {"look green",
         lines({"You look at the vial holding the sickly green ichor.  It",
                "doesn't look very appetizing."})},
        {"look crystal",
         lines({"The clear potion fizzes and bubbles a bit.  It looks like",
                "a relic of some sort."})},
        {"take potion", lines({"Which color of potion do you want to take?"})},
        {"get chest",
         lines({"The chest is too large and heavy for you to carry around.",
                "Try opening it instead."})},
        {"take pestal", lines({"You don't need to take the mortar and pestal."})},
        {"take brazier", lines({"The brazier is too heavy and bulky for you to carry around."})},
        {"take book",
         lines({"You have no need of any of the books in here since you",
                "can't understand any of them."})},
        {"take mixing bowl", lines({"You have no need of a mixing bowl right now."})},
        {"take", lines({"What are you trying to take?"})},
        {"get rack", lines({"What are you trying to take?"})},
        // "flask" as the third word wins over the colour in the second.
        {"take red flask",
         lines({"You search through the empty flasks, but they are all cracked", "and useless."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        World w(kSorcery);
        EXPECT_EQ(w.play(room::kApothecary, c.command + "\n").output,
                  kDescription + kPrompt + c.reply + kPrompt);
        EXPECT_EQ(w.player.inventory().total(), 0);
        // A Sorcerer's room starts with five pieces, all on the rack: one blue, two red, one green
        // and one clear. A total of 5 thus proves that the command took nothing.
        EXPECT_EQ(w.room(room::kApothecary).itemTotal(), 5);
    }
}

TEST(Apothecary, ChestLookIsAFourLineJoke) {
    World w(kSorcery);
    const std::vector<std::string> r = replies(w.play(room::kApothecary, "look chest\n").output);
    // Splitting at the prompts gives the entry text, one part per command and an empty last part,
    // so one command makes three parts and its reply is at index 1.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(lineCount(r[1]), 4);
    EXPECT_EQ(countOf(r[1], "Eat me...eat me."), 1);
}

// The four takes are replies 1 to 4, so the looks begin at index 5, and ten commands give twelve
// parts. "crystal" is another word for the clear potion and follows its stock, while "look
// potions" shows the unchanging rack text even when the rack is empty.
TEST(Apothecary, EveryColourOnTheRackTellsWhenItIsGone) {
    World w(kSorcery);
    Session s = w.play(room::kApothecary,
                       "take blue\ntake red\ntake green\ntake clear\nlook blue\nlook red\n"
                       "look green\nlook clear\nlook crystal\nlook potions\n");
    const std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(r[5], lines({"There are no blue potions here."}));
    EXPECT_EQ(r[6], lines({"There are no red potions here."}));
    EXPECT_EQ(r[7], lines({"There are no green potions here."}));
    EXPECT_EQ(r[8], lines({"There are no clear potions here."}));
    EXPECT_EQ(r[9], lines({"There are no clear potions here."}));
    EXPECT_EQ(r[10],
              lines({"You see a rack with several different colored potions. You see",
                     "blue, red, green, and clear potions."}));
    EXPECT_EQ(w.room(room::kApothecary).itemTotal(), 0);
}

TEST(Apothecary, EastLeadsBackToTheWestHallway) {
    World w(kSorcery);
    w.room(room::kSecondFloorWestHallway).setCameFrom(-1);
    Session s = w.play(room::kApothecary, "east\n", plan::noMonster());
    EXPECT_EQ(s.output.rfind(kDescription + kPrompt +
                                 lines({"You leave the apothecary.", "2nd floor - west hallway"}),
                             0),
              0u);
    EXPECT_EQ(w.roomNumber, room::kSecondFloorWestHallway);
    EXPECT_EQ(w.room(room::kSecondFloorWestHallway).cameFrom(), room::kApothecary);
}

// "look shelf devices" is answered for the shelf even though it also names the devices. The four
// prompts with nothing between them near the end belong to the wardrobe, the dance, the door and
// the candle; a blocked direction, by contrast, does get a reply.
TEST(Apothecary, LooksFollowTheTableAndUnknownCommandsGetNoReply) {
    World w(kSorcery);
    const std::string devices = lines({"You see various alchemical devices and tools laying on the",
                                       "shelves, none which would help you on your quest."});
    Session s = w.play(room::kApothecary,
                       "search alchemical devices\nlook shelf devices\nlook\nlook room\n"
                       "look wardrobe\ndance\nopen door\nlight candle\nwest\n");
    EXPECT_EQ(s.output,
              kDescription + kPrompt + devices + kPrompt +
                  lines({"The shelves hold various books, none of which you can read,",
                         "and all sorts of alchemical devices.  Several potions standing",
                         "on a rack catch your interest, though."}) +
                  kPrompt + kDescription + kPrompt + kDescription + kPrompt + kPrompt + kPrompt +
                  kPrompt + kPrompt + lines({"You can't go in that direction."}) + kPrompt);
    EXPECT_EQ(w.roomNumber, room::kApothecary);
}

}  // namespace
}  // namespace ts::test
