// Typed text is cut to the sizes of its buffers, in bytes; a cut never splits a UTF-8
// character, so what the game writes back of it stays valid text.
#pragma once

#include <cstddef>
#include <string_view>

namespace ts {

// How much of `kept` stays when `next` (a byte, or -1 for none) is the first byte cut off
// after it: all of it, unless `next` continues a character that `kept` starts at its end.
// Bytes that are not UTF-8 are cut where they stand.
std::size_t keepWholeCharacters(std::string_view kept, int next);

// The length of `text` cut to at most `max` bytes at a character boundary.
inline std::size_t characterCut(std::string_view text, std::size_t max) {
    if (text.size() <= max) return text.size();
    return keepWholeCharacters(text.substr(0, max), static_cast<unsigned char>(text[max]));
}

}  // namespace ts
