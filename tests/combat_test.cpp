// The combat table and index, the monster types, the search of the body and the
// encounter roll.
#include "combat/combat.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/combat_table.h"
#include "combat/monster.h"
#include "combat_harness.h"

namespace ts::test {
namespace {

// Adds the three attack values the way the player's score is added below, so both sides can go
// through combatIndex alike. A new Cleric, for example, scores 11 + 4 + 0 = 15.
int monsterScore(int type) {
    Monster m = makeMonster(type);
    return m.attackSkill() + m.attackPower() + m.attackBonus();
}

TEST(CombatIndex, HalvesTheLeadTowardZeroAndClamps) {
    struct Case {
        int attack, defense, index;
    };
    // Each row fits index = 5 + (attack - defense) / 2, held between 0 and 10. Integer division
    // drops the fraction toward zero: 7 against 10 gives -3 / 2 = -1 and so 4, where rounding down
    // would give 3.
    for (const Case& c : std::vector<Case>{
             {7, 10, 4},   // -3 halves to -1
             {7, 16, 1},   // -9 halves to -4
             {7, 17, 0},   // -10 halves to -5
             {0, 30, 0},   // far below stays at 0
             {12, 7, 7},   // +5 halves to +2
             {17, 7, 10},  // +10 reaches the top
             {40, 0, 10},  // far above stays at 10
         }) {
        EXPECT_EQ(combatIndex(c.attack, c.defense), c.index)
            << "attack " << c.attack << " against defense " << c.defense;
    }
}

TEST(CombatIndex, StartOfGameBothWays) {
    Wytch wytch(1);
    const Player& p = wytch.player;
    int score = p.attackSkill() + p.attackPower() + p.attackBonus();
    // The index lists below are worked out from a score of 20, so a different starting score stops
    // the test here instead of failing on each monster type.
    ASSERT_EQ(score, 20);
    // Against Thoughtsmith, Cleric, Disciple, Acolyte.
    const std::vector<int> wytchIndex = {10, 9, 10, 10};
    // Two more points of score change the result for the Cleric alone. Its defense of 12 gives 5 +
    // 8 / 2 = 9 at score 20 and 5 + 10 / 2 = 10 at 22; the other types are already at the cap.
    const std::vector<int> wytchIndexWithAura = {10, 10, 10, 10};
    // Here the monster attacks. These four values together fit just one player defense, 7: the
    // Thoughtsmith's 14 gives 5 + 7 / 2 = 8 and the Acolyte's 12 gives 5 + 5 / 2 = 7. A change to
    // the starting defense therefore shows up here.
    const std::vector<int> monsterIndex = {8, 9, 10, 7};
    for (int type = 0; type < 4; ++type) {
        int defense = makeMonster(type).defense();
        EXPECT_EQ(combatIndex(score, defense), wytchIndex[type]) << "type " << type;
        EXPECT_EQ(combatIndex(score + 2, defense), wytchIndexWithAura[type]) << "type " << type;
        EXPECT_EQ(combatIndex(monsterScore(type), p.defense()), monsterIndex[type])
            << "type " << type;
    }
}

TEST(CombatTable, EntriesAtTheEdges) {
    struct Case {
        int roll, index, damage;
    };
    // The table is read by damage roll (0 to 14) first and combat index (0 to 10) second. The rows
    // cover the corners and the steps where damage starts or jumps to 100: roll 13 needs index 10
    // for that, while roll 14 gets there at index 9.
    for (const Case& c : std::vector<Case>{{0, 0, 0},
                                           {0, 10, 0},
                                           {1, 9, 0},
                                           {1, 10, 2},
                                           {3, 9, 1},
                                           {9, 0, 0},
                                           {10, 0, 1},
                                           {12, 10, 15},
                                           {13, 9, 11},
                                           {13, 10, 100},
                                           {14, 0, 8},
                                           {14, 8, 16},
                                           {14, 9, 100},
                                           {14, 10, 100},
                                           {7, 2, 1},
                                           {8, 1, 1}}) {
        EXPECT_EQ(kCombatTable[c.roll][c.index], c.damage)
            << "roll " << c.roll << ", index " << c.index;
    }
}

TEST(CombatTable, HitRollAtMostTheIndexHits) {
    // The arguments are the damage roll, the hit roll and the index. A hit roll equal to the index
    // still lands, so 10 at index 10 hits and 11 misses.
    EXPECT_TRUE(resolveSwing(5, 10, 10).hit);
    EXPECT_FALSE(resolveSwing(5, 11, 10).hit);
    EXPECT_EQ(resolveSwing(13, 10, 10).damage, 100);
    // A miss must give 0 damage even though the same damage roll is worth 100 when it lands, so
    // callers can rely on damage without looking at hit.
    EXPECT_EQ(resolveSwing(13, 11, 10).damage, 0);
    // At index 0 only a hit roll of 0 lands, and only damage rolls 10 and up hurt.
    EXPECT_TRUE(resolveSwing(9, 0, 0).hit);
    // Landing and hurting are separate results: this swing hits, yet its table entry is 0.
    EXPECT_EQ(resolveSwing(9, 0, 0).damage, 0);
    EXPECT_EQ(resolveSwing(10, 0, 0).damage, 1);
    EXPECT_FALSE(resolveSwing(14, 1, 0).hit);
}

TEST(Monster, NewMonsterValuesAndUnclampedChanges) {
    Monster m("monster", 0, 0);
    EXPECT_EQ(m.name(), "monster");
    EXPECT_EQ(m.attackSkill(), 11);
    EXPECT_EQ(m.attackPower(), 3);
    EXPECT_EQ(m.defense(), 5);
    EXPECT_EQ(m.attackBonus(), 0);
    // Both values start at 0 and must go below it. A clamp at zero inside Monster would break
    // these checks, so code that shows or tests life has to allow for negative numbers.
    m.changeLife(-4);
    m.changeEssence(-9);
    EXPECT_EQ(m.life(), -4);
    EXPECT_EQ(m.essence(), -9);
    m.setName("a name far longer than twenty characters");
    // The name given has 40 characters and 19 of them are kept.
    EXPECT_EQ(m.name().size(), 19u);
}

TEST(Monster, TypesAndOpeningRanges) {
    struct Case {
        std::string name;
        int life, essence, skill, power, defense, blastLo, blastHi;
    };
    // A row's position is its type number, since the loop uses the same value for makeMonster and
    // for the lookup here. Reordering the rows would compare the wrong monsters.
    const std::vector<Case> cases = {
        {"Thoughtsmith", 30, 100, 11, 3, 7, 5, 10},
        {"Oruvane Cleric", 25, 60, 11, 4, 12, 3, 7},
        {"Oruvane Disciple", 35, 45, 12, 5, 8, 2, 6},
        {"Oruvane Acolyte", 15, 30, 9, 3, 5, 1, 5},
    };
    for (int type = 0; type < 4; ++type) {
        const Case& c = cases[static_cast<std::size_t>(type)];
        Monster m = makeMonster(type);
        EXPECT_EQ(m.name(), c.name);
        EXPECT_EQ(m.life(), c.life) << c.name;
        EXPECT_EQ(m.essence(), c.essence) << c.name;
        EXPECT_EQ(m.attackSkill(), c.skill) << c.name;
        EXPECT_EQ(m.attackPower(), c.power) << c.name;
        EXPECT_EQ(m.defense(), c.defense) << c.name;
        EXPECT_EQ(m.attackBonus(), 0) << c.name;
        EXPECT_EQ(openingBlastRange(type).lo, c.blastLo) << c.name;
        EXPECT_EQ(openingBlastRange(type).hi, c.blastHi) << c.name;
    }
    // The nearest values on either side of the valid types 0 to 3.
    EXPECT_FALSE(isMonsterType(-1));
    EXPECT_FALSE(isMonsterType(4));
}

// What a search can turn up: the text after the blank line, and the inventory after.
struct Find {
    std::string text;
    // Name and count in the order the inventory lists them. The comparison is between vectors, so
    // a different order fails as well as a different count.
    std::vector<std::pair<std::string, int>> items;
};
const Find kNothing = {"You search the body and find...nothing!\n", {}};
const Find kHealing = {"You find a healing potion on the body.\n", {{"healing potion", 1}}};
const Find kEssence = {"You find an essence potion after searching the body.\n",
                       {{"essence potion", 1}}};
const Find kBoth = {"You search the body and find a healing and Essence potion.\n",
                    {{"healing potion", 1}, {"essence potion", 1}}};
// The space before the line break belongs to the expected text, which is compared exactly.
const Find kTwoHealing = {lines({"You search the body and find two healing potions and a Essence ",
                                 "potion.  Joyfully, you store them away in your pack."}),
                          {{"healing potion", 2}, {"essence potion", 1}}};
const Find kTwoEssence = {lines({"You search the body and find a healing potion and two Essence ",
                                 "potions.  You happily store them away in your pack."}),
                          {{"healing potion", 1}, {"essence potion", 2}}};
const Find kElixer = {"You search the body and find an elixer potion\n", {{"elixer", 1}}};

TEST(SearchBody, EachBoundaryForEachType) {
    struct Case {
        int type, roll;
        // Refers to one of the constants above, which live as long as the program. A temporary
        // Find written into a row would be gone before the loop reads it.
        const Find& find;
    };
    // The roll plus the type's adjustment picks the find: up to 2 nothing, 3 and 4 healing, 5 and
    // 6 essence, 7 both, 8 two healing, 9 two essence, 10 and up the elixer. A roll of 7 thus
    // gives the Disciple 8, two healing potions and an essence potion, but the Acolyte 6, a single
    // essence potion.
    const std::vector<Case> cases = {
        // The Thoughtsmith adds nothing.
        {kThoughtsmith, 2, kNothing},
        {kThoughtsmith, 3, kHealing},
        {kThoughtsmith, 4, kHealing},
        {kThoughtsmith, 5, kEssence},
        {kThoughtsmith, 6, kEssence},
        {kThoughtsmith, 7, kBoth},
        {kThoughtsmith, 8, kTwoHealing},
        {kThoughtsmith, 9, kTwoEssence},
        {kThoughtsmith, 10, kElixer},
        // The Cleric adds 2: 3 at the least, 12 at the most.
        {kCleric, 1, kHealing},
        {kCleric, 2, kHealing},
        {kCleric, 3, kEssence},
        {kCleric, 4, kEssence},
        {kCleric, 5, kBoth},
        {kCleric, 6, kTwoHealing},
        {kCleric, 7, kTwoEssence},
        {kCleric, 8, kElixer},
        {kCleric, 10, kElixer},
        // The Disciple adds 1.
        {kDisciple, 1, kNothing},
        {kDisciple, 2, kHealing},
        {kDisciple, 3, kHealing},
        {kDisciple, 4, kEssence},
        {kDisciple, 5, kEssence},
        {kDisciple, 6, kBoth},
        {kDisciple, 7, kTwoHealing},
        {kDisciple, 8, kTwoEssence},
        {kDisciple, 9, kElixer},
        {kDisciple, 10, kElixer},
        // The Acolyte takes 1 away: 0 at the least, never an elixer.
        {kAcolyte, 1, kNothing},
        {kAcolyte, 3, kNothing},
        {kAcolyte, 4, kHealing},
        {kAcolyte, 5, kHealing},
        {kAcolyte, 6, kEssence},
        {kAcolyte, 7, kEssence},
        {kAcolyte, 8, kBoth},
        {kAcolyte, 9, kTwoHealing},
        {kAcolyte, 10, kTwoEssence},
    };
    for (const Case& c : cases) {
        // A new player for each row, so that what is carried afterwards comes from this one
        // search.
        Wytch wytch(1);
        // The plan holds a single value, so a search that draws twice, or not at all, fails here
        // too.
        Fight f = fight("", {c.roll}, [&] { searchBody(wytch.player, c.type); });
        EXPECT_EQ(f.output, "\n" + c.find.text) << "type " << c.type << ", roll " << c.roll;
        std::vector<std::pair<std::string, int>> carried;
        for (const ItemNode& n : wytch.player.inventory().entries())
            carried.emplace_back(n.name, n.count);
        EXPECT_EQ(carried, c.find.items) << "type " << c.type << ", roll " << c.roll;
    }
}

TEST(SearchBody, FindsAddToWhatIsCarried) {
    Wytch wytch(1);
    wytch.player.addItem("healing potion", 1);
    // The Disciple turns 7 into 8: two healing potions and one essence potion. The healing potions
    // join the one already carried, 1 + 2 = 3, in the same entry, so there are two entries and not
    // three.
    fight("", {7}, [&] { searchBody(wytch.player, kDisciple); });
    // Stops the test before the lookups below could reach past the end of the list.
    ASSERT_EQ(wytch.player.inventory().entries().size(), 2u);
    EXPECT_EQ(wytch.player.inventory().entries()[0].count, 3);
    EXPECT_EQ(wytch.player.inventory().entries()[1].count, 1);
}

TEST(Encounter, NoBattleUnlessRollAIsOne) {
    for (int rollA : {2, 5, 10}) {
        // Takes roll B from each monster's range, to show that it has no effect while roll A is
        // not 1.
        for (int rollB : {1, 14, 20}) {
            Wytch wytch(2);
            Fight f =
                fight("", {rollA, rollB}, [&] { runEncounter(wytch.player, kRandomEncounter); });
            EXPECT_EQ(f.output, "") << "roll A " << rollA << ", roll B " << rollB;
            // Both rolls are made even when no battle follows. Returning early after roll A would
            // leave roll B unused in the plan and fail the test.
            EXPECT_EQ(f.asked, (std::vector<Draw>{{1, 10}, {1, 20}}));
            EXPECT_FALSE(f.ended);
        }
    }
}

TEST(Encounter, RollBChoosesTheMonsterThenTheBodyIsSearched) {
    const std::string cleric =
        lines({"", "An Oruvane Cleric is coming down the hall.  You prepare for battle."});
    const std::string disciple =
        lines({"", "You see an Oruvane Disciple in the hall.  You prepare yourself for battle."});
    const std::string acolyte = lines({"",
                                       "An Oruvane Acolyte sees you and pulls out a dagger.",
                                       "You ready yourself for combat."});
    struct Case {
        int rollB;
        const std::string& announcement;
        std::string monster;
        int life, essence;
        std::string find;  // search roll 1 with the type's adjustment
    };
    const std::vector<Case> cases = {
        {20, cleric, "Oruvane Cleric", 25, 60, kHealing.text},
        {19, cleric, "Oruvane Cleric", 25, 60, kHealing.text},
        {18, disciple, "Oruvane Disciple", 35, 45, kNothing.text},
        {14, disciple, "Oruvane Disciple", 35, 45, kNothing.text},
        {13, acolyte, "Oruvane Acolyte", 15, 30, kNothing.text},
        {1, acolyte, "Oruvane Acolyte", 15, 30, kNothing.text},
    };
    for (const Case& c : cases) {
        Wytch wytch(2);
        // A killing blow at once (damage roll 14 deals 100 at index 9 and 10), then the
        // search roll.
        Fight f = fight("1\n",
                        std::vector<int>{1, c.rollB} + plan::attack(14, 0) + std::vector<int>{1},
                        [&] { runEncounter(wytch.player, kRandomEncounter); });
        EXPECT_EQ(f.output,
                  c.announcement + statusBox(35, 50, c.monster, c.life, c.essence) +
                      "You injure the " + c.monster + " for 100 points of damage.\n" +
                      victory(c.monster) + "\n" + c.find)
            << "roll B " << c.rollB;
        EXPECT_EQ(f.asked, (std::vector<Draw>{{1, 10}, {1, 20}, {0, 14}, {0, 14}, {1, 10}}));
        EXPECT_FALSE(f.ended);
    }
}

TEST(Encounter, FinalBattleIsTheThoughtsmithWhateverTheRolls) {
    for (int rollA : {1, 6}) {
        Wytch wytch(4);
        // No announcement and no search: the plan holds no search roll.
        Fight f = fight("1\n", std::vector<int>{rollA, 19} + plan::attack(14, 0), [&] {
            runEncounter(wytch.player, kFinalBattle);
        });
        EXPECT_EQ(f.output,
                  statusBox(35, 50, "Thoughtsmith", 30, 100) +
                      "You injure the Thoughtsmith for 100 points of damage.\n" +
                      victory("Thoughtsmith"))
            << "roll A " << rollA;
    }
}

TEST(Battle, UndefinedTypeEndsAtOnce) {
    Wytch wytch(1);
    // Type 5 lies outside 0 to 3. With no input and no planned draws, the battle has to stop
    // before it makes a roll, and it must return normally instead of ending the run.
    Fight f = fight("", {}, [&] { runBattle(wytch.player, 5); });
    EXPECT_EQ(f.output, "Error: Not a defined monster type\n");
    EXPECT_FALSE(f.ended);
}

}  // namespace
}  // namespace ts::test
