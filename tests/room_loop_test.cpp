// The command loop every room shares, and where each room departs from it: whether it
// drops noise words, whether it offers the shared drop verb, and its answer to a command
// it does not know.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/room_state.h"
#include "session.h"

namespace ts::test {
namespace {

struct Departures {
    int room;
    bool removesNoise;
    bool dropVerb;
    std::string_view unmatched;  // empty: the pass ends without a word
    bool encounter;              // the entry rolls for a monster
};

constexpr std::string_view kNoSense = "That did not make sense.";

const Departures kRooms[] = {
    {room::kDungeonCell, false, true, kNoSense, false},
    {room::kDungeonHallway, true, false, kNoSense, false},
    {room::kSecondFloorNorthHallway, true, true, "", true},
    {room::kLibrary, true, true, "", false},
    {room::kSecondFloorWestHallway, true, true, "", true},
    {room::kSecondFloorEastHallway, true, true, "", true},
    {room::kApothecary, true, true, "", false},
    {room::kTunnel, false, false, "Eh?", false},
    {room::kSecondFloorSouthHallway, true, true, "", true},
    {room::kFirstFloorSouthHallway, true, true, "", true},
    {room::kFirstFloorWestHallway, true, true, "", true},
    {room::kFirstFloorEastHallway, true, true, "", true},
    {room::kVorhaddinPrayerRoom, true, true, "", false},
    {room::kSelenthePrayerRoom, true, true, "", false},
    {room::kFirstFloorNorthHallway, true, true, "", true},
    {room::kTreasury, true, true, "", false},
    {room::kCeremonialCentre, true, true, "", false},
    {room::kCeremonialDarkSide, true, true, "", false},
    {room::kRuins, false, true, "", false},
    {room::kCeremonialLightSide, true, true, "", false},
    {room::kTempleWithStatues, true, true, "", false},
    {room::kFrontOfTemple, true, true, "", false},
    {room::kSouthOfRuins, true, true, kNoSense, false},
};

std::string answer(std::string_view text) {
    return text.empty() ? std::string() : std::string(text) + "\n";
}

// An empty line and a drop of something not carried (by a player who carries nothing) are
// answered by the drop verb or the unmatched answer; "exit the game" quits only where "the"
// is dropped before the quit test.
TEST(RoomLoop, EachRoomKeepsItsDeparturesFromTheSharedLoop) {
    for (const Departures& d : kRooms) {
        SCOPED_TRACE("room " + std::to_string(d.room));
        World w(kSorcery);
        w.room(room::kDungeonCell)
            .setFlag(state::dungeon::kLight,
                     1);  // a lit cell, so its darkness answers nothing here
        std::vector<int> draws;
        if (d.encounter) draws = plan::noMonster();
        Session s = w.play(d.room, "\ndrop zzz\nexit the game\n", draws);
        std::vector<std::string> r = replies(s.output);
        ASSERT_GE(r.size(), 4u) << s.output;
        EXPECT_EQ(r[1], answer(d.unmatched)) << "empty line";
        EXPECT_EQ(r[2], d.dropVerb ? "You have nothing to drop.\n" : answer(d.unmatched)) << "drop";
        if (d.removesNoise) {
            EXPECT_EQ(w.roomNumber, kGameOver);
            EXPECT_EQ(r.size(), 4u) << "nothing follows the quit:\n" << s.output;
        } else {
            EXPECT_EQ(w.roomNumber, d.room);
            EXPECT_EQ(r[3], answer(d.unmatched)) << "\"exit the game\" keeps its \"the\"";
        }
        EXPECT_EQ(s.status, 0);
    }
}

TEST(RoomLoop, DropMovesOneUnitAndPotionsDrunkStayDrunk) {
    World w(kSorcery);
    w.player.addItem("stone", 2);
    w.player.addItem("red potion", 1);
    w.player.changeLife(-10);
    Session s = w.play(room::kLibrary, "drop stone\ndrop elixer\ndrink red potion\nlook\n");
    EXPECT_EQ(w.player.inventory().entries().size(), 1u);
    EXPECT_EQ(w.player.hasItem("stone"), 1);
    EXPECT_EQ(w.player.inventory().total(), 1);
    EXPECT_EQ(w.room(room::kLibrary).hasItem("stone"), 1);
    EXPECT_EQ(w.room(room::kLibrary).hasItem("elixer"), 0);
    EXPECT_EQ(w.player.life(), 29);
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 6u) << s.output;
    EXPECT_EQ(r[1], "");
    EXPECT_EQ(r[2], "") << "dropping what is not carried says nothing while other things are";
    EXPECT_EQ(r[3],
              lines({"You feel the healing properties of the potion coursing through",
                     "your body as you drink the potion.",
                     ""}))
        << "a common command ends with a line break";
}

}  // namespace
}  // namespace ts::test
