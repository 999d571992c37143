// The 24 room handlers, one source file per room group:
//   dungeon.cpp         0 cell, 1 dungeon hallway, 7 tunnel
//   library.cpp         2 second floor north hallway, 3 library
//   puzzle_doors.cpp    4 second floor west hallway, 5 second floor east hallway
//   apothecary.cpp      6 apothecary
//   south_hallways.cpp  8 second floor south hallway, 9 first floor south hallway
//   first_floor.cpp     10 and 11 first floor west and east hallways, 12 and 13 prayer rooms
//   treasury.cpp        14 first floor north hallway, 15 treasury
//   ceremonial.cpp      16 centre, 17 dark side, 20 light side of the ceremonial room
//   outside.cpp         18 ruins, 19 coast, 21 temple with statues, 22 in front of the
//                       temple, 23 south of the ruins
#pragma once

#include "model/room.h"

namespace ts {

void dungeonCell(Player& player, RoomArray& rooms, int& roomNumber);
void dungeonHallway(Player& player, RoomArray& rooms, int& roomNumber);
void secondFloorNorthHallway(Player& player, RoomArray& rooms, int& roomNumber);
void library(Player& player, RoomArray& rooms, int& roomNumber);
void secondFloorWestHallway(Player& player, RoomArray& rooms, int& roomNumber);
void secondFloorEastHallway(Player& player, RoomArray& rooms, int& roomNumber);
void apothecary(Player& player, RoomArray& rooms, int& roomNumber);
void tunnel(Player& player, RoomArray& rooms, int& roomNumber);
void secondFloorSouthHallway(Player& player, RoomArray& rooms, int& roomNumber);
void firstFloorSouthHallway(Player& player, RoomArray& rooms, int& roomNumber);
void firstFloorWestHallway(Player& player, RoomArray& rooms, int& roomNumber);
void firstFloorEastHallway(Player& player, RoomArray& rooms, int& roomNumber);
void vorhaddinPrayerRoom(Player& player, RoomArray& rooms, int& roomNumber);
void selenthePrayerRoom(Player& player, RoomArray& rooms, int& roomNumber);
void firstFloorNorthHallway(Player& player, RoomArray& rooms, int& roomNumber);
void treasury(Player& player, RoomArray& rooms, int& roomNumber);
void ceremonialCentre(Player& player, RoomArray& rooms, int& roomNumber);
void ceremonialDarkSide(Player& player, RoomArray& rooms, int& roomNumber);
void ruins(Player& player, RoomArray& rooms, int& roomNumber);
void coast(Player& player, RoomArray& rooms, int& roomNumber);
void ceremonialLightSide(Player& player, RoomArray& rooms, int& roomNumber);
void templeWithStatues(Player& player, RoomArray& rooms, int& roomNumber);
void frontOfTemple(Player& player, RoomArray& rooms, int& roomNumber);
void southOfRuins(Player& player, RoomArray& rooms, int& roomNumber);

// The handler of room n (0 to 23).
RoomHandler roomHandler(int n);

}  // namespace ts
