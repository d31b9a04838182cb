// An open file of the operating system. Subclasses say how it is read and written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/handles.h"
#include "util/files/file_exception.h"

// Without a sharing flag the file is exclusive; without Create it must exist.
namespace FileMode {
enum : unsigned {
    Read = 0,
    Write = 1,
    ReadWrite = 2,
    ShareRead = 0x20,
    ShareWrite = 0x30,
    ShareReadWrite = 0x40,
    Create = 0x1000,
    NoTruncate = 0x2000,  // with Create: an existing file keeps its contents
};
}  // namespace FileMode

enum class SeekOrigin : int { Begin = 0, Current = 1, End = 2 };

// Times are seconds since 1970, 0 when unknown.
struct FileStatus {
    std::int64_t created = 0;
    std::int64_t modified = 0;
    std::int64_t accessed = 0;
    int size = 0;
    BYTE attributes = 0;
    std::string fullName;
};

class IFile {
public:
    IFile() = default;
    IFile(const IFile&) = delete;
    IFile& operator=(const IFile&) = delete;
    virtual ~IFile() = default;

    // On failure the error record, when given, says why.
    virtual bool Open(const std::string& name, unsigned mode, IFileException* error = nullptr);
    virtual void Close();
    // Closes without reporting errors.
    virtual void Abort();

    virtual int Seek(int offset, SeekOrigin origin) = 0;
    virtual int GetPosition() = 0;
    virtual size_t Read(void* buffer, size_t count) = 0;
    virtual size_t Write(const void* buffer, size_t count) = 0;

    int SeekToBegin() { return Seek(0, SeekOrigin::Begin); }
    int SeekToEnd() { return Seek(0, SeekOrigin::End); }
    int GetLength();
    void SetLength(int length);

    std::string GetFileName() const;
    const std::string& GetFilePath() const { return path_; }
    std::optional<FileStatus> GetStatus() const;

protected:
    HANDLE Handle() const { return handle_.get(); }

private:
    std::string path_;
    UniqueHandle handle_;
};
