#include "host/services/store/store_file.h"

#include "base/bstr.h"
#include "host/common/host_files.h"
#include "host/services/failure.h"
#include "host/services/store/store_format.h"

namespace services {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::wstring& path) {
    throw Failure(what + "\n" + ToAnsi(path));
}

[[noreturn]] void FailAsDamaged(const std::wstring& path) {
    Fail("データファイルが壊れているため開けません。バックアップから戻してください。", path);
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
            if (!text) FailAsDamaged(path);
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
