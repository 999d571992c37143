// Moves between rooms of different room groups: each lands in the right room, marks
// where the wytch came from, and makes the destination's own entry draws.
#include <gtest/gtest.h>

#include <functional>

#include "combat/combat.h"
#include "model/room_state.h"
#include "session.h"

namespace ts::test {
namespace {

const std::vector<int> kHallwayEntry = plan::noMonster();

// One move and what it must lead to. Members left out of a row take the defaults below;
// `setsCameFrom` stands last, so a row that changes it has to spell out `prepare` as well.
struct Crossing {
    const char* name;
    int from;
    std::string command;
    int to;
    // The draws of a starting hallway do not belong here: the test puts them in front by itself.
    std::vector<int> draws;  // made on entering the destination
    // The test calls this without checking it, so the default is a function that does nothing; an
    // empty std::function would throw when called.
    std::function<void(World&)> prepare = [](World&) {};
    // False for a move that leaves the destination's mark alone: the test then expects to find the
    // -1 it planted.
    bool setsCameFrom = true;
};

// GoogleTest finds this overload through the namespace of Crossing and prints the row's name in
// failures and listings instead of the raw bytes of the struct.
void PrintTo(const Crossing& c, std::ostream* os) {
    *os << c.name;
}

class Crossings : public ::testing::TestWithParam<Crossing> {};

// Tells whether a run that starts in this room begins with a pair of entry draws. The dungeon
// hallway is left out on purpose: the rows that start or end there plan no draws for it. A hallway
// missing from this list would leave its rows two draws short.
bool isHallway(int room) {
    for (int h : {room::kSecondFloorNorthHallway,
                  room::kSecondFloorWestHallway,
                  room::kSecondFloorEastHallway,
                  room::kSecondFloorSouthHallway,
                  room::kFirstFloorSouthHallway,
                  room::kFirstFloorWestHallway,
                  room::kFirstFloorEastHallway,
                  room::kFirstFloorNorthHallway}) {
        if (room == h) return true;
    }
    return false;
}

// Plays a single command from the starting room in a fresh World, so no row depends on what
// another row did to doors or marks.
TEST_P(Crossings, ArriveWhereTheyLead) {
    const Crossing& c = GetParam();
    World w(kSorcery);
    c.prepare(w);
    // Overwrites whatever mark the destination began with. Finding `c.from` there afterwards
    // therefore proves that the move wrote it, and finding -1 proves that it wrote nothing.
    w.room(c.to).setCameFrom(-1);
    // The game enters the starting room too, so a hallway start uses up a pair before the command
    // is read. WestHallwayToSouthHallway thus plans {2, 1, 2, 1}, while ApothecaryToWestHallway
    // plans just {2, 1}.
    std::vector<int> draws = isHallway(c.from) ? kHallwayEntry : std::vector<int>{};
    // The destination's draws go last because the plan is answered strictly in order.
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    Session s = w.play(c.from, c.command + "\n", draws);
    // The output is added to the failure text, since a blocked move explains itself there.
    EXPECT_EQ(w.roomNumber, c.to) << s.output;
    EXPECT_EQ(w.room(c.to).cameFrom(), c.setsCameFrom ? c.from : -1);
}

// Both directions of a passage are separate rows, because a door may bar one way and not the
// other: the apothecary door needs preparing for the way in but not for the way out. The names
// become test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Moves, Crossings,
    ::testing::Values(
        Crossing{"HallwayUpToSecondFloor",
                 room::kDungeonHallway,
                 "up",
                 room::kSecondFloorNorthHallway,
                 kHallwayEntry,
                 [](World& w) { w.room(room::kDungeonHallway).open(state::dungeon::kStairDoor); }},
        Crossing{"SecondFloorDownToDungeon",
                 room::kSecondFloorNorthHallway,
                 "down",
                 room::kDungeonHallway,
                 {}},
        Crossing{"ApothecaryToWestHallway",
                 room::kApothecary,
                 "east",
                 room::kSecondFloorWestHallway,
                 kHallwayEntry},
        Crossing{
            "WestHallwayToApothecary",
            room::kSecondFloorWestHallway,
            "west",
            room::kApothecary,
            {},
            [](World& w) {
                // Lock and closed state are kept apart, so unlocking alone would leave a closed
                // door in the way and the move would fail.
                w.room(room::kSecondFloorWestHallway).unlock(state::puzzle_doors::kApothecaryDoor);
                w.room(room::kSecondFloorWestHallway).open(state::puzzle_doors::kApothecaryDoor);
            }},
        Crossing{"WestHallwayToSouthHallway",
                 room::kSecondFloorWestHallway,
                 "south",
                 room::kSecondFloorSouthHallway,
                 kHallwayEntry},
        Crossing{"EastHallwayToSouthHallway",
                 room::kSecondFloorEastHallway,
                 "south",
                 room::kSecondFloorSouthHallway,
                 kHallwayEntry},
        Crossing{"LibraryToSouthHallway",
                 room::kLibrary,
                 "south",
                 room::kSecondFloorSouthHallway,
                 kHallwayEntry},
        Crossing{
            "SouthHallwayToLibrary", room::kSecondFloorSouthHallway, "north", room::kLibrary, {}},
        Crossing{"SouthHallwayToWestHallway",
                 room::kSecondFloorSouthHallway,
                 "west",
                 room::kSecondFloorWestHallway,
                 kHallwayEntry},
        Crossing{"SouthHallwayToEastHallway",
                 room::kSecondFloorSouthHallway,
                 "east",
                 room::kSecondFloorEastHallway,
                 kHallwayEntry},
        Crossing{"SecondFloorUpToFirstFloor",
                 room::kSecondFloorSouthHallway,
                 "up",
                 room::kFirstFloorSouthHallway,
                 kHallwayEntry},
        Crossing{"FirstFloorDownToSecondFloor",
                 room::kFirstFloorSouthHallway,
                 "down",
                 room::kSecondFloorSouthHallway,
                 kHallwayEntry},
        Crossing{"SouthHallwayToWestWing",
                 room::kFirstFloorSouthHallway,
                 "west",
                 room::kFirstFloorWestHallway,
                 kHallwayEntry},
        Crossing{"SouthHallwayToEastWing",
                 room::kFirstFloorSouthHallway,
                 "east",
                 room::kFirstFloorEastHallway,
                 kHallwayEntry},
        Crossing{"WestWingToSouthHallway",
                 room::kFirstFloorWestHallway,
                 "south",
                 room::kFirstFloorSouthHallway,
                 kHallwayEntry},
        Crossing{"EastWingToSouthHallway",
                 room::kFirstFloorEastHallway,
                 "south",
                 room::kFirstFloorSouthHallway,
                 kHallwayEntry},
        Crossing{
            "DoubleDoorsToCeremonialRoom",
            room::kFirstFloorSouthHallway,
            "north",
            room::kCeremonialCentre,
            {},
            [](World& w) {
                // The double doors need the same two steps; the row that comes back from the
                // ceremonial room does without them.
                w.room(room::kFirstFloorSouthHallway).unlock(state::south_hallways::kDoubleDoors);
                w.room(room::kFirstFloorSouthHallway).open(state::south_hallways::kDoubleDoors);
            }},
        Crossing{"CeremonialRoomToSouthHallway",
                 room::kCeremonialCentre,
                 "south",
                 room::kFirstFloorSouthHallway,
                 kHallwayEntry},
        Crossing{"TreasuryHallwayToWestWing",
                 room::kFirstFloorNorthHallway,
                 "west",
                 room::kFirstFloorWestHallway,
                 kHallwayEntry},
        Crossing{"TunnelUpToRuins", room::kTunnel, "up", room::kRuins, {}, [](World&) {}, false},
        Crossing{"RuinsDownToTunnel",
                 room::kRuins,
                 "down",
                 room::kTunnel,
                 {},
                 [](World& w) { w.room(room::kRuins).clearMisc(state::outside::kRuinsHole); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Crossings, AMonsterCanMeetTheWytchOnEntry) {
    World w(kSorcery);
    w.room(room::kDungeonHallway).open(state::dungeon::kStairDoor);
    // An Acolyte. The wytch strikes first: damage roll 13 and hit roll 0 are a killing
    // blow. The body search draws 5, less 1 for an Acolyte.
    Session s = w.play(room::kDungeonHallway,
                       "up\n1\n",
                       plan::monster(kAcolyte) + plan::attack(13, 0) + std::vector<int>{5});
    EXPECT_TRUE(inOrder(s.output,
                        {"2nd floor - north hallway",
                         "\nAn Oruvane Acolyte sees you and pulls out a dagger.\n"
                         "You ready yourself for combat.\n",
                         " Thessaline            | Oruvane Acolyte\n",
                         "You injure the Oruvane Acolyte for 100 points of damage.\n",
                         "\nThe Oruvane Acolyte cries out and dies as you\n"
                         "make your final strike.\n",
                         "\nYou find a healing potion on the body.\n",
                         "\n> "}));
    EXPECT_EQ(w.roomNumber, room::kSecondFloorNorthHallway);
    EXPECT_EQ(w.player.hasItem("healing potion"), 1);
}

// The whole boiling-water chain: a flask from the apothecary is filled in the dungeon
// hallway, boiled on the brazier, made an elixer by the spell, and drunk.
TEST(Crossings, BoilingWaterChainFromFlaskToElixer) {
    World w(kElementalism);
    w.room(room::kSecondFloorWestHallway).unlock(state::puzzle_doors::kApothecaryDoor);
    w.room(room::kSecondFloorWestHallway).open(state::puzzle_doors::kApothecaryDoor);
    w.player.changeLife(-20);
    Session s = w.play(room::kApothecary,
                       "take scroll\ntake flask\neast\nnorth\ndown\ntake water\nup\nwest\nwest\n"
                       "light brazier\nboil water\ncast elixer\ndrink elixer\n",
                       plan::noMonsters(4));
    EXPECT_TRUE(inOrder(s.output,
                        {"cast the Elixer spell.",
                         "Using your empty flask, you collect some of the putrid water",
                         "Elixer, which restores eight Life Points when consumed.",
                         "You feel great relief after drinking the elixer."}));
    EXPECT_EQ(w.roomNumber, room::kApothecary);
    EXPECT_EQ(w.player.life(), 23);
    EXPECT_EQ(w.player.hasItem("elixer"), 0);
    EXPECT_EQ(w.player.essence(), 50 - 1 - 6) << "the brazier lit with Essence, the spell";
}

TEST(Crossings, BoilingWaterCarriedOnFromTheWestHallwayCools) {
    for (auto [command, to] : {std::pair{"north", 2}, std::pair{"south", 8}}) {
        World w(kElementalism);
        w.player.addItem("boiling water", 1);
        Session s =
            w.play(room::kSecondFloorWestHallway, std::string(command) + "\n", plan::noMonsters(2));
        EXPECT_EQ(w.roomNumber, to);
        EXPECT_EQ(countOf(s.output, "Your boiling water has cooled off.\n"), 1) << to;
        EXPECT_EQ(w.player.hasItem("flask of water"), 1);
        EXPECT_EQ(w.player.hasItem("boiling water"), 0);
    }
}

}  // namespace
}  // namespace ts::test
