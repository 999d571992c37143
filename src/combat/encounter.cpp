/*
 * Decides whether a monster appears, which one, and what its body yields. Two rolls settle a
 * hallway meeting, the battle runs to its end, and only then is the body searched, where a further
 * roll, adjusted by the monster's type, chooses a row of the loot table. The final battle draws
 * the same two rolls but ignores them and has no search.
 */
#include <initializer_list>
#include <limits>
#include <string_view>

#include "combat/combat.h"
#include "combat/monster.h"
#include "io/console.h"
#include "model/player.h"

namespace ts {

namespace {

struct Find {
    std::string_view item;
    int count;
};

// What the search of a body finds, by the adjusted result: the first row whose upTo the
// result does not pass.
struct Loot {
    int upTo;
    std::initializer_list<std::string_view> lines;
    std::initializer_list<Find> finds;
};

// Rows must stay in rising order of upTo, because the search takes the first that fits; the last
// limit is the largest int, so some row always matches.
const Loot kLoot[] = {
    {2, {"You search the body and find...nothing!"}, {}},
    {4, {"You find a healing potion on the body."}, {{"healing potion", 1}}},
    {6, {"You find an essence potion after searching the body."}, {{"essence potion", 1}}},
    {7,
     {"You search the body and find a healing and Essence potion."},
     {{"healing potion", 1}, {"essence potion", 1}}},
    {8,
     {"You search the body and find two healing potions and a Essence ",
      "potion.  Joyfully, you store them away in your pack."},
     {{"healing potion", 2}, {"essence potion", 1}}},
    {9,
     {"You search the body and find a healing potion and two Essence ",
      "potions.  You happily store them away in your pack."},
     {{"healing potion", 1}, {"essence potion", 2}}},
    {std::numeric_limits<int>::max(),
     {"You search the body and find an elixer potion"},
     {{"elixer", 1}}},
};

}  // namespace

void runEncounter(Player& player, int mode) {
    // Both rolls are drawn on every call, so the random sequence moves on by two even
    // when no monster comes.
    int rollA = randomInRange(1, 10);
    int rollB = randomInRange(1, 20);
    // A random encounter goes on only when roll A is 1, one time in ten; the final battle passes
    // whatever the roll.
    if (mode <= kRandomEncounter && rollA != 1) return;
    if (mode == kFinalBattle) {
        runBattle(player, kThoughtsmith);
        return;
    }

    int type = kAcolyte;
    if (rollB >= 19) {
        type = kCleric;
        say({"", "An Oruvane Cleric is coming down the hall.  You prepare for battle."});
    } else if (rollB >= 14) {
        type = kDisciple;
        say({"", "You see an Oruvane Disciple in the hall.  You prepare yourself for battle."});
    } else {
        say({"",
             "An Oruvane Acolyte sees you and pulls out a dagger.",
             "You ready yourself for combat."});
    }
    runBattle(player, type);
    searchBody(player, type);
}

void searchBody(Player& player, int type) {
    // Tougher monsters carry more.
    int result = randomInRange(1, 10);
    // A Cleric's +2 turns rolls 1..10 into 3..12, so its body is never empty; an Acolyte's -1
    // gives 0..9, which never reaches the elixer.
    if (isMonsterType(type)) result += monsterType(type).lootBonus;

    say("");
    for (const Loot& loot : kLoot) {
        if (result > loot.upTo) continue;
        say(loot.lines);
        for (const Find& find : loot.finds) player.addItem(find.item, find.count);
        return;
    }
}

}  // namespace ts
