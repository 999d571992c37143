// Start-up, the title menu, the common commands and the endings.
#include <gtest/gtest.h>

#include "io/ending.h"
#include "model/player.h"
#include "rooms/common.h"
#include "session.h"

namespace ts::test {
namespace {

const std::string kTitle = titleMenu();

const std::string kCirclePrompt = lines({"Choose the Circle of Magic you wish to learn",
                                         "",
                                         "1. Sorcery",
                                         "2. Elementalism",
                                         "3. Thoughtcraft",
                                         "4. Spirit",
                                         ""}) +
                                  "Now choose your destiny > ";

TEST(TitleMenu, QuitRunsAway) {
    Session s = play("3\n\n");
    EXPECT_EQ(s.output, kTitle + lines({"", "Running away, eh?", "", "Press ENTER to exit."}));
    EXPECT_EQ(s.status, 0);
}

TEST(TitleMenu, WrongChoicesAreAskedAgain) {
    Session s = play("0\nfour\n3\n\n");
    EXPECT_TRUE(inOrder(s.output,
                        {kTitle,
                         "That was not a proper choice. \n> ",
                         "That was not a proper choice. Choose again. > ",
                         "Running away, eh?"}));
}

TEST(TitleMenu, PlayAsksForTheCircle) {
    Session s = play("1\n");
    EXPECT_EQ(s.output, kTitle + kCirclePrompt) << "end of input ends the run at the prompt";
    EXPECT_EQ(s.status, 0);
}

TEST(TitleMenu, EndOfInputEndsTheRunQuietly) {
    Session s = play("");
    EXPECT_EQ(s.output, kTitle);
    EXPECT_EQ(s.status, 0);
    Session waiting = play("3\n");
    EXPECT_TRUE(waiting.output.ends_with("Press ENTER to exit.\n"));
    EXPECT_EQ(waiting.status, 0);
}

struct EndingCase {
    const char* name;
    int code;
    std::string text;
};

void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << c.name;
}

class EndGame : public ::testing::TestWithParam<EndingCase> {};

TEST_P(EndGame, PrintsItsTextThenWaitsForEnter) {
    StringConsole c("\nnot read\n");
    EXPECT_EQ(c.run([&] { endGame(GetParam().code); }), 0);
    EXPECT_EQ(c.output(), GetParam().text + lines({"", "Press ENTER to exit."}));
    EXPECT_EQ(readLine(), "not read") << "the wait reads one character only";
}

INSTANTIATE_TEST_SUITE_P(
    Codes, EndGame,
    ::testing::Values(
        EndingCase{
            "Death", kEndDeath, lines({"", "You are dead.  Thank you for playing Thoughtsmith. "})},
        EndingCase{"FoulLanguage",
                   kEndFoulLanguage,
                   lines({"This game doesn't tolerate such foul language.", "Good-bye."})},
        EndingCase{"RunAway", kEndRunAway, lines({"", "Running away, eh?"})},
        EndingCase{"AnyOtherCode", 6, lines({"", "Thank you for playing Thoughtsmith. "})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EndGame, SummarisedEndingsKeepTheirLineCounts) {
    for (auto [code, count] : {std::pair{3, 5}, std::pair{4, 3}}) {
        StringConsole c("\n");
        c.run([code = code] { endGame(code); });
        std::string out = c.output();
        EXPECT_EQ(countOf(out, "\n"), count + 2) << code;
        EXPECT_FALSE(out.starts_with("\n")) << code << " has no empty line first";
    }
}

std::string common(std::string_view w1, std::string_view w2 = "", std::string_view w3 = "",
                   int* result = nullptr) {
    Player p(50, 35);
    p.learnSpell("Sense", 3);
    StringConsole c("");
    int r = doCommonCommand(std::string(w1), std::string(w2), std::string(w3), p);
    if (result != nullptr) *result = r;
    return c.output();
}

TEST(CommonCommands, AnswerTheirWords) {
    const std::string spells = lines({"--------------------------------",
                                      "| Spells                       |",
                                      "--------------------------------",
                                      " Sense"});
    EXPECT_EQ(common("spells"), spells);
    EXPECT_EQ(common("spell", "book"), spells);
    EXPECT_EQ(common("i"), "You are carrying nothing.\n");
    EXPECT_EQ(common("inventory"), "You are carrying nothing.\n");
    EXPECT_TRUE(common("stats").starts_with("--------------------------------\n| Thessalnie's"));
    EXPECT_EQ(common("time"), "You aren't quite sure what time it is right now.\n");
    EXPECT_EQ(common("help"),
              lines({"",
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
                     ""}));
    int result = -1;
    EXPECT_EQ(common("drink", "", "", &result), "");
    EXPECT_EQ(result, 1) << "drink is handled whatever the potion rules did";
    EXPECT_EQ(common("look", "shit", "", &result), "");
    EXPECT_EQ(result, 0) << "only word 1 is a command word";
}

TEST(CommonCommands, BannedWordsEndTheGame) {
    for (std::string_view word : {"fuck", "shit", "asshole", "microsoft"}) {
        Player p(50, 35);
        StringConsole c("\n");
        EXPECT_EQ(c.run([&] { doCommonCommand(std::string(word), "", "", p); }), 0);
        EXPECT_EQ(c.output(),
                  lines({"This game doesn't tolerate such foul language.",
                         "Good-bye.",
                         "",
                         "Press ENTER to exit."}));
    }
}

TEST(CommonCommands, SaveAndRestoreAreRefused) {
    StringConsole c("");
    refuseSave();
    refuseRestore();
    EXPECT_EQ(c.output(),
              lines({"The save game feature has been disabled for this version.",
                     "Saving will be fully implemented in version 1.1.",
                     "The restore game feature has been disabled for this version.",
                     "Restoring will be fully implemented in version 1.1."}));
}

}  // namespace
}  // namespace ts::test
