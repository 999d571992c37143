// Drinking potions.
#include "model/potions.h"

#include <gtest/gtest.h>

#include "model/player.h"
#include "session.h"

namespace ts::test {
namespace {

const std::string kHealed = lines({"You feel the healing properties of the potion coursing through",
                                   "your body as you drink the potion."});
const std::string kEssence = "You sense your Essence regaining after drinking that potion.\n";

// The cases below are aggregate-initialised, so values are matched to these fields by position. A
// field inserted in the middle shifts the ones after it in the whole table.
struct PotionCase {
    std::string name;
    std::vector<std::string> carried;  // one unit each
    int lifeLost;                      // taken before drinking
    // Passed unchanged as the two words of drinkPotion. Swapping them, or leaving out "potion" for
    // a red potion, makes the call do nothing at all.
    std::string kind, third;
    std::string output;
    int life, essence;
    // Compared in inventory order, with a stack of n written as n equal names.
    std::vector<std::string> left;  // what is carried afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PotionCase. Failures then show the case name instead of a byte dump.
void PrintTo(const PotionCase& c, std::ostream* os) {
    *os << c.name;
}

class DrinkPotion : public ::testing::TestWithParam<PotionCase> {};

TEST_P(DrinkPotion, AppliesTheFirstMatchingRule) {
    const PotionCase& c = GetParam();
    // Essence starts at 50 and life at 35, the values that the cases count from. RedHeals loses 15
    // life and gains 4, so 35 - 15 + 4 = 24. StackLosesOne starts at full life and stays at 35,
    // while a blue potion lifts essence above its start, to 53.
    Player p(50, 35);
    for (const std::string& item : c.carried) p.addItem(item, 1);
    p.changeLife(-c.lifeLost);
    // drinkPotion is not handed a console, so this one must exist before the call for its output
    // to be caught. The input is empty because no case here has to answer a prompt.
    StringConsole con("");
    drinkPotion(p, c.kind, c.third);
    EXPECT_EQ(con.output(), c.output);
    EXPECT_EQ(p.life(), c.life);
    EXPECT_EQ(p.essence(), c.essence);
    std::vector<std::string> left;
    for (const ItemNode& n : p.inventory().entries()) {
        // Writes a stack out unit by unit, so the check counts what is left and not only which
        // names remain.
        for (int i = 0; i < n.count; ++i) left.push_back(n.name);
    }
    EXPECT_EQ(left, c.left);
}

// The lambda at the end turns each case name into part of a test name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, DrinkPotion,
    ::testing::Values(
        PotionCase{"RedHeals", {"red potion"}, 15, "red", "potion", kHealed, 24, 50, {}},
        PotionCase{
            "HealingWordDrinksRed", {"red potion"}, 15, "healing", "potion", kHealed, 24, 50, {}},
        PotionCase{"NamedKindGoesFirst",
                   {"red potion", "healing potion"},
                   15,
                   "healing",
                   "potion",
                   kHealed,
                   24,
                   50,
                   {"red potion"}},
        PotionCase{"StackLosesOne",
                   {"red potion", "red potion"},
                   0,
                   "red",
                   "potion",
                   kHealed,
                   35,
                   50,
                   {"red potion"}},
        PotionCase{"BlueRaisesEssencePastStart",
                   {"blue potion"},
                   0,
                   "blue",
                   "potion",
                   kEssence,
                   35,
                   53,
                   {}},
        PotionCase{
            "EssenceWordDrinksBlue", {"blue potion"}, 0, "essence", "potion", kEssence, 35, 53, {}},
        PotionCase{"ElixerIsCapped",
                   {"elixer"},
                   5,
                   "elixer",
                   "",
                   "You feel great relief after drinking the elixer.\n",
                   35,
                   50,
                   {}},
        PotionCase{"NoElixer",
                   {},
                   0,
                   "elixer",
                   "potion",
                   "You don't have an elixer potion.\n",
                   35,
                   50,
                   {}},
        PotionCase{"NoEssencePotion",
                   {"red potion"},
                   0,
                   "essence",
                   "potion",
                   "You don't have a essence potion.\n",
                   35,
                   50,
                   {"red potion"}},
        PotionCase{
            "NoRedPotion", {}, 0, "red", "potion", "You don't have a red potion.\n", 35, 50, {}},
        PotionCase{"ClearIsAJoke",
                   {"clear potion"},
                   3,
                   "clear",
                   "potion",
                   lines({"The clear liquid is a true relic from the past: it tastes exactly",
                          "like that clear cola nobody has been able to buy for ages."}),
                   32,
                   50,
                   {}},
        PotionCase{"NoClearPotion",
                   {},
                   0,
                   "clear",
                   "potion",
                   "You don't have a clear potion.\n",
                   35,
                   50,
                   {}},
        PotionCase{"NoGreenPotionDoesNothing", {}, 0, "green", "potion", "", 35, 50, {}},
        PotionCase{"MissingWordPotion", {"red potion"}, 5, "red", "", "", 30, 50, {"red potion"}},
        PotionCase{"WordsSwapped", {"red potion"}, 5, "potion", "red", "", 30, 50, {"red potion"}},
        PotionCase{
            "UnknownColour", {"red potion"}, 0, "purple", "potion", "", 35, 50, {"red potion"}},
        PotionCase{"NothingNamed", {"red potion"}, 0, "", "", "", 35, 50, {"red potion"}}),
    [](const auto& info) { return info.param.name; });

// Kept out of the table because this potion ends the program instead of returning. The table's
// tests are registered with the prefix "Rules/", so this plain TEST can share the suite name
// without clashing.
TEST(DrinkPotion, GreenPotionKillsAtOnceWithStatusOne) {
    Player p(50, 35);
    p.addItem("green potion", 1);
    // One empty line of input, for the ENTER that the death scene waits for.
    StringConsole c("\n");
    EXPECT_EQ(c.run([&] { drinkPotion(p, "green", "potion"); }), 1);
    std::string out = c.output();
    // The closing text checked below holds two of the three line breaks, which leaves just one
    // before it.
    EXPECT_EQ(countOf(out, "\n"), 3);
    EXPECT_TRUE(out.ends_with("\nYou are dead...thank you for playing.\n"));
    // The potion is used up before the program ends, even though drinking it is fatal.
    EXPECT_EQ(p.hasItem("green potion"), 0);
}

}  // namespace
}  // namespace ts::test
