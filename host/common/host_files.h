// Reading and writing the host's own files. Its text files are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <windows.h>

// The path of a file or folder in the data folder beside the executable, such as L"print".
std::wstring HostDataPath(std::wstring_view name);

// Nothing when the file cannot be read; GetLastError then says why.
std::optional<std::string> ReadWholeFile(const std::wstring& path);

// An RCDATA resource of a module, by its name in any case, as the add-in keeps its bodies' layouts; nothing
// when the module has none of that name.
std::optional<std::string> ReadModuleData(HMODULE module, std::string name);

// Writes a new file, flushes it and puts it in the old one's place: whatever happens, the path holds
// the old bytes or the new ones. When it fails, problem says in the user's words which file stood in
// the way and why.
bool ReplaceWholeFile(const std::wstring& path, std::string_view bytes, std::string* problem = nullptr);

// Why a file could not be made or replaced at path, in the user's words and naming it: a folder that
// stands there, or the system's reason.
std::string WriteProblem(const std::wstring& path, unsigned long error);
// The same for a folder that could not be made: a file that stands there, or the system's reason.
std::string MakeFolderProblem(const std::wstring& path, unsigned long error);

// The system's own words for an error.
std::string SystemReason(unsigned long error);

// Code page 932, or nothing when a character has no exact equivalent there.
std::optional<std::string> ToJapaneseExactly(std::wstring_view text);
std::optional<std::string> FromUtf8(std::string_view utf8);
// What in a UTF-8 text FromUtf8 cannot take, for the user: the first character that code page 932 has no
// exact equivalent for, with its code point, or the first byte that is no part of a UTF-8 character.
// Empty when FromUtf8 takes the whole text.
std::string Unconvertible(std::string_view utf8);
std::string ToUtf8(std::string_view text);
