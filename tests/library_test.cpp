// Room 2 (the second floor's north hallway) and room 3 (the library).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/room_state.h"
#include "rooms/room_loop.h"
#include "rooms/rooms.h"
#include "rooms/shared_actions.h"
#include "session.h"

namespace ts::test {
namespace {

// Plays short scripted sessions in two adjoining rooms and checks the printed replies and the
// state they leave behind. A typical test builds a World for a chosen circle, gives play a
// starting room, the typed commands and the random draws, then splits the output with replies.
// Piece 0 is the entry text, so the reply to command n sits at index n, and a run of n commands
// yields n + 2 pieces, the last following the final prompt. The draws have to match the rooms
// entered: the north hallway rolls for an encounter on entry and needs kNoBattle, while the
// library takes no draw.
const std::string kUnreadableSign =
    lines({"The sign is written in a strange script which is ",
           "unfamiliar to you.  You stare at the sign awhile longer",
           "but you cannot discern what it says."});

// ---------------------------------------------------------------------------
// Room 2

TEST(NorthHallway, EntryCoolsThenDescribesThenRolls) {
    World w(kSorcery);
    Session s = w.play(room::kSecondFloorNorthHallway, "", plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 2u) << s.output;
    EXPECT_TRUE(r[0].starts_with("2nd floor - north hallway\n\n"));
    EXPECT_EQ(lineCount(r[0]), 5) << r[0];
    EXPECT_EQ(s.status, 0);
}

TEST(NorthHallway, MovesPrintTheirLinesAndMarkTheDestination) {
    struct Case {
        std::string input;
        int to;
        std::string departure;
        std::vector<int> drawsThere;
    };
    const std::vector<Case> cases = {
        {"n", room::kDungeonHallway, lines({"You descend the stairs to the dungeon."}), {}},
        {"north", room::kDungeonHallway, lines({"You descend the stairs to the dungeon."}), {}},
        {"d", room::kDungeonHallway, lines({"You descend the stairs to the dungeon."}), {}},
        {"down", room::kDungeonHallway, lines({"You descend the stairs to the dungeon."}), {}},
        {"e",
         room::kSecondFloorEastHallway,
         lines({"You walk down the hallway.", "", "2nd floor - east hallway"}),
         plan::noMonster()},
        {"east",
         room::kSecondFloorEastHallway,
         lines({"You walk down the hallway.", "", "2nd floor - east hallway"}),
         plan::noMonster()},
        {"w",
         room::kSecondFloorWestHallway,
         lines({"You walk down the hallway to the west.", "", "2nd floor - west hallway"}),
         plan::noMonster()},
        {"west",
         room::kSecondFloorWestHallway,
         lines({"You walk down the hallway to the west.", "", "2nd floor - west hallway"}),
         plan::noMonster()},
        {"s", room::kLibrary, lines({"You open the door and enter the room.", "Library"}), {}},
        {"south", room::kLibrary, lines({"You open the door and enter the room.", "Library"}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        World w(kSorcery);
        Session s = w.play(
            room::kSecondFloorNorthHallway, c.input + "\n", plan::noMonster() + c.drawsThere);
        std::vector<std::string> r = replies(s.output);
        ASSERT_GE(r.size(), 2u) << s.output;
        EXPECT_TRUE(r[1].starts_with(c.departure)) << r[1];
        EXPECT_EQ(w.room(c.to).cameFrom(), room::kSecondFloorNorthHallway);
        if (c.to != room::kDungeonHallway) {
            EXPECT_EQ(w.roomNumber, c.to);
        }
    }
}

TEST(NorthHallway, BoilingWaterCoolsWhenCarriedInFromTheWestHallway) {
    World w(kElementalism);
    w.player.addItem("boiling water", 1);
    Session s = w.play(room::kSecondFloorWestHallway, "north\nlook\n", plan::noMonsters(2));
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 4u) << s.output;
    // North from the west hallway has no departure line: the cooling comes first.
    EXPECT_TRUE(r[1].starts_with(
        lines({"Your boiling water has cooled off.", "2nd floor - north hallway"})))
        << r[1];
    EXPECT_EQ(countOf(s.output, "cooled off"), 1);  // looking again neither cools nor rolls
    EXPECT_EQ(w.player.hasItem("boiling water"), 0);
    EXPECT_EQ(w.player.hasItem("flask of water"), 1);
    EXPECT_EQ(w.room(room::kSecondFloorNorthHallway).cameFrom(), room::kSecondFloorWestHallway);
    EXPECT_EQ(w.roomNumber, room::kSecondFloorNorthHallway);
}

TEST(NorthHallway, BoilingWaterStaysHotWhenComingUpFromTheDungeon) {
    World w(kElementalism);
    w.player.addItem("boiling water", 1);
    w.room(room::kSecondFloorNorthHallway).setCameFrom(room::kDungeonHallway);
    Session s = w.play(room::kSecondFloorNorthHallway, "", plan::noMonster());
    EXPECT_EQ(countOf(s.output, "cooled off"), 0);
    EXPECT_EQ(w.player.hasItem("boiling water"), 1);
    EXPECT_EQ(w.player.hasItem("flask of water"), 0);
}

TEST(NorthHallway, SignIsReadableOnlyWithTranslateActive) {
    struct Case {
        int circle;
        std::string input;
        std::string lastReply;
    };
    const std::vector<Case> cases = {
        {kSorcery, "read sign", kUnreadableSign},
        {kSorcery, "look at the sign", kUnreadableSign},
        // A wytch who does not know Translate: the spell query's own empty line first.
        {kElementalism, "read sign", "\n" + kUnreadableSign},
        {kThoughtcraft, "look sign", "\n" + kUnreadableSign},
        {kSorcery,
         "cast translate\nread sign",
         lines({"With the aid of your Translate spell, you are able to",
                "read the sign.  It says 'LIBRARY'."})},
        {kSorcery,
         "cast translate\nlook sign",
         lines({"With the aid of your Translate spell, you are able to ",
                "read the sign.  It says 'LIBRARY'."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        World w(c.circle);
        Session s = w.play(room::kSecondFloorNorthHallway, c.input + "\n", plan::noMonster());
        std::vector<std::string> r = replies(s.output);
        ASSERT_GE(r.size(), 3u);
        EXPECT_EQ(r[r.size() - 2], c.lastReply);
    }
}

TEST(NorthHallway, TranslateCastElsewhereMakesTheSignReadable) {
    World w(knowing(spell::kTranslate));
    Session s = w.play(room::kLibrary, "cast translate\nnorth\nread sign\n", plan::noMonster());
    EXPECT_TRUE(inOrder(s.output,
                        {"You cast the Translate spell.\n",
                         "2nd floor - north hallway",
                         "able to\nread the sign.  It says 'LIBRARY'.\n"}))
        << s.output;
}

TEST(NorthHallway, RepliesByCommand) {
    struct Case {
        int circle;
        std::string input;
        std::string reply;
    };
    const std::string corridor = lines({"It is a fairly ordinary and dull, stone corridor running",
                                        "in an east to west direction."});
    const std::string practice =
        lines({"While there is no use for your spell here, you do ", "get in some practice."});
    const std::vector<Case> cases = {
        {kSorcery, "look corridor", corridor},
        {kSorcery, "look at the hall", corridor},
        {kSorcery,
         "cast translate",
         lines({"You cast the Translate spell.  You now have the ",
                "ability to read strange and foreign languages."})},
        {knowing(spell::kSense), "cast sense", practice},
        {knowing(spell::kMentalKey), "cast mental key", practice},
        {notKnowing(spell::kFireSpear), "cast fire spear", lines({"You don't know that spell."})},
        {kSorcery, "read book", ""},
        {kSorcery, "read", ""},
        {kSorcery, "u", ""},
        {kSorcery, "up", ""},
        {kSorcery, "exit", ""},
        {kSorcery, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(repliesWith(
            c.circle, room::kSecondFloorNorthHallway, c.input, c.reply, plan::noMonster()));
    }
}

TEST(NorthHallway, LooksOfSummarisedTextsKeepTheirLineCounts) {
    struct Case {
        std::string input;
        int lines;
    };
    const std::vector<Case> cases = {
        {"look door", 3},
        {"look doors", 3},
        // The room again, without the cooling rule or another encounter roll.
        {"look", 5},
        {"look room", 5},
        {"look stairs", 5},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(repliesWith(
            kSorcery, room::kSecondFloorNorthHallway, c.input, c.lines, plan::noMonster()));
    }
    World w(kSorcery);
    Session s = w.play(room::kSecondFloorNorthHallway, "look\n", plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    EXPECT_EQ(r[1], r[0]);
}

TEST(NorthHallway, SpellsCostTheirEssence) {
    World w(knowing(spell::kTranslate));
    w.play(room::kSecondFloorNorthHallway, "cast sense\ncast translate\n", plan::noMonster());
    EXPECT_EQ(w.player.essence(), 50 - 3 - 4);
    EXPECT_EQ(w.player.isSpellActive("translate"), 1);
}

// ---------------------------------------------------------------------------
// Room 3

TEST(Library, EntryDescribesWithoutAnEncounterRoll) {
    World w(kSorcery);
    Session s = w.play(room::kLibrary, "look\n");
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[0].starts_with("Library\n\n"));
    EXPECT_EQ(lineCount(r[0]), 7);
    EXPECT_EQ(r[1], r[0]);
}

// Looking has the same side effect as reading: the full 17-line text appears and the book counts
// as read, although read was never typed.
TEST(Library, LookingAtTheBookReadsItToo) {
    World w(kElementalism);
    Session s = w.play(room::kLibrary, "look at the book\n");
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(lineCount(r[1]), 17) << r[1];
    EXPECT_TRUE(historyBookRead(w.rooms));
}

// Reading twice must print the same text, and the flag must still be 1 afterwards, so it is set
// and not counted up. The first command shows that looking at the pedestal mentions the book
// without printing its text.
TEST(Library, TheBookSetsTheFlagAndCanBeReadAgain) {
    World w(kThoughtcraft);
    Session s = w.play(room::kLibrary, "look at the pedestal\nread the book\nlook book\n");
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[1], "There is a large book laying upon the pedestal.\n");
    EXPECT_EQ(lineCount(r[2]), 17) << r[2];
    EXPECT_TRUE(inOrder(
        r[2],
        {"The History of Oruvane", "capital Q", ".\n\n", "Selenthe", "Vorhaddin", "Kalvestra"}));
    EXPECT_EQ(r[3], r[2]);
    EXPECT_EQ(w.room(room::kLibrary).flag(state::library::kBookRead), 1);
    // Asks the same question through the shared helper, which works from the whole set of rooms.
    // This ties the helper to the library's own flag, so changing where one of them is stored
    // would show up here.
    EXPECT_TRUE(historyBookRead(w.rooms));
}

// Near misses for the real trigger: the plural "books" means the shelves and not the volume on the
// pedestal, and trying to take the book is not reading it.
TEST(Library, TheBookUnreadLeavesTheFlagClear) {
    World w(kThoughtcraft);
    w.play(room::kLibrary, "look books\nread books\ntake book\n");
    EXPECT_FALSE(historyBookRead(w.rooms));
}

// What the scroll teaches depends on the player's circle, so each circle has its own spell name
// and cost. The second command uses get in place of take and must find nothing more.
TEST(Library, TakeScrollTeachesTheCirclesSpellOnce) {
    struct Case {
        int circle;
        std::string lineEnd;
        std::string spell;
        int cost;
    };
    const std::vector<Case> cases = {
        {kSorcery, "Acid Burn spell.", "Acid Burn", 5},
        {kElementalism, "Fire Wind spell.", "Fire Wind", 25},
        {kThoughtcraft, "Psychic Blast spell.", "Psychic Blast", 6},
        {kSpirit, "Drain spell.", "Drain", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        World w(c.circle);
        Session s = w.play(room::kLibrary, "take the scroll\nget scroll\n");
        std::vector<std::string> r = replies(s.output);
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(r[1],
                  lines({"You search among the piles of stacked scrolls, and ",
                         "come upon one which you might find useful.  You take",
                         "the scroll and read it.  You now know the " + c.lineEnd}));
        EXPECT_EQ(r[2],
                  lines({"You look through the scrolls, but you don't find anything",
                         "which might be of use to you."}));
        // The new spell is appended after the four already known, so it lands at index 4 and the
        // count becomes 5. A sorcerer, for example, gets Acid Burn there at cost 5. The count is
        // taken after both commands, so teaching the spell twice would make it 6.
        ASSERT_EQ(w.player.spellCount(), 5);
        EXPECT_EQ(w.player.spellName(4), c.spell);
        EXPECT_EQ(w.player.spellCost(4), c.cost);
        // The scroll leaves the room without entering the inventory, because taking it means
        // reading it on the spot. Its absence from the room goes with the second attempt finding
        // nothing.
        EXPECT_EQ(w.room(room::kLibrary).hasItem("scroll"), 0);
        EXPECT_EQ(w.player.hasItem("scroll"), 0);
    }
}

// Joins learning and casting in one session: the spell gained by the first command must be
// recognised by the second, and its cost of 6 leaves 44 Essence.
TEST(Library, TheLearnedSpellCanBeCast) {
    World w(kThoughtcraft);
    Session s = w.play(room::kLibrary, "take scroll\ncast psychic blast\n");
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[2], "");  // of no use here: no reply, the Essence spent
    EXPECT_EQ(w.player.essence(), 50 - 6);
}

TEST(Library, LookBooksBeforeAndAfterTranslate) {
    World w(knowing(spell::kTranslate));
    Session s = w.play(room::kLibrary, "look books\ncast translate\nlook books\n");
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(lineCount(r[1]), 4) << r[1];
    EXPECT_EQ(r[2], "You cast the Translate spell.\n");
    EXPECT_EQ(lineCount(r[3]), 7) << r[3];
    EXPECT_NE(r[1].substr(0, 20), r[3].substr(0, 20));
}

TEST(Library, LookBooksWithoutKnowingTranslate) {
    World w(kThoughtcraft);
    Session s = w.play(room::kLibrary, "look books\n");
    std::vector<std::string> r = replies(s.output);
    ASSERT_EQ(r.size(), 3u);
    // The spell query's own empty line, then the four-line text.
    EXPECT_TRUE(r[1].starts_with("\n")) << r[1];
    EXPECT_EQ(lineCount(r[1]), 5) << r[1];
}

TEST(Library, RepliesByCommand) {
    struct Case {
        int circle;
        std::string input;
        std::string reply;
    };
    const std::string noWay = lines({"You can't go in that direction."});
    const std::string whatRead = lines({"What are you trying to read?"});
    const std::string whatTake = lines({"What are you trying to take?"});
    const std::vector<Case> cases = {
        {kSorcery, "e", noWay},
        {kSorcery, "east", noWay},
        {kSorcery, "w", noWay},
        {kSorcery, "west", noWay},
        {kSorcery, "eat", lines({"Hey, you shouldn't be eating or drinking in the library!"})},
        {kSorcery,
         "eat the book",
         lines({"Hey, you shouldn't be eating or drinking in the library!"})},
        // drink is a common command: the potion rules answer (here with nothing).
        {kSorcery, "drink", "\n"},
        {kSorcery,
         "sit",
         lines({"You don't have the time right now to sit.  You should be",
                "more concerned with escaping from this place."})},
        {kSorcery,
         "look shelf",
         lines({"The shelves are stacked with many dusty scrolls and books."})},
        {kSorcery,
         "look shelves",
         lines({"The shelves are stacked with many dusty scrolls and books."})},
        {kSorcery,
         "look bench",
         lines({"It is a fairly ordinary bench next to the table.  Through your",
                "ingenuity, you surmised that people once used to sit on it."})},
        {kSorcery,
         "look chair",
         lines({"It is a fairly ordinary bench next to the table.  Through your",
                "ingenuity, you surmised that people once used to sit on it."})},
        {kSorcery,
         "look table",
         lines({"A table...you've seen one of these before, so it's nothing new.",
                "An old, dust-smeared bench is next to the table."})},
        {kSorcery,
         "read books",
         lines({"It would take you years to even try and read all of the books",
                "in this library.  Try reading the book on the pedestal instead",
                "(hint...hint)."})},
        {kSorcery, "read scroll", lines({"Try taking a scroll first before reading it."})},
        {kSorcery, "read scrolls", lines({"Try taking a scroll first before reading it."})},
        {kSorcery, "read", whatRead},
        {kSorcery, "read pedestal", whatRead},
        {kSorcery,
         "take books",
         lines({"You cannot take the books.  They are not yours.",
                "But you can try and read them instead."})},
        {kSorcery, "take", whatTake},
        {kSorcery, "get the lamp", whatTake},
        {kSorcery, "move table", ""},
        {kSorcery, "move", ""},
        {knowing(spell::kTranslate), "cast translate", lines({"You cast the Translate spell."})},
        {knowing(spell::kUnlock), "cast unlock", ""},
        {knowing(spell::kFireSpear), "cast fire spear", ""},
        {kSorcery, "xyzzy", ""},
        {kSorcery, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(repliesWith(c.circle, room::kLibrary, c.input, c.reply));
    }
}

TEST(Library, SummarisedRepliesKeepTheirLineCounts) {
    struct Case {
        std::string input;
        int lines;
    };
    // Groups of words that should share one text are listed side by side, such as scroll, scrolls,
    // parchment and parchments at four lines. An object with no text of its own, here the lamp,
    // gives the same seven lines as a bare look.
    const std::vector<Case> cases = {
        {"move book", 1},
        {"move the volume", 1},
        {"look scroll", 4},
        {"look scrolls", 4},
        {"look parchment", 4},
        {"look parchments", 4},
        {"take book", 3},
        {"take pedestal", 3},
        {"take chair", 3},
        {"take table", 3},
        {"cast sense", 3},
        {"cast history", 3},
        {"look", 7},
        {"look library", 7},
        {"look room", 7},
        {"look lamp", 7},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(repliesWith(kThoughtcraft, room::kLibrary, c.input, c.lines));
    }
}

// Both rooms take dropped things and never give them back.
TEST(NorthHallwayAndLibrary, DroppedItemsStayInTheRoom) {
    struct Case {
        int room;
        std::vector<int> draws;
        std::string takeReply;
    };
    const std::vector<Case> cases = {
        {room::kSecondFloorNorthHallway, plan::noMonster(), ""},
        {room::kLibrary, {}, "What are you trying to take?\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        {
            World w(kSorcery);
            w.player.addItem("stone", 2);
            Session s = w.play(c.room, "drop the stone\ndrop elixer\ntake stone\n", c.draws);
            std::vector<std::string> r = replies(s.output);
            ASSERT_EQ(r.size(), 5u) << s.output;
            EXPECT_EQ(r[1], "");
            EXPECT_EQ(r[2], "");  // carrying something else: nothing said, nothing moved
            EXPECT_EQ(r[3], c.takeReply);
            EXPECT_EQ(w.player.inventory().total(), 1);
            EXPECT_EQ(w.room(c.room).hasItem("stone"), 1);
            EXPECT_EQ(w.room(c.room).hasItem("elixer"), 0);
        }
        {
            World w(kSorcery);
            Session s = w.play(c.room, "drop stone\n", c.draws);
            std::vector<std::string> r = replies(s.output);
            ASSERT_EQ(r.size(), 3u) << s.output;
            EXPECT_EQ(r[1], "You have nothing to drop.\n");
        }
    }
}

TEST(Library, NorthLeadsToTheNorthHallway) {
    World w(kSorcery);
    Session s = w.play(room::kLibrary, "n\n", plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    ASSERT_GE(r.size(), 2u);
    EXPECT_TRUE(r[1].starts_with(
        lines({"You exit the library through the north exit.", "2nd floor - north hallway"})))
        << r[1];
    EXPECT_EQ(w.room(room::kSecondFloorNorthHallway).cameFrom(), room::kLibrary);
    EXPECT_EQ(w.roomNumber, room::kSecondFloorNorthHallway);
}

TEST(Library, SouthLeadsToTheSouthHallway) {
    World w(kSorcery);
    Session s = w.play(room::kLibrary, "south\n", plan::noMonster());
    std::vector<std::string> r = replies(s.output);
    ASSERT_GE(r.size(), 2u);
    EXPECT_TRUE(r[1].starts_with("You exit the library through the south exit.\n")) << r[1];
    EXPECT_EQ(w.room(room::kSecondFloorSouthHallway).cameFrom(), room::kLibrary);
}

}  // namespace
}  // namespace ts::test
