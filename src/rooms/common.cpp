/*
 * Answers the words that mean the same wherever the wytch stands. The first word is compared with
 * fixed spellings, and a match goes either to the player object, which shows or changes its own
 * state, or to a printing function. Drinking is the one command that also uses the second and
 * third words. The two refusals sit outside this chain, since save and restore are not matched in
 * it.
 */
#include "rooms/common.h"

#include "io/console.h"
#include "io/ending.h"
#include "model/player.h"
#include "model/potions.h"
#include "tutorial/tutorial.h"

namespace ts {

int doCommonCommand(std::string_view w1, std::string_view w2, std::string_view w3, Player& player) {
    if (w1 == "spells" || w1 == "spell") {
        player.showSpells();
    } else if (w1 == "stats") {
        player.showStats();
    } else if (w1 == "inventory" || w1 == "i") {
        player.showInventory();
    } else if (w1 == "help") {
        showHelp();
    } else if (w1 == "tutorial") {
        showTutorial();
    } else if (w1 == "time") {
        showTime();
    } else if (w1 == "drink") {
        drinkPotion(player, std::string(w2), std::string(w3));
    } else if (w1 == "fuck" || w1 == "shit" || w1 == "asshole" || w1 == "microsoft") {
        endGame(kEndFoulLanguage);
    } else {
        // Nothing has been printed or changed on this path, so the caller can still try the word
        // elsewhere: "north", for instance, ends up here.
        return 0;
    }
    return 1;
}

void showHelp() {
    say({"",
         "HELP",
         "----",
         "Here is a list of many words and abbreviations the game ",
         "will understand: ",
         "",
         "cast close d down drop e east floor get ground look n ne",
         "north northeast open quit read restore s save search sign",
         "south talk take w west u up",
         "",
         "For further help, type 'tutorial' for game instructions.",
         ""});
}

void showTime() {
    say("You aren't quite sure what time it is right now.");
}

void refuseSave() {
    say({"The save game feature has been disabled for this version.",
         "Saving will be fully implemented in version 1.1."});
}

void refuseRestore() {
    say({"The restore game feature has been disabled for this version.",
         "Restoring will be fully implemented in version 1.1."});
}

}  // namespace ts
