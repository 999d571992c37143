// Drinking potions: the "drink" command, in every room.
#pragma once

#include <string>

namespace ts {

class Player;

// kind is command word 2, third is word 3. Unknown kinds do nothing and print nothing.
void drinkPotion(Player& player, const std::string& kind, const std::string& third);

}  // namespace ts
