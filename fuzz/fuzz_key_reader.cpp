// libFuzzer target: the key reader on what a terminal might send. Two checks on every
// input: read as it is, the text that comes out is typed text (printable bytes of the
// input, in order) and the reader starts afresh at the end of the input; read as a plan
// of typed characters among whole sequences, strings, mouse reports and keys with Alt or
// Ctrl, the text that comes out is exactly the characters typed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "io/key_reader.h"

namespace {

bool isText(const ts::Key& key) {
    return key.kind == ts::Key::Kind::kCharacter && key.c >= 0x20 && key.c != 0x7f;
}

std::wstring textOf(const std::vector<ts::Key>& keys) {
    std::wstring text;
    for (const ts::Key& key : keys) {
        if (isText(key)) text.push_back(key.c);
    }
    return text;
}

// What the bytes of the input would be as typed text, one character each (the fuzzer
// runs in the C locale: a byte above 0x7F is no character there).
wchar_t asTyped(std::uint8_t byte) {
    return byte < 0x80 ? static_cast<wchar_t>(byte) : ts::escapedByte(byte);
}

void readAsItIs(const std::uint8_t* data, std::size_t size) {
    ts::KeyReader reader;
    std::vector<ts::Key> keys;
    for (std::size_t i = 0; i < size; ++i) reader.put(data[i], keys);
    const std::wstring text = textOf(keys);
    std::size_t next = 0;
    for (wchar_t c : text) {
        while (next < size && asTyped(data[next]) != c) ++next;
        if (next == size) std::abort();  // text that no byte typed
        ++next;
    }
    reader.finish();
    keys.clear();
    reader.put('z', keys);
    if (keys.size() != 1 || keys[0].c != L'z' || !isText(keys[0])) std::abort();
}

// The plan: each byte chooses what comes next, the bytes after it what it holds.
class Plan {
  public:
    Plan(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return next_ < size_; }
    std::uint8_t take() { return next_ < size_ ? data_[next_++] : 0; }
    // A byte folded into [lo, hi].
    std::uint8_t in(std::uint8_t lo, std::uint8_t hi) {
        return static_cast<std::uint8_t>(lo + take() % (hi - lo + 1));
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

// Parameters, intermediates and a final byte after Esc [ or Esc O.
void appendSequence(Plan& plan, std::string& bytes, bool csi) {
    std::string parameters;
    for (int n = plan.take() % 6; n > 0; --n)
        parameters.push_back(static_cast<char>(plan.in(0x30, 0x3f)));
    bytes += parameters;
    const bool number =
        !parameters.empty() && parameters.find_first_not_of("0123456789") == std::string::npos;
    for (int n = plan.take() % 3, first = 1; n > 0; --n, first = 0) {
        const char c = static_cast<char>(plan.in(0x20, 0x2f));
        bytes.push_back(c);
        // rxvt's $ right after a number ends the key.
        if (csi && number && first == 1 && c == '$') return;
    }
    char final = static_cast<char>(plan.in(0x40, 0x7e));
    if (csi && bytes.back() == '[') {
        // Esc [ M is a mouse report; Esc [ [ a Linux console key, with one letter more.
        if (final == 'M') {
            bytes += "M !!";
            return;
        }
        if (final == '[') {
            bytes.push_back('[');
            final = static_cast<char>(plan.in(0x40, 0x7e));
        }
    }
    bytes.push_back(final);
}

void readAsPlanned(const std::uint8_t* data, std::size_t size) {
    Plan plan(data, size);
    std::string bytes;
    std::wstring typed;
    const char esc = '\x1b';
    while (plan.more()) {
        switch (plan.take() % 9) {
            case 0: {
                const auto c = plan.in(0x20, 0x7e);
                bytes.push_back(static_cast<char>(c));
                typed.push_back(static_cast<wchar_t>(c));
                break;
            }
            case 1: {
                const auto c = plan.in(0x80, 0xff);
                bytes.push_back(static_cast<char>(c));
                typed.push_back(ts::escapedByte(c));
                break;
            }
            case 2:
                bytes += std::string{esc, '['};
                appendSequence(plan, bytes, true);
                break;
            case 3:
                bytes += std::string{esc, 'O'};
                appendSequence(plan, bytes, false);
                break;
            case 4: {
                static const char kIntroducers[] = {']', 'P', '_', '^'};
                bytes += std::string{esc, kIntroducers[plan.take() % 4]};
                for (int n = plan.take() % 12; n > 0; --n) {
                    const auto c = plan.take();
                    bytes.push_back(c < 0x20 || c == 0x7f ? 'x' : static_cast<char>(c));
                }
                bytes += plan.take() % 2 == 0 ? std::string{'\a'} : std::string{esc, '\\'};
                break;
            }
            case 5: {
                bytes += std::string{esc, '[', 'M'};
                for (int n = 0; n < 3; ++n) bytes.push_back(static_cast<char>(plan.in(0x20, 0xff)));
                break;
            }
            case 6: {
                // A key with Alt: any but a sequence's or a string's introducer.
                const auto c = plan.in(0x00, 0x7f);
                const bool introducer = c == '[' || c == 'O' || c == ']' || c == 'P' || c == '_' ||
                                        c == '^' || c == esc;
                bytes += std::string{esc, static_cast<char>(introducer ? 'a' : c)};
                break;
            }
            case 7:
                bytes += std::string{esc, esc, '['};
                appendSequence(plan, bytes, true);
                break;
            default: {
                // A control key, Esc aside.
                const auto c = plan.in(0x00, 0x1f);
                bytes.push_back(c == esc ? '\r' : static_cast<char>(c));
                break;
            }
        }
    }
    ts::KeyReader reader;
    std::vector<ts::Key> keys;
    for (char b : bytes) reader.put(static_cast<unsigned char>(b), keys);
    if (textOf(keys) != typed) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    readAsItIs(data, size);
    readAsPlanned(data, size);
    return 0;
}
