/*
 * Keeps entries of name and count beside a running total; adding and removing change both by the
 * same amount. Names are compared exactly, letter case included.
 */
#include "model/item_list.h"

#include <algorithm>

#include "io/console.h"

namespace ts {

namespace {
constexpr std::size_t kShownEntries = 16;
}

void ItemList::add(std::string_view name, int count) {
    // The cut comes before the comparison, so a name over 63 bytes added twice meets its stored
    // form and raises one count.
    name = name.substr(0, kItemNameLength);
    total_ += count;
    for (ItemNode& node : entries_) {
        if (node.name == name) {
            node.count += count;
            return;
        }
    }
    entries_.push_back(ItemNode{std::string(name), count});
}

void ItemList::remove(std::string_view name) {
    if (entries_.empty()) {
        say("You have nothing to drop.");
        return;
    }
    auto it = std::find_if(
        entries_.begin(), entries_.end(), [&](const ItemNode& node) { return node.name == name; });
    if (it == entries_.end()) return;
    --total_;
    // With a count of 2, the first removal leaves 1 and the second erases the entry; a later add
    // then puts the name at the end.
    if (--it->count <= 0) entries_.erase(it);
}

int ItemList::contains(std::string_view name) const {
    return std::any_of(entries_.begin(),
                       entries_.end(),
                       [&](const ItemNode& node) { return node.name == name; })
               ? 1
               : 0;
}

void ItemList::show() const {
    if (entries_.empty()) {
        say("You are carrying nothing.");
        return;
    }
    std::size_t shown = std::min(entries_.size(), kShownEntries);
    for (std::size_t i = 0; i < shown; ++i) {
        say(entries_[i].name + " (" + std::to_string(entries_[i].count) + ")");
    }
}

}  // namespace ts
