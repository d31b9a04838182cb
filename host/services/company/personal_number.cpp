#include "host/services/company/personal_number.h"

#include "base/bstr.h"
#include "base/handles.h"
#include "host/services/failure.h"
#include "host/services/store/store_file.h"

#include <wincrypt.h>

namespace services {
namespace {

constexpr std::size_t kDigitCount = 12;

// Runs CryptProtectData or CryptUnprotectData; empty when it fails.
template <class Crypt>
std::string Transform(Crypt crypt, const std::string& bytes) {
    DATA_BLOB in{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
    DATA_BLOB out{};
    if (!crypt(&in, /*szDataDescr=*/nullptr, /*pOptionalEntropy=*/nullptr, /*pvReserved=*/nullptr,
               /*pPromptStruct=*/nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        return {};
    }
    const ScopeExit release([&] {
        SecureZeroMemory(out.pbData, out.cbData);
        LocalFree(out.pbData);
    });
    return {reinterpret_cast<const char*>(out.pbData), out.cbData};
}

}  // namespace

PersonalNumber::PersonalNumber(std::wstring path)
    : path_(std::move(path)), encrypted_(LoadBytes(path_).value_or("")) {}

std::string PersonalNumber::Digits() const {
    return encrypted_.empty() ? std::string() : Transform(CryptUnprotectData, encrypted_);
}

void PersonalNumber::Set(const std::string& digits) {
    if (digits.empty()) {
        if (!DeleteFileW(path_.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) {
            throw Failure("個人番号を削除できません。\n" + ToAnsi(path_));
        }
        encrypted_.clear();
        return;
    }
    if (digits.size() != kDigitCount || digits.find_first_not_of("0123456789") != digits.npos) {
        throw Failure("個人番号は半角の数字12桁で入力してください。");
    }
    const std::string encrypted = Transform(CryptProtectData, digits);
    if (encrypted.empty()) throw Failure("個人番号を暗号化できないため、登録できません。");
    SaveBytes(path_, encrypted);
    encrypted_ = encrypted;
}

}  // namespace services
