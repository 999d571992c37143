#include <string_view>

#include "combat/combat.h"
#include "io/console.h"
#include "model/player.h"

namespace ts {

void runEncounter(Player& player, int mode) {
    // Both rolls are drawn on every call, so the random sequence moves on by two even
    // when no monster comes.
    int rollA = randomInRange(1, 10);
    int rollB = randomInRange(1, 20);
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
    if (type == kCleric) result += 2;
    if (type == kDisciple) result += 1;
    if (type == kAcolyte) result -= 1;

    say("");
    if (result <= 2) {
        say("You search the body and find...nothing!");
    } else if (result <= 4) {
        say("You find a healing potion on the body.");
        player.addItem("healing potion", 1);
    } else if (result <= 6) {
        say("You find an essence potion after searching the body.");
        player.addItem("essence potion", 1);
    } else if (result == 7) {
        say("You search the body and find a healing and Essence potion.");
        player.addItem("healing potion", 1);
        player.addItem("essence potion", 1);
    } else if (result == 8) {
        say({"You search the body and find two healing potions and a Essence ",
             "potion.  Joyfully, you store them away in your pack."});
        player.addItem("healing potion", 2);
        player.addItem("essence potion", 1);
    } else if (result == 9) {
        say({"You search the body and find a healing potion and two Essence ",
             "potions.  You happily store them away in your pack."});
        player.addItem("healing potion", 1);
        player.addItem("essence potion", 2);
    } else {
        say("You search the body and find an elixer potion");
        player.addItem("elixer", 1);
    }
}

}  // namespace ts
