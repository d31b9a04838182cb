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
                             std::string_view utf8) {
    const std::size_t start = bytes.find("\n" + std::to_string(item) + " ");
    const std::string line =
        start == bytes.npos
            ? " "
            : Format("（%d 行目）",
                     static_cast<int>(std::count(bytes.begin(), bytes.begin() + start, '\n') + 2));
    Fail(Format("データファイルの項目 %d%sに、%sがあるため開けません。"
                "ファイルは壊れていないため、変更せずに残してあります。",
                item, line.c_str(), Unconvertible(utf8).c_str()),
         path);
}

}  // namespace

std::optional<std::string> LoadBytes(const std::wstring& path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes && GetLastError() != ERROR_FILE_NOT_FOUND) Fail("データファイルを読み込めません。", path);
    return bytes;
}

std::optional<Values> LoadValues(const std::wstring& path) {
    const auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    auto values = ParseStore(*bytes);
    if (!values) FailAsDamaged(path);
    for (auto& [item, value] : *values) {
        if (const auto* utf8 = std::get_if<std::string>(&value)) {
            const auto text = FromUtf8(*utf8);
            if (!text) FailOnText(path, *bytes, item, *utf8);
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
