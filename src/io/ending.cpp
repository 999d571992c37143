/*
 * Ends a run by throwing GameOver, so control never returns to the caller. endGame first prints
 * the text chosen by the code and waits for a character, while endNow throws at once with the
 * status it is given.
 */
#include "io/ending.h"

#include "io/console.h"

namespace ts {

void endGame(int code) {
    switch (code) {
        case kEndDeath:
            say({"", "You are dead.  Thank you for playing Thoughtsmith. "});
            break;
        case kEndBattleDeath:
            say({"You have been slain in battle, and you are now quite dead.",
                 "Deceased, departed, pushing up daisies, an ex-wytch.",
                 "No spell in any of the four Circles will mend that.",
                 "Thank you for playing Thoughtsmith.",
                 "May you have more success in your next adventure."});
            break;
        case kEndPressure:
            say({"The pressure of being locked in a dungeon has finally",
                 "gotten to you.  As you despair, a 16 ton weight drops",
                 "from the ceiling and flattens you."});
            break;
        case kEndFoulLanguage:
            say({"This game doesn't tolerate such foul language.", "Good-bye."});
            break;
        case kEndRunAway:
            say({"", "Running away, eh?"});
            break;
        default:
            say({"", "Thank you for playing Thoughtsmith. "});
            break;
    }
    say({"", "Press ENTER to exit."});
    // Throws GameOver itself when no input is left, with status 1 if the input could not be read,
    // so the throw below is not the only way out.
    readChar();
    throw GameOver{0};
}

void endNow(int status) {
    throw GameOver{status};
}

}  // namespace ts
