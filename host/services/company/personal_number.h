// The personal number. On disk and in memory it is kept encrypted for the Windows user, and no Failure
// quotes it.
#pragma once

#include <optional>
#include <string>

namespace services {

class PersonalNumber {
public:
    explicit PersonalNumber(std::wstring path);

    // Empty when none is registered. A file that does not give twelve digits for this Windows user is a
    // Failure that names it: taken for "none", it would print as empty boxes.
    std::string Digits() const;
    // Twelve digits, the last of which checks the others; an empty text removes the number.
    void Set(const std::string& digits);

private:
    std::wstring path_;
    std::optional<std::string> encrypted_;  // nothing while no file is there
};

}  // namespace services
