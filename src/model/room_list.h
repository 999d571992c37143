// Every room in play, one row each, in number order: ROOM(number, name, handler).
//   number   the room's number, its index in the room array and the handler table
//   name     its constant in model/room_numbers.h (room::kLibrary)
//   handler  the function that runs it, in the file of src/rooms/ named after the row
// Everything else follows from these rows: the room::k numbers (model/room_numbers.h), the
// count kRoomsInPlay (below), the handlers' declarations (rooms/rooms.h) and the handler
// table (rooms/room_table.cpp). Adding a room is one row here plus the room's own code; a
// row out of number order does not build, and a test finds a row that repeats another's
// handler. The model only names the handlers; it never sees them.
#pragma once

#include <iterator>

#define TS_ROOMS(ROOM)                                                                  \
    ROOM(0, kDungeonCell, dungeonCell)                         /* dungeon.cpp */        \
    ROOM(1, kDungeonHallway, dungeonHallway)                   /* dungeon.cpp */        \
    ROOM(2, kSecondFloorNorthHallway, secondFloorNorthHallway) /* library.cpp */        \
    ROOM(3, kLibrary, library)                                 /* library.cpp */        \
    ROOM(4, kSecondFloorWestHallway, secondFloorWestHallway)   /* puzzle_doors.cpp */   \
    ROOM(5, kSecondFloorEastHallway, secondFloorEastHallway)   /* puzzle_doors.cpp */   \
    ROOM(6, kApothecary, apothecary)                           /* apothecary.cpp */     \
    ROOM(7, kTunnel, tunnel)                                   /* dungeon.cpp */        \
    ROOM(8, kSecondFloorSouthHallway, secondFloorSouthHallway) /* south_hallways.cpp */ \
    ROOM(9, kFirstFloorSouthHallway, firstFloorSouthHallway)   /* south_hallways.cpp */ \
    ROOM(10, kFirstFloorWestHallway, firstFloorWestHallway)    /* first_floor.cpp */    \
    ROOM(11, kFirstFloorEastHallway, firstFloorEastHallway)    /* first_floor.cpp */    \
    ROOM(12, kVorhaddinPrayerRoom, vorhaddinPrayerRoom)        /* first_floor.cpp */    \
    ROOM(13, kSelenthePrayerRoom, selenthePrayerRoom)          /* first_floor.cpp */    \
    ROOM(14, kFirstFloorNorthHallway, firstFloorNorthHallway)  /* treasury.cpp */       \
    ROOM(15, kTreasury, treasury)                              /* treasury.cpp */       \
    ROOM(16, kCeremonialCentre, ceremonialCentre)              /* ceremonial.cpp */     \
    ROOM(17, kCeremonialDarkSide, ceremonialDarkSide)          /* ceremonial.cpp */     \
    ROOM(18, kRuins, ruins)                                    /* outside.cpp */        \
    ROOM(19, kCoast, coast)                                    /* outside.cpp */        \
    ROOM(20, kCeremonialLightSide, ceremonialLightSide)        /* ceremonial.cpp */     \
    ROOM(21, kTempleWithStatues, templeWithStatues)            /* outside.cpp */        \
    ROOM(22, kFrontOfTemple, frontOfTemple)                    /* outside.cpp */        \
    ROOM(23, kSouthOfRuins, southOfRuins)                      /* outside.cpp */

namespace ts {

// The rows' numbers in list order. Each must equal its place: the handler table is indexed
// by room number.
#define TS_ROOM_ROW_NUMBER(number, name, handler) number,
inline constexpr int kRoomRowNumbers[] = {TS_ROOMS(TS_ROOM_ROW_NUMBER)};
#undef TS_ROOM_ROW_NUMBER

// Rooms 0 to kRoomsInPlay - 1 take part in the game.
inline constexpr int kRoomsInPlay = static_cast<int>(std::size(kRoomRowNumbers));

constexpr bool roomRowsInNumberOrder() {
    for (int i = 0; i < kRoomsInPlay; ++i) {
        if (kRoomRowNumbers[i] != i) return false;
    }
    return true;
}
static_assert(roomRowsInNumberOrder(), "the room list must run in number order from 0");

}  // namespace ts
