// The personal number. On disk and in memory it is kept encrypted for the Windows user, and no Failure
// quotes it.
#pragma once

#include <string>

namespace services {

class PersonalNumber {
public:
    explicit PersonalNumber(std::wstring path);

    // Empty when none is registered, or when another user registered it.
    std::string Digits() const;
    // Twelve digits; an empty text removes the number.
    void Set(const std::string& digits);

private:
    std::wstring path_;
    std::string encrypted_;
};

}  // namespace services
