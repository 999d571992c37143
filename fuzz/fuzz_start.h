// Where the fuzz target that starts anywhere begins, shared with the tests that write its
// seeds. Its input's first six bytes:
//   byte 0     the circle (1 + byte % 4)
//   byte 1     the room (byte % the rooms in play)
//   bytes 2-4  the pack: bit i set carries kPack[i]
//   byte 5     the scrolls read: bit i set reads kScrolls[i]
// and the rest is fuzz_input.h's: the planned draws, then the commands.
// The start is the world's own set-up for the circle; what the wytch carries or has read
// is taken from where that set-up put it, as the game's own take does, and only what the
// game can give is given.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/game.h"
#include "io/parse.h"
#include "model/player.h"
#include "model/room.h"
#include "model/room_numbers.h"
#include "model/room_state.h"
#include "model/spells.h"
#include "model/world.h"

namespace ts::fuzz {

inline constexpr std::size_t kStartBytes = 6;

// One thing the wytch can carry. Where set-up puts it in a room (as `lying`, `units` of
// them), it is taken from there, and not given when set-up put none there; the others are
// made in play and simply given.
struct PackItem {
    std::string_view carried;
    int room = -1;
    std::string_view lying{};
    int units = 1;
};

inline constexpr std::array<PackItem, 20> kPack = {{
    {"stone", room::kDungeonCell, "stone"},
    {"Pez dispenser", room::kDungeonHallway, "Pez dispenser"},
    {"iron key", room::kDungeonHallway, "iron key"},
    {"essence potion", room::kApothecary, "blue potion"},
    {"healing potion", room::kApothecary, "red potion", 2},
    {"green potion", room::kApothecary, "green potion"},
    {"clear potion", room::kApothecary, "clear potion"},
    {"empty flask", room::kApothecary, "empty flask"},
    {"amulet", room::kVorhaddinPrayerRoom, "amulet"},
    {"candle", room::kSelenthePrayerRoom, "candle"},
    {"tinderbox", room::kTreasury, "tinderbox"},
    {"staff", room::kTreasury, "staff"},
    {"healing potion", room::kTreasury, "healing potion"},
    {"essence potion", room::kTreasury, "essence potion"},
    {"stone", room::kRuins, "stone"},
    {"flask of water"},
    {"boiling water"},
    {"elixer"},
    {"BloodStone"},
    {"Sacred Kewpie Doll of Coney Island"},
}};

// The scrolls, each read where it lies: the library's (a spell by circle), the
// apothecary's table (Elementalism's only) and its chest.
enum Scroll { kLibraryScroll, kTableScroll, kChestScroll, kScrollCount };

struct Start {
    int circle = 1;
    int room = 0;
    std::uint32_t pack = 0;
    std::uint8_t scrolls = 0;
};

inline Start readStart(const std::uint8_t* bytes) {
    Start s;
    s.circle = 1 + bytes[0] % 4;
    s.room = bytes[1] % kRoomsInPlay;
    s.pack = bytes[2] | (bytes[3] << 8) | (static_cast<std::uint32_t>(bytes[4]) << 16);
    s.scrolls = bytes[5];
    return s;
}

inline std::string writeStart(const Start& s) {
    std::string bytes(kStartBytes, '\0');
    bytes[0] = static_cast<char>(s.circle - 1);
    bytes[1] = static_cast<char>(s.room);
    bytes[2] = static_cast<char>(s.pack & 0xFF);
    bytes[3] = static_cast<char>((s.pack >> 8) & 0xFF);
    bytes[4] = static_cast<char>((s.pack >> 16) & 0xFF);
    bytes[5] = static_cast<char>(s.scrolls);
    return bytes;
}

// The spell each scroll teaches a wytch of `circle`, by Scroll.
inline std::array<Spell, kScrollCount> scrollSpells(int circle) {
    constexpr std::array<Spell, 4> kLibrary = {
        spell::kAcidBurn, spell::kFireWind, spell::kPsychicBlast, spell::kDrain};
    return {kLibrary[static_cast<std::size_t>(circle - 1)],
            spell::kElixer,
            circle == kSorcery ? spell::kAura : spell::kPsychicBlock};
}

// The player of a fresh game of the start's circle, in a world set up for it, then
// carrying and knowing what the start says.
inline void setUp(const Start& s, Player& player, RoomArray& rooms) {
    numberRooms(rooms);
    startCircle(player, s.circle);
    setUpWorld(rooms, player);
    for (std::size_t i = 0; i < kPack.size(); ++i) {
        if ((s.pack >> i & 1) == 0) continue;
        const PackItem& p = kPack[i];
        if (p.room >= 0) {
            Room& room = rooms[static_cast<std::size_t>(p.room)];
            if (!room.hasItem(p.lying)) continue;
            for (int u = 0; u < p.units && room.hasItem(p.lying); ++u) room.removeItem(p.lying);
        }
        player.addItem(p.carried, p.units);
    }
    const std::array<Spell, kScrollCount> taught = scrollSpells(s.circle);
    Room& library = rooms[room::kLibrary];
    if ((s.scrolls >> kLibraryScroll & 1) != 0 && library.hasItem("scroll")) {
        library.removeItem("scroll");
        player.learnSpell(taught[kLibraryScroll]);
    }
    Room& apothecary = rooms[room::kApothecary];
    if ((s.scrolls >> kTableScroll & 1) != 0 && apothecary.hasItem("scroll")) {
        apothecary.removeItem("scroll");
        player.learnSpell(taught[kTableScroll]);
    }
    if ((s.scrolls >> kChestScroll & 1) != 0 &&
        apothecary.flag(state::apothecary::kChestScroll) == 1) {
        apothecary.setFlag(state::apothecary::kChestScroll, 0);
        player.learnSpell(taught[kChestScroll]);
    }
}

// The start that describes a world of the tests, as near as the start can: its circle,
// the room, the rows of the pack the wytch carries and the scrolls' spells she knows.
inline Start describeStart(const Player& player, int room) {
    Start s;
    s.circle = player.circle() >= 1 && player.circle() <= 4 ? player.circle() : 1;
    s.room = room >= 0 && room < kRoomsInPlay ? room : 0;
    for (std::size_t i = 0; i < kPack.size(); ++i) {
        if (player.hasItem(kPack[i].carried)) s.pack |= 1U << i;
    }
    const std::array<Spell, kScrollCount> taught = scrollSpells(s.circle);
    for (int i = 0; i < player.spellCount(); ++i) {
        // Spell slots are lower-cased in place by the first lookup.
        std::string slot = player.spellName(i);
        toLowerCase(slot);
        for (std::size_t k = 0; k < taught.size(); ++k) {
            if (slot == taught[k].typedName()) s.scrolls |= 1U << k;
        }
    }
    return s;
}

}  // namespace ts::fuzz
