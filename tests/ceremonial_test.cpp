// The ceremonial hall: the two offerings, the column of light, the final battle, the body
// and the rise to the temple with statues.
#include <gtest/gtest.h>

#include <string>

#include "model/room_state.h"
#include "model/spells.h"
#include "session.h"

namespace ts::test {
namespace {

// The first line of the column announcement, printed where the second offering completes it.
constexpr std::string_view kAnnouncement =
    "\nYou notice a light glowing behind you.  You turn around and\n";
// Printed when the amulet is offered, whether by "put amulet" on the altar, "put amulet" in the
// bowl or "give amulet". Dropping it does not print this.
constexpr std::string_view kAmuletPlaced =
    "You place the amulet on the altar.  The altar nearly seems\nto glow with your gift.\n";
// "light candle" and "use tinderbox" share this reply when a tinderbox does the work; lighting by
// Essence has a text of its own.
constexpr std::string_view kLitByTinderbox =
    "Using your tinderbox, you light the candle. The altar seems\nto glow in happiness.\n";
// Marks the start of the battle in a transcript, so counting it tells how often the battle began.
constexpr std::string_view kBattleStarts =
    "The crazed Thoughtsmith becons you with a bony hand.  He\n"
    "pulls out a small dagger.  You prepare for combat.\n";
// Part of the centre's entry text while the body item lies there. Once the body has been searched,
// the ashes line below takes its place.
constexpr std::string_view kBodyLies =
    "The Thoughtsmith's body lays in a crumpled heap in\nthe center of the floor.\n";
constexpr std::string_view kAshesLie =
    "Scattered across Oruvane's insignia are the ashes\nwhich used to be the Thoughtsmith.\n";
// The answer to searching or looking once only ashes are left, whether the command names the
// Thoughtsmith or the ashes.
constexpr std::string_view kSift =
    "You sift your foot through the ashes, but find nothing else\nof any value.\n";
constexpr std::string_view kRise =
    "You step into the column of light and begin to rise\nto the ceiling.\n";
// Heads each description of the centre, so its count tells how often the room was described.
constexpr std::string_view kCentreTitle = "Center of Ceremonial Room\n\n";

// The column has no flag of its own: it stands when both offering flags are set, and both are kept
// in the centre room although the offerings are made at the sides. Only the flags are set here, so
// the altars' bowls stay empty. Entering the centre in this state starts the final battle.
void raiseColumn(World& w) {
    w.room(room::kCeremonialCentre).setFlag(state::ceremonial::kDarkOffering, 1);
    w.room(room::kCeremonialCentre).setFlag(state::ceremonial::kLightOffering, 1);
}

// The hall after the final battle: the column up and the body lying in the centre.
void afterBattle(World& w) {
    // The flags alone would start the battle on entry. The body in the room marks it as already
    // fought, so tests can enter the centre without supplying any combat input or rolls.
    raiseColumn(w);
    w.room(room::kCeremonialCentre).addItem("Thoughtsmith body", 1);
}

// The offerings are made from west to east: dark side, centre, light side. Passing through the
// centre with one offering made must not start the battle. Placing the candle is only half of its
// offering; the announcement comes with the lighting, in the room where the player then stands.
TEST(CeremonialOfferings, AmuletFirstThenCandleAnnouncesTheColumnOnTheLightSide) {
    World w(kSorcery);
    w.player.addItem("amulet", 1);
    w.player.addItem("candle", 1);
    w.player.addItem("tinderbox", 1);
    Session s = w.play(room::kCeremonialDarkSide,
                       "put amulet on altar\ne\ne\nput candle in bowl\nlight candle\n");

    EXPECT_TRUE(inOrder(s.output,
                        {kAmuletPlaced,
                         "You walk over to the light side of the room.",
                         "You place the candle on the altar.",
                         kLitByTinderbox,
                         kAnnouncement,
                         "> "}));
    // The ordered search tolerates other text in between and would miss a repeat, so the count is
    // what shows that the column was announced once and not already when the candle was placed.
    EXPECT_EQ(countOf(s.output, kAnnouncement), 1);
    EXPECT_EQ(w.roomNumber, room::kCeremonialLightSide);
    EXPECT_EQ(w.room(room::kCeremonialCentre).flag(state::ceremonial::kDarkOffering), 1);
    EXPECT_EQ(w.room(room::kCeremonialCentre).flag(state::ceremonial::kLightOffering), 1);
    // The offerings move from the player to the altar rooms, where the altar's description finds
    // them, while the tinderbox is kept.
    EXPECT_EQ(w.room(room::kCeremonialDarkSide).hasItem("amulet"), 1);
    EXPECT_EQ(w.room(room::kCeremonialLightSide).hasItem("candle"), 1);
    EXPECT_EQ(w.player.hasItem("amulet"), 0);
    EXPECT_EQ(w.player.hasItem("candle"), 0);
    EXPECT_EQ(w.player.hasItem("tinderbox"), 1);
}

// The mirror of the test before, using the other wordings: "place" for "put", "use tinderbox" for
// "light candle" and "give" for "put ... on altar". Here the amulet completes the pair at once,
// since it needs no second step.
TEST(CeremonialOfferings, CandleFirstThenAmuletAnnouncesTheColumnOnTheDarkSide) {
    World w(kSorcery);
    w.player.addItem("amulet", 1);
    w.player.addItem("candle", 1);
    w.player.addItem("tinderbox", 1);
    Session s = w.play(room::kCeremonialLightSide,
                       "place candle on altar\nuse tinderbox\nw\nw\ngive amulet\n");

    EXPECT_TRUE(inOrder(s.output,
                        {"seem to be complete yet.",
                         kLitByTinderbox,
                         "You walk over to the dark side of the room.",
                         kAmuletPlaced,
                         kAnnouncement}));
    EXPECT_EQ(countOf(s.output, kAnnouncement), 1);
    EXPECT_EQ(w.roomNumber, room::kCeremonialDarkSide);
    EXPECT_EQ(w.room(room::kCeremonialCentre).flag(state::ceremonial::kDarkOffering), 1);
    EXPECT_EQ(w.room(room::kCeremonialCentre).flag(state::ceremonial::kLightOffering), 1);
}

TEST(CeremonialOfferings, PlacingTheCandleAloneMakesNoOffering) {
    World w(kSorcery);
    w.player.addItem("candle", 1);
    // With the dark offering already made, the light one is all that is missing. If placing the
    // candle counted as an offering, the announcement would appear here.
    w.room(room::kCeremonialCentre)
        .setFlag(state::ceremonial::kDarkOffering,
                 1);  // the amulet already rests on the dark altar
    Session s = w.play(room::kCeremonialLightSide, "put candle on altar\nlook altar\n");

    EXPECT_TRUE(inOrder(s.output,
                        {"You place the candle on the altar.",
                         "Your gift of a candle is\nstanding in the offering bowl.\n"}));
    EXPECT_EQ(countOf(s.output, kAnnouncement), 0);
    EXPECT_EQ(w.room(room::kCeremonialCentre).flag(state::ceremonial::kLightOffering), 0);
}

// The player has everything needed to make a flame, so the refusal can only be about where the
// candle is: it must lie in the room, not in the inventory.
TEST(CeremonialOfferings, LightingTheCandleStillCarriedAsksForTheAltarFirst) {
    World w(kSorcery);
    w.player.addItem("candle", 1);
    w.player.addItem("tinderbox", 1);
    Session s = w.play(room::kCeremonialLightSide, "light candle\n");

    EXPECT_TRUE(inOrder(s.output,
                        {"\n> You need to put a candle on the altar first before you "
                         "can\nlight it.\n"}));
    EXPECT_EQ(w.room(room::kCeremonialCentre).flag(state::ceremonial::kLightOffering), 0);
    EXPECT_EQ(w.player.hasItem("candle"), 1);
}

// The two cases sit on either side of the limit: 1 point is enough and is spent, 0 is not. This
// differs from the apothecary's brazier, which an Elementalist can light at 0 Essence, going below
// it.
TEST(CeremonialOfferings, ElementalismLightsTheCandleWithOneEssence) {
    struct Case {
        int essence;
        bool lights;
    };
    for (Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE("Essence " + std::to_string(c.essence));
        World w(kElementalism);
        // Turns the wanted start into a difference from the present value: from 50, a change of
        // -50 gives 0 and one of -49 gives 1.
        w.player.changeEssence(c.essence - w.player.essence());
        w.room(room::kCeremonialLightSide).addItem("candle", 1);
        Session s = w.play(room::kCeremonialLightSide, "light candle\n");

        if (c.lights) {
            EXPECT_TRUE(inOrder(s.output,
                                {"You expend a small portion of your Essence to light "
                                 "the\ncandle.  The altar seems to glow in happiness.\n"}));
            EXPECT_EQ(w.room(room::kCeremonialCentre).flag(state::ceremonial::kLightOffering), 1);
            // Both cases end at 0 Essence, one after paying 1 - 1 and the other without paying, so
            // it is the reply and the flag that tell them apart.
            EXPECT_EQ(w.player.essence(), 0);
        } else {
            EXPECT_TRUE(inOrder(s.output, {"You have nothing with which to light the candle.\n"}));
            EXPECT_EQ(w.room(room::kCeremonialCentre).flag(state::ceremonial::kLightOffering), 0);
            EXPECT_EQ(w.player.essence(), 0);
        }
    }
}

// A Sorcerer has 50 Essence, yet none of it can make a flame. The refusal must leave the full 50
// untouched.
TEST(CeremonialOfferings, OtherCirclesNeedTheTinderbox) {
    World w(kSorcery);
    w.room(room::kCeremonialLightSide).addItem("candle", 1);
    Session s = w.play(room::kCeremonialLightSide, "light candle\n");
    EXPECT_TRUE(inOrder(s.output, {"You have nothing with which to light the candle.\n"}));
    EXPECT_EQ(w.room(room::kCeremonialCentre).flag(state::ceremonial::kLightOffering), 0);
    EXPECT_EQ(w.player.essence(), 50);
}

// Lighting neither uses up the candle nor asks whether it already burns. Each success looks at
// both offerings again, so with the dark one made beforehand, two lightings print the announcement
// twice.
TEST(CeremonialOfferings, RelightingRepeatsTheAnnouncementWhileTheColumnStands) {
    World w(kSorcery);
    w.room(room::kCeremonialCentre).setFlag(state::ceremonial::kDarkOffering, 1);
    w.room(room::kCeremonialLightSide).addItem("candle", 1);
    w.player.addItem("tinderbox", 1);
    Session s = w.play(room::kCeremonialLightSide, "light candle\nuse tinderbox\n");
    EXPECT_EQ(countOf(s.output, kLitByTinderbox), 2);
    EXPECT_EQ(countOf(s.output, kAnnouncement), 2);
}

// Replies of the two altars that change nothing, one command line each.
TEST(CeremonialOfferings, WrongOfferingsAndPlacesChangeNothing) {
    struct Case {
        int room;
        bool carrying;  // the player carries the room's offering
        std::string_view command;
        std::string_view reply;
    };
    // Two kinds of near miss are covered: the right offering with no place, a wrong place or not
    // in hand, and the wrong object. For the sword the place matters: the altar gets the reply
    // that nothing happens, the bowl a plain refusal. Giving the sword is answered like putting it
    // on the altar. No sword is added to the inventory for these rows.
    const Case cases[] = {
        {room::kCeremonialDarkSide,
         false,
         "put amulet on altar",
         "You don't have an amulet to use."},
        {room::kCeremonialDarkSide, true, "put amulet", "Where do you want to put the amulet?"},
        {room::kCeremonialDarkSide,
         true,
         "put amulet on floor",
         "You shouldn't put the amulet there."},
        {room::kCeremonialDarkSide,
         false,
         "put sword on altar",
         "You try and put the sword on the altar, but nothing\n"
         "seems to happen so you take your sword back."},
        {room::kCeremonialDarkSide, false, "put sword in bowl", "You can't use the sword here."},
        {room::kCeremonialDarkSide, false, "give amulet", "You don't have an amulet to give."},
        {room::kCeremonialDarkSide,
         true,
         "give sword to vorhaddin",
         "You try and put the sword on the altar, but nothing\n"},
        {room::kCeremonialDarkSide,
         true,
         "take amulet",
         "There is nothing here which you can take."},
        {room::kCeremonialLightSide,
         false,
         "put candle on altar",
         "You don't have an candle to use."},
        {room::kCeremonialLightSide, true, "put candle", "Where do you want to put the candle?"},
        {room::kCeremonialLightSide,
         true,
         "place candle in hand",
         "You shouldn't put the candle there."},
        {room::kCeremonialLightSide,
         true,
         "put sword on altar",
         "You try and put the sword on the altar, but nothing\n"},
        {room::kCeremonialLightSide, false, "give candle", "You don't have a candle to give."},
        {room::kCeremonialLightSide, false, "use tinderbox", "You don't have a tinderbox."},
        {room::kCeremonialLightSide,
         false,
         "get candle",
         "There is nothing here which you can take."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " in room " + std::to_string(c.room));
        World w(kSorcery);
        // Each altar has an offering of its own, so the item handed to the player and checked at
        // the end depends on the room.
        std::string_view offering = c.room == 17 ? "amulet" : "candle";
        if (c.carrying) w.player.addItem(offering, 1);
        Session s = w.play(c.room, std::string(c.command) + "\n");
        // Asking for a prompt before the reply makes sure that the text answers the command and is
        // not part of the room's entry text.
        EXPECT_TRUE(inOrder(s.output, {"> ", c.reply}));
        EXPECT_EQ(w.room(room::kCeremonialCentre).flag(state::ceremonial::kDarkOffering), 0);
        EXPECT_EQ(w.room(room::kCeremonialCentre).flag(state::ceremonial::kLightOffering), 0);
        // The offering must still be where it started: never in the room, and with the player only
        // in the rows that handed it over. A wrong place such as the floor therefore does not work
        // as a drop.
        EXPECT_EQ(w.room(c.room).hasItem(offering), 0);
        EXPECT_EQ(w.player.hasItem(offering), c.carrying ? 1 : 0);
    }
}

// The altar's description follows the room's items, so the same look reports an empty bowl before
// the offering and the gift after it. Taking it back is refused, which keeps the item in the room.
TEST(CeremonialOfferings, AnOfferingOnTheAltarIsNotTakenBack) {
    World w(kSorcery);
    w.player.addItem("amulet", 1);
    Session s = w.play(room::kCeremonialDarkSide,
                       "look altar\nput amulet in bowl\nlook at altar\ntake amulet\n");
    EXPECT_TRUE(inOrder(s.output,
                        {"The offering bowl is empty,\nand almost begs to you for a "
                         "gift.\n",
                         kAmuletPlaced,
                         "Your gift of an amulet is\nresting in the offering bowl.\n",
                         "You don't need to take the amulet back.\n"}));
    EXPECT_EQ(w.room(room::kCeremonialDarkSide).hasItem("amulet"), 1);
    EXPECT_EQ(w.player.hasItem("amulet"), 0);
}

// Dropping is not offering: an amulet dropped by the dark altar lies in its bowl, yet the
// offering is not made and the amulet cannot be taken back.
TEST(CeremonialOfferings, ADroppedAmuletLiesInTheBowlButIsNoOffering) {
    // Dropping moves the amulet into the room's items, which is all that the altar's description
    // and the refusal to take it back look at. The offering flag is set by putting or giving, and
    // both need the amulet in the player's hands, so the last command finds none to use.
    World w(kSorcery);
    w.player.addItem("amulet", 1);
    Session s = w.play(room::kCeremonialDarkSide,
                       "drop amulet\nlook altar\ntake amulet\nput amulet on altar\n");
    EXPECT_TRUE(inOrder(s.output,
                        {"Your gift of an amulet is\nresting in the offering bowl.\n",
                         "> You don't need to take the amulet back.\n",
                         "> You don't have an amulet to use.\n"}));
    EXPECT_EQ(w.room(room::kCeremonialCentre).flag(state::ceremonial::kDarkOffering), 0);
    EXPECT_EQ(w.room(room::kCeremonialDarkSide).hasItem("amulet"), 1);
    EXPECT_EQ(w.player.hasItem("amulet"), 0);
}

// Three states of the candle lead to three replies: carried, it must be placed first; lying in the
// room, it is lit; absent, there is nothing to use the tinderbox on. Unlike the amulet, a dropped
// candle can still become an offering, because its flag is set by the lighting.
TEST(CeremonialOfferings, UsingTheTinderboxWithoutACandleOnTheAltar) {
    World w(kSorcery);
    w.player.addItem("tinderbox", 1);
    w.player.addItem("candle", 1);
    Session s = w.play(room::kCeremonialLightSide, "use tinderbox\ndrop candle\nuse tinderbox\n");
    // A candle dropped by the altar counts as placed and can be lit.
    EXPECT_TRUE(inOrder(s.output,
                        {"You will need to place the candle on the altar first,\n"
                         "before you can light it.\n",
                         kLitByTinderbox}));
    EXPECT_EQ(w.room(room::kCeremonialCentre).flag(state::ceremonial::kLightOffering), 1);

    // A second World without any candle, since the first one now has its candle lying in the room.
    World bare(kSorcery);
    bare.player.addItem("tinderbox", 1);
    Session t = bare.play(room::kCeremonialLightSide, "use tinderbox\n");
    EXPECT_TRUE(inOrder(t.output,
                        {"You look around, but cannot find anything suitable to\n"
                         "use your tinderbox on.\n"}));
}

TEST(CeremonialBattle, StartsOnEntryOnceTheColumnIsUpAndNotAgainAfter) {
    World w(kSorcery);
    raiseColumn(w);
    // The wytch misses, the Thoughtsmith opens with a blast of 7, then a damage roll of 13
    // with a hit roll of 0 kills him.
    Session s =
        w.play(room::kCeremonialCentre,
               "1\n1\nw\ne\n",
               plan::finalBattle() + plan::miss() + std::vector<int>{7} + plan::attack(13, 0));

    EXPECT_TRUE(inOrder(s.output,
                        {kCentreTitle,
                         "on the floor which reaches up to the ceiling.\n",
                         kBattleStarts,
                         "You swing and miss your opponent.",
                         "The Thoughtsmith spears a Psychic Blast towards you.",
                         "You are struck for 7 points of damage.",
                         "You injure the Thoughtsmith for 100 points of damage.",
                         "The Thoughtsmith cries out and dies as you",
                         "\n> ",
                         "You walk over to the dark side of the room.",
                         "You walk back to the center of the altar room.",
                         kCentreTitle,
                         kBodyLies,
                         "\n> "}));
    EXPECT_EQ(countOf(s.output, kBattleStarts), 1);
    EXPECT_EQ(countOf(s.output, kBodyLies), 1);
    EXPECT_EQ(w.player.life(), 28);
    EXPECT_EQ(w.room(room::kCeremonialCentre).hasItem("Thoughtsmith body"), 1);
    EXPECT_EQ(w.roomNumber, room::kCeremonialCentre);
}

// One offering is not enough, on entry or on a later look: no battle, no mention of the column and
// no body left in the room.
TEST(CeremonialBattle, NoBattleBeforeTheColumnIsUp) {
    World w(kSorcery);
    w.room(room::kCeremonialCentre)
        .setFlag(state::ceremonial::kLightOffering, 1);  // only the candle is lit
    Session s = w.play(room::kCeremonialCentre, "look\n");
    EXPECT_EQ(countOf(s.output, kBattleStarts), 0);
    EXPECT_EQ(countOf(s.output, "column of light"), 0);
    EXPECT_EQ(w.room(room::kCeremonialCentre).itemTotal(), 0);
}

// The first search turns the body into ashes and hands over the doll. The later looks, by either
// name, only sift the ashes, so they cannot yield a second doll. Coming back to the room then
// shows the ashes line.
TEST(CeremonialBattle, SearchingTheBodyGivesTheDollAndLeavesAshes) {
    World w(kSorcery);
    afterBattle(w);
    Session s =
        w.play(room::kCeremonialCentre, "search body\nlook thoughtsmith\nlook at ashes\nw\ne\n");

    EXPECT_TRUE(inOrder(s.output,
                        {kBodyLies,
                         "\n> ",
                         "the Sacred Kewpie Doll of Coney Island.",
                         "\n> ",
                         kSift,
                         "\n> ",
                         kSift,
                         "You walk back to the center of the altar room.",
                         kCentreTitle,
                         kAshesLie}));
    EXPECT_EQ(countOf(s.output, kBodyLies), 1);
    EXPECT_EQ(w.player.hasItem("Sacred Kewpie Doll of Coney Island"), 1);
    EXPECT_EQ(w.player.inventory().total(), 1);  // one doll only, however often searched
    // The body item is replaced rather than renamed in the text alone: the room loses one item and
    // gains the other, and the entry description follows from that.
    EXPECT_EQ(w.room(room::kCeremonialCentre).hasItem("Thoughtsmith body"), 0);
    EXPECT_EQ(w.room(room::kCeremonialCentre).hasItem("Thoughtsmith ashes"), 1);
}

TEST(CeremonialBattle, BodyAndAshesLooksWithNothingLyingThere) {
    World w(kSorcery);
    Session s = w.play(room::kCeremonialCentre, "search body\nlook ashes\n");
    // Before the battle there is nothing to find: the room is described again.
    EXPECT_EQ(countOf(s.output, kCentreTitle), 3);
    EXPECT_EQ(w.player.inventory().total(), 0);
    EXPECT_EQ(w.room(room::kCeremonialCentre).itemTotal(), 0);
}

// Before the column stands, "up" and "go light" are answered but lead nowhere, and "walk around"
// gets no reply, seen as two prompts in a row. Afterwards four wordings lead to the temple.
TEST(CeremonialCentre, UpBeforeTheColumnStaysAndAfterItRises) {
    World before(kSorcery);
    Session s = before.play(room::kCeremonialCentre, "up\ngo light\nwalk around\nlook light\n");
    EXPECT_TRUE(inOrder(s.output,
                        {"You gaze up, but the room is so large that you can't\n"
                         "even see the ceiling.\n",
                         "\n> Eh?  What light?\n",
                         "\n> \n> What light?  You mean"}));
    EXPECT_EQ(before.roomNumber, room::kCeremonialCentre);

    // Each wording needs a fresh World, because a successful rise moves the player out of the
    // centre.
    for (std::string_view command : {"up", "u", "go light", "walk light"}) {
        SCOPED_TRACE(command);
        World w(kSorcery);
        afterBattle(w);
        Session after = w.play(room::kCeremonialCentre, std::string(command) + "\n");
        // The body line on entry shows that the battle counts as fought, so the command is read by
        // the room and not by a fight. The temple's title then confirms the arrival.
        EXPECT_TRUE(inOrder(after.output, {kBodyLies, kRise, "Temple with statues\n"}));
        EXPECT_EQ(w.roomNumber, room::kTempleWithStatues);
        EXPECT_EQ(w.room(room::kTempleWithStatues).cameFrom(), room::kCeremonialCentre);
    }
}

TEST(CeremonialCentre, TheFloorAndTheColumnOnceItStands) {
    World w(kSorcery);
    raiseColumn(w);
    // Ashes settle the battle just as the body does: with the column up, the entry goes straight
    // to the description and the commands are answered.
    w.room(room::kCeremonialCentre).addItem("Thoughtsmith ashes", 1);
    Session s = w.play(room::kCeremonialCentre, "look floor\nsearch column\n");
    EXPECT_TRUE(inOrder(s.output,
                        {kAshesLie,
                         "\n> You see an odd, circular symbol dividing the dark and light\n"
                         "sides of the room.\n",
                         "\n> There is a tall column of light extending from the insignia\n"
                         "on the floor which reaches up to the ceiling.\n\n> "}));
}

// The centre's reply depends on a flag kept in the library. The same World is entered twice with
// only that flag changed between the visits, and "insignia" and "symbol" are two words for the
// same thing.
TEST(CeremonialCentre, TheInsigniaIsNamedOnceTheHistoryIsRead) {
    World w(kSorcery);
    Session before = w.play(room::kCeremonialCentre, "look insignia\n");
    EXPECT_TRUE(inOrder(before.output,
                        {"There is an intricate Q-shaped design on the floor.  You\n"
                         "wonder about its meaning.\n"}));
    w.room(room::kLibrary).setFlag(state::library::kBookRead, 1);
    Session after = w.play(room::kCeremonialCentre, "look symbol\n");
    EXPECT_TRUE(inOrder(after.output,
                        {"You see the symbol representing Oruvane in the center of\n"
                         "the floor, dividing the dark and light sides of the room.\n"}));
}

// Some spells answer by place: Sense differs between the centre and the dark side, and History
// between the centre and the light side. Translate and Psychic Block repeat their text in another
// room, and spells without a use here share the remark about practice. Several expected replies
// give only the opening words.
TEST(CeremonialCentre, SpellsAnswerAfterASuccessfulCast) {
    struct Case {
        int circle;
        int room;
        std::string_view command;
        std::string_view reply;
    };
    const Case cases[] = {
        {kSorcery,
         room::kCeremonialCentre,
         "cast sense",
         "You sense a great clashing between Good and Evil"},
        {kThoughtcraft,
         room::kCeremonialCentre,
         "cast history",
         "Ages ago this room was the Main Temple of Oruvane."},
        {kSorcery,
         room::kCeremonialCentre,
         "cast translate",
         "You now have the ability to translate similar languages to\nones you already know.\n"},
        {kSorcery,
         room::kCeremonialCentre,
         "cast illuminate",
         "While practicing was fun, your spell has no immediate use\nhere right now.\n"},
        {kSorcery,
         room::kCeremonialDarkSide,
         "cast sense",
         "The amount of Evil you sense over at this end nearly makes\n"
         "you nauseous to even stand over here.\n"},
        {kThoughtcraft,
         room::kCeremonialLightSide,
         "cast history",
         "You feel very warm and comfortable at this end of the large\n"
         "room.  You almost feel tempted to take a short nap.\n"},
        {kSorcery,
         room::kCeremonialLightSide,
         "cast translate",
         "You now have the ability to translate similar"},
        {kThoughtcraft,
         room::kCeremonialDarkSide,
         "cast mental key",
         "While practicing was fun, your spell has no"},
        {kSorcery,
         room::kCeremonialDarkSide,
         "cast fire spear",
         "You don't know that spell.\n\n> "},
        {kSorcery,
         room::kCeremonialCentre,
         "cast psychic block",
         "You prepare yourself from psychic attacks.\n\n> "},
        {kSorcery,
         room::kCeremonialLightSide,
         "cast psychic block",
         "You prepare yourself from psychic attacks.\n\n> "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " in room " + std::to_string(c.room));
        World w(c.circle);
        // Taught in each case so that the Psychic Block rows can cast it. It does not affect the
        // other rows, and Fire Spear stays unknown.
        w.player.learnSpell(spell::kPsychicBlock);
        Session s = w.play(c.room, std::string(c.command) + "\n");
        EXPECT_TRUE(inOrder(s.output, {"> ", c.reply}));
    }
}

// The man is visible from the sides only between the raising of the column and his death. One
// World goes through the three states in turn: no column, column without a body, column with a
// body. The looks are made from the sides because entering the centre in the second state would
// start the battle.
TEST(CeremonialSides, TheManIsSeenOnlyWhileHeWaitsInTheColumn) {
    World w(kSorcery);
    Session none = w.play(room::kCeremonialDarkSide, "look man\n");
    EXPECT_TRUE(inOrder(none.output, {"> There is no one else here besides yourself.\n"}));

    raiseColumn(w);
    Session waiting = w.play(room::kCeremonialLightSide, "look thoughtsmith\n");
    EXPECT_TRUE(inOrder(waiting.output, {"> A man stands in the center of the insignia"}));

    w.room(room::kCeremonialCentre).addItem("Thoughtsmith body", 1);
    Session fallen = w.play(room::kCeremonialDarkSide, "look thoughtsmith\n");
    EXPECT_TRUE(inOrder(fallen.output, {"> There is no one else here besides yourself.\n"}));
}

// The two sides treat the same words differently: "kill self" is answered at the dark altar but
// gets no reply at the light one, where "sacrifice self" does. Each walk back must also record the
// side it came from in the centre room.
TEST(CeremonialSides, WalkingAndRefusals) {
    World w(kSorcery);
    Session s = w.play(room::kCeremonialDarkSide, "north\nkill self\nlook statue\ne\n");
    EXPECT_TRUE(inOrder(s.output,
                        {"> You can't go in that direction.\n",
                         "> Vorhaddin might well delight",
                         "\n> \n> ",
                         "You walk back to the center of the altar room.\n",
                         kCentreTitle}));
    EXPECT_EQ(w.room(room::kCeremonialCentre).cameFrom(), room::kCeremonialDarkSide);

    Session t = w.play(room::kCeremonialLightSide, "sacrifice self\nkill self\nw\n");
    EXPECT_TRUE(inOrder(t.output,
                        {"> Selenthe is normally not a blood-thirsty and vengeful\n",
                         "\n> \n> You walk back to the center"}));
    EXPECT_EQ(w.room(room::kCeremonialCentre).cameFrom(), room::kCeremonialLightSide);
}

// The three rooms lie in a row from west to east: dark side, centre, light side. North and south
// are closed at both ends, and so is the outward direction of each side: east of the light one,
// west of the dark one.
TEST(CeremonialSides, OnlyTheCentreLiesBeyondEachSide) {
    for (int side : {room::kCeremonialDarkSide, room::kCeremonialLightSide}) {
        for (std::string_view away : {"n", "north", "s", "south"}) {
            EXPECT_TRUE(repliesWith(kSorcery, side, away, "You can't go in that direction.\n"));
        }
    }
    EXPECT_TRUE(repliesWith(
        kSorcery, room::kCeremonialLightSide, "east", "You can't go in that direction.\n"));
    EXPECT_TRUE(repliesWith(
        kSorcery, room::kCeremonialDarkSide, "west", "You can't go in that direction.\n"));
}

}  // namespace
}  // namespace ts::test
