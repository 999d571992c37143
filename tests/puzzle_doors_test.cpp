// Room 4 (the west hallway and its combination lock) and room 5 (the east hallway and its
// question door), and the encounter roll of the second floor's hallway entries.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/room_state.h"
#include "model/spells.h"
#include "rooms/room_loop.h"
#include "rooms/rooms.h"
#include "session.h"

namespace ts::test {
namespace {

// The lines of a text; a last line without its line break counts too.
std::vector<std::string> splitLines(const std::string& text) {
    // "a\n\nb" gives "a", "" and "b": blank lines are kept, because the tests check where they
    // stand.
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', at)) {
        out.push_back(text.substr(at, p - at));
        at = p + 1;
    }
    // Text that ends in a line break leaves at equal to the size, so no empty extra line is added.
    // A question's last option has no line break and is picked up here.
    if (at < text.size()) out.push_back(text.substr(at));
    return out;
}

// The encounter roll of a hallway entry that starts no battle.
bool doorOpen(World& w) {
    return w.room(room::kSecondFloorWestHallway).isClosed(state::puzzle_doors::kApothecaryDoor) ==
               0 &&
           w.room(room::kSecondFloorWestHallway).isLocked(state::puzzle_doors::kApothecaryDoor) ==
               0;
}

// Not the opposite of doorOpen: a door that is closed but unlocked satisfies neither. Tests that
// expect an untouched door use this one, so that both flags are checked.
bool doorShut(World& w) {
    return w.room(room::kSecondFloorWestHallway).isClosed(state::puzzle_doors::kApothecaryDoor) ==
               1 &&
           w.room(room::kSecondFloorWestHallway).isLocked(state::puzzle_doors::kApothecaryDoor) ==
               1;
}

// ---------------------------------------------------------------------------
// Room 4: the combination lock

struct Grid {
    // The number scripted for the lock's roll, placed after the encounter roll, that brings up
    // this grid.
    int draw;
    std::array<std::string, 3> rows;
    // The sum along each outer side of the grid. In the first one, 9 + 5 + 3, 7 + 2 + 8, 9 + 1 + 7
    // and 3 + 6 + 8 all give 17. A new grid must keep this for all four sides.
    int answer;
};

const std::vector<Grid> kGrids = {
    {1, {"| 9 | 5 | 3 |", "| 1 |   | 6 |", "| 7 | 2 | 8 |"}, 17},
    {2, {"| 3 | 3 | 1 |", "| 2 |   | 6 |", "| 2 | 5 | 0 |"}, 7},
    {3, {"| 6 | 2 | 4 |", "| 6 |   | 3 |", "| 0 | 7 | 5 |"}, 12},
    {4, {"| 3 | 9 | 4 |", "| 6 |   | 4 |", "| 7 | 1 | 8 |"}, 16},
};

const std::string kOpens = lines({"The door unlocks and opens by itself"});
const std::string kWrong = lines({"The door doesn't open.  Your guess must have been wrong."});

// The lock's reply to one attempt: the grid, the question and the verdict.
std::string attempt(const Grid& g, const std::string& verdict) {
    // The verdict follows the question on the same line, since what the player types is not part
    // of the captured output. The lock's own prompt does not split the text either, so an attempt
    // reads two input lines but counts as one reply.
    const std::string sep = "-------------";
    return lines({"You must figure out the correct number which is",
                  "missing to unlock the door.",
                  sep,
                  g.rows[0],
                  sep,
                  g.rows[1],
                  sep,
                  g.rows[2],
                  sep}) +
           "What is the missing number > " + verdict;
}

TEST(WestHallway, EntryDescribesThenRolls) {
    World w(kSorcery);
    Session s = w.play(room::kSecondFloorWestHallway, "", plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0].starts_with("2nd floor - west hallway\n\n"));
    EXPECT_EQ(lineCount(r[0]), 4) << r[0];
}

TEST(WestHallway, WestIsRefusedUntilTheLockIsSolved) {
    World w(kSorcery);
    Session s = w.play(room::kSecondFloorWestHallway,
                       "west\nopen door\n17\nopen door\nunlock door\nw\n",
                       plan::noMonster() + std::vector<int>{1});
    std::vector<std::string> r = replies(s.output);
    ASSERT_GE(r.size(), 6u) << s.output;
    EXPECT_EQ(r[1], "The door is closed and locked.\n");
    EXPECT_EQ(r[2], attempt(kGrids[0], kOpens));
    const std::string alreadyOpen =
        lines({"The door is already open, you git.  Just walk on into",
               "the room.  Just beware of any fire-breathing dragons."});
    EXPECT_EQ(r[3], alreadyOpen);
    EXPECT_EQ(r[4], alreadyOpen);
    EXPECT_TRUE(r[5].starts_with("You walk into the room.\n")) << r[5];
    EXPECT_EQ(w.room(room::kApothecary).cameFrom(), room::kSecondFloorWestHallway);
    EXPECT_TRUE(doorOpen(w));
}

TEST(WestHallway, EachGridTakesItsOwnAnswer) {
    for (const Grid& g : kGrids) {
        SCOPED_TRACE(g.draw);
        {
            World w(kSorcery);
            Session s = w.play(room::kSecondFloorWestHallway,
                               "open door\n" + std::to_string(g.answer) + "\n",
                               plan::noMonster() + std::vector<int>{g.draw});
            std::vector<std::string> r = replies(s.output);
            ASSERT_EQ(r.size(), 3u);
            EXPECT_EQ(r[1], attempt(g, kOpens));
            EXPECT_TRUE(doorOpen(w));
        }
        {
            World w(kSorcery);
            Session s = w.play(room::kSecondFloorWestHallway,
                               "unlock door\n" + std::to_string(g.answer + 1) + "\n",
                               plan::noMonster() + std::vector<int>{g.draw});
            std::vector<std::string> r = replies(s.output);
            ASSERT_EQ(r.size(), 3u);
            EXPECT_EQ(r[1], attempt(g, kWrong));
            EXPECT_TRUE(doorShut(w));
        }
    }
}

TEST(WestHallway, EveryAttemptDrawsAFreshGrid) {
    World w(kSorcery);
    // 7 is wrong for the first grid, right for the second.
    Session s = w.play(room::kSecondFloorWestHallway,
                       "open door\n7\nopen door\n7\n",
                       plan::noMonster() + std::vector<int>{1, 2});
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1], attempt(kGrids[0], kWrong));
    EXPECT_EQ(r[2], attempt(kGrids[1], kOpens));
    EXPECT_TRUE(doorOpen(w));
}

TEST(WestHallway, TheAnswerIsTheNumberAtTheStartOfItsLine) {
    struct Case {
        std::string answerLines;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"17 please\n", true},
        {"17\n", true},
        {"\n\n   17   \n", true},  // blank lines are passed over
        {"+17\n", true},
        {"please 17\n", false},
        {"seventeen\n", false},
        {"-17\n", false},
        {"99999999999999\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answerLines);
        World w(kSorcery);
        Session s = w.play(room::kSecondFloorWestHallway,
                           "open door\n" + c.answerLines + "look floor\n",
                           plan::noMonster() + std::vector<int>{1});
        std::vector<std::string> r = replies(s.output);
        // The rest of the answer's line is dropped: the next command is the next line,
        // with no stray empty command in between.
        ASSERT_EQ(r.size(), 4u) << s.output;
        EXPECT_EQ(r[1], attempt(kGrids[0], c.opens ? kOpens : kWrong));
        EXPECT_EQ(r[2],
                  lines({"You scour the ground in hopes of finding something useful,",
                         "but your efforts end up producing nothing."}));
        EXPECT_EQ(doorOpen(w), c.opens);
    }
}

TEST(WestHallway, OpeningAnythingButTheDoorDrawsNoGrid) {
    World w(kSorcery);
    Session s =
        w.play(room::kSecondFloorWestHallway, "open chest\nunlock\nopen the\n", plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 5u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(r[static_cast<std::size_t>(i)], "What are you trying to do?\n");
    EXPECT_TRUE(doorShut(w));
}

TEST(WestHallway, SignIsReadableOnlyWithTranslateActive) {
    const std::string apothecary =
        lines({"Your Translate spell deciphers the sign's message.", "It says APOTHECARY."});
    {
        World w(knowing(spell::kTranslate));
        Session s = w.play(room::kSecondFloorWestHallway,
                           "look sign\nread sign\ncast translate\nlook sign\nread sign\n",
                           plan::noMonster());
        std::vector<std::string> r = replies(s.output);
        ASSERT_EQ(r.size(), 7u);
        EXPECT_EQ(lineCount(r[1]), 3) << r[1];
        EXPECT_EQ(r[2], r[1]);
        EXPECT_EQ(lineCount(r[3]), 3) << r[3];
        EXPECT_EQ(r[4], apothecary);
        EXPECT_EQ(r[5], apothecary);
    }
    {
        // No Translate at all: the spell query's own empty line, then the same three lines.
        World w(kElementalism);
        Session s = w.play(room::kSecondFloorWestHallway, "read sign\n", plan::noMonster());
        std::vector<std::string> r = replies(s.output);
        ASSERT_EQ(r.size(), 3u);
        EXPECT_TRUE(r[1].starts_with("\n")) << r[1];
        EXPECT_EQ(lineCount(r[1]), 4) << r[1];
    }
}

TEST(WestHallway, RepliesByCommand) {
    struct Case {
        int circle;
        std::string input;
        std::string reply;
    };
    const std::string ground = lines({"You scour the ground in hopes of finding something useful,",
                                      "but your efforts end up producing nothing."});
    const std::string sense =
        lines({"You cast your Sense spell, but you detect nothing", "unusual."});
    const std::vector<Case> cases = {
        {1, "look ground", ground},
        {1, "look at the floor", ground},
        {1,
         "cast unlock",
         lines({"To your dismay, your spell doesn't trigger the puzzle", "lock."})},
        {knowing(spell::kSense), "cast sense", sense},
        {knowing(spell::kHistory), "cast history", sense},
        {1,
         "cast illuminate",
         lines({"While your spell isn't useful here, you do get in", "some practice."})},
        {notKnowing(spell::kUnlock), "cast unlock", lines({"You don't know that spell."})},
        {1, "e", ""},
        {1, "east", ""},
        {1, "take sign", ""},
        {1, "read book", ""},
        {1, "read", ""},
        {1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(repliesWith(
            c.circle, room::kSecondFloorWestHallway, c.input, c.reply, plan::noMonster()));
    }
}

TEST(WestHallway, SummarisedRepliesKeepTheirLineCounts) {
    struct Case {
        int circle;
        std::string input;
        int lines;
    };
    const std::vector<Case> cases = {
        {1, "look door", 4},
        {1, "look puzzle", 4},
        {1, "look lock", 4},
        {knowing(spell::kTranslate), "cast translate", 3},
        {knowing(spell::kMentalKey), "cast mental key", 3},
        // The room again, without another encounter roll.
        {1, "look", 4},
        {1, "look hallway", 4},
        {1, "look wall", 4},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(repliesWith(
            c.circle, room::kSecondFloorWestHallway, c.input, c.lines, plan::noMonster()));
    }
}

TEST(WestHallway, ElixerTurnsBoilingWaterIntoAnElixer) {
    World w(kElementalism);
    w.player.learnSpell(spell::kElixer);
    w.player.addItem("boiling water", 1);
    Session s =
        w.play(room::kSecondFloorWestHallway, "cast elixer\ncast elixer\n", plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(lineCount(r[1]), 3) << r[1];
    EXPECT_EQ(
        r[2],
        lines({"You don't have any boiling water which is necessary to", "complete the spell."}));
    EXPECT_EQ(w.player.hasItem("boiling water"), 0);
    EXPECT_EQ(w.player.hasItem("elixer"), 1);
    EXPECT_EQ(w.player.essence(), 50 - 2 * 6);  // the failed conversion is paid too
}

TEST(WestHallway, NorthAndSouthLeave) {
    {
        World w(kSorcery);
        Session s = w.play(room::kSecondFloorWestHallway, "n\n", plan::noMonsters(2));
        std::vector<std::string> r = replies(s.output);
        ASSERT_GE(r.size(), 2u);
        EXPECT_TRUE(r[1].starts_with("2nd floor - north hallway\n")) << r[1];  // no message
        EXPECT_EQ(w.room(room::kSecondFloorNorthHallway).cameFrom(), room::kSecondFloorWestHallway);
        EXPECT_EQ(w.roomNumber, room::kSecondFloorNorthHallway);
    }
    {
        World w(kSorcery);
        Session s = w.play(room::kSecondFloorWestHallway, "south\n", plan::noMonsters(2));
        std::vector<std::string> r = replies(s.output);
        ASSERT_GE(r.size(), 2u);
        EXPECT_TRUE(r[1].starts_with("You walk further down the hall.\n")) << r[1];
        EXPECT_EQ(w.room(room::kSecondFloorSouthHallway).cameFrom(), room::kSecondFloorWestHallway);
    }
}

// ---------------------------------------------------------------------------
// Room 5: the question door

const std::string kQuestion1Options = lines({"a. Java", "b. FORTRAN", "c. C"}) + "d. COBOL";
const std::string kPassage3Wrong = "You receive a small shock for your incorrect answer.\n";
const std::string kUnmoved = "The door remains quiet and completely unmoving.\n";

TEST(EastHallway, EntryDescribesThenRolls) {
    World w(kSorcery);
    Session s = w.play(room::kSecondFloorEastHallway, "", plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0].starts_with("2nd floor - east hallway\n\n"));
    EXPECT_EQ(lineCount(r[0]), 5) << r[0];
}

TEST(EastHallway, ThreeRightAnswersShowTheProgrammers) {
    World w(kSorcery);
    Session s = w.play(room::kSecondFloorEastHallway, "open\nc\nd\na\neast\n", plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    // entry, then question 1, 2 and 3 each ending in its own "> ", the verdict, east.
    ASSERT_EQ(r.size(), 7u) << s.output;
    // Three lines of the voice, a blank line, the question and its four options.
    std::vector<std::string> intro = splitLines(r[1]);
    ASSERT_EQ(intro.size(), 9u) << r[1];
    EXPECT_EQ(intro[3], "");
    EXPECT_TRUE(r[1].ends_with("?\n" + kQuestion1Options)) << r[1];
    // A right first answer prints nothing: question 2 follows at once, with five options.
    EXPECT_EQ(lineCount(r[2]), 5) << r[2];
    EXPECT_TRUE(inOrder(r[2], {"\na. ", "\nb. ", "\nc. ", "\nd. ", "\ne. "}));
    // A right second answer prints a blank line before question 3.
    EXPECT_TRUE(r[3].starts_with("\nWho is considered the first programmer?\na. ")) << r[3];
    EXPECT_EQ(lineCount(r[3]), 6) << r[3];
    // The right third answer's blank line, the closing blank line, the seven-line passage.
    EXPECT_TRUE(r[4].starts_with("\n\n")) << r[4];
    EXPECT_EQ(lineCount(r[4]), 9) << r[4];
    EXPECT_EQ(countOf(s.output, kUnmoved), 0);
    EXPECT_EQ(r[5], "You cannot go in that direction.\n");
    EXPECT_EQ(w.player.life(), 35);
    EXPECT_EQ(w.roomNumber, room::kSecondFloorEastHallway);
}

TEST(EastHallway, AnswersAreTheFirstCharacterOfTheirLine) {
    World w(kSorcery);
    Session s = w.play(room::kSecondFloorEastHallway,
                       "unlock the door\n\n   c is my answer\nd.\nabc\n",
                       plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 6u) << s.output;
    EXPECT_EQ(lineCount(r[4]), 9) << r[4];
    EXPECT_EQ(w.player.life(), 35);
}

TEST(EastHallway, AnUpperCaseRightLetterIsWrong) {
    World w(kSorcery);
    Session s = w.play(room::kSecondFloorEastHallway, "open door\nC\nd\na\n", plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 6u) << s.output;
    EXPECT_TRUE(r[2].starts_with("You get a small shock for the wrong answer.\n\n")) << r[2];
    EXPECT_EQ(r[4], "\n\n" + kUnmoved);
    EXPECT_EQ(w.player.life(), 34);
}

TEST(EastHallway, EveryWrongAnswerShocksAndEveryQuestionIsAsked) {
    World w(kSorcery);
    Session s =
        w.play(room::kSecondFloorEastHallway, "open\na\ne\nc\nopen\nb\nb\nd\n", plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 10u) << s.output;
    EXPECT_TRUE(r[2].starts_with("You get a small shock for the wrong answer.\n\n")) << r[2];
    EXPECT_TRUE(r[3].starts_with("You receive a small shock for your wrong answer.\n\nWho is"))
        << r[3];
    // No blank line after the third shock; the closing blank line, then the verdict.
    EXPECT_EQ(r[4], kPassage3Wrong + "\n" + kUnmoved);
    // The door remembers nothing: the next attempt asks all three again.
    EXPECT_TRUE(r[5].ends_with(kQuestion1Options));
    EXPECT_EQ(r[8], kPassage3Wrong + "\n" + kUnmoved);
    EXPECT_EQ(w.player.life(), 35 - 6);
}

TEST(EastHallway, TheStupidAnswerShocksHardAbove25Life) {
    World w(kSorcery);
    w.player.changeLife(-9);
    ASSERT_EQ(w.player.life(), 26);
    Session s = w.play(room::kSecondFloorEastHallway, "open\nc\nd\nb\n", plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 6u) << s.output;
    EXPECT_EQ(r[4],
              lines({"Yeah, right!  Stop smoking all that crack! You receive a",
                     "large shock for your stupid answer.",
                     ""}) +
                  kUnmoved);
    EXPECT_EQ(w.player.life(), 1);
}

TEST(EastHallway, TheStupidAnswerKillsAt25Life) {
    World w(kSorcery);
    w.player.changeLife(-10);
    Session s = w.play(room::kSecondFloorEastHallway, "open\nc\nd\nb\n\nlook\n", plan::noMonster());
    EXPECT_EQ(s.status, 0);
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 5u) << s.output;
    const std::string shock = lines({"Yeah, right!  Stop smoking all that crack! You receive a",
                                     "large shock for your stupid answer."});
    ASSERT_TRUE(r[4].starts_with(shock)) << r[4];
    // Three lines of death, a blank line, and the last words; nothing after the ENTER.
    const std::string death = r[4].substr(shock.size());
    EXPECT_EQ(lineCount(death), 5) << death;
    EXPECT_TRUE(death.ends_with("\n\nPress ENTER to quit.\n")) << death;
    EXPECT_EQ(w.player.life(), 25);
}

TEST(EastHallway, RepliesByCommand) {
    struct Case {
        int circle;
        std::string input;
        std::string reply;
    };
    const std::string noWay = lines({"You cannot go in that direction."});
    const std::string noSign = lines({"There is no sign here to read."});
    const std::string lockRefusal =
        lines({"To your dismay, your spell doesn't trigger the magical", "puzzle lock."});
    const std::string spellLock = lines({"You sense a spell-lock surrounding the door."});
    const std::string practice =
        lines({"While you get in some good practice, that spell was not", "useful here."});
    const std::vector<Case> cases = {
        {1, "w", noWay},
        {1, "west", noWay},
        {1, "e", noWay},
        {1, "east", noWay},
        {1, "look sign", noSign},
        {1, "read the sign", noSign},
        {1, "read book", ""},
        {1, "read", ""},
        {1, "take door", ""},
        {knowing(spell::kUnlock), "cast unlock", lockRefusal},
        {knowing(spell::kMentalKey), "cast mental key", lockRefusal},
        {knowing(spell::kSense), "cast sense", spellLock},
        {knowing(spell::kHistory), "cast history", spellLock},
        {knowing(spell::kTranslate), "cast translate", practice},
        {knowing(spell::kIlluminate), "cast illuminate", practice},
        {1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(repliesWith(
            c.circle, room::kSecondFloorEastHallway, c.input, c.reply, plan::noMonster()));
    }
}

TEST(EastHallway, LooksKeepTheirLineCounts) {
    struct Case {
        std::string input;
        int lines;
    };
    const std::vector<Case> cases = {
        {"look door", 5}, {"look", 5}, {"look hallway", 5}, {"look penguin", 5}};
    for (const Case& c : cases) {
        EXPECT_TRUE(repliesWith(
            kSorcery, room::kSecondFloorEastHallway, c.input, c.lines, plan::noMonster()));
    }
}

TEST(EastHallway, ElixerIsOnlyPracticeHere) {
    World w(kElementalism);
    w.player.learnSpell(spell::kElixer);
    w.player.addItem("boiling water", 1);
    Session s = w.play(room::kSecondFloorEastHallway, "cast elixer\n", plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1],
              lines({"While you get in some good practice, that spell was not", "useful here."}));
    EXPECT_EQ(w.player.hasItem("boiling water"), 1);
    EXPECT_EQ(w.player.hasItem("elixer"), 0);
}

TEST(EastHallway, NorthAndSouthLeave) {
    {
        World w(kSorcery);
        Session s = w.play(room::kSecondFloorEastHallway, "north\n", plan::noMonsters(2));
        std::vector<std::string> r = replies(s.output);
        ASSERT_GE(r.size(), 2u);
        EXPECT_TRUE(r[1].starts_with("2nd floor - north hallway\n")) << r[1];  // no message
        EXPECT_EQ(w.room(room::kSecondFloorNorthHallway).cameFrom(), room::kSecondFloorEastHallway);
        EXPECT_EQ(w.roomNumber, room::kSecondFloorNorthHallway);
    }
    {
        World w(kSorcery);
        Session s = w.play(room::kSecondFloorEastHallway, "s\n", plan::noMonsters(2));
        std::vector<std::string> r = replies(s.output);
        ASSERT_GE(r.size(), 2u);
        EXPECT_TRUE(r[1].starts_with("You go down the hallway.\n")) << r[1];
        EXPECT_EQ(w.room(room::kSecondFloorSouthHallway).cameFrom(), room::kSecondFloorEastHallway);
    }
}

// Both hallways take dropped things; neither has a verb that gives them back.
TEST(SecondFloorHallways, DroppedItemsStayInTheRoom) {
    for (int room : {room::kSecondFloorWestHallway, room::kSecondFloorEastHallway}) {
        SCOPED_TRACE(room);
        {
            World w(kSorcery);
            w.player.addItem("stone", 2);
            Session s =
                w.play(room, "drop the stone\ndrop elixer\ntake stone\n", plan::noMonster());
            std::vector<std::string> r = replies(s.output);
            ASSERT_EQ(r.size(), 5u) << s.output;
            EXPECT_EQ(r[1], "");
            EXPECT_EQ(r[2], "");  // carrying something else: nothing said, nothing moved
            EXPECT_EQ(r[3], "");
            EXPECT_EQ(w.player.inventory().total(), 1);
            EXPECT_EQ(w.room(room).hasItem("stone"), 1);
            EXPECT_EQ(w.room(room).hasItem("elixer"), 0);
        }
        {
            World w(kSorcery);
            Session s = w.play(room, "drop stone\n", plan::noMonster());
            std::vector<std::string> r = replies(s.output);
            ASSERT_EQ(r.size(), 3u) << s.output;
            EXPECT_EQ(r[1], "You have nothing to drop.\n");
        }
    }
}

// ---------------------------------------------------------------------------
// Hallway entries

TEST(SecondFloorHallways, EveryEntryRollsForAnEncounterAndLookingDoesNot) {
    World w(kSorcery);
    // Entries: north hallway, west, north, east, north, (library: no roll), north.
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) draws = draws + plan::noMonster();
    Session s = w.play(room::kSecondFloorNorthHallway,
                       "west\nlook\nnorth\nlook\neast\nlook\nnorth\nsouth\nnorth\nlook\n",
                       draws);
    EXPECT_EQ(countOf(s.output, "2nd floor - north hallway\n"), 6);
    EXPECT_EQ(countOf(s.output, "2nd floor - west hallway\n"), 2);
    EXPECT_EQ(countOf(s.output, "2nd floor - east hallway\n"), 2);
    EXPECT_EQ(countOf(s.output, "Library\n"), 1);
    EXPECT_EQ(w.roomNumber, room::kSecondFloorNorthHallway);
}

}  // namespace
}  // namespace ts::test
