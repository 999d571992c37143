// What each room's flags and exit slots mean, one namespace per room group. The world's
// set-up, the room files and the tests all use these names, so a slot's meaning is written
// down once. Flags and slots are numbered per room: slot 0 of one room has nothing to do
// with slot 0 of another.
#pragma once

namespace ts::state {

// Rooms 0 (cell), 1 (hallway) and 7 (tunnel).
namespace dungeon {
// Cell flag: 1 once Illuminate has lit the cell.
inline constexpr int kLight = 0;
// Cell flag: set to 1 at the start; no rule reads it.
inline constexpr int kCellMark = 2;
// Cell slot: the door north to the hallway; misc drops to 0 once a spell destroyed it.
inline constexpr int kCellDoor = 3;
// Cell slot: the hidden passage south to the tunnel; misc drops to 0 once the wytch knows
// where it is, closed drops to 0 once she has uncovered it.
inline constexpr int kPassage = 1;
// Hallway flag: 1 once the wytch may walk back into the cell without the key.
inline constexpr int kCellPassable = 0;
// Hallway slot: the door to the stairs up.
inline constexpr int kStairDoor = 1;
// Tunnel slots: the ways down to the cell and up to the ruins; no rule reads them.
inline constexpr int kWayDown = 0;
inline constexpr int kWayUp = 1;
}  // namespace dungeon

// Rooms 2 (second floor north hallway) and 3 (library).
namespace library {
// North hallway slot: the library door; no rule reads it.
inline constexpr int kLibraryDoor = 0;
// Library flag: 1 once the history book has been read; the rooms that show the Q-shaped
// symbol name it as Oruvane's only then.
inline constexpr int kBookRead = 0;
}  // namespace library

// Rooms 4 (west hallway) and 5 (east hallway).
namespace puzzle_doors {
// West hallway slot: the combination-lock door to the apothecary.
inline constexpr int kApothecaryDoor = 0;
}  // namespace puzzle_doors

// Room 6.
namespace apothecary {
// Slot: the chest's lock, not a door.
inline constexpr int kChestLock = 0;
// Flag: 1 while the chest still holds its scroll.
inline constexpr int kChestScroll = 0;
}  // namespace apothecary

// Rooms 8 (second floor south hallway) and 9 (first floor south hallway).
namespace south_hallways {
// Room 8's slot: the library door; no rule reads it.
inline constexpr int kLibraryDoor = 0;
// Room 9's slot: the double doors to the ceremonial room.
inline constexpr int kDoubleDoors = 0;
}  // namespace south_hallways

// Rooms 14 (first floor north hallway) and 15 (treasury).
namespace treasury {
// North hallway slot: the treasury door with its number lock.
inline constexpr int kTreasuryDoor = 0;
// Treasury flag: set to 1 at the start; no rule reads it.
inline constexpr int kTreasuryMark = 0;
}  // namespace treasury

// Rooms 16 (centre), 17 and 20 (the dark and light sides).
namespace ceremonial {
// Centre flags: the two halves of the final puzzle, 1 once that altar has its offering.
inline constexpr int kDarkOffering = 0;
inline constexpr int kLightOffering = 1;
}  // namespace ceremonial

// Rooms 18 (ruins), 19, 21 (temple with statues), 22 and 23.
namespace outside {
// Ruins slot: the hole down to the tunnel, blocked by a stone while misc is 1; the tunnel
// clears it when the wytch climbs out that way.
inline constexpr int kRuinsHole = 0;
// Temple slot: the beam of light down to the ceremonial room, gone after one use.
inline constexpr int kBeam = 0;
}  // namespace outside

}  // namespace ts::state
