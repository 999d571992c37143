#include "io/utf8.h"

#include <algorithm>

namespace ts {

namespace {

bool isContinuation(int byte) {
    return byte >= 0x80 && byte <= 0xbf;
}

// The bytes of the character a lead byte starts; 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

}  // namespace

std::size_t keepWholeCharacters(std::string_view kept, int next) {
    if (!isContinuation(next)) return kept.size();
    const std::size_t back = std::min<std::size_t>(kept.size(), 3);
    for (std::size_t k = 1; k <= back; ++k) {
        const auto byte = static_cast<unsigned char>(kept[kept.size() - k]);
        if (isContinuation(byte)) continue;
        return sequenceLength(byte) > k ? kept.size() - k : kept.size();
    }
    return kept.size();
}

}  // namespace ts
