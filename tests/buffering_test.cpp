// Output is handed over in blocks, and only when the game is about to wait for input.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "game/game.h"
#include "io/console.h"
#include "session.h"

namespace ts::test {
namespace {

// An output buffer that counts how often the game hands its output over.
class CountingBuf : public std::stringbuf {
  public:
    int syncs = 0;

  protected:
    int sync() override {
        ++syncs;
        return std::stringbuf::sync();
    }
};

// Input that arrives one line at a time, like a player at a terminal: each line becomes
// readable only when the game asks for more. It records what the player could see then.
class LineByLineInput : public std::streambuf {
  public:
    LineByLineInput(std::vector<std::string> lines, const CountingBuf& screen)
        : lines_(std::move(lines)), screen_(screen) {}
    std::vector<std::string> seenWhenAsked;

  protected:
    int_type underflow() override {
        if (next_ == lines_.size()) return traits_type::eof();
        seenWhenAsked.push_back(screen_.str());
        current_ = lines_[next_++];
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(current_[0]);
    }

  private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::string current_;
    const CountingBuf& screen_;
};

// Notes the size of every piece of output handed over.
class HandOvers : public std::stringbuf {
  public:
    std::vector<std::size_t> sizes;

  protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        sizes.push_back(static_cast<std::size_t>(n));
        return std::stringbuf::xsputn(s, n);
    }
};

// Output longer than the block, or than what is left of it, is handed over a block at a
// time, whole and in order: a long write, a long line, and lines that do not fit together.
TEST(Buffering, OutputLongerThanTheBlockIsHandedOverBlockByBlock) {
    constexpr std::size_t kBlock = Console::kBlock;
    struct Case {
        const char* name;
        std::function<void()> writes;
        std::string output;
        std::vector<std::size_t> handOvers;
    };
    const std::string a(kBlock - 3, 'a');
    const std::string x(kBlock + 10, 'x');
    const std::string y(3 * kBlock + 1, 'y');
    const Case cases[] = {
        {"LongWrite", [&] { write(y); }, y, {kBlock, kBlock, kBlock, 1}},
        {"LongLine", [&] { say(x); }, x + "\n", {kBlock, 11}},
        {"LineFillingTheBlock",
         [&] {
             write("ab");
             say(std::string(kBlock - 2, 'c'));
         },
         "ab" + std::string(kBlock - 2, 'c') + "\n",
         {kBlock, 1}},
        {"LinesThatDoNotFitTogether",
         [&] {
             write(a);
             say({"bcd", "ef"});
         },
         a + "bcd\nef\n",
         {kBlock, 4}},
    };
    for (const Case& c : cases) {
        HandOvers screen;
        std::ostream out(&screen);
        std::istringstream in;
        {
            Console console(in, out);
            ConsoleBinding binding(console);
            c.writes();
        }
        EXPECT_TRUE(screen.str() == c.output) << c.name;
        EXPECT_EQ(screen.sizes, c.handOvers) << c.name;
    }
}

TEST(Buffering, InputAlreadyWaitingIsAnsweredWithoutHandingOverOutput) {
    std::string input;
    for (int i = 0; i < 20000; ++i) input += "abc\n";
    input += "3\n\n";
    std::istringstream in(input);
    CountingBuf screen;
    std::ostream out(&screen);
    int status = 0;
    {
        Console console(in, out);
        status = runGame(console);
    }
    const std::string shown = screen.str();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(countOf(shown, "Choose again. > "), 20000);
    // Flushing per line or per prompt would hand over at least 20000 times.
    EXPECT_LE(screen.syncs, static_cast<int>(shown.size() / 60000) + 3) << shown.size();
}

TEST(Buffering, APlayerWhoTypesLineByLineSeesEveryPromptBeforeBeingAsked) {
    CountingBuf screen;
    std::ostream out(&screen);
    LineByLineInput typing({"7\n", "2\n", "1\n", "4\n"}, screen);
    std::istream in(&typing);
    {
        Console console(in, out);
        runGame(console);
    }
    ASSERT_GE(typing.seenWhenAsked.size(), 4u);
    EXPECT_TRUE(typing.seenWhenAsked[0].ends_with(" 3. Quit \n----------------------\n> "));
    EXPECT_TRUE(typing.seenWhenAsked[1].ends_with("That was not a proper choice. \n> "));
    EXPECT_TRUE(typing.seenWhenAsked[2].ends_with("---------------------\n> "));
    EXPECT_TRUE(typing.seenWhenAsked[3].ends_with("Press ENTER to continue...\n"));
}

// Output that can no longer be written ends the run with status 1, even when it is lost only
// at the final hand-over (the whole input waiting, so nothing was handed over before).
TEST(Buffering, OutputLostAtTheEndStillEndsWithStatusOne) {
    std::istringstream in("3\n\n");
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    Console console(in, out);
    EXPECT_EQ(runGame(console), 1);
    EXPECT_EQ(out.str(), "");
}

// A console dropped with output it can no longer hand over ends quietly: the run is over.
TEST(Buffering, AConsoleLeftWithLostOutputEndsQuietly) {
    std::istringstream in("");
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_NO_THROW({
        Console console(in, out);
        console.write("never seen\n");
    });
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace ts::test
