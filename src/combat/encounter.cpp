#include "combat/combat.h"
#include "model/player.h"
#include "shell/console.h"

namespace ts {

// Until battles are built, an encounter only draws its two rolls.
void runEncounter(Player&, int) {
    randomInRange(1, 10);
    randomInRange(1, 20);
}

void runBattle(Player&, int) {}
void searchBody(Player&, int) {}

}  // namespace ts
