#include "combat/monster.h"

#include <array>

namespace ts {

namespace {

struct MonsterType {
    std::string_view name;
    int life;
    int essence;
    int attackSkill;
    int attackPower;
    int defense;
    int attackBonus;
    DamageRange openingBlast;
};

// Indexed by type: the final opponent first, then the temple's three kinds.
constexpr std::array<MonsterType, 4> kMonsterTypes = {{
    {"Thoughtsmith", 30, 100, 11, 3, 7, 0, {5, 10}},
    {"Oruvane Cleric", 25, 60, 11, 4, 12, 0, {3, 7}},
    {"Oruvane Disciple", 35, 45, 12, 5, 8, 0, {2, 6}},
    {"Oruvane Acolyte", 15, 30, 9, 3, 5, 0, {1, 5}},
}};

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

Monster makeMonster(int type) {
    const MonsterType& t = kMonsterTypes[static_cast<std::size_t>(type)];
    Monster monster(t.name, t.life, t.essence);
    monster.setAttackSkill(t.attackSkill);
    monster.setAttackPower(t.attackPower);
    monster.setDefense(t.defense);
    monster.setAttackBonus(t.attackBonus);
    return monster;
}

DamageRange openingBlastRange(int type) {
    return kMonsterTypes[static_cast<std::size_t>(type)].openingBlast;
}

}  // namespace ts
