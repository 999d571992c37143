// The first floor's north hallway with its puzzle door, and the treasury behind it.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/room_state.h"
#include "session.h"

namespace ts::test {
namespace {

// Every hallway entry makes the encounter's draws (plan::noMonster()) before the door's.
std::vector<int> noBattleThen(std::initializer_list<int> more) {
    std::vector<int> draws = plan::noMonster();
    draws.insert(draws.end(), more);
    return draws;
}

// Asks the hallway's state for the lock, the same room that isClosed is asked about below. Any
// nonzero answer counts as locked.
bool doorLocked(World& w) {
    return w.room(room::kFirstFloorNorthHallway).isLocked(state::treasury::kTreasuryDoor) != 0;
}

const std::string kPuzzleIntro =
    lines({"You see a series of numbers which act as a puzzle lock on the",
           "door.  You must determine the next number to open the door.",
           ""});
// Neither sequence ends with a newline, unlike the other replies here: the game stops right after
// the blank and waits for the answer. What it says to that answer is then a reply of its own.
const std::string kPrimes = "1, 2, 3, 5, 7, 11, 13, 17, 23, 29, ____";
// The missing number is 8 + 13 = 21.
const std::string kFibonacci = "1, 1, 2, 3, 5, 8, 13, ____";
const std::string kOpens = "The door unlocks and swings open.\n";
const std::string kStaysShut = "The door remains very closed and very locked.\n";
const std::string kNorthRefused =
    lines({"You will have to open the door first before you can go", "in that direction."});
const std::string kStrangeScript = "You cannot read the strange script.\n";
const std::string kTreasurySign = "The sign says: TREASURY.\n";

TEST(NorthHallway, NorthIsRefusedWhileTheDoorIsLocked) {
    World w(kSorcery);
    Session s = w.play(room::kFirstFloorNorthHallway, "north\nn\nlook door\n", plan::noMonster());
    std::vector<std::string> r = commandReplies(s.output);
    EXPECT_EQ(r[0], kNorthRefused);
    EXPECT_EQ(r[1], kNorthRefused);
    EXPECT_EQ(r[2],
              lines({"It is a simple door, except it has no visible means of",
                     "opening it.  There is a sign above the door."}));
    EXPECT_EQ(w.roomNumber, room::kFirstFloorNorthHallway);
}

TEST(NorthHallway, EachSequenceOpensOnlyToItsOwnNextNumber) {
    struct Case {
        int draw;
        std::string shown;
        std::string answer;
        bool opens;
    };
    // The two answers are crossed: 31 solves the first sequence and fails the second, and 21 does
    // the reverse. A game that took either number regardless of the sequence drawn would fail two
    // of the four rows.
    const Case cases[] = {
        {1, kPrimes, "31", true},
        {1, kPrimes, "21", false},
        {2, kFibonacci, "21", true},
        {2, kFibonacci, "31", false},
    };
    for (const Case& c : cases) {
        World w(kSorcery);
        Session s = w.play(
            room::kFirstFloorNorthHallway, "open door\n" + c.answer + "\n", noBattleThen({c.draw}));
        std::vector<std::string> r = commandReplies(s.output);
        // The count is one more than the typed lines: "open door" and the answer make two, so
        // three are expected. This holds only if the answer gets a reply of its own. The assertion
        // also stops the test before r is indexed past its end.
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0], kPuzzleIntro + c.shown) << "draw " << c.draw;
        EXPECT_EQ(r[1], c.opens ? kOpens : kStaysShut) << "draw " << c.draw << ", " << c.answer;
        // Lock and closure are separate states of the door, and a right answer must clear both. A
        // wrong one must leave both set.
        EXPECT_EQ(doorLocked(w), !c.opens);
        EXPECT_EQ(w.room(room::kFirstFloorNorthHallway).isClosed(state::treasury::kTreasuryDoor),
                  c.opens ? 0 : 1);
    }
}

// The answer is read from the start of one whole line; the rest of that line never
// reaches the room as a command.
TEST(NorthHallway, TheAnswerIsTheNumberAtTheStartOfOneLine) {
    struct Case {
        std::string answer;
        bool opens;
    };
    // Leading blanks are skipped and reading stops at the first character that is not a digit, so
    // "   31 and more words" and "31north" both give 31. A number later in the line does not
    // count, which is why "abc 31" fails.
    for (const Case& c : {Case{"abc 31", false},
                          Case{"   31 and more words", true},
                          Case{"thirty-one", false},
                          Case{"31north", true},
                          // One line is read: an empty one is a wrong answer.
                          Case{"", false},
                          Case{" \t", false}}) {
        World w(kSorcery);
        Session s = w.play(room::kFirstFloorNorthHallway,
                           "unlock doors\n" + c.answer + "\nlook door\n",
                           noBattleThen({1}));
        std::vector<std::string> r = commandReplies(s.output);
        ASSERT_EQ(r.size(), 4u) << c.answer;
        EXPECT_EQ(r[1], c.opens ? kOpens : kStaysShut) << c.answer;
        // An open door is described in one line and a locked one in two, so the count tells which
        // description came back. It also shows that exactly one line was taken as the answer: had
        // "north" in "31north" been run as a command, or had an empty answer made the game read
        // on, this reply would not be the door look.
        EXPECT_EQ(lineCount(r[2]), c.opens ? 1 : 2) << c.answer;  // the door look
        EXPECT_EQ(doorLocked(w), !c.opens) << c.answer;
    }
}

// The same answer, 21, is typed twice. It is wrong for the first draw (the primes) and right for
// the second (Fibonacci), so the second attempt succeeds only because the sequence was drawn
// again. After the two entry draws and these two, none are left, so walking into the treasury must
// not draw either.
TEST(NorthHallway, EveryAttemptDrawsItsSequenceAfreshAndOnceSolvedTheDoorMocks) {
    World w(kSorcery);
    Session s = w.play(room::kFirstFloorNorthHallway,
                       "open door\n21\nunlock door\n21\nopen doors\nlook door\nnorth\n",
                       noBattleThen({1, 2}));
    std::vector<std::string> r = commandReplies(s.output);
    // Seven typed lines give eight replies; the two answers count as lines like the commands do.
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0], kPuzzleIntro + kPrimes);
    EXPECT_EQ(r[1], kStaysShut);
    EXPECT_EQ(r[2], kPuzzleIntro + kFibonacci);
    EXPECT_EQ(r[3], kOpens);
    // Already open: three lines of mockery and no fresh draw (an unplanned draw would fail).
    EXPECT_EQ(lineCount(r[4]), 3);
    EXPECT_EQ(r[4].find("You see a series"), std::string::npos);
    EXPECT_EQ(r[5], "The door is wide open.\n");
    EXPECT_TRUE(inOrder(r[6], {"You enter into the treasury.\nTreasury\n"}));
    EXPECT_EQ(w.roomNumber, room::kTreasury);
    EXPECT_EQ(w.room(room::kTreasury).cameFrom(), room::kFirstFloorNorthHallway);
}

TEST(NorthHallway, OnlyTheDoorHasAPuzzleLock) {
    World w(kSorcery);
    std::vector<std::string> r = commandReplies(
        w.play(room::kFirstFloorNorthHallway, "open chest\nunlock\nopen\n", plan::noMonster())
            .output);
    EXPECT_EQ(r[0], "");
    EXPECT_EQ(r[1], "");
    EXPECT_EQ(r[2], "");
}

TEST(NorthHallway, TheSignIsReadableOnceTranslateIsActive) {
    World w(knowing(spell::kTranslate));
    Session s = w.play(room::kFirstFloorNorthHallway,
                       "look sign\nread sign\ncast translate\nlook sign\nread sign\nread wall\n",
                       plan::noMonster());
    std::vector<std::string> r = commandReplies(s.output);
    EXPECT_EQ(r[0], kStrangeScript);
    EXPECT_EQ(r[1], kStrangeScript);
    EXPECT_EQ(r[2],
              lines({"You cast the Translate spell.  You now have the",
                     "ability to read strange and foreign languages."}));
    EXPECT_EQ(r[3], kTreasurySign);
    EXPECT_EQ(r[4], kTreasurySign);
    EXPECT_EQ(r[5], "What are you trying to read?\n");
}

TEST(NorthHallway, TranslateCastInAnotherRoomStaysActive) {
    World w(knowing(spell::kTranslate));
    Session s = w.play(
        room::kFirstFloorEastHallway, "cast translate\nnorth\nread sign\n", plan::noMonsters(2));
    EXPECT_EQ(commandReplies(s.output)[2], kTreasurySign);
}

// A player who never learned Translate first gets the spell query's empty line.
TEST(NorthHallway, WithoutTranslateTheSignStaysUnreadable) {
    World w(notKnowing(spell::kTranslate));
    Session s = w.play(room::kFirstFloorNorthHallway,
                       "read sign\nlook sign\ncast translate\nread sign\n",
                       plan::noMonster());
    std::vector<std::string> r = commandReplies(s.output);
    EXPECT_EQ(r[0], "\n" + kStrangeScript);
    EXPECT_EQ(r[1], "\n" + kStrangeScript);
    EXPECT_EQ(r[2], "You don't know that spell.\n");
    EXPECT_EQ(r[3], "\n" + kStrangeScript);
}

TEST(NorthHallway, GetSignIsAskedAboutButTakeSignIsNot) {
    World w(kSorcery);
    std::vector<std::string> r = commandReplies(w.play(room::kFirstFloorNorthHallway,
                                                       "get sign\ntake sign\nget door\nget\n",
                                                       plan::noMonster())
                                                    .output);
    EXPECT_EQ(r[0], "What, are you one of those perverse sign-thieves or something?!\n");
    EXPECT_EQ(r[1], "");
    EXPECT_EQ(r[2], "");
    EXPECT_EQ(r[3], "");
}

TEST(NorthHallway, Answers) {
    struct Case {
        std::string command;
        std::string reply;
        int circle = kSorcery;
    };
    const std::string ward = lines({"You Sense that there is a strong ward surrounding this",
                                    "door and it won't be opened by simple magic spells."});
    const Case cases[] = {
        {"south", "You cannot go in that direction.\n"},
        {"d", "You can't go in that direction either.\n"},
        {"up", ""},
        {"dance", ""},
        {"look hall",
         lines({"It is a fairly ordinary and dull, stone corridor running",
                "in an east to west direction."})},
        {"look at the wall", "You see a sign on the wall above the door.\n"},
        {"look corridor",
         lines({"It is a fairly ordinary and dull, stone corridor running",
                "in an east to west direction."})},
        {"look doors",
         lines({"It is a simple door, except it has no visible means of",
                "opening it.  There is a sign above the door."})},
        {"cast unlock",
         lines({"Your spell isn't strong enough to break the door's", "puzzle lock."})},
        {"cast sense", ward},
        {"cast history", ward, kThoughtcraft},
        {"cast illuminate",
         lines({"While there is no use for your spell here, you do", "get in some practice."})},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(repliesWith(
            c.circle, room::kFirstFloorNorthHallway, c.command, c.reply, plan::noMonster()));
    }
}

TEST(NorthHallway, MentalKeyHintsAtANumberSequence) {
    World w(knowing(spell::kMentalKey));
    Session s = w.play(room::kFirstFloorNorthHallway, "cast mental key\n", plan::noMonster());
    EXPECT_EQ(lineCount(commandReplies(s.output)[0]), 3);
    EXPECT_EQ(w.player.essence(), 50 - 4);
}

TEST(NorthHallway, LookingWithAnUnknownWordRepeatsTheDescriptionWithoutAnEncounterRoll) {
    World w(kSorcery);
    Session s = w.play(room::kFirstFloorNorthHallway, "look chest\nlook\n", plan::noMonster());
    std::vector<std::string> r = commandReplies(s.output);
    EXPECT_EQ(lineCount(entryText(s.output)), 4);
    EXPECT_EQ(r[0], entryText(s.output));
    EXPECT_EQ(r[1], r[0]);
}

TEST(NorthHallway, EastAndWestLeadDownTheHallway) {
    struct Case {
        std::string command;
        int to;
        std::string text;
    };
    const Case cases[] = {
        {"e",
         room::kFirstFloorEastHallway,
         "You walk down the hallway.\n1st floor - east hallway \n"},
        {"west",
         room::kFirstFloorWestHallway,
         "You walk down the hallway to the west.\n\n1st floor - west hallway\n"},
    };
    for (const Case& c : cases) {
        World w(kSorcery);
        Session s = w.play(room::kFirstFloorNorthHallway, c.command + "\n", plan::noMonsters(2));
        EXPECT_EQ(commandReplies(s.output)[0].find(c.text), 0u) << c.command;
        EXPECT_EQ(w.roomNumber, c.to);
        EXPECT_EQ(w.room(c.to).cameFrom(), room::kFirstFloorNorthHallway);
    }
}

// ---- Treasury ----

const std::string kAllBack = lines({"You retrieve your lost possessions.  You now have your",
                                    "staff, tinderbox, healing potion, and essence potion back."});
const std::string kNothingElse =
    lines({"There is nothing else of importance here for you to", "retrieve.  Time to go."});

// Renders each entry as "name (count)" in the order the inventory holds them, so comparing the
// result checks the order and the counts as well as the names.
std::vector<std::string> inventoryOf(const Player& p) {
    std::vector<std::string> v;
    for (const ItemNode& n : p.inventory().entries()) {
        v.push_back(n.name + " (" + std::to_string(n.count) + ")");
    }
    return v;
}

// The entry has nine lines: four of description, then the heading and one line for each of the
// four items. Once everything is taken, the last five go and 9 - 5 = 4 remain, equal to the entry
// cut off at "Your lost items". No draws are planned, as entering the treasury makes none.
TEST(Treasury, TheDescriptionListsTheLostItemsOnlyWhileAnyAreLeft) {
    World w(kSorcery);
    Session s = w.play(room::kTreasury, "look\nlook room\ntake stuff\nlook treasury\n");
    const std::string entry = entryText(s.output);
    EXPECT_EQ(entry.find("Treasury\n\n"), 0u);
    EXPECT_EQ(lineCount(entry), 9);
    EXPECT_TRUE(inOrder(entry,
                        {lines({"Your lost items are stored here.  You see:",
                                "tinderbox (1)",
                                "staff (1)",
                                "healing potion (1)",
                                "essence potion (1)"})}));
    std::vector<std::string> r = commandReplies(s.output);
    EXPECT_EQ(r[0], entry);
    EXPECT_EQ(r[1], entry);
    EXPECT_EQ(r[3], entry.substr(0, entry.find("Your lost items")));
    EXPECT_EQ(lineCount(r[3]), 4);
}

TEST(Treasury, TakeStuffAfterTheHealingPotionStillTellsOfAllFour) {
    World w(kSorcery);
    Session s =
        w.play(room::kTreasury, "take healing potion\ntake stuff\ntake stuff\nlook ground\n");
    std::vector<std::string> r = commandReplies(s.output);
    EXPECT_EQ(r[0], "You retrieve the healing potion.\n");
    EXPECT_EQ(r[1], kAllBack);
    EXPECT_EQ(r[2], kNothingElse);
    EXPECT_EQ(r[3], lines({"You look on the ground and see:", "You are carrying nothing."}));
    // The healing potion comes first because it was taken first; the other three follow in the
    // order the room lists them. Its count of 1 shows that "take stuff" did not hand it over a
    // second time, although the message names it.
    EXPECT_EQ(inventoryOf(w.player),
              (std::vector<std::string>{
                  "healing potion (1)", "tinderbox (1)", "staff (1)", "essence potion (1)"}));
    EXPECT_EQ(w.room(room::kTreasury).itemTotal(), 0);
}

// "get stuff" moves only the four lost items, not all that lies on the floor. The dropped stone is
// listed after them, stays behind, and must then be taken by name, after which the room holds
// nothing.
TEST(Treasury, TakeStuffLeavesThePlayersOwnDroppedThings) {
    World w(kSorcery);
    w.player.addItem("stone", 1);
    Session s =
        w.play(room::kTreasury, "drop stone\nlook floor\nget stuff\nlook ground\ntake stone\n");
    std::vector<std::string> r = commandReplies(s.output);
    EXPECT_EQ(r[0], "");
    EXPECT_EQ(r[1],
              lines({"You look on the ground and see:",
                     "tinderbox (1)",
                     "staff (1)",
                     "healing potion (1)",
                     "essence potion (1)",
                     "stone (1)"}));
    EXPECT_EQ(r[2], kAllBack);
    EXPECT_EQ(r[3], lines({"You look on the ground and see:", "stone (1)"}));
    EXPECT_EQ(r[4], "");
    EXPECT_EQ(w.player.hasItem("stone"), 1);
    EXPECT_EQ(w.room(room::kTreasury).itemTotal(), 0);
}

// A bare "potion" and an unknown kind get questions that differ in one word, "Which" against
// "What". A lone "healing" is not recognised as a potion at all. Taking the essence potion again
// finds none left, and the inventory still shows just one.
TEST(Treasury, PotionsAreTakenByTheirFullName) {
    World w(kSorcery);
    Session s = w.play(room::kTreasury,
                       "take potion\ntake red potion\ntake essence potion\nget essence potion\n"
                       "take healing\n");
    std::vector<std::string> r = commandReplies(s.output);
    EXPECT_EQ(r[0], "Which type of potion are you trying to take?\n");
    EXPECT_EQ(r[1], "What type of potion are you trying to take?\n");
    EXPECT_EQ(r[2], "You retrieve the essence potion.\n");
    EXPECT_EQ(r[3], "There are no essence potions here.\n");
    EXPECT_EQ(r[4], "What are you trying to get?\n");
    EXPECT_EQ(inventoryOf(w.player), std::vector<std::string>{"essence potion (1)"});
}

// A second "take staff" gets the same question as a bare "take", since the staff is no longer in
// the room.
TEST(Treasury, OtherThingsAreTakenSilentlyByTheirExactName) {
    World w(kSorcery);
    Session s = w.play(room::kTreasury, "take staff\ntake staff\nget tinderbox\ntake gold\ntake\n");
    std::vector<std::string> r = commandReplies(s.output);
    EXPECT_EQ(r[0], "");
    EXPECT_EQ(r[1], "What are you trying to get?\n");
    EXPECT_EQ(r[2], "");
    EXPECT_EQ(lineCount(r[3]), 3);  // the money joke
    EXPECT_EQ(r[4], "What are you trying to get?\n");
    EXPECT_EQ(inventoryOf(w.player), (std::vector<std::string>{"staff (1)", "tinderbox (1)"}));
    // Four items less the staff and the tinderbox leaves the two potions.
    EXPECT_EQ(w.room(room::kTreasury).itemTotal(), 2);
}

TEST(Treasury, Answers) {
    struct Case {
        std::string command;
        std::string reply;
    };
    // The vertical directions are met with silence and the compass ones with a refusal, so the two
    // groups must stay apart.
    const Case cases[] = {
        {"look chest", ""},
        {"up", ""},
        {"down", ""},
        {"dance", ""},
        {"north", "You can't go in that direction.\n"},
        {"w", "You can't go in that direction.\n"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(repliesWith(kSorcery, room::kTreasury, c.command, c.reply));
    }
}

// The hallway answers "cast sense" with a text about the ward, but here the reply is empty. The
// cost is still charged: 50 - 3 = 47.
TEST(Treasury, CastingHerePaysTheCostAndNothingMore) {
    World w(kSorcery);
    Session s = w.play(room::kTreasury, "cast sense\n");
    EXPECT_EQ(commandReplies(s.output)[0], "");
    EXPECT_EQ(w.player.essence(), 50 - 3);
}

TEST(Treasury, SouthLeavesForTheNorthHallway) {
    World w(kSorcery);
    Session s = w.play(room::kTreasury, "south\n", plan::noMonster());
    EXPECT_EQ(
        commandReplies(s.output)[0].find("You leave the treasury.\n1st floor - north hallway\n"),
        0u);
    EXPECT_EQ(w.roomNumber, room::kFirstFloorNorthHallway);
    EXPECT_EQ(w.room(room::kFirstFloorNorthHallway).cameFrom(), room::kTreasury);
}

}  // namespace
}  // namespace ts::test
