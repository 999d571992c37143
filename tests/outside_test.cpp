// Outside the temple: the beam of the temple with statues, the trail, the ruins, the
// clearing and the victory at the coast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/room_state.h"
#include "session.h"

namespace ts::test {
namespace {

// Plays short scripted visits to the rooms outside the temple and checks the replies, the room the
// player ends in and the state left behind. A test builds a World for a circle, sets flags, exits
// or items if the scene needs them, and calls play() with a starting room and the typed lines.
// Output is mostly matched with inOrder(), which looks for pieces one after another, so text
// between them is not checked. Where silence matters, the tests compare the end of the output,
// split it at the prompts or count a phrase. A World keeps its state between two play() calls, and
// several tests build on that.
constexpr std::string_view kBeamShown =
    "south.  A bright column of light is coming out of the floor which\n"
    "seems to lead to a hole in the ground.\n";
// Takes the place of the beam text whenever the beam is hidden: for the other circles from the
// start, for a spirit character after one trip.
constexpr std::string_view kInsigniaShown =
    "south.  There is a large insignia in the center of the floor.\n";
constexpr std::string_view kCannotGo = "You can't go in that direction.\n";
// The title is printed with each description of the ruins, so counting it tells how often the room
// was described.
constexpr std::string_view kRuinsTitle = "Ruins\n\n";
// Only the ruins add this hint. It begins with the same sentence as kCannotGo but has no line
// break after it, so the two cannot be mixed up.
constexpr std::string_view kNorthwestHint =
    "You can't go in that direction.  You can go to the\nnorthwest, however.\n";

// The first "down" uses the beam, "up" returns by the column, and the second "down" is refused.
// The description changes in between from the beam to the insignia, which is how the player can
// tell.
TEST(TempleWithStatues, ASpiritCharacterFloatsDownOnceThroughTheBeam) {
    World w(kSpirit);
    // The hall below after the battle, so that the column leads back up.
    w.room(room::kCeremonialCentre).setFlag(state::ceremonial::kDarkOffering, 1);
    w.room(room::kCeremonialCentre).setFlag(state::ceremonial::kLightOffering, 1);
    w.room(room::kCeremonialCentre).addItem("Thoughtsmith body", 1);
    // The trip back up is needed because the effect is seen in the temple: only there can the
    // second "down" be tried.
    Session s = w.play(room::kTempleWithStatues, "down\nup\ndown\n");

    EXPECT_TRUE(inOrder(s.output,
                        {"Temple with statues\n\n",
                         kBeamShown,
                         "\n> ",
                         "You step into the beam of light and begin floating\n"
                         "downwards below the floor.\n",
                         "Center of Ceremonial Room\n",
                         "You step into the column of light",
                         "Temple with statues\n\n",
                         kInsigniaShown,
                         "\n> ",
                         kCannotGo}));
    EXPECT_EQ(w.roomNumber, room::kTempleWithStatues);
    EXPECT_EQ(w.room(room::kCeremonialCentre).cameFrom(), room::kTempleWithStatues);
    // Closed and locked is the state the other circles start with, so after one trip the room
    // treats a spirit character like anyone else.
    EXPECT_EQ(w.room(room::kTempleWithStatues).isClosed(state::outside::kBeam), 1);
    EXPECT_EQ(w.room(room::kTempleWithStatues).isLocked(state::outside::kBeam), 1);
}

// Runs the three circles for which the beam starts locked. The count of 0 also guards the
// description, as a refusal alone would not show that the light goes unmentioned.
TEST(TempleWithStatues, OtherCirclesNeverFindTheBeam) {
    for (int circle : {kSorcery, kElementalism, kThoughtcraft}) {
        SCOPED_TRACE(circleName(circle));
        World w(circle);
        Session s = w.play(room::kTempleWithStatues, "down\n");
        EXPECT_TRUE(inOrder(s.output, {kInsigniaShown, "\n> ", kCannotGo}));
        EXPECT_EQ(countOf(s.output, "column of light"), 0);
        EXPECT_EQ(w.roomNumber, room::kTempleWithStatues);
    }
}

// "up" has a refusal of its own, while "west" gets the common one. "look cobwebs" is answered with
// no text, which is why two prompts follow each other before the player leaves with "s".
TEST(TempleWithStatues, LooksAndWalls) {
    World w(kSorcery);
    Session s = w.play(room::kTempleWithStatues, "look insignia\nup\nwest\nlook cobwebs\ns\n");
    EXPECT_TRUE(inOrder(s.output,
                        {"> You see a strange, intricate Q-shaped insignia design on\n"
                         "the floor.\n",
                         "> You certainly can't go in that direction.\n",
                         "> ",
                         kCannotGo,
                         "\n> \n> You leave the temple.\n",
                         "\nYou are standing in front of a temple."}));
    EXPECT_EQ(w.roomNumber, room::kFrontOfTemple);
    EXPECT_EQ(w.room(room::kFrontOfTemple).cameFrom(), room::kTempleWithStatues);

    // The knowledge is kept as a flag on the library, not on the player. Setting it here stands
    // for having read the book there, and the same world then gives the symbol its meaning.
    w.room(room::kLibrary).setFlag(state::library::kBookRead, 1);
    Session t = w.play(room::kTempleWithStatues, "look symbol\n");
    EXPECT_TRUE(inOrder(t.output, {"> This strange Q-shaped symbol represents Oruvane.\n"}));
}

TEST(FrontOfTemple, HasNoTitleLineAndLeadsUpAndDown) {
    World w(kSorcery);
    Session s = w.play(room::kFrontOfTemple, "climb tree\nse\n");
    // rfind() with position 0 can match only at the very start, so a result of 0 means the output
    // begins with this text. A title line before it would make the check fail.
    EXPECT_EQ(s.output.rfind("\nYou are standing in front of a temple.  A winding path leads\n"
                             "down to the south.\n\n> ",
                             0),
              0u);
    EXPECT_TRUE(inOrder(s.output,
                        {"Okay, now you want to start climbing trees.  What next?\n"
                         "Flying a kite?\n",
                         "You walk down the winding trail.\n",
                         kRuinsTitle}));
    EXPECT_EQ(w.room(room::kRuins).cameFrom(), room::kFrontOfTemple);

    // A second play() puts the player back at the temple front in the same world, to try the other
    // way out.
    Session t = w.play(room::kFrontOfTemple, "north\n");
    EXPECT_TRUE(inOrder(t.output, {"You enter the temple.\n", "Temple with statues\n"}));
    EXPECT_EQ(w.room(room::kTempleWithStatues).cameFrom(), room::kFrontOfTemple);
}

TEST(FrontOfTemple, LooksAndSpells) {
    struct Case {
        int circle;
        std::string_view command;
        std::string_view start;  // how the reply begins (all of it for the short ones)
        int lines;
    };
    const Case cases[] = {
        {kSorcery, "look temple", "From the outside, the temple looks", 4},
        {kSorcery, "look trail", "A winding, narrow path runs down the hill", 3},
        {kSorcery,
         "look plants",
         "The plants growing on the old temple aren't very interesting.\n",
         1},
        {kSorcery,
         "look town",
         "You can't make out much from this perspective.  It would be\n"
         "best to just go down to the village ruins to inspect them.\n",
         2},
        {kSorcery, "look", "\nYou are standing in front of a temple.  A winding path leads\n", 3},
        {kSorcery, "look tree", "", 0},
        {kSorcery, "climb temple", "", 0},
        {kSorcery,
         "cast sense",
         "While you sense nothing strange about the forest, the temple\n"
         "is faintly radiating in an old type of magic.\n",
         2},
        {knowing(spell::kHistory), "cast history", "Many ages ago, a group of cowled figures", 3},
        {kSorcery,
         "cast illuminate",
         "While you get in some good practice, your spell isn't useful\nhere.\n",
         2},
        {notKnowing(spell::kHistory), "cast history", "You don't know that spell.\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        World w(c.circle);
        Session s = w.play(room::kFrontOfTemple, std::string(c.command) + "\n");
        const std::vector<std::string> parts = replies(s.output);
        ASSERT_EQ(parts.size(), 3u) << s.output;
        EXPECT_TRUE(parts[1].starts_with(c.start)) << parts[1];
        EXPECT_EQ(lineCount(parts[1]), c.lines) << parts[1];
        EXPECT_EQ(w.roomNumber, room::kFrontOfTemple);
    }
}

// The full words "north west" work as well as "nw" and "northwest", but a short form followed by a
// word, "n west", does not. Neither half is enough by itself; each gets the hint, and the player
// stays.
TEST(Ruins, WalkingNorthwestTakesOneOrTwoWords) {
    struct Case {
        std::string_view command;
        bool leaves;  // to the front of the temple; otherwise the hint
    };
    for (Case c : {Case{"north west", true},
                   Case{"nw", true},
                   Case{"northwest", true},
                   Case{"north", false},
                   Case{"n west", false},
                   Case{"west", false}}) {
        SCOPED_TRACE(c.command);
        World w(kSorcery);
        Session s = w.play(room::kRuins, std::string(c.command) + "\n");
        if (c.leaves) {
            EXPECT_TRUE(inOrder(s.output, {"> You walk up the trail to the northwest.\n"}));
            EXPECT_EQ(w.roomNumber, room::kFrontOfTemple);
            EXPECT_EQ(w.room(room::kFrontOfTemple).cameFrom(), room::kRuins);
        } else {
            EXPECT_TRUE(inOrder(s.output, {"> ", kNorthwestHint}));
            EXPECT_EQ(w.roomNumber, room::kRuins);
        }
    }
}

// Other places drop words like "at" and "the" before they look at a command; the ruins do not. So
// "look at rubble" and "look rubble" differ here, and the second is needed to see the hole.
TEST(Ruins, KeepsNoiseWords) {
    World w(kSorcery);
    Session s = w.play(room::kRuins, "look at rubble\nlook rubble\nexit the game\nlook west\n");
    // "at" is the object looked at, so the ruins are described again; "exit the game" is
    // not the quit line here.
    EXPECT_TRUE(inOrder(s.output,
                        {kRuinsTitle,
                         "> Ruins\n\n",
                         "> Beneath one pile of loose shale "
                         "and rubble you see a\nhole going "
                         "into the ground.\n",
                         "\n> \n> Ruins\n\n"}));
    // Once on entry, once for "look at rubble" and once for "look west"; "exit the game" adds
    // none.
    EXPECT_EQ(countOf(s.output, kRuinsTitle), 3);
    EXPECT_EQ(w.roomNumber, room::kRuins);
}

// The hole starts with its misc mark at 1, and "down" is refused as if there were no exit.
// Clearing the mark is the only change made between the two visits, so it alone decides whether
// the player can pass.
TEST(Ruins, TheHoleDownOpensOnlyFromTheTunnel) {
    World w(kSorcery);
    Session before = w.play(room::kRuins, "down\n");
    EXPECT_TRUE(inOrder(before.output, {"> You can't go in that direction.\n"}));
    EXPECT_EQ(w.roomNumber, room::kRuins);

    w.room(room::kRuins)
        .clearMisc(state::outside::kRuinsHole);  // what climbing out of the tunnel does
    Session after = w.play(room::kRuins, "d\n");
    EXPECT_TRUE(inOrder(after.output,
                        {"> You move away the rubble and move into the hole in\nthe ground.\n"}));
    EXPECT_EQ(w.room(room::kTunnel).cameFrom(), room::kRuins);
}

// Four commands with two replies. "rock" is accepted as another word for the stone.
TEST(Ruins, StonesAreTakenFromThePileAndDroppedBack) {
    World w(kSorcery);
    Session s = w.play(room::kRuins, "take stone\nget rock\ndrop stone\ntake pebble\n");
    EXPECT_EQ(countOf(s.output, "You pick up a stone and place it in your pack.\n"), 2);
    // The drop and the unknown object get no reply.
    EXPECT_TRUE(s.output.ends_with("pack.\n\n> \n> \n> ")) << s.output;
    // 100 stones, less two taken, plus one dropped, gives 99 on the ground and 2 - 1 = 1 in the
    // pack.
    EXPECT_EQ(w.room(room::kRuins).items().entries().at(0).count, 99);
    // Both stones share one entry in the pack. The size is asserted first because the next line
    // reads that entry by index.
    ASSERT_EQ(w.player.inventory().entries().size(), 1u);
    EXPECT_EQ(w.player.inventory().entries()[0].count, 1);
}

TEST(Ruins, NoStoneIsPickedUpOnceThePileIsGone) {
    World w(kSorcery);
    // Exactly as many removals as there are stones; one more would act on an empty list and print
    // a line.
    for (int i = 0; i < 100; ++i) w.room(room::kRuins).removeItem("stone");
    ASSERT_EQ(w.room(room::kRuins).itemTotal(), 0);
    Session s = w.play(room::kRuins, "take stone\n");
    EXPECT_EQ(countOf(s.output, "You pick up a stone"), 0);
    // This is what an item list prints when asked to remove from nothing. Its absence shows that
    // the command looks at the pile before it tries to take from it.
    EXPECT_EQ(countOf(s.output, "You have nothing to drop."), 0);
    EXPECT_TRUE(inOrder(s.output, {"> There are no loose stones left to pick up.\n"}));
    // A failed take must not create a stone: neither the pack nor the ground may gain one.
    EXPECT_EQ(w.player.hasItem("stone"), 0);
    EXPECT_EQ(w.room(room::kRuins).itemTotal(), 0);
}

// Several replies are given only by their beginning, since inOrder() accepts more text after them.
// "search the rubble" is not understood because the ruins keep "the", which then stands where the
// object should be.
TEST(Ruins, LooksSearchesAndSpells) {
    struct Case {
        std::string_view command;
        std::string_view reply;
    };
    const Case cases[] = {
        {"look buildings", "The buildings have been worn down to rubble over the\nages of time.\n"},
        {"look ground", "You see a lot of loose stones and shale scattered on the ground.\n"},
        {"look fire", "You see a ring of large stones which once made up a huge fire\n"},
        {"search ruins",
         "You search among the strewn rocks and don't find much except for many stones.\n"},
        {"search pit",
         "You scrounge through the ancient fire pit, but don't find anything of "
         "use.\n"},
        {"search the rubble", "What are you searching for?\n"},
        {"up", "You gaze up at the treetops"},
        {"cast fire spear", "You don't know that spell.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        World w(kSorcery);
        Session s = w.play(room::kRuins, std::string(c.command) + "\n");
        EXPECT_TRUE(inOrder(s.output, {"> ", c.reply}));
    }

    // A spell known here is paid for and does nothing more.
    World w(kSorcery);
    Session s = w.play(room::kRuins, "cast illuminate\n");
    // Illuminate costs 2, so 50 - 2 = 48. The ending with two bare prompts shows that no text came
    // with it.
    EXPECT_EQ(w.player.essence(), 48);
    EXPECT_TRUE(s.output.ends_with("south.\n\n> \n> ")) << s.output;
}

// The coast is first given a cameFrom that walking from the ruins would not produce. It is still
// there afterwards, so this exit, unlike the others tested here, does not record where the player
// came from.
TEST(Ruins, EastLeadsToTheCoastWithoutTouchingItsCameFrom) {
    World w(kSorcery);
    w.room(room::kCoast).setCameFrom(room::kSecondFloorEastHallway);
    // The empty second line is the ENTER that ends the game at the coast.
    Session s = w.play(room::kRuins, "east\n\n");
    EXPECT_TRUE(inOrder(
        s.output, {"> \nYou have reached the edge of the small island.", "CONGRATULATIONS!"}));
    EXPECT_EQ(w.room(room::kCoast).cameFrom(), room::kSecondFloorEastHallway);
    EXPECT_EQ(s.status, 0);
}

// An empty line counts as something typed and gets an answer here. "look the arches" works, so in
// contrast to the ruins the article does not hide the object.
TEST(SouthOfRuins, AnswersWhatItDoesNotKnow) {
    struct Case {
        std::string_view command;
        std::string_view reply;
    };
    const Case cases[] = {
        {"look tree", "No, sir, I did not like that statement.\n"},
        {"dance", "That did not make sense.\n"},
        {"", "That did not make sense.\n"},
        {"look the arches",
         "The arches have deteriorated over the years.  The\n"
         "engravings are chipped and faded.\n"},
        {"look sundial", "A sundial sits on a stone pedestal"},
        {"west", "The shrubbery is too thick to pass through this way.\n"},
        {"s", "The shrubbery is too thick to pass through this way.\n"},
        {"take sundial", "There is nothing in this clearing that you could possibly\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        World w(kSorcery);
        Session s = w.play(room::kSouthOfRuins, std::string(c.command) + "\n");
        // The first piece is the end of the description together with the prompt, so the reply is
        // looked for only after the command was read.
        EXPECT_TRUE(inOrder(s.output, {"in the middle of it.\n\n> ", c.reply}));
        EXPECT_EQ(w.roomNumber, room::kSouthOfRuins);
    }

    // A cast is paid for and answered with nothing more.
    World w(kSorcery);
    Session s = w.play(room::kSouthOfRuins, "cast sense\n");
    // Sense costs 3: 50 - 3 = 47.
    EXPECT_EQ(w.player.essence(), 47);
    EXPECT_TRUE(s.output.ends_with("in the middle of it.\n\n> \n> ")) << s.output;
}

// Trying to go east and looking at the bushes both show the card, hence the count of 2. Neither
// moves the player, so "north" still starts from the clearing.
TEST(SouthOfRuins, TheShrubberyPassageAndTheWayBackNorth) {
    World w(kSorcery);
    Session s = w.play(room::kSouthOfRuins, "east\nlook bushes\nnorth\n");
    const std::string_view card = "\n        Expert Shrubber\n";
    EXPECT_EQ(countOf(s.output, card), 2);
    EXPECT_TRUE(inOrder(s.output,
                        {"> A cold chill runs up your spine",
                         card,
                         "decide not to try.\n",
                         "> You walk to the north.\n",
                         kRuinsTitle}));
    EXPECT_EQ(w.room(room::kRuins).cameFrom(), room::kSouthOfRuins);
    EXPECT_EQ(w.roomNumber, room::kRuins);
}

// The looks the walkthroughs and the tests above pass by.
TEST(Outside, LooksOffTheWay) {
    struct Case {
        int room;
        std::string command;
        // An owning string, unlike the views in the other tables: lines() puts the text together
        // at run time, and a view of it would dangle.
        std::string reply;
    };
    const Case cases[] = {
        {room::kTempleWithStatues,
         "look floor",
         lines({"There is a large insignia on the floor of the temple."})},
        {room::kTempleWithStatues,
         "look statues",
         lines({"You gaze at the various statues.  They appear to be very old",
                "depictions of people long dead."})},
        {room::kRuins,
         "look hole",
         lines({"A very faint, dry breeze drifts up out of the hole.  You",
                "peer inside, but it is far too dark to see anything down",
                "there."})},
        {room::kSouthOfRuins,
         "look engravings",
         lines({"You stare at the engravings for a while, but you can't tell",
                "whether they are important or not.  You conclude that they",
                "are just decoration."})},
    };
    for (const Case& c : cases) EXPECT_TRUE(repliesWith(kSorcery, c.room, c.command, c.reply));
}

// "look room" means the same as a bare "look". Comparing with the entry text of the same session
// avoids a third copy of the description.
TEST(SouthOfRuins, LookingAgainRepeatsTheDescription) {
    World w(kSorcery);
    Session s = w.play(room::kSouthOfRuins, "look\nlook room\n");
    std::vector<std::string> r = commandReplies(s.output);
    // Two replies and the part after the last prompt.
    ASSERT_EQ(r.size(), 3u) << s.output;
    EXPECT_EQ(r[0], entryText(s.output));
    EXPECT_EQ(r[1], r[0]);
}

// The line break answers the ENTER prompt, and "look" is there to be left over: the full
// comparison leaves no room for a prompt or a reply after the victory text.
TEST(Coast, TheVictoryWaitsForEnterAndEndsWithStatusZero) {
    World w(kSorcery);
    Session s = w.play(room::kCoast, "\nlook\n");
    EXPECT_EQ(s.output,
              lines({"",
                     "You have reached the edge of the small island.  A small, sandy",
                     "coast lies against the river, between the trees and the cold,",
                     "biting waters.",
                     "",
                     "You untie your boat from a tree lying on the beach, get in and",
                     "row off towards whatever new adventure may await you.  Pity you",
                     "couldn't take that Pez dispenser along for the trip.",
                     "",
                     "CONGRATULATIONS!  You have beaten the demo version of",
                     "Thoughtsmith.  Hope you enjoyed playing the game.",
                     "",
                     "",
                     "Press ENTER to exit."}));
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(w.roomNumber, kGameOver);  // the game loop ends; no command is read here

    // Without ENTER the game is still waiting at the coast when the input runs out.
    World waiting(kSorcery);
    // Empty input stops the run at the prompt. The room number is still the coast, so it changes
    // to kGameOver only once ENTER has been read.
    Session t = waiting.play(room::kCoast, "");
    EXPECT_TRUE(t.output.ends_with("\n\n\nPress ENTER to exit.\n")) << t.output;
    EXPECT_EQ(waiting.roomNumber, room::kCoast);
}

}  // namespace
}  // namespace ts::test
