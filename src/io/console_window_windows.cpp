#include <windows.h>

#include <algorithm>

#include "io/console_window.h"
#include "io/fd_output.h"
#include "io/utf8.h"
#include "io/windows_errors.h"

namespace ts {

std::string utf8FromUtf16(const std::wstring& text) {
    if (text.empty()) return {};
    const int units = static_cast<int>(text.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), units, out.data(), bytes, nullptr, nullptr);
    return out;
}

std::wstring utf16FromUtf8(const std::string& text) {
    if (text.empty()) return {};
    const int bytes = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, out.data(), units);
    return out;
}

namespace {

constexpr wchar_t kCtrlZ = 0x1a;

bool isHighSurrogate(wchar_t c) {
    return c >= 0xd800 && c <= 0xdbff;
}

}  // namespace

bool ConsoleWindowInput::fill() {
    wchar_t units[4096];
    DWORD got = 0;
    for (;;) {
        if (ReadConsoleW(console_, units, static_cast<DWORD>(std::size(units)), &got, nullptr) == 0)
            throw readFailure(windows::errnoOf(GetLastError()));
        if (got > 0) break;
        // Nothing at all, not even a line end: Ctrl-C or Ctrl-Break broke the read, and
        // the control handler is ending the game on its own thread.
        Sleep(50);
    }
    if (lineStart_ && carried_.empty() && units[0] == kCtrlZ) return false;
    std::wstring text = std::move(carried_);
    carried_.clear();
    text.append(units, got);
    // Hold back what the next read may complete: a '\r' whose '\n' is still to come, or
    // the first half of a surrogate pair.
    if (text.back() == L'\r' || isHighSurrogate(text.back())) {
        carried_.assign(1, text.back());
        text.pop_back();
    }
    lineStart_ = carried_.empty() && !text.empty() && text.back() == L'\n';
    // The console ends each line with "\r\n"; the game reads "\n", as through a pipe.
    std::wstring lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
        lines.push_back(text[i]);
    }
    pending_ += utf8FromUtf16(lines);
    return true;
}

std::size_t ConsoleWindowInput::read(char* buffer, std::size_t size) {
    while (pending_.empty() && !ended_) ended_ = !fill();
    if (ended_ && pending_.empty()) return 0;
    const std::size_t count = pending_.copy(buffer, size);
    pending_.erase(0, count);
    return count;
}

ConsoleWindowOutput::int_type ConsoleWindowOutput::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize ConsoleWindowOutput::xsputn(const char* s, std::streamsize n) {
    if (!error_.empty()) return 0;
    pending_.append(s, static_cast<std::size_t>(n));
    // Whole characters only: a continuation byte may follow in the next write.
    const std::size_t whole = keepWholeCharacters(pending_, 0x80);
    const std::wstring text = utf16FromUtf8(pending_.substr(0, whole));
    pending_.erase(0, whole);
    const wchar_t* next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1U << 14));
        if (WriteConsoleW(console_, next, chunk, &written, nullptr) == 0 || written == 0) {
            error_ = writeFailure(windows::errnoOf(GetLastError()));
            return 0;
        }
        next += written;
        left -= written;
    }
    return n;
}

}  // namespace ts
