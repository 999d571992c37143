/*
 * Drives the manual as a loop around a main menu. A choice either shows a page directly or opens a
 * sub-menu, which looks up its page in an array and returns, so control comes back to the main
 * menu. Play returns to the caller, and quit ends the run. Menu lines, array order and the bounds
 * given to askChoice have to be changed together, since the number typed is the position in the
 * array.
 */
#include "tutorial/tutorial.h"

#include <array>
#include <span>

#include "io/console.h"
#include "io/ending.h"
#include "io/parse.h"
#include "tutorial/tutorial_pages.h"

namespace ts {

using namespace tutorial;

namespace {

using Page = void (*)();

// A sub-menu takes one choice and shows one page; control then goes back to the main menu.
void showPage(std::span<const Page> pages, int choice) {
    // Choices count from 1, so choice 4 reads index 3. There is no range check here: the bounds
    // given to askChoice must match the array's size.
    Page page = pages[static_cast<std::size_t>(choice - 1)];
    // A null entry is a menu line that shows nothing, as choice 5 of the spells menu does.
    if (page != nullptr) page();
}

// This menu has the same signature as a page, so the general menu can list it as its second entry.
// It returns after one page, and so does the menu above it.
void showInteractingMenu() {
    static constexpr std::array<Page, 4> kPages = {
        showLookingPage, showQuittingPage, showMovingPage, showBasicFunctionsPage};
    say({"",
         "INTERACTING",
         "-----------",
         "1. Looking",
         "2. Quitting the game",
         "3. Moving",
         "4. Basic functions"});
    showPage(kPages, askChoice("> ", 1, 4));
}

void showGeneralGamePlayMenu() {
    static constexpr std::array<Page, 5> kPages = {
        showStatisticsPage, showInteractingMenu, showSavingPage, showCastingPage, showTipsPage};
    say({"GENERAL GAME PLAY",
         "------------------------------",
         "1. Statistics & Inventory",
         "2. Interacting with the game",
         "3. Saving & Restoring the game",
         "4. Casting spells",
         "5. Tips",
         "------------------------------"});
    showPage(kPages, askChoice("> ", 1, 5));
}

void showSpellsMenu() {
    // The last entry goes back to the main menu without showing anything.
    static constexpr std::array<Page, 5> kPages = {showSorcererSpells,
                                                   showElementalistSpells,
                                                   showThoughtsmithSpells,
                                                   showSpiritMageSpells,
                                                   nullptr};
    say({"SPELLS",
         "------",
         "",
         "There are four Circles of Magic: Sorcery, Elementalism,",
         "Thoughtcraft and Spirit.",
         "Each Circle has its own spells.",
         "Some common spells can be cast from any Circle. These spells are",
         "marked with the word [General].",
         "Casting a spell drains the caster's Essence Points (EP).",
         "In the lists that follow, each spell's name is followed by its EP",
         "cost in parentheses, the number of Essence Points it takes to cast",
         "it.",
         "",
         "1. Sorcerer's Spells",
         "2. Elementalist's Spells",
         "3. Thoughtsmith's Spells",
         "4. Spirit Mage's Spells",
         "5. Go back to the Tutorial",
         ""});
    showPage(kPages, askChoice("Choose which set of spells you want to read > ", 1, 5));
}

}  // namespace

void showTutorial() {
    // Returning from a page or sub-menu comes round to here and prints the main menu again.
    for (;;) {
        say({"",
             "Thoughtsmith Tutorial",
             "---------------------",
             "1. Overview & Goal ",
             "2. General Game Play",
             "3. Spells",
             "4. Play Game",
             "5. Quit",
             "---------------------"});
        int choice = askChoice("> ", 1, 5);
        // This gap comes before whatever is chosen, which is why the general and spells menus have
        // no blank line of their own at the top. The interacting menu is reached from another menu
        // and brings its own.
        say("");
        switch (choice) {
            case 1:
                showOverviewPage();
                break;
            case 2:
                showGeneralGamePlayMenu();
                break;
            case 3:
                showSpellsMenu();
                break;
            case 4:
                return;
            // With bounds of 1 to 5 and four cases above, this is choice 5.
            default:
                // The quit entry leaves the game wherever it was, with no ending text.
                say("Good bye.");
                endNow(1);
        }
    }
}

}  // namespace ts
