// Session scripts: readable files of player input, planned random draws and the output
// they must produce. tests/sessions/NAME.txt are played by the test suite, the fuzzer seeds
// its corpus from them, and the replay tool runs them through the real program. Beside
// each script, tests/sessions/NAME.out holds its complete transcript: every byte the game
// writes to standard output for that input. The suite compares the two byte for byte and
// prints a unified diff when they differ.
//
// Format, one directive or input line per line:
//   # ...            a comment
//   @draws 2 1 ...   random values planned for the command on the next input line: all of
//                    them must be drawn while that line runs (from the moment its first
//                    character is read until the next line's first character is read), in
//                    order, each inside the range the game asks for
//   @expect TEXT     TEXT must appear in the output, after the previous expectation
//   @status N        the exit status the run must end with
//   @anything else   an error: the script is refused
//   anything else    a line of player input, exactly as typed (a blank line is ENTER)
//
// After a deliberate change to what the game prints, rewrite the transcripts and review
// them in the diff:
//   build/thoughtsmith_replay --record tests/sessions/*.txt
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ts::test {

struct PlannedDraw {
    int value = 0;
    int inputLine = 0;   // index of the input line whose command makes the draw
    int scriptLine = 0;  // where it is written, for messages (1-based)
};

struct Script {
    std::string input;
    std::vector<int> inputScriptLines;  // the script line of each input line
    std::vector<PlannedDraw> draws;
    std::vector<std::string> expectations;
    int status = 0;
};

// Both throw std::runtime_error naming the script line of a malformed directive.
Script parseScript(std::string_view text);
Script loadScript(const std::string& path);

struct ScriptRun {
    std::string output;
    int status = 0;
    // Empty when the draws went as planned; otherwise what went wrong first.
    std::string drawError;
};

// Plays the script through the whole game in process, from the title menu, with its
// planned draws. A draw outside the plan (unplanned, out of range, made while another
// line runs, or left unmade) ends the run and is told in drawError. With echoInput, each
// input line appears in the output after the prompt it answers, as a terminal shows it.
ScriptRun runScript(const Script& script, bool echoInput = false);

// Empty when every expectation appears in order and the status is the script's;
// otherwise the first one that failed.
std::string checkExpectations(const Script& script, const ScriptRun& run);

// The transcript file beside a script: NAME.txt -> NAME.out.
std::string transcriptPath(const std::string& scriptPath);

std::string readFile(const std::string& path);

// A unified diff (three lines of context) from `expected` to `actual`, line by line;
// empty when they are equal.
std::string unifiedDiff(std::string_view expected, std::string_view actual,
                        std::string_view expectedName = "expected",
                        std::string_view actualName = "actual");

}  // namespace ts::test
