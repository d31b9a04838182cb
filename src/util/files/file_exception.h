// How the file classes report a failure. Thrown by value.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "base/win32.h"

enum class FileErrorCause : int {
    None,
    Generic,
    FileNotFound,
    BadPath,
    TooManyOpenFiles,
    AccessDenied,
    InvalidFile,
    RemoveCurrentDirectory,
    DirectoryFull,
    BadSeek,
    HardIo,
    SharingViolation,
    LockViolation,
    DiskFull,
    EndOfFile,
};

FileErrorCause CauseOfWindowsError(DWORD error);
FileErrorCause CauseOfErrno(int error);

struct IFileException : std::exception {
    static constexpr long kNoOsError = -1;

    IFileException() = default;
    IFileException(FileErrorCause why, long error, std::string name)
        : cause(why), osError(error), fileName(std::move(name)) {}
    static IFileException FromWindowsError(DWORD error, std::string name);

    const char* what() const noexcept override { return "a file operation failed"; }

    FileErrorCause cause = FileErrorCause::None;
    long osError = kNoOsError;
    std::string fileName;
};

// Does nothing for error 0.
void ThrowFileException(DWORD error, const std::string& fileName);
