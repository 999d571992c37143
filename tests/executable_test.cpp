// The built program itself, with piped standard input.
#include <gtest/gtest.h>

#include "session.h"

namespace ts::test {
namespace {

TEST(Executable, QuitFromTheTitleMenu) {
    Session s = runExecutable("3\n\n");
    EXPECT_TRUE(inOrder(s.output,
                        {"| Thoughtsmith Demo (Version 1.06) |",
                         " 3. Quit \n",
                         "> \nRunning away, eh?\n\nPress ENTER to exit.\n"}));
    EXPECT_EQ(s.status, 0);
}

TEST(Executable, TutorialQuitEndsWithStatusOne) {
    Session s = runExecutable("2\n5\n");
    EXPECT_TRUE(s.output.ends_with("> \nGood bye.\n"));
    EXPECT_EQ(s.status, 1);
}

TEST(Executable, EndOfInputAtAPromptEndsWithStatusZero) {
    Session s = runExecutable("1\n");
    EXPECT_TRUE(s.output.ends_with("Now choose your destiny > "));
    EXPECT_EQ(s.status, 0);
}

}  // namespace
}  // namespace ts::test

namespace ts::test {
namespace {

// Enough wrong menu answers to fill several output blocks.
std::string manyWrongAnswers() {
    std::string input;
    for (int i = 0; i < 100000; ++i) input += "abc\n";
    return input + "3\n\n";
}

TEST(Executable, OutputThatCannotBeWrittenEndsTheGame) {
    for (Stdout where : {Stdout::kClosed, Stdout::kFull, Stdout::kReaderGone}) {
        Session s = runExecutable(manyWrongAnswers(), where);
        EXPECT_EQ(s.status, 1) << static_cast<int>(where);
    }
}

TEST(Executable, CrLfInputAndOddBytesAtTheMenus) {
    Session s = runExecutable(std::string("\xff\x01\0\r\n", 5) + "99999999999999\r\n2\r\n5\r\n");
    EXPECT_TRUE(inOrder(s.output,
                        {"That was not a proper choice. Choose again. > ",
                         "That was not a proper choice. Choose again. > ",
                         "Thoughtsmith Tutorial",
                         "Good bye.\n"}));
    EXPECT_EQ(s.status, 1);
}

}  // namespace
}  // namespace ts::test
