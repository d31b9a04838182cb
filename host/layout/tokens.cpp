/*
 * Cuts a layout text into tokens that carry their file and line. The tokenizer eats the text from
 * the front, one piece per step, and a line break becomes the punctuation ';' unless the line is
 * continued. The small checks on names and numbers below work on single words and keep no state.
 */
#include "host/layout/tokens.h"

#include <algorithm>

#include "host/layout/error.h"

namespace layout {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kPunctuation = "|,{});:";
// The colon is missing here on purpose of the grammar: 'a:b' stays one word, and a colon is
// punctuation at the start of a piece or the end of a word.
constexpr std::string_view kWordEnds = " \t\r\n\"|,{}();\\";
constexpr size_t kMaxFileBytes = 256 * 1024;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Tokenizer {
public:
    // The text is only viewed, so it must live until Run returns. The tokens own their values and
    // share one copy of the file name.
    Tokenizer(const std::string& file, std::string_view text)
        : rest_(text), position_{std::make_shared<const std::string>(file), 1} {}

    std::vector<Token> Run() {
        if (rest_.size() > kMaxFileBytes) Fail("the file is too large");
        if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
        while (!rest_.empty()) ReadNext();
        // Added even when the text is empty or ends in a continued line, so the result has at
        // least one token.
        Add(Token::Kind::Punctuation, ";");
        return std::move(tokens_);
    }

private:
    void ReadNext() {
        const char c = rest_[0];
        if (c == '#' && !StartsField()) {
            // Stops before the line break, which still has to end the row and be counted.
            rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
        } else if (c == '"') {
            ReadText();
        } else if (c == '\n') {
            Take();
            // A continuation lasts until the next token, so blank lines and comments after a '|'
            // or ',' are passed over too. The line number rises after Add, which puts the ';' on
            // the line it ends.
            if (!continued_) Add(Token::Kind::Punctuation, ";");
            ++position_.line;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\\') {
            continued_ |= Take() == '\\';
        } else if (kPunctuation.find(c) != std::string_view::npos) {
            Add(Token::Kind::Punctuation, std::string(1, Take()));
            // Has to follow Add, which clears the flag.
            continued_ = c == '|' || c == ',';
        } else {
            ReadWord();
        }
    }

    bool StartsField() const { return rest_.size() > 1 && (IsDigit(rest_[1]) || rest_[1] == '$'); }

    void ReadText() {
        Take();
        std::string text;
        for (char c = TakeFromText(); c != '"'; c = TakeFromText()) {
            if (c == '\\') {
                // An escaped quote is appended below and never reaches the loop's test, so "a\"b"
                // is one text.
                c = TakeFromText();
                if (c != 'n' && c != '"' && c != '\\') Fail("unknown escape in a text");
                if (c == 'n') c = '\n';
            }
            text += c;
        }
        Add(Token::Kind::Text, std::move(text));
    }

    char TakeFromText() {
        if (rest_.empty() || rest_[0] == '\n') Fail("a text has no closing quote");
        return Take();
    }

    void ReadWord() {
        std::string word(rest_.substr(0, rest_.find_first_of(kWordEnds)));
        // ReadNext handles the other characters that end a word, so an empty word means a lone
        // '('.
        if (word.empty()) Fail("a bracket must follow the name of a block directly");
        // A colon inside a word belongs to it; one at its end closes the row's options.
        if (word.back() == ':') word.pop_back();
        rest_.remove_prefix(word.size());
        // The bracket must touch the word and becomes part of the Call token.
        const bool call = rest_.starts_with('(');
        if (call) Take();
        Add(call ? Token::Kind::Call : Token::Kind::Word, std::move(word));
    }

    char Take() {
        const char c = rest_[0];
        rest_.remove_prefix(1);
        return c;
    }

    void Add(Token::Kind kind, std::string value) {
        if (value.size() > kMaxTokenBytes) Fail("a word or text is too long");
        tokens_.push_back({kind, std::move(value), position_, {}});
        continued_ = false;
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw Error(*position_.file, position_.line, reason);
    }

    std::string_view rest_;
    Position position_;
    bool continued_ = false;
    std::vector<Token> tokens_;
};

}  // namespace

void Token::Fail(const std::string& reason) const {
    // The second place is added just for tokens that came out of a block.
    const std::string use =
        usedAt.file ? " (used at " + *usedAt.file + ":" + std::to_string(usedAt.line) + ")" : std::string();
    throw Error(*position.file, position.line, reason + use);
}

std::vector<Token> Tokenize(const std::string& file, std::string_view text) {
    return Tokenizer(file, text).Run();
}

bool IsNameCharacter(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsName(std::string_view word) { return !word.empty() && std::ranges::all_of(word, IsNameCharacter); }

bool IsWholeNumber(std::string_view word) {
    // Nine digits stay below 1,000,000,000, which fits a 32-bit int.
    constexpr size_t kMaxDigits = 9;
    return !word.empty() && word.size() <= kMaxDigits && std::ranges::all_of(word, IsDigit);
}

std::string CountOn(const std::string& number, int steps) {
    std::string result = std::to_string(std::stoll(number) + steps);
    // Leading zeros keep the width: 007 and one step give 008, and 099 gives 100. The number must
    // consist of digits, or stoll throws.
    if (number[0] == '0' && result.size() < number.size())
        result.insert(0, number.size() - result.size(), '0');
    return result;
}

}  // namespace layout
