// Reading command lines and menu numbers.
#include "io/parse.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "session.h"

namespace ts::test {
namespace {

void readAndTidy(std::string_view line, CommandWords& w) {
    StringConsole c(line);
    readCommand(w);
    removeNoiseWords(w);
}

struct WordsCase {
    // Becomes part of the test's name. gtest accepts only letters, digits and underscores there
    // and wants each name once, so these have no spaces.
    std::string_view name;
    std::string_view line;
    std::string_view w1, w2, w3, w4;
};

// gtest finds this overload through the namespace of the type and uses it to show the parameter.
// Without it the struct would be printed as raw bytes.
void PrintTo(const WordsCase& c, std::ostream* os) {
    *os << c.name;
}

class TidyWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(TidyWords, SplitsLowerCasesAndDropsNoise) {
    const WordsCase& c = GetParam();
    CommandWords w;
    readAndTidy(c.line, w);
    EXPECT_EQ(w.w1, c.w1);
    EXPECT_EQ(w.w2, c.w2);
    EXPECT_EQ(w.w3, c.w3);
    EXPECT_EQ(w.w4, c.w4);
}

// Two noise words in a row, as in "look at the door", both go. A line with nothing but "with" ends
// up with four empty words, and a fifth word is lost without changing the first four.
INSTANTIATE_TEST_SUITE_P(
    Lines, TidyWords,
    ::testing::Values(
        WordsCase{"SpacesAndCapitals", "   Take  THE   Key   \n", "take", "key", "", ""},
        WordsCase{"NoiseWordsDropped", "look at the door\n", "look", "door", "", ""},
        WordsCase{"WithDropped", "unlock door with key\n", "unlock", "door", "key", ""},
        // "a" has been passed by the time it moves into position 1.
        WordsCase{"ArticleMovedFirstStays", "the a box\n", "a", "box", "", ""},
        WordsCase{"OnlyANoiseWord", "with\n", "", "", "", ""},
        WordsCase{"FifthWordDropped", "one two three four five\n", "one", "two", "three", "four"},
        // Word 4 is never tested.
        WordsCase{"FourthWordNeverTested", "look x y the\n", "look", "x", "y", "the"},
        WordsCase{"TabsAndCrLf", "\tcast\tmental\tkey\r\n", "cast", "mental", "key", ""},
        WordsCase{"EmptyLine", "\n", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Typed text cut to a length in bytes is cut before a UTF-8 character the cut would split;
// bytes that are no UTF-8 are cut where they stand.
enum class Reader { kCommandWord, kCommandLine, kWordAnswer };

struct CutCase {
    std::string_view name;
    // Chooses the limit under test: the second word for the word limit, the fourth word for the
    // line limit, or the answer of readWordAnswer().
    Reader reader;
    // Input and result own their text, since repeat() and the joined strings are temporaries that
    // a view would outlive.
    std::string input;
    std::string kept;
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

// Counts copies, not bytes: twelve times "é" is 24 bytes.
std::string repeat(std::string_view text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

class CutAtACharacter : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutAtACharacter, KeepsWholeCharacters) {
    const CutCase& c = GetParam();
    StringConsole con(c.input);
    std::string kept;
    if (c.reader == Reader::kWordAnswer) {
        kept = readWordAnswer(kWordLength);
    } else {
        CommandWords w;
        readCommand(w);
        kept = std::string(c.reader == Reader::kCommandWord ? w.w2 : w.w4);
    }
    EXPECT_EQ(kept, c.kept);
}

// A line whose fourth word starts at byte `at`; the line is cut after byte 79.
std::string lineWithFourthWordAt(std::size_t at, std::string_view word) {
    // Pads with spaces up to the wanted byte. `at` has to be 6 or more: resize() would cut the
    // three words for a smaller number than 5, and at 5 the fourth word would join the "c".
    std::string line = "a b c";
    line.resize(at, ' ');
    return line + std::string(word) + "\n";
}

// The word limit is 19 bytes. Nine "é" take 18 and a tenth would be split, so nine stay; 17
// letters and one "é" make exactly 19 and all stay. For the line limit, "aaé" at byte 76 has its
// "é" on bytes 78 and 79, counted from 0; only 0 to 78 fit, so "aa" is left. A lone 0xE9 is not
// UTF-8, and those bytes are cut at 19 like ASCII.
INSTANTIATE_TEST_SUITE_P(
    Utf8, CutAtACharacter,
    ::testing::Values(
        CutCase{
            "TwoByteWord", Reader::kCommandWord, "eat " + repeat("é", 12) + "\n", repeat("é", 9)},
        CutCase{"ThreeByteWord",
                Reader::kCommandWord,
                "eat " + repeat("日", 7) + "\n",
                repeat("日", 6)},
        CutCase{
            "FourByteWord", Reader::kCommandWord, "eat " + repeat("😀", 5) + "\n", repeat("😀", 4)},
        CutCase{"CharacterEndsAtTheCut",
                Reader::kCommandWord,
                "eat " + std::string(17, 'a') + "éz\n",
                std::string(17, 'a') + "é"},
        CutCase{"AsciiWord",
                Reader::kCommandWord,
                "eat " + std::string(25, 'a') + "\n",
                std::string(19, 'a')},
        CutCase{"LatinOneBytes",
                Reader::kCommandWord,
                "eat " + std::string(25, '\xe9') + "\n",
                std::string(19, '\xe9')},
        CutCase{"LineCutInAWord", Reader::kCommandLine, lineWithFourthWordAt(76, "aaé"), "aa"},
        CutCase{"LineCutAtAWordsStart", Reader::kCommandLine, lineWithFourthWordAt(78, "é"), ""},
        CutCase{"LineOfAsciiCut", Reader::kCommandLine, lineWithFourthWordAt(75, "abcdef"), "abcd"},
        CutCase{"WordAnswer", Reader::kWordAnswer, repeat("ö", 10) + "\n", repeat("ö", 9)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadCommand, BlankLineLeavesNoWords) {
    StringConsole c("open door\n   \n");
    CommandWords w;
    readCommand(w);
    EXPECT_EQ(w.w2, "door");
    readCommand(w);
    EXPECT_EQ(w.w1, "");
    EXPECT_EQ(w.w2, "");
}

TEST(ReadCommand, LongWordIsCutAndLongLineDropsItsRest) {
    std::string longWord(30, 'x');
    std::string longLine = "look " + std::string(100, 'y') + " tail\n";
    StringConsole c(longWord + " door\n" + longLine + "north\n");
    CommandWords w;
    readCommand(w);
    // The 11 letters cut from the long word are dropped. They do not become a word of their own,
    // as "door" is still the second.
    EXPECT_EQ(w.w1, std::string(kWordLength, 'x'));
    EXPECT_EQ(w.w2, "door");

    // Needed between reads, because readCommand() does not promise to empty the words itself.
    clearWords(w);
    readCommand(w);
    EXPECT_EQ(w.w1, "look");
    EXPECT_EQ(w.w2, std::string(kWordLength, 'y'));
    EXPECT_EQ(w.w3, "") << "words past the 79th character of a line are dropped";

    clearWords(w);
    readCommand(w);
    EXPECT_EQ(w.w1, "north") << "the rest of an overlong line must not become a command";
}

// The limit changes what is returned, not what is consumed: after "abc" the next read starts on
// the following line, and even a million characters are passed over.
TEST(ReadLine, KeepsAtMostItsLengthAndReadsTheRestAway) {
    // What is past the length is read up to the line break and dropped.
    StringConsole c("abcdef\n" + std::string(1 << 20, 'z') + "\nnext\n");
    EXPECT_EQ(readLine(3), "abc");
    EXPECT_EQ(readLine(kLineLength), std::string(kLineLength, 'z'));
    EXPECT_EQ(readLine(), "next");
}

TEST(ReadCommand, OddBytesAreKeptButOnlyAsciiIsLowerCased) {
    // The length of 10 is given because the text contains a zero byte, at which a plain literal
    // would end.
    StringConsole c(std::string("T\xC3\x89ST a\0b\n", 10));
    CommandWords w;
    readCommand(w);
    // The two bytes are a capital É. It stays a capital while the ASCII letters around it become
    // small.
    EXPECT_EQ(w.w1, "t\xC3\x89st");
    // A control character is written as '?', since replies may write a word back.
    EXPECT_EQ(w.w2, "a?b");
}

// There is no empty command at the end of the input: the call ends the run and does not return to
// a caller that might ask forever.
TEST(ReadCommand, EndOfInputEndsTheRun) {
    StringConsole c("");
    CommandWords w;
    EXPECT_EQ(c.run([&] { readCommand(w); }), 0);
}

struct ChoiceCase {
    std::string_view name;
    std::string_view input;
    int expected;
    // The complaint is compared to the letter, because its wording and spacing differ between a
    // number out of range, no number at all and a number with letters attached.
    std::string_view output;
    // What the next readLine() returns, which shows how much of the input the choice used up.
    std::string_view leftOver;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ReadChoice, AnswersReprompts) {
    const ChoiceCase& c = GetParam();
    StringConsole con(c.input);
    // A value outside 1 to 3, so a result that was never written cannot pass for an answer.
    int n = -1;
    readChoice(n, 1, 3);
    EXPECT_EQ(n, c.expected);
    EXPECT_EQ(con.output(), c.output);
    EXPECT_EQ(readLine(), c.leftOver);
}

// Input that is not a clean number loses its whole line: after "2x 3" the 3 is not considered and
// the next line is read. A number too large for an int is treated the same way, as no number.
// After an accepted choice the line break is gone too, so "rest" follows at once, but other words
// on the line stay, as in "2 abc".
INSTANTIATE_TEST_SUITE_P(
    Inputs, ReadChoice,
    ::testing::Values(
        ChoiceCase{"InRange", "2\nrest\n", 2, "", "rest"},
        ChoiceCase{
            "OutOfRangeAsksAgain", "7\n1\nrest\n", 1, "That was not a proper choice. \n> ", "rest"},
        // Out of range keeps the rest of the line: the next number on it is read.
        ChoiceCase{"OutOfRangeReadsOnTheSameLine",
                   "9 3\nrest\n",
                   3,
                   "That was not a proper choice. \n> ",
                   "rest"},
        ChoiceCase{"NotANumberAsksAgain",
                   "abc\n1\nrest\n",
                   1,
                   "That was not a proper choice. Choose again. > ",
                   "rest"},
        ChoiceCase{"TrailingLettersAskAgain",
                   "2x 3\n1\nrest\n",
                   1,
                   "That was not a proper choice.  Choose again. > ",
                   "rest"},
        ChoiceCase{"RestOfTheLineIsLeft", "2 abc\n", 2, "", "abc"},
        ChoiceCase{"BlankLinesPassedOver", "\n\n  3\nrest\n", 3, "", "rest"},
        ChoiceCase{"TooLargeAsksAgain",
                   "99999999999999999999\n2\nrest\n",
                   2,
                   "That was not a proper choice. Choose again. > ",
                   "rest"},
        ChoiceCase{"CrLf", "2\r\nrest\r\n", 2, "", "rest"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each input runs out before a valid choice. One complaint at most shows that the loop stops there
// and does not repeat its prompt.
TEST(ReadChoice, EndOfInputEndsTheRunInsteadOfAskingAgain) {
    for (std::string_view input : {"", "abc\n", "7\n", "2x\n"}) {
        StringConsole c(input);
        int n = 0;
        EXPECT_EQ(c.run([&] { readChoice(n, 1, 3); }), 0) << input;
        EXPECT_LE(countOf(c.output(), "proper choice"), 1) << input;
    }
}

// The last line may lack its line break; a complete number before the end still counts.
TEST(ReadChoice, NumberAtEndOfInputIsAccepted) {
    StringConsole c("3");
    int n = 0;
    readChoice(n, 1, 3);
    EXPECT_EQ(n, 3);
}

// Both readers skip to the first text and drop what follows it on the line. The blank line before
// 17 is passed over, "B" keeps its capital, and "abc" is reported as no number but is still
// consumed, so the next read starts on a new line.
TEST(PuzzleAnswers, TakenFromTheStartOfALineWithTheRestDropped) {
    StringConsole c("\n  17 please\nnext\nB and more\nnext\nabc\nnext\n");
    int n = 0;
    EXPECT_TRUE(readNumberAnswer(n));
    EXPECT_EQ(n, 17);
    EXPECT_EQ(readLine(), "next");
    EXPECT_EQ(readWordAnswer(), "B");
    EXPECT_EQ(readLine(), "next");
    EXPECT_FALSE(readNumberAnswer(n));
    EXPECT_EQ(readLine(), "next");
}

// In contrast to readNumberAnswer(), a blank line is not skipped but uses up one attempt. The four
// lines therefore give exactly four results, one of them the number 31, and the fifth call meets
// the end of the input.
TEST(PuzzleAnswers, ANumberLineIsExactlyOneLine) {
    StringConsole c("\n  31 more\n\t\nx1\n");
    int n = 0;
    EXPECT_FALSE(readNumberLine(n)) << "an empty line is an answer that is not a number";
    EXPECT_TRUE(readNumberLine(n));
    EXPECT_EQ(n, 31);
    EXPECT_FALSE(readNumberLine(n));
    EXPECT_FALSE(readNumberLine(n));
    EXPECT_EQ(c.run([&] { readNumberLine(n); }), 0);
}

TEST(PuzzleAnswers, EndOfInputEndsTheRun) {
    int n = 0;
    // Blank lines alone do not answer readNumberAnswer(): it passes both and then ends the run.
    StringConsole a("\n\n");
    EXPECT_EQ(a.run([&] { readNumberAnswer(n); }), 0);
    StringConsole b("");
    EXPECT_EQ(b.run([&] { readWordAnswer(); }), 0);
    StringConsole e("");
    EXPECT_EQ(e.run([&] { readChar(); }), 0);
}

// Both bounds are inclusive, so a range of one value has to return that value. The 2000 rounds
// make a draw outside the range likely to show up.
TEST(RandomInRange, StaysInsideItsBounds) {
    for (int i = 0; i < 2000; ++i) {
        int r = randomInRange(0, 14);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 14);
        ASSERT_EQ(randomInRange(5, 5), 5);
    }
}

// Planned values come out in order, whatever range is asked for as long as they lie in it. The
// third call has no value left and throws, so a test notices when the game draws more often than
// it expected.
TEST(PlannedDraws, ReturnsThePlanAndRefusesADrawItDidNotPlan) {
    PlannedDraws plan({4, 9});
    EXPECT_EQ(randomInRange(1, 10), 4);
    EXPECT_EQ(randomInRange(0, 14), 9);
    EXPECT_THROW(randomInRange(1, 10), std::logic_error);
}

// 11 does not fit 1 to 10. It is refused, not clamped, so a plan cannot put the game in a state
// that real draws could not reach.
TEST(PlannedDraws, RefusesAValueOutsideTheDrawsRange) {
    PlannedDraws plan({11});
    EXPECT_THROW(randomInRange(1, 10), std::logic_error);
}

}  // namespace
}  // namespace ts::test
