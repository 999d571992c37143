// The fuzzer's input format, shared by the fuzz target and the tool that turns session
// scripts into its seed corpus:
//   byte 0        N, the number of planned draws (0 to 255)
//   bytes 1..N    the draws; a byte inside the draw's range is the value itself, any other
//                 byte is folded into the range; once they run out every draw gives lo
//   the rest      standard input, from the title menu on
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ts::fuzz {

struct FuzzInput {
    std::vector<std::uint8_t> draws;
    std::string input;
};

inline FuzzInput decode(const std::uint8_t* data, std::size_t size) {
    FuzzInput f;
    if (size == 0) return f;
    std::size_t n = std::min<std::size_t>(data[0], size - 1);
    f.draws.assign(data + 1, data + 1 + n);
    f.input.assign(reinterpret_cast<const char*>(data + 1 + n), size - 1 - n);
    return f;
}

// The same input without copies: views of the fuzzer's bytes.
struct FuzzView {
    std::span<const std::uint8_t> draws;
    std::string_view input;
};

inline FuzzView view(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return {};
    std::size_t n = std::min<std::size_t>(data[0], size - 1);
    return {{data + 1, n}, {reinterpret_cast<const char*>(data + 1 + n), size - 1 - n}};
}

inline int drawFrom(std::span<const std::uint8_t> draws, std::size_t& next, int lo, int hi) {
    if (next >= draws.size()) return lo;
    int b = draws[next++];
    if (b >= lo && b <= hi) return b;
    return lo + b % (hi - lo + 1);
}

inline int drawFrom(const std::vector<std::uint8_t>& draws, std::size_t& next, int lo, int hi) {
    return drawFrom(std::span<const std::uint8_t>(draws), next, lo, hi);
}

}  // namespace ts::fuzz
