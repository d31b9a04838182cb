#include "util/files/file_find.h"

#include <utility>

#include "util/files/file_time.h"
#include "util/files/locations.h"
#include "util/files/path.h"

bool IFileFind::FindFile(const char* pattern) {
    Close();
    if (!pattern) pattern = "*.*";
    Entry first;
    const HANDLE search = FindFirstFileA(pattern, &first);
    if (search == INVALID_HANDLE_VALUE) return false;
    search_.reset(search);

    root_ = ISplitPath(GetFullPath(pattern)).Folder();
    if (root_.empty()) {
        Close();
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    root_.pop_back();
    next_ = first;
    return true;
}

bool IFileFind::FindNextFile() {
    if (!next_) return false;
    current_ = next_;
    if (!::FindNextFileA(search_.get(), &*next_)) next_.reset();
    return next_.has_value();
}

void IFileFind::Close() { *this = {}; }

std::string IFileFind::GetFileName() const { return current_ ? current_->cFileName : ""; }

std::string IFileFind::GetFilePath() const { return current_ ? JoinPath(root_, GetFileName()) : ""; }

std::string IFileFind::GetFileTitle() const { return ISplitPath(GetFileName()).fileName; }

std::string IFileFind::GetFileURL() const { return current_ ? "file://" + GetFilePath() : ""; }

std::string IFileFind::GetRoot() const { return current_ ? root_ : ""; }

bool IFileFind::MatchesMask(DWORD attributes) const {
    return current_ && current_->dwFileAttributes & attributes;
}

bool IFileFind::IsDots() const {
    return MatchesMask(FILE_ATTRIBUTE_DIRECTORY) && (GetFileName() == "." || GetFileName() == "..");
}

std::optional<FILETIME> IFileFind::TimeOf(FILETIME Entry::*time) const {
    if (!current_) return std::nullopt;
    return *current_.*time;
}

std::int64_t IFileFind::SecondsOf(FILETIME Entry::*time) const {
    return current_ ? FileTimeToSeconds(*current_.*time) : 0;
}

bool FileExists(const std::string& pattern) { return IFileFind().FindFile(pattern.c_str()); }
