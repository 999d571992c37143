// Control characters in words written back to the player become '?'; nothing else changes.
#include "io/printable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace ts::test {
namespace {

std::string printable(std::string_view text) {
    std::string out(text.size(), '\0');
    out.resize(copyPrintable(text, out.data()));
    return out;
}

TEST(Printable, ControlCharactersBecomeQuestionMarksAndAllElseStays) {
    const std::pair<std::string, std::string> cases[] = {
        {"lantern", "lantern"},
        {"", ""},
        {std::string("\0\x01\x1f\x7f", 4), "????"},
        {"\x1b]0;owned\x07", "?]0;owned?"},
        // The C1 controls in UTF-8, at the edges of their range.
        {"\xc2\x80"
         "a"
         "\xc2\x9f",
         "?a?"},
        {"\xc2\x9b"
         "31m",
         "?31m"},
        // UTF-8 text and other high bytes, a no-break space and a C2 cut off at the end.
        {"\xc3\xa4pfel \xc2\xa0", "\xc3\xa4pfel \xc2\xa0"},
        {"\xff\xfe\x80\xc2", "\xff\xfe\x80\xc2"},
        {"!~ #?", "!~ #?"},
    };
    for (const auto& [typed, written] : cases) EXPECT_EQ(printable(typed), written) << typed;
}

}  // namespace
}  // namespace ts::test
