/*
 * Plays one battle as alternating turns, the wytch's first, until the monster's Life is 0 or less.
 * Each round prints both fighters' Life and Essence, asks for an action and hands it to the attack
 * or spell code, which changes the two fighters in place. The monster then answers, with an
 * opening move the first time and its type's regular turn afterwards. The loop tests only the
 * monster's Life, since the wytch's death ends the run from inside the call that wounds her.
 */
#include <string>

#include "combat/battle_actions.h"
#include "combat/combat.h"
#include "combat/monster.h"
#include "io/console.h"
#include "io/parse.h"
#include "model/player.h"
#include "model/room_numbers.h"

namespace ts {

namespace {

const std::string kRule(54, '-');

void showStatus(const Player& player, const Monster& monster) {
    say({"", kRule, " Thessaline            | " + monster.name(), kRule});
    say(" LP : " + std::to_string(player.life()) +
        "                  LP : " + std::to_string(monster.life()));
    say(" EP : " + std::to_string(player.essence()) +
        "                  EP : " + std::to_string(monster.essence()));
    say({kRule, ""});
}

int chooseAction() {
    say({"1. Attack ", "2. Cast a spell"});
    return askChoice("> ", 1, 2);
}

// The monster's first turn: a Psychic Block against a Thoughtcraft wytch (the Acolyte
// does not know it), otherwise a Psychic Blast.
void openingMove(int type, Monster& monster, Player& player) {
    if (player.circle() == kThoughtcraft && type != kAcolyte) {
        say("The " + monster.name() + " casts a Psychic Block spell.");
        monster.changeEssence(-4);
        return;
    }
    // An Acolyte's opening blast goes out with "spears" as well, though its regular one "shoots".
    DamageRange range = openingBlastRange(type);
    psychicBlast(monster, player, randomInRange(range.lo, range.hi), "spears");
}

void regularTurn(int type, Monster& monster, Player& player) {
    switch (type) {
        case kThoughtsmith:
            thoughtsmithTurn(monster, player);
            break;
        case kCleric:
            clericTurn(monster, player);
            break;
        case kDisciple:
            discipleTurn(monster, player);
            break;
        default:
            acolyteTurn(monster, player);
            break;
    }
}

}  // namespace

void runBattle(Player& player, int type) {
    // makeMonster indexes the type table without a check, so an undefined type has to be turned
    // away first.
    if (!isMonsterType(type)) {
        say("Error: Not a defined monster type");
        return;
    }
    Monster monster = makeMonster(type);
    bool openingMovePending = true;
    while (monster.life() > 0) {
        showStatus(player, monster);
        if (chooseAction() == 1) {
            attackMonster(player, monster);
        } else {
            castBattleSpell(player, monster);
        }
        // Tested before the monster's turn, so a monster brought to 0 Life or less does not strike
        // back.
        if (monster.life() <= 0) {
            say({"",
                 "The " + monster.name() + " cries out and dies as you",
                 "make your final strike."});
            break;
        }
        if (openingMovePending) {
            openingMove(type, monster, player);
            openingMovePending = false;
        } else {
            regularTurn(type, monster, player);
        }
    }
}

}  // namespace ts
