// Input no player means to type: odd bytes, huge lines and words, CR LF line endings,
// numbers too large for an int, and the end of input at every kind of read. None of it
// may crash, hang or corrupt the game.
#include <gtest/gtest.h>

#include "combat/combat.h"
#include "model/room_state.h"
#include "session.h"

namespace ts::test {
namespace {

const std::string kHuge = "99999999999999999999999";
const std::string kWayOutForSorcery = "cast unlock\nopen door\nnorth\n";

TEST(HostileInput, OddBytesInCommandsAndMenuAnswers) {
    std::string odd("\0\x01\x7f\x80\xfe\xff", 6);
    Session s = play(odd + "\n1\n" + odd + "\n1\n" + odd + "\nt\xc3\xa4ke " + odd + "\n" +
                     kWayOutForSorcery);
    EXPECT_TRUE(inOrder(s.output,
                        {"That was not a proper choice. Choose again. > ",
                         "Now choose your destiny > ",
                         "That was not a proper choice. Choose again. > ",
                         "Dungeon cell",
                         "It's difficult to do much in the dark.\n",
                         "It's difficult to do much in the dark.\n",
                         "You exit the dungeon cell."}));
    EXPECT_EQ(s.status, 0);
}

TEST(HostileInput, AMegabyteLineAndA200CharacterWordLeaveLaterLinesIntact) {
    Session s = play("1\n1\n" + std::string(1 << 20, 'x') + "\n" + "look " + std::string(200, 'y') +
                     "\nstats\n");
    EXPECT_TRUE(inOrder(s.output,
                        {"Dungeon cell",
                         "\n> It's difficult to do much in the dark.\n",
                         "\n> ",
                         "It's difficult to see much of anything in the dark.",
                         "\n> --------------------------------\n| Thessalnie's"}));
    EXPECT_EQ(s.status, 0);
}

TEST(HostileInput, CrLfLineEndingsPlayLikeLf) {
    const std::string session = "2\n4\n1\n1\n" + kWayOutForSorcery + "look\nquit\n";
    std::string crlf;
    for (char c : session) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    Session lf = play(session);
    Session dos = play(crlf);
    EXPECT_EQ(dos.output, lf.output);
    EXPECT_EQ(dos.status, lf.status);
}

// Each menu and puzzle prompt, answered first with a number too large for an int.
TEST(HostileInput, NumbersOutsideAnIntAtEveryMenu) {
    std::string input;
    // title: tutorial; main: general play; general: interacting; interacting: moving;
    // main: spells; spells: back; main: play; circle: sorcery.
    for (const char* answer : {"2", "2", "2", "3", "3", "5", "4", "1"}) {
        input += kHuge + "\n" + answer + "\n";
    }
    Session s = play(input + "quit\n");
    EXPECT_EQ(countOf(s.output, "That was not a proper choice. Choose again. > "), 8);
    EXPECT_TRUE(inOrder(s.output,
                        {"Thoughtsmith Tutorial",
                         "GENERAL GAME PLAY",
                         "INTERACTING",
                         "MOVING",
                         "Thoughtsmith Tutorial",
                         "SPELLS",
                         "Thoughtsmith Tutorial",
                         "Now choose your destiny > ",
                         "Dungeon cell"}));
    EXPECT_EQ(s.status, 0);
}

TEST(HostileInput, NumbersOutsideAnIntAtThePuzzleLocks) {
    World w(kSorcery);
    Session grid = w.play(room::kSecondFloorWestHallway,
                          "open door\n" + kHuge + "\nlook\n",
                          plan::noMonster() + std::vector<int>{1});
    EXPECT_TRUE(inOrder(grid.output,
                        {"What is the missing number > ",
                         "The door doesn't open.  Your guess must have been wrong.\n",
                         "\n> "}));
    World v(kSorcery);
    Session sequence = v.play(room::kFirstFloorNorthHallway,
                              "open door\n-" + kHuge + "\n",
                              plan::noMonster() + std::vector<int>{1});
    EXPECT_TRUE(inOrder(sequence.output, {"The door remains very closed and very locked.\n"}));
}

TEST(HostileInput, NumbersOutsideAnIntAtTheBattleMenu) {
    World w(kSorcery);
    w.room(room::kDungeonHallway).open(state::dungeon::kStairDoor);
    Session s = w.play(room::kDungeonHallway,
                       "up\n" + kHuge + "\n1\n",
                       plan::monster(kAcolyte) + plan::attack(13, 0) + std::vector<int>{5});
    EXPECT_TRUE(inOrder(s.output,
                        {"2. Cast a spell\n> ",
                         "That was not a proper choice. Choose again. > ",
                         "cries out and dies"}));
    EXPECT_EQ(w.roomNumber, room::kSecondFloorNorthHallway);
}

// A reply that writes a typed word back writes its control characters as '?', so a command
// file piped into the game cannot drive the reader's terminal; UTF-8 text passes unchanged.
TEST(HostileInput, ControlCharactersInEchoedWordsAreWrittenAsQuestionMarks) {
    Session s = play(
        "1\n1\ntalk \x1b[2j\ncast illuminate\neat \x1b]0;owned\x07\n"
        "kill \xc2\x9b"
        "31m\x7f\neat \xc3\xa4pfel\n");
    EXPECT_TRUE(inOrder(s.output,
                        {"As much as you talk with the ?[2j, you don't receive \n",
                         "You eat the ?]0;owned?\n",
                         "You kill the ?31m?\n",
                         "You eat the \xc3\xa4pfel\n"}));
    for (char c : s.output) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7f)) << static_cast<int>(byte);
    }
    EXPECT_EQ(s.output.find("\xc2\x9b"), std::string::npos);
}

struct EndCase {
    const char* name;
    int circle;
    int room;
    std::string input;
    std::vector<int> draws;
    std::string lastOutput;  // what the run printed last: the read that met the end
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class EndOfInput : public ::testing::TestWithParam<EndCase> {};

// At every kind of read the end of input ends the run at once with status 0, and nothing
// is printed after the prompt that was waiting.
TEST_P(EndOfInput, EndsTheRunQuietly) {
    const EndCase& c = GetParam();
    World w(c.circle);
    w.room(room::kDungeonHallway).open(state::dungeon::kStairDoor);
    Session s = w.play(c.room, c.input, c.draws);
    EXPECT_EQ(s.status, 0);
    EXPECT_TRUE(s.output.ends_with(c.lastOutput)) << s.output;
}

INSTANTIATE_TEST_SUITE_P(
    Reads, EndOfInput,
    ::testing::Values(EndCase{"CommandLine", kSorcery, room::kDungeonCell, "", {}, "\n> "},
                      EndCase{"EnterWaitInTheTutorial",
                              kSorcery,
                              room::kDungeonCell,
                              "tutorial\n1\n",
                              {},
                              "Press ENTER to continue...\n"},
                      EndCase{"TutorialMenu",
                              kSorcery,
                              room::kDungeonCell,
                              "tutorial\n",
                              {},
                              "---------------------\n> "},
                      EndCase{"EnterWaitOfAnEnding",
                              kSorcery,
                              room::kDungeonCell,
                              "cast illuminate\nkill self\n",
                              {},
                              "Press ENTER to exit.\n"},
                      EndCase{"GridAnswer",
                              kSorcery,
                              room::kSecondFloorWestHallway,
                              "open door\n\n\n",
                              plan::noMonster() + std::vector<int>{1},
                              "What is the missing number > "},
                      EndCase{"SequenceAnswer",
                              kSorcery,
                              room::kFirstFloorNorthHallway,
                              "open door\n",
                              plan::noMonster() + std::vector<int>{1},
                              "____\n> "},
                      EndCase{"QuestionDoorLetter",
                              kSorcery,
                              room::kSecondFloorEastHallway,
                              "open door\n",
                              plan::noMonster(),
                              "d. COBOL\n> "},
                      EndCase{"DoubleDoorsName",
                              kSorcery,
                              room::kFirstFloorSouthHallway,
                              "open doors\n",
                              plan::noMonster(),
                              "Great Being?'\n> "},
                      EndCase{"BattleMenu",
                              kSorcery,
                              room::kDungeonHallway,
                              "up\n",
                              plan::monster(kAcolyte),
                              "2. Cast a spell\n> "},
                      EndCase{"BattleSpellPrompt",
                              kSorcery,
                              room::kDungeonHallway,
                              "up\n2\n",
                              plan::monster(kAcolyte),
                              "Cast which spell > "},
                      EndCase{
                          "VictoryWait", kSorcery, room::kCoast, "", {}, "Press ENTER to exit.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts::test
