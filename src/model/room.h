// One place in the world: what lies there, its flags, its door slots and where the
// player last came from. Rooms hold state only; their rules live in src/rooms.
#pragma once

#include <array>
#include <string_view>

#include "model/item_list.h"
#include "model/room_list.h"

namespace ts {

class Player;

// A door or passage slot. The slot number is chosen per room, not a direction.
struct ExitState {
    int locked = 0;
    int closed = 0;
    int target = 0;  // recorded at set-up; no rule reads it
    int misc = 0;    // per-door extra state, meaning chosen by the owning room
};

class Room {
  public:
    Room() = default;
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    int number() const { return number_; }
    void setNumber(int n) { number_ = n; }

    void addItem(std::string_view name, int count) { items_.add(name, count); }
    void removeItem(std::string_view name) { items_.remove(name); }
    int hasItem(std::string_view name) const { return items_.contains(name); }
    void showItems() const { items_.show(); }
    int itemTotal() const { return items_.total(); }
    const ItemList& items() const { return items_; }

    int flag(int i) const { return flags_[static_cast<std::size_t>(i)]; }
    void setFlag(int i, int v) { flags_[static_cast<std::size_t>(i)] = v; }

    void setExit(int i, int locked, int closed, int target, int misc);
    // "unlockDoor", "lockDoor", "openDoor", "closeDoor", "setMisc" (always writes 0);
    // any other name prints "Nothing here for now.".
    void exitOp(int i, std::string_view name);
    // "isLocked", "isClosed", "getMisc"; any other name answers -999.
    int exitQuery(int i, std::string_view name) const;

    // The same operations by their own names, so a rule reads `cell.isLocked(kCellDoor)`.
    bool isLocked(int i) const { return exitQuery(i, "isLocked") != 0; }
    bool isClosed(int i) const { return exitQuery(i, "isClosed") != 0; }
    int getMisc(int i) const { return exitQuery(i, "getMisc"); }
    void unlock(int i) { exitOp(i, "unlockDoor"); }
    void lock(int i) { exitOp(i, "lockDoor"); }
    void open(int i) { exitOp(i, "openDoor"); }
    void close(int i) { exitOp(i, "closeDoor"); }
    // "setMisc" can only ever write 0.
    void clearMisc(int i) { exitOp(i, "setMisc"); }

    int cameFrom() const { return cameFrom_; }
    void setCameFrom(int n) { cameFrom_ = n; }

  private:
    int number_ = 0;
    ItemList items_;
    std::array<int, 5> flags_{};
    std::array<ExitState, 6> exits_{};
    int cameFrom_ = 0;
};

inline constexpr int kRoomSlots = 30;
static_assert(kRoomsInPlay <= kRoomSlots, "every room in play needs its place in the room array");
// A room number of this or more ends the game loop.
inline constexpr int kGameOver = 999;

using RoomArray = std::array<Room, kRoomSlots>;

// Runs one room: its entry actions and its command loop, until the player leaves.
// It stores the next room number (or kGameOver) in roomNumber before returning.
using RoomHandler = void (*)(Player& player, RoomArray& rooms, int& roomNumber);

}  // namespace ts
