// thoughtsmith in a web page: binds the console to the page's terminal, as main.cpp binds
// it to standard input and output. The page (page.js) edits each line with the prompt the
// game printed and hands it over with its line break; while the game waits for that line,
// Asyncify keeps the page running.
//
// Every random draw goes through one hook here, which reports its value to the page: the
// page keeps them with the lines entered, to bring the game back after a reload. Run with
// `--kept V1,V2,...`, the game's first draws are those values again (a value outside the
// range asked for ends the game, reported to the page as a kept session that does not
// fit), then the clock's. Run with `--draws V1,V2,...` (tests only), the draws come from that
// plan instead of the clock, through the tests' draw planner (tests/draw_plan.h); a draw
// beyond the plan, a planned value out of range, or a planned value never drawn is
// reported to the page as a failure.
#include <emscripten.h>

#include <algorithm>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "draw_plan.h"
#include "game/game.h"
#include "io/console.h"

// The page's side, in page.js: Module.page.
EM_ASYNC_JS(int, pageRead, (char* buffer, int size), {
    const bytes = await Module.page.read(size);
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});
EM_JS(int, pageReady, (), { return Module.page.ready() ? 1 : 0; });
EM_JS(void, pageWrite, (const char* text, int size),
      { Module.page.write(HEAPU8.slice(text, text + size)); });
EM_JS(void, pageSetPrompt, (const char* prompt, int size),
      { Module.page.setPrompt(UTF8ToString(prompt, size)); });
EM_JS(void, pageDrew, (int value), { Module.page.drew(value); });
EM_JS(void, pageEnded, (int status, const char* failure, const char* misfit),
      { Module.page.ended(status, UTF8ToString(failure), UTF8ToString(misfit)); });

namespace {

// Each line the player enters on the page, with its line break.
class PageInput : public ts::InputSource {
  public:
    std::size_t read(char* buffer, std::size_t size) override {
        int count = pageRead(buffer, static_cast<int>(std::min<std::size_t>(size, 1 << 20)));
        return count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    // Only the rest of a line longer than the console's buffer is ready. Pasted lines wait
    // their turn unannounced, so that the console hands over its prompt before each one and
    // the page shows every line after the prompt it answers, as if it had been typed.
    bool ready() override { return pageReady() != 0; }
    bool showsPrompt() const override { return true; }
    void setPrompt(std::string prompt) override {
        pageSetPrompt(prompt.data(), static_cast<int>(prompt.size()));
    }
};

// The game's output, handed to the terminal as the console flushes it.
class PageOutput : public std::streambuf {
  protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        pageWrite(text, static_cast<int>(size));
        return size;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        char ch = traits_type::to_char_type(c);
        pageWrite(&ch, 1);
        return c;
    }
};

// A kept draw that the game, replaying the kept lines, asks for in another range.
struct KeptDrawMisfit {
    std::string what;
};

std::vector<int> parsePlan(std::string_view text) {
    std::vector<int> plan;
    while (!text.empty()) {
        std::size_t comma = text.find(',');
        plan.push_back(std::atoi(std::string(text.substr(0, comma)).c_str()));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return plan;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc == 3 ? argv[1] : "";
    const bool planned = option == "--draws";
    const std::vector<int> kept = option == "--kept" ? parsePlan(argv[2]) : std::vector<int>();
    ts::test::DrawPlan plan(planned ? parsePlan(argv[2]) : std::vector<int>());
    std::size_t given = 0;
    ts::setDrawHook([&](int lo, int hi) {
        int value = 0;
        if (given < kept.size()) {
            value = kept[given++];
            if (value < lo || value > hi) {
                throw KeptDrawMisfit{"kept draw " + std::to_string(value) + " outside " +
                                     ts::test::rangeText({lo, hi})};
            }
        } else {
            value = planned ? plan.take(lo, hi) : ts::clockDraw(lo, hi);
        }
        pageDrew(value);
        return value;
    });

    PageInput input;
    PageOutput output;
    std::ostream out(&output);
    int status = 1;
    std::string failure;
    std::string misfit;
    try {
        ts::Console console(input, out);
        status = ts::runGame(console);
    } catch (const ts::test::DrawPlanFault& fault) {
        failure = fault.what();
    } catch (const KeptDrawMisfit& fault) {
        misfit = fault.what;
    }
    if (failure.empty() && misfit.empty()) failure = plan.unmadeText();
    ts::setDrawHook({});
    pageEnded(status, failure.c_str(), misfit.c_str());
    return status;
}
