// Plays every session script in tests/sessions: its draws go as planned, its expectations
// hold, its typed run is its transcript (NAME.out) byte for byte, and the transcript
// without its echoes is the game's output through a pipe. Then the script runner's own
// checks and the diff it reports with.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "combat/combat.h"
#include "draw_plan.h"
#include "script.h"
#include "session.h"

namespace ts::test {
namespace {

// The build has to define the macro as the directory's path. The string is built before gtest asks
// for the parameter values, which are made from the files found here.
const std::string kSessions = THOUGHTSMITH_SESSIONS;

// Takes the extension with its dot and answers the bare names, without directory or extension. The
// iterator gives files in no fixed order, so the sort keeps the test order stable and lets two
// such lists be compared directly. Subdirectories are not searched.
std::vector<std::string> filesNamed(const std::string& extension) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kSessions)) {
        if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The parameter is a script's bare name, from which the test builds both the script's path and the
// transcript's.
class SessionScript : public ::testing::TestWithParam<std::string> {};

TEST_P(SessionScript, PlaysAsWrittenAndPrintsItsTranscript) {
    std::string path = kSessions + "/" + GetParam() + ".txt";
    Script script = loadScript(path);
    ScriptRun run = runScript(script);
    // A draw fault ends the run early, so the output would be cut short and the later comparisons
    // would only add noise. That is why this check stops the test while the next one lets it go
    // on.
    ASSERT_EQ(run.drawError, "");
    EXPECT_EQ(checkExpectations(script, run), "");
    std::string transcript = transcriptPath(path);
    ASSERT_TRUE(std::filesystem::exists(transcript))
        << "no transcript; write it with: thoughtsmith_replay --record " << path;
    std::string recorded = readFile(transcript);
    // The recorded text is the old side of the diff: lines marked with a minus are from the file,
    // lines marked with a plus are from this run.
    std::string diff = unifiedDiff(recorded, run.transcript, transcript, "played");
    EXPECT_TRUE(diff.empty())
        << "the output differs from the transcript (after a deliberate change, "
           "thoughtsmith_replay --record "
        << path << "):\n"
        << diff;
    // Every entered line stands in the file where the run echoed it, and the rest of the
    // file is what the game wrote through a pipe, byte for byte.
    ASSERT_EQ(run.echoes.size(), script.inputScriptLines.size());
    // The echo positions come from this run but are applied to the recorded file. They fit as long
    // as the two texts agree, and a recorded file too short for them makes the call throw.
    EXPECT_EQ(withoutEchoes(recorded, run.echoes), run.output);
    EXPECT_EQ(checkPipeOutput(run), "");
    // Where no draw is planned the real program can play it too: through a pipe, it must
    // write exactly that.
    if (script.draws.empty()) {
        // The executable gets nothing but standard input, so it cannot be given a draw plan. A
        // script with planned draws would meet real random values here and could not be compared.
        Session real = runExecutable(script.input);
        EXPECT_EQ(real.output, run.output);
        EXPECT_EQ(real.status, script.status);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, SessionScript, ::testing::ValuesIn(filesNamed(".txt")),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores in a test name,
                             // so a script called "north-door" runs as "north_door". Names must
                             // also stay unique, so two scripts may not differ in punctuation
                             // alone.
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(),
                                 name.end(),
                                 [](char c) {
                                     // The cast matters because isalnum is undefined for negative
                                     // values, which a plain char can hold for bytes above 127.
                                     return !std::isalnum(static_cast<unsigned char>(c));
                                 },
                                 '_');
                             return name;
                         });

// The suite above starts from the scripts, so it would never notice a transcript whose script was
// renamed or removed. Comparing the two sorted lists finds a leftover on either side.
TEST(SessionFiles, EveryTranscriptHasItsScript) {
    EXPECT_EQ(filesNamed(".out"), filesNamed(".txt"));
}

// A short way to the first random draw: out of the cell as a Sorceress and up the stairs,
// where the second floor's hallway rolls for a wandering monster.
std::string upTheStairs(std::string_view drawsBeforeStairs, std::string_view drawsBeforeUp) {
    return "1\n1\ncast unlock\nopen door\nn\n" + std::string(drawsBeforeStairs) + "open door\n" +
           std::string(drawsBeforeUp) + "n\n";
}

// On from there through the library to the apothecary's door, whose number grid (1..4) is
// drawn on script line 14 or after.
std::string atTheGrid(std::string_view drawsBeforeOpen) {
    return upTheStairs("", "@no-monster\n") + "s\n@no-monster\ns\n@no-monster\nw\n" +
           std::string(drawsBeforeOpen) + "open door\n";
}

TEST(ScriptRunner, PlaysDrawsBoundToTheirCommand) {
    Script s = parseScript(atTheGrid("@draws 4\n") + "@expect | 3 | 9 | 4 |\n");
    ASSERT_EQ(s.draws.size(), 7U);
    EXPECT_EQ(s.draws[0].inputLine, 6);
    EXPECT_EQ(s.draws[1].scriptLine, 7);
    EXPECT_EQ(s.draws[6].inputLine, 10);
    EXPECT_EQ(s.draws[6].value, 4);
    ScriptRun run = runScript(s);
    EXPECT_EQ(run.drawError, "");
    EXPECT_EQ(checkExpectations(s, run), "");
}

TEST(ScriptParser, NamedPlansAreTheDrawPlannersOwn) {
    struct Case {
        const char* directive;
        std::vector<int> draws;
    };
    const Case cases[] = {
        {"@no-monster", plan::noMonster()},
        {"@monster Cleric", plan::monster(kCleric)},
        {"@monster Disciple", plan::monster(kDisciple)},
        {"@monster Acolyte", plan::monster(kAcolyte)},
        {"@final-battle", plan::finalBattle()},
        {"@attack 12 4", plan::attack(12, 4)},
        {"@monster-turn 7 2 1", plan::monsterTurn(7, 2, 1)},
        {"@monster-turn 3 9 4 8", plan::monsterTurn(3, 9, 4, {8})},
    };
    for (const Case& c : cases) {
        Script s = parseScript(std::string(c.directive) + "\n@draws 5\nlook\n");
        std::vector<int> values;
        for (const PlannedDraw& d : s.draws) {
            values.push_back(d.value);
            EXPECT_EQ(d.inputLine, 0) << c.directive;
        }
        EXPECT_EQ(values, c.draws + std::vector<int>{5}) << c.directive;
        EXPECT_EQ(s.draws.front().scriptLine, 1) << c.directive;
    }
}

struct DrawFaultCase {
    const char* name;
    std::string script;
    const char* error;
};

// gtest finds this by the argument's type, so it must stay in the same namespace as the struct.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const DrawFaultCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptDrawFault : public ::testing::TestWithParam<DrawFaultCase> {};

TEST_P(ScriptDrawFault, EndsTheRunAndSaysWhy) {
    ScriptRun run = runScript(parseScript(GetParam().script));
    EXPECT_EQ(run.drawError, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ScriptDrawFault,
    ::testing::Values(
        DrawFaultCase{"Unplanned",
                      atTheGrid(""),
                      "unplanned random draw in 1..4 while input line 11 (script line 14) runs"},
        DrawFaultCase{"OutOfRange",
                      atTheGrid("@draws 5\n"),
                      "the draw planned at script line 14, 5, is outside 1..4"},
        DrawFaultCase{"BoundToAnEarlierCommand",
                      atTheGrid("@draws 4\nlook\n"),
                      "the draw planned at script line 14 is for the command on script line 15, "
                      "but the game draws in 1..4 while input line 12 (script line 16) runs"},
        DrawFaultCase{"BoundToALaterCommand",
                      atTheGrid("") + "@draws 4\nlook\n",
                      "the draw planned at script line 15 is for the command on script line 16, "
                      "but the game draws in 1..4 while input line 11 (script line 14) runs"},
        DrawFaultCase{"NeverMade",
                      atTheGrid("@draws 4 3\n"),
                      "1 planned draw(s) never made, the first at script line 14"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptParser, RefusesAnUnknownDirectiveAndDrawsWithoutACommand) {
    EXPECT_THROW(parseScript("1\n@draw 2\n3\n"), std::runtime_error);
    EXPECT_THROW(parseScript("1\n@draws 2 x\n3\n"), std::runtime_error);
    EXPECT_THROW(parseScript("1\n@draws 2\n"), std::runtime_error);
    EXPECT_THROW(parseScript("1\n@status one\n"), std::runtime_error);
    for (const char* named : {"@monster Goblin",
                              "@monster",
                              "@attack 1",
                              "@attack 1 2 3",
                              "@monster-turn 1 2",
                              "@no-monster 2",
                              "@final-battle now",
                              "@draws"}) {
        EXPECT_THROW(parseScript(std::string("1\n") + named + "\n3\n"), std::runtime_error)
            << named;
    }
    EXPECT_THROW(parseScript("1\n@no-monster\n"), std::runtime_error);
    try {
        parseScript("1\n# a comment\n@expct Running away\n");
        ADD_FAILURE() << "the misspelt directive was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "script line 3: unknown directive: @expct Running away");
    }
}

TEST(ScriptParser, TakesEveryOtherLineAsInputExactly) {
    Script s = parseScript("# comment\n\n  look \n@expect x\n@status 1\nn\n");
    // The blank line and the spaces around "look" survive, since the game must receive them as
    // typed. The comment and the two directives leave gaps in the script line numbers, hence 2, 3
    // and 6.
    EXPECT_EQ(s.input, "\n  look \nn\n");
    EXPECT_EQ(s.inputScriptLines, (std::vector<int>{2, 3, 6}));
    EXPECT_EQ(s.expectations, std::vector<std::string>{"x"});
    EXPECT_EQ(s.status, 1);
}

TEST(ScriptRunner, EchoesEachLineAfterThePromptItAnswers) {
    // Quitting at the title menu: "3" answers the menu's prompt, the blank line the
    // ENTER the ending waits for.
    Script s = parseScript("3\n\n");
    ScriptRun run = runScript(s);
    ASSERT_EQ(run.drawError, "");
    const std::string menu = titleMenu();
    const std::string ending = "\nRunning away, eh?\n\nPress ENTER to exit.\n";
    EXPECT_EQ(run.output, menu + ending);
    EXPECT_EQ(run.transcript, menu + "3\n" + ending + "\n");
    ASSERT_EQ(run.echoes.size(), 2U);
    // An echo starts right after the prompt and includes its line break, so "3" has length 2. The
    // blank answer is a lone line break, the transcript's last character.
    EXPECT_EQ(run.echoes[0].at, menu.size());
    EXPECT_EQ(run.echoes[0].length, 2U);
    EXPECT_EQ(run.echoes[1].at, run.transcript.size() - 1);
    EXPECT_EQ(run.echoes[1].length, 1U);
    EXPECT_EQ(withoutEchoes(run.transcript, run.echoes), run.output);
    EXPECT_EQ(checkPipeOutput(run), "");
}

TEST(ScriptRunner, TellsATranscriptThatIsNotThePipeOutputWithEchoes) {
    ScriptRun run;
    run.transcript = "> look\nA room.\n> ";
    // This run is put together by hand. The echo begins after the two characters of "> " and
    // covers the five of "look" and its line break, leaving "> A room." joined to its prompt.
    run.echoes = {{2, 5}};
    run.output = "> A room.\n> ";
    EXPECT_EQ(checkPipeOutput(run), "");
    run.output = "> A hall.\n> ";
    // The pipe output is the old side of this diff. The first character of each line is the diff's
    // mark and the ">" after it belongs to the game's prompt.
    EXPECT_NE(checkPipeOutput(run).find("-> A hall.\n+> A room.\n"), std::string::npos)
        << checkPipeOutput(run);
    run.output = "> A room.\n> ";
    run.pipeStatus = 1;
    EXPECT_EQ(checkPipeOutput(run), "through a pipe the game ended with status 1, typed with 0");
    // The echo runs from 2 to 7, past the end of this four-character text.
    EXPECT_THROW(withoutEchoes("> lo", run.echoes), std::out_of_range);
}

TEST(UnifiedDiff, ShowsOnlyTheChangedLinesWithTheirContext) {
    std::string expected;
    std::string actual;
    for (int i = 1; i <= 20; ++i) {
        expected += "line " + std::to_string(i) + "\n";
        if (i == 5) actual += "changed\n";
        if (i != 5 && i != 16) actual += "line " + std::to_string(i) + "\n";
        if (i == 16) actual += "line 16\nadded\n";
    }
    EXPECT_EQ(unifiedDiff(expected, actual, "a", "b"),
              "--- a\n+++ b\n"
              "@@ -2,7 +2,7 @@\n line 2\n line 3\n line 4\n-line 5\n+changed\n line 6\n line 7\n"
              " line 8\n"
              "@@ -14,6 +14,7 @@\n line 14\n line 15\n line 16\n+added\n line 17\n line 18\n"
              " line 19\n");
    // Equal texts give an empty string without even the two header lines; the transcript test
    // relies on this to tell a match.
    EXPECT_EQ(unifiedDiff(expected, expected), "");
}

TEST(UnifiedDiff, MarksAMissingFinalLineBreak) {
    EXPECT_EQ(unifiedDiff("a\nb\n", "a\nb"),
              "--- expected\n+++ actual\n@@ -1,2 +1,2 @@\n a\n-b\n+b\n\\ No newline at end of "
              "file\n");
    // An empty side is written as 0,0, and a count of one is left out, so the single new line is
    // just +1.
    EXPECT_EQ(unifiedDiff("", "x\n"), "--- expected\n+++ actual\n@@ -0,0 +1 @@\n+x\n");
}

}  // namespace
}  // namespace ts::test
