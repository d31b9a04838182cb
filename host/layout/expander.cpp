#include "host/layout/expander.h"

#include <algorithm>
#include <list>
#include <map>
#include <span>
#include <utility>

namespace layout {
namespace {

// Includes and calls count alike, so neither can go round for ever.
constexpr int kMaxDepth = 16;
// Bounds the work and the memory that a short text can ask for.
constexpr size_t kBudget = 4'000'000;
constexpr size_t kCostOfToken = 32;

using Tokens = std::span<const Token>;
using Values = std::map<std::string, Token>;

struct Block {
    std::vector<std::string> parameters;
    Values defaults;
    Tokens body;
};

struct Scope {
    Values arguments;
    Position usedAt;
    int depth = 0;
};

// An argument or parameter, which may be written NAME=VALUE.
struct Assignment {
    std::string name;
    Token value;
};

const Token& Take(Tokens& tokens) {
    const Token& token = tokens.front();
    tokens = tokens.subspan(1);
    return token;
}

// Takes the rest of the line, and leaves its line break.
Tokens TakeLine(Tokens& tokens) {
    const auto end = std::ranges::find_if(tokens, [](const Token& token) { return token.Is(';'); });
    const Tokens line(tokens.begin(), end);
    tokens = tokens.subspan(line.size());
    return line;
}

Assignment TakeAssignment(Tokens& tokens) {
    Token token = Take(tokens);
    if (token.kind == Token::Kind::Call || token.kind == Token::Kind::Punctuation)
        token.Fail("unexpected '" + token.value + "'");
    const size_t equals = token.kind == Token::Kind::Word ? token.value.find('=') : std::string::npos;
    if (equals == std::string::npos) return {"", token};
    const std::string name = token.value.substr(0, equals);
    token.value.erase(0, equals + 1);
    if (!token.value.empty()) return {name, token};
    if (tokens.empty() || tokens.front().kind != Token::Kind::Text)
        token.Fail("'" + name + "=' has no value");
    return {name, Take(tokens)};
}

bool IsFileName(std::string_view name) {
    const auto allowed = [](char c) { return IsNameCharacter(c) || c == '.' || c == '/'; };
    return !name.empty() && name[0] != '/' && name.find("..") == std::string_view::npos &&
           std::ranges::all_of(name, allowed);
}

class Expander {
public:
    explicit Expander(const Loader& load) : load_(load) {}

    std::vector<Token> Run(const std::string& file) {
        const auto text = load_(file);
        if (!text) throw Error(file, 1, "the file cannot be read");
        Expand(files_.emplace_back(Tokenize(file, *text)), Scope());
        return std::move(output_);
    }

private:
    // Every run of tokens ends in a line break, which no statement takes.
    void Expand(Tokens tokens, const Scope& scope) {
        bool lineStart = true;
        while (!tokens.empty()) {
            const Token token = Resolve(Take(tokens), scope);
            if (lineStart && token.IsWord("include")) {
                Include(token, TakeLine(tokens), scope);
            } else if (lineStart && token.IsWord("set")) {
                Set(token, TakeLine(tokens), scope);
            } else if (lineStart && token.IsWord("block")) {
                Define(token, tokens);
            } else if (token.kind == Token::Kind::Call) {
                Call(token, tokens, scope, lineStart);
            } else {
                output_.push_back(token);
            }
            lineStart = token.Is(';') || token.Is('{');
        }
    }

    void Include(const Token& keyword, Tokens line, const Scope& scope) {
        if (line.size() != 1 || !IsFileName(line[0].value)) keyword.Fail("include takes one plain file name");
        const std::string& name = line[0].value;
        const Scope inner{{}, scope.usedAt, Deeper(keyword, scope)};
        const auto text = load_(name);
        if (!text) keyword.Fail("'" + name + "' cannot be read");
        Spend(keyword, text->size());
        const Tokens tokens = files_.emplace_back(Tokenize(name, *text));
        Spend(keyword, tokens.size() * kCostOfToken);
        Expand(tokens, inner);
    }

    void Set(const Token& keyword, Tokens line, const Scope& scope) {
        if (line.size() != 2 || !IsName(line[0].value) || line[1].kind == Token::Kind::Call)
            keyword.Fail("set takes a name and a value");
        constants_[line[0].value] = Resolve(line[1], scope);
    }

    void Define(const Token& keyword, Tokens& tokens) {
        Tokens line = TakeLine(tokens);
        if (line.empty() || line[0].kind != Token::Kind::Word) keyword.Fail("write: block NAME PARAMETERS");
        const std::string name = Take(line).value;
        Block block;
        while (!line.empty()) {
            const Assignment parameter = TakeAssignment(line);
            block.parameters.push_back(parameter.name.empty() ? parameter.value.value : parameter.name);
            if (!IsName(block.parameters.back())) keyword.Fail("a parameter needs a plain name");
            if (!parameter.name.empty()) block.defaults[parameter.name] = parameter.value;
        }
        const auto last = std::ranges::adjacent_find(tokens, [](const Token& before, const Token& token) {
            return before.Is(';') && (token.IsWord("end") || token.IsWord("block"));
        });
        if (last == tokens.end() || !last[1].IsWord("end")) keyword.Fail("block '" + name + "' has no end");
        block.body = Tokens(tokens.begin(), last + 1);
        tokens = tokens.subspan(block.body.size() + 1);
        blocks_[name] = std::move(block);
    }

    void Call(const Token& call, Tokens& tokens, const Scope& scope, bool lineStart) {
        const auto found = blocks_.find(call.value);
        if (found == blocks_.end()) call.Fail("there is no block '" + call.value + "'");
        const Block block = found->second;
        Spend(call, block.parameters.size() * kCostOfToken);
        const Scope inner{Bind(call, block, TakeArguments(call, tokens, scope)),
                          scope.usedAt.file ? scope.usedAt : call.position, Deeper(call, scope)};
        const bool alone = lineStart && (tokens.front().Is(';') || tokens.front().Is('}'));
        if (!alone) output_.push_back({Token::Kind::Punctuation, "{", call.position, call.usedAt});
        Expand(block.body, inner);
        if (!alone) output_.push_back({Token::Kind::Punctuation, "}", call.position, call.usedAt});
    }

    std::vector<Token> TakeArguments(const Token& call, Tokens& tokens, const Scope& scope) {
        std::vector<Token> arguments;
        while (!tokens.empty()) {
            const Token token = Resolve(Take(tokens), scope);
            if (token.Is(')')) return arguments;
            if (!token.Is(',') && !token.Is(';')) arguments.push_back(token);
        }
        call.Fail("'" + call.value + "(' has no closing bracket");
    }

    Values Bind(const Token& call, const Block& block, Tokens arguments) {
        // A default may speak of the other parameters.
        Scope bound{{}, call.usedAt.file ? call.usedAt : call.position};
        Values& values = bound.arguments;
        auto next = block.parameters.begin();
        while (!arguments.empty()) {
            Assignment argument = TakeAssignment(arguments);
            if (argument.name.empty()) {
                if (next == block.parameters.end()) call.Fail("too many arguments for '" + call.value + "'");
                argument.name = *next++;
            } else if (std::ranges::count(block.parameters, argument.name) == 0) {
                call.Fail("'" + call.value + "' has no parameter '" + argument.name + "'");
            }
            values[argument.name] = argument.value;
        }
        for (const std::string& parameter : block.parameters) {
            if (values.contains(parameter)) continue;
            const auto fallback = block.defaults.find(parameter);
            if (fallback == block.defaults.end()) call.Fail("'" + call.value + "' needs '" + parameter + "'");
            values.emplace(parameter, Resolve(fallback->second, bound));
        }
        return values;
    }

    // The token with every "$name" and "$name+N" replaced.
    Token Resolve(Token token, const Scope& scope) {
        token.usedAt = scope.usedAt;
        size_t at = 0;
        while (token.kind == Token::Kind::Word && (at = token.value.find('$', at)) != std::string::npos) {
            size_t end = EndOfName(token.value, at + 1);
            const Token& value = Find(token, token.value.substr(at + 1, end - at - 1), scope);
            std::string replacement = value.value;
            if (value.kind == Token::Kind::Text) {
                if (at != 0 || end != token.value.size()) token.Fail("a text cannot be part of a word");
                token.kind = Token::Kind::Text;
            } else if (token.value[end] == '+' || token.value[end] == '-') {
                const size_t sign = std::exchange(end, EndOfName(token.value, end + 1));
                if (replacement != "-") replacement = Count(token, replacement, sign, end);
            }
            token.value.replace(at, end - at, replacement);
            at += replacement.size();
            if (token.value.size() > kMaxTokenBytes) token.Fail("a word is too long");
        }
        Spend(token, kCostOfToken + token.value.size());
        return token;
    }

    static size_t EndOfName(const std::string& word, size_t from) {
        return std::find_if_not(word.begin() + from, word.end(), IsNameCharacter) - word.begin();
    }

    static std::string Count(const Token& token, const std::string& number, size_t sign, size_t end) {
        const std::string steps = token.value.substr(sign + 1, end - sign - 1);
        if (!IsWholeNumber(number) || !IsWholeNumber(steps))
            token.Fail("only whole numbers can be counted on");
        return CountOn(number, token.value[sign] == '+' ? std::stoi(steps) : -std::stoi(steps));
    }

    const Token& Find(const Token& token, const std::string& name, const Scope& scope) const {
        for (const Values* values : {&scope.arguments, &constants_}) {
            if (const auto found = values->find(name); found != values->end()) return found->second;
        }
        token.Fail("'$" + name + "' has no value");
    }

    static int Deeper(const Token& token, const Scope& scope) {
        if (scope.depth == kMaxDepth) token.Fail("includes and blocks are nested too deeply");
        return scope.depth + 1;
    }

    void Spend(const Token& token, size_t cost) {
        if (cost > kBudget - spent_) token.Fail("the layout is too large");
        spent_ += cost;
    }

    const Loader& load_;
    std::list<std::vector<Token>> files_;  // the blocks point into these
    std::map<std::string, Block> blocks_;
    Values constants_;
    std::vector<Token> output_;
    size_t spent_ = 0;
};

}  // namespace

std::vector<Token> Expand(const std::string& file, const Loader& load) { return Expander(load).Run(file); }

}  // namespace layout
