// Replies as rows of a table, for the verbs whose answers are mostly text: a row names the
// thing (or the spell) and holds what is said about it, or the function that answers where
// the reply is logic.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

namespace ts {

class Turn;

using Words = std::initializer_list<std::string_view>;
using Lines = std::initializer_list<std::string_view>;

struct Reply {
    Words words;
    Lines lines{};
    bool (*answer)(Turn& t) = nullptr;  // when set, it answers instead of the lines
};

// The first row whose words hold `word`; nullptr when none does.
const Reply* findReply(std::span<const Reply> rows, std::string_view word);
// Says the row's lines, or hands the turn to its function.
bool give(Turn& t, const Reply& row);
// A room's cast verb: casts the spell the command names and, once it is cast and paid for,
// answers with the spell's row, or with `otherwise` when no row names it.
bool castWith(Turn& t, std::span<const Reply> spells, Lines otherwise);

}  // namespace ts
