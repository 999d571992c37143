// The tutorial, played from the title menu (and once from inside a room): its menus, its
// pages with their layout and ENTER waits, and its two ways out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rooms/room_loop.h"
#include "session.h"

namespace ts::test {
namespace {

// Each test types a whole session in advance as one string and then checks the captured output and
// the exit status. In the scripts given to play, the leading 2 opens the tutorial from the title
// menu, and the lines after it answer its menus and waits in turn. The status tells the endings
// apart: 1 when the tutorial's own quit entry was reached, 0 when the input ran out first. Fixed
// menu text is shared through the constants below, while layoutOf boils a page down to a short
// pattern, so that layout can be checked apart from wording.
const std::string kTitle = titleMenu();

// The main menu with its prompt and the empty line printed after the choice.
const std::string kMainMenu = lines({"",
                                     "Thoughtsmith Tutorial",
                                     "---------------------",
                                     "1. Overview & Goal ",
                                     "2. General Game Play",
                                     "3. Spells",
                                     "4. Play Game",
                                     "5. Quit",
                                     "---------------------"}) +
                              "> \n";

const std::string kGoodBye = "Good bye.\n";
// Holds the line break too, so code that compares it with a line read by getline has to put the
// break back first.
const std::string kWait = "Press ENTER to continue...\n";

// The lines printed between a page's dash line and the main menu that follows it,
// written as one character per line: 'x' text, '.' empty, 'W' the ENTER wait.
struct PageLayout {
    // The line right under the header as printed, or a short failure message when the page could
    // not be located.
    std::string dashes;
    std::string shape;
};

// Cuts one page out of a full session's output: from the line below the first occurrence of the
// header to the next main menu. It needs a session that returns to the main menu after the page.
PageLayout layoutOf(const std::string& output, const std::string& header) {
    // The line breaks on both sides make the header match only as a whole line, not as part of a
    // longer one.
    std::size_t at = output.find("\n" + header + "\n");
    // The reason travels in the dashes field, so the caller's comparison fails and prints it.
    if (at == std::string::npos) return {"header not found", ""};
    // Steps over the header and the two line breaks matched around it, landing on the first dash.
    // For LOOKING that is 7 + 2 = 9 characters.
    at += header.size() + 2;
    std::size_t end = output.find("\nThoughtsmith Tutorial\n", at);
    if (end == std::string::npos) return {"no main menu after the page", ""};
    // The search pattern takes the main menu's own empty line, so what is left is the page.
    std::istringstream body(output.substr(at, end - at));
    PageLayout layout;
    // The dash line is taken off first, so the shape starts with the line below it.
    std::getline(body, layout.dashes);
    // The final line break does not yield an extra empty line, so a trailing '.' in a shape stands
    // for a real empty line on the page.
    for (std::string line; std::getline(body, line);) {
        // An empty line is tested first, then the wait; anything else counts as text. A changed
        // wait message would therefore show up as 'x' instead of 'W'.
        layout.shape += line.empty() ? '.' : line + "\n" == kWait ? 'W' : 'x';
    }
    return layout;
}

struct PageCase {
    const char* path;  // menu choices from the main tutorial menu
    const char* header;
    // Given as a number of its own because it need not equal the header's length: SPIRIT MAGE'S
    // SPELLS has 20 characters above 21 dashes.
    int dashes;
    // The expected pattern in PageLayout's notation; it also decides how many ENTERs the test
    // types.
    const char* shape;
};

TEST(TutorialPages, KeepTheirHeadersDashesLinesAndWaits) {
    const PageCase cases[] = {
        {"1\n", "OVERVIEW & GOAL", 15, ".xxxxxxxx.xxxxx.W"},
        {"2\n1\n", "STATISTICS & INVENTORY", 22, "xxxxxxxxxxx.W.xxxxxx."},
        {"2\n2\n1\n", "LOOKING", 7, "xxx"},
        {"2\n2\n2\n", "QUITTING THE GAME", 17, "xx"},
        {"2\n2\n3\n", "MOVING", 6, "xxxxxx"},
        {"2\n2\n4\n", "BASIC FUNCTIONS", 15, "xxxxx"},
        {"2\n3\n", "SAVING AND RESTORING THE GAME", 29, "xxx.xxxx."},
        {"2\n4\n", "CASTING SPELLS", 14, "xxxxxx."},
        {"2\n5\n", "TIPS", 4, "xxxxxx.xxxxxx.W"},
        {"3\n1\n", "SORCERER'S SPELLS", 17, "xx.xxxxx.xxx.x.x.xxx.W"},
        {"3\n2\n", "ELEMENTALIST'S SPELLS", 21, "xxxx.xxxx.xxxx.xxxx.xxx.W"},
        {"3\n3\n", "THOUGHTSMITH'S SPELLS", 21, "xx.xx.xx.xx.xxx.xxx.W"},
        {"3\n4\n", "SPIRIT MAGE'S SPELLS", 21, "xx.xxxx.xxx.xxxxx.W"},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.header);
        std::string shape = c.shape;
        // One empty line is typed for each W in the expected shape. With one too few, the wait
        // would swallow the 5 meant for the main menu.
        std::string enters(static_cast<std::size_t>(countOf(shape, "W")), '\n');
        // For the overview page this gives 2, 1, an empty line and 5: tutorial, page, wait, quit.
        Session s = play("2\n" + std::string(c.path) + enters + "5\n");
        PageLayout layout = layoutOf(s.output, c.header);
        EXPECT_EQ(layout.dashes, std::string(static_cast<std::size_t>(c.dashes), '-'));
        EXPECT_EQ(layout.shape, shape);
        // Status 1 shows that the last 5 was read by the main menu, so the page used up exactly
        // the input planned for it.
        EXPECT_EQ(s.status, 1);
    }
}

TEST(TutorialPages, SpellEntriesOpenWithNameCostAndMark) {
    struct SpellPage {
        const char* choice;
        // The openings of the entries in page order, compared to the letter, including the two
        // spaces after FIRE WIND's cost.
        std::vector<std::string> entries;
    };
    const SpellPage pages[] = {
        {"1",
         {"AURA (2) - ",
          "ILLUMINATE (2) [General] - ",
          "UNLOCK (2) - ",
          "TRANSLATE (4) - ",
          "ACID BURN (5) - "}},
        {"2", {"ELEMENT TALK (5) - ", "ELIXER (6) - ", "FIRE SPEAR (7) - ", "FIRE WIND (25)  - "}},
        {"3",
         {"SENSE (3) [General] - ",
          "MENTAL KEY (4) - ",
          "HISTORY (5) - ",
          "PSYCHIC BLOCK (4) - ",
          "PSYCHIC BLAST (6) - "}},
        {"4", {"CREATE BLOODSTONE (3) [General] - ", "DRAIN (7) - ", "SPIRIT TALK (10) - "}},
    };
    for (const SpellPage& page : pages) {
        SCOPED_TRACE(page.choice);
        // The first line break after the choice ends that line, the second answers the page's
        // wait, and 5 then quits from the main menu.
        std::string output = play("2\n3\n" + std::string(page.choice) + "\n\n5\n").output;
        // Each entry starts a block of its own, right after an empty line.
        std::size_t at = 0;
        for (const std::string& entry : page.entries) {
            std::size_t found = output.find("\n\n" + entry, at);
            // This has to stop the test, not just record a failure: with npos, the found + 1 below
            // would wrap to 0 and the next search would start over from the top.
            ASSERT_NE(found, std::string::npos) << entry;
            // Searching on from here makes the order count, since an entry printed before its
            // predecessor is not found.
            at = found + 1;
        }
    }
}

TEST(TutorialPages, OverviewTranscript) {
    Session s = play("2\n1\n\n5\n");
    // Comparing the entire output also proves that nothing is printed between the parts. The main
    // menu appears twice, before the page and after its wait.
    EXPECT_EQ(s.output,
              kTitle + kMainMenu +
                  lines({"",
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
                         "",
                         "Press ENTER to continue..."}) +
                  kMainMenu + kGoodBye);
    EXPECT_EQ(s.status, 1);
}

TEST(TutorialPages, QuittingPageThroughBothSubMenus) {
    // The four 2s answer the title menu, the main menu, the game play menu and the interacting
    // menu in turn. The page has no wait, so the 5 goes straight to the main menu.
    Session s = play("2\n2\n2\n2\n5\n");
    EXPECT_EQ(s.output,
              kTitle + kMainMenu +
                  lines({"GENERAL GAME PLAY",
                         "------------------------------",
                         "1. Statistics & Inventory",
                         "2. Interacting with the game",
                         "3. Saving & Restoring the game",
                         "4. Casting spells",
                         "5. Tips",
                         "------------------------------"}) +
                  "> " +
                  lines({"",
                         "INTERACTING",
                         "-----------",
                         "1. Looking",
                         "2. Quitting the game",
                         "3. Moving",
                         "4. Basic functions"}) +
                  "> " +
                  lines({"",
                         "QUITTING THE GAME",
                         "-----------------",
                         "To quit, type 'quit' or 'quit game' at the parser, the prompt that is",
                         "shown as ( > )."}) +
                  kMainMenu + kGoodBye);
    EXPECT_EQ(s.status, 1);
}

TEST(TutorialPages, SpellsMenuAndSpiritMageTranscript) {
    // No line is typed for a return to the spells menu: after the wait the page leads to the main
    // menu, where 5 quits.
    Session s = play("2\n3\n4\n\n5\n");
    EXPECT_EQ(s.output,
              kTitle + kMainMenu +
                  lines({"SPELLS",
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
                         ""}) +
                  "Choose which set of spells you want to read > " +
                  lines({"",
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
                         "",
                         "Press ENTER to continue..."}) +
                  kMainMenu + kGoodBye);
    EXPECT_EQ(s.status, 1);
}

TEST(TutorialMenus, QuitEndsAtOnceWithStatusOne) {
    // Straight away, and after a few pages; input left over is never read.
    for (const char* input : {"2\n5\n1\n", "2\n2\n4\n3\n5\n5\n\n3\n"}) {
        SCOPED_TRACE(input);
        Session s = play(input);
        EXPECT_EQ(s.status, 1);
        // Matching at the very end shows that nothing follows the farewell, although lines are
        // still waiting in the input.
        EXPECT_TRUE(s.output.ends_with(kMainMenu + kGoodBye)) << s.output;
        EXPECT_EQ(countOf(s.output, "Good bye."), 1);
        // Neither path opens a page that pauses, so the empty line in the second script stays
        // among the unread input.
        EXPECT_EQ(countOf(s.output, "Press ENTER"), 0);
    }
}

TEST(TutorialMenus, PlayEntryGoesStraightToTheCirclePrompt) {
    // The title menu is not shown again.
    Session s = play("2\n4\n");
    EXPECT_EQ(s.output,
              kTitle + kMainMenu +
                  lines({"Choose the Circle of Magic you wish to learn",
                         "",
                         "1. Sorcery",
                         "2. Elementalism",
                         "3. Thoughtcraft",
                         "4. Spirit",
                         ""}) +
                  "Now choose your destiny > ");
    // The script ends at the circle prompt, so the run stops for lack of input and not through the
    // tutorial's quit.
    EXPECT_EQ(s.status, 0);
}

TEST(TutorialMenus, StatisticsPausesHalfwayThenMainMenu) {
    Session s = play("2\n2\n1\n\n5\n");
    EXPECT_EQ(countOf(s.output, kWait), 1);
    // The wait has to fall between the two halves of the page. The last piece joins the page's
    // closing text directly to the main menu, leaving no room for a second wait.
    EXPECT_TRUE(inOrder(s.output,
                        {"STATISTICS & INVENTORY",
                         "'stats'",
                         kWait,
                         "'inventory'",
                         "(example: drop stone).\n\n" + kMainMenu + kGoodBye}));
    EXPECT_EQ(s.status, 1);
}

TEST(TutorialMenus, InteractingPagesReturnWithoutPause) {
    // In menu order, so that choice - 1 picks the header belonging to the number typed.
    const char* headers[] = {"LOOKING", "QUITTING THE GAME", "MOVING", "BASIC FUNCTIONS"};
    for (int choice = 1; choice <= 4; ++choice) {
        SCOPED_TRACE(choice);
        // A pause would swallow the 5, and the run would end at end of input instead.
        Session s = play("2\n2\n2\n" + std::to_string(choice) + "\n5\n");
        EXPECT_EQ(s.status, 1);
        EXPECT_EQ(countOf(s.output, "Press ENTER"), 0);
        EXPECT_TRUE(inOrder(
            s.output, {"4. Basic functions\n> \n", headers[choice - 1], kMainMenu + kGoodBye}));
    }
}

TEST(TutorialMenus, SpellsGoBackShowsNothing) {
    Session s = play("2\n3\n5\n5\n");
    // The main menu's text follows the prompt directly, so going back prints neither a page nor a
    // wait in between.
    EXPECT_TRUE(
        s.output.ends_with("Choose which set of spells you want to read > " + kMainMenu + kGoodBye))
        << s.output;
    EXPECT_EQ(s.status, 1);
}

TEST(TutorialMenus, OutOfRangeChoicesArePromptedAgain) {
    // 6 is one past the last entry. The expected ending shows that only the prompt is repeated,
    // not the menu, and that the 5 is then accepted.
    Session mainMenu = play("2\n6\n5\n");
    EXPECT_TRUE(
        mainMenu.output.ends_with("---------------------\n> That was not a proper choice. \n> "
                                  "\nGood bye.\n"))
        << mainMenu.output;
    EXPECT_EQ(mainMenu.status, 1);

    // 0 tests the lower edge, just before the first entry; the 1 after it must still open its
    // page.
    Session interacting = play("2\n2\n2\n0\n1\n5\n");
    EXPECT_TRUE(inOrder(interacting.output,
                        {"4. Basic functions\n> That was not a proper choice. \n> \nLOOKING\n",
                         kMainMenu + kGoodBye}));
    EXPECT_EQ(interacting.status, 1);
}

TEST(TutorialMenus, EndOfInputEndsTheRunWithStatusZero) {
    struct Case {
        const char* input;
        // Written out instead of using kMainMenu, which ends with the line break printed after a
        // choice. Here no choice is read, so the output stops right behind the prompt.
        const char* lastOutput;
    };
    const Case cases[] = {
        {"2\n1\n", "\nPress ENTER to continue...\n"},                  // end of a page
        {"2\n2\n1\n", "\nPress ENTER to continue...\n"},               // middle of a page
        {"2\n3\n2\n", "\nPress ENTER to continue...\n"},               // a spell page
        {"2\n", "---------------------\n> "},                          // main menu
        {"2\n2\n", "5. Tips\n------------------------------\n> "},     // general game play
        {"2\n3\n", "Choose which set of spells you want to read > "},  // spells menu
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        Session s = play(c.input);
        EXPECT_TRUE(s.output.ends_with(c.lastOutput)) << s.output;
        EXPECT_EQ(s.status, 0);
    }
}

TEST(TutorialMenus, KeysTypedAtTheWaitAnswerTheNextMenu) {
    // The wait takes the 3 alone; the main menu then reads the 5 after it.
    Session s = play("2\n1\n35\n");
    // Had the wait discarded the whole line, the main menu would have found no input and the run
    // would have ended with status 0.
    EXPECT_TRUE(s.output.ends_with(kWait + kMainMenu + kGoodBye)) << s.output;
    EXPECT_EQ(s.status, 1);
}

// A room with no verbs of its own, to reach the tutorial through the common commands.
Session playInRoom(World& w, const std::string& input) {
    return runInProcess(input, {}, [&] {
        int roomNumber = room::kDungeonCell;
        // The handler returns false for every turn, which leaves words such as tutorial and quit
        // to the common commands.
        runRoom(w.player, w.rooms, roomNumber, RoomStyle{}, nullptr, [](Turn&) { return false; });
        // Reached only when runRoom returns, as after the room's own quit. A status of 1 therefore
        // has to come from the tutorial ending the run from within.
        return 0;
    });
}

TEST(TutorialMenus, FromInsideARoom) {
    World w(kElementalism);
    // Here 4 leads back to the room's prompt and not to the choice of a circle, and the quit after
    // it is the room's command.
    Session back = playInRoom(w, "tutorial\n4\nquit\n");
    EXPECT_EQ(back.output, "\n> " + kMainMenu + "\n\n> ");
    EXPECT_EQ(back.status, 0);

    // Goes through the spells menu and back before quitting; the look behind it must stay unread.
    // The world is the one the first run used, not a fresh one.
    Session quit = playInRoom(w, "tutorial\n3\n5\n5\nlook\n");
    EXPECT_TRUE(quit.output.ends_with(kMainMenu + kGoodBye)) << quit.output;
    EXPECT_EQ(quit.status, 1);
}

}  // namespace
}  // namespace ts::test
