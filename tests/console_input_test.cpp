// The console's input block: lines and CR LF pairs that a read splits, lines that fill the
// block exactly, command words that outlive the reads after their line, and a restart.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "io/console.h"
#include "io/parse.h"
#include "session.h"

namespace ts::test {
namespace {

// Hands out its pieces one read at a time, as a pipe may.
class PiecesInput : public InputSource {
  public:
    explicit PiecesInput(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}
    std::size_t read(char* buffer, std::size_t size) override {
        if (next_ == pieces_.size()) return 0;
        std::string& piece = pieces_[next_];
        std::size_t count = piece.copy(buffer, size);
        piece.erase(0, count);
        if (piece.empty()) ++next_;
        return count;
    }
    bool ready() override { return next_ < pieces_.size(); }

  private:
    std::vector<std::string> pieces_;
    std::size_t next_ = 0;
};

struct PiecesConsole {
    explicit PiecesConsole(std::vector<std::string> pieces) : in(std::move(pieces)) {}
    PiecesInput in;
    std::ostringstream out;
    Console console{in, out};
    ConsoleBinding binding{console};
};

constexpr std::size_t kBlock = Console::kBlock;

struct SplitCase {
    const char* name;
    std::vector<std::string> pieces;
    std::vector<std::string> lines;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, ReadAsIfTheyCameWhole) {
    const SplitCase& c = GetParam();
    PiecesConsole con(c.pieces);
    for (const std::string& line : c.lines) EXPECT_EQ(readLine(), line);
    EXPECT_EQ(con.console.inputError(), "");
    EXPECT_EQ(gameOverStatus([] { readLine(); }), 0) << "all the input has been read";
}

const std::string kFiller(kBlock - 5, 'z');

INSTANTIATE_TEST_SUITE_P(
    Pieces, SplitLines,
    ::testing::Values(
        SplitCase{"CrLfSplit", {"look\r", "\nnext\n"}, {"look", "next"}},
        SplitCase{"CrThenOther", {"a\r", "b\n"}, {"a\rb"}}, SplitCase{"CrAtEnd", {"x\r"}, {"x\r"}},
        SplitCase{"TwoCrsThenLf", {"\r", "\r", "\n", "y\n"}, {"\r", "y"}},
        SplitCase{"LineInThreeReads", {"lo", "ok ro", "om\n"}, {"look room"}},
        // The CR is the last byte of a full block; its LF comes with the next block.
        SplitCase{"CrEndsAFullBlock", {kFiller + "\nabc\r", "\nnext\n"}, {kFiller, "abc", "next"}},
        SplitCase{"LineFillsTheBlock",
                  {std::string(kBlock - 1, 'a') + "\n", "next\n"},
                  {std::string(kBlock - 1, 'a'), "next"}},
        SplitCase{"LineOneLongerThanTheBlock",
                  {std::string(kBlock, 'b') + "\r\nnext\n"},
                  {std::string(kBlock, 'b'), "next"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConsoleInput, EnterWaitTakesTheBreakOfACrLfSplitByARead) {
    PiecesConsole con({"\r", "\nx\n"});
    EXPECT_EQ(readChar(), '\n');
    EXPECT_EQ(readLine(), "x");
}

TEST(ConsoleInput, OverlongLineAcrossBlocksKeepsItsStartOnly) {
    std::string longLine = "Look " + std::string(3 * kBlock, 'y') + "\n";
    PiecesConsole con({longLine.substr(0, 100), longLine.substr(100), "north\n"});
    CommandWords w;
    readCommand(w);
    EXPECT_EQ(w.w1, "look");
    EXPECT_EQ(w.w2, std::string(kWordLength, 'y'));
    clearWords(w);
    readCommand(w);
    EXPECT_EQ(w.w1, "north");
}

TEST(ConsoleInput, ALineCutAcrossReadsKeepsWholeCharacters) {
    // The cut falls inside the é, whose bytes come in two reads.
    PiecesConsole con({"ab", "c\xc3", "\xa9 rest\n", "abc\xc3\xa9\n"});
    EXPECT_EQ(readLine(4), "abc");
    EXPECT_EQ(readLine(5), "abc\xc3\xa9");
}

TEST(ConsoleInput, CommandWordsOutliveReadsThatRefillTheBlock) {
    // A puzzle answer after the command reads far past the block the command came in.
    PiecesConsole con({"Take THE Key\n" + std::string(kBlock, 'q'), "\n7\n"});
    CommandWords w;
    readCommand(w);
    EXPECT_EQ(readLine(3), "qqq");
    int answer = 0;
    EXPECT_TRUE(readNumberAnswer(answer));
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(w.w1, "take");
    EXPECT_EQ(w.w2, "the");
    EXPECT_EQ(w.w3, "key");
    EXPECT_EQ(w.w4, "");
}

TEST(ConsoleInput, AShorterLineLeavesNoWordOfTheLongerOne) {
    PiecesConsole con({"one two three four\n", "x\n"});
    CommandWords w;
    readCommand(w);
    readCommand(w);
    EXPECT_EQ(w.w1, "x");
    EXPECT_EQ(w.w2, "");
    EXPECT_EQ(w.w3, "");
    EXPECT_EQ(w.w4, "");
}

// Dropping the rest of a line reads on past the block it started in: a line split by
// reads, one longer than the block, and one the input ends in.
TEST(ConsoleInput, DiscardLineReadsOnThroughRefills) {
    const std::string longLine = std::string(2 * kBlock + 5, 'z') + "\n";
    PiecesConsole con({"abc",
                       "def\n",
                       "next\n",
                       longLine.substr(0, kBlock / 2),
                       longLine.substr(kBlock / 2),
                       "last\n",
                       "tail"});
    EXPECT_EQ(readChar(), 'a');
    discardLine();
    EXPECT_EQ(readLine(), "next");
    EXPECT_EQ(readChar(), 'z');
    discardLine();
    EXPECT_EQ(readLine(), "last");
    EXPECT_EQ(readChar(), 't');
    discardLine();
    EXPECT_EQ(gameOverStatus([] { readChar(); }), 0) << "the input ended inside the dropped line";
}

// Outside a binding there is no console to read or write: a fault of the caller.
TEST(ConsoleInput, NoneOutsideABinding) {
    EXPECT_THROW(console(), std::logic_error);
    {
        PiecesConsole con({});
        EXPECT_EQ(&console(), &con.console);
    }
    EXPECT_THROW(write("lost"), std::logic_error);
}

TEST(ConsoleInput, OutputWaitsForAReadThatWouldWait) {
    PiecesConsole con({"a\nb\n"});
    write("first ");
    readLine();
    EXPECT_EQ(con.out.str(), "") << "the first read found input ready";
    readLine();
    say({"line one", "line two"});
    EXPECT_EQ(con.out.str(), "");
    EXPECT_EQ(gameOverStatus([] { readLine(); }), 0);
    EXPECT_EQ(con.out.str(), "first line one\nline two\n") << "handed over before the wait";
}

// One console plays many runs (the fuzzer): after restart a run reads only its own bytes,
// even after the last run's input ended, and the last run's unsent output is gone.
TEST(ConsoleInput, RestartStartsANewRunOnTheSameConsole) {
    MemoryInput in("first\nleft over");
    std::ostringstream out;
    Console console(in, out);
    ConsoleBinding binding(console);
    EXPECT_EQ(readLine(), "first");
    write("unsent");
    for (const char* bytes : {"second\n", "third\n"}) {
        in = MemoryInput(bytes);
        console.restart();
        EXPECT_EQ(readLine() + "\n", bytes);
        EXPECT_THROW(readLine(), GameOver);
    }
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace ts::test
