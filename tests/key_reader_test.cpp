// The key reader alone: what terminals send, read as keys, in every way a sequence can
// end (or not). No terminal here: these run wherever the suite does.
#include "io/key_reader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace ts::test {
namespace {

std::string describe(const std::vector<Key>& keys) {
    static const char* const kEditNames[] = {
        "Up", "Down", "Right", "Left", "Home", "End", "Delete", "WordLeft", "WordRight"};
    std::string text;
    for (const Key& key : keys) {
        std::string c;
        if (key.c < 0x20) {
            c = std::string("^") + static_cast<char>(key.c + 0x40);
        } else if (key.c == 0x7f) {
            c = "^?";
        } else if (key.c < 0x7f) {
            c = std::string(1, static_cast<char>(key.c));
        } else {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(key.c));
            c = code;
        }
        switch (key.kind) {
            case Key::Kind::kCharacter:
                text += key.c < 0x20 || key.c == 0x7f ? "<" + c + ">" : c;
                break;
            case Key::Kind::kAlt:
                text += "<Alt-" + c + ">";
                break;
            case Key::Kind::kEdit:
                text += std::string("<") + kEditNames[static_cast<int>(key.edit)] + ">";
                break;
        }
    }
    return text;
}

std::string read(const std::string& bytes, KeyReader& reader) {
    std::vector<Key> keys;
    for (char b : bytes) reader.put(static_cast<unsigned char>(b), keys);
    return describe(keys);
}

std::string read(const std::string& bytes) {
    KeyReader reader;
    return read(bytes, reader);
}

struct KeyCase {
    const char* name;
    std::string bytes;
    std::string keys;  // as describe() writes them
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyReading : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyReading, GivesTheKeysAndNoTextOfASequence) {
    EXPECT_EQ(read(GetParam().bytes), GetParam().keys);
}

const std::string E = "\x1b";

INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyReading,
    ::testing::Values(
        KeyCase{"Text", "look\r", "look<^M>"},
        // The editing keys in each form terminals send them.
        KeyCase{"CsiArrows", E + "[A" + E + "[B" + E + "[C" + E + "[D", "<Up><Down><Right><Left>"},
        KeyCase{"Ss3Arrows", E + "OA" + E + "OB" + E + "OC" + E + "OD", "<Up><Down><Right><Left>"},
        KeyCase{"HomeAndEnd",
                E + "[H" + E + "OH" + E + "[1~" + E + "[7~" + E + "[F" + E + "OF" + E + "[4~" + E +
                    "[8~",
                "<Home><Home><Home><Home><End><End><End><End>"},
        KeyCase{"Delete", E + "[3~", "<Delete>"},
        KeyCase{"WordMoves",
                E + "[1;5D" + E + "[1;3D" + E + "[1;5C" + E + "[1;3C",
                "<WordLeft><WordLeft><WordRight><WordRight>"},
        // Sequences of keys the editor has no use for go whole.
        KeyCase{"ShiftF1AsSs3WithParameters", "eat a" + E + "O1;2Pb", "eat ab"},
        KeyCase{"CtrlF1", "eat a" + E + "O5Pb", "eat ab"},
        KeyCase{"F1AsSs3", "a" + E + "OPb", "ab"}, KeyCase{"F5", "a" + E + "[15~b", "ab"},
        KeyCase{"ShiftUp", "a" + E + "[1;2Ab", "ab"},
        KeyCase{"LinuxConsoleF1", "a" + E + "[[Ab", "ab"},
        KeyCase{"Intermediate", "a" + E + "[2 qb", "ab"},
        KeyCase{"LongerThanAnyKnown", "a" + E + "[1;5;1;1;1;1;1;1;1Db", "ab"},
        KeyCase{"LongNumberEndingLikeDelete", "a" + E + "[333333333333333333333~b", "ab"},
        // rxvt's keys with Shift and Ctrl end in $, ^ and @ after their number.
        KeyCase{"RxvtShiftDelete", "x\x7f" + E + "[3$look", "x<^?>look"},
        KeyCase{"RxvtCtrlDelete", "a" + E + "[3^b", "ab"},
        KeyCase{"RxvtCtrlShiftDelete", "a" + E + "[3@b", "ab"},
        KeyCase{"RxvtShiftPageUp", "a" + E + "[5$b", "ab"},
        KeyCase{"DollarAfterParametersIsNoFinal", "a" + E + "[?1;2$yb", "ab"},
        // Mouse reports.
        KeyCase{"X10Mouse", "eat a" + E + "[M !!b", "eat ab"},
        KeyCase{"X10MouseFarCorner", "a" + E + "[M\xff\xff\xff" + "b", "ab"},
        KeyCase{"X10MouseCutByAKey", "a" + E + "[M !\rb", "a<^M>b"},
        KeyCase{"SgrMousePress", "a" + E + "[<0;12;5Mb", "ab"},
        KeyCase{"SgrMouseRelease", "a" + E + "[<0;12;5mb", "ab"},
        // Strings, up to either terminator.
        KeyCase{
            "ColourReplyEndedBySt", "eat a" + E + "]11;rgb:0000/0000/0000" + E + "\\b", "eat ab"},
        KeyCase{"ColourReplyEndedByBel", "a" + E + "]11;rgb:ffff/ffff/ffff\ab", "ab"},
        KeyCase{"DcsEndedBySt", "eat a" + E + "P>|term(1.0)" + E + "\\b", "eat ab"},
        KeyCase{"DcsEndedByBel", "a" + E + "P1$r0m\ab", "ab"},
        KeyCase{"ApcEndedBySt", "a" + E + "_Gi=1;OK" + E + "\\b", "ab"},
        KeyCase{"ApcEndedByBel", "a" + E + "_x\ab", "ab"},
        KeyCase{"PmEndedBySt", "a" + E + "^x y" + E + "\\b", "ab"},
        KeyCase{"PmEndedByBel", "a" + E + "^x\ab", "ab"},
        KeyCase{"StringCutByAKey", "a" + E + "]2;title\rb", "a<^M>b"},
        KeyCase{"StringCutByEsc", "a" + E + "]2;t" + E + "[Db", "a<Left>b"},
        // Esc with a key is that key with Alt.
        KeyCase{"AltLetter", E + "b" + E + "f", "<Alt-b><Alt-f>"},
        KeyCase{"AltBackspace", E + "\x7f" + E + "\b", "<Alt-^?><Alt-^H>"},
        KeyCase{"AltShiftX", E + "X", "<Alt-X>"}, KeyCase{"EscBeforeEnter", E + "\r", "<Alt-^M>"},
        KeyCase{"EscBeforeCtrlD", E + "\x04", "<Alt-^D>"},
        // rxvt's Alt with a key: Esc and the key's sequence, taken as the sequence.
        KeyCase{"EscEscLeft", "ab" + E + E + "[Dx", "ab<Left>x"},
        KeyCase{"EscEscPageUp", "ab" + E + E + "[5~x", "abx"},
        KeyCase{"EscEscSs3", E + E + "OA", "<Up>"},
        KeyCase{"EscEscLetter", E + E + "x", "<Alt-^[><Alt-x>"},
        // A control character ends a sequence and is a key of its own.
        KeyCase{"Ss3ThenEnter", "ab" + E + "O\r", "ab<^M>"},
        KeyCase{"CsiThenEnter", "ab" + E + "[1;\r", "ab<^M>"},
        KeyCase{"CsiThenBackspace", "ab" + E + "[\x7f", "ab<^?>"},
        KeyCase{"CsiThenEsc", E + "[1" + E + "[A", "<Up>"},
        KeyCase{"Ss3ThenCtrlD", E + "O\x04", "<^D>"}),
    [](const auto& info) { return std::string(info.param.name); });

// A sequence cut by the end of the input ends there: no key and no text of it, at any
// byte, and the reader starts afresh after it.
TEST(KeyReader, ASequenceCutAtAnyByteEndsWithTheInput) {
    const std::string sequences[] = {E + "[A",
                                     E + "[1;5D",
                                     E + "O1;2P",
                                     E + "[3$",
                                     E + "[M !!",
                                     E + "]11;rgb:0/0/0" + E + "\\",
                                     E + "P>|x\a",
                                     E + E + "[5~",
                                     E + "[[A",
                                     E + "_a" + E + "\\"};
    for (const std::string& s : sequences) {
        for (std::size_t cut = 1; cut < s.size(); ++cut) {
            SCOPED_TRACE(::testing::PrintToString(s.substr(0, cut)));
            KeyReader reader;
            EXPECT_EQ(read(s.substr(0, cut), reader), "");
            reader.finish();
            EXPECT_EQ(read("b", reader), "b");
        }
    }
}

// A byte that is no character of the locale's set comes out as that byte, escaped; in
// UTF-8, characters come out whole, and one cut short by another byte as its bytes.
class Utf8Keys : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* now = std::setlocale(LC_CTYPE, nullptr);
        saved_ = now != nullptr ? now : "C";
        if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
    }
    void TearDown() override { std::setlocale(LC_CTYPE, saved_.c_str()); }
    std::string saved_;
};

TEST_F(Utf8Keys, AreReadAsCharactersOrEscapedBytes) {
    EXPECT_EQ(read("a\xc3\xa9z"), "aU+00E9z");
    EXPECT_EQ(read("\xe6\x97\xa5"), "U+65E5");
    EXPECT_EQ(read("\xff"
                   "a"),
              "U+DCFFa");
    EXPECT_EQ(read("\xc3"
                   "a"),
              "U+DCC3a");
    EXPECT_EQ(read("\xe6\x97" + E + "[A"), "U+DCE6U+DC97<Up>");
    EXPECT_EQ(read(E + "\xc3\xa9"), "<Alt-U+00E9>");
    EXPECT_EQ(read(E + "[1\xc3\xa9"), "U+00E9");
    EXPECT_EQ(read(E + "]2;\xc3\xa9" + E + "\\a"), "a");
}

}  // namespace
}  // namespace ts::test
