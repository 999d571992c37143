#include "draw_plan.h"

#include <ostream>
#include <stdexcept>
#include <utility>

#include "combat/combat.h"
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

std::ostream& operator<<(std::ostream& os, Draw d) {
    return os << rangeText(d);
}

namespace plan {

// A hallway entry draws roll A 1..10, then roll B 1..20; only A = 1 brings a monster, B
// choosing which. Each B below is above 10, so the rolls taken the other way round fail.
std::vector<int> noMonster() {
    return {2, 20};
}

std::vector<int> noMonsters(int entries) {
    std::vector<int> draws;
    for (int i = 0; i < entries; ++i) {
        for (int v : noMonster()) draws.push_back(v);
    }
    return draws;
}

std::vector<int> monster(int type) {
    switch (type) {
        case kCleric:
            return {1, 20};
        case kDisciple:
            return {1, 18};
        case kAcolyte:
            return {1, 13};
        default:
            throw std::invalid_argument("no hallway monster of type " + std::to_string(type));
    }
}

std::vector<int> finalBattle() {
    return {2, 20};
}

std::vector<int> attack(int damageRoll, int hitRoll) {
    return {damageRoll, hitRoll};
}

std::vector<int> miss() {
    return attack(0, 14);
}

std::vector<int> monsterTurn(int damageRoll, int hitRoll, int action,
                             const std::vector<int>& moveDraws) {
    std::vector<int> draws = {damageRoll, hitRoll, action};
    draws.insert(draws.end(), moveDraws.begin(), moveDraws.end());
    return draws;
}

}  // namespace plan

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
