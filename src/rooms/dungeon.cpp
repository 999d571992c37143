#include "rooms/room_loop.h"
#include "rooms/rooms.h"

namespace ts {

void dungeonCell(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

void dungeonHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

void tunnel(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

}  // namespace ts
