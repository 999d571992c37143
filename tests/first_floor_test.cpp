// The first floor's west and east hallways and the two prayer rooms behind them.
#include <string>
#include <string_view>
#include <vector>

#include "model/room_state.h"
#include "session.h"

namespace ts::test {
namespace {

const std::string kChill = lines({"",
                                  "As soon as you step into this room, a shiver bolts down your",
                                  "spine due to the chill and evil emanating from this room."});
const std::string kAura = lines({"",
                                 "Even without a Sense spell, you can detect an aura of great",
                                 "goodness and peace permeating the room."});

TEST(FirstFloor, WalkingIntoTheDarkPrayerRoomAndBackCostsOneLife) {
    World w(kSorcery);
    Session s = w.play(room::kFirstFloorWestHallway, "west\neast\n", plan::noMonsters(2));
    EXPECT_EQ(w.player.life(), 34);
    EXPECT_EQ(w.roomNumber, room::kFirstFloorWestHallway);
    EXPECT_EQ(w.room(room::kVorhaddinPrayerRoom).cameFrom(), room::kFirstFloorWestHallway);
    EXPECT_EQ(w.room(room::kFirstFloorWestHallway).cameFrom(), room::kVorhaddinPrayerRoom);
    EXPECT_TRUE(inOrder(s.output,
                        {"You push aside the curtain and slip inside the alcove.\n" + kChill +
                             "Vorhaddin prayer room\n",
                         "You leave the prayer room.\n1st floor - west hallway\n"}));
}

TEST(FirstFloor, WalkingIntoTheLightPrayerRoomAndBackGivesOneLifeUpToTheMaximum) {
    struct Case {
        int lifeLost;
        int lifeAfter;
    };
    for (Case c : {Case{5, 31}, Case{0, 35}}) {
        World w(kSorcery);
        w.player.changeLife(-c.lifeLost);
        Session s = w.play(room::kFirstFloorEastHallway, "east\nwest\n", plan::noMonsters(2));
        EXPECT_EQ(w.player.life(), c.lifeAfter) << "after losing " << c.lifeLost;
        EXPECT_EQ(w.roomNumber, room::kFirstFloorEastHallway);
        EXPECT_EQ(w.room(room::kSelenthePrayerRoom).cameFrom(), room::kFirstFloorEastHallway);
        EXPECT_TRUE(inOrder(s.output,
                            {"You push aside the curtain and slip inside the alcove.\n" + kAura +
                                 "Selenthe prayer room\n",
                             "You leave the prayer room.\n1st floor - east hallway \n"}));
    }
}

TEST(FirstFloor, EnteringTheDarkPrayerRoomWithOneLifeDiesBeforeItsDescription) {
    World w(kSorcery);
    w.player.changeLife(-34);
    Session s = w.play(room::kVorhaddinPrayerRoom, "\n");
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.output,
              kChill + lines({"",
                              "You are dead.  Thank you for playing Thoughtsmith. ",
                              "",
                              "Press ENTER to exit."}));
}

TEST(FirstFloor, PrayingToSelentheHealsAndRaisesEssenceWithoutLimit) {
    World w(kSorcery);
    Session s = w.play(room::kSelenthePrayerRoom, "pray\nkneel\n");
    EXPECT_EQ(w.player.life(), 35);
    EXPECT_EQ(w.player.essence(), 52);
    std::vector<std::string> r = commandReplies(s.output);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(lineCount(r[0]), 3);
    EXPECT_EQ(r[0], r[1]);

    World hurt(kSorcery);
    hurt.player.changeLife(-10);
    hurt.play(room::kSelenthePrayerRoom, "pray\n");
    EXPECT_EQ(hurt.player.life(), 25 + 1 + 5);
}

TEST(FirstFloor, PrayingToVorhaddinChangesNothing) {
    World w(kSorcery);
    Session s = w.play(room::kVorhaddinPrayerRoom, "kneel\n");
    EXPECT_EQ(commandReplies(s.output)[0],
              lines({"You shudder to think of paying any homage to such a vile",
                     "Immortal such as Vorhaddin."}));
    EXPECT_EQ(w.player.life(), 34);  // the entry's chill only
    EXPECT_EQ(w.player.essence(), 50);
}

struct Relic {
    int room;
    std::string relic;
    int lookLines;  // the look at the relic while it lies there
    std::string taken;
    std::string missingLook;
    std::string missingTake;
    std::string bareAltar;
};

const Relic kRelics[] = {
    {room::kVorhaddinPrayerRoom,
     "amulet",
     4,
     "You pick up the amulet and slip it over your neck.\n",
     "You don't see an amulet here.\n",
     "You don't see any amulet here.\n",
     lines({"The altar has a cloth draped over it, embossed with the",
            "symbol of Vorhaddin, the Dark Immortal."})},
    {room::kSelenthePrayerRoom,
     "candle",
     3,
     "You pick up the candle and put it into your pack.\n",
     "You don't see a candle here.\n",
     "You don't see any candle here.\n",
     lines({"The altar has a cloth draped over it, embossed with the",
            "symbol of Selenthe, the Immortal of Light."})},
};

TEST(FirstFloor, TheRelicsAreTakenFromTheAltarsAndTheLooksFollow) {
    for (const Relic& c : kRelics) {
        SCOPED_TRACE(c.relic);
        World w(kSorcery);
        const std::string& x = c.relic;
        Session s =
            w.play(c.room,
                   "look " + x + "\nlook silver " + x + "\nlook altar\ntake old " + x +
                       "\nlook altar\nlook " + x + "\nlook silver " + x + "\ntake " + x + "\n");
        std::vector<std::string> r = commandReplies(s.output);
        ASSERT_EQ(r.size(), 9u);
        EXPECT_EQ(lineCount(r[0]), c.lookLines);
        EXPECT_EQ(r[1], r[0]);
        EXPECT_EQ(lineCount(r[2]), 3);  // the altar with the relic on it
        EXPECT_EQ(r[3], c.taken);
        EXPECT_EQ(r[4], c.bareAltar);
        EXPECT_EQ(r[5], c.missingLook);
        EXPECT_EQ(r[6], c.missingLook);
        EXPECT_EQ(r[7], c.missingTake);
        EXPECT_EQ(w.player.hasItem(x), 1);
        EXPECT_EQ(w.room(c.room).hasItem(x), 0);

        // Dropped back, it lies on the altar again.
        s = w.play(c.room, "drop " + x + "\nlook altar\n");
        r = commandReplies(s.output);
        EXPECT_EQ(r[0], "");
        EXPECT_EQ(lineCount(r[1]), 3);
        EXPECT_NE(r[1], c.bareAltar);
        EXPECT_EQ(w.player.hasItem(x), 0);
    }
}

TEST(FirstFloor, TheTapestryNamesOruvaneOnlyOnceTheHistoryBookIsRead) {
    const std::string unread = lines({"The tapestry bears a large complex Q-shaped symbol on it.",
                                      "You wonder about the significance of it in this room."});
    const std::string read = lines({"The long tapestry is fairly simple except for the complex",
                                    "Q-design which you recognize as the symbol of Oruvane."});
    for (int room : {room::kVorhaddinPrayerRoom, room::kSelenthePrayerRoom}) {
        for (int bookRead : {0, 1}) {
            World w(kSorcery);
            w.room(room::kLibrary).setFlag(state::library::kBookRead, bookRead);
            std::vector<std::string> r =
                commandReplies(w.play(room, "look tapestry\nlook wall\n").output);
            EXPECT_EQ(r[0], bookRead ? read : unread) << "room " << room << ", book " << bookRead;
            EXPECT_EQ(r[1], r[0]);
        }
    }
}

// Single commands with fixed one- or two-line answers, including the word-3 forms and the
// commands that get no reply at all.
TEST(FirstFloor, PrayerRoomAnswers) {
    struct Case {
        int room;
        std::string command;
        std::string reply;
        int circle = kSorcery;
    };
    const std::string pushAltar =
        lines({"You put your weight and strength behind pushing the altar",
               "but nothing happens.  The altar hasn't budged at all."});
    const Case cases[] = {
        {room::kVorhaddinPrayerRoom, "move old altar", pushAltar},
        {room::kSelenthePrayerRoom, "move altar", pushAltar},
        {room::kVorhaddinPrayerRoom, "move amulet", "How about just taking it instead?\n"},
        {room::kSelenthePrayerRoom, "move candle", "How about just taking it instead?\n"},
        {room::kVorhaddinPrayerRoom, "move", ""},
        {room::kVorhaddinPrayerRoom,
         "move the candelabras",
         "You will get no use from moving the candelabras.\n"},
        {room::kSelenthePrayerRoom, "move cloth", "You don't need to move the cloth.\n"},
        {room::kVorhaddinPrayerRoom,
         "take cloth",
         lines({"You don't seen any real reason to carry around the cloth, so",
                "you decide against taking it with you."})},
        {room::kSelenthePrayerRoom, "get candelabra", "You don't need a candelabra.\n"},
        {room::kSelenthePrayerRoom,
         "take tapestry",
         lines({"You don't have the space in your backpack to carry that",
                "tapestry around with you."})},
        {room::kVorhaddinPrayerRoom, "take", "What are you trying to get?\n"},
        {room::kSelenthePrayerRoom,
         "light candle",
         lines({"While that is a good idea, you feel that this isn't exactly",
                "the proper time or place to light the candle."})},
        {room::kSelenthePrayerRoom, "light torch", ""},
        {room::kVorhaddinPrayerRoom,
         "look candelabras",
         "Two lit candelabras stand on each side of the altar.\n"},
        {room::kVorhaddinPrayerRoom, "stand", "You are already standing!\n"},
        {room::kSelenthePrayerRoom, "stand", "You are already standing!\n"},
        {room::kVorhaddinPrayerRoom,
         "pray",
         lines({"You shudder to think of paying any homage to such a vile",
                "Immortal such as Vorhaddin."})},
        {room::kSelenthePrayerRoom, "e", "You can't go in that direction.\n"},
        {room::kVorhaddinPrayerRoom, "s", "You can't go in that direction.\n"},
        {room::kSelenthePrayerRoom, "north", "You can't go in that direction.\n"},
        {room::kVorhaddinPrayerRoom, "west", "You can't go in that direction.\n"},
        {room::kVorhaddinPrayerRoom,
         "cast sense",
         "You sense a great deal of Evil coming from this room.\n"},
        {room::kSelenthePrayerRoom,
         "cast sense",
         "You sense a great deal of Goodness radiating from this room.\n"},
        {room::kVorhaddinPrayerRoom,
         "cast history",
         "You sense a great deal of Evil coming from this room.\n",
         kThoughtcraft},
        {room::kSelenthePrayerRoom,
         "cast history",
         "You sense a great deal of Goodness radiating from this room.\n",
         kThoughtcraft},
        {room::kSelenthePrayerRoom,
         "cast illuminate",
         lines({"While you got in some good practice, your spell wasn't",
                "necessarily useful here."})},
        {room::kVorhaddinPrayerRoom, "dance", ""},
        {room::kSelenthePrayerRoom, "dance", ""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(repliesWith(c.circle, c.room, c.command, c.reply));
    }
}

// The longer looks and jokes of the prayer rooms, by their number of lines.
TEST(FirstFloor, PrayerRoomPassagesKeepTheirLength) {
    struct Case {
        int room;
        std::string command;
        int lines;
    };
    const Case cases[] = {
        {room::kVorhaddinPrayerRoom, "look cloth", 3},
        {room::kSelenthePrayerRoom, "look cloth", 3},
        {room::kVorhaddinPrayerRoom, "look symbol", 4},
        {room::kSelenthePrayerRoom, "look symbols", 4},
        {room::kVorhaddinPrayerRoom, "take altar", 3},
        {room::kSelenthePrayerRoom, "get altar", 3},
        {room::kVorhaddinPrayerRoom, "move tapestry", 4},
        {room::kSelenthePrayerRoom, "move tapestry", 5},
    };
    for (const Case& c : cases) {
        World w(kSorcery);
        std::vector<std::string> r = commandReplies(w.play(c.room, c.command + "\n").output);
        EXPECT_EQ(lineCount(r[0]), c.lines) << "room " << c.room << ": " << c.command;
    }
    // The two rooms' cloths, symbols and tapestries are their own.
    World dark(kSorcery);
    World light(kSorcery);
    const std::string commands = "look cloth\nlook symbols\nmove tapestry\n";
    std::vector<std::string> d =
        commandReplies(dark.play(room::kVorhaddinPrayerRoom, commands).output);
    std::vector<std::string> l =
        commandReplies(light.play(room::kSelenthePrayerRoom, commands).output);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(d[i], l[i]) << i;
}

TEST(FirstFloor, LookingAtAPrayerRoomAgainRepeatsOnlyTheDescription) {
    for (int room : {room::kVorhaddinPrayerRoom, room::kSelenthePrayerRoom}) {
        World w(kSorcery);
        Session s = w.play(room, "look\nlook room\n");
        const std::string entry = entryText(s.output);
        const std::string& entered = room == room::kVorhaddinPrayerRoom ? kChill : kAura;
        ASSERT_EQ(entry.substr(0, entered.size()), entered);
        std::vector<std::string> r = commandReplies(s.output);
        EXPECT_EQ(r[0], entry.substr(entered.size())) << "room " << room;
        EXPECT_EQ(r[1], r[0]);
        EXPECT_EQ(w.player.life(), room == room::kVorhaddinPrayerRoom ? 34 : 35);
    }
}

TEST(FirstFloor, HallwayAnswers) {
    struct Case {
        int room;
        std::string command;
        std::string reply;
        int circle = kSorcery;
    };
    const std::string moveCurtain = lines({"You move the curtain and take a look behind it to see",
                                           "an altar in a small prayer room."});
    const Case cases[] = {
        {room::kFirstFloorWestHallway, "east", "You can't go in that direction.\n"},
        {room::kFirstFloorEastHallway, "w", "You can't go in that direction.\n"},
        {room::kFirstFloorWestHallway,
         "look curtain",
         "You see a heavy curtain covering the doorway.\n"},
        {room::kFirstFloorEastHallway,
         "look at the curtain",
         "You see a heavy curtain covering the doorway.\n"},
        {room::kFirstFloorWestHallway, "move curtain", moveCurtain},
        {room::kFirstFloorEastHallway, "move curtain", moveCurtain},
        {room::kFirstFloorWestHallway, "move door", ""},
        {room::kFirstFloorWestHallway, "go north", ""},
        {room::kFirstFloorWestHallway, "cast sense", ""},
        {room::kFirstFloorEastHallway,
         "cast sense",
         lines({"You Sense a great deal of Evil energy radiating from", "behind the curtain."})},
        {room::kFirstFloorEastHallway,
         "cast history",
         lines({"You Sense a great deal of Evil energy radiating from", "behind the curtain."}),
         kThoughtcraft},
        {room::kFirstFloorEastHallway,
         "cast translate",
         "You now have the ability to translate foreign languages.\n"},
        {room::kFirstFloorEastHallway,
         "cast illuminate",
         lines({"While that spell wasn't useful here, you did get in some", "good practice."})},
        {room::kFirstFloorEastHallway, "cast fly", "You don't know that spell.\n"},
        {room::kFirstFloorWestHallway, "dance", ""},
        {room::kFirstFloorEastHallway, "dance", ""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(repliesWith(c.circle, c.room, c.command, c.reply, plan::noMonster()));
    }
}

TEST(FirstFloor, HallwayCastsPayTheirCost) {
    World w(knowing(spell::kHistory));
    Session s =
        w.play(room::kFirstFloorWestHallway, "cast history\ncast mental key\n", plan::noMonster());
    EXPECT_EQ(w.player.essence(), 50 - 5 - 4);
    EXPECT_EQ(commandReplies(s.output)[1], "");
}

TEST(FirstFloor, TheWayUpIsAFourLineJokeInBothHallways) {
    for (int room : {room::kFirstFloorWestHallway, room::kFirstFloorEastHallway}) {
        World w(kSorcery);
        std::vector<std::string> r =
            commandReplies(w.play(room, "up\nu\n", plan::noMonster()).output);
        EXPECT_EQ(lineCount(r[0]), 4) << "room " << room;
        EXPECT_EQ(r[1], r[0]);
    }
}

// Looking again shows the description and makes no encounter roll (an unplanned draw
// would fail the test).
TEST(FirstFloor, LookingAtAHallwayAgainMakesNoEncounterRoll) {
    for (int room : {room::kFirstFloorWestHallway, room::kFirstFloorEastHallway}) {
        World w(kSorcery);
        Session s = w.play(room, "look\nlook hallway\n", plan::noMonster());
        std::vector<std::string> r = commandReplies(s.output);
        EXPECT_EQ(r[0], entryText(s.output)) << "room " << room;
        EXPECT_EQ(r[1], r[0]);
        EXPECT_EQ(lineCount(r[0]), 6);
    }
}

// North and south leave without a word: the next hallway's title follows at once.
TEST(FirstFloor, HallwayMoves) {
    struct Case {
        int room;
        std::string command;
        int to;
        std::string text;
    };
    const std::string alcove = "You push aside the curtain and slip inside the alcove.\n";
    const Case cases[] = {
        {room::kFirstFloorWestHallway,
         "north",
         room::kFirstFloorNorthHallway,
         "1st floor - north hallway\n"},
        {room::kFirstFloorEastHallway,
         "n",
         room::kFirstFloorNorthHallway,
         "1st floor - north hallway\n"},
        {room::kFirstFloorWestHallway,
         "s",
         room::kFirstFloorSouthHallway,
         "1st floor - south hallway\n"},
        {room::kFirstFloorEastHallway,
         "south",
         room::kFirstFloorSouthHallway,
         "1st floor - south hallway\n"},
        {room::kFirstFloorWestHallway, "w", room::kVorhaddinPrayerRoom, alcove + kChill},
        {room::kFirstFloorWestHallway, "go door", room::kVorhaddinPrayerRoom, alcove + kChill},
        {room::kFirstFloorWestHallway, "go doorway", room::kVorhaddinPrayerRoom, alcove + kChill},
        {room::kFirstFloorEastHallway, "e", room::kSelenthePrayerRoom, alcove + kAura},
        {room::kFirstFloorEastHallway, "go doorway", room::kSelenthePrayerRoom, alcove + kAura},
    };
    for (const Case& c : cases) {
        World w(kSorcery);
        // The north and south hallways make their own encounter rolls.
        std::vector<int> draws =
            c.to == room::kFirstFloorNorthHallway || c.to == room::kFirstFloorSouthHallway
                ? plan::noMonsters(2)
                : plan::noMonster();
        Session s = w.play(c.room, c.command + "\n", draws);
        EXPECT_EQ(w.room(c.to).cameFrom(), c.room) << c.command;
        EXPECT_EQ(commandReplies(s.output)[0].substr(0, c.text.size()), c.text)
            << "room " << c.room << ": " << c.command;
        EXPECT_EQ(w.roomNumber, c.to) << c.command;
    }
}

}  // namespace
}  // namespace ts::test
