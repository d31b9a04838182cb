#include "host/services/catalog/installed_files.h"

#include <windows.h>
// bcrypt.h needs the types that windows.h declares.
#include <bcrypt.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>

#include "base/bstr.h"
#include "base/handles.h"
#include "host/common/host_files.h"
#include "host/services/failure.h"
#include "util/text/format.h"

namespace services {
namespace {

constexpr wchar_t kDigestList[] = L"digests.sha256";
// As an editor of the system may begin a UTF-8 file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kDigestLength = 64;  // hexadecimal digits
constexpr std::string_view kGap = "  ";
// Begins the list's last line, which holds the digest of the files' lines.
constexpr std::string_view kEnd = "end ";

void CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm) { BCryptCloseAlgorithmProvider(algorithm, /*dwFlags=*/0); }
using UniqueAlgorithm = UniqueOf<BCRYPT_ALG_HANDLE, CloseAlgorithm>;
using UniqueHash = UniqueOf<BCRYPT_HASH_HANDLE, BCryptDestroyHash>;

// Opened once for all the files of a check.
class Sha256 {
public:
    Sha256() {
        BCRYPT_ALG_HANDLE algorithm = nullptr;
        if (BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
            algorithm_.reset(algorithm);
    }

    // In lower-case hexadecimal, as the build writes it.
    std::string operator()(std::string_view bytes) const {
        std::array<unsigned char, kDigestLength / 2> digest{};
        BCRYPT_HASH_HANDLE hash = nullptr;
        const bool created =
            algorithm_ && BCRYPT_SUCCESS(BCryptCreateHash(algorithm_.get(), &hash, nullptr, 0,
                                                          /*pbSecret=*/nullptr, 0, 0));
        const UniqueHash hashOwner(created ? hash : nullptr);
        if (!created ||
            !BCRYPT_SUCCESS(BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
                                           bytes.size(), 0)) ||
            !BCRYPT_SUCCESS(BCryptFinishHash(hash, digest.data(), digest.size(), 0))) {
            throw Failure("インストールされたファイルを確かめられません。");
        }
        std::string text;
        for (const unsigned char byte : digest) text += Format("%02x", byte);
        return text;
    }

private:
    UniqueAlgorithm algorithm_;
};

struct ListedFile {
    std::wstring name;  // in the data folder
    std::string digest;
};

// Names that differ only in case name the same file, as the system takes them. Every comparison of names
// goes through this one.
int CompareFileNames(std::wstring_view one, std::wstring_view other) {
    return CompareStringOrdinal(one.data(), one.size(), other.data(), other.size(), /*bIgnoreCase=*/TRUE);
}

bool SameFileName(std::wstring_view one, std::wstring_view other) {
    return CompareFileNames(one, other) == CSTR_EQUAL;
}

struct FileNameOrder {
    bool operator()(const std::wstring& one, const std::wstring& other) const {
        return CompareFileNames(one, other) == CSTR_LESS_THAN;
    }
};

[[noreturn]] void FailAsList(const std::wstring& list, const std::string& reason) {
    throw Failure(
        "インストールされたファイルの一覧が壊れているか見つからないため、ファイルを確かめられません。"
        "インストールし直してください。\n" +
        ToAnsi(list) + "\n" + reason);
}

[[noreturn]] void FailAsDamaged(const std::wstring& path, const std::string& reason,
                                const std::wstring& list) {
    throw Failure(
        "インストールされたファイルが壊れているか見つからないため、使えません。"
        "インストールし直してください。\n" +
        ToAnsi(path) + "\n" + reason + "\n一覧: " + ToAnsi(list));
}

// The digest in lower case, or nothing when the text is not one.
std::optional<std::string> DigestOf(std::string_view text) {
    if (text.size() != kDigestLength) return std::nullopt;
    std::string digest;
    for (const char digit : text) {
        if (!std::isxdigit(static_cast<unsigned char>(digit))) return std::nullopt;
        digest += static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    }
    return digest;
}

// The lines of a text whose lines end in LF, CR LF or CR.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(text.size(), end + (text.substr(end).starts_with("\r\n") ? 2 : 1)));
    }
    return lines;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == line.npos; }

// A name that is not UTF-8 was written in the system's code page, and the system reads it so.
std::wstring NameOf(std::string_view text) {
    const bool utf8 = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), text.size(),
                                          /*lpWideCharStr=*/nullptr, 0) > 0;
    std::wstring name = ToWide(text, utf8 ? CP_UTF8 : CP_ACP);
    std::ranges::replace(name, L'/', L'\\');
    return name;
}

// Whether the name is that of a file in the data folder or below it: not an absolute path, nor one on a
// drive or a network, nor one that climbs out of the folder.
bool IsWithinFolder(std::wstring_view name) {
    if (name.find(L':') != name.npos) return false;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find(L'\\', start), name.size());
        const std::wstring_view part = name.substr(start, end - start);
        // The system reads a name of dots alone as the folder itself or one above it.
        if (part.find_first_not_of(L'.') == part.npos) return false;
        start = end + 1;
    }
    return true;
}

std::vector<ListedFile> ReadList(const std::wstring& dataFolder, const Sha256& sha256) {
    const std::wstring list = dataFolder + kDigestList;
    const auto bytes = ReadWholeFile(list);
    if (!bytes) FailAsList(list, SystemReason(GetLastError()));

    std::string_view text = *bytes;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::vector<ListedFile> files;
    std::set<std::wstring, FileNameOrder> names;
    // The lines of the files as the build wrote them, whose digest the last line holds.
    std::string written;
    std::optional<std::string> seal;
    int number = 0;
    for (const std::string_view line : LinesOf(text)) {
        ++number;
        if (seal && IsBlank(line)) continue;
        if (seal) FailAsList(list, Format("%d 行目が、最後の行 end の後にあります。", number));
        if (line.starts_with('#')) continue;
        if (line.starts_with(kEnd) && (seal = DigestOf(line.substr(kEnd.size())))) continue;
        const auto digest = DigestOf(line.substr(0, kDigestLength));
        const std::string_view name = line.substr(std::min(line.size(), kDigestLength + kGap.size()));
        if (!digest || line.substr(kDigestLength, kGap.size()) != kGap || name.empty()) {
            FailAsList(list, Format("%d 行目が「SHA-256  ファイル名」の形ではありません。", number));
        }
        written.append(*digest).append(kGap).append(name).append("\n");
        std::wstring path = NameOf(name);
        if (!IsWithinFolder(path))
            FailAsList(list, Format("%d 行目のファイルは、データのフォルダーの中にありません。", number));
        if (!names.insert(path).second)
            FailAsList(list, Format("%d 行目のファイルは、前の行にもあります。", number));
        files.push_back({std::move(path), *digest});
    }
    if (!seal) FailAsList(list, "最後の行 end がありません。途中で切れています。");
    if (files.empty()) FailAsList(list, "ファイルが一つも書かれていません。");
    if (sha256(written) != *seal)
        FailAsList(list, "行が欠けているか、書き加えられているか、書き換えられています。");
    return files;
}

}  // namespace

std::vector<std::wstring> InstalledFiles(const std::wstring& dataFolder, std::wstring_view folder,
                                         std::wstring_view extension) {
    std::vector<std::wstring> names;
    for (const ListedFile& file : ReadList(dataFolder, Sha256())) {
        const std::wstring_view name = file.name;
        const std::size_t start = folder.size() + 1;
        if (name.size() > start + extension.size() && SameFileName(name.substr(0, folder.size()), folder) &&
            name[folder.size()] == L'\\' && name.find(L'\\', start) == name.npos &&
            SameFileName(name.substr(name.size() - extension.size()), extension)) {
            names.emplace_back(name.substr(start));
        }
    }
    return names;
}

void CheckInstalledFiles(const std::wstring& dataFolder) {
    const Sha256 sha256;
    const std::vector<ListedFile> listed = ReadList(dataFolder, sha256);
    const std::wstring list = dataFolder + kDigestList;
    for (const ListedFile& file : listed) {
        const std::wstring path = dataFolder + file.name;
        const auto bytes = ReadWholeFile(path);
        if (!bytes) FailAsDamaged(path, SystemReason(GetLastError()), list);
        if (sha256(*bytes) != file.digest) FailAsDamaged(path, "一覧にある SHA-256 と合いません。", list);
    }
}

}  // namespace services
