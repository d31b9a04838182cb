// Walks the files that match a pattern. After FindFile, each FindNextFile makes the next entry current and
// answers whether another follows, so the last entry is read after it has answered false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/handles.h"

class IFileFind {
public:
    // Null is "*.*". When nothing matches, GetLastError says why.
    bool FindFile(const char* pattern = nullptr);
    bool FindNextFile();
    void Close();

    // Without a current entry these answer empty, nothing or false.
    std::string GetFileName() const;
    std::string GetFilePath() const;
    std::string GetFileTitle() const;
    std::string GetFileURL() const;
    std::string GetRoot() const;
    std::optional<FILETIME> GetLastWriteTime() const { return TimeOf(&Entry::ftLastWriteTime); }
    std::optional<FILETIME> GetLastAccessTime() const { return TimeOf(&Entry::ftLastAccessTime); }
    std::optional<FILETIME> GetCreationTime() const { return TimeOf(&Entry::ftCreationTime); }
    bool MatchesMask(DWORD attributes) const;
    bool IsDots() const;

    // The same times as seconds since 1970; 0 when unknown.
    std::int64_t GetLastWriteSeconds() const { return SecondsOf(&Entry::ftLastWriteTime); }
    std::int64_t GetLastAccessSeconds() const { return SecondsOf(&Entry::ftLastAccessTime); }
    std::int64_t GetCreationSeconds() const { return SecondsOf(&Entry::ftCreationTime); }

private:
    using Entry = WIN32_FIND_DATAA;

    std::optional<FILETIME> TimeOf(FILETIME Entry::*time) const;
    std::int64_t SecondsOf(FILETIME Entry::*time) const;

    UniqueOf<HANDLE, FindClose> search_;
    std::optional<Entry> current_;
    std::optional<Entry> next_;
    std::string root_;
};

// Whether anything matches the pattern.
bool FileExists(const std::string& pattern);
