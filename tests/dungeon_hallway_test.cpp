// The dungeon hallway (its doors, the iron key, the Pez dispenser and the water) and the
// tunnel with its crawl.
#include <gtest/gtest.h>

#include "dungeon_script.h"
#include "model/room_state.h"
#include "session.h"

namespace ts::test {
namespace {

const Pattern kNoSense = text({"That did not make sense."});
// An empty pattern matches only a reply with no lines at all. A single blank line would need {""},
// so the commands paired with this must print nothing before the next prompt.
const Pattern kNothing = {};
// The space at the end of the first line belongs to the expected text: lines without a leading
// star are compared exactly, so trimming it would break the match.
const Pattern kOpenStairs =
    text({"You open the door to reveal a stairway leading up ", "to another floor."});
const Pattern kCellLocked = text({"You will first have to unlock the door before",
                                  "you can ever hope to go in that direction."});
// Five lines: a blank one, three of free wording and another blank one. The crawl up and the crawl
// down both print them before the words for the arrival.
const Pattern kCrawl = text({""}) + any(3) + text({""});

// World::play is used because the script crosses between two rooms, and the answer to a move then
// includes the description of the room entered. The entry text shows the key and the last
// description does not, so taking it must have changed the room.
TEST(DungeonHallway, SpiritNeedsTheIronKeyToGetBackIntoTheCell) {
    World w(kSpirit);
    w.room(room::kDungeonHallway)
        .setCameFrom(room::kSecondFloorNorthHallway);  // came down the stairs from above
    // "south" is tried both before and after the key is taken, so that the two different answers
    // depend on holding the key.
    std::vector<Exchange> script = {
        {"look at the key", text({"It is an old, worn key hanging next to the door."})},
        {"south", text({"You test the door to find it locked."})},
        {"take the iron key",
         text({"You take the key from its hook off the wall and put it in",
               "one of your pockets."})},
        {"look key", text({"You see no key here."})},
        {"take keys", text({"You see no keys here."})},
        {"south", text({"You unlock the door and go inside the cell."}) + darkCell()},
        {"north", text({"You exit the dungeon cell."}) + hallway()},
    };
    Session s = w.play(room::kDungeonHallway, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, hallwayWithKey(), script));
    EXPECT_EQ(w.roomNumber, room::kDungeonHallway);
    EXPECT_EQ(w.player.hasItem("iron key"), 1);
    EXPECT_EQ(w.room(room::kDungeonHallway).hasItem("iron key"), 0);
    // The cell holds the state of the door between the two rooms, so lock and closure are read
    // from there. Whether the wytch may pass is a separate flag kept by the hallway.
    EXPECT_EQ(w.room(room::kDungeonCell).isLocked(state::dungeon::kCellDoor), 0);
    EXPECT_EQ(w.room(room::kDungeonCell).isClosed(state::dungeon::kCellDoor), 0);
    EXPECT_EQ(w.room(room::kDungeonHallway).flag(state::dungeon::kCellPassable), 1);
}

// The parameter is the circle that the World is built with.
class SouthFromHallway : public ::testing::TestWithParam<int> {};

// Circles 1 to 3 walk back into the cell whatever its door says; the door itself stays
// locked, so the cell then refuses the way north.
TEST_P(SouthFromHallway, ReturnsToTheCellWithTheDoorStillLocked) {
    World w(GetParam());
    std::vector<Exchange> script = {
        {"take key", text({"You see no keys here."})},
        {"look door", any(3)},
        {"south", text({"You return to the prison cell."}) + darkCell()},
        {"north", kCellLocked},
    };
    Session s = w.play(room::kDungeonHallway, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, hallway(), script));
    // "look door" accepts any three lines, and the answer that mentions the key is also three
    // lines long, so the pattern alone can't tell them apart. This count rules the key out of the
    // whole output.
    EXPECT_EQ(countOf(s.output, "iron key"), 0);
    EXPECT_EQ(w.roomNumber, room::kDungeonCell);
    EXPECT_EQ(w.room(room::kDungeonCell).cameFrom(), room::kDungeonHallway);
    EXPECT_EQ(w.room(room::kDungeonCell).isLocked(state::dungeon::kCellDoor), 1);
    EXPECT_EQ(w.room(room::kDungeonHallway).flag(state::dungeon::kCellPassable), 1);
}

// Spirit is left out because that circle meets a locked door here until it has taken the key.
INSTANTIATE_TEST_SUITE_P(Dungeon, SouthFromHallway,
                         ::testing::Values(kSorcery, kElementalism, kThoughtcraft), CircleName());

TEST(DungeonHallway, OnlySpiritMayTakeTheKey) {
    World w(kSorcery);
    // For this circle the hallway normally starts without the key, so it is put there by hand. The
    // description goes by the item in the room while taking it goes by the circle, hence an entry
    // text that shows the key and a command that denies it.
    w.room(room::kDungeonHallway).addItem("iron key", 1);
    std::vector<Exchange> script = {{"take iron key", text({"You see no keys here."})}};
    Session s = visit(w, room::kDungeonHallway, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, hallwayWithKey(), script));
    EXPECT_EQ(w.player.hasItem("iron key"), 0);
}

// No earlier room is set here, so the closed door does stop the way north. The order of the
// commands matters: each one relies on the door as the last one left it, and the chest lines in
// between must not change it. The door is closed twice, then reopened just before "n".
TEST(DungeonHallway, StairsNeedTheDoorOpenUnlessComingDownFromAbove) {
    World w(kSpirit);
    std::vector<Exchange> script = {
        {"north", text({"Try opening the door first."})},
        {"open the door", kOpenStairs},
        {"open door", any(3)},
        {"close door", text({"You close the door."})},
        {"close the door", text({"The door is already closed, you dimwit."})},
        {"close chest", kNothing},
        {"open chest", kNothing},
        {"open wooden door", kOpenStairs},  // the third word may name the door
        {"n", text({"You leave the dungeon behind and ascend the stairs."})},
    };
    Session s = visit(w, room::kDungeonHallway, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, hallwayWithKey(), script));
    EXPECT_EQ(w.roomNumber, room::kSecondFloorNorthHallway);
    EXPECT_EQ(w.room(room::kSecondFloorNorthHallway).cameFrom(), room::kDungeonHallway);
    EXPECT_EQ(w.room(room::kDungeonHallway).flag(state::dungeon::kCellPassable), 0)
        << "north does not let Spirit back in";

    // Up, rather than north, lets a Spirit wytch back into the cell without the key.
    World up(kSpirit);
    // Opening the door directly leaves "u" as the only command, so the flag checked below can come
    // from nothing but that move.
    up.room(room::kDungeonHallway).open(state::dungeon::kStairDoor);
    visit(up, room::kDungeonHallway, "u\n");
    EXPECT_EQ(up.roomNumber, room::kSecondFloorNorthHallway);
    EXPECT_EQ(up.room(room::kDungeonHallway).flag(state::dungeon::kCellPassable), 1);
    // The second visit uses the same world, so it sees the flag set by the first. The entry text
    // still shows the key on its hook, which proves that the way south opened without it.
    std::vector<Exchange> back = {{"s", text({"You return to the prison cell."})}};
    EXPECT_TRUE(followsScript(
        visit(up, room::kDungeonHallway, inputOf(back)).output, hallwayWithKey(), back));
    EXPECT_EQ(up.roomNumber, room::kDungeonCell);
}

TEST(DungeonHallway, ComingDownFromAboveOpensTheStairDoorOnTheWayUp) {
    // Each command gets a new World. With a shared one, the door opened by "north" would still be
    // open for "up" and the second pass would prove nothing.
    for (const char* command : {"north", "up"}) {
        World w(kSpirit);
        w.room(room::kDungeonHallway).setCameFrom(room::kSecondFloorNorthHallway);
        std::vector<Exchange> script = {
            {command, text({"You leave the dungeon and ascend the stairs."})}};
        Session s = visit(w, room::kDungeonHallway, inputOf(script));
        EXPECT_TRUE(followsScript(s.output, hallwayWithKey(), script)) << command;
        EXPECT_EQ(w.roomNumber, room::kSecondFloorNorthHallway);
        EXPECT_EQ(w.room(room::kSecondFloorNorthHallway).cameFrom(), room::kDungeonHallway);
        EXPECT_EQ(w.room(room::kDungeonHallway).isClosed(state::dungeon::kStairDoor), 0);
        // Here "up" leaves the flag at 0 just as "north" does, unlike the "u" through an opened
        // door in the previous test. The earlier room decides which of the two happens.
        EXPECT_EQ(w.room(room::kDungeonHallway).flag(state::dungeon::kCellPassable), 0) << command;
    }
}

TEST(DungeonHallway, LookingAround) {
    World w(kSpirit);
    // The star is the pattern's wildcard, not just the game's bullet: the line must end with the
    // rest of this text, including its two leading spaces, and have at least one character before
    // it.
    const std::string keyNote = "*  There is an iron key hanging next to the door.";
    std::vector<Exchange> script = {
        {"look prisons", any(4)},
        {"look at the cells", any(4)},
        {"look doors", any(2) + text({keyNote})},
        {"look iron", text({"It is an old, worn key hanging next to the door."})},
        {"look wall",
         text({"The walls are moist from the water trickling down from the",
               "crack in the ceiling."})},
        {"look walls",
         text({"The walls are moist from the water trickling down from the",
               "crack in the ceiling."})},
        {"look water", any(4)},
        {"look", hallwayWithKey()},
        {"look room", hallwayWithKey()},
        {"look ceiling", hallwayWithKey()},
        {"take key",
         text({"You take the key from its hook off the wall and put it in",
               "one of your pockets."})},
        {"look door", any(3)},
        {"look", hallway()},
    };
    Session s = visit(w, room::kDungeonHallway, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, hallwayWithKey(), script));
    std::vector<std::string> r = replies(s.output);
    // The script has 13 commands, so 15 pieces are expected: the entry text, 13 replies and an
    // empty piece after the last prompt. That makes r[12] the answer to the twelfth command, the
    // "look door" after the key was taken, and the check must stop the test before indexing if the
    // count is off.
    ASSERT_EQ(r.size(), script.size() + 2);
    EXPECT_EQ(countOf(r[12], "iron key"), 0) << r[12];
}

// The number of lines tells a find from an empty search: five when the dispenser turns up, four
// when the floor is searched after that. "take pez" comes before the find, so it is refused.
TEST(DungeonHallway, SearchingFindsThePezDispenserOnce) {
    World w(kSorcery);
    std::vector<Exchange> script = {
        {"search cobwebs", any(3)},  // only the misspelling reaches the cobwebs
        {"search", any(3)},
        {"search room",
         text({"You find nothing in the room except some cobwebs on the ", "dusty floor"})},
        {"take pez", text({"You see no pez here.  Try looking at Salvation Army instead."})},
        {"search comwebs", any(5)},
        {"search floor", any(4)},
        {"search the ground", any(4)},
        {"get", text({"You see no  here.  Try looking at Salvation Army instead."})},
    };
    Session s = visit(w, room::kDungeonHallway, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, hallway(), script));
    // One, although the floor was searched twice more after the find. The dispenser goes straight
    // to the player and never stays in the room.
    EXPECT_EQ(w.player.hasItem("Pez dispenser"), 1);
    EXPECT_EQ(w.room(room::kDungeonHallway).hasItem("Pez dispenser"), 0);

    // A fresh world shows that searching the floor can make the find too; in the script above
    // "comwebs" had already used it up.
    World floor(kSorcery);
    std::vector<Exchange> first = {{"search floor", any(5)}};
    EXPECT_TRUE(followsScript(
        visit(floor, room::kDungeonHallway, inputOf(first)).output, hallway(), first));
    EXPECT_EQ(floor.player.hasItem("Pez dispenser"), 1);
}

// The single flask is exchanged for a full one by the first command, so the same request fails the
// second time. The flask of water does not count as a container.
TEST(DungeonHallway, WaterNeedsAnEmptyFlask) {
    const Pattern noContainer =
        text({"You don't have a suitable container in which to hold the the", "the water."});
    World w(kElementalism);
    w.player.addItem("empty flask", 1);
    std::vector<Exchange> script = {
        {"take water",
         text({"Using your empty flask, you collect some of the putrid water",
               "trickling down the walls."})},
        {"get the water", noContainer},
    };
    Session s = visit(w, room::kDungeonHallway, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, hallway(), script));
    EXPECT_EQ(w.player.hasItem("empty flask"), 0);
    EXPECT_EQ(w.player.hasItem("flask of water"), 1);
}

TEST(DungeonHallway, DirectionsAndWordsItDoesNotKnow) {
    World w(kSorcery);
    w.player.addItem("stone", 1);
    std::vector<Exchange> script = {
        {"west", text({"You can't go in that direction."})},
        {"w", text({"You can't go in that direction."})},
        {"east", any(3)},
        {"e", any(3)},
        {"cast illuminate", kNoSense},
        {"drop stone", kNoSense},
        {"talk to guard", kNoSense},
        {"close", kNothing},
    };
    Session s = visit(w, room::kDungeonHallway, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, hallway(), script));
    // Essence still at 50 and the stone still in the pack show that the refused "cast" and "drop"
    // had no effect behind their messages.
    EXPECT_EQ(w.player.essence(), 50);
    EXPECT_EQ(w.player.hasItem("stone"), 1);
    EXPECT_EQ(w.room(room::kDungeonHallway).hasItem("stone"), 0);
}

// ---------------------------------------------------------------------------------------
// The tunnel

TEST(DungeonTunnel, OnlyUpAndDownLeadAnywhere) {
    World w(kThoughtcraft);
    w.player.addItem("stone", 1);
    const Pattern upOrDown =
        text({"You can't go in that direction.  You can either go up or down."});
    std::vector<Exchange> script = {
        {"north", upOrDown},
        {"e", upOrDown},
        {"s", upOrDown},
        {"west", upOrDown},
        {"look", tunnelRoom()},
        {"look up", tunnelRoom()},
        {"cast illuminate", text({"You are not in the position to cast spells right now."})},
        {"cast", text({"You are not in the position to cast spells right now."})},
        {"drop stone", text({"Eh?"})},
        {"jump", text({"Eh?"})},
    };
    Session s = visit(w, room::kTunnel, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, tunnelRoom(), script));
    EXPECT_EQ(w.player.essence(), 50);
    EXPECT_EQ(w.player.life(), 35);
    EXPECT_EQ(w.player.hasItem("stone"), 1);
}

TEST(DungeonTunnel, DownReturnsToTheCellWithWordsForWhereTheWytchCameFrom) {
    struct Case {
        int cameFrom;
        const char* reply;
    };
    for (Case c : {Case{room::kDungeonCell, "You shuffle backwards and return to the prison."},
                   Case{room::kRuins, "You burrow downwards and enter the prison cell."}}) {
        World w(kSpirit);
        // The light is switched on so that the cell answers with its lit description; a dark cell
        // would print a title and more lines, and the pattern would fail.
        w.room(room::kDungeonCell).setFlag(state::dungeon::kLight, 1);
        w.room(room::kTunnel).setCameFrom(c.cameFrom);
        // Eleven lines in all: five for the crawl, one that depends on the earlier room, and five
        // for the lit cell.
        std::vector<Exchange> script = {{"d", kCrawl + text({c.reply}) + litCell()}};
        Session s = w.play(room::kTunnel, inputOf(script));
        EXPECT_TRUE(followsScript(s.output, tunnelRoom(), script));
        EXPECT_EQ(w.roomNumber, room::kDungeonCell);
        EXPECT_EQ(w.room(room::kDungeonCell).cameFrom(), room::kTunnel);
        EXPECT_EQ(w.player.life(), 34);
    }
}

TEST(DungeonTunnel, UpMovesTheStoneOffTheRuinsHoleAndLeavesItsCameFrom) {
    World w(kThoughtcraft);
    // The value differs from the tunnel on purpose. If the climb overwrote it, the check at the
    // end would see the change.
    w.room(room::kRuins).setCameFrom(room::kSouthOfRuins);
    std::vector<Exchange> script = {{"up", kCrawl + any(3)}};
    Session s = visit(w, room::kTunnel, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, tunnelRoom(), script));
    EXPECT_EQ(w.roomNumber, room::kRuins);
    // 0 means that the stone no longer covers the hole; it is 1 while the hole is blocked.
    EXPECT_EQ(w.room(room::kRuins).getMisc(state::outside::kRuinsHole), 0);
    EXPECT_EQ(w.room(room::kRuins).cameFrom(), room::kSouthOfRuins);
    EXPECT_EQ(w.player.life(), 34);
}

}  // namespace
}  // namespace ts::test
