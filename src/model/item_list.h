// A counted list of named things: the inventory and what lies in each room.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ts {

inline constexpr std::size_t kItemNameLength = 63;

struct ItemNode {
    std::string name;  // exactly as added, capitals included
    int count = 0;     // at least 1 while the node is in a list
};

// Entries keep the order in which their names were first added; adding a name again
// raises its count.
class ItemList {
  public:
    ItemList() = default;
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    void add(std::string_view name, int count);
    // Takes one unit away; an empty list answers "You have nothing to drop.".
    void remove(std::string_view name);
    int contains(std::string_view name) const;
    // Prints "name (count)" lines, the first sixteen entries only.
    void show() const;
    int total() const { return total_; }

    const std::vector<ItemNode>& entries() const { return entries_; }

  private:
    std::vector<ItemNode> entries_;
    int total_ = 0;
};

}  // namespace ts
