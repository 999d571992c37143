// thoughtsmith_replay: runs session scripts through the game with their planned draws.
//   thoughtsmith_replay SCRIPT          plays it, prints its transcript (the game's output
//                                       with the typed lines echoed) on this process's
//                                       standard output, and exits with 0 when its draws,
//                                       expectations, status, transcript (NAME.out, when
//                                       there) and output through a pipe all hold (used
//                                       under valgrind)
//   thoughtsmith_replay --record SCRIPT...   rewrites each script's transcript NAME.out
//                                       from the typed run; the draws must go as planned,
//                                       and the rest is checked after
//   thoughtsmith_replay --strip SCRIPT  prints NAME.out with the echoed lines taken out
//                                       where a run of the script puts them: what the
//                                       game itself wrote
//   thoughtsmith_replay --seed SCRIPT OUT    writes the script as a fuzzer input to OUT
// Exit status: 0 all held, 2 usage or unreadable script, 3 the draws went otherwise than
// planned, 4 an expectation or the status failed, 5 the transcript differs, 6 the output
// through a pipe is not the transcript without its echoes.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "script.h"

namespace {

using ts::test::Script;
using ts::test::ScriptRun;

int seed(const std::string& scriptPath, const std::string& outPath) {
    Script s = ts::test::loadScript(scriptPath);
    if (s.draws.size() > 255) throw std::runtime_error("too many draws for a seed");
    std::ofstream out(outPath, std::ios::binary);
    out.put(static_cast<char>(s.draws.size()));
    for (const ts::test::PlannedDraw& d : s.draws) out.put(static_cast<char>(d.value));
    out << s.input;
    return out ? 0 : 2;
}

// Draws first, then expectations: a run with wrong draws says nothing of the rest.
int verdict(const std::string& scriptPath, const Script& s, const ScriptRun& run) {
    if (!run.drawError.empty()) {
        std::cerr << scriptPath << ": " << run.drawError << "\n";
        return 3;
    }
    std::string failed = ts::test::checkExpectations(s, run);
    if (!failed.empty()) {
        std::cerr << scriptPath << ": " << failed << "\n";
        return 4;
    }
    if (std::string pipe = ts::test::checkPipeOutput(run); !pipe.empty()) {
        std::cerr << scriptPath << ": " << pipe;
        return 6;
    }
    return 0;
}

int record(const std::string& scriptPath) {
    Script s = ts::test::loadScript(scriptPath);
    ScriptRun run = ts::test::runScript(s);
    if (!run.drawError.empty()) return verdict(scriptPath, s, run);
    std::string outPath = ts::test::transcriptPath(scriptPath);
    std::ofstream out(outPath, std::ios::binary);
    out << run.transcript;
    if (!out.flush()) throw std::runtime_error("cannot write " + outPath);
    std::cerr << "recorded " << outPath << "\n";
    return verdict(scriptPath, s, run);
}

int replay(const std::string& scriptPath) {
    Script s = ts::test::loadScript(scriptPath);
    ScriptRun run = ts::test::runScript(s);
    std::cout << run.transcript << std::flush;
    if (int v = verdict(scriptPath, s, run); v != 0) return v;
    std::string outPath = ts::test::transcriptPath(scriptPath);
    if (!std::filesystem::exists(outPath)) return 0;
    std::string diff =
        ts::test::unifiedDiff(ts::test::readFile(outPath), run.transcript, outPath, "played");
    if (diff.empty()) return 0;
    std::cerr << diff;
    return 5;
}

// The echoes' places come from a run; the text is the file's.
int strip(const std::string& scriptPath) {
    Script s = ts::test::loadScript(scriptPath);
    ScriptRun run = ts::test::runScript(s);
    if (!run.drawError.empty()) return verdict(scriptPath, s, run);
    std::string transcript = ts::test::readFile(ts::test::transcriptPath(scriptPath));
    std::cout << ts::test::withoutEchoes(transcript, run.echoes) << std::flush;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "--seed") return seed(args[1], args[2]);
        if (args.size() == 2 && args[0] == "--strip") return strip(args[1]);
        if (args.size() >= 2 && args[0] == "--record") {
            int worst = 0;
            for (std::size_t i = 1; i < args.size(); ++i) worst = std::max(worst, record(args[i]));
            return worst;
        }
        if (args.size() == 1 && !args[0].starts_with("--")) return replay(args[0]);
        std::cerr << "usage: thoughtsmith_replay SCRIPT | --record SCRIPT... | --strip SCRIPT | "
                     "--seed SCRIPT OUT\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "thoughtsmith_replay: " << e.what() << "\n";
        return 2;
    }
}
