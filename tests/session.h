// Playing the game in process for tests: whole programs from the title menu, or single
// rooms of a prepared world, with planned random draws and captured output.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "draw_plan.h"
#include "io/console.h"
#include "model/player.h"
#include "model/room.h"
#include "model/room_numbers.h"
#include "model/spells.h"

namespace ts::test {

struct Session {
    std::string output;
    int status = -1;  // the exit status the program would return
};

// Makes the next random draws return the given values, in order, for its lifetime (the
// draw planner of draw_plan.h). A draw beyond the plan, or a planned value outside the
// draw's range, fails the test by throwing; values left over at the end fail it too.
class PlannedDraws {
  public:
    explicit PlannedDraws(std::vector<int> values);
    ~PlannedDraws();
    PlannedDraws(const PlannedDraws&) = delete;
    PlannedDraws& operator=(const PlannedDraws&) = delete;

    // Every range asked for so far, in order.
    const std::vector<Draw>& asked() const { return plan_.asked(); }

  private:
    DrawPlan plan_;
    UsePlan use_{plan_};
};

// Runs `body`, answering the status a GameOver carries, or -1 when none was thrown.
template <class Body>
int gameOverStatus(Body body) {
    try {
        body();
    } catch (const GameOver& over) {
        return over.status;
    }
    return -1;
}

// A console bound to strings for the length of a test: feed it input, read its output.
struct StringConsole {
    explicit StringConsole(std::string_view input) : in(std::string(input)), console(in, out) {}
    std::string output() {
        console.flush();
        return out.str();
    }
    // Runs `body` (gameOverStatus) with this console bound.
    template <class Body>
    int run(Body body) {
        return gameOverStatus(body);
    }

    std::istringstream in;
    std::ostringstream out;
    Console console;
    ConsoleBinding binding{console};
};

// The longest line a test reads with readLine: more than any test writes.
inline constexpr std::size_t kLongestTestLine = std::size_t{1} << 21;

// One line of the bound console without its line break, read as the game reads its
// command lines (Console::takeLine): at most maxLength bytes of it, cut at a character
// boundary; the rest of the line is read and dropped. At the end of the input it ends the
// run, as every read does. The game itself reads no whole lines: tests read what a
// command left.
std::string readLine(std::size_t maxLength = kLongestTestLine);

// The one way the tests run the game in process: `body` runs with a console bound to
// `input` and the planned `draws`. The session holds the output and the status: body's
// result, or the status a GameOver carries.
Session runInProcess(std::string_view input, std::vector<int> draws,
                     const std::function<int()>& body);

// The whole program, from the title menu, on the given input.
Session play(std::string_view input, std::vector<int> draws = {});

// A world set up for one circle, to play single rooms in. The player has the circle's
// starting spells.
struct World {
    explicit World(int circle);
    // Runs rooms from `room` on until the game loop ends or the input is used up;
    // roomNumber then tells where the player is.
    Session play(int room, std::string_view input, std::vector<int> draws = {});
    Room& room(int n) { return rooms[static_cast<std::size_t>(n)]; }

    Player player;
    RoomArray rooms;
    int roomNumber = room::kDungeonCell;
};

// Draw plans one after the other (the named ones are in draw_plan.h).
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b);

// Where the executable's standard output goes.
enum class Stdout { kPipe, kClosed, kFull, kReaderGone };

// Runs the built executable with the given standard input.
Session runExecutable(std::string_view input, Stdout where = Stdout::kPipe);

// Lines joined with line breaks, each line ended by one.
std::string lines(std::initializer_list<std::string_view> text);

// Checks that the pieces appear in the output in this order, and names the first one
// that does not.
::testing::AssertionResult inOrder(const std::string& output,
                                   std::initializer_list<std::string_view> pieces);

// The output cut at each room prompt ("> " at the start of a line): the text before the
// first prompt (the entry), then one reply per command; the last piece is what followed
// the final prompt.
std::vector<std::string> replies(const std::string& output);

// What a room printed on entry, before its first prompt.
std::string entryText(const std::string& output);

// The replies to the commands, without the entry: replies(output) from the second on.
std::vector<std::string> commandReplies(const std::string& output);

// The table-driven reply check: one command played alone in `room` of a fresh world of
// `circle`, with the draws its entry makes. Its reply (the text between the room's first
// prompt and the next) must be `reply` exactly, nothing may follow, and the wytch must
// still be in the room.
::testing::AssertionResult repliesWith(int circle, int room, std::string_view command,
                                       std::string_view reply,
                                       const std::vector<int>& entryDraws = {});
// The same for the long passages the tables keep by their length: the reply must hold
// `lines` lines.
::testing::AssertionResult repliesWith(int circle, int room, std::string_view command, int lines,
                                       const std::vector<int>& entryDraws = {});

// The title menu with its prompt, as the program starts.
std::string titleMenu();

// A circle whose wytch starts knowing `s` (the first in menu order), and one whose wytch
// does not: for the tests that need a wytch who can cast a spell, or who cannot, so that
// they follow the circles' rows of starting spells.
int knowing(const Spell& s);
int notKnowing(const Spell& s);

// The circle's name ("Sorcery" ... "Spirit"), for the names of tests over circles.
std::string circleName(int circle);
struct CircleName {
    std::string operator()(const ::testing::TestParamInfo<int>& info) const {
        return circleName(info.param);
    }
};

// Lines in a text: the number of line breaks.
int lineCount(const std::string& text);

// Number of times `piece` occurs in `output`.
int countOf(const std::string& output, std::string_view piece);

}  // namespace ts::test
