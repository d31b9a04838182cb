// The words, texts and punctuation of a layout text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

struct Position {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

struct Token {
    // A call is a block's name with its opening bracket. A line break is the punctuation ";".
    enum class Kind { Word, Text, Call, Punctuation };

    Kind kind = Kind::Word;
    std::string value;
    Position position;
    Position usedAt;  // for a token of a block, the outermost call

    bool Is(char mark) const { return kind == Kind::Punctuation && value[0] == mark; }
    bool IsWord(std::string_view word) const { return kind == Kind::Word && value == word; }
    // Throws Error.
    [[noreturn]] void Fail(const std::string& reason) const;
};

inline constexpr size_t kMaxTokenBytes = 4096;

// The last token is always a line break. Throws Error.
std::vector<Token> Tokenize(const std::string& file, std::string_view text);

// A letter, a digit or "_".
bool IsNameCharacter(char c);
bool IsName(std::string_view word);
// One to nine digits.
bool IsWholeNumber(std::string_view word);
// The whole number that is so many steps on, with as many digits as before.
std::string CountOn(const std::string& number, int steps);

}  // namespace layout
