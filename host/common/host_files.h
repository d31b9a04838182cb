// Reading and writing the host's own files. Its text files are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The path of a file or folder in the data folder beside the executable, such as L"print".
std::wstring HostDataPath(std::wstring_view name);

// Nothing when the file cannot be read; GetLastError then says why.
std::optional<std::string> ReadWholeFile(const std::wstring& path);

// Writes a new file, flushes it and puts it in the old one's place: whatever happens, the path holds
// the old bytes or the new ones.
bool ReplaceWholeFile(const std::wstring& path, std::string_view bytes);

// Code page 932, or nothing when a character has no exact equivalent there.
std::optional<std::string> ToJapaneseExactly(std::wstring_view text);
std::optional<std::string> FromUtf8(std::string_view utf8);
std::string ToUtf8(std::string_view text);
