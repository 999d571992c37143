// Session scripts: readable files of player input, planned random draws and the output
// they must produce. tests/sessions/*.txt are played by the test suite, the fuzzer seeds
// its corpus from them, and the replay tool runs them through the real program.
//
// Format, one directive or input line per line:
//   # ...            a comment
//   @draws 2 1 ...   random values planned for the next draws, in order
//   @expect TEXT     TEXT must appear in the output, after the previous expectation
//   @status N        the exit status the run must end with
//   anything else    a line of player input, exactly as typed
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ts::test {

struct Script {
    std::string input;
    std::vector<int> draws;
    std::vector<std::string> expectations;
    int status = 0;
};

Script parseScript(std::string_view text);
Script loadScript(const std::string& path);

}  // namespace ts::test
