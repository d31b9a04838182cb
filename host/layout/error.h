// A fault in a layout text.
#pragma once

#include <stdexcept>
#include <string>

namespace layout {

// what() reads "FILE:LINE: reason", in UTF-8.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    Error(const std::string& file, int line, const std::string& reason)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}
};

}  // namespace layout
