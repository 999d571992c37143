#include "rooms/shared_actions.h"

#include "rooms/room_loop.h"

namespace ts {

namespace {
constexpr int kWestHallway = 4;
constexpr int kLibrary = 3;
}  // namespace

void coolBoilingWater(Turn& t) {
    if (t.room.cameFrom() == kWestHallway && t.player.hasItem("boiling water")) {
        t.say("Your boiling water has cooled off.");
        t.player.removeItem("boiling water");
        t.player.addItem("flask of water", 1);
    }
}

bool historyBookRead(const RoomArray& rooms) {
    return rooms[static_cast<std::size_t>(kLibrary)].flag(0) == 1;
}

}  // namespace ts
