#include "rooms/room_loop.h"
#include "rooms/rooms.h"

namespace ts {

void ruins(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

void coast(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

void templeWithStatues(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

void frontOfTemple(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

void southOfRuins(Player& player, RoomArray& rooms, int& roomNumber) {
    placeholderRoom(player, rooms, roomNumber);
}

}  // namespace ts
