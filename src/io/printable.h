// Words the player typed are written back by some replies ("You eat the ..."); a control
// character in them would reach the reader's terminal as a command of its own.
#pragma once

#include <cstddef>
#include <string_view>

namespace ts {

// Writes `text` to `to` (room for text.size() bytes) with each control character written
// as '?': bytes below 0x20, DEL, and the UTF-8 forms of the C1 controls (C2 80 to C2 9F).
// Every other byte is kept, so UTF-8 text and text of printable characters alone come
// back unchanged. Answers how many bytes were written.
std::size_t copyPrintable(std::string_view text, char* to);

}  // namespace ts
