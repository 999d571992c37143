// The ceremonial hall: the centre with Oruvane's insignia (16), the dark side with
// Vorhaddin's altar (17) and the light side with Selenthe's altar (20). The two offerings
// raise the column of light, the Thoughtsmith waits in it, and the column leads up to the
// temple with statues (21).
#include <span>
#include <string>
#include <string_view>

#include "combat/combat.h"
#include "model/room_numbers.h"
#include "model/room_state.h"
#include "rooms/replies.h"
#include "rooms/room_loop.h"
#include "rooms/rooms.h"
#include "rooms/shared_actions.h"
#include "rooms/shared_texts.h"

namespace ts {

namespace {

// This group's flags and exit slots, named in model/room_state.h for the set-up too.
using namespace state::ceremonial;

// The names are the keys under which the room and the player hold these items, so adding, testing
// and removing must all go through the same constants.
constexpr std::string_view kBody = "Thoughtsmith body";
constexpr std::string_view kAshes = "Thoughtsmith ashes";
constexpr std::string_view kDoll = "Sacred Kewpie Doll of Coney Island";

// Both offering flags and the fallen Thoughtsmith are kept on the record of room 16. In a side
// room t.room is that side room, so those facts have to be fetched through here.
Room& centre(Turn& t) {
    return t.roomAt(room::kCeremonialCentre);
}

// The column has no flag of its own: it stands as soon as both offerings are 1, whichever was made
// first. Code that sets one of the flags must do so before asking here.
bool columnIsUp(Turn& t) {
    return centre(t).flag(kDarkOffering) == 1 && centre(t).flag(kLightOffering) == 1;
}

// Once the Thoughtsmith has fallen, his body or his ashes stay in the centre for good.
bool finalBattleFought(Turn& t) {
    // The body is laid down after the battle and a search swaps it for the ashes, so either item
    // proves that the battle is over. Testing for the body alone would forget the battle after the
    // search.
    return centre(t).hasItem(kBody) == 1 || centre(t).hasItem(kAshes) == 1;
}

void sayColumnLines() {
    say({"There is a tall column of light extending from the insignia",
         "on the floor which reaches up to the ceiling."});
}

// Printed in the side room where the second offering completes the puzzle.
void announceColumn() {
    // It tests nothing itself: placeAmulet and candleLit call it only once columnIsUp holds, after
    // setting their own flag.
    say({"",
         "You notice a light glowing behind you.  You turn around and",
         "see a column of light rising from the symbol on the floor.",
         "In the center of the column stands a crazed-looking man,",
         "staring straight at you."});
}

// ---------------------------------------------------------------------------------------
// Room 16, the centre

void describeCentre(Turn& t) {
    say({"Center of Ceremonial Room",
         "",
         "You are standing in a large altar room which is split into",
         "two sections.  To the west the room is mostly dark, and you",
         "can make out an altar near its far end.  The opposite side is",
         "nearly a mirror image of it, only light.  On the floor at the",
         "center of the room lies a large insignia."});
    if (columnIsUp(t)) sayColumnLines();
}

// The state of the hall is worked out afresh on every entry. Both offerings are made in the side
// rooms, so the player has to walk back in here to meet the Thoughtsmith, and testing at entry is
// enough.
void enterCentre(Turn& t) {
    describeCentre(t);
    if (!columnIsUp(t)) return;
    // The tests for the body and the ashes both have to come before the encounter and return
    // early, or the battle would begin again on each visit.
    if (t.room.hasItem(kBody)) {
        t.say({"The Thoughtsmith's body lays in a crumpled heap in", "the center of the floor."});
        return;
    }
    if (t.room.hasItem(kAshes)) {
        t.say({"Scattered across Oruvane's insignia are the ashes",
               "which used to be the Thoughtsmith."});
        return;
    }
    t.say({"The crazed Thoughtsmith becons you with a bony hand.  He",
           "pulls out a small dagger.  You prepare for combat."});
    runEncounter(t.player, kFinalBattle);
    // This item is the lasting record of the battle. Without it the next entry would find neither
    // body nor ashes and run the encounter once more.
    t.room.addItem(kBody, 1);
}

// The column is not tested here, so a caller must have seen columnIsUp hold first, as "up" and
// "walk light" both do.
bool riseThroughColumn(Turn& t) {
    return t.leaveTo(room::kTempleWithStatues,
                     {"You step into the column of light and begin to rise", "to the ceiling."});
}

void sayAshes() {
    say({"You sift your foot through the ashes, but find nothing else", "of any value."});
}

// Each group of words is tried in turn, and a group whose condition fails may fall through to the
// next. Whatever is left unanswered ends in the description of the room.
bool lookInCentre(Turn& t) {
    std::string_view what = t.w2();
    if (isOneOf(what, {"insignia", "symbol"})) {
        // The answer is drawn from the whole room array and not from this room, so what happened
        // elsewhere decides whether the symbol is recognised.
        if (historyBookRead(t.rooms)) {
            return t.say({"You see the symbol representing Oruvane in the center of",
                          "the floor, dividing the dark and light sides of the room."});
        }
        return t.say({"There is an intricate Q-shaped design on the floor.  You",
                      "wonder about its meaning."});
    }
    if (isOneOf(what, {"ground", "floor"})) {
        return t.say(
            {"You see an odd, circular symbol dividing the dark and light", "sides of the room."});
    }
    if (isOneOf(what, {"light", "column"})) {
        if (columnIsUp(t)) {
            sayColumnLines();
            return true;
        }
        return t.say({"What light?  You mean the light at the end of the tunnel", "when you die?"});
    }
    // Without a body or ashes in the room this block says nothing and control runs on to the room
    // description.
    if (isOneOf(what, {"thoughtsmith", "body"})) {
        if (t.room.hasItem(kBody)) {
            t.say({"You search through the Thoughtsmith's prone form and find",
                   "the Sacred Kewpie Doll of Coney Island.  All of your",
                   "friends will be very envious of you."});
            // The doll is handed over in the same step that turns the body to ashes, so a second
            // search finds only ashes and gives no second doll. The ashes must go in when the body
            // comes out, because enterCentre would otherwise start the battle again.
            t.player.addItem(kDoll, 1);
            t.room.removeItem(kBody);
            t.room.addItem(kAshes, 1);
            return true;
        }
        // The body has already turned to ashes: nothing more to find on it.
        if (t.room.hasItem(kAshes)) {
            sayAshes();
            return true;
        }
    }
    // Word 3 counts as well, so a word may stand between the verb and "ashes". Once the ashes are
    // absent the phrase is treated like any unknown object.
    if ((what == "ashes" || t.w3() == "ashes") && t.room.hasItem(kAshes)) {
        sayAshes();
        return true;
    }
    describeCentre(t);
    return true;
}

// The replies all three rooms of the hall give to these spells.
const Lines kHallTranslate = {
    "You now have the ability to translate similar languages to",
    "ones you already know.",
};
const Lines kHallPsychicBlock = {"You prepare yourself from psychic attacks."};
const Lines kHallPractice = {
    "While practicing was fun, your spell has no immediate use",
    "here right now.",
};

// These rows carry text only, with no function to call, so none of them changes the room or the
// player. Here "sense" and "history" have separate replies, while each altar answers both with
// one.
const Reply kCentreSpells[] = {
    {{"sense"},
     {"You sense a great clashing between Good and Evil in this",
      "room.  It is almost as if the two were trying to merge",
      "together into one single entity."}},
    {{"history"},
     {"Ages ago this room was the Main Temple of Oruvane.  His",
      "followers held ceremonies here dedicated to both Immortals,",
      "Selenthe and Vorhaddin, trying to bring the two of them back",
      "together to form one Being once more."}},
    {{"translate"}, kHallTranslate},
    {{"psychic block"}, kHallPsychicBlock},
};

bool castInCentre(Turn& t) {
    return castWith(t, kCentreSpells, kHallPractice);
}

// Returning true means the command has been dealt with, even if nothing was printed; false hands
// it on to whatever runRoom tries next.
bool centreVerbs(Turn& t) {
    if (t.is({"s", "south"}))
        return t.leaveTo(room::kFirstFloorSouthHallway, {"You leave the altar room."});
    if (t.is({"w", "west"})) {
        return t.leaveTo(room::kCeremonialDarkSide,
                         {"You walk over to the dark side of the room."});
    }
    if (t.is({"e", "east"})) {
        return t.leaveTo(room::kCeremonialLightSide,
                         {"You walk over to the light side of the room."});
    }
    if (t.is({"u", "up"})) {
        // The same word has two outcomes: with both offerings made it leads to the temple,
        // otherwise the player stays and gets a line of text.
        if (columnIsUp(t)) return riseThroughColumn(t);
        return t.say(
            {"You gaze up, but the room is so large that you can't", "even see the ceiling."});
    }
    if (t.is({"walk", "go"})) {
        // Any object other than "light" counts as answered without a word, so "walk north" stops
        // here and does not move the player.
        if (t.w2() != "light") return true;
        if (columnIsUp(t)) return riseThroughColumn(t);
        return t.say("Eh?  What light?");
    }
    if (t.is({"look", "search"})) return lookInCentre(t);
    if (t.is({"cast"})) return castInCentre(t);
    return false;
}

// ---------------------------------------------------------------------------------------
// Rooms 17 and 20, the two altars. They work alike; what differs is in their Altar.

struct Altar {
    // This one string is compared with the typed word, looked up among the items of player and
    // room, and printed in replies, so it has to be spelled exactly like the item.
    std::string_view offering;  // "amulet" or "candle"
    std::string_view noneToUse;
    std::string_view noneToGive;
    Lines look;                   // the altar's first two lines
    std::string_view bowl;        // the third line begins so and goes on with the bowl's state:
    std::string_view giftInBowl;  // the offering in the bowl, ending the third line,
    std::string_view giftRests;   // and the fourth
    void (*describe)();
    // Called only after the player is known to hold the offering. It has to move the item from
    // player to room itself, and print its own text.
    void (*place)(Turn& t);
    // A view, not a copy: the table it points to must live as long as the Altar, which is why both
    // tables stand at namespace scope.
    std::span<const Reply> spells;
};

// Only the text speaks of putting and taking back; no item moves. Both "put" and "give" end here
// for an object that is not this altar's offering.
void sayTryAndTakeBack(std::string_view word) {
    const std::string object(word);
    say({"You try and put the " + object + " on the altar, but nothing",
         "seems to happen so you take your " + object + " back."});
}

// The bowl's state is read from the items of the current room, so this works only while the player
// stands in the altar's own room.
bool lookAtAltar(Turn& t, const Altar& a) {
    say(a.look);
    if (t.room.hasItem(a.offering)) {
        // For the amulet the third line becomes "carved into the top of it.  Your gift of an
        // amulet is", and the fourth "resting in the offering bowl." The pieces must therefore
        // keep their spaces and line breaks in step.
        say({std::string(a.bowl) + std::string(a.giftInBowl), a.giftRests});
    } else {
        say({std::string(a.bowl) + "The offering bowl is empty,",
             "and almost begs to you for a gift."});
    }
    return true;
}

bool lookAtSide(Turn& t, const Altar& a) {
    if (t.w2() == "altar" || t.w3() == "altar") return lookAtAltar(t, a);
    // The man can be seen from the side rooms only between the second offering and the battle.
    // Before and after that, the reply is that nobody is here.
    if (isOneOf(t.w2(), {"thoughtsmith", "man"})) {
        // After the battle only his body is left, in the centre of the hall.
        if (columnIsUp(t) && !finalBattleFought(t)) {
            return t.say({"A man stands in the center of the insignia, dressed in worn",
                          "robes which seem decades, if not centuries, old.  His skin",
                          "is stretched tightly over his bones, and with one hand he",
                          "motions for you to come over to him."});
        }
        return t.say("There is no one else here besides yourself.");
    }
    // A bare "look" repeats the description; any other object is accepted in silence, because true
    // is returned either way.
    if (t.w2().empty() || t.w2() == "room") a.describe();
    return true;
}

bool castAtSide(Turn& t, const Altar& a) {
    return castWith(t, a.spells, kHallPractice);
}

// No path here moves an item. The first reply merely acknowledges an offering that lies in the
// room, and it stays there.
bool takeFromSide(Turn& t, const Altar& a) {
    if (t.w2() == a.offering && t.room.hasItem(a.offering)) {
        return t.say("You don't need to take the " + std::string(a.offering) + " back.");
    }
    return t.say("There is nothing here which you can take.");
}

// "put X on altar", "place X in bowl": the place is the third or the fourth word.
bool putOnAltar(Turn& t, const Altar& a) {
    std::string_view object = t.w2();
    // Looking at both words lets "put amulet altar" and "put amulet on altar" reach the same
    // place.
    auto placeIs = [&](std::initializer_list<std::string_view> places) {
        return isOneOf(t.w3(), places) || isOneOf(t.w4(), places);
    };
    if (object == a.offering) {
        const std::string name(a.offering);
        // Possession is settled before the place is looked at, so a player without the offering
        // gets this reply whatever place was named. It also protects place, which does not check
        // for itself.
        if (!t.player.hasItem(name)) return t.say(a.noneToUse);
        if (placeIs({"altar", "bowl"})) {
            a.place(t);
            return true;
        }
        // "put candle" asks for a place, while "put candle on floor" has a third word and is
        // refused by the next line.
        if (t.w3().empty()) return t.say("Where do you want to put the " + name + "?");
        return t.say("You shouldn't put the " + name + " there.");
    }
    // For other objects only "altar" brings the try-and-take-back text; naming the bowl leads to
    // the last reply instead.
    if (placeIs({"altar"})) {
        sayTryAndTakeBack(object);
        return true;
    }
    return t.say("You can't use the " + std::string(object) + " here.");
}

// No place has to be named: "give amulet" goes straight to the altar, with the same effect as "put
// amulet on altar".
bool giveAtAltar(Turn& t, const Altar& a) {
    if (t.w2() != a.offering) {
        sayTryAndTakeBack(t.w2());
        return true;
    }
    if (!t.player.hasItem(a.offering)) return t.say(a.noneToGive);
    a.place(t);
    return true;
}

// The verbs both altar rooms share, in their common order; the room's own come around them.
bool altarVerbs(Turn& t, const Altar& a) {
    // Only "look" is taken here, whereas the centre also takes "search". Since lookAtSide returns
    // true for every object, no later verb test sees a "look".
    if (t.is({"look"})) return lookAtSide(t, a);
    if (t.is({"cast"})) return castAtSide(t, a);
    if (t.is({"get", "take"})) return takeFromSide(t, a);
    if (t.is({"put", "place"})) return putOnAltar(t, a);
    if (t.is({"give"})) return giveAtAltar(t, a);
    return false;
}

// Room 17, the dark side

void describeDarkSide() {
    say({"Dark side of Ceremonial room",
         "",
         "You are at the dark end of the altar room.  Before you stands",
         "a strange altar in the shape of a mushroom."});
}

// Laying down the amulet completes the dark offering at once, unlike the candle, which must also
// be lit.
void placeAmulet(Turn& t) {
    t.say(
        {"You place the amulet on the altar.  The altar nearly seems", "to glow with your gift."});
    // The flag has to be set before columnIsUp is asked. If the candle is already lit, the flags
    // go from 0 and 1 to 1 and 1 here and the column is announced; if not, the announcement is
    // left to candleLit.
    centre(t).setFlag(kDarkOffering, 1);
    t.player.removeItem("amulet");
    t.room.addItem("amulet", 1);
    if (columnIsUp(t)) announceColumn();
}

const Reply kDarkSideSpells[] = {
    {{"sense", "history"},
     {"The amount of Evil you sense over at this end nearly makes",
      "you nauseous to even stand over here."}},
    {{"translate"}, kHallTranslate},
    {{"psychic block"}, kHallPsychicBlock},
};

// Everything particular to the dark side sits in this record, so the shared altar functions need
// no test for which room they serve.
const Altar kDarkAltar = {
    .offering = "amulet",
    .noneToUse = "You don't have an amulet to use.",
    .noneToGive = "You don't have an amulet to give.",
    .look = {"The altar of Vorhaddin looks like a large stone mushroom",
             "growing out of the floor.  A small offering bowl has been"},
    .bowl = "carved into the top of it.  ",
    .giftInBowl = "Your gift of an amulet is",
    .giftRests = "resting in the offering bowl.",
    .describe = describeDarkSide,
    .place = placeAmulet,
    .spells = kDarkSideSpells,
};

// The order is exits first, then the shared altar verbs, then what belongs to this room alone.
// Only east leads out.
bool darkSideVerbs(Turn& t) {
    if (t.is({"e", "east"})) {
        return t.leaveTo(room::kCeremonialCentre,
                         {"You walk back to the center of the altar room."});
    }
    if (t.is({"w", "west", "n", "north", "s", "south"})) {
        return t.say(text::kNoWay);
    }
    if (altarVerbs(t, kDarkAltar)) return true;
    // Only "self" is answered, and only with text. Any other victim falls through to false.
    if (t.is({"kill", "sacrifice"}) && t.w2() == "self") {
        return t.say({"Vorhaddin might well delight in such a sacrifice, but",
                      "killing yourself is not the way to win this game.  Put",
                      "that thought out of your head and carry on with your",
                      "adventuring instead."});
    }
    return false;
}

// Room 20, the light side

void describeLightSide() {
    say({"Light side of Ceremonial room",
         "",
         "You are at the light end of the altar room.  Before you stands",
         "a simple stone altar."});
}

// No offering flag is set here and the column is not checked: the light offering counts only when
// candleLit runs. This step just puts the candle where the lighting verbs look for it.
void placeCandle(Turn& t) {
    t.say({"You place the candle on the altar.  The altar seems a bit",
           "more vibrant than it was before, but the offering doesn't",
           "seem to be complete yet."});
    t.player.removeItem("candle");
    t.room.addItem("candle", 1);
}

const Reply kLightSideSpells[] = {
    {{"sense", "history"},
     {"You feel very warm and comfortable at this end of the large",
      "room.  You almost feel tempted to take a short nap."}},
    {{"translate"}, kHallTranslate},
    {{"psychic block"}, kHallPsychicBlock},
};

// Lighting does not alter what a look at the altar says, because lookAtAltar tests only whether
// the candle is there.
const Altar kLightAltar = {
    .offering = "candle",
    .noneToUse = "You don't have an candle to use.",
    .noneToGive = "You don't have a candle to give.",
    .look = {"The altar of Selenthe is a simple stone altar carved from",
             "a beautiful white stone.  A small offering bowl has been"},
    .bowl = "carved into its top.  ",
    .giftInBowl = "Your gift of a candle is",
    .giftRests = "standing in the offering bowl.",
    .describe = describeLightSide,
    .place = placeCandle,
    .spells = kLightSideSpells,
};

// The candle on the altar catches light: the light offering is made. Lighting it again
// repeats the text and, while the column stands, its announcement.
void candleLit(Turn& t) {
    // Setting the flag first matters when the amulet was offered earlier: dark is 1, light becomes
    // 1, and the test on the next line then sees the column.
    centre(t).setFlag(kLightOffering, 1);
    if (columnIsUp(t)) announceColumn();
}

// Nothing is tested here. Both callers have already found the candle in the room and the tinderbox
// with the player, and the tinderbox is not used up.
bool lightWithTinderbox(Turn& t) {
    t.say({"Using your tinderbox, you light the candle. The altar seems", "to glow in happiness."});
    candleLit(t);
    return true;
}

// The means of lighting are tried from the free one to the costly one, so an Elementalism wytch
// who carries a tinderbox pays no Essence.
bool lightCandle(Turn& t) {
    if (!t.room.hasItem("candle")) {
        return t.say({"You need to put a candle on the altar first before you can", "light it."});
    }
    if (t.player.hasItem("tinderbox")) return lightWithTinderbox(t);
    // At least one point is required, so a wytch with 1 Essence lights the candle and is left with
    // 0, while one with 0 gets the refusal at the end.
    if (t.player.circle() == kElementalism && t.player.essence() >= 1) {
        // The small portion the text speaks of: one point.
        t.player.changeEssence(-1);
        t.say({"You expend a small portion of your Essence to light the",
               "candle.  The altar seems to glow in happiness."});
        candleLit(t);
        return true;
    }
    return t.say("You have nothing with which to light the candle.");
}

// The tests run from the tinderbox itself to a candle in the room and then one still carried, so
// each failure names the step that is lacking.
bool useTinderbox(Turn& t) {
    if (!t.player.hasItem("tinderbox")) return t.say("You don't have a tinderbox.");
    if (t.room.hasItem("candle")) return lightWithTinderbox(t);
    if (t.player.hasItem("candle")) {
        return t.say(
            {"You will need to place the candle on the altar first,", "before you can light it."});
    }
    return t.say(
        {"You look around, but cannot find anything suitable to", "use your tinderbox on."});
}

// "light" and "use" are tried after the shared altar verbs, which leave both words alone. With any
// other object they return false and go on to the caller.
bool lightSideVerbs(Turn& t) {
    if (t.is({"w", "west"})) {
        return t.leaveTo(room::kCeremonialCentre,
                         {"You walk back to the center of the altar room."});
    }
    if (t.is({"e", "east", "n", "north", "s", "south"})) {
        return t.say(text::kNoWay);
    }
    if (altarVerbs(t, kLightAltar)) return true;
    if (t.is({"sacrifice"}) && t.w2() == "self") {
        return t.say({"Selenthe is normally not a blood-thirsty and vengeful",
                      "Immortal.  Sacrificing yourself to her would not be the",
                      "best course of action."});
    }
    if (t.is({"light"}) && t.w2() == "candle") return lightCandle(t);
    if (t.is({"use"}) && t.w2() == "tinderbox") return useTinderbox(t);
    return false;
}

}  // namespace

void ceremonialCentre(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(player, rooms, roomNumber, RoomStyle{}, enterCentre, centreVerbs);
}

// The lambda only drops the Turn that runRoom passes on entry. That lets the same description
// function serve both the entry and the altar's describe pointer, which takes no argument.
void ceremonialDarkSide(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(
        player, rooms, roomNumber, RoomStyle{}, [](Turn&) { describeDarkSide(); }, darkSideVerbs);
}

// Entering either side room prints the description and changes nothing; the offerings are made
// through the verbs.
void ceremonialLightSide(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(
        player, rooms, roomNumber, RoomStyle{}, [](Turn&) { describeLightSide(); }, lightSideVerbs);
}

}  // namespace ts
