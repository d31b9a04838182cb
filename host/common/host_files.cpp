/*
 * Finds, reads and replaces files, words their failures for the user, and converts text between
 * UTF-8 and code page 932. A replacement is written beside its target and then moved over it, and
 * the Windows error is taken at once so that WriteProblem can explain it. Conversions go through
 * UTF-16 and count as exact only if the result converts back to the same text; Unconvertible finds
 * the character or byte that made one fail.
 */
#include "host/common/host_files.h"

#include <bit>
#include <cctype>
#include <memory>

#include "base/bstr.h"
#include "base/handles.h"
#include "util/text/format.h"

namespace {

// Input methods outside Windows give other code points than code page 932 has for these characters.
wchar_t WindowsForm(wchar_t character) {
    // The results are the code points that code page 932 converts back to, which the comparison in
    // ToJapaneseExactly relies on.
    switch (character) {
        case L'\u301C': return L'\uFF5E';  // wave dash
        case L'\u2212': return L'\uFF0D';  // minus sign
        case L'\u2014': return L'\u2015';  // dash
        case L'\u2016': return L'\u2225';  // double vertical line
        case L'\u00A2': return L'\uFFE0';  // cent sign
        case L'\u00A3': return L'\uFFE1';  // pound sign
        case L'\u00AC': return L'\uFFE2';  // not sign
        default: return character;
    }
}

bool WriteAndFlush(const std::wstring& path, std::string_view bytes) {
    const auto file = OwnFileHandle(CreateFileW(path.c_str(), GENERIC_WRITE, /*dwShareMode=*/0, nullptr,
                                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    // The flush comes only after every byte is written, and the handle closes on return, before
    // ReplaceWholeFile moves the file.
    return file && WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr) &&
           written == bytes.size() && FlushFileBuffers(file.get());
}

// A folder where a file belongs, or a file where a folder belongs, is named as what stands in the way: the
// system's reason would speak only of a path that is not found or of access that is denied.
std::string WrongKindProblem(const std::wstring& path, bool folder, const char* cannot, unsigned long error) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // The invalid value has all bits set, the directory bit included, so it must be ruled out
    // first. The error arrives as a parameter because GetFileAttributesW can overwrite the last
    // error.
    if (attributes != INVALID_FILE_ATTRIBUTES && ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) != folder) {
        return std::string(folder ? "フォルダーを置く場所に、同じ名前のファイルがあります。\n"
                                  : "ファイルを置く場所に、同じ名前のフォルダーがあります。\n") +
               ToAnsi(path);
    }
    return cannot + ToAnsi(path) + "\n" + SystemReason(error);
}

}  // namespace

std::wstring HostDataPath(std::wstring_view name) {
    std::wstring path(MAX_PATH, L'\0');
    // A null module means the executable. For C:\App\host.exe and "print" the result is
    // C:\App\data\print.
    path.resize(GetModuleFileNameW(/*hModule=*/nullptr, path.data(), path.size()));
    return path.substr(0, path.rfind(L'\\')).append(L"\\data\\").append(name);
}

std::optional<std::string> ReadModuleData(HMODULE module, std::string name) {
    CharUpperA(name.data());
    const HRSRC resource = FindResourceA(module, name.c_str(), RT_RCDATA);
    if (!resource) return std::nullopt;
    // The bytes are copied with their explicit size, as resource data need not end in a null. The
    // resource itself needs no freeing.
    return std::string(static_cast<const char*>(LockResource(LoadResource(module, resource))),
                       SizeofResource(module, resource));
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
    const auto file =
        OwnFileHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    const DWORD size = GetFileSize(file.get(), /*lpFileSizeHigh=*/nullptr);
    if (size == INVALID_FILE_SIZE) return std::nullopt;
    std::string bytes(size, '\0');
    DWORD read = 0;
    // A short read counts as a failure, while an empty file gives an empty string rather than
    // nothing.
    if (!ReadFile(file.get(), bytes.data(), size, &read, nullptr) || read != size) return std::nullopt;
    return bytes;
}

bool ReplaceWholeFile(const std::wstring& path, std::string_view bytes, std::string* problem) {
    // In the same folder, so the move stays on one volume and is a rename.
    const std::wstring fresh = path + L".new";
    const bool written = WriteAndFlush(fresh, bytes);
    if (written &&
        MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    // The problem is worded before DeleteFileW, which could change the last error. It names the
    // target if the move failed, the new file if the writing did.
    if (problem) *problem = WriteProblem(written ? path : fresh, GetLastError());
    DeleteFileW(fresh.c_str());
    return false;
}

std::string WriteProblem(const std::wstring& path, unsigned long error) {
    return WrongKindProblem(path, /*folder=*/false, "次のファイルに書き込めません。\n", error);
}

std::string MakeFolderProblem(const std::wstring& path, unsigned long error) {
    return WrongKindProblem(path, /*folder=*/true, "次のフォルダーを作成できません。\n", error);
}

std::string SystemReason(unsigned long error) {
    char* text = nullptr;
    // With ALLOCATE_BUFFER the function stores a pointer in text, hence the cast of its address,
    // and the caller frees it with LocalFree. On failure text stays null and the length is 0, so
    // the error's number is given instead.
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, /*dwLanguageId=*/0, reinterpret_cast<char*>(&text), 0, nullptr);
    const std::unique_ptr<char, HandleCloser<LocalFree>> owner(text);
    std::string reason(text ? text : "", length);
    while (!reason.empty() && std::isspace(static_cast<unsigned char>(reason.back()))) reason.pop_back();
    return reason.empty() ? Format("エラー %lu", error) : reason;
}

std::optional<std::string> ToJapaneseExactly(std::wstring_view text) {
    std::wstring wide(text);
    for (wchar_t& character : wide) character = WindowsForm(character);
    std::string narrow = ToAnsi(wide);
    // A character that the code page lacks comes back as a different one, so any difference means
    // the text would not survive.
    if (ToWide(narrow) != wide) return std::nullopt;
    return narrow;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
    return ToJapaneseExactly(ToWide(utf8, CP_UTF8));
}

std::string Unconvertible(std::string_view utf8) {
    // The largest code point that a character of each size holds.
    constexpr char32_t kLargest[] = {0x7F, 0x7FF, 0xFFFF, 0x10FFFF};
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // The leading one bits give the size: none for a single byte, two to four for that many
        // bytes, and one for a stray follower. The bytes E3 81 82 have three, leaving 3 from the
        // lead; the followers add 1 and 2, which makes U+3042.
        const int ones = std::countl_one(lead);
        const std::size_t size = ones == 0 ? 1 : ones >= 2 && ones <= 4 ? ones : 0;
        char32_t code = lead & (0x7F >> ones);
        bool whole = size != 0 && at + size <= utf8.size();
        for (std::size_t next = 1; whole && next < size; ++next) {
            const auto follower = static_cast<unsigned char>(utf8[at + next]);
            whole = follower >> 6 == 2;
            code = code << 6 | (follower & 0x3F);
        }
        // whole is tested first, so a size of 0 never reaches the table. A code that fits a
        // shorter form is refused too: C0 80 would give 0, which one byte holds.
        if (!whole || code > kLargest[size - 1] || (size > 1 && code <= kLargest[size - 2]))
            return Format("UTF-8 の文字として読めないバイト（0x%02X）", lead);
        // A surrogate on its own is told as the code point that it is, which no code page holds.
        const std::wstring wide = code > 0xFFFF ? std::wstring{static_cast<wchar_t>(0xD7C0 + (code >> 10)),
                                                               static_cast<wchar_t>(0xDC00 | (code & 0x3FF))}
                                                : std::wstring(1, static_cast<wchar_t>(code));
        // Characters are tried one at a time, so the first failing one is named. Above U+FFFF a
        // surrogate pair is tried: U+1F600 becomes D83D DE00.
        if (!ToJapaneseExactly(wide))
            return Format("この環境の文字コードにない文字（U+%04X）", static_cast<unsigned>(code));
        at += size;
    }
    return {};
}

std::string ToUtf8(std::string_view text) { return ToAnsi(ToWide(text), CP_UTF8); }
