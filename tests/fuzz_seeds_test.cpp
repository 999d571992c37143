// The start of the fuzz target that starts anywhere, and the seeds the tests write for the
// fuzz targets: a start is only what the game can reach, and a seed plays what its test did.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "fuzz_start.h"
#include "model/room_numbers.h"
#include "model/room_state.h"
#include "session.h"

namespace ts::test {
namespace {

std::uint32_t packBit(std::string_view carried, int room) {
    for (std::size_t i = 0; i < fuzz::kPack.size(); ++i) {
        if (fuzz::kPack[i].carried == carried && fuzz::kPack[i].room == room) return 1U << i;
    }
    ADD_FAILURE() << "no pack row for " << carried;
    return 0;
}

struct Started {
    explicit Started(const fuzz::Start& s) : player(kStartEssence, kStartLife) {
        fuzz::setUp(s, player, rooms);
    }
    Player player;
    RoomArray rooms;
};

// What the wytch carries leaves the room set-up put it in, all its units at once, as the
// game's take does; what set-up put nowhere for this circle is not given.
TEST(FuzzStart, ThePackIsTakenFromWhereTheWorldPutIt) {
    fuzz::Start s;
    s.circle = kSorcery;
    s.pack = packBit("healing potion", room::kApothecary) | packBit("tinderbox", room::kTreasury) |
             packBit("empty flask", room::kApothecary) | packBit("elixer", -1);
    Started w(s);
    EXPECT_TRUE(w.player.hasItem("healing potion"));
    EXPECT_FALSE(w.rooms[room::kApothecary].hasItem("red potion"));
    EXPECT_TRUE(w.player.hasItem("tinderbox"));
    EXPECT_FALSE(w.rooms[room::kTreasury].hasItem("tinderbox"));
    EXPECT_TRUE(w.rooms[room::kTreasury].hasItem("staff"));
    // Only an Elementalist finds flasks in the apothecary.
    EXPECT_FALSE(w.player.hasItem("empty flask"));
    EXPECT_TRUE(w.player.hasItem("elixer"));
    // Two healing potions, a tinderbox and an elixer.
    EXPECT_EQ(w.player.inventory().total(), 4);
}

// A scroll is read where it lies: it is gone, its spell known, once; the apothecary's
// table holds one for an Elementalist only.
TEST(FuzzStart, ScrollsAreReadWhereTheyLie) {
    fuzz::Start s;
    s.circle = kThoughtcraft;
    s.scrolls = 0b111;
    Started w(s);
    EXPECT_EQ(w.rooms[room::kLibrary].hasItem("scroll"), 0);
    EXPECT_GE(w.player.findSpell("psychic blast"), 0);
    EXPECT_GE(w.player.findSpell("psychic block"), 0);
    EXPECT_EQ(w.rooms[room::kApothecary].flag(state::apothecary::kChestScroll), 0);
    EXPECT_LT(w.player.findSpell("elixer"), 0);
    EXPECT_EQ(w.player.spellCount(), 6);

    s.circle = kElementalism;
    Started e(s);
    EXPECT_GE(e.player.findSpell("elixer"), 0);
    EXPECT_EQ(e.rooms[room::kApothecary].hasItem("scroll"), 0);
}

TEST(FuzzStart, AStartReadsBackAsWritten) {
    fuzz::Start s;
    s.circle = kSpirit;
    s.room = room::kTunnel;
    s.pack = 0xA5A5A;
    s.scrolls = 0b101;
    const std::string bytes = fuzz::writeStart(s);
    ASSERT_EQ(bytes.size(), fuzz::kStartBytes);
    const fuzz::Start back = fuzz::readStart(reinterpret_cast<const std::uint8_t*>(bytes.data()));
    EXPECT_EQ(back.circle, s.circle);
    EXPECT_EQ(back.room, s.room);
    EXPECT_EQ(back.pack, s.pack);
    EXPECT_EQ(back.scrolls, s.scrolls);
}

// Sets an environment variable, or removes it for nullptr (Windows' C library has its own
// call for it, and takes an empty value as a removal).
void setVariable(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value != nullptr ? value : "");
#else
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
#endif
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// With THOUGHTSMITH_SEEDS set, a game played from the title menu and one played in a
// prepared world are each written once, in their target's format, with the test's draws.
TEST(FuzzSeeds, TheTestsGamesAreWrittenAsTheirTargetsInputs) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("thoughtsmith-seeds-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const char* before = std::getenv("THOUGHTSMITH_SEEDS");
    const std::string kept = before != nullptr ? before : "";
    setVariable("THOUGHTSMITH_SEEDS", dir.string().c_str());
    play("3\n\n");
    play("3\n\n");
    World world(kElementalism);
    world.player.addItem("tinderbox", 1);
    world.play(room::kApothecary, "east\n", plan::noMonster());
    setVariable("THOUGHTSMITH_SEEDS", before != nullptr ? kept.c_str() : nullptr);

    std::vector<std::string> game, anywhere;
    for (const auto& e : std::filesystem::directory_iterator(dir / "game"))
        game.push_back(readAll(e.path()));
    for (const auto& e : std::filesystem::directory_iterator(dir / "anywhere"))
        anywhere.push_back(readAll(e.path()));
    std::filesystem::remove_all(dir);

    ASSERT_EQ(game.size(), 1u);
    EXPECT_EQ(game[0], std::string("\0", 1) + "3\n\n");
    ASSERT_EQ(anywhere.size(), 1u);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(anywhere[0].data());
    ASSERT_GT(anywhere[0].size(), fuzz::kStartBytes);
    const fuzz::Start start = fuzz::readStart(bytes);
    EXPECT_EQ(start.circle, kElementalism);
    EXPECT_EQ(start.room, room::kApothecary);
    EXPECT_EQ(start.pack, packBit("tinderbox", room::kTreasury));
    const fuzz::FuzzInput rest =
        fuzz::decode(bytes + fuzz::kStartBytes, anywhere[0].size() - fuzz::kStartBytes);
    EXPECT_EQ(std::vector<int>(rest.draws.begin(), rest.draws.end()), plan::noMonster());
    EXPECT_EQ(rest.input, "east\n");
}

}  // namespace
}  // namespace ts::test
