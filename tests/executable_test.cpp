// The built program itself, with piped standard input.
#include <gtest/gtest.h>

#include "session.h"

namespace ts::test {
namespace {

TEST(Executable, QuitFromTheTitleMenu) {
    Session s = runExecutable("3\n\n");
    EXPECT_TRUE(inOrder(s.output, {"| Thoughtsmith Demo (Version 1.06) |", " 3. Quit \n",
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
