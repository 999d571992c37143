// Cuts of typed text never split a UTF-8 character; bytes that are no UTF-8 are cut where
// they stand.
#include "io/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace ts::test {
namespace {

TEST(Utf8, KeepWholeCharactersDropsOnlyACharacterTheCutSplits) {
    struct Case {
        std::string kept;
        int next;  // the first byte cut off, -1 for none
        std::size_t size;
    };
    const Case cases[] = {
        {"abc", 'd', 3},
        {"abc", -1, 3},
        {"ab\xc3", 0xa9, 2},        // a two-byte character cut after its lead
        {"a\xe2\x82", 0xac, 1},     // a three-byte character cut after two
        {"\xf0\x9f\x98", 0x80, 0},  // a four-byte character cut after three
        {"\xe2\x82\xac", 0x80, 3},  // a whole character, then a stray continuation
        {"\xc3\xa9", 'x', 2},       // a whole character, then ASCII
        // Before a stray continuation byte: ASCII, and bytes that start no character
        // (an overlong lead, a lead past U+10FFFF) stay.
        {"a", 0x80, 1},
        {"\xc0", 0x80, 1},
        {"\xff", 0xbf, 1},
        // Continuations only, as far back as a character reaches, and nothing at all.
        {"\x80\x80\x80", 0x80, 3},
        {"x\x80\x80\x80", 0x80, 4},
        {"", 0x80, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keepWholeCharacters(c.kept, c.next), c.size)
            << ::testing::PrintToString(c.kept) << " before " << c.next;
    }
}

}  // namespace
}  // namespace ts::test
