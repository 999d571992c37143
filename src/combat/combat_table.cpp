/*
 * Turns two rolls and the gap between attack and defense into the result of a blow. The gap
 * becomes a table column, which is also the highest hit roll that lands; the damage roll picks the
 * row.
 */
#include "combat/combat_table.h"

#include <algorithm>

namespace ts {

const std::array<std::array<int, kCombatIndices>, kDamageRolls> kCombatTable = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 5},
    {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 6},
    {0, 0, 0, 0, 1, 2, 2, 3, 3, 4, 7},
    {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 8},
    {0, 1, 2, 2, 3, 4, 4, 5, 5, 6, 9},
    {0, 2, 3, 3, 4, 5, 5, 6, 6, 7, 10},
    {1, 3, 4, 4, 5, 6, 6, 7, 7, 8, 12},
    {2, 4, 5, 5, 6, 7, 7, 8, 8, 9, 14},
    {3, 5, 6, 6, 7, 8, 8, 9, 9, 10, 15},
    {4, 6, 7, 7, 8, 9, 9, 10, 10, 11, 100},
    {8, 9, 10, 11, 12, 13, 14, 15, 16, 100, 100},
}};

// A score of 14 against defense 8 gives 6 / 2 + 5 = 8.
int combatIndex(int attackScore, int defense) {
    // Integer division truncates toward zero, so a lead of -3 counts as -1.
    return std::clamp((attackScore - defense) / 2 + 5, 0, kCombatIndices - 1);
}

Swing resolveSwing(int damageRoll, int hitRoll, int index) {
    // At index 8 the hit rolls 0 to 8 land, and damage roll 10 then deals 7.
    if (hitRoll > index) return {false, 0};
    return {true,
            kCombatTable[static_cast<std::size_t>(damageRoll)][static_cast<std::size_t>(index)]};
}

}  // namespace ts
