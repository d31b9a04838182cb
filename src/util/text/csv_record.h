// One record of delimited text: splits a line into fields and joins fields into a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Splitting accepts every separator whose bit is set. Joining uses the highest, and never the slash.
namespace CsvSeparator {
enum : unsigned { Tab = 0x1, Semicolon = 0x2, Comma = 0x4, Space = 0x8, Period = 0x10, Slash = 0x20 };
}  // namespace CsvSeparator

enum class CsvQuote : int { Double = 0, Single = 1, None = 2 };

// Whether every separator ends a field, or a run of them counts as one.
enum class CsvRuns : int { Separate = 0, Merge = 1 };

struct CsvDialect {
    unsigned separators = 0;
    CsvQuote quote = CsvQuote::Double;
    CsvRuns runs = CsvRuns::Separate;
};

class ICSVManager {
public:
    // Replaces the fields, keeps the dialect and answers the field count. An empty line has no field.
    int Split(std::string_view line, const CsvDialect& dialect);
    // The line without a line end; nothing when the dialect has no separator to join with.
    std::optional<std::string> Join() const;

    void SetDialect(const CsvDialect& dialect) { dialect_ = dialect; }

    // Null when there is no such field.
    const char* GetField(int index) const;
    const std::vector<std::string>& Fields() const { return fields_; }
    void AddField(std::string_view text) { fields_.emplace_back(text); }

private:
    std::vector<std::string> fields_;
    CsvDialect dialect_;
};
