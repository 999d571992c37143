#include "script.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <streambuf>

#include "combat/combat.h"
#include "draw_plan.h"
#include "game/game.h"
#include "io/console.h"

namespace ts::test {

namespace {

// Returns the exception for the caller to throw; the line number is 1-based, as parseScript
// counts.
std::runtime_error scriptError(int line, const std::string& what) {
    return std::runtime_error("script line " + std::to_string(line) + ": " + what);
}

// The script's input, handed to the console one line at a time as it asks for more, so that
// a draw can tell which input line is running: the last one handed over. (The console reads
// ahead as far as its source lets it, so its source is what must hold back.) Each line is
// echoed to `out` as it is handed over, as a terminal echoes what a player types: the
// console has just flushed its output before asking, so the echo follows the prompt the
// line answers.
class InputBuffer : public std::streambuf {
  public:
    // Keeps references only, so the text, the output stream and the echo list must outlive the
    // buffer.
    InputBuffer(const std::string& text, std::ostringstream& out, std::vector<Echo>& echoes)
        : text_(text), out_(out), echoes_(echoes) {
        // setg takes char*, though nothing here writes through these pointers.
        char* begin = const_cast<char*>(text_.data());
        // An empty get area makes the first read call underflow, so no line counts as handed over
        // until the game asks for one.
        setg(begin, begin, begin);
    }
    // -1 before the first line is handed over.
    int runningLine() const { return handedOver_ - 1; }

  protected:
    // The end of the current get area doubles as the place where the next line starts. For
    // "ab\ncd" the first call exposes "ab\n", the second "cd", and the third finds start at the
    // end and returns eof.
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        char* begin = const_cast<char*>(text_.data());
        char* end = begin + text_.size();
        char* start = egptr();
        if (start == end) return traits_type::eof();
        auto* lineBreak =
            static_cast<char*>(std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
        // A last line without a line break runs to the end of the text. After this call gptr() to
        // egptr() is exactly the new line, which the echo below relies on.
        setg(begin, start, lineBreak == nullptr ? end : lineBreak + 1);
        ++handedOver_;
        // The position must be taken before the write: it is where the echo starts.
        echoes_.push_back(
            {static_cast<std::size_t>(out_.tellp()), static_cast<std::size_t>(egptr() - gptr())});
        out_.write(gptr(), egptr() - gptr());
        return traits_type::to_int_type(*gptr());
    }

  private:
    const std::string& text_;
    std::ostringstream& out_;
    std::vector<Echo>& echoes_;
    int handedOver_ = 0;
};

// The whole numbers of a directive's arguments, `count` of them (any number, at least
// one, when count is 0).
std::vector<int> numbers(std::string_view args, std::size_t count, int line,
                         const std::string& directive) {
    std::istringstream in{std::string(args)};
    std::vector<int> values;
    int v = 0;
    while (in >> v) values.push_back(v);
    bool fits = in.eof() && (count == 0 ? !values.empty() : values.size() == count);
    if (!fits) {
        throw scriptError(line,
                          directive + " takes " +
                              (count == 0 ? std::string("whole numbers")
                                          : std::to_string(count) + " whole number(s)") +
                              ": " + directive + std::string(args));
    }
    return values;
}

// The draws a directive plans, or nothing when the line is no draw directive: @draws
// spells them out; the others are the named plans of draw_plan.h.
std::optional<std::vector<int>> plannedDraws(std::string_view line, int number) {
    const std::size_t blank = line.find(' ');
    const std::string directive(line.substr(0, blank));
    const std::string_view args = blank == std::string_view::npos ? "" : line.substr(blank);
    if (directive == "@draws") return numbers(args, 0, number, directive);
    if (directive == "@no-monster" && args.empty()) return plan::noMonster();
    if (directive == "@final-battle" && args.empty()) return plan::finalBattle();
    if (directive == "@monster") {
        for (auto [name, type] : {std::pair{" Cleric", kCleric},
                                  std::pair{" Disciple", kDisciple},
                                  std::pair{" Acolyte", kAcolyte}}) {
            if (args == name) return plan::monster(type);
        }
        throw scriptError(number,
                          "@monster takes Cleric, Disciple or Acolyte: " + std::string(line));
    }
    if (directive == "@attack") {
        std::vector<int> rolls = numbers(args, 2, number, directive);
        return plan::attack(rolls[0], rolls[1]);
    }
    if (directive == "@monster-turn") {
        std::vector<int> rolls = numbers(args, 0, number, directive);
        if (rolls.size() < 3) {
            throw scriptError(number,
                              "@monster-turn takes three rolls or more: " + std::string(line));
        }
        return plan::monsterTurn(
            rolls[0], rolls[1], rolls[2], std::vector<int>(rolls.begin() + 3, rolls.end()));
    }
    return std::nullopt;
}

}  // namespace

Script parseScript(std::string_view text) {
    Script s;
    std::istringstream in{std::string(text)};
    std::string line;
    std::vector<int> waitingDraws;  // indexes of draws waiting for their input line
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.starts_with("#")) continue;
        if (std::optional<std::vector<int>> planned = plannedDraws(line, number)) {
            for (int v : *planned) {
                waitingDraws.push_back(static_cast<int>(s.draws.size()));
                s.draws.push_back({v, -1, number});
            }
        } else if (line.starts_with("@expect ")) {
            s.expectations.push_back(line.substr(8));
        } else if (line.starts_with("@status ")) {
            std::istringstream value(line.substr(8));
            if (!(value >> s.status) || !(value >> std::ws).eof()) {
                throw scriptError(number, "@status takes one whole number: " + line);
            }
        } else if (line.starts_with("@")) {
            throw scriptError(number, "unknown directive: " + line);
        } else {
            for (int d : waitingDraws) {
                s.draws[static_cast<std::size_t>(d)].inputLine =
                    static_cast<int>(s.inputScriptLines.size());
            }
            waitingDraws.clear();
            s.inputScriptLines.push_back(number);
            s.input += line;
            s.input += '\n';
        }
    }
    if (!waitingDraws.empty()) {
        throw scriptError(s.draws[static_cast<std::size_t>(waitingDraws.front())].scriptLine,
                          "@draws with no input line after it");
    }
    return s;
}

// Binary mode keeps the bytes as they are, which a byte-for-byte comparison needs. For an empty
// file the insertion sets the fail bit of the string stream, but str() still returns the empty
// string.
std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << f.rdbuf();
    return text.str();
}

// A parse error knows only its script line, so the path is put in front here.
Script loadScript(const std::string& path) {
    try {
        return parseScript(readFile(path));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

// A name without .txt keeps its whole text: "a.txt" gives "a.out", "notes" gives "notes.out".
std::string transcriptPath(const std::string& scriptPath) {
    std::string base = scriptPath;
    if (base.ends_with(".txt")) base.resize(base.size() - 4);
    return base + ".out";
}

namespace {

std::string describeLine(const Script& script, int inputLine) {
    if (inputLine < 0) return "before the first input line";
    return "while input line " + std::to_string(inputLine + 1) + " (script line " +
           std::to_string(script.inputScriptLines[static_cast<std::size_t>(inputLine)]) + ") runs";
}

// A fault of the typed run in the script's own terms: its script lines.
std::string describeFault(const Script& script, const DrawPlanFault& fault, int running) {
    std::string range = rangeText(fault.asked);
    if (fault.kind == DrawPlanFault::Kind::kUnplanned) {
        return "unplanned random draw in " + range + " " + describeLine(script, running);
    }
    // fault.index counts the values given to the plan, and drawValues keeps the order of
    // script.draws, so the same index finds the draw here. The unplanned case has returned
    // already, as it has no planned draw to name.
    const PlannedDraw& d = script.draws[fault.index];
    std::string planned = "the draw planned at script line " + std::to_string(d.scriptLine);
    if (fault.kind == DrawPlanFault::Kind::kOtherLine) {
        return planned + " is for the command on script line " +
               std::to_string(script.inputScriptLines[static_cast<std::size_t>(d.inputLine)]) +
               ", but the game draws in " + range + " " + describeLine(script, running);
    }
    return planned + ", " + std::to_string(d.value) + ", is outside " + range;
}

std::vector<int> drawValues(const Script& script) {
    std::vector<int> values;
    for (const PlannedDraw& d : script.draws) values.push_back(d.value);
    return values;
}

// Typed: one line at a time, each echoed, each draw bound to its line.
void playTyped(const Script& script, ScriptRun& run) {
    // Runs parallel to drawValues: entry i of both belongs to script.draws[i].
    std::vector<int> lines;
    for (const PlannedDraw& d : script.draws) lines.push_back(d.inputLine);
    DrawPlan plan(drawValues(script), std::move(lines));
    std::ostringstream out;
    InputBuffer buffer(script.input, out, run.echoes);
    std::istream in(&buffer);
    try {
        // The running line is asked for through a function because it changes as the console reads
        // on; a number taken here would stay at -1.
        UsePlan use(plan, [&buffer] { return buffer.runningLine(); });
        Console console(in, out);
        run.status = runGame(console);
    } catch (const DrawPlanFault& fault) {
        // The fault has unwound runGame, but the buffer lives outside the try block and still
        // knows which line was running. The status of -1 marks a run cut short.
        run.drawError = describeFault(script, fault, buffer.runningLine());
        run.status = -1;
    }
    // Looked at only without an earlier fault, since a run cut short leaves draws unmade as a
    // consequence. plan.next() is then the index of the first one left.
    if (run.drawError.empty() && plan.unmade() > 0) {
        run.drawError = std::to_string(plan.unmade()) +
                        " planned draw(s) never made, the first at script line " +
                        std::to_string(script.draws[plan.next()].scriptLine);
    }
    // Filled after a fault too, so the transcript shows how far the game got.
    run.transcript = out.str();
}

// As through a pipe: the whole input at once, which the console reads ahead.
void playThroughPipe(const Script& script, ScriptRun& run) {
    // No input lines are given: with the whole input read ahead, nothing tells which line a draw
    // belongs to, so only values, order and ranges are held to the plan.
    DrawPlan plan(drawValues(script));
    std::istringstream in(script.input);
    std::ostringstream out;
    try {
        UsePlan use(plan);
        Console console(in, out);
        run.pipeStatus = runGame(console);
    } catch (const DrawPlanFault& fault) {
        run.drawError = std::string("through a pipe: ") + fault.what();
        run.pipeStatus = -1;
    }
    if (run.drawError.empty() && plan.unmade() > 0) {
        run.drawError = "through a pipe: " + plan.unmadeText();
    }
    run.output = out.str();
}

}  // namespace

ScriptRun runScript(const Script& script) {
    ScriptRun run;
    playTyped(script, run);
    // Both runs report in the same drawError, so stopping here keeps the message of the first. The
    // piped output and pipeStatus then stay at their defaults.
    if (run.drawError.empty()) playThroughPipe(script, run);
    return run;
}

// Copies the stretches between echoes, which must be in ascending order and not overlap. ">
// look\nHi" with an echo at 2 of length 5 becomes "> Hi".
std::string withoutEchoes(std::string_view transcript, const std::vector<Echo>& echoes) {
    std::string text;
    std::size_t at = 0;
    for (const Echo& echo : echoes) {
        // An echo starting before `at` would make the unsigned echo.at - at below wrap round to a
        // huge length.
        if (echo.at < at || echo.at + echo.length > transcript.size()) {
            throw std::out_of_range("an echo outside the transcript");
        }
        text.append(transcript.substr(at, echo.at - at));
        at = echo.at + echo.length;
    }
    text.append(transcript.substr(at));
    return text;
}

std::string checkPipeOutput(const ScriptRun& run) {
    if (run.pipeStatus != run.status) {
        return "through a pipe the game ended with status " + std::to_string(run.pipeStatus) +
               ", typed with " + std::to_string(run.status);
    }
    // The piped output is the expected side: "-" lines come from it, "+" lines from the typed run.
    std::string diff = unifiedDiff(run.output,
                                   withoutEchoes(run.transcript, run.echoes),
                                   "through a pipe",
                                   "typed, without the echoes");
    if (diff.empty()) return {};
    return "the typed transcript without its echoes is not the output through a pipe:\n" + diff;
}

// Searches the piped output, so check drawError first: when the typed run failed on a draw, that
// output is empty.
std::string checkExpectations(const Script& script, const ScriptRun& run) {
    std::size_t at = 0;
    for (const std::string& expected : script.expectations) {
        std::size_t found = run.output.find(expected, at);
        if (found == std::string::npos) {
            return "expected (in order) \"" + expected + "\" after offset " + std::to_string(at);
        }
        // Moving past the match means that a text expected twice must appear twice.
        at = found + expected.size();
    }
    // This is the status of the typed run; checkPipeOutput is what ties it to the piped one.
    if (run.status != script.status) {
        return "ended with status " + std::to_string(run.status) + ", the script says " +
               std::to_string(script.status);
    }
    return {};
}

namespace {

// Lines with their line breaks, so that a missing final break shows as a difference.
std::vector<std::string_view> splitLines(std::string_view text) {
    // The views point into `text`, which must outlive them. "a\nb" gives "a\n" and "b"; an empty
    // text gives no lines.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        end = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

// a and b index the two line lists. For a line present on one side only, the other index is the
// position reached there, from which unifiedDiff takes the start of a hunk.
struct Edit {
    char kind;  // ' ' kept, '-' only in expected, '+' only in actual
    std::size_t a;
    std::size_t b;
};

// The edits of a longest common subsequence; the common head and tail are trimmed first,
// so a small change in a long transcript costs little.
std::vector<Edit> diffLines(const std::vector<std::string_view>& a,
                            const std::vector<std::string_view>& b) {
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    std::size_t tail = 0;
    // The bounds leave out the head, so no line is counted in both. For one line "x" against two
    // of them, the head takes the first and the tail stays 0.
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
        ++tail;
    }
    std::size_t n = a.size() - head - tail;
    std::size_t m = b.size() - head - tail;
    std::vector<Edit> edits;
    for (std::size_t i = 0; i < head; ++i) edits.push_back({' ', i, i});
    // Beyond this the table would not fit in memory: show the middle as replaced whole.
    constexpr std::size_t kMaxTable = std::size_t{1} << 24;
    // The limit is 16,777,216 cells, about 4096 changed lines on each side.
    if (n * m > kMaxTable) {
        for (std::size_t i = 0; i < n; ++i) edits.push_back({'-', head + i, head});
        for (std::size_t j = 0; j < m; ++j) edits.push_back({'+', head + n, head + j});
        for (std::size_t k = 0; k < tail; ++k) edits.push_back({' ', head + n + k, head + m + k});
        return edits;
    }
    // lcs[i][j]: the common subsequence of a's middle from i and b's middle from j.
    std::vector<std::vector<unsigned>> lcs(n + 1, std::vector<unsigned>(m + 1, 0));
    // Runs backwards because each cell needs its neighbours below and to the right; the extra row
    // and column of zeros stand for a side with nothing left.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            lcs[i][j] = a[head + i] == b[head + j] ? lcs[i + 1][j + 1] + 1
                                                   : std::max(lcs[i + 1][j], lcs[i][j + 1]);
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    // Walks the table forwards, taking the side that keeps the longer common subsequence. A tie
    // goes to "-", so a replaced line shows its old text before the new. Testing j == m before the
    // table is read keeps j + 1 inside the row.
    while (i < n || j < m) {
        if (i < n && j < m && a[head + i] == b[head + j]) {
            edits.push_back({' ', head + i++, head + j++});
        } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
            edits.push_back({'-', head + i++, head + j});
        } else {
            edits.push_back({'+', head + i, head + j++});
        }
    }
    for (std::size_t k = 0; k < tail; ++k) {
        edits.push_back({' ', head + n + k, head + m + k});
    }
    return edits;
}

// Turns a 0-based start into the unified diff form, where a count of 1 is left out and an empty
// range names the line before it. Start 4 gives "5" for one line, "5,3" for three and "4,0" for
// none.
std::string hunkRange(std::size_t start, std::size_t count) {
    std::string s = std::to_string(count == 0 ? start : start + 1);
    if (count != 1) s += "," + std::to_string(count);
    return s;
}

}  // namespace

std::string unifiedDiff(std::string_view expected, std::string_view actual,
                        std::string_view expectedName, std::string_view actualName) {
    if (expected == actual) return {};
    constexpr std::size_t kContext = 3;
    std::vector<std::string_view> a = splitLines(expected);
    std::vector<std::string_view> b = splitLines(actual);
    std::vector<Edit> edits = diffLines(a, b);
    std::string out =
        "--- " + std::string(expectedName) + "\n+++ " + std::string(actualName) + "\n";
    std::size_t k = 0;
    while (k < edits.size()) {
        if (edits[k].kind == ' ') {
            ++k;
            continue;
        }
        // A hunk: this change, its context, and every change whose context touches it.
        std::size_t first = k >= kContext ? k - kContext : 0;
        std::size_t last = k;  // one past the last change
        // Up to six kept lines between two changes join them in one hunk, as their contexts of
        // three meet; a seventh makes scan - last reach 6 and ends it. The next hunk therefore
        // cannot overlap this one.
        for (std::size_t scan = k; scan < edits.size(); ++scan) {
            if (edits[scan].kind != ' ') {
                last = scan + 1;
            } else if (scan - last >= 2 * kContext) {
                break;
            }
        }
        std::size_t end = std::min(edits.size(), last + kContext);
        std::size_t countA = 0;
        std::size_t countB = 0;
        for (std::size_t e = first; e < end; ++e) {
            // A kept line counts on both sides.
            if (edits[e].kind != '+') ++countA;
            if (edits[e].kind != '-') ++countB;
        }
        out += "@@ -" + hunkRange(edits[first].a, countA) + " +" +
               hunkRange(edits[first].b, countB) + " @@\n";
        for (std::size_t e = first; e < end; ++e) {
            std::string_view line = edits[e].kind == '+' ? b[edits[e].b] : a[edits[e].a];
            out += edits[e].kind;
            out += line;
            // Only the last line of a text can lack its line break, and the marker tells that
            // apart from a line that has one.
            if (!line.ends_with('\n')) out += "\n\\ No newline at end of file\n";
        }
        // The trailing context is already printed, so the search for the next change goes on after
        // it.
        k = end;
    }
    return out;
}

}  // namespace ts::test
