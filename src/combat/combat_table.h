// The one table that settles every blow in a battle, whoever strikes it.
#pragma once

#include <array>

namespace ts {

inline constexpr int kDamageRolls = 15;    // damage roll 0..14
inline constexpr int kCombatIndices = 11;  // combat index 0..10

// Row by damage roll, column by combat index.
extern const std::array<std::array<int, kCombatIndices>, kDamageRolls> kCombatTable;

// Half the lead of the attack score over the defense (truncated toward zero), plus 5,
// kept within 0..10.
int combatIndex(int attackScore, int defense);

// One blow: the damage roll, then the hit roll, both 0..14.
struct Swing {
    bool hit;
    int damage;  // the table entry on a hit, 0 on a miss; a hit may deal 0 as well
};
Swing resolveSwing(int damageRoll, int hitRoll, int index);

}  // namespace ts
