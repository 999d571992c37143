// Session scripts: readable files of player input, planned random draws and the output
// they must produce. tests/sessions/NAME.txt are played by the test suite, the fuzzer seeds
// its corpus from them, and the replay tool runs them through the real program. Beside
// each script, tests/sessions/NAME.out holds its complete transcript as a player at a
// terminal sees it: every byte the game writes to standard output for that input, with
// each input line echoed (its text and its line break) right after the prompt it answers.
// The suite compares the two byte for byte and prints a unified diff when they differ; it
// also plays the input once more as through a pipe (read ahead, no echo) and checks that
// the transcript with its echoes taken out is exactly that output, so the transcript
// still pins every byte the game writes.
//
// Format, one directive or input line per line:
//   # ...            a comment
//   @draws 2 1 ...   random values planned for the command on the next input line: all of
//                    them must be drawn while that line runs (from the moment its first
//                    character is read until the next line's first character is read), in
//                    order, each inside the range the game asks for
//   The named plans of draw_plan.h, planned as @draws plans its values:
//   @no-monster      a hallway entry with no wandering monster
//   @monster KIND    a hallway entry where a monster comes: Cleric, Disciple or Acolyte
//   @final-battle    entering the final battle (its two unused rolls)
//   @attack D H      the wytch's blow: damage roll D, hit roll H
//   @monster-turn D H A ...  a monster's later turn: its damage, hit and action rolls,
//                    then what its move draws
//   @expect TEXT     TEXT must appear in the game's output, after the previous expectation
//   @status N        the exit status the run must end with
//   @anything else   an error: the script is refused
//   anything else    a line of player input, exactly as typed, trailing blanks included
//
// A blank line is an input line too: ENTER on its own, as the game's "Press ENTER" waits,
// its menus and its rooms take it. It is kept as a plain blank line rather than a directive
// because that is what it is at a terminal, and because hand-written scripts (the browser
// tests' among them) type it so. The transcript shows each one as the prompt it answers
// followed by a line break, like any other entered line.
//
// After a deliberate change to what the game prints, rewrite the transcripts and review
// them in the diff:
//   build/thoughtsmith_replay --record tests/sessions/*.txt
#pragma once

#include <cstddef>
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

// An entered line as the transcript shows it: where it starts and how long it is, its
// line break included.
struct Echo {
    std::size_t at = 0;
    std::size_t length = 0;
};

struct ScriptRun {
    // What a terminal shows: the game's output with each input line echoed after the
    // prompt it answers (the form of NAME.out).
    std::string transcript;
    std::vector<Echo> echoes;  // where, in the transcript, each echoed line stands
    int status = 0;
    // The game's own bytes, as through a pipe: the whole input there at once and read
    // ahead, no echo; and the status that run ended with. Played only when the typed run's
    // draws went as planned.
    std::string output;
    int pipeStatus = 0;
    // Empty when the draws went as planned; otherwise what went wrong first.
    std::string drawError;
};

// Plays the script through the whole game in process, from the title menu, with its
// planned draws: first typed, one line handed over at a time and echoed (the transcript;
// the draws must each come while their own line runs), then as through a pipe (the same
// values in the same order and ranges). A draw outside the plan (unplanned, out of range,
// made while another line runs, or left unmade) ends the run and is told in drawError.
ScriptRun runScript(const Script& script);

// The text with the echoes taken out.
std::string withoutEchoes(std::string_view transcript, const std::vector<Echo>& echoes);

// Empty when the transcript without its echoes is the output through a pipe, byte for
// byte, and both runs ended alike; otherwise what differs, with a unified diff.
std::string checkPipeOutput(const ScriptRun& run);

// Empty when every expectation appears in order in the game's output (never in an echo)
// and the status is the script's; otherwise the first one that failed.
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
