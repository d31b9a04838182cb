#include "util/files/file.h"

#include "util/files/file_time.h"
#include "util/files/locations.h"
#include "util/files/path.h"

namespace {

DWORD AccessOf(unsigned mode) {
    switch (mode & (FileMode::Write | FileMode::ReadWrite)) {
        case FileMode::Read: return GENERIC_READ;
        case FileMode::Write: return GENERIC_WRITE;
        case FileMode::ReadWrite: return GENERIC_READ | GENERIC_WRITE;
        default: return 0;
    }
}

DWORD SharingOf(unsigned mode) {
    switch (mode & (FileMode::ShareRead | FileMode::ShareWrite | FileMode::ShareReadWrite)) {
        case FileMode::ShareRead: return FILE_SHARE_READ;
        case FileMode::ShareWrite: return FILE_SHARE_WRITE;
        case FileMode::ShareReadWrite: return FILE_SHARE_READ | FILE_SHARE_WRITE;
        default: return 0;
    }
}

DWORD DispositionOf(unsigned mode) {
    if (!(mode & FileMode::Create)) return OPEN_EXISTING;
    return mode & FileMode::NoTruncate ? OPEN_ALWAYS : CREATE_ALWAYS;
}

}  // namespace

bool IFile::Open(const std::string& name, unsigned mode, IFileException* error) {
    Abort();
    GetCanonicalPath(path_, name);
    SECURITY_ATTRIBUTES inheritable{.nLength = sizeof inheritable, .bInheritHandle = TRUE};
    handle_ =
        OwnFileHandle(CreateFileA(name.c_str(), AccessOf(mode), SharingOf(mode), &inheritable,
                                  DispositionOf(mode), FILE_ATTRIBUTE_NORMAL, /*hTemplateFile=*/nullptr));
    if (handle_) return true;
    const DWORD reason = GetLastError();
    if (error) *error = IFileException::FromWindowsError(reason, name);
    return false;
}

void IFile::Close() {
    path_.clear();
    if (handle_ && !CloseHandle(handle_.release())) ThrowFileException(GetLastError(), /*fileName=*/{});
}

void IFile::Abort() {
    handle_.reset();
    path_.clear();
}

int IFile::GetLength() {
    const int position = Seek(0, SeekOrigin::Current);
    const int length = SeekToEnd();
    Seek(position, SeekOrigin::Begin);
    return length;
}

void IFile::SetLength(int length) {
    Seek(length, SeekOrigin::Begin);
    if (!SetEndOfFile(Handle())) ThrowFileException(GetLastError(), path_);
}

std::string IFile::GetFileName() const { return GetFileNamePart(path_); }

std::optional<FileStatus> IFile::GetStatus() const {
    FileStatus status{.fullName = path_};
    if (!handle_) return status;

    FILETIME created, accessed, modified;
    const DWORD size = GetFileSize(Handle(), /*lpFileSizeHigh=*/nullptr);
    if (size == INVALID_FILE_SIZE || !GetFileTime(Handle(), &created, &accessed, &modified))
        return std::nullopt;
    status.size = static_cast<int>(size);
    const DWORD attributes = GetFileAttributesA(path_.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) status.attributes = LOBYTE(attributes);

    status.modified = FileTimeToSeconds(modified);
    const auto orModified = [&status](std::int64_t time) { return time ? time : status.modified; };
    status.created = orModified(FileTimeToSeconds(created));
    status.accessed = orModified(FileTimeToSeconds(accessed));
    return status;
}
