#pragma once
#include <stdexcept>

namespace tavrik {

// A failure that ends a calculation run with a message to the user. The
// message is Windows-1252 text like every other text of the program.
class AnalysisError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tavrik
