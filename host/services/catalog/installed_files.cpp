#include "host/services/catalog/installed_files.h"

#include <windows.h>
// bcrypt.h needs the types that windows.h declares.
#include <bcrypt.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "base/bstr.h"
#include "base/handles.h"
#include "host/common/host_files.h"
#include "host/services/failure.h"
#include "util/text/format.h"

namespace services {
namespace {

constexpr wchar_t kDigestList[] = L"digests.sha256";
constexpr std::size_t kDigestBytes = 32;
// The list's last line, so that a list that was cut short is told as such.
constexpr char kEnd[] = "end";

void CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm) { BCryptCloseAlgorithmProvider(algorithm, /*dwFlags=*/0); }
using UniqueAlgorithm = UniqueOf<BCRYPT_ALG_HANDLE, CloseAlgorithm>;
using UniqueHash = UniqueOf<BCRYPT_HASH_HANDLE, BCryptDestroyHash>;

// In lower-case hexadecimal, as the build writes it.
std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, kDigestBytes> digest{};
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    const bool opened =
        BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0));
    const UniqueAlgorithm algorithmOwner(opened ? algorithm : nullptr);
    const bool created =
        opened && BCRYPT_SUCCESS(BCryptCreateHash(algorithm, &hash, nullptr, 0, /*pbSecret=*/nullptr, 0, 0));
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

[[noreturn]] void FailAsDamaged(const std::wstring& path) {
    throw Failure(
        "インストールされたファイルが壊れているか見つからないため、使えません。"
        "インストールし直してください。\n" +
        ToAnsi(path));
}

}  // namespace

void CheckInstalledFiles(const std::wstring& dataFolder) {
    const std::wstring listPath = dataFolder + kDigestList;
    const auto list = ReadWholeFile(listPath);
    if (!list) FailAsDamaged(listPath);
    std::istringstream lines(*list);
    bool ended = false;
    for (std::string line; !ended && std::getline(lines, line);) {
        if (line.starts_with('#')) continue;
        ended = line == kEnd;
        if (ended) continue;
        const std::size_t gap = line.find("  ");
        if (gap != kDigestBytes * 2) FailAsDamaged(listPath);
        std::wstring path = dataFolder + ToWide(line.substr(gap + 2), CP_UTF8);
        std::ranges::replace(path, L'/', L'\\');
        const auto bytes = ReadWholeFile(path);
        if (!bytes || Sha256(*bytes) != line.substr(0, gap)) FailAsDamaged(path);
    }
    if (!ended || lines.peek() != EOF) FailAsDamaged(listPath);
}

}  // namespace services
