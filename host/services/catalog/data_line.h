// A line of one of the host's data files, read word by word. A fault is thrown with the file and the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

class DataLine {
public:
    DataLine(std::string place, std::string text);

    bool AtEnd() const { return rest_.empty(); }
    // Takes the next word only when it is this one.
    bool Take(std::string_view word);
    std::string Word();
    // Whether the next word starts with a digit.
    bool AtNumber() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }
    // Decimal, or hexadecimal after "0x".
    int Integer() { return IntegerOf(Word()); }
    int IntegerOf(std::string_view word) const;
    // All that is left, with the blanks inside it.
    std::string Rest();

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    void Skip(std::size_t count);

    std::string place_;
    std::string rest_;
};

// The lines of a file in the data folder, without comments and empty lines.
std::vector<DataLine> ReadDataLines(const std::wstring& name);

}  // namespace services
