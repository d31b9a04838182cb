/*
 * Cuts a UTF-8 data file into lines that callers consume from the front. ReadDataLines drops what
 * follows '#', converts the text and keeps the lines that still hold something, under a place such
 * as "code_lists.txt:12". A DataLine keeps its unread text without blanks at either end, so being
 * at the end simply means being empty. Faults found later carry that place through Fail.
 */
#include "host/services/catalog/data_line.h"

#include <algorithm>
#include <utility>

#include "base/bstr.h"
#include "host/common/host_files.h"
#include "host/services/failure.h"
#include "host/services/store/value.h"

namespace services {
namespace {

constexpr char kBlanks[] = " \t\r";

}  // namespace

DataLine::DataLine(std::string place, std::string text) : place_(std::move(place)), rest_(std::move(text)) {
    // The '\r' of a CR LF ending goes here too. For a text of blanks alone, npos + 1 is 0 and
    // everything is erased.
    rest_.erase(rest_.find_last_not_of(kBlanks) + 1);
    Skip(0);
}

bool DataLine::Take(std::string_view word) {
    // Compares the whole next word, so "list" does not match "lists".
    if (rest_.compare(0, rest_.find_first_of(kBlanks), word) != 0) return false;
    Skip(word.size());
    return true;
}

std::string DataLine::Word() {
    if (AtEnd()) Fail("語が足りません。");
    std::string word = rest_.substr(0, rest_.find_first_of(kBlanks));
    Skip(word.size());
    return word;
}

int DataLine::IntegerOf(std::string_view word) const {
    const auto number = word.starts_with("0x") ? ParseInteger(word.substr(2), 16) : ParseInteger(word);
    if (!number) Fail("数ではありません: " + std::string(word));
    return *number;
}

std::string DataLine::Rest() { return std::exchange(rest_, {}); }

void DataLine::Fail(const std::string& reason) const { throw Failure(place_ + ": " + reason); }

void DataLine::Skip(std::size_t count) { rest_.erase(0, rest_.find_first_not_of(kBlanks, count)); }

std::vector<DataLine> ReadDataLines(const std::wstring& name) {
    const std::wstring path = HostDataPath(name);
    const auto bytes = ReadWholeFile(path);
    if (!bytes) throw Failure("定義ファイルを読み込めません。\n" + ToAnsi(path));

    std::vector<DataLine> lines;
    std::string_view rest = *bytes;
    for (int number = 1; !rest.empty(); ++number) {
        const std::string_view utf8 = rest.substr(0, rest.find('\n'));
        // The last line may lack its '\n'; without the min, the prefix would run past the end.
        rest.remove_prefix(std::min(utf8.size() + 1, rest.size()));
        const auto text = FromUtf8(utf8.substr(0, utf8.find('#')));
        DataLine line(ToAnsi(name) + ":" + std::to_string(number), text.value_or(""));
        if (!text) line.Fail("使えない文字があります。");
        if (!line.AtEnd()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace services
