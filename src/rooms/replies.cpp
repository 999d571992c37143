/*
 * Answers a command from a table of rows: the first row holding the exact word either prints its
 * lines or runs its function.
 */
#include "rooms/replies.h"

#include <algorithm>
#include <string>

#include "rooms/room_loop.h"

namespace ts {

const Reply* findReply(std::span<const Reply> rows, std::string_view word) {
    for (const Reply& row : rows) {
        if (std::find(row.words.begin(), row.words.end(), word) != row.words.end()) return &row;
    }
    return nullptr;
}

bool give(Turn& t, const Reply& row) {
    if (row.answer != nullptr) return row.answer(t);
    return t.say(row.lines);
}

bool castWith(Turn& t, std::span<const Reply> spells, Lines otherwise) {
    const std::string spell = t.spellName();
    // A failed cast still counts as answered, so the loop tries nothing further.
    if (!t.cast(spell)) return true;
    if (const Reply* row = findReply(spells, spell)) return give(t, *row);
    return t.say(otherwise);
}

}  // namespace ts
