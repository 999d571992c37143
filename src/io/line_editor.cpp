#include "io/line_editor.h"

#include <string>

#ifdef THOUGHTSMITH_HAVE_LIBEDIT
#include <histedit.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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
class LineEditorInput : public InputSource {
  public:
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

    std::size_t read(char* buffer, std::size_t size) override {
        if (next_ == line_.size()) readLine();
        std::size_t count = std::min(size, line_.size() - next_);
        line_.copy(buffer, count, next_);
        next_ += count;
        return count;
    }
    bool ready() override { return next_ < line_.size(); }
    bool showsPrompt() const override { return true; }
    void setPrompt(std::string prompt) override { prompt_ = std::move(prompt); }

  private:
    // Reads one edited line into line_; leaves it empty at the end of input (Ctrl-D).
    void readLine() {
        line_.clear();
        next_ = 0;
        currentPrompt = std::move(prompt_);
        prompt_.clear();
        int count = 0;
        errno = 0;
        const char* line = el_gets(editor_, &count);
        currentPrompt.clear();
        if (line == nullptr || count <= 0) {
            if (count < 0 && errno != 0) {
                throw InputError{std::string("cannot read the terminal: ") + std::strerror(errno)};
            }
            return;
        }
        line_.assign(line, static_cast<std::size_t>(count));
        if (line_.back() != '\n') line_.push_back('\n');
        if (line_.size() > 1) {
            HistEvent event;
            history(history_, &event, H_ENTER, line_.c_str());
        }
    }

    EditLine* editor_;
    History* history_;
    std::string prompt_;
    std::string line_;
    std::size_t next_ = 0;
};

}  // namespace

bool lineEditingAvailable() {
    return true;
}

std::unique_ptr<InputSource> makeLineEditorInput() {
    return std::make_unique<LineEditorInput>();
}

#else

bool lineEditingAvailable() {
    return false;
}
std::unique_ptr<InputSource> makeLineEditorInput() {
    return nullptr;
}

#endif

}  // namespace ts
