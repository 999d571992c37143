// The item list, the player, rooms and their exits, and the world's starting state.
#include <gtest/gtest.h>

#include "game/game.h"
#include "model/item_list.h"
#include "model/player.h"
#include "model/room.h"
#include "model/room_state.h"
#include "model/spells.h"
#include "model/world.h"
#include "script.h"
#include "session.h"

namespace ts::test {
namespace {

// Pins down the item list, the player's spells, life and Essence, the exits of a room, and the
// state each circle's world starts in. Most of the checks open a StringConsole with scripted
// input, call the model directly and compare the captured text exactly, so a changed space or line
// break fails them. This helper opens a console of its own around show(), so a listing does not
// end up in a console that the calling test opened before. Spell lookups change the stored names,
// so the order of queries and listings within the player tests matters.
std::string shown(const ItemList& list) {
    StringConsole c("");
    list.show();
    return c.output();
}

// Adding a name again raises the count of its entry and leaves the entry in place: 1 + 2 healing
// potions stay second in the list. The total counts units, not entries: 99 + 3 + 2 = 104.
TEST(ItemList, CountsUnitsAndKeepsFirstAddedOrder) {
    ItemList list;
    list.add("stone", 100);
    list.add("healing potion", 1);
    list.add("healing potion", 2);
    list.add("red potion", 1);
    list.add("red potion", 1);
    {
        // The console covers just the removal, to show that taking one unit of many prints
        // nothing.
        StringConsole c("");
        list.remove("stone");
        EXPECT_EQ(c.output(), "");
    }
    EXPECT_EQ(shown(list), lines({"stone (99)", "healing potion (3)", "red potion (2)"}));
    EXPECT_EQ(list.total(), 104);
}

// Taking the last unit of "a" and of "c" removes the head and the tail of the list. Adding "d"
// afterwards shows that the tail was put right: a stale end would lose "d" or bring "c" back. One
// unit each of "b" and "d" remain, so the total is 2.
TEST(ItemList, RemovingLastUnitsUnlinksFirstAndLastEntries) {
    ItemList list;
    list.add("a", 1);
    list.add("b", 1);
    list.add("c", 1);
    StringConsole c("");
    list.remove("a");
    list.remove("c");
    list.add("d", 1);
    list.remove("missing");
    EXPECT_EQ(shown(list), lines({"b (1)", "d (1)"}));
    EXPECT_EQ(list.total(), 2);
    EXPECT_EQ(c.output(), "") << "removing an absent name prints nothing";
}

// Here the list has no entries at all, and then remove() does print a line. In a list that holds
// other items, removing an absent name is silent, so callers that must stay quiet have to check
// for an empty list first.
TEST(ItemList, EmptyListSpeaksWithTheInventorysWords) {
    ItemList list;
    StringConsole c("");
    list.remove("stone");
    list.show();
    EXPECT_EQ(c.output(), lines({"You have nothing to drop.", "You are carrying nothing."}));
    EXPECT_EQ(list.total(), 0);
}

// The limit of 16 applies to what show() prints. With 17 distinct names there are 16 line breaks,
// and the newest entry is the one left out.
TEST(ItemList, ShowsOnlyTheFirstSixteenEntries) {
    ItemList list;
    for (int i = 1; i <= 17; ++i) list.add("item" + std::to_string(i), 1);
    std::string out = shown(list);
    EXPECT_EQ(countOf(out, "\n"), 16);
    EXPECT_NE(out.find("item16 (1)"), std::string::npos);
    EXPECT_EQ(out.find("item17"), std::string::npos);
}

TEST(ItemList, NamesAreCaseSensitive) {
    ItemList list;
    list.add("Pez dispenser", 1);
    EXPECT_EQ(list.contains("Pez dispenser"), 1);
    EXPECT_EQ(list.contains("pez dispenser"), 0);
}

// Besides the starting values, this fixes what an empty spell list looks like: the heading is
// still printed, followed by one sentence in place of the names.
TEST(Player, StartsWithNoSpells) {
    Player p(kStartEssence, kStartLife);
    EXPECT_EQ(p.life(), 35);
    EXPECT_EQ(p.essence(), 50);
    EXPECT_EQ(p.spellCount(), 0);
    StringConsole c("");
    p.showSpells();
    EXPECT_EQ(c.output(),
              lines({"--------------------------------",
                     "| Spells                       |",
                     "--------------------------------",
                     "You know no spells."}));
}

// With 3 Essence a spell costing 3 is refused and nothing is paid. With 4 it succeeds and 4 - 3 =
// 1 is left, so a cast cannot bring Essence to exactly 0. Success is reported through the second
// argument, and prints nothing.
TEST(Player, CastingNeedsStrictlyMoreEssenceThanTheCost) {
    Player p(3, 35);
    p.learnSpell("Sense", 3);
    StringConsole c("");
    int cast = 0;
    p.castSpell("sense", cast);
    EXPECT_EQ(cast, 0);
    EXPECT_EQ(p.essence(), 3);
    EXPECT_EQ(p.isSpellActive("sense"), 0);
    p.changeEssence(1);
    p.castSpell("sense", cast);
    EXPECT_EQ(cast, 1);
    EXPECT_EQ(p.essence(), 1);
    EXPECT_EQ(p.isSpellActive("sense"), 1);
    // Reset by hand, so that the 1 left by the successful cast cannot be taken for the result of
    // this one.
    cast = 0;
    p.castSpell("fly", cast);
    EXPECT_EQ(cast, 0);
    EXPECT_EQ(c.output(),
              lines({"You don't have enough Essence to cast sense", "You don't know that spell."}));
}

// The first listing shows the names as taught. The lookups then rewrite the stored names in lower
// case, which the second listing makes visible. The query itself is not converted, so "Fire Spear"
// gives -1 while "fire spear" gives its index, 3, counted from 0.
TEST(Player, LookupLowerCasesTheStoredNamesAndNeedsLowerCaseQueries) {
    Player p(50, 35);
    startCircle(p, kElementalism);
    StringConsole c("");
    p.showSpells();
    EXPECT_EQ(p.findSpell("Fire Spear"), -1);
    EXPECT_EQ(p.findSpell("fire spear"), 3);
    p.showSpells();
    EXPECT_EQ(p.isSpellActive("aura"), 0);
    std::string out = c.output();
    EXPECT_TRUE(inOrder(out,
                        {" Illuminate\n Sense\n Element Talk\n Fire Spear\n",
                         " illuminate\n sense\n element talk\n fire spear\n"}));
    EXPECT_TRUE(out.ends_with(" fire spear\n\n"))
        << "an unknown spell's activity query prints one empty line";
}

// The game names its spells by their table entries, in their taught capitals; the player's
// list must still store them as taught and find them by the lower-case lookup.
TEST(Player, SpellsNamedByTheirEntryAreStoredAsTaughtAndFoundInLowerCase) {
    Player p(50, 35);
    StringConsole c("");
    // Asked before the spell is learned, so it finds nothing and prints the one empty line that
    // the last check expects.
    EXPECT_EQ(p.isSpellActive(spell::kPsychicBlock), 0);
    p.learnSpell(spell::kPsychicBlock);
    // Must be read before the next activity query, since that lookup turns the stored name into
    // lower case.
    EXPECT_EQ(p.spellName(0), "Psychic Block");
    EXPECT_EQ(p.spellCost(0), 4);
    EXPECT_EQ(p.isSpellActive(spell::kPsychicBlock), 0);
    EXPECT_EQ(p.spellName(0), "psychic block") << "the query looked it up, lower-casing it";
    int cast = 0;
    // castSpell() takes the words a player would type, so the entry's typed form is passed here
    // and not the entry itself.
    p.castSpell(spell::kPsychicBlock.typedName(), cast);
    EXPECT_EQ(cast, 1);
    EXPECT_EQ(p.isSpellActive(spell::kPsychicBlock), 1);
    EXPECT_EQ(c.output(), "\n") << "only the query before learning finds no spell";
}

// The names run from "Spell 0" to "Spell 10", eleven in all. The tenth, at index 9, is kept; the
// eleventh call leaves the list as it was and the count at 10.
TEST(Player, KnowsAtMostTenSpells) {
    Player p(50, 35);
    for (int i = 0; i < 11; ++i) p.learnSpell("Spell " + std::to_string(i), 1);
    EXPECT_EQ(p.spellCount(), 10);
    EXPECT_EQ(p.spellName(9), "Spell 9");
    EXPECT_EQ(p.findSpell("spell 10"), -1) << "an eleventh spell is not learned";
}

// Life starts at its upper limit of 35, so +10 changes nothing, while Essence goes from 50 to 53.
// Losing all 35 points ends the game from inside changeLife(), so the call has to go through
// run().
TEST(Player, LifeIsCappedAndZeroEndsTheGame) {
    Player p(50, 35);
    // The single line break is the ENTER that the closing prompt waits for.
    StringConsole c("\n");
    p.changeLife(10);
    EXPECT_EQ(p.life(), 35);
    p.changeEssence(3);
    EXPECT_EQ(p.essence(), 53) << "Essence has no upper limit";
    EXPECT_EQ(c.run([&] { p.changeLife(-35); }), 0);
    EXPECT_EQ(c.output(),
              lines({"",
                     "You are dead.  Thank you for playing Thoughtsmith. ",
                     "",
                     "Press ENTER to exit."}));
}

// The second argument of changeLife() selects a longer closing text than the default, but run()
// still gives 0. The line breaks are counted, 7 in all, so the wording of that text is free to
// change as long as its length stays.
TEST(Player, DeathCarriesTheEndCodeGiven) {
    Player p(50, 5);
    StringConsole c("\n");
    EXPECT_EQ(c.run([&] { p.changeLife(-5, 3); }), 0);
    EXPECT_TRUE(inOrder(c.output(), {"Thank you for playing", "\n\nPress ENTER to exit.\n"}));
    EXPECT_EQ(countOf(c.output(), "\n"), 7) << "five lines, an empty line and the ENTER line";
}

// The loss of 5 points shows that the sheet prints the current life, 35 - 5 = 30. No spell has
// been looked up yet, so the names still have the capitals they were taught with.
TEST(Player, StatsShowCurrentValuesAndSpells) {
    Player p(50, 35);
    startCircle(p, kSpirit);
    p.changeLife(-5);
    StringConsole c("");
    p.showStats();
    EXPECT_EQ(c.output(),
              lines({"--------------------------------",
                     "| Thessalnie's Character Stats |",
                     "--------------------------------",
                     "  Life Points : 30",
                     "  Essence : 50",
                     "--------------------------------",
                     "| Spells                       |",
                     "--------------------------------",
                     " Illuminate",
                     " Sense",
                     " Create BloodStone",
                     " Spirit Talk",
                     "--------------------------------",
                     ""}));
}

// The order matters as well as the costs, because spells are read back by index. The circles are
// written as plain numbers here, so renumbering the circle constants does not go unnoticed.
TEST(Player, EachCircleTeachesItsFourSpells) {
    struct Expected {
        int circle;
        std::vector<std::pair<std::string, int>> spells;
    };
    const std::vector<Expected> table = {
        {1, {{"Illuminate", 2}, {"Unlock", 2}, {"Sense", 3}, {"Translate", 4}}},
        {2, {{"Illuminate", 2}, {"Sense", 3}, {"Element Talk", 5}, {"Fire Spear", 7}}},
        {3, {{"Illuminate", 2}, {"Sense", 3}, {"Mental Key", 4}, {"History", 5}}},
        {4, {{"Illuminate", 2}, {"Sense", 3}, {"Create BloodStone", 3}, {"Spirit Talk", 10}}},
    };
    for (const Expected& e : table) {
        Player p(50, 35);
        startCircle(p, e.circle);
        EXPECT_EQ(p.circle(), e.circle);
        // An ASSERT, because the loop below reads four entries by index and must not run on a
        // shorter list.
        ASSERT_EQ(p.spellCount(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p.spellName(i), e.spells[static_cast<std::size_t>(i)].first);
            EXPECT_EQ(p.spellCost(i), e.spells[static_cast<std::size_t>(i)].second);
        }
    }
}

// The manual lists each circle's starting spells: a spell added to a circle's row goes
// there too.
TEST(Player, TheManualListsEachCirclesStartingSpells) {
    const std::string manual = readFile(THOUGHTSMITH_SESSIONS "/../../doc/thoughtsmith.6");
    const std::size_t section = manual.find(".SH CIRCLES OF MAGIC\n");
    ASSERT_NE(section, std::string::npos);
    const std::string circles = manual.substr(section, manual.find(".SH ", section + 1) - section);
    for (int circle = kSorcery; circle <= kSpirit; ++circle) {
        Player p(kStartEssence, kStartLife);
        startCircle(p, circle);
        std::string spells;
        for (int i = 0; i < p.spellCount(); ++i) {
            spells += (i == 0 ? "" : ", ") + p.spellName(i);
        }
        EXPECT_NE(circles.find(".B " + circleName(circle) + "\n" + spells + ".\n"),
                  std::string::npos)
            << circleName(circle) << ": " << spells;
    }
}

// Exits are driven by operation names passed as strings. An unknown operation prints one line,
// while an unknown query returns -999 silently; the single line of output at the end proves both.
TEST(Room, ExitOperationsAndQueriesByName) {
    Room r;
    r.setExit(2, 1, 1, 5, 1);
    StringConsole c("");
    r.exitOp(2, "openDoor");
    EXPECT_EQ(r.exitQuery(2, "isClosed"), 0);
    EXPECT_EQ(r.exitQuery(2, "isLocked"), 1) << "opening does not consult the lock";
    r.exitOp(2, "unlockDoor");
    // Two calls in a row leave getMisc at 0, so repeating the operation does not bring a 1 back.
    r.exitOp(2, "setMisc");
    r.exitOp(2, "setMisc");
    EXPECT_EQ(r.exitQuery(2, "isLocked"), 0);
    EXPECT_EQ(r.exitQuery(2, "getMisc"), 0);
    // Locking and closing are separate steps, just as opening leaves the lock alone above; neither
    // one implies the other.
    r.exitOp(2, "lockDoor");
    r.exitOp(2, "closeDoor");
    EXPECT_EQ(r.exitQuery(2, "isLocked"), 1);
    EXPECT_EQ(r.exitQuery(2, "isClosed"), 1);
    r.exitOp(2, "smashDoor");
    EXPECT_EQ(r.exitQuery(2, "isOpen"), -999);
    EXPECT_EQ(r.exitQuery(0, "islocked"), -999) << "names are case-sensitive";
    EXPECT_EQ(c.output(), "Nothing here for now.\n");
}

// The parameter is the circle, since the starting items and exits depend on it.
struct SetUpWorld : ::testing::TestWithParam<int> {};

// Most checks hold for every circle. The exceptions are the iron key and the open beam, which only
// a spirit character gets, and the extra items in the apothecary, which only an elementalist gets.
TEST_P(SetUpWorld, GivesTheStartingState) {
    const int circle = GetParam();
    World w(circle);
    EXPECT_EQ(w.room(room::kSouthOfRuins).number(), 23);
    EXPECT_EQ(w.room(room::kDungeonCell).exitQuery(state::dungeon::kCellDoor, "isLocked"), 1);
    EXPECT_EQ(w.room(room::kDungeonCell).exitQuery(state::dungeon::kCellDoor, "isClosed"), 1);
    EXPECT_EQ(w.room(room::kDungeonCell).exitQuery(state::dungeon::kCellDoor, "getMisc"), 1);
    EXPECT_EQ(w.room(room::kDungeonCell).exitQuery(state::dungeon::kPassage, "isClosed"), 1);
    EXPECT_EQ(w.room(room::kDungeonCell).exitQuery(state::dungeon::kPassage, "getMisc"), 1);
    EXPECT_EQ(w.room(room::kDungeonCell).flag(state::dungeon::kCellMark), 1);
    EXPECT_EQ(w.room(room::kDungeonCell).hasItem("stone"), 1);
    EXPECT_EQ(w.room(room::kDungeonHallway).exitQuery(state::dungeon::kStairDoor, "isClosed"), 1);
    EXPECT_EQ(w.room(room::kDungeonHallway).hasItem("Pez dispenser"), 1);
    EXPECT_EQ(w.room(room::kDungeonHallway).hasItem("iron key"), circle == kSpirit ? 1 : 0);
    EXPECT_EQ(w.room(room::kLibrary).hasItem("scroll"), 1);
    EXPECT_EQ(w.room(room::kSecondFloorWestHallway)
                  .exitQuery(state::puzzle_doors::kApothecaryDoor, "isLocked"),
              1);
    EXPECT_EQ(w.room(room::kApothecary).exitQuery(state::apothecary::kChestLock, "isLocked"), 1);
    EXPECT_EQ(w.room(room::kApothecary).exitQuery(state::apothecary::kChestLock, "getMisc"), 1);
    EXPECT_EQ(w.room(room::kApothecary).flag(state::apothecary::kChestScroll), 1);
    EXPECT_EQ(w.room(room::kApothecary).hasItem("scroll"), circle == kElementalism ? 1 : 0);
    EXPECT_EQ(w.room(room::kApothecary).hasItem("empty flask"), circle == kElementalism ? 1 : 0);
    // An elementalist finds one scroll and two empty flasks on top of the five potions: 5 + 1 + 2
    // = 8.
    EXPECT_EQ(w.room(room::kApothecary).itemTotal(), circle == kElementalism ? 8 : 5)
        << "blue, two red, green, clear";
    EXPECT_EQ(w.room(room::kFirstFloorSouthHallway)
                  .exitQuery(state::south_hallways::kDoubleDoors, "isLocked"),
              1);
    EXPECT_EQ(w.room(room::kVorhaddinPrayerRoom).hasItem("amulet"), 1);
    EXPECT_EQ(w.room(room::kSelenthePrayerRoom).hasItem("candle"), 1);
    EXPECT_EQ(
        w.room(room::kFirstFloorNorthHallway).exitQuery(state::treasury::kTreasuryDoor, "isLocked"),
        1);
    EXPECT_EQ(w.room(room::kTreasury).flag(state::treasury::kTreasuryMark), 1);
    EXPECT_EQ(w.room(room::kTreasury).itemTotal(), 4);
    EXPECT_EQ(w.room(room::kRuins).exitQuery(state::outside::kRuinsHole, "isClosed"), 1);
    EXPECT_EQ(w.room(room::kRuins).exitQuery(state::outside::kRuinsHole, "getMisc"), 1);
    // Units again, not entries: the ruins hold one pile of 100 stones.
    EXPECT_EQ(w.room(room::kRuins).itemTotal(), 100);
    // Only for a spirit character does the beam start both unlocked and open; for the others both
    // values are 1, which hides it.
    EXPECT_EQ(w.room(room::kTempleWithStatues).exitQuery(state::outside::kBeam, "isLocked"),
              circle == kSpirit ? 0 : 1);
    EXPECT_EQ(w.room(room::kTempleWithStatues).exitQuery(state::outside::kBeam, "isClosed"),
              circle == kSpirit ? 0 : 1);
}

// gtest puts "Circles/" before the suite name, which keeps these runs apart from the plain
// SetUpWorld suite below.
INSTANTIATE_TEST_SUITE_P(Circles, SetUpWorld,
                         ::testing::Values(kSorcery, kElementalism, kThoughtcraft, kSpirit),
                         CircleName());

// The two items only an elementalist gets come last, which shows that they are added after the
// potions every circle has.
TEST(SetUpWorld, ApothecaryListsItsItemsInOrder) {
    World w(kElementalism);
    StringConsole c("");
    w.room(room::kApothecary).showItems();
    EXPECT_EQ(c.output(),
              lines({"blue potion (1)",
                     "red potion (2)",
                     "green potion (1)",
                     "clear potion (1)",
                     "scroll (1)",
                     "empty flask (2)"}));
}

}  // namespace
}  // namespace ts::test
