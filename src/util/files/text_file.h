// A file read and written by lines; on disk a line ends with CR LF. Failures throw IFileException.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "util/files/file.h"

class ITextFile : public IFile {
public:
    // With an error record, a file that cannot be opened also throws a copy of it.
    bool Open(const std::string& name, unsigned mode, IFileException* error = nullptr) override;
    void Close() override;
    void Abort() override;

    int Seek(int offset, SeekOrigin origin) override;
    int GetPosition() override;
    size_t Read(void* buffer, size_t count) override;
    size_t Write(const void* buffer, size_t count) override;

    void WriteString(std::string_view text);
    // False, with the line left as it was, at the end of the file.
    bool ReadString(std::string& line, bool stripLineEnd = true);
    // At most size - 1 characters, up to and including a line feed; null at the end of the file.
    char* ReadBuffer(char* buffer, int size);
    // From the start of the file; false when it has fewer lines.
    bool SkipLines(unsigned count);

private:
    FILE* Stream() const;
    void CheckRead() const;
    [[noreturn]] void Fail(FileErrorCause cause) const;

    UniqueOf<FILE*, fclose> stream_;
};
