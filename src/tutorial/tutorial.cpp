#include "tutorial/tutorial.h"

#include "shell/console.h"
#include "shell/ending.h"
#include "shell/parse.h"

namespace ts {

void pressEnterToContinue() {
    say("Press ENTER to continue...");
    readChar();
}

// Until the pages are written, the tutorial offers only its play and quit entries.
void showTutorial() {
    for (;;) {
        say({"", "Thoughtsmith Tutorial", "---------------------", "1. Overview & Goal ",
             "2. General Game Play", "3. Spells", "4. Play Game", "5. Quit",
             "---------------------"});
        write("> ");
        int choice = 0;
        readChoice(choice, 1, 5);
        say("");
        if (choice == 4) return;
        if (choice == 5) {
            say("Good bye.");
            endNow(1);
        }
    }
}

}  // namespace ts
