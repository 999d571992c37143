#include "session.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "fuzz_start.h"
#include "game/game.h"
#include "io/console.h"
#include "model/room_numbers.h"
#include "model/world.h"
#include "run_program.h"
#include "test_seeds.h"

namespace ts::test {

PlannedDraws::PlannedDraws(std::vector<int> values) : plan_(std::move(values)) {}

// Draws left over fail the running test, so a test cannot plan more than its input uses up.
PlannedDraws::~PlannedDraws() {
    if (plan_.unmade() > 0) ADD_FAILURE() << plan_.unmadeText();
}

namespace {

bool startsKnowing(int circle, const Spell& s) {
    Player p(kStartEssence, kStartLife);
    startCircle(p, circle);
    for (int i = 0; i < p.spellCount(); ++i) {
        if (p.spellName(i) == s.name) return true;
    }
    return false;
}

int firstCircle(const Spell& s, bool knows) {
    for (int circle = kSorcery; circle <= kSpirit; ++circle) {
        if (startsKnowing(circle, s) == knows) return circle;
    }
    throw std::logic_error("every circle " + std::string(knows ? "lacks " : "knows ") +
                           std::string(s.name));
}

}  // namespace

int knowing(const Spell& s) {
    return firstCircle(s, true);
}

int notKnowing(const Spell& s) {
    return firstCircle(s, false);
}

std::string readLine(std::size_t maxLength) {
    Console& c = console();
    c.requireInput();
    std::vector<char> scratch(maxLength);
    return std::string(c.takeLine(scratch.data(), maxLength));
}

Session runInProcess(std::string_view input, std::vector<int> draws,
                     const std::function<int()>& body) {
    std::istringstream in{std::string(input)};
    std::ostringstream out;
    // Declared outside the block below so that it covers the whole run; its check for unmade draws
    // comes when this function returns.
    PlannedDraws planned(std::move(draws));
    Session s;
    {
        // The block ends the binding and the console before the output is read from `out`.
        Console console(in, out);
        ConsoleBinding binding(console);
        try {
            s.status = body();
            console.flush();
        } catch (const GameOver& over) {
            // A game that ends by exception carries its status in it; other exceptions go on to
            // the test.
            s.status = over.status;
        }
    }
    s.output = out.str();
    return s;
}

Session play(std::string_view input, std::vector<int> draws) {
    fuzz::writeSeed("game", {}, draws, input);
    return runInProcess(input, std::move(draws), [] { return runGame(console()); });
}

World::World(int circle) : player(kStartEssence, kStartLife) {
    numberRooms(rooms);
    startCircle(player, circle);
    setUpWorld(rooms, player);
}

Session World::play(int room, std::string_view input, std::vector<int> draws) {
    roomNumber = room;
    fuzz::writeSeed("anywhere", fuzz::writeStart(fuzz::describeStart(player, room)), draws, input);
    return runInProcess(input, std::move(draws), [this] {
        runRooms(player, rooms, roomNumber);
        return 0;
    });
}

Session runExecutable(std::string_view input, Stdout where) {
    ProcessRun run = runProgram(input, Stdin::kFile, where);
    Session s;
    s.output = std::move(run.output);
    s.status = run.status;
    return s;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string lines(std::initializer_list<std::string_view> text) {
    std::string s;
    for (std::string_view line : text) {
        s.append(line);
        s.push_back('\n');
    }
    return s;
}

::testing::AssertionResult inOrder(const std::string& output,
                                   std::initializer_list<std::string_view> pieces) {
    // Each search starts after the previous match, so pieces cannot overlap and a repeated piece
    // needs a second occurrence.
    std::size_t at = 0;
    for (std::string_view piece : pieces) {
        std::size_t found = output.find(piece, at);
        if (found == std::string::npos) {
            return ::testing::AssertionFailure() << "missing (in this order): \"" << piece
                                                 << "\"\nafter offset " << at << " of the output:\n"
                                                 << output;
        }
        at = found + piece.size();
    }
    return ::testing::AssertionSuccess();
}

// Cuts at each prompt and drops the line break before it. "Cell\n> Hi\n\n> " gives "Cell", "Hi\n"
// and "": the text before the first prompt, one reply, and what follows the last prompt. There is
// always at least one part.
std::vector<std::string> replies(const std::string& output) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (std::size_t p = output.find("\n> "); p != std::string::npos; p = output.find("\n> ", at)) {
        parts.push_back(output.substr(at, p - at));
        at = p + 3;
    }
    parts.push_back(output.substr(at));
    return parts;
}

std::string entryText(const std::string& output) {
    return replies(output).front();
}

std::string circleName(int circle) {
    switch (circle) {
        case kSorcery:
            return "Sorcery";
        case kElementalism:
            return "Elementalism";
        case kThoughtcraft:
            return "Thoughtcraft";
        case kSpirit:
            return "Spirit";
        default:
            return "Circle" + std::to_string(circle);
    }
}

std::vector<std::string> commandReplies(const std::string& output) {
    std::vector<std::string> r = replies(output);
    // Drops the text before the first prompt, so that index 0 is the reply to the first command;
    // the part after the last prompt stays.
    r.erase(r.begin());
    return r;
}

namespace {

// Plays one command alone in a fresh world and hands its reply to `check`, which answers
// what is wrong with it, or nothing.
::testing::AssertionResult checkReply(
    int circle, int room, std::string_view command, const std::vector<int>& entryDraws,
    const std::function<std::string(const std::string& reply)>& check) {
    World w(circle);
    Session s = w.play(room, std::string(command) + "\n", entryDraws);
    std::vector<std::string> r = replies(s.output);
    auto failure = [&] {
        return ::testing::AssertionFailure()
               << circleName(circle) << ", room " << room << ", \"" << command << "\": ";
    };
    // One command gives three parts: the entry text, the reply, and what follows the prompt at the
    // end of the input. A command that quits leaves no second prompt and so only two.
    if (r.size() != 3) return failure() << "not one reply; the output was:\n" << s.output;
    if (std::string wrong = check(r[1]); !wrong.empty()) return failure() << wrong;
    // Tested last, so a wrong reply is reported ahead of a change of room.
    if (w.roomNumber != room) return failure() << "the wytch left for room " << w.roomNumber;
    return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult repliesWith(int circle, int room, std::string_view command,
                                       std::string_view reply, const std::vector<int>& entryDraws) {
    return checkReply(circle, room, command, entryDraws, [&](const std::string& got) {
        return got == reply ? std::string()
                            : "the reply was\n" + got + "\ninstead of\n" + std::string(reply);
    });
}

::testing::AssertionResult repliesWith(int circle, int room, std::string_view command, int lines,
                                       const std::vector<int>& entryDraws) {
    return checkReply(circle, room, command, entryDraws, [&](const std::string& got) {
        return lineCount(got) == lines
                   ? std::string()
                   : "the reply has " + std::to_string(lineCount(got)) + " lines instead of " +
                         std::to_string(lines) + ":\n" + got;
    });
}

std::string titleMenu() {
    return lines({"-----------------------------------",
                  "| Thoughtsmith Demo (Version 1.06) |",
                  "-----------------------------------",
                  "",
                  "----------------------",
                  " 1. Play the game ",
                  " 2. Read the tutorial ",
                  " 3. Quit ",
                  "----------------------"}) +
           "> ";
}

// Counts line breaks, so text after the last one adds nothing: "a\nb" is 1.
int lineCount(const std::string& text) {
    return countOf(text, "\n");
}

// Matches do not overlap: "aa" is found once in "aaa". The piece must not be empty, as the search
// moves on by its length.
int countOf(const std::string& output, std::string_view piece) {
    int n = 0;
    for (std::size_t at = output.find(piece); at != std::string::npos;
         at = output.find(piece, at + piece.size())) {
        ++n;
    }
    return n;
}

}  // namespace ts::test
