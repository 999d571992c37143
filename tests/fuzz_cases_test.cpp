// Replays the inputs kept in tests/fuzz_cases: the fuzzer's seeds and inputs it once
// found troublesome. Under the sanitizers a fault in any of them fails the suite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz_input.h"
#include "game/game.h"
#include "io/console.h"

namespace ts::test {
namespace {

TEST(FuzzCases, EachPlaysToAnOrdinaryEnd) {
    int played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(THOUGHTSMITH_FUZZ_CASES)) {
        std::ifstream f(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        fuzz::FuzzInput in =
            fuzz::decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        std::size_t next = 0;
        setDrawHook([&](int lo, int hi) { return fuzz::drawFrom(in.draws, next, lo, hi); });
        std::istringstream input(in.input);
        std::ostringstream output;
        int status = -1;
        {
            Console console(input, output);
            status = runGame(console);
        }
        setDrawHook(nullptr);
        EXPECT_TRUE(status == 0 || status == 1) << entry.path() << " ended with " << status;
        EXPECT_TRUE(output.str().starts_with("-----------------------------------\n"))
            << entry.path();
        ++played;
    }
    EXPECT_GE(played, 5);
}

}  // namespace
}  // namespace ts::test
