// The draw planner that every test and the page's `#draws=` plan use: what it answers, and
// the faults it reports (the page shows their text as they are).
#include "draw_plan.h"

#include <gtest/gtest.h>

#include "combat/combat.h"
#include "io/console.h"
#include "session.h"

namespace ts::test {
namespace {

TEST(DrawPlan, AnswersThePlanInOrderAndNotesEveryRangeAsked) {
    DrawPlan plan({4, 9, 1});
    EXPECT_EQ(plan.take(1, 10), 4);
    EXPECT_EQ(plan.take(0, 14), 9);
    EXPECT_EQ(plan.asked(), (std::vector<Draw>{{1, 10}, {0, 14}}));
    EXPECT_EQ(plan.unmade(), 1U);
    EXPECT_EQ(plan.next(), 2U);
    EXPECT_EQ(plan.unmadeText(), "1 planned random draw(s) were never made");
    EXPECT_EQ(plan.take(1, 1), 1);
    EXPECT_EQ(plan.unmadeText(), "");
}

struct FaultCase {
    const char* name;
    std::vector<int> values;
    std::vector<int> lines;  // empty: any line
    int running;
    DrawPlanFault::Kind kind;
    const char* what;
};

// By name in --gtest_list_tests, not as bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawPlanRefuses : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DrawPlanRefuses, WithItsKindAndText) {
    const FaultCase& c = GetParam();
    DrawPlan plan = c.lines.empty() ? DrawPlan(c.values) : DrawPlan(c.values, c.lines);
    try {
        plan.take(1, 10, c.running);
        ADD_FAILURE() << "the draw was answered";
    } catch (const DrawPlanFault& fault) {
        EXPECT_EQ(fault.kind, c.kind);
        EXPECT_STREQ(fault.what(), c.what);
        EXPECT_EQ(fault.asked, (Draw{1, 10}));
        EXPECT_EQ(fault.index, 0U);
    }
    // A refused value is used up, so it is not also reported as never made.
    EXPECT_EQ(plan.unmade(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DrawPlanRefuses,
    ::testing::Values(
        FaultCase{"Unplanned",
                  {},
                  {},
                  DrawPlan::kAnyLine,
                  DrawPlanFault::Kind::kUnplanned,
                  "unplanned random draw in 1..10"},
        FaultCase{"OutOfRange",
                  {11},
                  {},
                  DrawPlan::kAnyLine,
                  DrawPlanFault::Kind::kOutOfRange,
                  "planned draw 11 outside 1..10"},
        FaultCase{"OtherLine",
                  {2},
                  {3},
                  2,
                  DrawPlanFault::Kind::kOtherLine,
                  "planned draw 2 is for input line 4, but the game draws in 1..10 while input "
                  "line 3 runs"},
        // The line is checked before the range: the draw belongs to another command anyway.
        FaultCase{"OtherLineAndOutOfRange",
                  {20},
                  {0},
                  1,
                  DrawPlanFault::Kind::kOtherLine,
                  "planned draw 20 is for input line 1, but the game draws in 1..10 while input "
                  "line 2 runs"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawPlan, BoundToALineAnswersOnlyWhileThatLineRuns) {
    DrawPlan plan({3, 5}, {0, 2});
    EXPECT_EQ(plan.take(1, 10, 0), 3);
    EXPECT_EQ(plan.take(1, 10, 2), 5);
    EXPECT_THROW(DrawPlan({1, 2}, {0}), std::invalid_argument);
}

TEST(UsePlan, FeedsTheGamesDrawsAndLetsGoAfter) {
    DrawPlan plan({7, 2});
    int line = 0;
    {
        DrawPlan bound({6}, {1});
        UsePlan use(bound, [&line] { return line; });
        line = 1;
        EXPECT_EQ(randomInRange(1, 10), 6);
    }
    {
        UsePlan use(plan);
        EXPECT_EQ(randomInRange(1, 10), 7);
        EXPECT_EQ(randomInRange(1, 2), 2);
        EXPECT_THROW(randomInRange(1, 10), DrawPlanFault);
    }
    // The generator is back: no plan refuses this one.
    EXPECT_EQ(randomInRange(5, 5), 5);
}

TEST(Draw, PrintsAsItsRange) {
    EXPECT_EQ(::testing::PrintToString(Draw{1, 20}), "1..20");
    EXPECT_EQ(::testing::PrintToString(std::vector<Draw>{{0, 14}, {1, 10}}), "{ 0..14, 1..10 }");
}

// Each hallway plan fits the entry's draws (roll A 1..10, then roll B 1..20) and not the
// other order, so a change of that order names the plan instead of turning it into
// another event.
TEST(NamedPlans, FitTheHallwayEntryInItsOrderOnly) {
    const std::vector<std::vector<int>> entries = {plan::noMonster(),
                                                   plan::monster(kCleric),
                                                   plan::monster(kDisciple),
                                                   plan::monster(kAcolyte),
                                                   plan::finalBattle()};
    for (const std::vector<int>& entry : entries) {
        DrawPlan inOrder(entry);
        EXPECT_NO_THROW(inOrder.take(1, 10));
        EXPECT_NO_THROW(inOrder.take(1, 20));
        DrawPlan swapped(entry);
        EXPECT_NO_THROW(swapped.take(1, 20));
        EXPECT_THROW(swapped.take(1, 10), DrawPlanFault) << ::testing::PrintToString(entry);
    }
    EXPECT_EQ(plan::noMonsters(3), plan::noMonster() + plan::noMonster() + plan::noMonster());
    EXPECT_EQ(plan::noMonsters(0), std::vector<int>{});
    EXPECT_THROW(plan::monster(kThoughtsmith), std::invalid_argument);
}

}  // namespace
}  // namespace ts::test
