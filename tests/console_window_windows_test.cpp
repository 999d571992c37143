// The console window's text conversions: the console speaks UTF-16, the game UTF-8.
// Characters beyond 16 bits (two UTF-16 units) cannot be typed at Wine's console, so their
// round trip is checked here.
#include <gtest/gtest.h>

#include <string>

#include "io/console_window.h"

namespace ts {
namespace {

TEST(ConsoleWindow, TextGoesToUtf16AndBackWhole) {
    const struct {
        std::string utf8;
        std::wstring utf16;
    } cases[] = {
        {"look", L"look"},
        {"caf\xc3\xa9", L"caf\u00e9"},
        {"\xd0\x96\xd1\x83\xd0\xba", L"\u0416\u0443\u043a"},
        {"\xe6\xbc\xa2\xe5\xad\x97", L"\u6f22\u5b57"},
        {"\xf0\x9f\x90\x89!", std::wstring{0xd83d, 0xdc09, L'!'}},
        {"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16);
        EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8);
    }
}

// A byte that is no UTF-8, or half a surrogate pair, becomes U+FFFD rather than vanishing.
TEST(ConsoleWindow, WhatIsNoCharacterBecomesAReplacementCharacter) {
    EXPECT_EQ(utf16FromUtf8("a\xff"
                            "b"),
              (std::wstring{L'a', 0xfffd, L'b'}));
    EXPECT_EQ(utf8FromUtf16(std::wstring{L'a', 0xd83d, L'b'}),
              "a\xef\xbf\xbd"
              "b");
}

}  // namespace
}  // namespace ts
