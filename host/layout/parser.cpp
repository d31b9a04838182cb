/*
 * Turns the expanded token list into a Sheet by recursive descent. Control runs from the rows of
 * the root through each row and its boxes, and a '{' starts the reading of rows again inside a
 * box. Every reader moves the one shared cursor and leaves the token that ended its part to its
 * caller. Names go through one table, so a condition may mention a cell that is declared further
 * down, and the table is checked at the end.
 */
#include "host/layout/parser.h"

#include <map>

#include "host/layout/expander.h"
#include "host/layout/options.h"

namespace layout {
namespace {

// Bounds the recursion from ReadRows through ReadStack. The sheet's own rows are at depth 0, so 24
// stacks may lie inside one another and the 25th fails.
constexpr int kMaxNesting = 24;

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    Sheet Run() {
        // Set before reading, because placement draws a thin rule between rows wherever a stack
        // leaves this empty.
        sheet_.root.rowRule = Rule::None;
        ReadRows(sheet_.root, /*depth=*/0);
        // At the outermost level ReadRows stops early just for a '}' that no ReadStack is waiting
        // for.
        if (!AtEnd()) Next().Fail("'}' closes nothing");
        if (!sheet_.root.width) tokens_.front().Fail("there is no line 'sheet WIDTH'");
        // The map is ordered by name, so of several undeclared cells the first by name is
        // reported, at the word that first mentioned it.
        for (const auto& [name, mention] : mentions_) {
            if (!mention.declared) mention.word->Fail("there is no cell '" + name + "'");
        }
        return std::move(sheet_);
    }

private:
    // The word points into tokens_, which stays unchanged while the parser lives.
    struct Mention {
        int cell;
        const Token* word;
        bool declared;
    };

    // The last token is a line break, so whatever reads within a line never runs past the end.
    bool AtEnd() const { return next_ == tokens_.size(); }
    const Token& Next() const { return tokens_[next_]; }
    const Token& Take() { return tokens_[next_++]; }
    bool AtRowEnd() const { return Next().Is(';') || Next().Is('}'); }

    void ReadRows(Box& stack, int depth) {
        while (!AtEnd() && !Next().Is('}')) {
            if (Next().Is(';')) {
                Take();
            } else if (Next().IsWord("sheet")) {
                if (sheet_.root.width) Next().Fail("a second 'sheet'");
                for (Take(); !AtRowEnd();) ReadOption(Take(), sheet_.root);
            } else if (Next().IsWord("spare")) {
                // These names get an entry in Sheet::cells but no box, so conditions can refer to
                // them though nothing is drawn.
                for (Take(); !AtRowEnd(); Take()) Declare(Next(), Next().value);
            } else {
                stack.rows.push_back(ReadRow(depth));
            }
        }
    }

    Row ReadRow(int depth) {
        Row row;
        // Looks ahead over plain words without taking them. In 'h=8: @a | @b' the scan meets ':'
        // after one word, so h=8 belongs to the row; without a ':' the same words belong to the
        // first box.
        size_t end = next_;
        while (tokens_[end].kind == Token::Kind::Word) ++end;
        if (tokens_[end].Is(':')) {
            while (next_ < end) ReadOption(Take(), row.options);
            if (row.options.width || row.options.Floats()) Next().Fail("a row takes no width, x= or y=");
            Take();
        }
        row.boxes.push_back(ReadBox(depth));
        while (!AtRowEnd()) {
            // ReadBox stops at '|', ',' or the row's end, so this takes one of the two separators.
            // Only '|' asks for a rule.
            const bool ruled = Take().Is('|');
            row.boxes.push_back(ReadBox(depth));
            row.boxes.back().ruledBefore = ruled;
        }
        return row;
    }

    Box ReadBox(int depth) {
        const auto atBoxEnd = [this] { return AtRowEnd() || Next().Is('|') || Next().Is(','); };
        const Token& first = Next();
        if (atBoxEnd()) first.Fail("a cell is missing; a blank one is written '*'");
        Box box;
        std::optional<CellKind> kind;
        while (!atBoxEnd()) {
            const Token& token = Take();
            if (token.Is('{')) {
                ReadStack(token, box, depth + 1);
            } else if (token.kind == Token::Kind::Text) {
                // Several texts in one cell become lines: "a" "b" gives a, a line break and b.
                box.text += (box.text.empty() ? "" : "\n") + token.value;
            } else if (token.IsWord("button") || token.IsWord("mark")) {
                kind = token.IsWord("button") ? CellKind::Button : CellKind::Mark;
            } else {
                ReadWord(token, box);
            }
        }
        // These checks wait for the whole box, since its words may come in any order.
        const bool named = box.cell != Box::kUnnamed;
        if (box.IsStack() && (named || !box.text.empty() || !box.fields.empty()))
            first.Fail("a stack has no name, text or field of its own; is a '|' or ',' missing?");
        if (kind && !named) first.Fail("a button or mark needs a name");
        if (box.height && !box.IsStack() && !box.Floats()) first.Fail("a row's height is written 'h=8: ...'");
        if (named) {
            sheet_.cells[box.cell].kind = kind.value_or(CellKind::Plain);
            sheet_.cells[box.cell].text = box.text;
        }
        return box;
    }

    void ReadStack(const Token& opening, Box& box, int depth) {
        if (depth > kMaxNesting) opening.Fail("stacks are nested too deeply");
        if (box.IsStack()) opening.Fail("a second stack; is a '|' or ',' missing?");
        ReadRows(box, depth);
        if (AtEnd()) opening.Fail("'{' is not closed");
        // A box counts as a stack by having rows, so an empty pair of braces would otherwise pass
        // for a cell.
        if (!box.IsStack()) opening.Fail("a stack needs a row");
        Take();
    }

    void ReadWord(const Token& word, Box& box) {
        const std::string& text = word.value;
        if (text == "-" || text == "@-" || text == "#-") return;
        if (text.starts_with('@')) {
            if (box.cell != Box::kUnnamed) word.Fail("a second name; is a '|' or ',' missing?");
            box.cell = Declare(word, text.substr(1));
        } else if (text.starts_with('#')) {
            box.fields.push_back(ReadId(word, text.substr(1)));
        } else {
            ReadOption(word, box);
        }
    }

    void ReadOption(const Token& token, Box& box) {
        if (token.kind != Token::Kind::Word) token.Fail("unexpected '" + token.value + "'");
        // A condition gets its cell through Find rather than Declare, which reserves a place but
        // leaves the name to be declared elsewhere.
        ApplyOption(token, box,
                    [this](const Token& word, const std::string& name) { return Find(word, name).cell; });
    }

    Mention& Find(const Token& word, const std::string& name) {
        if (!IsName(name)) word.Fail("'" + name + "' is not the name of a cell");
        // The place is the size before the push below, which keeps the index and the new entry in
        // step. Places are indexes because the vector may move its entries as it grows.
        const auto [entry, added] =
            mentions_.try_emplace(name, Mention{static_cast<int>(sheet_.cells.size()), &word, false});
        if (added) sheet_.cells.push_back({.name = name});
        return entry->second;
    }

    int Declare(const Token& word, const std::string& name) {
        Mention& mention = Find(word, name);
        if (mention.declared) word.Fail("there already is a cell '" + name + "'");
        mention.declared = true;
        return mention.cell;
    }

    const std::vector<Token> tokens_;
    size_t next_ = 0;
    Sheet sheet_;
    std::map<std::string, Mention> mentions_;
};

}  // namespace

Sheet Parse(const std::string& file, const Loader& load) { return Parser(Expand(file, load)).Run(); }

}  // namespace layout
