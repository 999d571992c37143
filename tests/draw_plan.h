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
