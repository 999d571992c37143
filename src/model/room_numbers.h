// Every room's number, its index in the room array, and the circles' numbers. Rooms are
// named by floor: the "second floor" lies just above the dungeon, the first floor above it.
#pragma once

namespace ts {

namespace room {
inline constexpr int kDungeonCell = 0;
inline constexpr int kDungeonHallway = 1;
inline constexpr int kSecondFloorNorthHallway = 2;
inline constexpr int kLibrary = 3;
inline constexpr int kSecondFloorWestHallway = 4;
inline constexpr int kSecondFloorEastHallway = 5;
inline constexpr int kApothecary = 6;
inline constexpr int kTunnel = 7;
inline constexpr int kSecondFloorSouthHallway = 8;
inline constexpr int kFirstFloorSouthHallway = 9;
inline constexpr int kFirstFloorWestHallway = 10;
inline constexpr int kFirstFloorEastHallway = 11;
inline constexpr int kVorhaddinPrayerRoom = 12;
inline constexpr int kSelenthePrayerRoom = 13;
inline constexpr int kFirstFloorNorthHallway = 14;
inline constexpr int kTreasury = 15;
inline constexpr int kCeremonialCentre = 16;
inline constexpr int kCeremonialDarkSide = 17;
inline constexpr int kRuins = 18;
inline constexpr int kCoast = 19;
inline constexpr int kCeremonialLightSide = 20;
inline constexpr int kTempleWithStatues = 21;
inline constexpr int kFrontOfTemple = 22;
inline constexpr int kSouthOfRuins = 23;
}  // namespace room

// The Circles of Magic, as the player's circle holds them.
inline constexpr int kSorcery = 1;
inline constexpr int kElementalism = 2;
inline constexpr int kThoughtcraft = 3;
inline constexpr int kSpirit = 4;

}  // namespace ts
