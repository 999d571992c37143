/*
 * Answers the game's random draws from a fixed list while a UsePlan holds the console's draw hook.
 * A hooked draw passes to take(), which notes the range, moves the plan's position on and returns
 * the value or throws. The hook keeps a reference, so the plan must outlive its UsePlan.
 */
#include "draw_plan.h"

#include <utility>

#include "io/console.h"

namespace ts::test {

// values_ is declared before lines_, so it is already filled when its size is read here.
DrawPlan::DrawPlan(std::vector<int> values)
    : values_(std::move(values)), lines_(values_.size(), kAnyLine) {}

DrawPlan::DrawPlan(std::vector<int> values, std::vector<int> lines)
    : values_(std::move(values)), lines_(std::move(lines)) {
    // take() reads both lists with one index, so a shorter lines_ would be read past its end.
    if (lines_.size() != values_.size()) {
        throw std::invalid_argument("a draw plan needs one line for each value");
    }
}

std::string rangeText(Draw d) {
    return std::to_string(d.lo) + ".." + std::to_string(d.hi);
}

int DrawPlan::take(int lo, int hi, int running) {
    const Draw asked{lo, hi};
    asked_.push_back(asked);
    using Kind = DrawPlanFault::Kind;
    if (next_ == values_.size()) {
        throw DrawPlanFault(
            Kind::kUnplanned, asked, next_, 0, "unplanned random draw in " + rangeText(asked));
    }
    // The planned draw is used up even when it does not fit: a test that refused it does
    // not also hear that it was never made.
    const std::size_t index = next_++;
    const int value = values_[index];
    const int line = lines_[index];
    if (line != kAnyLine && line != running) {
        throw DrawPlanFault(Kind::kOtherLine,
                            asked,
                            index,
                            value,
                            "planned draw " + std::to_string(value) + " is for input line " +
                                std::to_string(line + 1) + ", but the game draws in " +
                                rangeText(asked) + " while input line " +
                                std::to_string(running + 1) + " runs");
    }
    if (value < lo || value > hi) {
        throw DrawPlanFault(
            Kind::kOutOfRange,
            asked,
            index,
            value,
            "planned draw " + std::to_string(value) + " outside " + rangeText(asked));
    }
    return value;
}

std::string DrawPlan::unmadeText() const {
    if (unmade() == 0) return {};
    return std::to_string(unmade()) + " planned random draw(s) were never made";
}

UsePlan::UsePlan(DrawPlan& plan, std::function<int()> running) {
    setDrawHook([&plan, running = std::move(running)](int lo, int hi) {
        return plan.take(lo, hi, running ? running() : DrawPlan::kAnyLine);
    });
}

UsePlan::~UsePlan() {
    setDrawHook(nullptr);
}

}  // namespace ts::test
