#include "io/input_source.h"

#include <algorithm>
#include <cstring>
#include <istream>

namespace ts {

InputError readFailure(int error) {
    return InputError{std::string("cannot read standard input: ") + std::strerror(error)};
}

std::size_t StreamInput::read(char* buffer, std::size_t size) {
    std::streambuf* sb = in_.rdbuf();
    if (sb == nullptr || size == 0) return 0;
    std::streamsize available = sb->in_avail();
    if (available <= 0) {
        // sgetc makes the stream buffer fetch data without consuming it. The count may still be 0
        // or less for an unbuffered source, so at least the one character just seen is taken.
        if (sb->sgetc() == std::char_traits<char>::eof()) return 0;
        available = std::max<std::streamsize>(sb->in_avail(), 1);
    }
    available = std::min(available, static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(sb->sgetn(buffer, available));
}

bool StreamInput::ready() {
    std::streambuf* sb = in_.rdbuf();
    return sb != nullptr && sb->in_avail() > 0;
}

std::size_t MemoryInput::read(char* buffer, std::size_t size) {
    // copy stops at the bytes left, so an exhausted source answers 0.
    std::size_t count = bytes_.copy(buffer, size);
    bytes_.remove_prefix(count);
    return count;
}

}  // namespace ts
