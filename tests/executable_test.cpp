// The built program itself, as its own process: piped or redirected standard streams,
// its exit status and what it says on standard error (process.h starts it on each platform).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "run_program.h"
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

// Output that cannot be written ends the game with status 1, and one line says why, as
// for an input that cannot be read.
TEST(Executable, OutputThatCannotBeWrittenEndsTheGameWithAMessage) {
    const std::pair<Stdout, std::string> cases[] = {
        {Stdout::kClosed, "Bad file descriptor"},
        {Stdout::kFull, "No space left on device"},
        {Stdout::kReaderGone, "Broken pipe"},
    };
    bool noFullDevice = false;
    for (const auto& [where, error] : cases) {
        SCOPED_TRACE(error);
        if (where == Stdout::kFull && !haveFullDevice()) {
            noFullDevice = true;
            continue;
        }
        ProcessRun run = runProgram(manyWrongAnswers(), Stdin::kFile, where);
        EXPECT_EQ(run.errors, "thoughtsmith: cannot write standard output: " + error + "\n");
        EXPECT_EQ(run.status, 1);
    }
    if (noFullDevice) GTEST_SKIP() << "a full output is not tried: this system has no full device";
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

// Bytes pass as they are: a 0x1A (the end of a text file, to some) is one more odd answer,
// and every line the game writes ends in "\n" alone.
TEST(Executable, ControlZIsAByteLikeAnyOther) {
    Session s = runExecutable("\x1a\n2\n5\n");
    EXPECT_TRUE(inOrder(s.output,
                        {"That was not a proper choice. Choose again. > ",
                         "Thoughtsmith Tutorial",
                         "Good bye.\n"}));
    EXPECT_EQ(s.output.find('\r'), std::string::npos);
    EXPECT_EQ(s.status, 1);
}

// An input that cannot be read: what the game wrote stands, one line names the error,
// and the status says the run failed.
TEST(Executable, AnUnreadableInputEndsTheRunWithAMessage) {
    const std::pair<Stdin, std::string> cases[] = {
        {Stdin::kClosed, "Bad file descriptor"},
        {Stdin::kDirectory, "Is a directory"},
        {Stdin::kWriteOnly, "Bad file descriptor"},
    };
    for (const auto& [how, error] : cases) {
        SCOPED_TRACE(error);
        ProcessRun run = runProgram("", how, Stdout::kPipe);
        EXPECT_TRUE(inOrder(run.output, {"| Thoughtsmith Demo (Version 1.06) |", " 3. Quit \n"}));
        EXPECT_TRUE(run.output.ends_with("> ")) << run.output;
        EXPECT_EQ(run.errors, "thoughtsmith: cannot read standard input: " + error + "\n");
        EXPECT_EQ(run.status, 1);
    }
}

}  // namespace
}  // namespace ts::test
