// The dungeon cell: darkness and light, the two stages of looking, the door's states,
// the hidden passage, the spells, talking and the rest of its verbs.
#include <gtest/gtest.h>

#include "dungeon_script.h"
#include "model/room_state.h"
#include "session.h"

namespace ts::test {
namespace {

// Door and passage are numbered features of the cell room; the tests read their lock and closed
// state by these numbers after a script has run.
constexpr int kDoor = state::dungeon::kCellDoor;
// A closed passage is one still hidden: uncovering it is what makes isClosed() return 0.
constexpr int kPassage = state::dungeon::kPassage;

// The reply to a command that the darkness refuses outright. It is not the line that looking ends
// with, which is kSeeDark.
const Pattern kDark = text({"It's difficult to do much in the dark."});
// Looking in the dark adds this after any answer of the first stage, so the dark cases append it
// to another pattern or expect it alone.
const Pattern kSeeDark = text({"It's difficult to see much of anything in the dark."});
// Going north has two refusals: this one while the door is locked, and another once it is unlocked
// but still closed.
const Pattern kLocked = text({"You will first have to unlock the door before",
                              "you can ever hope to go in that direction."});
// Expected even after History has told of the passage: knowing about it does not open the way,
// uncovering it does.
const Pattern kNoPassage = text(
    {"You see no passage or door to the south, and hence, ", "you can't go in that direction."});
// `open door` on a locked door. Unlocking changes the reply to kOpened.
const Pattern kVain = text({"That is a good idea, unfortunately your efforts are ",
                            "in vain since no effort you make opens the door."});
// Comes for a locked door as well as for one that is merely closed, since both count as closed.
const Pattern kDimwit = text({"The door is already closed, you dimwit."});
const Pattern kOpened = text({"You open the door."});
const Pattern kUnlocked = text({"As you cast the Unlock spell, you hear the lock making a ",
                                "faint clicking sound.  The door is now unlocked."});
// Shared by Unlock and Mental Key. The empty last string is a blank line of the reply and has to
// stay for the match to hold.
const Pattern kWastedUnlock = text({"You merely waste your spell since the door is already ",
                                    "unlocked.  You do get some practice, though.",
                                    ""});
const Pattern kPrisoner = text({"The former prisoner had been subjected to rot and the",
                                "rats, and not much remains except for the yellowed bones."});
const Pattern kRats = text({"While you do not see any rats here, you can hear them ",
                            "scurying inside the clammy walls."});
const Pattern kDoorClosed = text({"The door has a small barred window which lets in a ",
                                  "minimal amount of light.  It is currently closed."});
// Also the description of a destroyed door, which is no longer closed; opening or closing it is
// what tells the two apart.
const Pattern kDoorOpen = text({"The door has a small barred window which lets in a ",
                                "minimal amount of light.  It is currently open."});
// What the wall yields until History has been cast, whether it is searched or looked at.
const Pattern kMossAndMold = text({"You search along the wall, but don't see much of ",
                                   "interest, unless you consider moss and mold interesting."});
// Searching and touching name the south wall, while looking has its own wording below, so the two
// patterns cannot replace each other. The three further lines are not spelled out.
const Pattern kSearchFindsPassage =
    text({"You search the south wall and after removing some of the"}) + any(3);
const Pattern kLookFindsPassage =
    text({"You search the wall and after removing some of the moss "}) + any(3);
const Pattern kStoneOnFloor = text({"On the filthy floor you see a hand-sized stone."});
const Pattern kBareFloor = text({"You see nothing on the filthy, urine-soaked ground."});
// An empty pattern: the command must be accepted without a word in reply.
const Pattern kNothing = {};

// Sets the flag directly instead of casting Illuminate, so the Essence a test counts at its end
// holds just the spells in its own script. It must run before the visit, since the description on
// entry depends on it.
void light(World& w) {
    w.room(room::kDungeonCell).setFlag(state::dungeon::kLight, 1);
}

TEST(DungeonCell, RowsOneToEightWorkInTheDarkAndTheRestDoesNot) {
    World w(kSorcery);
    // The commands run one after another in the same World, so a later reply depends on what the
    // earlier ones changed. Here the door stays locked and the cell dark throughout.
    std::vector<Exchange> script = {
        {"north", kLocked},
        {"south", kNoPassage},
        {"unlock door", text({"Great idea, but how?"})},
        {"look door", kDoorClosed + kSeeDark},
        {"open door", kVain},
        {"close door", kDimwit},
        {"cast sense", any(4)},
        {"talk guard", text({"Despite your cries, there is no guard to hear you."})},
        // Row 9: everything else meets the darkness and changes nothing.
        {"unlock chest", kDark},
        {"take stone", kDark},
        {"get stone", kDark},
        {"drop stone", kDark},
        {"eat bread", kDark},
        {"search wall", kDark},
        {"touch prisoner", kDark},
        {"kill self", kDark},
        {"jump", kDark},
    };
    Session s = visit(w, room::kDungeonCell, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, darkCell(), script));
    // `kill self` is among the refused commands, so the game must still be running for `jump` and
    // end normally.
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(w.roomNumber, room::kDungeonCell);
    // The stone is still on the floor although the script tried to take, get and drop it: a
    // refused command must not move items behind its message.
    EXPECT_EQ(w.room(room::kDungeonCell).hasItem("stone"), 1);
    EXPECT_EQ(w.player.hasItem("stone"), 0);
    // Sense is the one spell in the script and takes 3 of the starting 50.
    EXPECT_EQ(w.player.essence(), 47);
}

// A single look command in one kind of light. `reply` is the full answer, both stages joined in
// the order they are printed.
struct LookCase {
    const char* name;
    bool lit;
    std::string command;
    Pattern reply;
};

void PrintTo(const LookCase& c, std::ostream* os) {
    *os << c.name;
}

class CellLook : public ::testing::TestWithParam<LookCase> {};

// The first stage answers in any light; the second adds what only light shows, or the
// darkness line.
TEST_P(CellLook, RunsBothStages) {
    const LookCase& c = GetParam();
    World w(kSorcery);
    // Written for both values, so a dark case does not lean on the World's starting state.
    w.room(room::kDungeonCell).setFlag(state::dungeon::kLight, c.lit ? 1 : 0);
    std::vector<Exchange> script = {{c.command, c.reply}};
    Session s = visit(w, room::kDungeonCell, inputOf(script));
    // The description on entry has to match the same light as the flag, or the comparison would
    // fail before the command is reached.
    EXPECT_TRUE(followsScript(s.output, c.lit ? litCell() : darkCell(), script));
}

// The dark rows show the stages adding up: `look prisoner` gives the bones and then the darkness
// line, while `look floor` has no first answer and gives the darkness line alone. In the light,
// `look room` must describe the cell once, not once for each stage.
INSTANTIATE_TEST_SUITE_P(
    Dungeon, CellLook,
    ::testing::Values(LookCase{"PrisonerInTheDark", false, "look prisoner", kPrisoner + kSeeDark},
                      LookCase{"PrisonerLit", true, "look prisoner", kPrisoner},
                      LookCase{"RoomInTheDark", false, "look room", darkCell() + kSeeDark},
                      LookCase{"RoomLitOnce", true, "look room", litCell()},
                      LookCase{"CellLitOnce", true, "look cell", litCell()},
                      LookCase{"NothingInTheDark", false, "look", kSeeDark},
                      LookCase{"NothingLit", true, "look", litCell()},
                      LookCase{"RatsInTheDark", false, "look rats", kRats + kSeeDark},
                      LookCase{"DoorLit", true, "look door", kDoorClosed},
                      LookCase{"FloorInTheDark", false, "look floor", kSeeDark},
                      LookCase{"GroundLit", true, "look ground", kStoneOnFloor},
                      LookCase{"WallLitBeforeHistory", true, "look wall", kMossAndMold},
                      LookCase{"OtherWordLit", true, "look bones", kNothing},
                      // The cell keeps noise words, so "at" is the object here.
                      LookCase{"AtThePrisonerLit", true, "look at prisoner", kNothing}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// Follows one stone between the room and the pack. Each refusal comes right after the move that
// causes it, so a command that forgot to update either side would show up in the next reply.
TEST(DungeonCell, StoneComesAndGoesFromTheFloor) {
    World w(kSorcery);
    light(w);
    std::vector<Exchange> script = {
        {"look floor", kStoneOnFloor},
        {"take stone", text({"You pick up the stone and put it away in your pack."})},
        {"look floor", kBareFloor},
        {"take stone", text({"You don't see any such item here."})},
        {"get", text({"You don't see any such item here."})},
        {"drop pez", kNothing},  // carrying something else: nothing is said
        {"drop stone", kNothing},
        {"look ground", kStoneOnFloor},
        {"drop stone", text({"You have nothing to drop."})},
        {"get stone", text({"You pick up the stone and put it away in your pack."})},
    };
    Session s = visit(w, room::kDungeonCell, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, litCell(), script));
    // Take, drop and get leave the stone in the pack. The refused second `take` and the second
    // `drop` must not have changed either count.
    EXPECT_EQ(w.player.hasItem("stone"), 1);
    EXPECT_EQ(w.room(room::kDungeonCell).hasItem("stone"), 0);
}

// The order of the script is the test: each door reply depends on the state the step before left
// behind. The door is unlocked, opened, slammed, closed and opened again before the wytch walks
// out.
TEST(DungeonCell, DoorGoesFromLockedToOpenToClosedAndSlamsHurt) {
    World w(kSorcery);
    light(w);
    std::vector<Exchange> script = {
        {"open door", kVain},
        {"north", kLocked},
        {"cast unlock", kUnlocked},
        {"cast unlock", kWastedUnlock},
        {"north",
         text({"You nimbly walk face first into the closed door.",
               "Try opening it first, you twit."})},
        {"open door", kOpened},
        {"look door", kDoorOpen},
        {"open door",
         text({"You slam the door open again and manage to smash your ",
               "fingers against the wall."})},
        {"close door", text({"You close the door."})},
        {"close door", kDimwit},
        {"close chest", kNothing},
        {"close", kNothing},
        {"open chest", text({"Say what?"})},
        {"open", text({"Say what?"})},
        {"unlock door", text({"Great idea, but how?"})},
        {"unlock", text({"That did not make sense."})},
        {"open the door", kOpened},
        {"north", text({"You exit the dungeon cell."})},
    };
    Session s = visit(w, room::kDungeonCell, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, litCell(), script));
    EXPECT_EQ(w.roomNumber, room::kDungeonHallway);
    EXPECT_EQ(w.room(room::kDungeonHallway).cameFrom(), room::kDungeonCell);
    // One point below the starting 35, for slamming the open door. Walking into the closed door
    // costs pride but no life.
    EXPECT_EQ(w.player.life(), 34);
    // The two Unlock casts take 4 of the 50 Essence together.
    EXPECT_EQ(w.player.essence(), 46);
}

// Element Talk destroys the door. Opening and closing it then get replies of their own, and
// casting the spell again must give all 18 lines once more instead of a shortened answer.
TEST(DungeonCell, DestroyedDoorCanNeitherOpenNorCloseAndElementTalkRepeatsInFull) {
    World w(kElementalism);
    light(w);
    const Pattern destroyedOpen =
        text({"The door has been destroyed by your spell, so there ", "isn't much left to open."});
    const Pattern destroyedClose = text({"Your spell destroyed most of the door, so there isn't",
                                         "much left of the door to close anymore."});
    std::vector<Exchange> script = {
        {"cast element talk", any(18)},
        {"open door", destroyedOpen},
        {"close door", destroyedClose},
        {"look door", kDoorOpen},
        {"cast element talk", any(18)},
        {"cast unlock", text({"You don't know that spell."})},
        {"cast fire spear",
         text({"While there is no use for your spell here, you do ", "get in some practice."})},
    };
    Session s = visit(w, room::kDungeonCell, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, litCell(), script));
    // Four points are lost from 35 over the whole script.
    EXPECT_EQ(w.player.life(), 31);
    // Two Element Talks at 8 and a Fire Spear at 7 leave 27. Unlock is not known here and must
    // cost nothing.
    EXPECT_EQ(w.player.essence(), 50 - 8 - 8 - 7);
    EXPECT_EQ(w.room(room::kDungeonCell).getMisc(kDoor), 0);
    // A destroyed door counts as open, which is why `look door` gives the open description above.
    EXPECT_EQ(w.room(room::kDungeonCell).isClosed(kDoor), 0);
}

TEST(DungeonCell, MentalKeyOnAnUnlockedDoorIsWasted) {
    World w(knowing(spell::kMentalKey));
    std::vector<Exchange> script = {
        {"cast mental key", any(3) + text({""})},
        {"cast mental key", kWastedUnlock},
    };
    Session s = visit(w, room::kDungeonCell, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, darkCell(), script));
    EXPECT_EQ(w.room(room::kDungeonCell).isLocked(kDoor), 0);
    EXPECT_EQ(w.room(room::kDungeonCell).isClosed(kDoor), 1);
    EXPECT_EQ(w.player.essence(), 42);
}

TEST(DungeonCell, PassageIsFoundOnlyOnceItIsKnownAndStaysOpen) {
    World w(kThoughtcraft);
    light(w);
    // Searching comes before and after History to show that knowledge is the condition. After the
    // cast, `south` is still refused until `look wall` uncovers the passage; searching and
    // touching then repeat the find, and the short form `s` leads out.
    std::vector<Exchange> script = {
        {"search wall", kMossAndMold},
        {"look wall", kMossAndMold},
        {"south", kNoPassage},
        {"cast history", any(5)},
        {"south", kNoPassage},
        {"look wall", kLookFindsPassage},
        {"search wall", kSearchFindsPassage},
        {"touch wall", kSearchFindsPassage},
        {"search prisoner",
         text({"You search through the remains of the prisoner, but find ", "little of use."})},
        {"search", text({"What are you trying to search for?"})},
        {"touch door", text({"What are you trying to search for?"})},
        {"s",
         text({"Getting down on your hands and knees, you crawl ",
               "your way out of the dungeon cell. "})},
    };
    Session s = visit(w, room::kDungeonCell, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, litCell(), script));
    EXPECT_EQ(w.roomNumber, room::kTunnel);
    EXPECT_EQ(w.room(room::kTunnel).cameFrom(), room::kDungeonCell);
    // The passage was found three times in the script and must still be open: finding it again may
    // not close it.
    EXPECT_EQ(w.room(room::kDungeonCell).isClosed(kPassage), 0);
}

// History works in the dark, but the wall gives nothing up until the cell is lit; then
// looking at it is enough to uncover the passage.
TEST(DungeonCell, KnownPassageIsUncoveredOnlyInTheLight) {
    World w(knowing(spell::kHistory));
    std::vector<Exchange> script = {
        {"cast history", any(5)},
        {"search wall", kDark},
        {"look wall", kSeeDark},
        {"south", kNoPassage},
        {"cast illuminate", text({"Ah, much better!  Now you can see what you are doing."})},
        {"look wall", kLookFindsPassage},
        {"south",
         text({"Getting down on your hands and knees, you crawl ",
               "your way out of the dungeon cell. "})},
    };
    Session s = visit(w, room::kDungeonCell, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, darkCell(), script));
    EXPECT_EQ(w.roomNumber, room::kTunnel);
    EXPECT_EQ(w.room(room::kDungeonCell).isClosed(kPassage), 0);
}

TEST(DungeonCell, BloodStoneSpellsNeedTheirStones) {
    World w(knowing(spell::kCreateBloodStone));
    std::vector<Exchange> script = {
        {"cast create bloodstone", any(3)},  // no stone: paid for nothing
        {"cast aura", text({"You don't know that spell."})},
    };
    Session s = visit(w, room::kDungeonCell, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, darkCell(), script));
    EXPECT_EQ(w.player.essence(), 47);
    EXPECT_EQ(w.player.hasItem("BloodStone"), 0);

    // The spell works in the dark too, and the BloodStone outlasts Spirit Talk.
    World p(knowing(spell::kCreateBloodStone));
    p.player.addItem("stone", 1);
    std::vector<Exchange> talk = {{"cast create bloodstone", any(3)},
                                  {"cast spirit talk", any(12)}};
    Session t = visit(p, room::kDungeonCell, inputOf(talk));
    EXPECT_TRUE(followsScript(t.output, darkCell(), talk));
    EXPECT_EQ(p.player.hasItem("stone"), 0);
    EXPECT_EQ(p.player.hasItem("BloodStone"), 1);
    EXPECT_EQ(p.room(room::kDungeonCell).getMisc(kPassage), 0);
    EXPECT_EQ(p.player.essence(), 37);
}

TEST(DungeonCell, SpellsAreCastOnlyWithEnoughEssence) {
    World w(knowing(spell::kTranslate));
    w.player.changeEssence(-48);  // 2 left: Illuminate costs 2 and needs more
    std::vector<Exchange> script = {
        {"cast illuminate", text({"You don't have enough Essence to cast illuminate"})},
        {"cast translate", text({"You don't have enough Essence to cast translate"})},
        {"look", kSeeDark},
    };
    Session s = visit(w, room::kDungeonCell, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, darkCell(), script));
    EXPECT_EQ(w.player.essence(), 2);

    World t(knowing(spell::kTranslate));
    std::vector<Exchange> translate = {
        {"cast translate", text({"You now have the ability to translate foreign languages"})}};
    EXPECT_TRUE(followsScript(
        visit(t, room::kDungeonCell, inputOf(translate)).output, darkCell(), translate));
    EXPECT_EQ(t.player.essence(), 46);
}

TEST(DungeonCell, TalkKeepsToAndWith) {
    World w(kSorcery);
    // The cell keeps "to" and "with" as words. Talking to the prisoner or to oneself is recognised
    // as a phrase, but `talk to guard` is not, so "to" itself becomes the one talked with. A bare
    // `talk` leaves the name empty, hence the gap before the comma.
    std::vector<Exchange> script = {
        {"talk to prisoner",
         text({"You have a meaningful dialog with the remains of the ex-",
               "prisoner, unfortunately the bones don't have much to add."})},
        {"talk with prisoner", any(3)},
        {"talk prisoner",
         text({"You talk to the prisoner but don't get much of a response.",
               "Dead people don't talk too often, you should know."})},
        {"talk to self", text({"You talk to yourself.  Fun, isn't it?"})},
        {"talk rat", text({"As much as you talk with the rat, you don't receive "}) + any(2)},
        {"talk to guard", text({"As much as you talk with the to, you don't receive "}) + any(2)},
        {"talk", text({"As much as you talk with the , you don't receive "}) + any(2)},
    };
    Session s = visit(w, room::kDungeonCell, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, darkCell(), script));
}

TEST(DungeonCell, EatKillAndUnknownWordsInTheLight) {
    World w(kSorcery);
    light(w);
    // Eating and killing echo whatever word they are given, present in the cell or not, and a
    // missing word leaves the sentence unfinished. The guard and the prisoner have replies of
    // their own.
    std::vector<Exchange> script = {
        {"eat bread", text({"You eat the bread"})},
        {"eat", text({"You eat the "})},
        {"kill guard",
         text({"It would be a lot easier to kill the guard if there ", "was one here. "})},
        {"kill prisoner", any(3)},
        {"kill rat", text({"You kill the rat"})},
        {"kill", text({"You kill the "})},
        {"dance", text({"That did not make sense."})},
    };
    Session s = visit(w, room::kDungeonCell, inputOf(script));
    EXPECT_TRUE(followsScript(s.output, litCell(), script));
    // Eating bread that was not carried is mere talk: it heals nothing and puts nothing in the
    // pack.
    EXPECT_EQ(w.player.life(), 35);
    EXPECT_EQ(w.player.hasItem("bread"), 0);
}

}  // namespace
}  // namespace ts::test
