// Battles: the encounter roll, the battle loop and the search of a defeated body.
#pragma once

namespace ts {

class Player;

// Monster types.
inline constexpr int kThoughtsmith = 0;
inline constexpr int kCleric = 1;
inline constexpr int kDisciple = 2;
inline constexpr int kAcolyte = 3;

// Encounter modes: the hallways' random roll and the final battle.
inline constexpr int kRandomEncounter = 0;
inline constexpr int kFinalBattle = 4;

// Draws roll A (1..10) and roll B (1..20), always both, then maybe fights.
void runEncounter(Player& player, int mode);
// Fights one monster of the given type until it dies (the player's death ends the run).
void runBattle(Player& player, int type);
// The loot roll after a won random battle.
void searchBody(Player& player, int type);

}  // namespace ts
