// The one draw planner: a list of values the game's random draws must return, in order,
// for the tests (the session and combat harnesses, the script runner) and for the page's
// `#draws=` plan. A draw beyond the plan, a planned value outside the range the game asks
// for, or (where each value is bound to an input line) a draw made while another line runs
// is a fault; values left at the end are told by unmade(). Which draws each event makes,
// and in what order, is written down in src/combat/combat.h.
//
// It needs the game's console only (for the draw hook), not GoogleTest, so the page links
// it too. The fuzz targets map any byte into range instead: a different thing.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace ts::test {

// The range one random draw was asked for.
struct Draw {
    int lo, hi;
    bool operator==(const Draw&) const = default;
};

// A draw the plan cannot answer. A logic_error, so that a test which does not expect it
// fails with its text; the game itself catches nothing but its own types.
struct DrawPlanFault : std::logic_error {
    enum class Kind { kUnplanned, kOutOfRange, kOtherLine };
    DrawPlanFault(Kind kind, Draw asked, std::size_t index, int value, std::string what)
        : std::logic_error(what), kind(kind), asked(asked), index(index), value(value) {}
    Kind kind;
    Draw asked;         // the range the game asked for
    std::size_t index;  // the planned draw it fell on (the plan's size when unplanned)
    int value;          // that draw's value (0 when unplanned)
};

class DrawPlan {
  public:
    // Any line may make any draw: only order and range are checked.
    static constexpr int kAnyLine = -1;

    explicit DrawPlan(std::vector<int> values);
    // Each value bound to the input line whose command must make it (lines.size() must be
    // values.size()).
    DrawPlan(std::vector<int> values, std::vector<int> lines);

    // The next value for a draw in lo..hi made while input line `running` runs; throws
    // DrawPlanFault when it does not fit, checking in this order: unplanned, bound to
    // another line, out of range. A planned value that does not fit is used up.
    int take(int lo, int hi, int running = kAnyLine);

    std::size_t unmade() const { return values_.size() - next_; }
    // The first planned draw not yet made; size() when all were.
    std::size_t next() const { return next_; }
    std::size_t size() const { return values_.size(); }
    // Every range the game asked for, in order, the refused one included.
    const std::vector<Draw>& asked() const { return asked_; }
    // "N planned random draw(s) were never made", or empty when none is left.
    std::string unmadeText() const;

  private:
    std::vector<int> values_;
    std::vector<int> lines_;
    std::size_t next_ = 0;
    std::vector<Draw> asked_;
};

// "lo..hi", as every plan message writes a range.
std::string rangeText(Draw d);
// The same in GoogleTest's messages, which would otherwise show the bytes.
std::ostream& operator<<(std::ostream& os, Draw d);

// The plans that mean something, each written once: a change to the order of one event's
// draws is a change to the game, its comment in src/combat/combat.h, the plan here and that
// event's own tests, never to a test or script that only passes through the event. Each
// plan's values are chosen so that the event's draws in another order do not fit, and the
// planner names the first plan that no longer does. Only the two rolls of a blow share a
// range (0..14): no plan can tell their order apart.
namespace plan {

// A hallway entry with no wandering monster.
std::vector<int> noMonster();
// noMonster() for each of `entries` hallway entries in a row.
std::vector<int> noMonsters(int entries);
// A hallway entry where a monster of `type` (kCleric, kDisciple or kAcolyte) comes; the
// battle's draws follow.
std::vector<int> monster(int type);
// Entering the final battle: the encounter's two rolls, which it does not use.
std::vector<int> finalBattle();
// The wytch's blow: the damage roll, then the hit roll (a hit roll above the combat index
// misses).
std::vector<int> attack(int damageRoll, int hitRoll);
// A blow that misses whatever the scores: the hit roll 14 is above every combat index.
std::vector<int> miss();
// A monster's later turn: its damage, hit and action rolls, then what its move draws (a
// blast's or a surge's damage, Mind Numb's count).
std::vector<int> monsterTurn(int damageRoll, int hitRoll, int action,
                             const std::vector<int>& moveDraws = {});

}  // namespace plan

// Makes the game's draws come from `plan` for its lifetime (the hook is cleared after).
// `running`, when given, tells which input line runs at each draw.
class UsePlan {
  public:
    explicit UsePlan(DrawPlan& plan, std::function<int()> running = {});
    ~UsePlan();
    UsePlan(const UsePlan&) = delete;
    UsePlan& operator=(const UsePlan&) = delete;
};

}  // namespace ts::test
