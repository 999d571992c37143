// Plays every session script in tests/sessions and checks its expectations.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "script.h"
#include "session.h"

namespace ts::test {
namespace {

std::vector<std::string> scriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(THOUGHTSMITH_SESSIONS)) {
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class SessionScript : public ::testing::TestWithParam<std::string> {};

TEST_P(SessionScript, PlaysAsWritten) {
    Script script = loadScript(std::string(THOUGHTSMITH_SESSIONS) + "/" + GetParam() + ".txt");
    Session s = play(script.input, script.draws);
    std::size_t at = 0;
    for (const std::string& expected : script.expectations) {
        std::size_t found = s.output.find(expected, at);
        ASSERT_NE(found, std::string::npos) << "expected (in order) \"" << expected
                                            << "\" after offset " << at << "; the output was:\n"
                                            << s.output;
        at = found + expected.size();
    }
    EXPECT_EQ(s.status, script.status);
}

INSTANTIATE_TEST_SUITE_P(Scripts, SessionScript, ::testing::ValuesIn(scriptNames()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(),
                                 name.end(),
                                 [](char c) {
                                     return !std::isalnum(static_cast<unsigned char>(c));
                                 },
                                 '_');
                             return name;
                         });

}  // namespace
}  // namespace ts::test
