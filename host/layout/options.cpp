#include "host/layout/options.h"

#include <algorithm>
#include <charconv>

namespace layout {
namespace {

constexpr double kMaxLength = 5000;
constexpr double kMinSize = 0.01;

template <class T>
struct Named {
    std::string_view name;
    T value;
};

constexpr Named<Rule> kRules[] = {
    {"none", Rule::None}, {"thin", Rule::Thin}, {"thick", Rule::Thick}, {"dotted", Rule::Dotted}};
constexpr Named<Align> kAligns[] = {
    {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}, {"spread", Align::Spread}};
constexpr Named<VerticalAlign> kVerticalAligns[] = {
    {"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}};
constexpr Named<bool> kShades[] = {{"shade", true}, {"clear", false}};
constexpr Named<bool Box::*> kFlags[] = {{"vertical", &Box::vertical}, {"wrap", &Box::wrap},
                                         {"oval", &Box::oval},         {"ring", &Box::ring},
                                         {"title", &Box::title},       {"optional", &Box::optional}};

using Rules = Sides<std::optional<Rule>>;
constexpr Named<std::optional<Rule> Rules::*> kSides[] = {
    {"left", &Rules::left}, {"top", &Rules::top}, {"right", &Rules::right}, {"bottom", &Rules::bottom}};

template <class T, size_t N>
std::optional<T> Lookup(const Named<T> (&table)[N], std::string_view name) {
    const auto found = std::ranges::find(table, name, &Named<T>::name);
    return found == std::end(table) ? std::nullopt : std::optional(found->value);
}

double ReadNumber(const Token& word, std::string_view text, double minimum = kMinSize) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != end) word.Fail("cannot understand '" + word.value + "'");
    if (!(number >= minimum && number <= kMaxLength)) word.Fail("'" + word.value + "' is out of range");
    return number;
}

Rule ReadRule(const Token& word, std::string_view name) {
    const auto rule = Lookup(kRules, name);
    if (!rule) word.Fail("a rule is none, thin, thick or dotted, not '" + std::string(name) + "'");
    return *rule;
}

std::vector<std::string> SplitAlternatives(const std::string& text) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == '/') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

Condition ReadPageCondition(const Token& word, std::string value, bool negated) {
    Condition condition{.negated = negated};
    if (const size_t colon = value.find(':'); colon != std::string::npos) {
        condition.subject = Condition::Subject::Variant;
        condition.element = ReadId(word, value.substr(0, colon));
        value.erase(0, colon + 1);
    }
    for (const std::string& id : SplitAlternatives(value)) condition.values.push_back(ReadId(word, id));
    return condition;
}

Condition ReadCellCondition(const Token& word, const std::string& value, bool negated,
                            const CellFinder& findCell) {
    Condition condition{.subject = Condition::Subject::Cells, .negated = negated};
    for (const std::string& name : SplitAlternatives(value)) condition.values.push_back(findCell(word, name));
    return condition;
}

void ApplySetting(const Token& word, const std::string& key, const std::string& value, Box& box,
                  const CellFinder& findCell) {
    if (const auto side = Lookup(kSides, key)) {
        box.rules.*(*side) = ReadRule(word, value);
    } else if (key == "box") {
        const Rule rule = ReadRule(word, value);
        box.rules = {rule, rule, rule, rule};
    } else if (key == "rules") {
        box.rowRule = ReadRule(word, value);
    } else if (key == "h" && value == "*") {
        box.stretches = true;
    } else if (key == "h") {
        box.height = ReadNumber(word, value);
    } else if (key == "x" || key == "y") {
        (key == "x" ? box.x : box.y) = ReadNumber(word, value, -kMaxLength);
    } else if (key == "size") {
        box.style.fontSize = ReadNumber(word, value);
    } else if (key == "pad") {
        box.style.padding = ReadNumber(word, value, 0);
    } else if (key == "if" || key == "unless") {
        box.conditions.push_back(ReadPageCondition(word, value, key == "unless"));
    } else if (key == "with" || key == "without") {
        box.conditions.push_back(ReadCellCondition(word, value, key == "without", findCell));
    } else {
        word.Fail("there is no option '" + key + "='");
    }
}

void ApplyWidth(const Token& word, Box& box) {
    const std::string_view text = word.value;
    if (!text.ends_with('*')) {
        const double width = ReadNumber(word, text);
        if (box.width) word.Fail("a second width; is a '|' or ',' missing?");
        box.width = width;
    } else if (text != "*") {
        box.share = ReadNumber(word, text.substr(0, text.size() - 1));
    }
}

}  // namespace

void ApplyOption(const Token& word, Box& box, const CellFinder& findCell) {
    const std::string& text = word.value;
    if (const size_t equals = text.find('='); equals != std::string::npos) {
        ApplySetting(word, text.substr(0, equals), text.substr(equals + 1), box, findCell);
    } else if (text == "box") {
        ApplySetting(word, text, "thin", box, findCell);
    } else if (const auto align = Lookup(kAligns, text)) {
        box.style.align = align;
    } else if (const auto verticalAlign = Lookup(kVerticalAligns, text)) {
        box.style.verticalAlign = verticalAlign;
    } else if (const auto shaded = Lookup(kShades, text)) {
        box.style.shaded = shaded;
    } else if (const auto flag = Lookup(kFlags, text)) {
        box.*(*flag) = true;
    } else {
        ApplyWidth(word, box);
    }
}

int ReadId(const Token& word, const std::string& digits) {
    if (!IsWholeNumber(digits)) word.Fail("'" + word.value + "' needs a whole number");
    return std::stoi(digits);
}

}  // namespace layout
