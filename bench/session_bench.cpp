// How fast the game answers commands, played in process: the session of
// bench/make_session.sh (play, the first circle, then eight commands in the dark cell,
// repeated, then quit), from the title menu on.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "game/game.h"
#include "io/console.h"
#include "io/input_source.h"

namespace {

constexpr std::string_view kCommands[] = {
    "look room",
    "time",
    "talk guard",
    "stats",
    "look prisoner",
    "eat bread",
    "help",
    "kill rat",
};

std::string sessionOf(std::size_t commands) {
    std::string input = "1\n1\n";
    for (std::size_t i = 0; i < commands; ++i) {
        input += kCommands[i % std::size(kCommands)];
        input += '\n';
    }
    return input + "quit\n";
}

// Counts the output and drops it, as a reader at the other end of a pipe would.
class CountingSink : public std::streambuf {
  public:
    std::size_t bytes = 0;

  protected:
    int_type overflow(int_type c) override {
        ++bytes;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += static_cast<std::size_t>(n);
        return n;
    }
};

void BM_Session(benchmark::State& state) {
    const auto commands = static_cast<std::size_t>(state.range(0));
    const std::string input = sessionOf(commands);
    CountingSink sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        ts::MemoryInput in(input);
        ts::Console console(in, out);
        benchmark::DoNotOptimize(ts::runGame(console));
    }
    state.counters["commands/s"] =
        benchmark::Counter(static_cast<double>(commands) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<std::int64_t>(sink.bytes));
}

BENCHMARK(BM_Session)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
