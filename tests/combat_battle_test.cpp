// Whole battles under planned draws: the player's actions, each type's turns, the
// opening move, victory and death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_actions.h"
#include "combat/combat.h"
#include "combat/monster.h"
#include "combat_harness.h"
#include "io/parse.h"
#include "model/spells.h"

namespace ts::test {
namespace {

// Plays battles from scripted input and scripted dice, then compares the printed text, the ranges
// asked for and the Life and Essence left over. fight() takes the typed lines, the planned draws
// and a body to run, and its result carries the output, the ranges asked, and how the run ended.
// Draws are used in order: a player's attack takes a damage roll then a hit roll, a monster's turn
// takes damage, hit and action rolls, and a move may take one more. An extra or missing roll
// therefore shifts the meaning of the numbers after it.
TEST(Battle, AcolyteWholeBattleExactly) {
    // A Thoughtcraft wytch: the Acolyte has no Psychic Block, so it blasts her anyway.
    Wytch wytch(kThoughtcraft);
    // A damage roll is not the damage itself: the player's 9 gives 10, 0 gives 0 and 14 gives 100,
    // while the Acolyte's 12 gives 9. A hit roll lands when it is no higher than the attacker's
    // index, so the Acolyte misses on 8 and lands on 7. The five typed 1s are the five attacks.
    Fight f = fight("1\n1\n1\n1\n1\n",
                    {
                        5,  14, 3,            // miss; opening blast of 3
                        9,  0,  7,  8, 1,     // hit for 10; the Acolyte's swing misses (index 7)
                        0,  0,  12, 7, 3,     // hit for 0; the Acolyte hits for 9
                        13, 11, 2,  2, 4, 5,  // hit roll 11 misses at index 10; a blast of 5
                        14, 3,                // the killing blow
                    },
                    [&] { runBattle(wytch.player, kAcolyte); });
    // The status box comes before each menu, so it shows the sum of the turn before. Life goes 35,
    // 32, 23, 18 after 3, 9 and 5 damage; the Acolyte's Essence goes 30, 24, 18, because a blast
    // costs 6 and a swing nothing. The opening blast "spears" while the Acolyte's later one
    // "shoots", and the last hit is reported as 100 although only 5 Life was left.
    EXPECT_EQ(f.output,
              lines({
                  "",
                  "------------------------------------------------------",
                  " Thessaline            | Oruvane Acolyte",
                  "------------------------------------------------------",
                  " LP : 35                  LP : 15",
                  " EP : 50                  EP : 30",
                  "------------------------------------------------------",
                  "",
                  "1. Attack ",
                  "2. Cast a spell",
                  "> You swing and miss your opponent.",
                  "",
                  "The Oruvane Acolyte spears a Psychic Blast towards you.",
                  "",
                  "You are struck for 3 points of damage.",
                  "",
                  "------------------------------------------------------",
                  " Thessaline            | Oruvane Acolyte",
                  "------------------------------------------------------",
                  " LP : 32                  LP : 15",
                  " EP : 50                  EP : 24",
                  "------------------------------------------------------",
                  "",
                  "1. Attack ",
                  "2. Cast a spell",
                  "> You injure the Oruvane Acolyte for 10 points of damage.",
                  "",
                  "The Oruvane Acolyte swings his dagger at you and misses.",
                  "",
                  "------------------------------------------------------",
                  " Thessaline            | Oruvane Acolyte",
                  "------------------------------------------------------",
                  " LP : 32                  LP : 5",
                  " EP : 50                  EP : 24",
                  "------------------------------------------------------",
                  "",
                  "1. Attack ",
                  "2. Cast a spell",
                  "> You injure the Oruvane Acolyte for 0 points of damage.",
                  "",
                  "Your opponent swings, and you are injured for 9 points of damage.",
                  "",
                  "------------------------------------------------------",
                  " Thessaline            | Oruvane Acolyte",
                  "------------------------------------------------------",
                  " LP : 23                  LP : 5",
                  " EP : 50                  EP : 24",
                  "------------------------------------------------------",
                  "",
                  "1. Attack ",
                  "2. Cast a spell",
                  "> You swing and miss your opponent.",
                  "",
                  "The Oruvane Acolyte shoots a Psychic Blast towards you.",
                  "",
                  "You are struck for 5 points of damage.",
                  "",
                  "------------------------------------------------------",
                  " Thessaline            | Oruvane Acolyte",
                  "------------------------------------------------------",
                  " LP : 18                  LP : 5",
                  " EP : 50                  EP : 18",
                  "------------------------------------------------------",
                  "",
                  "1. Attack ",
                  "2. Cast a spell",
                  "> You injure the Oruvane Acolyte for 100 points of damage.",
                  "",
                  "The Oruvane Acolyte cries out and dies as you",
                  "make your final strike.",
              }));
    // A victory lets runBattle return to its caller, so the run is not marked as ended. The player
    // keeps her wounds, 35 - 3 - 9 - 5 = 18, and plain attacks have cost her no Essence.
    EXPECT_FALSE(f.ended);
    EXPECT_EQ(wytch.player.life(), 18);
    EXPECT_EQ(wytch.player.essence(), 50);
}

// Combines a ward cast before the battle with a bad menu choice, a bonus spell and two useless
// casts, so that one script shows how they affect each other. Psychic Block halves blasts with the
// fraction dropped (7 becomes 3, 3 becomes 1) but leaves swings and Surges whole: the 6 and the 9
// arrive in full.
TEST(Battle, ClericWithAuraPsychicBlockSurgeAndRefusedCasts) {
    Wytch wytch(kSorcery);
    Player& p = wytch.player;
    p.learnSpell(spell::kAura);
    p.learnSpell(spell::kPsychicBlock);
    // The typed 3 is refused and asked again without costing a turn, so the 2 after it still
    // belongs to the first round. From there each round uses either "1" alone or "2" and a spell
    // name. The casts take no draws here, which is why the first number is already the Cleric's
    // blast.
    Fight f =
        fight("3\n2\ncast aura\n1\n2\nfireball\n2\nIlluminate\n1\n1\n",
              {
                  7,                // opening blast of 7, halved to 3
                  5,  10, 8, 9, 2,  // hit roll 10 lands only thanks to Aura; the Cleric hits for 6
                  0,  10, 3,        // the Cleric misses at index 9
                  0,  0,  7, 9,     // Surge for 9
                  1,  11, 0, 0, 5, 3,  // miss; a blast of 3 halved to 1
                  14, 0,               // the killing blow
              },
              [&] {
                  // castSpell reports its result through this variable, and the assertion stops
                  // the body before the battle if the ward failed. The ward costs 4 Essence, so
                  // the first status box shows 46 and not 50.
                  int cast = 0;
                  p.castSpell("psychic block", cast);  // cast in some earlier room
                  ASSERT_EQ(cast, 1);
                  runBattle(p, kCleric);
              });
    // The list is printed again ahead of each spell prompt, with the two spells learned above
    // placed after the circle's own.
    const std::string spells =
        spellBox({"illuminate", "unlock", "sense", "translate", "aura", "psychic block"});
    // Essence tells the two useless casts apart. Aura takes it from 46 to 44, the unknown
    // "fireball" leaves it at 44, but Illuminate is a known spell and is paid for, giving 42, even
    // though it does nothing in battle. The Cleric's Essence falls by 6 for a blast and 7 for a
    // Surge: 60, 54, 47, 41.
    EXPECT_EQ(
        f.output,
        statusBox(35, 46, "Oruvane Cleric", 25, 60) + "That was not a proper choice. \n> " +
            spells + "You cast the Aura spell.\n" +
            lines({"",
                   "The Oruvane Cleric spears a Psychic Blast towards you.",
                   "Your Psychic Block spell deflects some of the damage and",
                   "you are hit for only 3 points of damage."}) +
            statusBox(32, 44, "Oruvane Cleric", 25, 54) +
            "You injure the Oruvane Cleric for 6 points of damage.\n" +
            lines({"", "Your opponent swings, and you are injured for 6 points of damage."}) +
            statusBox(26, 44, "Oruvane Cleric", 19, 54) + spells + "You don't know that spell.\n" +
            lines({"", "The Oruvane Cleric swings a cudgel at you and misses."}) +
            statusBox(26, 44, "Oruvane Cleric", 19, 54) + spells +
            "That spell wasn't a battle spell.\n" +
            lines({"",
                   "The Oruvane Cleric casts a Surge spell at you, injuring you ",
                   "for 9 points of damage."}) +
            statusBox(17, 42, "Oruvane Cleric", 19, 47) + "You swing and miss your opponent.\n" +
            lines({"",
                   "The Oruvane Cleric spears a Psychic Blast towards you.",
                   "Your Psychic Block spell deflects some of the damage and",
                   "you are hit for only 1 points of damage."}) +
            statusBox(16, 42, "Oruvane Cleric", 19, 41) +
            "You injure the Oruvane Cleric for 100 points of damage.\n" +
            victory("Oruvane Cleric"));
    EXPECT_FALSE(f.ended);
    // Aura's bonus is still there after the victory; the end of a battle does not clear it.
    EXPECT_EQ(p.attackBonus(), 2);
}

// Follows a losing fight in which the monster's first move is the ward, and ends it with a swing,
// the one kind of blow the other death tests do not cover.
TEST(Battle, DiscipleAgainstThoughtcraftOpensWithBlockAndKillsWithASwing) {
    Wytch wytch(kThoughtcraft);
    Player& p = wytch.player;
    Fight f = fight("1\n1\n1\n1\n\n",
                    {
                        13,
                        12,  // miss; the opening move is a Psychic Block
                        4,
                        0,
                        0,
                        11,
                        3,  // hit for 5; hit roll 11 misses at index 10
                        4,
                        0,
                        0,
                        0,
                        6,
                        2,  // hit for 5; a blast of 2
                        4,
                        0,
                        7,
                        10,
                        1,  // hit for 5; the Disciple's swing of 8 kills
                    },
                    [&] {
                        // Lowers Life from 35 to 8, so that the blast of 2 leaves 6 and the swing
                        // of 8 is more than enough to kill.
                        p.changeLife(-27);
                        runBattle(p, kDisciple);
                    });
    // The Disciple's ward costs it 4 Essence (45 to 41) and its blast 6 (41 to 35). Its third
    // wound would bring it to 20 Life, but no box shows that, because the killing swing follows
    // before the next menu.
    EXPECT_EQ(f.output,
              statusBox(8, 50, "Oruvane Disciple", 35, 45) +
                  lines({"You swing and miss your opponent.",
                         "The Oruvane Disciple casts a Psychic Block spell."}) +
                  statusBox(8, 50, "Oruvane Disciple", 35, 41) +
                  "You injure the Oruvane Disciple for 5 points of damage.\n" +
                  lines({"", "The Oruvane Disciple swings a staff at you and misses."}) +
                  statusBox(8, 50, "Oruvane Disciple", 30, 41) +
                  "You injure the Oruvane Disciple for 5 points of damage.\n" +
                  lines({"",
                         "The Oruvane Disciple spears a Psychic Blast towards you.",
                         "",
                         "You are struck for 2 points of damage."}) +
                  statusBox(6, 50, "Oruvane Disciple", 25, 35) +
                  "You injure the Oruvane Disciple for 5 points of damage.\n" + kBattleDeath);
    // The wound comes before its line, so a fatal swing is never announced.
    EXPECT_EQ(countOf(f.output, "Your opponent swings"), 0);
    // Death ends the run instead of returning from runBattle, and does so with status 0, as a
    // normal finish.
    EXPECT_TRUE(f.ended);
    EXPECT_EQ(f.status, 0);
}

TEST(Battle, ThoughtsmithMindNumbChainSurgeAndHalvedBlasts) {
    Wytch wytch(kElementalism);
    Player& p = wytch.player;
    p.learnSpell(spell::kPsychicBlock);
    const std::string numb = lines({"The Thoughtsmith casts Mind Numb on you, and ",
                                    "your mind goes foggy, making it difficult to concentrate. "});
    const std::string spells =
        spellBox({"illuminate", "sense", "element talk", "fire spear", "psychic block"});
    const std::string spear =
        lines({"You lance your Fire Spear out and hit for 7 ", "points of damage."});
    Fight f = fight("2\nfire spear\n1\n2\ncast fire spear\n2\nfire spear\n1\n1\n",
                    plan::finalBattle() +
                        std::vector<int>{
                            10,             // opening blast of 10, halved to 5
                            5,  0,          // hit for 6
                            0,  0,  8, 2,   // Mind Numb: two more turns
                            0,  0,  8, 1,   // the first is another Mind Numb: one more
                            0,  9,  1,      // a miss at index 8
                            0,  0,  6, 15,  // Surge for 15
                            0,  0,  3, 7,   // a blast of 7 halved to 3
                            2,  8,  2,      // hit roll 8 lands at index 8, for 0
                            14, 14,         // miss
                            0,  0,  7, 3,   // Surge for 3
                            4,  0,          // hit for 5: the end
                        },
                    [&] {
                        int cast = 0;
                        p.castSpell("psychic block", cast);
                        ASSERT_EQ(cast, 1);
                        runEncounter(p, kFinalBattle);
                    });
    EXPECT_EQ(f.output,
              statusBox(35, 46, "Thoughtsmith", 30, 100) + spells + spear +
                  lines({"",
                         "The Thoughtsmith spears a Psychic Blast towards you.",
                         "Your Psychic Block spell deflects some of the damage and",
                         "you are hit for only 5 points of damage."}) +
                  statusBox(30, 39, "Thoughtsmith", 23, 94) +
                  "You injure the Thoughtsmith for 6 points of damage.\n" + numb + numb +
                  lines({"",
                         "The Thoughtsmith swings his dagger at you and misses.",
                         "",
                         "The Thoughtsmith casts a Surge spell at you, injuring you ",
                         "for 15 points of damage."}) +
                  statusBox(15, 39, "Thoughtsmith", 17, 71) + spells + spear +
                  lines({"",
                         "The Thoughtsmith spears a Psychic Blast towards you.",
                         "Your Psychic Block spell deflects some of the damage and",
                         "you are hit for only 3 points of damage."}) +
                  statusBox(12, 32, "Thoughtsmith", 10, 65) + spells + spear +
                  lines({"", "Your opponent swings, and you are injured for 0 points of damage."}) +
                  statusBox(12, 25, "Thoughtsmith", 3, 65) + "You swing and miss your opponent.\n" +
                  lines({"",
                         "The Thoughtsmith casts a Surge spell at you, injuring you ",
                         "for 3 points of damage."}) +
                  statusBox(9, 25, "Thoughtsmith", 3, 58) +
                  "You injure the Thoughtsmith for 5 points of damage.\n" +
                  victory("Thoughtsmith"));
    EXPECT_FALSE(f.ended);
}

// Calls the turn functions directly, without a menu or an opening move, so that one planned action
// roll gives one known move. Text, ranges asked, Life and Essence are all checked, since a wrong
// range could otherwise hide behind a correct message.
TEST(MonsterTurn, ActionRollChoosesTheMoveAndItsRange) {
    // Each turn draws the damage roll, the hit roll (14 always misses) and the action
    // roll; the move then draws its own number, planned at the top of its range.
    enum Move { kSwing, kBlast, kSurge, kNumb };
    struct Case {
        int type, action;
        Move move;
        Draw range;  // the move's own draw (unused for a swing)
    };
    // The action values sit at the edges of each move's band, where an off-by-one would show. A
    // Cleric, for instance, swings on 1 to 3, blasts on 4 to 6 and uses Surge on 7, so 3 and 4
    // must give different moves. The Thoughtsmith starts blasting one step earlier, at 3.
    const std::vector<Case> cases = {
        {kThoughtsmith, 1, kSwing, {}},
        {kThoughtsmith, 2, kSwing, {}},
        {kThoughtsmith, 3, kBlast, {5, 10}},
        {kThoughtsmith, 5, kBlast, {5, 10}},
        {kThoughtsmith, 6, kSurge, {3, 15}},
        {kThoughtsmith, 7, kSurge, {3, 15}},
        {kThoughtsmith, 8, kNumb, {1, 3}},
        {kCleric, 1, kSwing, {}},
        {kCleric, 3, kSwing, {}},
        {kCleric, 4, kBlast, {3, 7}},
        {kCleric, 6, kBlast, {3, 7}},
        {kCleric, 7, kSurge, {2, 9}},
        {kDisciple, 1, kSwing, {}},
        {kDisciple, 3, kSwing, {}},
        {kDisciple, 4, kBlast, {2, 6}},
        {kDisciple, 6, kBlast, {2, 6}},
        {kAcolyte, 1, kSwing, {}},
        {kAcolyte, 3, kSwing, {}},
        {kAcolyte, 4, kBlast, {1, 5}},
    };
    // This list and the next are indexed by monster type, so their order must match the values of
    // the type constants. The number is the top of the action roll and so limits a type's moves:
    // an Acolyte rolls 1 to 4 and can never reach a Surge.
    const std::vector<int> actions = {8, 7, 6, 4};
    const std::vector<std::string> weapons = {"his dagger", "a cudgel", "a staff", "his dagger"};
    for (const Case& c : cases) {
        Wytch wytch(kSorcery);
        Monster monster = makeMonster(c.type);
        const std::string& name = monster.name();
        const int n = actions[static_cast<std::size_t>(c.type)];
        const std::string miss =
            lines({"",
                   "The " + name + " swings " + weapons[static_cast<std::size_t>(c.type)] +
                       " at you and misses."});
        // Damage and hit rolls are drawn before the action is known, so they are used up even on a
        // turn that turns out to be a blast or a Surge.
        std::vector<int> draws = {0, 14, c.action};
        std::vector<Draw> asked = {{0, 14}, {0, 14}, {1, n}};
        // A swing reuses the damage and hit rolls already drawn; the other moves ask for one
        // number more.
        if (c.move != kSwing) {
            draws.push_back(c.range.hi);
            asked.push_back(c.range);
        }
        std::string text;
        // These start as the values before the turn, and the switch below takes off what the move
        // should cost each side.
        int life = 35, essence = monster.essence();
        const std::string hurt = std::to_string(c.range.hi);
        switch (c.move) {
            case kSwing:
                text = miss;
                break;
            case kBlast:
                // Only the Acolyte has its own verb in a normal turn. In the opening blast it
                // "spears" like the others, as the opening-move tests expect.
                text = lines({"",
                              "The " + name + (c.type == kAcolyte ? " shoots" : " spears") +
                                  " a Psychic Blast towards you.",
                              "",
                              "You are struck for " + hurt + " points of damage."});
                // The wytch has no Psychic Block here, so the full top of the range is taken off.
                life -= c.range.hi;
                essence -= 6;
                break;
            case kSurge:
                text = lines({"",
                              "The " + name + " casts a Surge spell at you, injuring you ",
                              "for " + hurt + " points of damage."});
                life -= c.range.hi;
                essence -= 7;
                break;
            case kNumb:
                // Three more turns, each a miss.
                for (int i = 0; i < 3; ++i) {
                    draws.insert(draws.end(), {0, 14, 1});
                    asked.insert(asked.end(), {{0, 14}, {0, 14}, {1, n}});
                }
                text = lines({"The Thoughtsmith casts Mind Numb on you, and ",
                              "your mind goes foggy, making it difficult to concentrate. "}) +
                       miss + miss + miss;
                // Charged once for the whole sequence, because the three missed swings that follow
                // are free.
                essence -= 8;
                break;
        }
        // The input is empty because a monster's turn reads nothing from the player.
        Fight f = fight("", draws, [&] {
            switch (c.type) {
                case kThoughtsmith:
                    thoughtsmithTurn(monster, wytch.player);
                    break;
                case kCleric:
                    clericTurn(monster, wytch.player);
                    break;
                case kDisciple:
                    discipleTurn(monster, wytch.player);
                    break;
                default:
                    acolyteTurn(monster, wytch.player);
                    break;
            }
        });
        EXPECT_EQ(f.output, text) << name << ", action " << c.action;
        // Comparing the requested ranges proves the move drew from its own band; the planned
        // number alone would look the same from a wider one.
        EXPECT_EQ(f.asked, asked) << name << ", action " << c.action;
        EXPECT_EQ(wytch.player.life(), life) << name << ", action " << c.action;
        EXPECT_EQ(monster.essence(), essence) << name << ", action " << c.action;
    }
}

// Against a Thoughtcraft wytch these three types ward themselves instead of blasting on their
// opening move. The Acolyte is left out because it blasts her all the same.
TEST(Battle, ThoughtcraftOpeningBlockAgainstAllButTheAcolyte) {
    struct Case {
        int type;
        std::string name;
        int life, essence;
    };
    for (const Case& c : std::vector<Case>{{kThoughtsmith, "Thoughtsmith", 30, 100},
                                           {kCleric, "Oruvane Cleric", 25, 60},
                                           {kDisciple, "Oruvane Disciple", 35, 45}}) {
        Wytch wytch(kThoughtcraft);
        // Input ends at the second menu: the block took no draw and did no harm.
        Fight f = fight("1\n", {0, 14}, [&] { runBattle(wytch.player, c.type); });
        // Life is unchanged on both sides and the monster's Essence drops by 4, the price of its
        // ward, for example 100 to 96 for the Thoughtsmith.
        EXPECT_EQ(f.output,
                  statusBox(35, 50, c.name, c.life, c.essence) +
                      lines({"You swing and miss your opponent.",
                             "The " + c.name + " casts a Psychic Block spell."}) +
                      statusBox(35, 50, c.name, c.life, c.essence - 4))
            << c.name;
        // Running out of input also ends the run, so this flag does not by itself mean that the
        // player died.
        EXPECT_TRUE(f.ended);
    }
}

// The wytch must not be of Thoughtcraft here, or three of the four types would open with a ward
// and draw nothing.
TEST(Battle, OpeningBlastOfEachTypeDrawsFromItsOwnRange) {
    struct Case {
        int type;
        std::string name;
        Draw range;
        int monsterLife, monsterEssence;
    };
    for (const Case& c : std::vector<Case>{{kThoughtsmith, "Thoughtsmith", {5, 10}, 30, 100},
                                           {kCleric, "Oruvane Cleric", {3, 7}, 25, 60},
                                           {kDisciple, "Oruvane Disciple", {2, 6}, 35, 45},
                                           {kAcolyte, "Oruvane Acolyte", {1, 5}, 15, 30}}) {
        // A new wytch for each type keeps the wound of one case out of the next, so each starts at
        // 35 Life.
        Wytch wytch(kSorcery);
        // A miss, then the opening blast; input ends at the second menu.
        Fight f = fight("1\n", {0, 14, c.range.hi}, [&] { runBattle(wytch.player, c.type); });
        // The opening move has no damage, hit or action roll of its own: after the player's two
        // rolls comes the blast's range and nothing else.
        const std::vector<Draw> asked = {{0, 14}, {0, 14}, c.range};
        EXPECT_EQ(f.asked, asked) << c.name;
        // With the Cleric's 7, for example, the second box shows 28 Life for the player and 54
        // Essence for the Cleric, which has paid 6 of its 60.
        EXPECT_EQ(
            f.output,
            statusBox(35, 50, c.name, c.monsterLife, c.monsterEssence) +
                lines({"You swing and miss your opponent.",
                       "",
                       "The " + c.name + " spears a Psychic Blast towards you.",
                       "",
                       "You are struck for " + std::to_string(c.range.hi) + " points of damage."}) +
                statusBox(35 - c.range.hi, 50, c.name, c.monsterLife, c.monsterEssence - 6))
            << c.name;
    }
}

// The smallest blast is the edge case of the halving: 1 divided by 2 drops to 0, yet the blast is
// still announced and still costs the Acolyte its 6 Essence.
TEST(Battle, BlastOfOneUnderPsychicBlockDoesNoHarm) {
    Wytch wytch(kThoughtcraft);
    Player& p = wytch.player;
    p.learnSpell(spell::kPsychicBlock);
    // The ward is cast as the first action, so it already protects against the opening move that
    // answers it. The only draw is the blast's own 1.
    Fight f = fight("2\npsychic block\n", {1}, [&] { runBattle(p, kAcolyte); });
    EXPECT_TRUE(inOrder(f.output,
                        {"You ward yourself against psychic assault with your spell.\n",
                         "\nThe Oruvane Acolyte spears a Psychic Blast towards you.\n"
                         "Your Psychic Block spell deflects some of the damage and\n"
                         "you are hit for only 0 points of damage.\n",
                         " LP : 35                  LP : 15\n"
                         " EP : 46                  EP : 24\n"}));
    EXPECT_EQ(p.life(), 35);
}

// Casts each battle spell once and checks its price, its dice, its message and its effect on both
// sides. The opponent is a Disciple because its 35 Life outlasts even the 10 from Fire Wind, so a
// second status box is printed.
TEST(Battle, EveryBattleSpell) {
    // A Thoughtcraft wytch against a Disciple: the opening Psychic Block takes no draw,
    // so the next status box shows the spell's effect alone.
    struct Case {
        std::string spell;
        int cost;
        // What the player types varies on purpose: with or without a leading "cast", in mixed
        // case, and in one case with an extra word after the spell's name. All these forms must
        // find the spell.
        std::string input;
        std::vector<int> draws;
        std::vector<Draw> ranges;  // where the draws came from
        std::string reply;
        int monsterLife, life;
    };
    // The planned numbers lie at one end of their ranges, such as 7 for Acid Burn's 3 to 7. Fire
    // Wind is the one spell here that also hurts the caster: 5 Life, so 35 becomes 30.
    const std::vector<Case> cases = {
        {"Aura", 2, "aura", {}, {}, "You cast the Aura spell.\n", 35, 35},
        {"Acid Burn",
         5,
         "cast acid burn",
         {7},
         {{3, 7}},
         lines({"Your spell burns your enemy for 7 points", "of damage."}),
         28,
         35},
        {"Fire Spear",
         7,
         "Cast Fire Spear",
         {},
         {},
         lines({"You lance your Fire Spear out and hit for 7 ", "points of damage."}),
         28,
         35},
        {"Fire Wind",
         25,
         "fire wind",
         {10},
         {{10, 25}},
         lines({"A great sheet of fire-laced wind surrounds the",
                "the Oruvane Disciple and strikes for 10",
                "points of damage."}),
         25,
         30},
        {"Psychic Blast",
         6,
         "cast psychic blast",
         {5},
         {{2, 5}},
         "Your spell strikes your enemy for 5 points of damage.\n",
         30,
         35},
        {"Psychic Block",
         4,
         "cast psychic block now",
         {},
         {},
         "You ward yourself against psychic assault with your spell.\n",
         35,
         35},
        {"Drain",
         7,
         "drain",
         {2},
         {{2, 8}},
         "You drain 2 points of Life from your enemy.\n",
         33,
         35},
    };
    for (const Case& c : cases) {
        Wytch wytch(kThoughtcraft);
        Player& p = wytch.player;
        p.learnSpell(c.spell, c.cost);
        Fight f = fight("2\n" + c.input + "\n", c.draws, [&] { runBattle(p, kDisciple); });
        // The reply, the Disciple's ward and the next box are matched as one piece, so nothing may
        // be printed between them. The 41 is the Disciple's 45 less the 4 for its ward.
        EXPECT_TRUE(
            inOrder(f.output,
                    {"Cast which spell > " + c.reply +
                     "The Oruvane Disciple casts a Psychic Block spell.\n" +
                     statusBox(c.life, 50 - c.cost, "Oruvane Disciple", c.monsterLife, 41)}))
            << c.spell;
        // Spells with a fixed effect list no ranges, so this also checks that they, like the
        // Disciple's ward, draw nothing.
        EXPECT_EQ(f.asked, c.ranges) << c.spell;
        EXPECT_EQ(p.attackBonus(), c.spell == "Aura" ? 2 : 0) << c.spell;
        // Active spells are looked up by lower-case name. The case is const, so the conversion
        // works on a copy.
        std::string lower = c.spell;
        EXPECT_EQ(p.isSpellActive(toLowerCase(lower)), 1) << c.spell;
    }
}

// A cast that fails still uses up the player's round: the refusal is printed and the monster then
// makes its opening move.
TEST(Battle, RefusedCastStillLetsTheMonsterAct) {
    struct Case {
        std::string name;
        bool knowsSpells;
        int essence;
        std::string input, box, refusal;
    };
    const std::string unknown = "You don't know that spell.\n";
    const std::string longWord(30, 'f');
    // Having exactly the price is not enough: Fire Spear costs 7 and is refused at 7 Essence. In
    // "cast cast fire spear" one "cast" is removed, which leaves "cast fire spear", not the name
    // of any spell.
    const std::vector<Case> cases = {
        {"no spells known",
         false,
         50,
         "fire spear",
         lines({"-----------------------------",
                "| Spells                    |",
                "-----------------------------",
                "You don't know any spells.",
                ""}),
         unknown},
        {"too little Essence",
         true,
         7,
         "fire spear",
         "",
         "You don't have enough Essence to cast fire spear\n"},
        {"cast alone", true, 50, "cast", "", unknown},
        {"cast is dropped once only", true, 50, "cast cast fire spear", "", unknown},
        {"half a spell's name", true, 50, "fire", "", unknown},
        {"words too long for any spell",
         true,
         50,
         "cast " + longWord + " " + longWord,
         "",
         unknown},
    };
    for (const Case& c : cases) {
        // Built directly instead of through Wytch so that the Essence can be chosen and one case
        // can start without any spells; startCircle supplies the spells for the rest.
        Player p(c.essence, 35);
        if (c.knowsSpells) startCircle(p, kElementalism);
        Fight f = fight("2\n" + c.input + "\n", {4}, [&] { runBattle(p, kAcolyte); });
        EXPECT_TRUE(inOrder(f.output,
                            {c.box,
                             "Cast which spell > " + c.refusal +
                                 "\nThe Oruvane Acolyte spears a Psychic Blast "
                                 "towards you.\n"}))
            << c.name;
        // None of these refusals costs Essence. The planned blast of 4 brings Life to 31, and the
        // Acolyte pays 6, going from 30 to 24, which shows that it did act.
        EXPECT_TRUE(inOrder(f.output, {statusBox(31, c.essence, "Oruvane Acolyte", 15, 24)}))
            << c.name;
    }
}

// Fire Wind takes 5 Life from its caster, and that price is settled before the enemy's death is.
// The planned 25 would kill the Acolyte, with its 15 Life, in each case, so only the caster's Life
// decides the outcome.
TEST(Battle, FireWindStrainKillsAtFiveLifeEvenInVictory) {
    struct Case {
        int life;
        bool dies;
    };
    // At 5 the strain leaves exactly 0, which counts as death; at 6 it leaves 1 and she wins; 2
    // covers a price larger than the Life she has.
    for (const Case& c : std::vector<Case>{{5, true}, {6, false}, {2, true}}) {
        Wytch wytch(kElementalism);
        Player& p = wytch.player;
        p.learnSpell(spell::kFireWind);
        Fight f = fight("2\nfire wind\n\n", {25}, [&] {
            // Turns the wanted Life into a change from the starting 35: for 5 it is -30.
            p.changeLife(c.life - 35);
            runBattle(p, kAcolyte);
        });
        const std::string blow = lines({"A great sheet of fire-laced wind surrounds the",
                                        "the Oruvane Acolyte and strikes for 25",
                                        "points of damage."});
        const std::string strain = lines({"The strain from casting that last spell, in addition",
                                          "to your other wounds has proven to be too much and you",
                                          "die from exhaustion."});
        if (c.dies) {
            EXPECT_TRUE(inOrder(f.output, {"Cast which spell > " + blow + strain + kBattleDeath}))
                << "life " << c.life;
            // When the strain kills her, the Acolyte's death must not be announced, even though
            // the blow was strong enough.
            EXPECT_EQ(countOf(f.output, "cries out and dies"), 0) << "life " << c.life;
            EXPECT_TRUE(f.ended);
        } else {
            EXPECT_TRUE(
                inOrder(f.output, {"Cast which spell > " + blow + victory("Oruvane Acolyte")}))
                << "life " << c.life;
            EXPECT_EQ(countOf(f.output, "strain"), 0);
            // 6 less the 5 of strain. The spell's price is taken in victory as well, only without
            // the text about it.
            EXPECT_EQ(p.life(), 1);
            EXPECT_FALSE(f.ended);
        }
    }
}

// A fatal Surge ends the run before its own message is printed, so the player's miss is followed
// directly by the death text.
TEST(Battle, DeathBySurgeComesBeforeItsLines) {
    Wytch wytch(kThoughtcraft);
    Player& p = wytch.player;
    // Two misses (the Cleric opens with its Psychic Block), then a Surge of 9 at 9 Life.
    Fight f = fight("1\n1\n\n", {0, 14, 0, 14, 0, 0, 7, 9}, [&] {
        // Leaves 9 Life, so a Surge of 9, the top of the Cleric's range, brings her to exactly 0.
        // The Thoughtcraft circle matters: it makes the Cleric open with a harmless ward, and she
        // reaches the second round unhurt.
        p.changeLife(-26);
        runBattle(p, kCleric);
    });
    EXPECT_TRUE(inOrder(f.output,
                        {statusBox(9, 50, "Oruvane Cleric", 25, 56),
                         "You swing and miss your opponent.\n" + kBattleDeath}));
    // Guards the order of wound and message: if the text were printed first, this count would be
    // 1.
    EXPECT_EQ(countOf(f.output, "Surge"), 0);
    EXPECT_TRUE(f.ended);
}

// A blast behaves the other way round from a swing or a Surge: its lines are printed first and the
// wound is applied afterwards, so the player reads what killed her.
TEST(Battle, DeathByBlastPrintsTheBlastFirst) {
    Wytch wytch(kElementalism);
    Player& p = wytch.player;
    Fight f = fight("1\n\n", {0, 14, 5}, [&] {
        // Leaves 5 Life, exactly what the Acolyte's strongest blast takes, so the opening move is
        // already fatal.
        p.changeLife(-30);
        runBattle(p, kAcolyte);
    });
    // The blast's damage line and the death text are matched as one string, so no status box or
    // menu may come between them.
    EXPECT_TRUE(inOrder(f.output,
                        {"You swing and miss your opponent.\n",
                         "\nThe Oruvane Acolyte spears a Psychic Blast towards you.\n\n"
                         "You are struck for 5 points of damage.\n" +
                             kBattleDeath}));
    EXPECT_TRUE(f.ended);
    EXPECT_EQ(f.status, 0);
}

}  // namespace
}  // namespace ts::test
