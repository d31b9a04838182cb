/*
 * Reads a print bundle, a text with one format on each line, and picks a format by its definition
 * name. ReadBundle cuts the text into lines, Words splits a line, and StyleNamed turns the third
 * word into a style; FindInBundle searches the finished list. What goes wrong reaches the caller
 * as a PrintError.
 */
#include "host/engine/page/bundle.h"

#include <algorithm>
#include <optional>

#include "base/bstr.h"
#include "host/common/host_files.h"
#include "host/engine/print_error.h"
#include "util/text/format.h"

namespace engine {
namespace {

std::vector<std::string> Words(std::string_view line) {
    // With CR among the blanks, a file with CRLF line ends leaves no stray byte on the last word.
    constexpr char kBlanks[] = " \t\r";
    std::vector<std::string> words;
    for (auto at = line.find_first_not_of(kBlanks); at != line.npos;
         at = line.find_first_not_of(kBlanks, at)) {
        words.emplace_back(line.substr(at, line.find_first_of(kBlanks, at) - at));
        at += words.back().size();
    }
    return words;
}

std::optional<PageStyle> StyleNamed(const std::string& name) {
    if (name == "plain") return PageStyle::Plain;
    if (name == "government") return PageStyle::Government;
    if (name == "preprinted") return PageStyle::Preprinted;
    return std::nullopt;
}

}  // namespace

std::string ReadPrintFile(const std::string& path) {
    auto bytes = ReadWholeFile(ToWide(path));
    if (!bytes) {
        throw PrintError("\"" + path +
                         "\"\nが見つからないか、読み取り可能になっていないため、印刷できません。");
    }
    return std::move(*bytes);
}

std::vector<BundleEntry> ReadBundle(const std::string& path) {
    const std::string text = ReadPrintFile(path);
    std::vector<BundleEntry> entries;
    int line = 1;
    // The count goes up in the loop header, so blank lines and remarks are counted too and the
    // message names the right line.
    for (std::size_t at = 0; at < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const auto words = Words(std::string_view(text).substr(at, end - at));
        at = end + 1;
        if (words.empty() || words[0].starts_with('#')) continue;
        // There is no quoting: a page file with a blank in its name makes five words, and the line
        // is refused.
        const auto style = words.size() == 4 ? StyleNamed(words[2]) : std::nullopt;
        if (!style)
            throw PrintError(
                Format("書式の一覧に誤りがあるため、印刷できません。\n%s:%d", path.c_str(), line));
        entries.push_back({words[0], words[1], *style, words[3]});
    }
    return entries;
}

BundleEntry FindInBundle(const std::string& path, const std::string& definition) {
    // The whole list is read first, so a bad line fails the search even when it stands after the
    // wanted one. Of two equal names the first wins.
    const auto entries = ReadBundle(path);
    const auto entry = std::ranges::find(entries, definition, &BundleEntry::definition);
    if (entry == entries.end()) {
        throw PrintError("\"" + path + "\"\nに書式 \"" + definition + "\" がないため、印刷できません。");
    }
    return *entry;
}

}  // namespace engine
