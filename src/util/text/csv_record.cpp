#include "util/text/csv_record.h"

#include "util/text/mbcs.h"

namespace {

// In the order of their bits.
constexpr std::string_view kSeparators = "\t;, ./";

std::string SeparatorSet(unsigned bits) {
    std::string set;
    for (size_t bit = 0; bit < kSeparators.size(); ++bit) {
        if (bits >> bit & 1) set += kSeparators[bit];
    }
    return set;
}

std::string_view QuoteMark(CsvQuote quote) {
    return quote == CsvQuote::Double ? "\"" : quote == CsvQuote::Single ? "'" : "";
}

// What may stand before an opening quote.
std::string_view LeadingBlanks(unsigned separators) {
    if (separators & CsvSeparator::Space) return "\t\r\n";
    if (separators & CsvSeparator::Tab) return " \r\n";
    return kBlanksMbcs;
}

std::string_view Take(std::string_view& rest, size_t count) {
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

std::string_view TakeUntil(std::string_view& rest, std::string_view set) {
    return Take(rest, SpanExcludingMbcs(rest, set).size());
}

// From behind the opening quote to behind the closing one, or to the end.
std::string TakeQuoted(std::string_view& rest, std::string_view quote) {
    std::string field;
    for (;;) {
        field += TakeUntil(rest, quote);
        Take(rest, 1);
        if (!rest.starts_with(quote)) return field;
        field += Take(rest, 1);
    }
}

std::string Quoted(std::string_view field, std::string_view quote) {
    std::string text(quote);
    while (!field.empty()) {
        text += TakeUntil(field, quote);
        if (!field.empty()) text.append(2, Take(field, 1).front());
    }
    return text.append(quote);
}

}  // namespace

int ICSVManager::Split(std::string_view line, const CsvDialect& dialect) {
    const std::string separators = SeparatorSet(dialect.separators);
    const std::string_view quote = QuoteMark(dialect.quote);
    std::vector<std::string> fields;
    for (bool more = !line.empty(); more;) {
        const size_t blanks = SpanIncludingMbcs(line, LeadingBlanks(dialect.separators)).size();
        if (!quote.empty() && line.substr(blanks).starts_with(quote)) {
            Take(line, blanks + quote.size());
            fields.push_back(TakeQuoted(line, quote));
            TakeUntil(line, separators);
        } else {
            fields.emplace_back(TakeUntil(line, separators));
        }
        more = !line.empty();
        Take(line, dialect.runs == CsvRuns::Merge ? SpanIncludingMbcs(line, separators).size() : 1);
    }
    dialect_ = dialect;
    fields_ = std::move(fields);
    return static_cast<int>(fields_.size());
}

std::optional<std::string> ICSVManager::Join() const {
    const std::string separators = SeparatorSet(dialect_.separators & ~CsvSeparator::Slash);
    if (separators.empty()) return std::nullopt;
    std::string line;
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (i > 0) line += separators.back();
        line += Quoted(fields_[i], QuoteMark(dialect_.quote));
    }
    return line;
}

const char* ICSVManager::GetField(int index) const {
    return index >= 0 && index < std::ssize(fields_) ? fields_[index].c_str() : nullptr;
}
