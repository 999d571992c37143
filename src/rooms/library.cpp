#include "rooms/room_loop.h"
#include "rooms/rooms.h"

namespace ts {

void secondFloorNorthHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

void library(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

}  // namespace ts
