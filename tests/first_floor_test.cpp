// The first floor's west and east hallways and the two prayer rooms behind them.
#include <string>
#include <string_view>
#include <vector>

#include "model/room_state.h"
#include "session.h"

namespace ts::test {
namespace {

constexpr int kSorcery = 1;
constexpr int kThoughtcraft = 3;

// Each hallway entry makes the encounter's two draws; roll A 2 starts no battle.
const std::vector<int> kNoBattle = {2, 1};

// The reply to each command, in order: the output after the entry text.
std::vector<std::string> commandReplies(const std::string& output) {
    std::vector<std::string> r = replies(output);
    r.erase(r.begin());
    return r;
}

const std::string kChill = lines({"",
                                  "As soon as you step into this room, a shiver bolts down your",
                                  "spine due to the chill and evil emanating from this room."});
const std::string kAura = lines({"",
                                 "Even without a Sense spell, you can detect an aura of great",
                                 "goodness and peace permeating the room."});

TEST(FirstFloor, WalkingIntoTheDarkPrayerRoomAndBackCostsOneLife) {
    World w(kSorcery);
    Session s = w.play(10, "west\neast\n", {2, 1, 2, 1});
    EXPECT_EQ(w.player.life(), 34);
    EXPECT_EQ(w.roomNumber, 10);
    EXPECT_EQ(w.room(12).cameFrom(), 10);
    EXPECT_EQ(w.room(10).cameFrom(), 12);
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
        Session s = w.play(11, "east\nwest\n", {2, 1, 2, 1});
        EXPECT_EQ(w.player.life(), c.lifeAfter) << "after losing " << c.lifeLost;
        EXPECT_EQ(w.roomNumber, 11);
        EXPECT_EQ(w.room(13).cameFrom(), 11);
        EXPECT_TRUE(inOrder(s.output,
                            {"You push aside the curtain and slip inside the alcove.\n" + kAura +
                                 "Selenthe prayer room\n",
                             "You leave the prayer room.\n1st floor - east hallway \n"}));
    }
}

TEST(FirstFloor, EnteringTheDarkPrayerRoomWithOneLifeDiesBeforeItsDescription) {
    World w(kSorcery);
    w.player.changeLife(-34);
    Session s = w.play(12, "\n");
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.output,
              kChill + lines({"",
                              "You are dead.  Thank you for playing Thoughtsmith. ",
                              "",
                              "Press ENTER to exit."}));
}

TEST(FirstFloor, PrayingToSelentheHealsAndRaisesEssenceWithoutLimit) {
    World w(kSorcery);
    Session s = w.play(13, "pray\nkneel\n");
    EXPECT_EQ(w.player.life(), 35);
    EXPECT_EQ(w.player.essence(), 52);
    std::vector<std::string> r = commandReplies(s.output);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(lineCount(r[0]), 3);
    EXPECT_EQ(r[0], r[1]);

    World hurt(kSorcery);
    hurt.player.changeLife(-10);
    hurt.play(13, "pray\n");
    EXPECT_EQ(hurt.player.life(), 25 + 1 + 5);
}

TEST(FirstFloor, PrayingToVorhaddinChangesNothing) {
    World w(kSorcery);
    Session s = w.play(12, "kneel\n");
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
    {12,
     "amulet",
     4,
     "You pick up the amulet and slip it over your neck.\n",
     "You don't see an amulet here.\n",
     "You don't see any amulet here.\n",
     lines({"The altar has a cloth draped over it, embossed with the",
            "symbol of Vorhaddin, the Dark Immortal."})},
    {13,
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
    for (int room : {12, 13}) {
        for (int bookRead : {0, 1}) {
            World w(kSorcery);
            w.room(3).setFlag(state::library::kBookRead, bookRead);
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
        {12, "move old altar", pushAltar},
        {13, "move altar", pushAltar},
        {12, "move amulet", "How about just taking it instead?\n"},
        {13, "move candle", "How about just taking it instead?\n"},
        {12, "move", ""},
        {12, "move the candelabras", "You will get no use from moving the candelabras.\n"},
        {13, "move cloth", "You don't need to move the cloth.\n"},
        {12,
         "take cloth",
         lines({"You don't seen any real reason to carry around the cloth, so",
                "you decide against taking it with you."})},
        {13, "get candelabra", "You don't need a candelabra.\n"},
        {13,
         "take tapestry",
         lines({"You don't have the space in your backpack to carry that",
                "tapestry around with you."})},
        {12, "take", "What are you trying to get?\n"},
        {13,
         "light candle",
         lines({"While that is a good idea, you feel that this isn't exactly",
                "the proper time or place to light the candle."})},
        {13, "light torch", ""},
        {12, "look candelabras", "Two lit candelabras stand on each side of the altar.\n"},
        {12, "stand", "You are already standing!\n"},
        {13, "stand", "You are already standing!\n"},
        {12,
         "pray",
         lines({"You shudder to think of paying any homage to such a vile",
                "Immortal such as Vorhaddin."})},
        {13, "e", "You can't go in that direction.\n"},
        {12, "s", "You can't go in that direction.\n"},
        {13, "north", "You can't go in that direction.\n"},
        {12, "west", "You can't go in that direction.\n"},
        {12, "cast sense", "You sense a great deal of Evil coming from this room.\n"},
        {13, "cast sense", "You sense a great deal of Goodness radiating from this room.\n"},
        {12,
         "cast history",
         "You sense a great deal of Evil coming from this room.\n",
         kThoughtcraft},
        {13,
         "cast history",
         "You sense a great deal of Goodness radiating from this room.\n",
         kThoughtcraft},
        {13,
         "cast illuminate",
         lines({"While you got in some good practice, your spell wasn't",
                "necessarily useful here."})},
        {12, "dance", ""},
        {13, "dance", ""},
    };
    for (const Case& c : cases) {
        World w(c.circle);
        Session s = w.play(c.room, c.command + "\n");
        EXPECT_EQ(commandReplies(s.output)[0], c.reply) << "room " << c.room << ": " << c.command;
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
        {12, "look cloth", 3},
        {13, "look cloth", 3},
        {12, "look symbol", 4},
        {13, "look symbols", 4},
        {12, "take altar", 3},
        {13, "get altar", 3},
        {12, "move tapestry", 4},
        {13, "move tapestry", 5},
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
    std::vector<std::string> d = commandReplies(dark.play(12, commands).output);
    std::vector<std::string> l = commandReplies(light.play(13, commands).output);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(d[i], l[i]) << i;
}

TEST(FirstFloor, LookingAtAPrayerRoomAgainRepeatsOnlyTheDescription) {
    for (int room : {12, 13}) {
        World w(kSorcery);
        Session s = w.play(room, "look\nlook room\n");
        const std::string entry = entryText(s.output);
        const std::string& entered = room == 12 ? kChill : kAura;
        ASSERT_EQ(entry.substr(0, entered.size()), entered);
        std::vector<std::string> r = commandReplies(s.output);
        EXPECT_EQ(r[0], entry.substr(entered.size())) << "room " << room;
        EXPECT_EQ(r[1], r[0]);
        EXPECT_EQ(w.player.life(), room == 12 ? 34 : 35);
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
        {10, "east", "You can't go in that direction.\n"},
        {11, "w", "You can't go in that direction.\n"},
        {10, "look curtain", "You see a heavy curtain covering the doorway.\n"},
        {11, "look at the curtain", "You see a heavy curtain covering the doorway.\n"},
        {10, "move curtain", moveCurtain},
        {11, "move curtain", moveCurtain},
        {10, "move door", ""},
        {10, "go north", ""},
        {10, "cast sense", ""},
        {11,
         "cast sense",
         lines({"You Sense a great deal of Evil energy radiating from", "behind the curtain."})},
        {11,
         "cast history",
         lines({"You Sense a great deal of Evil energy radiating from", "behind the curtain."}),
         kThoughtcraft},
        {11, "cast translate", "You now have the ability to translate foreign languages.\n"},
        {11,
         "cast illuminate",
         lines({"While that spell wasn't useful here, you did get in some", "good practice."})},
        {11, "cast fly", "You don't know that spell.\n"},
        {10, "dance", ""},
        {11, "dance", ""},
    };
    for (const Case& c : cases) {
        World w(c.circle);
        Session s = w.play(c.room, c.command + "\n", kNoBattle);
        EXPECT_EQ(commandReplies(s.output)[0], c.reply) << "room " << c.room << ": " << c.command;
        EXPECT_EQ(w.roomNumber, c.room) << c.command;
    }
}

TEST(FirstFloor, HallwayCastsPayTheirCost) {
    World w(kThoughtcraft);
    Session s = w.play(10, "cast history\ncast mental key\n", kNoBattle);
    EXPECT_EQ(w.player.essence(), 50 - 5 - 4);
    EXPECT_EQ(commandReplies(s.output)[1], "");
}

TEST(FirstFloor, TheWayUpIsAFourLineJokeInBothHallways) {
    for (int room : {10, 11}) {
        World w(kSorcery);
        std::vector<std::string> r = commandReplies(w.play(room, "up\nu\n", kNoBattle).output);
        EXPECT_EQ(lineCount(r[0]), 4) << "room " << room;
        EXPECT_EQ(r[1], r[0]);
    }
}

// Looking again shows the description and makes no encounter roll (an unplanned draw
// would fail the test).
TEST(FirstFloor, LookingAtAHallwayAgainMakesNoEncounterRoll) {
    for (int room : {10, 11}) {
        World w(kSorcery);
        Session s = w.play(room, "look\nlook hallway\n", kNoBattle);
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
        {10, "north", 14, "1st floor - north hallway\n"},
        {11, "n", 14, "1st floor - north hallway\n"},
        {10, "s", 9, "1st floor - south hallway\n"},
        {11, "south", 9, "1st floor - south hallway\n"},
        {10, "w", 12, alcove + kChill},
        {10, "go door", 12, alcove + kChill},
        {10, "go doorway", 12, alcove + kChill},
        {11, "e", 13, alcove + kAura},
        {11, "go doorway", 13, alcove + kAura},
    };
    for (const Case& c : cases) {
        World w(kSorcery);
        // The north and south hallways make their own encounter rolls.
        std::vector<int> draws = c.to == 14 || c.to == 9 ? std::vector<int>{2, 1, 2, 1} : kNoBattle;
        Session s = w.play(c.room, c.command + "\n", draws);
        EXPECT_EQ(w.room(c.to).cameFrom(), c.room) << c.command;
        EXPECT_EQ(commandReplies(s.output)[0].substr(0, c.text.size()), c.text)
            << "room " << c.room << ": " << c.command;
        EXPECT_EQ(w.roomNumber, c.to) << c.command;
    }
}

}  // namespace
}  // namespace ts::test
