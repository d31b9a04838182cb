// The words of one step of a replay, taken from the left.
#pragma once

#include <stdexcept>
#include <string>

namespace app {

// A step that cannot be done. The reason never quotes a personal number.
struct StepError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class StepWords {
public:
    explicit StepWords(std::wstring line) : rest_(std::move(line)) {}

    std::string Word();
    // Decimal, or hexadecimal after "0x".
    int Number();
    // All that is left, blanks included; it may be empty.
    std::string Rest();
    std::wstring RestAsTyped();
    // The rest as a full Windows path.
    std::wstring Path();

private:
    std::wstring rest_;
};

}  // namespace app
