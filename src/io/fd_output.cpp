#include "io/fd_output.h"

#include <cstring>

namespace ts {

std::string writeFailure(int error) {
    return std::string("cannot write standard output: ") + std::strerror(error);
}

FdOutput::int_type FdOutput::overflow(int_type c) {
    // An eof argument means there is no character to write, so this answers success with a value
    // other than eof.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize FdOutput::xsputn(const char* s, std::streamsize n) {
    if (!error_.empty()) return 0;
    if (int failed = writeAll(fd_, s, static_cast<std::size_t>(n)); failed != 0) {
        error_ = writeFailure(failed);
        return 0;
    }
    return n;
}

}  // namespace ts
