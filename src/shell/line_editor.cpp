/*
 * Feeds console input through readline when libedit is built in, by way of a stream buffer that
 * fetches one edited line at a time. The buffer is made first and then bound to a console, which
 * supplies the prompt for readline to show. Without libedit the same three functions exist, but
 * the factory returns null and binding does nothing.
 */
#include "shell/line_editor.h"

#include <string>

#include "shell/console.h"

#ifdef THOUGHTSMITH_HAVE_LIBEDIT
#include <editline/readline.h>

#include <cstdlib>
#endif

namespace ts {

#ifdef THOUGHTSMITH_HAVE_LIBEDIT

namespace {

class LineEditorInput : public std::streambuf {
  public:
    Console* console = nullptr;

  protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        // An unbound buffer still works, with an empty prompt.
        std::string prompt = console != nullptr ? console->takePrompt() : std::string();
        char* line = readline(prompt.c_str());
        if (line == nullptr) return traits_type::eof();  // Ctrl-D
        line_ = line;
        std::free(line);
        // Empty lines are read as usual but kept out of the history.
        if (!line_.empty()) add_history(line_.c_str());
        // readline strips the newline, so it is put back for line-based readers. It also means an
        // empty line still leaves one character to return below.
        line_.push_back('\n');
        // The get area points into line_, which must stay unchanged until the next underflow
        // replaces it.
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(*gptr());
    }

  private:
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
    // The cast is unchecked, so input must be a buffer from makeLineEditorInput.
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
