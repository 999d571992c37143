// What happens inside one round of a battle: the wytch's two actions and each monster
// type's regular turn.
#pragma once

#include <string_view>

namespace ts {

class Monster;
class Player;

// Menu choice 1: a blow with the wytch's weapon.
void attackMonster(Player& player, Monster& monster);
// Menu choice 2: the spell box, the spell prompt and the cast. A refused cast still
// spends the turn.
void castBattleSpell(Player& player, Monster& monster);

// One regular turn of the monster type (Mind Numb's extra turns included).
void thoughtsmithTurn(Monster& monster, Player& player);
void clericTurn(Monster& monster, Player& player);
void discipleTurn(Monster& monster, Player& player);
void acolyteTurn(Monster& monster, Player& player);

// A Psychic Blast of the given damage aimed at the wytch, halved when she has ever cast
// Psychic Block. `verb` is how the monster sends it ("spears" or "shoots").
void psychicBlast(Monster& monster, Player& player, int damage, std::string_view verb);

}  // namespace ts
