#include "io/standard_streams.h"

#include <iostream>

namespace ts {

void StandardStreams::report(const std::string& message) {
    std::cerr << "thoughtsmith: " << message << '\n';
}

}  // namespace ts
