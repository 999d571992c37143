#include "combat/monster.h"

#include <array>

namespace ts {

namespace {

// Indexed by type: the final opponent first, then the temple's three kinds.
// clang-format off
constexpr std::array<MonsterType, 4> kMonsterTypes = {{
    // name                   life  essence    skill    power  defense    bonus     loot
    //     moves: actions, last swing, last blast, last surge, blast, surge, weapon, blast verb
    {"Thoughtsmith",             30,     100,      11,       3,       7,       0,       0,
        {8, 2, 5, 7, {5, 10}, {3, 15}, "his dagger", "spears"}},
    {"Oruvane Cleric",           25,      60,      11,       4,      12,       0,       2,
        {7, 3, 6, 7, {3, 7}, {2, 9}, "a cudgel", "spears"}},
    {"Oruvane Disciple",         35,      45,      12,       5,       8,       0,       1,
        {6, 3, 6, 6, {2, 6}, {0, 0}, "a staff", "spears"}},
    {"Oruvane Acolyte",          15,      30,       9,       3,       5,       0,      -1,
        {4, 3, 4, 4, {1, 5}, {0, 0}, "his dagger", "shoots"}},
}};
// clang-format on

}  // namespace

Monster::Monster(std::string_view name, int life, int essence) : life_(life), essence_(essence) {
    setName(name);
}

void Monster::setName(std::string_view name) {
    name_ = std::string(name.substr(0, kMonsterNameLength));
}

bool isMonsterType(int type) {
    return type >= 0 && type < static_cast<int>(kMonsterTypes.size());
}

const MonsterType& monsterType(int type) {
    return kMonsterTypes[static_cast<std::size_t>(type)];
}

Monster makeMonster(int type) {
    const MonsterType& t = monsterType(type);
    Monster monster(t.name, t.life, t.essence);
    monster.setAttackSkill(t.attackSkill);
    monster.setAttackPower(t.attackPower);
    monster.setDefense(t.defense);
    monster.setAttackBonus(t.attackBonus);
    return monster;
}

DamageRange openingBlastRange(int type) {
    return monsterType(type).moves.blast;
}

}  // namespace ts
