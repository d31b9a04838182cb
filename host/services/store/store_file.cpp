#include "host/services/store/store_file.h"

#include <algorithm>

#include "base/bstr.h"
#include "host/common/host_files.h"
#include "host/services/failure.h"
#include "host/services/store/store_format.h"
#include "util/text/format.h"

namespace services {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::wstring& path) {
    throw Failure(what + "\n" + ToAnsi(path));
}

[[noreturn]] void FailAsDamaged(const std::wstring& path) {
    Fail("データファイルが壊れているため開けません。バックアップから戻してください。", path);
}

// The file is as it was written, by another program or by hand, and is no less sound for what this one
// cannot read.
[[noreturn]] void FailOnText(const std::wstring& path, std::string_view bytes, int item,
                             const std::string& name, std::string_view utf8) {
    const std::size_t start = bytes.find("\n" + std::to_string(item) + " ");
    const int line = start == bytes.npos
                         ? 0
                         : static_cast<int>(std::count(bytes.begin(), bytes.begin() + start, '\n') + 2);
    const std::string what = name.empty()
                                 ? Format("項目 %d%s", item, line ? Format("（%d 行目）", line).c_str() : " ")
                                 : Format("「%s」（項目 %d%s）", name.c_str(), item,
                                          line ? Format("、%d 行目", line).c_str() : "");
    Fail(Format("データファイルの%sに、%sがあるため開けません。"
                "ファイルは壊れていないため、変更せずに残してあります。",
                what.c_str(), Unconvertible(utf8).c_str()),
         path);
}

}  // namespace

std::optional<std::string> LoadBytes(const std::wstring& path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes && GetLastError() != ERROR_FILE_NOT_FOUND) Fail("データファイルを読み込めません。", path);
    return bytes;
}

std::optional<Values> LoadValues(const std::wstring& path, const ItemName& name) {
    const auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    auto values = ParseStore(*bytes);
    if (!values) FailAsDamaged(path);
    for (auto& [item, value] : *values) {
        if (const auto* utf8 = std::get_if<std::string>(&value)) {
            const auto text = FromUtf8(*utf8);
            if (!text) FailOnText(path, *bytes, item, name ? name(item) : std::string(), *utf8);
            value = *text;
        }
    }
    return values;
}

void SaveBytes(const std::wstring& path, std::string_view bytes) {
    std::string problem;
    if (ReplaceWholeFile(path, bytes, &problem)) return;
    throw Failure("データファイルに保存できません。" + problem);
}

void SaveValues(const std::wstring& path, Values values) {
    for (auto& [item, value] : values) {
        if (auto* text = std::get_if<std::string>(&value)) *text = ToUtf8(*text);
    }
    SaveBytes(path, SerializeStore(values));
}

}  // namespace services
