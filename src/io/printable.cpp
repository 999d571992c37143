#include "io/printable.h"

namespace ts {

std::size_t copyPrintable(std::string_view text, char* to) {
    char* const start = to;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) {
            *to++ = '?';
        } else if (byte == 0xc2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            *to++ = '?';
            // Both bytes of the pair become one '?', so C2 85 shrinks from two bytes to one.
            ++i;
        } else {
            *to++ = text[i];
        }
    }
    return static_cast<std::size_t>(to - start);
}

}  // namespace ts
