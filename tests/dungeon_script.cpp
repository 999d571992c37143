#include "dungeon_script.h"

#include <sstream>

#include "fuzz_start.h"
#include "io/console.h"
#include "rooms/rooms.h"
#include "test_seeds.h"

namespace ts::test {

Pattern text(std::initializer_list<std::string_view> exactLines) {
    return Pattern(exactLines.begin(), exactLines.end());
}

Pattern any(int n) {
    return Pattern(static_cast<std::size_t>(n), "*");
}

Pattern operator+(Pattern a, const Pattern& b) {
    // The left operand is a copy, so appending to it leaves shared constants unchanged.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Pattern darkCell() {
    return text({"Dungeon cell", ""}) + any(6);
}
Pattern litCell() {
    return text({""}) + any(4);
}
Pattern hallway() {
    return text({"Dungeon hallway ", ""}) + any(4);
}
Pattern hallwayWithKey() {
    // The leading star acts as a wildcard for one or more characters, which the bullet printed by
    // the game satisfies.
    return text({"Dungeon hallway ", ""}) + any(3) +
           text({"* There is an iron key hanging on a hook", "next to the door."});
}
Pattern tunnelRoom() {
    return text({"Tunnel", ""}) + any(4);
}

std::string inputOf(const std::vector<Exchange>& script) {
    std::string input;
    for (const Exchange& e : script) input += e.command + "\n";
    return input;
}

namespace {

// A missing final line break is made visible: "a\nb" gives "a" and "b<no line break>", which an
// exact line "b" won't match. Blank lines are kept, and empty text gives no lines.
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < s.size()) {
        std::size_t end = s.find('\n', at);
        if (end == std::string::npos) {
            out.push_back(s.substr(at) + "<no line break>");
            break;
        }
        out.push_back(s.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

bool lineMatches(const std::string& line, const std::string& pattern) {
    if (pattern == "*") return !line.empty();
    if (!pattern.empty() && pattern[0] == '*') {
        std::string_view tail(pattern.data() + 1, pattern.size() - 1);
        return line.size() > tail.size() && line.ends_with(tail);
    }
    return line == pattern;
}

}  // namespace

::testing::AssertionResult matches(const std::string& reply, const Pattern& pattern) {
    std::vector<std::string> got = splitLines(reply);
    // Comparing the sizes first keeps both indexes in range below.
    bool ok = got.size() == pattern.size();
    for (std::size_t i = 0; ok && i < got.size(); ++i) ok = lineMatches(got[i], pattern[i]);
    if (ok) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << "expected " << pattern.size() << " line(s):\n";
    for (const std::string& p : pattern) failure << "  [" << p << "]\n";
    failure << "got " << got.size() << " line(s):\n";
    for (const std::string& g : got) failure << "  [" << g << "]\n";
    return failure;
}

::testing::AssertionResult followsScript(const std::string& output, const Pattern& entry,
                                         const std::vector<Exchange>& script) {
    std::vector<std::string> pieces = replies(output);
    if (auto r = matches(pieces[0], entry); !r) return r << "(entry text)";
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (i + 1 >= pieces.size()) {
            return ::testing::AssertionFailure()
                   << "no reply to \"" << script[i].command << "\"; output:\n"
                   << output;
        }
        if (auto r = matches(pieces[i + 1], script[i].reply); !r) {
            return r << "(reply to \"" << script[i].command << "\")";
        }
    }
    std::size_t expected = script.size() + 1;
    // A room that goes on prompts once more when the script is used up, which leaves one empty
    // piece. Two commands thus allow three pieces, or four if the last is empty.
    bool askedAgain = pieces.size() == expected + 1 && pieces.back().empty();
    if (pieces.size() != expected && !askedAgain) {
        return ::testing::AssertionFailure() << "more output than the script:\n" << output;
    }
    return ::testing::AssertionSuccess();
}

Session visit(World& w, int room, std::string_view input) {
    w.roomNumber = room;
    fuzz::writeSeed("anywhere", fuzz::writeStart(fuzz::describeStart(w.player, room)), {}, input);
    return runInProcess(input, {}, [&] {
        roomHandler(room)(w.player, w.rooms, w.roomNumber);
        return 0;
    });
}

}  // namespace ts::test
