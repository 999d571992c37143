// The south hallways: cooling on entry to room 8, the stairs between rooms 8 and 9, the
// library sign, and the double doors of room 9 that ask for the Great Being's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/room_state.h"
#include "model/spells.h"
#include "session.h"

namespace ts::test {
namespace {

// The prompt starts with its own line break, and typed input does not show in the captured output.
// A command without a reply therefore appears as two of these in a row.
const std::string kPrompt = "\n> ";
// The space at the end of the title is part of the expected output, which is compared exactly; the
// title of room 9 has none.
const std::string kRoom8Description =
    lines({"2nd floor - south hallway ",
           "",
           "You stand in a corridor running east to west, at the bottom of",
           "a flight of stairs that lead up to the first floor.  To the",
           "north is a door with a sign hanging over it."});
const std::string kRoom9Description =
    lines({"1st floor - south hallway",
           "",
           "You stand in a corridor running east to west, at the top of a",
           "flight of stairs that lead down to the second floor.  To the",
           "north stands a set of large double doors."});
const std::string kCooled = "Your boiling water has cooled off.\n";

// Answers the number of units held under exactly this name, or 0 when the inventory has no such
// entry, so a test can compare counts without checking first whether the item is there.
int countIn(const ItemList& list, std::string_view name) {
    for (const ItemNode& node : list.entries()) {
        if (node.name == name) return node.count;
    }
    return 0;
}

TEST(SouthHallway2, BoilingWaterFromTheWestHallwayCoolsOnEntry) {
    struct Case {
        int cameFrom;
        int boiling;
        bool cools;
    };
    const Case cases[] = {
        {room::kSecondFloorWestHallway, 1, true},
        {room::kSecondFloorWestHallway, 2, true},  // only one unit cools per entry
        {room::kSecondFloorWestHallway, 0, false},
        {room::kLibrary, 1, false},
        {room::kSecondFloorEastHallway, 1, false},
        {room::kFirstFloorSouthHallway, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from room " + std::to_string(c.cameFrom) + " with " +
                     std::to_string(c.boiling) + " boiling water");
        World w(kElementalism);
        w.room(room::kSecondFloorSouthHallway).setCameFrom(c.cameFrom);
        if (c.boiling > 0) w.player.addItem("boiling water", c.boiling);
        // Looking at the room again neither cools nor rolls for an encounter.
        Session s = w.play(room::kSecondFloorSouthHallway, "look room\n", plan::noMonster());
        EXPECT_EQ(
            s.output,
            (c.cools ? kCooled : "") + kRoom8Description + kPrompt + kRoom8Description + kPrompt);
        const int cooled = c.cools ? 1 : 0;
        EXPECT_EQ(countIn(w.player.inventory(), "boiling water"), c.boiling - cooled);
        EXPECT_EQ(countIn(w.player.inventory(), "flask of water"), cooled);
    }
}

TEST(SouthHallways, StairsLeadBetweenTheTwoFloors) {
    World w(kSorcery);
    w.room(room::kSecondFloorSouthHallway).setCameFrom(room::kSecondFloorWestHallway);
    // Boiling water keeps its heat on the stairs: only arrivals from room 4 cool it.
    w.player.addItem("boiling water", 1);
    Session s =
        w.play(room::kSecondFloorSouthHallway, "d\nsouth\nu\ndown\nup\ns\n", plan::noMonsters(5));
    EXPECT_EQ(s.output,
              kCooled + kRoom8Description + kPrompt + kPrompt +
                  lines({"You ascend the stairs to the dungeon."}) + kRoom9Description + kPrompt +
                  kPrompt + lines({"You descend the stairs to the second floor of the temple."}) +
                  kRoom8Description + kPrompt +
                  lines({"You ascend the stairs to the first floor of the temple."}) +
                  kRoom9Description + kPrompt +
                  lines({"You descend the stairs to the lower level."}) + kRoom8Description +
                  kPrompt);
    EXPECT_EQ(w.roomNumber, room::kSecondFloorSouthHallway);
    EXPECT_EQ(w.room(room::kSecondFloorSouthHallway).cameFrom(), room::kFirstFloorSouthHallway);
    EXPECT_EQ(w.room(room::kFirstFloorSouthHallway).cameFrom(), room::kSecondFloorSouthHallway);
    EXPECT_EQ(w.player.hasItem("flask of water"), 1);
}

TEST(SouthHallways, EveryWayOutHasItsLineAndMarksWhereTheWytchCameFrom) {
    struct Case {
        int from;
        std::string command;
        std::string departure;  // the departure text, a blank line included
        int to;
        std::string arrivalTitle;
        bool arrivalRolls;  // the destination is a hallway
    };
    const Case cases[] = {
        {room::kSecondFloorSouthHallway,
         "n",
         lines({"You open the door and enter the room."}),
         room::kLibrary,
         "Library",
         false},
        {room::kSecondFloorSouthHallway,
         "east",
         lines({"You walk down the hallway to the east.", ""}),
         room::kSecondFloorEastHallway,
         "2nd floor - east hallway",
         true},
        {room::kSecondFloorSouthHallway,
         "w",
         lines({"You walk down the hallway to the west.", ""}),
         room::kSecondFloorWestHallway,
         "2nd floor - west hallway",
         true},
        {room::kSecondFloorSouthHallway,
         "s",
         lines({"You ascend the stairs to the dungeon."}),
         room::kFirstFloorSouthHallway,
         "1st floor - south hallway",
         true},
        {room::kFirstFloorSouthHallway,
         "e",
         lines({"You walk down the hallway to the east."}),
         room::kFirstFloorEastHallway,
         "1st floor - east hallway ",
         true},
        {room::kFirstFloorSouthHallway,
         "west",
         lines({"You walk down the hallway to the west.", ""}),
         room::kFirstFloorWestHallway,
         "1st floor - west hallway",
         true},
        {room::kFirstFloorSouthHallway,
         "d",
         lines({"You descend the stairs to the second floor of the temple."}),
         room::kSecondFloorSouthHallway,
         "2nd floor - south hallway ",
         true},
        {room::kFirstFloorSouthHallway,
         "n",
         lines({"Taking a deep breath, you walk through the double doors."}),
         room::kCeremonialCentre,
         "Center of Ceremonial Room",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.from) + ": " + c.command);
        World w(kSorcery);
        w.room(room::kFirstFloorSouthHallway).unlock(state::south_hallways::kDoubleDoors);
        w.room(room::kFirstFloorSouthHallway).open(state::south_hallways::kDoubleDoors);
        w.room(c.to).setCameFrom(-1);
        Session s = w.play(c.from, c.command + "\n", plan::noMonsters(c.arrivalRolls ? 2 : 1));
        const std::string& description =
            c.from == room::kSecondFloorSouthHallway ? kRoom8Description : kRoom9Description;
        EXPECT_EQ(s.output.rfind(description + kPrompt + c.departure + c.arrivalTitle + "\n", 0),
                  0u)
            << s.output;
        EXPECT_EQ(w.roomNumber, c.to);
        EXPECT_EQ(w.room(c.to).cameFrom(), c.from);
    }
}

const std::string kStrangeSign =
    lines({"The sign is covered in a strange script that is unfamiliar",
           "to you.  You stare at it a while longer, but you cannot make",
           "out what it says."});
const std::string kLibrarySign = lines({"With the aid of your Translate spell, you are able to",
                                        "read the sign.  It says 'LIBRARY'."});
const std::string kTranslateCast = lines({"You cast the Translate spell.  You now have the",
                                          "ability to read strange and foreign languages."});

TEST(SouthHallway2, SignIsReadableOnlyOnceTranslateHasBeenCast) {
    World sorcery(knowing(spell::kTranslate));
    Session s = sorcery.play(room::kSecondFloorSouthHallway,
                             "look sign\nread book\ncast translate\nread sign\nlook sign\n",
                             plan::noMonster());
    EXPECT_EQ(s.output,
              kRoom8Description + kPrompt + kStrangeSign + kPrompt + kPrompt + kTranslateCast +
                  kPrompt + kLibrarySign + kPrompt + kLibrarySign + kPrompt);

    // Without the spell at all, the spell query's own empty line comes first.
    World thoughtcraft(kThoughtcraft);
    EXPECT_EQ(
        thoughtcraft.play(room::kSecondFloorSouthHallway, "read sign\n", plan::noMonster()).output,
        kRoom8Description + kPrompt + "\n" + kStrangeSign + kPrompt);
}

TEST(SouthHallway2, LooksAndTheRoomAgain) {
    World w(kSorcery);
    Session s = w.play(room::kSecondFloorSouthHallway,
                       "look hall\nlook doors\nlook\nlook stairs\n",
                       plan::noMonster());
    EXPECT_EQ(s.output,
              kRoom8Description + kPrompt +
                  lines({"It is a fairly ordinary and dull, stone corridor running",
                         "in an east to west direction."}) +
                  kPrompt +
                  lines({"It is a plain wooden door which looks nothing out of the",
                         "ordinary.  You test the handle and find that the door is",
                         "unlocked."}) +
                  kPrompt + kRoom8Description + kPrompt + kRoom8Description + kPrompt);
}

TEST(SouthHallways, SpellRepliesDifferBetweenTheFloors) {
    const std::string noUse =
        lines({"While there is no use for your spell here, you do", "get in some practice."});
    struct Case {
        int room;
        int circle;
        std::string command;
        std::string reply;
    };
    const Case cases[] = {
        {room::kSecondFloorSouthHallway,
         kThoughtcraft,
         "cast history",
         lines({"You sense nothing inherently strange about this place."})},
        {room::kSecondFloorSouthHallway,
         kThoughtcraft,
         "cast sense",
         lines({"You sense nothing inherently strange about this place."})},
        {room::kSecondFloorSouthHallway, knowing(spell::kMentalKey), "cast mental key", noUse},
        {room::kFirstFloorSouthHallway, knowing(spell::kHistory), "cast history", noUse},
        {room::kFirstFloorSouthHallway,
         kThoughtcraft,
         "cast sense",
         lines({"You Sense a great deal of latent energies radiating from", "the double doors."})},
        {room::kFirstFloorSouthHallway,
         knowing(spell::kTranslate),
         "cast translate",
         kTranslateCast},
        {room::kFirstFloorSouthHallway,
         kSorcery,
         "cast aura",
         lines({"You don't know that spell."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room) + ": " + c.command);
        World w(c.circle);
        Session s = w.play(c.room, c.command + "\n", plan::noMonster());
        const std::string& description =
            c.room == room::kSecondFloorSouthHallway ? kRoom8Description : kRoom9Description;
        EXPECT_EQ(s.output, description + kPrompt + c.reply + kPrompt);
    }
}

// The question's last line already ends in a line break, so the answer prompt follows as a bare ">
// ". Using kPrompt here would expect an extra blank line.
const std::string kQuestion =
    lines({"A voice intones inside your head: 'What is the name of The", "Great Being?'"}) + "> ";
const std::string kRightName = lines({"The voice again intones: 'You are correct, Believer.'",
                                      "The door then swings open by itself."});
// This ends in the middle of a sentence that kLose5 or kLose2 completes. It is kept apart because
// the spell query's empty line falls between the two when Psychic Block is not known.
const std::string kShriek = "A piercing shriek runs through your mind.  The Psychic ";
const std::string kLose5 = lines({"Blast has caused you to lose 5 Life Points."});
const std::string kLose2 = lines({"Blast has caused you to lose only 2 Life Points.",
                                  "You are thankful your Psychic Block spell helped to",
                                  "reduce some of the force of the attack."});

TEST(SouthHallway1, DoubleDoorsOpenForTheNameAsTyped) {
    struct Case {
        std::string answer;
        bool right;
    };
    const Case cases[] = {
        {"oruvane\n", true},
        {"Oruvane\n", true},
        // Blank lines are passed over and the rest of the answer's line is dropped.
        {"\n   \n  Oruvane look doors\n", true},
        {"ORUVANE\n", false},
        {"oRuvane\n", false},
        {"Oruvane's\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        World w(kSorcery);
        Session s =
            w.play(room::kFirstFloorSouthHallway, "open door\n" + c.answer, plan::noMonster());
        // Sorcery does not know Psychic Block, so the spell query prints its empty line.
        EXPECT_EQ(s.output,
                  kRoom9Description + kPrompt + kQuestion +
                      (c.right ? kRightName : kShriek + "\n" + kLose5) + kPrompt);
        EXPECT_EQ(
            w.room(room::kFirstFloorSouthHallway).isLocked(state::south_hallways::kDoubleDoors),
            c.right ? 0 : 1);
        EXPECT_EQ(
            w.room(room::kFirstFloorSouthHallway).isClosed(state::south_hallways::kDoubleDoors),
            c.right ? 0 : 1);
        EXPECT_EQ(w.player.life(), c.right ? 35 : 30);
    }
}

TEST(SouthHallway1, DoorsRefuseUntilOpenedAndAskAgainAfterwards) {
    World w(kSorcery);
    Session s = w.play(room::kFirstFloorSouthHallway,
                       "north\nlook door\nopen the doors\nOruvane\nlook doors\nopen doors\n"
                       "ORUVANE\nopen chest\n",
                       plan::noMonster());
    EXPECT_EQ(
        s.output,
        kRoom9Description + kPrompt +
            lines(
                {"You will have to open the door first before you can go", "in that direction."}) +
            kPrompt +
            lines({"There are a large set of closed double doors in front of you",
                   "with a large insignia is engraved into the door."}) +
            kPrompt + kQuestion + kRightName + kPrompt +
            lines({"There are a large set of double doors swung open wide in", "front of you."}) +
            kPrompt + kQuestion + kShriek + "\n" + kLose5 + kPrompt + kPrompt);
    EXPECT_EQ(w.roomNumber, room::kFirstFloorSouthHallway);
    EXPECT_EQ(w.room(room::kFirstFloorSouthHallway).isLocked(state::south_hallways::kDoubleDoors),
              0);
    EXPECT_EQ(w.player.life(), 30);
}

TEST(SouthHallway1, PsychicBlastCostsLessOnlyWithAnActivePsychicBlock) {
    struct Case {
        std::string name;
        bool knows;
        bool cast;
        std::string blast;
        int lifeAfter;
    };
    const Case cases[] = {
        {"not known", false, false, kShriek + "\n" + kLose5, 30},
        {"known, never cast", true, false, kShriek + kLose5, 30},
        {"cast", true, true, kShriek + kLose2, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w(kThoughtcraft);
        if (c.knows) w.player.learnSpell(spell::kPsychicBlock);
        const std::string input =
            std::string(c.cast ? "cast psychic block\n" : "") + "open doors\nOruvane!\n";
        Session s = w.play(room::kFirstFloorSouthHallway, input, plan::noMonster());
        const std::string castReply =
            c.cast ? lines({"Your spell prepares you to block off any psychic attacks."}) + kPrompt
                   : "";
        EXPECT_EQ(s.output,
                  kRoom9Description + kPrompt + castReply + kQuestion + c.blast + kPrompt);
        EXPECT_EQ(w.player.life(), c.lifeAfter);
    }
}

TEST(SouthHallway1, WrongNameKillsWhenTheBlastTakesTheLastLifePoints) {
    struct Case {
        int life;
        bool block;
        bool dies;
    };
    const Case cases[] = {{5, false, true}, {6, false, false}, {2, true, true}, {3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("life " + std::to_string(c.life) + (c.block ? " with" : " without") +
                     " Psychic Block");
        World w(kThoughtcraft);
        w.player.learnSpell(spell::kPsychicBlock);
        if (c.block) {
            int cast = 0;
            w.player.castSpell("psychic block", cast);
            ASSERT_EQ(cast, 1);
        }
        w.player.changeLife(c.life - w.player.life());
        Session s =
            w.play(room::kFirstFloorSouthHallway, "open door\noruvan\n\nlook\n", plan::noMonster());
        EXPECT_EQ(s.status, 0);
        const std::string blast = kQuestion + kShriek + (c.block ? kLose2 : kLose5);
        if (c.dies) {
            EXPECT_EQ(s.output,
                      kRoom9Description + kPrompt + blast +
                          lines({"",
                                 "You are dead.  Thank you for playing Thoughtsmith. ",
                                 "",
                                 "Press ENTER to exit."}));
            EXPECT_LE(w.player.life(), 0);
        } else {
            EXPECT_EQ(s.output,
                      kRoom9Description + kPrompt + blast + kPrompt + kPrompt + kRoom9Description +
                          kPrompt);
            EXPECT_EQ(w.player.life(), 1);
        }
    }
}

TEST(SouthHallway1, InsigniaIsNamedOnlyAfterTheHistoryBook) {
    for (bool bookRead : {false, true}) {
        SCOPED_TRACE(bookRead ? "book read" : "book not read");
        World w(kSorcery);
        w.room(room::kLibrary).setFlag(state::library::kBookRead, bookRead ? 1 : 0);
        Session s = w.play(
            room::kFirstFloorSouthHallway, "look symbol\nlook insignia\n", plan::noMonster());
        const std::string reply =
            bookRead ? lines({"This strange Q-shaped symbol is the symbol of Oruvane."})
                     : lines({"This is the same strange symbol you've seen in other",
                              "parts of the temple."});
        EXPECT_EQ(s.output, kRoom9Description + kPrompt + reply + kPrompt + reply + kPrompt);
    }
}

TEST(SouthHallway1, UnknownCommandsGetNoReply) {
    World w(kSorcery);
    Session s = w.play(room::kFirstFloorSouthHallway,
                       "up\nunlock door\nread sign\nopen chest\ndrop stone\n",
                       plan::noMonster());
    EXPECT_EQ(s.output,
              kRoom9Description + kPrompt + kPrompt + kPrompt + kPrompt + kPrompt +
                  lines({"You have nothing to drop."}) + kPrompt);
    EXPECT_EQ(w.roomNumber, room::kFirstFloorSouthHallway);
}

}  // namespace
}  // namespace ts::test
