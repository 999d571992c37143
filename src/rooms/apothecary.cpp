#include "rooms/room_loop.h"
#include "rooms/rooms.h"

namespace ts {

void apothecary(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

}  // namespace ts
