#include "util/files/file_exception.h"

#include <algorithm>
#include <cerrno>
#include <initializer_list>

namespace {

struct CauseRow {
    FileErrorCause cause;
    std::initializer_list<DWORD> windowsErrors;
};

constexpr CauseRow kCauses[] = {
    {FileErrorCause::None, {0}},
    {FileErrorCause::FileNotFound, {2, 6, 18, 107}},
    {FileErrorCause::BadPath,
     {3, 15, 17, 34, 52, 53, 55, 67, 70, 85, 111, 123, 124, 125, 144, 154, 161, 206, 208, 267}},
    {FileErrorCause::TooManyOpenFiles, {4, 36, 68, 113}},
    {FileErrorCause::AccessDenied, {5, 12, 19, 29, 54, 58, 64, 65, 71, 80, 82, 86, 170, 183, 999}},
    {FileErrorCause::InvalidFile, {11, 26, 60, 66, 114, 182, 191, 193}},
    {FileErrorCause::RemoveCurrentDirectory, {16, 145}},
    {FileErrorCause::DirectoryFull, {62}},
    {FileErrorCause::BadSeek, {24, 25, 27, 30, 131, 132}},
    {FileErrorCause::HardIo, {20, 21, 22, 23, 57, 59, 88, 117, 995, 996, 997}},
    {FileErrorCause::SharingViolation, {32}},
    {FileErrorCause::LockViolation, {33, 108, 167}},
    {FileErrorCause::DiskFull, {39, 112}},
    {FileErrorCause::EndOfFile, {38}},
};

}  // namespace

FileErrorCause CauseOfWindowsError(DWORD error) {
    for (const CauseRow& row : kCauses) {
        if (std::ranges::count(row.windowsErrors, error)) return row.cause;
    }
    return FileErrorCause::Generic;
}

FileErrorCause CauseOfErrno(int error) {
    switch (error) {
        case EPERM:
        case EACCES: return FileErrorCause::AccessDenied;
        case ENOENT:
        case ENFILE: return FileErrorCause::FileNotFound;
        case EIO:
        case EINVAL: return FileErrorCause::HardIo;
        case EBADF: return FileErrorCause::InvalidFile;
        case EMFILE: return FileErrorCause::TooManyOpenFiles;
        case ENOSPC: return FileErrorCause::DiskFull;
        case EDEADLK: return FileErrorCause::SharingViolation;
        default: return FileErrorCause::Generic;
    }
}

IFileException IFileException::FromWindowsError(DWORD error, std::string name) {
    return IFileException(CauseOfWindowsError(error), error, std::move(name));
}

void ThrowFileException(DWORD error, const std::string& fileName) {
    if (error != ERROR_SUCCESS) throw IFileException::FromWindowsError(error, fileName);
}
