// The dungeon as the player meets it: every circle's way out of the cell from the title
// menu, the room loop's shared behaviour in the dungeon rooms, and every dungeon death.
#include <gtest/gtest.h>

#include "dungeon_script.h"
#include "model/room_state.h"
#include "session.h"

namespace ts::test {
namespace {

const Pattern kExitCell = text({"You exit the dungeon cell."});
const Pattern kIntoTunnel = text(
    {"Getting down on your hands and knees, you crawl ", "your way out of the dungeon cell. "});
const Pattern kIlluminate = text({"Ah, much better!  Now you can see what you are doing."});

// One way out: the commands with their replies, then the room, Life and Essence expected at the
// end. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct WayOut {
    const char* name;
    int circle;
    std::vector<Exchange> script;
    int room;
    int life;
    int essence;
};

// GoogleTest finds this overload by argument type and prints the name in its messages, instead of
// the raw bytes of the struct.
void PrintTo(const WayOut& w, std::ostream* os) {
    *os << w.name;
}

class CellWayOut : public ::testing::TestWithParam<WayOut> {};

// The whole program from the title menu, then the same commands in a prepared world to
// see where they lead and what they cost.
TEST_P(CellWayOut, LeavesTheCell) {
    const WayOut& way = GetParam();
    // "1" and the circle number answer the title menu; the commands of the script follow in the
    // same input.
    Session game = play("1\n" + std::to_string(way.circle) + "\n" + inputOf(way.script));
    EXPECT_EQ(game.status, 0);
    const std::string prompt = "Now choose your destiny > ";
    std::size_t start = game.output.find(prompt);
    // The test has to stop here if the prompt is missing: npos plus the prompt's length wraps
    // round to a small offset, and the comparisons below would run on the wrong text.
    ASSERT_NE(start, std::string::npos) << game.output;
    EXPECT_TRUE(followsScript(game.output.substr(start + prompt.size()), darkCell(), way.script));

    World w(way.circle);
    Session s = w.play(room::kDungeonCell, inputOf(way.script));
    // The prepared world must print exactly what the real program printed after the menu. Only
    // then do the room, Life and Essence read from it also speak for the full game.
    EXPECT_EQ(s.output, game.output.substr(start + prompt.size()));
    EXPECT_EQ(w.roomNumber, way.room);
    EXPECT_EQ(w.player.life(), way.life);
    EXPECT_EQ(w.player.essence(), way.essence);
}

// The last two numbers of each entry are Life and Essence. In worlds where nothing is cast they
// stay at 35 and 50, so Unlock costs 2 Essence (48) and the mental key 4 (46), while element talk
// also takes 2 Life (33). Crawling from the cell into the tunnel is free, so both of those ways
// end with 35 Life. Spirit has to make the bloodstone before the spirit talk, which is deadly
// without it.
INSTANTIATE_TEST_SUITE_P(
    EveryCircle, CellWayOut,
    ::testing::Values(
        WayOut{"SorceryUnlocksTheDoor",
               kSorcery,
               {{"cast unlock",
                 text({"As you cast the Unlock spell, you hear the lock making a ",
                       "faint clicking sound.  The door is now unlocked."})},
                {"open door", text({"You open the door."})},
                {"north", kExitCell + hallway()}},
               room::kDungeonHallway,
               35,
               48},
        WayOut{"ElementalismTearsTheDoorOpen",
               kElementalism,
               {{"cast element talk", any(18)}, {"north", kExitCell + hallway()}},
               room::kDungeonHallway,
               33,
               42},
        WayOut{"ThoughtcraftTurnsTheLock",
               kThoughtcraft,
               {{"cast mental key", any(3) + text({""})},
                {"open door", text({"You open the door."})},
                {"north", kExitCell + hallway()}},
               room::kDungeonHallway,
               35,
               46},
        WayOut{"ThoughtcraftRemembersThePassage",
               kThoughtcraft,
               {{"cast history", any(5)},
                {"cast illuminate", kIlluminate},
                {"search wall",
                 text({"You search the south wall and after removing some of the"}) + any(3)},
                {"south", kIntoTunnel + tunnelRoom()}},
               room::kTunnel,
               35,
               43},
        WayOut{"SpiritAsksThePrisoner",
               kSpirit,
               {{"cast illuminate", kIlluminate},
                {"take stone", text({"You pick up the stone and put it away in your pack."})},
                {"cast create bloodstone", any(3)},
                {"cast spirit talk", any(12)},
                {"search wall",
                 text({"You search the south wall and after removing some of the"}) + any(3)},
                {"south", kIntoTunnel + tunnelRoom()}},
               room::kTunnel,
               35,
               35}),
    [](const ::testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

TEST(DungeonWayOut, ElementTalkDestroysTheDoor) {
    World w(knowing(spell::kElementTalk));
    visit(w, room::kDungeonCell, "cast element talk\n");
    EXPECT_EQ(w.room(room::kDungeonCell).getMisc(state::dungeon::kCellDoor), 0);
    EXPECT_EQ(w.room(room::kDungeonCell).isLocked(state::dungeon::kCellDoor), 0);
    EXPECT_EQ(w.room(room::kDungeonCell).isClosed(state::dungeon::kCellDoor), 0);
}

TEST(DungeonWayOut, HistoryOpensWithTheLinesOfSenseAndMakesThePassageKnown) {
    World w(knowing(spell::kHistory));
    std::vector<std::string> r =
        replies(visit(w, room::kDungeonCell, "cast sense\ncast history\n").output);
    ASSERT_EQ(r.size(), 4u);
    auto firstTwoLines = [](const std::string& reply) {
        return reply.substr(0, reply.find('\n', reply.find('\n') + 1));
    };
    EXPECT_EQ(firstTwoLines(r[2]), firstTwoLines(r[1]));
    EXPECT_NE(r[2], r[1]);
    EXPECT_EQ(w.room(room::kDungeonCell).getMisc(state::dungeon::kPassage), 0);
    EXPECT_EQ(w.room(room::kDungeonCell).isClosed(state::dungeon::kPassage), 1)
        << "known, not yet uncovered";
}

// ---------------------------------------------------------------------------------------
// The room loop in the dungeon rooms

struct LoopCase {
    const char* name;
    int room;
    bool lit;  // the cell's light
    std::string command;
    Pattern reply;
    bool quits;
};

void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class DungeonLoop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(DungeonLoop, AnswersOrQuits) {
    const LoopCase& c = GetParam();
    World w(kSorcery);
    // The flag belongs to the cell and is set whatever room is visited, so it makes no difference
    // to the hallway and tunnel cases.
    w.room(room::kDungeonCell).setFlag(state::dungeon::kLight, c.lit ? 1 : 0);
    Session s = visit(w, c.room, c.command + "\n");
    EXPECT_EQ(s.status, 0);
    std::vector<std::string> r = replies(s.output);
    // Piece 0 is the entry text and piece 1 the answer, so the test stops here unless both exist.
    ASSERT_GE(r.size(), 2u) << s.output;
    EXPECT_TRUE(matches(r[1], c.reply)) << "command \"" << c.command << "\"";
    if (c.quits) {
        EXPECT_EQ(w.roomNumber, kGameOver);
        // A third piece would mean that the loop had prompted again after the command to quit.
        EXPECT_EQ(r.size(), 2u) << "no prompt after quitting:\n" << s.output;
    } else {
        EXPECT_EQ(w.roomNumber, c.room);
    }
}

const Pattern kSaveRefusal = text({"The save game feature has been disabled for this version.",
                                   "Saving will be fully implemented in version 1.1."});
const Pattern kRestoreRefusal =
    text({"The restore game feature has been disabled for this version.",
          "Restoring will be fully implemented in version 1.1."});
const Pattern kNoSense = text({"That did not make sense."});
const Pattern kDark = text({"It's difficult to do much in the dark."});

// The same words are tried in several rooms because each handles them in its own way: "exit the
// game" quits in the hallway but is an unknown command elsewhere. An unknown command or an empty
// line gets a different answer in the lit cell, the dark cell and the tunnel. "save" works alone,
// whereas "exit" needs "game" after it.
INSTANTIATE_TEST_SUITE_P(
    Dungeon, DungeonLoop,
    ::testing::Values(
        LoopCase{"QuitInCell", room::kDungeonCell, false, "quit", {}, true},
        LoopCase{"QuitNowInCell", room::kDungeonCell, false, "quit now", {}, true},
        LoopCase{"QuitGameInTunnel", room::kTunnel, false, "quit game", {}, true},
        LoopCase{"ExitGameInCell", room::kDungeonCell, false, "exit game", {}, true},
        LoopCase{"ExitGameInTunnel", room::kTunnel, false, "exit game", {}, true},
        // The hallway removes "the"; the cell and the tunnel keep it.
        LoopCase{"ExitTheGameInHallway", room::kDungeonHallway, false, "exit the game", {}, true},
        LoopCase{
            "ExitTheGameInLitCell", room::kDungeonCell, true, "exit the game", kNoSense, false},
        LoopCase{"ExitTheGameInDarkCell", room::kDungeonCell, false, "exit the game", kDark, false},
        LoopCase{
            "ExitTheGameInTunnel", room::kTunnel, false, "exit the game", text({"Eh?"}), false},
        LoopCase{"ExitAloneInHallway", room::kDungeonHallway, false, "exit", kNoSense, false},
        LoopCase{"SaveGameInCell", room::kDungeonCell, false, "save game", kSaveRefusal, false},
        LoopCase{"SaveAloneInHallway", room::kDungeonHallway, false, "save", kSaveRefusal, false},
        LoopCase{"RestoreInTunnel", room::kTunnel, false, "restore", kRestoreRefusal, false},
        LoopCase{"EmptyLineInLitCell", room::kDungeonCell, true, "", kNoSense, false},
        LoopCase{"EmptyLineInDarkCell", room::kDungeonCell, false, "", kDark, false},
        LoopCase{"EmptyLineInHallway", room::kDungeonHallway, false, "", kNoSense, false},
        LoopCase{"EmptyLineInTunnel", room::kTunnel, false, "", text({"Eh?"}), false},
        // Common commands come before the cell's darkness and end with a line break.
        LoopCase{"InventoryInDarkCell",
                 room::kDungeonCell,
                 false,
                 "i",
                 text({"You are carrying nothing.", ""}),
                 false},
        LoopCase{"TimeInTunnel",
                 room::kTunnel,
                 false,
                 "time",
                 text({"You aren't quite sure what time it is right now.", ""}),
                 false}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Deaths

const std::string kDeathEnding =
    lines({"", "You are dead.  Thank you for playing Thoughtsmith. ", "", "Press ENTER to exit."});

// "4" picks the Spirit circle. The blank line answers the wait for ENTER, and "look" is there to
// be left unread: had the game gone on, its reply would make a fourth piece.
TEST(DungeonDeath, SpiritTalkWithoutBloodStoneFromTheTitleMenu) {
    Session s = play("1\n4\ncast spirit talk\n\nlook\n");
    EXPECT_EQ(s.status, 0);
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 3u) << s.output;  // title menu, the cell, the death
    EXPECT_TRUE(matches(r[2],
                        any(6) + text({"",
                                       "...and if you didn't realize it yet, you're dead.",
                                       "",
                                       "You are dead.  Thank you for playing "
                                       "Thoughtsmith. ",
                                       "",
                                       "Press ENTER to exit."})));
}

// This ending has its own text and goes straight to the wait for ENTER, without the usual "You are
// dead" line. The three free lines are pinned down only by the phrase looked for at the end.
TEST(DungeonDeath, KillSelfInLitCellIsThePressureEnding) {
    World w(kSorcery);
    w.room(room::kDungeonCell).setFlag(state::dungeon::kLight, 1);
    Session s = visit(w, room::kDungeonCell, "kill self\n\n");
    EXPECT_EQ(s.status, 0);
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(matches(r[1], any(3) + text({"", "Press ENTER to exit."})));
    EXPECT_TRUE(inOrder(r[1], {"16 ton weight"}));
}

TEST(DungeonDeath, SlammingTheOpenDoorAtOneLife) {
    World w(kSorcery);
    // The door is unlocked and opened beforehand, so even the first "open door" is a slam and
    // costs 1 Life.
    w.room(room::kDungeonCell).unlock(state::dungeon::kCellDoor);
    w.room(room::kDungeonCell).open(state::dungeon::kCellDoor);
    w.player.changeLife(-33);  // 2 Life: the first slam hurts, the second kills
    Session s = visit(w, room::kDungeonCell, "open door\nopen door\n\n");
    EXPECT_EQ(s.status, 0);
    const Pattern slam = text(
        {"You slam the door open again and manage to smash your ", "fingers against the wall."});
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(matches(r[1], slam));
    // The fatal slam prints the same two lines as the harmless one, and the ending follows
    // directly. Comparing the whole string also fixes the final line breaks.
    EXPECT_EQ(r[2],
              lines({"You slam the door open again and manage to smash your ",
                     "fingers against the wall."}) +
                  kDeathEnding);
}

TEST(DungeonDeath, ElementTalkAtTwoLifeKillsAtThreeLeavesOne) {
    World dies(knowing(spell::kElementTalk));
    dies.player.changeLife(-33);
    Session s = visit(dies, room::kDungeonCell, "cast element talk\n\n");
    EXPECT_EQ(s.status, 0);
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(matches(r[1],
                        any(18) + text({"",
                                        "You are dead.  Thank you for playing "
                                        "Thoughtsmith. ",
                                        "",
                                        "Press ENTER to exit."})));

    World lives(knowing(spell::kElementTalk));
    lives.player.changeLife(-32);
    visit(lives, room::kDungeonCell, "cast element talk\n");
    EXPECT_EQ(lives.player.life(), 1);
    EXPECT_EQ(lives.player.essence(), 42);
}

TEST(DungeonDeath, CrawlingAtOneLifeEndsAtOnceWithStatusOne) {
    World w(kSpirit);
    w.player.changeLife(-33);  // 2 Life: down costs one, up is fatal
    Session down = visit(w, room::kTunnel, "down\n");
    EXPECT_EQ(w.roomNumber, room::kDungeonCell);
    EXPECT_EQ(w.player.life(), 1);

    // The world is kept, so this crawl starts with the 1 Life left by the first. visit puts the
    // player back in the tunnel, although "down" had moved on to the cell. "look" must get no
    // answer.
    Session up = visit(w, room::kTunnel, "up\nlook\n");
    EXPECT_EQ(up.status, 1);
    std::vector<std::string> r = replies(up.output);
    ASSERT_EQ(r.size(), 2u) << up.output;
    // Eleven lines: the five of the crawl, five more of free wording and a blank one.
    EXPECT_TRUE(matches(r[1], text({""}) + any(3) + text({""}) + any(5) + text({""})));
    EXPECT_EQ(countOf(up.output, "Press ENTER"), 0);
    EXPECT_EQ(w.room(room::kRuins).getMisc(state::outside::kRuinsHole), 1)
        << "the stone still blocks the hole";
}

TEST(DungeonDeath, OverexertionEndsTheProcessWithStatusOneAndNoEnterWait) {
    // Thoughtcraft slams the open door down to 1 Life, finds the passage and crawls.
    std::string input = "1\n3\ncast mental key\nopen door\n";
    // The "open door" above only opens the door. These 34 slams then take 1 Life each, from 35
    // down to 1, so that the climb out of the tunnel is fatal; one more slam would kill in the
    // cell.
    for (int i = 0; i < 34; ++i) input += "open door\n";
    input += "cast history\ncast illuminate\nsearch wall\nsouth\nup\nlook\n";
    // The real program is run here, so the status is the exit code of a process rather than a
    // value caught inside the test.
    Session s = runExecutable(input);
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(countOf(s.output, "You slam the door open again"), 34);
    // The fatal reply starts with a blank line, so a line break directly follows the tunnel's
    // prompt.
    EXPECT_TRUE(inOrder(s.output, {"Tunnel\n", "\n> \n"}));
    EXPECT_EQ(countOf(s.output, "Press ENTER"), 0);
    std::vector<std::string> r = replies(s.output);
    // The death text has to be the last piece, which shows that the "look" after it was not
    // answered.
    EXPECT_TRUE(matches(r.back(), text({""}) + any(3) + text({""}) + any(5) + text({""})));
}

}  // namespace
}  // namespace ts::test
