#include "util/files/text_file.h"

#include <fcntl.h>
#include <io.h>

#include <cstdlib>
#include <utility>

namespace {

std::string StreamMode(unsigned mode) {
    const bool create = mode & FileMode::Create;
    const bool writeOnly = mode & FileMode::Write;
    if (!create && !writeOnly) return mode & FileMode::ReadWrite ? "r+t" : "rt";
    const std::string kind = create && !(mode & FileMode::NoTruncate) ? "w" : "a";
    return kind + (writeOnly ? "t" : "+t");
}

// The stream closes the handle it is given, so it gets one of its own. Null leaves the reason in
// _doserrno.
FILE* OpenStream(HANDLE file, const std::string& mode) {
    HANDLE copy = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), file, GetCurrentProcess(), &copy, /*dwDesiredAccess=*/0,
                         /*bInheritHandle=*/FALSE, DUPLICATE_SAME_ACCESS)) {
        _doserrno = GetLastError();
        return nullptr;
    }
    const int flags = mode.starts_with('a') ? _O_TEXT | _O_APPEND : _O_TEXT;
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(copy), flags);
    if (descriptor < 0) {
        CloseHandle(copy);
        return nullptr;
    }
    FILE* stream = _fdopen(descriptor, mode.c_str());
    if (!stream) _close(descriptor);
    return stream;
}

}  // namespace

bool ITextFile::Open(const std::string& name, unsigned mode, IFileException* error) {
    if (!IFile::Open(name, mode, error)) {
        if (error) throw *error;
        return false;
    }
    stream_.reset(OpenStream(Handle(), StreamMode(mode)));
    if (stream_) return true;
    if (error) *error = IFileException::FromWindowsError(_doserrno, name);
    Abort();
    return false;
}

void ITextFile::Close() {
    if (stream_ && fclose(stream_.release()) != 0) {
        const ScopeExit close([this] { Abort(); });
        Fail(FileErrorCause::DiskFull);
    }
    IFile::Close();
}

void ITextFile::Abort() {
    stream_.reset();
    IFile::Abort();
}

int ITextFile::Seek(int offset, SeekOrigin origin) {
    if (fseek(Stream(), offset, static_cast<int>(origin)) != 0) Fail(FileErrorCause::BadSeek);
    return GetPosition();
}

int ITextFile::GetPosition() {
    const long position = ftell(Stream());
    if (position < 0) Fail(FileErrorCause::InvalidFile);
    return position;
}

size_t ITextFile::Read(void* buffer, size_t count) {
    if (count == 0) return 0;
    const size_t done = fread(buffer, 1, count, Stream());
    if (done < count) CheckRead();
    return done;
}

size_t ITextFile::Write(const void* buffer, size_t count) {
    if (fwrite(buffer, 1, count, Stream()) != count) Fail(FileErrorCause::Generic);
    return count;
}

void ITextFile::WriteString(std::string_view text) {
    if (fwrite(text.data(), 1, text.size(), Stream()) != text.size()) Fail(FileErrorCause::DiskFull);
}

bool ITextFile::ReadString(std::string& line, bool stripLineEnd) {
    std::string text;
    for (int next; !text.ends_with('\n') && (next = fgetc(Stream())) != EOF;) text += static_cast<char>(next);
    if (!text.ends_with('\n')) CheckRead();
    if (text.empty()) return false;
    if (stripLineEnd && text.ends_with('\n')) text.pop_back();
    line = std::move(text);
    return true;
}

char* ITextFile::ReadBuffer(char* buffer, int size) {
    char* text = fgets(buffer, size, Stream());
    if (!text) CheckRead();
    return text;
}

bool ITextFile::SkipLines(unsigned count) {
    SeekToBegin();
    for (std::string line; count > 0; --count) {
        if (!ReadString(line)) return false;
    }
    return true;
}

FILE* ITextFile::Stream() const {
    if (!stream_) Fail(FileErrorCause::InvalidFile);
    return stream_.get();
}

// A read may fall short only at the end of the file.
void ITextFile::CheckRead() const {
    if (feof(Stream()) && !ferror(Stream())) return;
    clearerr(Stream());
    Fail(FileErrorCause::Generic);
}

void ITextFile::Fail(FileErrorCause cause) const {
    const long osError = _doserrno ? static_cast<long>(_doserrno) : IFileException::kNoOsError;
    throw IFileException(cause, osError, GetFilePath());
}
