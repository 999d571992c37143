#include "rooms/room_loop.h"
#include "rooms/rooms.h"

namespace ts {

void firstFloorNorthHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

void treasury(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

}  // namespace ts
