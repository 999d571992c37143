// Battles: the encounter roll, the battle loop and the search of a defeated body.
//
// The order of the random draws. The tests plan each event's draws by name (the named
// plans of tests/draw_plan.h, which the session scripts' directives use too), so a change
// here is a change to the code, this comment, that event's named plan and its own tests.
// The two rolls of a blow, the wytch's attack and a monster's turn alike (damage, then
// hit), share the range 0..14: no plan can tell their order apart, only the battle's own
// tests of what each roll does. Each event draws, in this order (lo..hi, inclusive):
//
//   Hallway entry (rooms 2, 4, 5, 8, 9, 10, 11, 14), after the description, before the
//   first prompt: roll A 1..10, then roll B 1..20, always both. Only A = 1 starts a
//   battle: B 19..20 a Cleric, 14..18 a Disciple, 1..13 an Acolyte; the battle's draws
//   follow, then the search of the body.
//   The final battle (entering room 16 while the column of light is up and neither the
//   body nor the ashes lie there): roll A 1..10 and roll B 1..20 as above, both unused,
//   then the battle against the Thoughtsmith; no search.
//   A battle round: the wytch's action, then, unless the monster is dead, its turn.
//     Attack: the damage roll 0..14, then the hit roll 0..14.
//     A spell, once cast and paid for: Acid Burn 3..7, Fire Wind 10..25, Psychic Blast
//     2..5, Drain 2..8; every other spell, and a cast refused, draws nothing.
//     The monster's first turn (its opening move): nothing against a Thoughtcraft wytch,
//     unless it is an Acolyte; otherwise the blast's damage in the type's blast range.
//     Every later turn: the damage roll 0..14, the hit roll 0..14, then the action roll
//     1..N, and after it what the action needs: a swing nothing more; a Psychic Blast
//     its damage; a Surge its damage; Mind Numb its count 1..3, then that many further
//     turns, each drawing in this same order.
//     By type, the action roll and (in brackets) the damage each move then draws:
//       Thoughtsmith  1..8: swing 1..2, blast 3..5 (5..10), surge 6..7 (3..15), Mind Numb 8
//       Cleric        1..7: swing 1..3, blast 4..6 (3..7), surge 7 (2..9)
//       Disciple      1..6: swing 1..3, blast 4..6 (2..6)
//       Acolyte       1..4: swing 1..3, blast 4 (1..5)
//     A wytch killed in a battle ends the run there: nothing more is drawn.
//   The search of a body: 1..10.
//   Rooms of their own: opening the apothecary door's number grid in room 4 (while the
//   door is closed) draws the grid 1..4; opening the treasury door's number sequence in
//   room 14 (while it is locked) draws the sequence 1..2. Each try draws afresh.
//   Nothing else draws: not the menus, the tutorial, nor any other room.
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

// Draws roll A (1..10), then roll B (1..20), always both, then maybe fights.
void runEncounter(Player& player, int mode);
// Fights one monster of the given type until it dies (the player's death ends the run).
void runBattle(Player& player, int type);
// The loot roll after a won random battle.
void searchBody(Player& player, int type);

}  // namespace ts
