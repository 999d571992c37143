#include "rooms/room_loop.h"
#include "rooms/rooms.h"

namespace ts {

void secondFloorSouthHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

void firstFloorSouthHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

}  // namespace ts
