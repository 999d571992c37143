/*
 * Prints the manual's text, one function to a page, for the tutorial menus to call through plain
 * function pointers; that is why the pages take no arguments and return nothing. No state is kept
 * between them, so they can be shown in any order and repeatedly. The main menu is printed again
 * soon after a page returns, so the longer pages wait for Enter first, while the short ones return
 * at once. Spell costs and rules are literal text here: changing a number alters what the player
 * reads, not how the game plays.
 */
#include "tutorial/tutorial_pages.h"

#include "io/console.h"
#include "io/parse.h"

namespace ts::tutorial {

// The main menu calls this page directly, without a sub-menu between them.
void showOverviewPage() {
    say({"",
         "OVERVIEW & GOAL",
         "---------------",
         "",
         "OVERVIEW:",
         "Thoughtsmith is a text-based role-playing and adventure game. You play",
         "the main character of the story. Like anyone else, she can pick up",
         "objects, look at things, walk around and, now and then, get hurt.",
         "Everything she does, she does through the words you type, so use",
         "your imagination and a little strategy. They are what will get your",
         "character through the series of puzzles and obstacles that lie",
         "ahead of her.",
         "",
         "GOAL:",
         "Your character is a spell-casting wytch who, at the start of the game,",
         "is trapped in a dungeon (and how often do you come across one of those",
         "in a fantasy game?). Your goal is to get her out of the dungeon and",
         "then off the island altogether.",
         ""});
    // Without this wait the main menu would follow straight after the text and push it up the
    // screen.
    pressEnterToContinue();
}

// Two screens in one function: the statistics come first and the inventory follows after Enter.
// The second half returns without a wait, so the main menu appears right below it.
void showStatisticsPage() {
    say({"",
         "STATISTICS & INVENTORY",
         "----------------------",
         "The statistics display shows your character's Life Points (LP), her",
         "Essence Points (EP) and the spells she knows.",
         "Life Points measure her health. When her LP drop to 0 or below, she",
         "is dead and the game is over.",
         "Essence Points are the energy she draws on to cast spells. When her",
         "EP drop to 0 or below, she cannot cast any spell until she has",
         "regained some Essence.",
         "The spell list names each spell she knows, with its EP cost in",
         "parentheses after its name.",
         "To see the statistics display, type 'stats' at any time during the",
         "game.",
         ""});
    // The wait sits between the halves so that the statistics can be read before the inventory
    // text is added.
    pressEnterToContinue();
    say({"",
         "The inventory lists everything your character is holding. To see it,",
         "type 'i' or 'inventory'.",
         "To pick up an item, type 'get' or 'take' followed by the item's name",
         "(example: get stone).",
         "To put an item down, type 'drop' followed by the item's name",
         "(example: drop stone).",
         ""});
}

// The demo refuses to save or restore, but the page describes both all the same.
void showSavingPage() {
    say({"",
         "SAVING AND RESTORING THE GAME",
         "-----------------------------",
         "To save your game, type 'save' or 'save game' at any time during the",
         "game. You will then be asked for a name under which to keep the",
         "saved game.",
         "",
         "A saved game can be restored from the beginning of the game, or by",
         "typing 'restore' or 'restore game' at any time during play. You will",
         "then be asked for the name of the saved game; type it in and the",
         "game carries on from where it was saved.",
         ""});
}

// The way costs are shown, in parentheses after the name, is described on the statistics page too,
// and the spell lists use the same form. A change to that format has to be made in all of these
// places.
void showCastingPage() {
    say({"",
         "CASTING SPELLS",
         "--------------",
         "To cast a spell, type 'cast' followed by the name of the spell.",
         "To see which spells your character knows, type 'stats'. The list",
         "shows every spell she knows, with its Essence cost in parentheses",
         "after its name.",
         "Take care to type the spell's name correctly. If it is misspelt, the",
         "spell won't work.",
         ""});
}

// The names of the four Circles are repeated here from the spells menu and must stay the same in
// both. The advice to type "help" also stands on the basic functions page.
void showTipsPage() {
    say({"",
         "TIPS",
         "----",
         "Save often. It is usually a good idea to save every 5 to 10 minutes,",
         "because you never know when a 16 ton weight might drop out of the",
         "sky and flatten your computer.",
         "If you find yourself in trouble, look through this tutorial again,",
         "or type 'help' during the game for a list of the words the game",
         "understands.",
         "",
         "Look at everything. Items and places may hold clues that help you",
         "along the way.",
         "If you are truly stuck, try playing again with a different Spell",
         "Circle (Sorcery, Elementalism, Thoughtcraft or Spirit). Some puzzles",
         "are easier to solve with another character's spells and resources",
         "than with your own.",
         ""});
    pressEnterToContinue();
}

// The example can be tried in the game: the treasury answers "look ground" with a list of the
// items lying there.
void showLookingPage() {
    say({"",
         "LOOKING",
         "-------",
         "Type 'look' to get a general idea of your surroundings. To inspect",
         "something more closely, type 'look' followed by the object's name",
         "(example: look ground)."});
}

// This describes leaving during play. The tutorial itself is left by a numbered entry of its main
// menu, so the two ways of quitting are separate.
void showQuittingPage() {
    say({"",
         "QUITTING THE GAME",
         "-----------------",
         "To quit, type 'quit' or 'quit game' at the parser, the prompt that is",
         "shown as ( > )."});
}

// The short and long forms are promised as equals, so a room that handles a direction has to
// accept both, as the treasury does with "s" and "south".
void showMovingPage() {
    say({"",
         "MOVING",
         "------",
         "Looking around will usually show you the ways out of the place you",
         "are in.",
         "If you try to move in a direction that is impossible, the game will",
         "tell you so.",
         "The directions are north, east, south, west, up and down. They can",
         "be abbreviated as n, e, s, w, u and d."});
}

// The commands named here are examples and not a full list; for that the text sends the player to
// "help".
void showBasicFunctionsPage() {
    say({"",
         "BASIC FUNCTIONS",
         "---------------",
         "Besides looking around and moving, there are many other things you",
         "can do: take items, open and close doors, drink potions and more.",
         "Many of the commands are simple, like 'open', 'close', 'get' and",
         "'drink'.",
         "For more help, type 'help' during the game."});
}

// The number after a spell's name is its cost in Essence Points, so Acid Burn (5) takes 5. The
// [General] mark on Illuminate is explained in the spells menu, which is printed before this page,
// and the page relies on that.
void showSorcererSpells() {
    say({"",
         "SORCERER'S SPELLS",
         "-----------------",
         "Sorcery has the broadest base of spells of the four Circles. Its",
         "spells are less specialised than those of the other three Circles.",
         "",
         "AURA (2) - Cast on a weapon, Aura raises the damage the weapon does.",
         "Each successful strike with the weapon uses one extra Essence Point.",
         "The spell fades when the combat is over or when the caster runs out",
         "of Essence.",
         "Aura cannot be cast when the caster is unarmed.",
         "",
         "ILLUMINATE (2) [General] - Creates a small floating ball of light",
         "that gives off no heat. Cast on an object such as a staff, it makes",
         "the object glow.",
         "",
         "UNLOCK (2) - Unlocks and undoes simple mechanisms such as locks and knots.",
         "",
         "TRANSLATE (4) - Lets the caster understand foreign languages.",
         "",
         "ACID BURN (5) - An offensive combat spell that sprays the enemy with",
         "acid. The acid keeps on doing damage to the enemy for as long as the",
         "combat lasts.",
         ""});
    // The spell lists are among the longest pages, and each waits here before the main menu is
    // printed.
    pressEnterToContinue();
}

// Two costs appear twice, in the heading and in the description: 5 for Element Talk and 25 for
// Fire Wind. Both mentions must be changed together. For Element Talk the number is a starting
// cost, as the text says more may be needed.
void showElementalistSpells() {
    say({"",
         "ELEMENTALIST'S SPELLS",
         "---------------------",
         "The Elementalist works with the four Elements: Fire, Earth, Water",
         "and Air.",
         "Her spells can be limited at times, but they are often great in",
         "combat.",
         "",
         "ELEMENT TALK (5) - Lets the caster talk to the Elements and ask them",
         "for their aid. The spell does not give her control over the Elements;",
         "they can only be asked. When communicating with them is difficult,",
         "the spell may need more than the initial 5 EP.",
         "",
         "ELIXER (6) - Turns a flask of boiling water into an Elixer.",
         "Whoever drinks the Elixer has eight Life Points restored.",
         "Take note: the water in the flask must be boiling for the spell",
         "to work.",
         "",
         "FIRE SPEAR (7) - A lance of flame shoots from the caster's hand.",
         "The spell is useful against several enemies.",
         "The damage it does grows with the caster's skill and",
         "experience.",
         "",
         "FIRE WIND (25)  - A sheet of fire sweeps towards a target and sets",
         "it ablaze.",
         "Casting Fire Wind costs 25 Essence Points.",
         ""});
    pressEnterToContinue();
}

// Two entries lean on others: Mental Key is described by comparison with Unlock on the sorcerer's
// page, and History by comparison with Sense above it. Rewording or removing one of those leaves
// its partner without its explanation. Psychic Block and Psychic Blast likewise refer to each
// other.
void showThoughtsmithSpells() {
    say({"",
         "THOUGHTSMITH'S SPELLS",
         "---------------------",
         "The Thoughtsmith molds Essence with the force of her mind, shaping",
         "it into spells by thought alone.",
         "",
         "SENSE (3) [General] - A detection spell that reveals the nature of a",
         "person, a creature or an area.",
         "",
         "MENTAL KEY (4) - A more powerful version of the Sorcery spell Unlock,",
         "specialised for the Thoughtsmith.",
         "",
         "HISTORY (5) - An advanced form of Sense. Besides their nature, it",
         "also reveals past occurrences of people, places or things.",
         "",
         "PSYCHIC BLOCK (4) - Raises a shield around the caster's mind that",
         "reduces the impact of a psychic blast and of the other attack spells",
         "of the Thoughtsmith.",
         "",
         "PSYCHIC BLAST (6) - Shoots a shock of psychic energy at an opponent.",
         "A Psychic Block can deflect the blast, so it does not always hit",
         "home.",
         ""});
    pressEnterToContinue();
}

// By the rate given for Drain, 30 Life Points taken from a creature bring the caster 3. The
// BloodStone made by the first spell is needed again under Spirit Talk, where a kris will also do,
// so the two entries must keep naming the same substitutes.
void showSpiritMageSpells() {
    say({"",
         "SPIRIT MAGE'S SPELLS",
         "---------------------",
         "Spirit is the darkest of the four Circles. The Spirit Mage uses the",
         "energy of other planes of existence.",
         "",
         "CREATE BLOODSTONE (3) [General] - Imbues a small rock with the energy",
         "needed to perform rituals and to design a Magic Circle.",
         "A kris (a ceremonial knife) can often be used instead of a",
         "BloodStone.",
         "",
         "DRAIN (7) - Draws strength and Life from a living creature. For every",
         "10 Life Points drained from the creature, the Spirit Mage gains 1",
         "Life Point.",
         "",
         "SPIRIT TALK (10) - Lets the caster speak with the Dead.",
         "Speaking with the Dead is risky and draining.",
         "To be safe, the Spirit Mage should stand inside a Magic Circle while",
         "she speaks with them. A BloodStone or a kris is needed to make the",
         "Magic Circle.",
         ""});
    pressEnterToContinue();
}

}  // namespace ts::tutorial
