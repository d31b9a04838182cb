/*
 * Keeps the number as encrypted bytes, read from the file once at construction and decrypted anew
 * at each call of Digits. Set checks the form of the number, then its check digit, then encrypts,
 * writes the file and last replaces the bytes in memory. Both directions go through Transform,
 * whose empty answer stands for failure.
 */
#include "host/services/company/personal_number.h"

#include "base/bstr.h"
#include "base/handles.h"
#include "host/services/failure.h"
#include "host/services/store/store_file.h"

#include <wincrypt.h>

namespace services {
namespace {

constexpr std::size_t kDigitCount = 12;

// Also refuses the empty text that a failed Transform gives, so Digits needs no separate test for
// it.
bool AreTwelveDigits(const std::string& text) {
    return text.size() == kDigitCount && text.find_first_not_of("0123456789") == text.npos;
}

// The eleven digits are weighted, from the right, 2 to 7 and then 2 to 6.
bool HasRightCheckDigit(const std::string& digits) {
    constexpr int kModulus = 11;
    int sum = 0;
    for (std::size_t fromRight = 1; fromRight < kDigitCount; ++fromRight) {
        // For 123456789018 the products from the right are 2, 0, 36, 40, 42, 42, 10, 12, 12, 10
        // and 6. They sum to 212, which leaves 3 when divided by 11, so the check digit is 11 - 3
        // = 8.
        const int weight = fromRight <= 6 ? fromRight + 1 : fromRight - 5;
        sum += (digits[kDigitCount - 1 - fromRight] - '0') * weight;
    }
    const int remainder = sum % kModulus;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both map to 0.
    const int check = remainder <= 1 ? 0 : kModulus - remainder;
    return digits.back() - '0' == check;
}

// Runs CryptProtectData or CryptUnprotectData; empty when it fails.
template <class Crypt>
std::string Transform(Crypt crypt, const std::string& bytes) {
    DATA_BLOB in{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
    DATA_BLOB out{};
    if (!crypt(&in, /*szDataDescr=*/nullptr, /*pOptionalEntropy=*/nullptr, /*pvReserved=*/nullptr,
               /*pPromptStruct=*/nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        return {};
    }
    // Runs after the returned string has been built. The system allocates the output, so it is
    // freed with LocalFree, and wiped first because after decryption it holds the plain digits.
    const ScopeExit release([&] {
        SecureZeroMemory(out.pbData, out.cbData);
        LocalFree(out.pbData);
    });
    return {reinterpret_cast<const char*>(out.pbData), out.cbData};
}

}  // namespace

PersonalNumber::PersonalNumber(std::wstring path) : path_(std::move(path)), encrypted_(LoadBytes(path_)) {}

std::string PersonalNumber::Digits() const {
    if (!encrypted_) return {};
    std::string digits = Transform(CryptUnprotectData, *encrypted_);
    if (!AreTwelveDigits(digits)) {
        SecureZeroMemory(digits.data(), digits.size());
        throw Failure(
            "個人番号のファイルが壊れているため、個人番号を読み込めません。"
            "［事業所］－［個人番号］で登録し直してください。\n" +
            ToAnsi(path_));
    }
    return digits;
}

void PersonalNumber::Set(const std::string& digits) {
    if (digits.empty()) {
        // A file that is already gone counts as removed.
        if (!DeleteFileW(path_.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) {
            throw Failure("個人番号を削除できません。\n" + ToAnsi(path_));
        }
        encrypted_.reset();
        return;
    }
    // Has to precede the check digit test, which indexes all twelve places.
    if (!AreTwelveDigits(digits)) throw Failure("個人番号は半角の数字12桁で入力してください。");
    if (!HasRightCheckDigit(digits)) {
        throw Failure("個人番号の検査用数字（12桁目）が合いません。番号を確かめてください。");
    }
    const std::string encrypted = Transform(CryptProtectData, digits);
    if (encrypted.empty()) throw Failure("個人番号を暗号化できないため、登録できません。");
    SaveBytes(path_, encrypted);
    // Replaced only after the save, so a save that throws leaves the former number in memory.
    encrypted_ = encrypted;
}

}  // namespace services
