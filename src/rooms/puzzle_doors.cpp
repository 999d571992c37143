// Rooms 4 and 5, the second floor's west and east hallways, each with a handleless door
// shut by a puzzle: a number grid before the apothecary, and a door that asks questions.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "io/console.h"
#include "io/ending.h"
#include "model/player.h"
#include "model/room_numbers.h"
#include "model/room_state.h"
#include "model/spells.h"
#include "rooms/replies.h"
#include "rooms/room_loop.h"
#include "rooms/rooms.h"
#include "rooms/shared_actions.h"

namespace ts {

namespace {

// This group's flags and exit slots, named in model/room_state.h for the set-up too.
using namespace state::puzzle_doors;

// ---------------------------------------------------------------------------
// Room 4: 2nd floor - west hallway

void describeWestHallway() {
    say({"2nd floor - west hallway",
         "",
         "A cold draught blows through this hallway, which runs from",
         "north to south.  To the west is a door with a sign above it."});
}

// The lock's grids. Every side of the ring adds up to the missing centre number.
struct Grid {
    std::array<std::string_view, 3> rows;
    int answer;
};

// The fourth grid follows the same rule and takes its turn in the draw like the others.
constexpr std::array<Grid, 4> kGrids = {{
    {{"| 9 | 5 | 3 |", "| 1 |   | 6 |", "| 7 | 2 | 8 |"}, 17},
    {{"| 3 | 3 | 1 |", "| 2 |   | 6 |", "| 2 | 5 | 0 |"}, 7},
    {{"| 6 | 2 | 4 |", "| 6 |   | 3 |", "| 0 | 7 | 5 |"}, 12},
    {{"| 3 | 9 | 4 |", "| 6 |   | 4 |", "| 7 | 1 | 8 |"}, 16},
}};

bool tryCombinationLock(Turn& t) {
    if (t.w2() != "door") return t.say("What are you trying to do?");
    if (!t.room.isClosed(kApothecaryDoor)) {
        return t.say({"The door is already open, you git.  Just walk on into",
                      "the room.  Just beware of any fire-breathing dragons."});
    }
    // A fresh grid on every attempt, so a guess cannot simply be repeated.
    const int draw = randomInRange(1, static_cast<int>(kGrids.size()));
    const Grid& grid = kGrids[static_cast<std::size_t>(draw - 1)];
    constexpr std::string_view kSeparator = "-------------";
    t.say({"You must figure out the correct number which is",
           "missing to unlock the door.",
           kSeparator,
           grid.rows[0],
           kSeparator,
           grid.rows[1],
           kSeparator,
           grid.rows[2],
           kSeparator});
    write("What is the missing number > ");
    int guess = 0;
    // The answer is taken from the start of its line and the rest of the line dropped,
    // so that nothing of it comes back as the next command.
    if (readNumberAnswer(guess) && guess == grid.answer) {
        t.say("The door unlocks and opens by itself");
        t.room.unlock(kApothecaryDoor);
        t.room.open(kApothecaryDoor);
        return true;
    }
    return t.say("The door doesn't open.  Your guess must have been wrong.");
}

bool apothecarySign(Turn& t) {
    if (t.player.isSpellActive(spell::kTranslate) != 0) {
        return t.say({"Your Translate spell deciphers the sign's message.", "It says APOTHECARY."});
    }
    return t.say({"The sign above the door is written in a strange script",
                  "which is unfamiliar to you.  You stare at it a while",
                  "longer, but you cannot discern what it says."});
}

const Reply kWestHallwayLooks[] = {
    {{"sign"}, {}, apothecarySign},
    {{"door"},
     {"You see no handle or any other obvious means of opening the",
      "door.  Instead, a series of numbers set in a circle upon it",
      "seems to act as a combination lock.  You must find the next",
      "number in the sequence to unlock the door."}},
    {{"puzzle", "lock"},
     {"Upon the door is a grid-like pattern of squares, with numbers",
      "scrawled into 8 of its 9 squares.  It acts as a kind of",
      "combination lock.  You must work out the pattern and find",
      "out what the missing number is."}},
    {{"ground", "floor"},
     {"You scour the ground in hopes of finding something useful,",
      "but your efforts end up producing nothing."}},
};

bool lookInWestHallway(Turn& t) {
    if (const Reply* look = findReply(kWestHallwayLooks, t.w2())) return give(t, *look);
    describeWestHallway();
    return true;
}

const Reply kWestHallwaySpells[] = {
    {{"unlock"}, {"To your dismay, your spell doesn't trigger the puzzle", "lock."}},
    {{"translate"},
     {"You cast the Translate spell.  Its magic now lets you",
      "read and understand languages which you have never",
      "learned yourself."}},
    {{"sense", "history"}, {"You cast your Sense spell, but you detect nothing", "unusual."}},
    {{"elixer"}, {}, brewElixer},
    {{"mental key"},
     {"Your spell does not unlock the door, but it does reveal a",
      "clue to you: the missing number seems to be the sum of the",
      "numbers along one of the sides."}},
};

bool castInWestHallway(Turn& t) {
    return castWith(t,
                    kWestHallwaySpells,
                    {"While your spell isn't useful here, you do get in", "some practice."});
}

bool westHallwayVerbs(Turn& t) {
    if (t.is({"n", "north"})) return t.leaveTo(room::kSecondFloorNorthHallway, {});
    if (t.is({"s", "south"}))
        return t.leaveTo(room::kSecondFloorSouthHallway, {"You walk further down the hall."});
    if (t.is({"w", "west"})) {
        if (t.room.isClosed(kApothecaryDoor)) {
            return t.say("The door is closed and locked.");
        }
        return t.leaveTo(room::kApothecary, {"You walk into the room."});
    }
    if (t.is({"look"})) return lookInWestHallway(t);
    if (t.is({"cast"})) return castInWestHallway(t);
    if (t.is({"open", "unlock"})) return tryCombinationLock(t);
    if (t.is({"read"})) {
        if (t.w2() == "sign") return apothecarySign(t);
        return true;  // nothing else here to read; no reply
    }
    return false;
}

// ---------------------------------------------------------------------------
// Room 5: 2nd floor - east hallway

void describeEastHallway() {
    say({"2nd floor - east hallway",
         "",
         "This is another hallway, running perpendicular to the one",
         "you just left.  Its only noticeable feature is a door to",
         "the east which has no handle."});
}

// One multiple-choice question: the question line, the options as "a. ...", and the
// answer's first character. The letter is compared exactly, so upper case is wrong.
char askQuestion(std::string_view question, std::initializer_list<std::string_view> options) {
    say(question);
    char letter = 'a';
    for (std::string_view option : options) {
        say(std::string(1, letter) + ". " + std::string(option));
        ++letter;
    }
    write("> ");
    const std::string answer = readWordAnswer();
    return answer.empty() ? ' ' : answer.front();
}

// Answer b to the last question: a large shock, fatal at 25 Life or less.
void stupidAnswer(Player& player) {
    say({"Yeah, right!  Stop smoking all that crack! You receive a",
         "large shock for your stupid answer."});
    constexpr int kLargeShock = 25;
    if (player.life() > kLargeShock) {
        player.changeLife(-kLargeShock);
        return;
    }
    say({"Because of your incredibly ingenious answer, the shock was",
         "more than your body could bear, and you are now dead.  Next",
         "time, try not to select such stupid answers.",
         "",
         "Press ENTER to quit."});
    readChar();
    endNow(0);
}

struct Question {
    std::string_view question;
    std::initializer_list<std::string_view> options;
    char right;
    std::initializer_list<std::string_view> onRight;  // said after a right answer
    std::initializer_list<std::string_view> onWrong;  // said with the small shock
    char stupid = 0;  // the answer that earns the large shock instead
};

const Question kQuestions[] = {
    {"Which programming language is linked with Kernighan and Ritchie?",
     {"Java", "FORTRAN", "C", "COBOL"},
     'c',
     {},
     {"You get a small shock for the wrong answer.", ""}},
    {"Which pair of people founded Apple Computer?",
     {"Bill Gates and Paul Allen",
      "Beavis and Butt-Head",
      "Granny Smith and Sons",
      "Steve Jobs and Steve Wozniak",
      "Brian Kernighan and Dennis Ritchie"},
     'd',
     {""},
     {"You receive a small shock for your wrong answer.", ""}},
    {"Who is considered the first programmer?",
     {"Ada Lovelace", "Bill Gates", "Charles Babbage", "Linus Torvalds", "Alan Turing"},
     'a',
     {""},
     {"You receive a small shock for your incorrect answer."},
     'b'},
};

// The door's three questions, asked in full every time; the door keeps no memory of them.
bool questionDoor(Turn& t) {
    say({"A voice speaks from inside your head: 'To open this door you",
         "must answer me these questions three, ere the other si-- oh,",
         "sorry, wrong script.  Just answer the three questions.'",
         ""});
    int right = 0;
    for (const Question& q : kQuestions) {
        const char answer = askQuestion(q.question, q.options);
        if (answer == q.right) {
            ++right;
            for (std::string_view line : q.onRight) say(line);
        } else if (q.stupid != 0 && answer == q.stupid) {
            stupidAnswer(t.player);
        } else {
            for (std::string_view line : q.onWrong) say(line);
            t.player.changeLife(-1);
        }
    }
    say("");
    if (right == 3) {
        return t.say({"With your final correct answer, the door swings open.  You",
                      "peek inside and find a room full of computer programmers,",
                      "all busily working away at their software applications.",
                      "(Well, who else but a computer geek could have answered",
                      "such ridiculous questions?)  Shaking your head in",
                      "confusion, you close the door again and carry on with your",
                      "quest."});
    }
    return t.say("The door remains quiet and completely unmoving.");
}

bool lookInEastHallway(Turn& t) {
    std::string_view what = t.w2();
    if (what == "door") {
        return t.say({"You examine the door closely.  There is nothing unusual",
                      "about it, except that it lacks a handle or any other normal",
                      "means of opening it.  A strange design is engraved upon its",
                      "surface.  It seems to depict a penguin with an apple in its",
                      "mouth, jumping out of a window."});
    }
    if (what == "sign") return t.say("There is no sign here to read.");
    describeEastHallway();
    return true;
}

const Reply kEastHallwaySpells[] = {
    {{"unlock", "mental key"},
     {"To your dismay, your spell doesn't trigger the magical", "puzzle lock."}},
    {{"sense", "history"}, {"You sense a spell-lock surrounding the door."}},
};

bool castInEastHallway(Turn& t) {
    return castWith(t,
                    kEastHallwaySpells,
                    {"While you get in some good practice, that spell was not", "useful here."});
}

bool eastHallwayVerbs(Turn& t) {
    if (t.is({"n", "north"})) return t.leaveTo(room::kSecondFloorNorthHallway, {});
    if (t.is({"s", "south"}))
        return t.leaveTo(room::kSecondFloorSouthHallway, {"You go down the hallway."});
    if (t.is({"w", "west", "e", "east"})) return t.say("You cannot go in that direction.");
    if (t.is({"open", "unlock"})) return questionDoor(t);
    if (t.is({"look"})) return lookInEastHallway(t);
    if (t.is({"cast"})) return castInEastHallway(t);
    if (t.is({"read"})) {
        if (t.w2() == "sign") return t.say("There is no sign here to read.");
        return true;  // nothing else here to read; no reply
    }
    return false;
}

}  // namespace

void secondFloorWestHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(player, rooms, roomNumber, {}, enterHallway<describeWestHallway>, westHallwayVerbs);
}

void secondFloorEastHallway(Player& player, RoomArray& rooms, int& roomNumber) {
    runRoom(player, rooms, roomNumber, {}, enterHallway<describeEastHallway>, eastHallwayVerbs);
}

}  // namespace ts
