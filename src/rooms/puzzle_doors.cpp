#include "rooms/room_loop.h"
#include "rooms/rooms.h"

namespace ts {

void secondFloorWestHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

void secondFloorEastHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

}  // namespace ts
