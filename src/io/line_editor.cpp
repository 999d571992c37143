#include "io/line_editor.h"

#include <string>

#include "io/console.h"

#ifdef THOUGHTSMITH_HAVE_LIBEDIT
#include <histedit.h>

#include <cstdio>
#endif

namespace ts {

#ifdef THOUGHTSMITH_HAVE_LIBEDIT

namespace {

// The prompt libedit shows is the unfinished line the game has just written.
std::string currentPrompt;

char* showPrompt(EditLine*) {
    return currentPrompt.data();
}

// libedit's own interface, not its readline emulation: that one reads ~/.editrc, and the
// game reads no files. History lives only in memory, for this session.
class LineEditorInput : public std::streambuf {
  public:
    Console* console = nullptr;

    LineEditorInput()
        : editor_(el_init("thoughtsmith", stdin, stdout, stderr)), history_(history_init()) {
        HistEvent event;
        history(history_, &event, H_SETSIZE, 500);
        el_set(editor_, EL_EDITOR, "emacs");
        el_set(editor_, EL_PROMPT, showPrompt);
        el_set(editor_, EL_HIST, history, history_);
        el_set(editor_, EL_SIGNAL, 1);
    }
    ~LineEditorInput() override {
        el_end(editor_);
        history_end(history_);
    }
    LineEditorInput(const LineEditorInput&) = delete;
    LineEditorInput& operator=(const LineEditorInput&) = delete;

  protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        currentPrompt = console != nullptr ? console->takePrompt() : std::string();
        int count = 0;
        const char* line = el_gets(editor_, &count);
        currentPrompt.clear();
        if (line == nullptr || count <= 0) return traits_type::eof();  // Ctrl-D
        line_.assign(line, static_cast<std::size_t>(count));
        if (line_.back() != '\n') line_.push_back('\n');
        if (line_.size() > 1) {
            HistEvent event;
            history(history_, &event, H_ENTER, line_.c_str());
        }
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(*gptr());
    }

  private:
    EditLine* editor_;
    History* history_;
    std::string line_;
};

}  // namespace

bool lineEditingAvailable() {
    return true;
}

std::unique_ptr<std::streambuf> makeLineEditorInput() {
    return std::make_unique<LineEditorInput>();
}

void bindLineEditor(std::streambuf& input, Console& console) {
    static_cast<LineEditorInput&>(input).console = &console;
    console.setInputShowsPrompt(true);
}

#else

bool lineEditingAvailable() {
    return false;
}
std::unique_ptr<std::streambuf> makeLineEditorInput() {
    return nullptr;
}
void bindLineEditor(std::streambuf&, Console&) {}

#endif

}  // namespace ts
