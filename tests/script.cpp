#include "script.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ts::test {

Script parseScript(std::string_view text) {
    Script s;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("#")) continue;
        if (line.starts_with("@draws")) {
            std::istringstream values(line.substr(6));
            for (int v; values >> v;) s.draws.push_back(v);
        } else if (line.starts_with("@expect ")) {
            s.expectations.push_back(line.substr(8));
        } else if (line.starts_with("@status ")) {
            s.status = std::stoi(line.substr(8));
        } else {
            s.input += line;
            s.input += '\n';
        }
    }
    return s;
}

Script loadScript(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << f.rdbuf();
    return parseScript(text.str());
}

}  // namespace ts::test
