/*
 * Turns cell values into the text a cell shows, and typed text back into values. ShowValue formats
 * numbers through ShowNumber and passes strings on; ReadInput hands the text to ReadNumber or
 * ReadText by the cell's type. Both readers answer with either a value or a refusal worded for the
 * user, and an empty value without a refusal means that the cell was cleared.
 */
#include "host/kit/body/cell_format.h"

#include <algorithm>
#include <cfloat>
#include <charconv>

#include "base/bstr.h"
#include "host/common/host_files.h"
#include "host/common/printable_text.h"
#include "util/text/number_format.h"

namespace kit {
namespace {

constexpr char kDigits[] = "0123456789";

// As the page prints a number: cut toward zero to the cell's decimals, and what cuts to zero without a
// sign. Unlike the page, the cell shows a zero, and a number longer than it takes in full.
std::string ShowNumber(double number, const CellFormat& format) {
    using namespace NumberFormat;
    // The largest double has 309 digits before the point, so the whole part of any number has
    // room.
    constexpr int kAnyLength = DBL_MAX_10_EXP + 1;
    std::string text;
    const NumberFormatFlags flags = MinusSign | ZeroAsDigit | KeepTrailingZeros;
    FormatNumberField(number, text, kAnyLength + format.decimals, format.decimals,
                      format.grouped ? flags | Thousands : flags);
    return text;
}

// With half-width digits and signs, and without separators and outer blanks.
std::string PlainNumber(std::wstring_view typed) {
    constexpr std::wstring_view kBlanks = L" 　";
    constexpr std::wstring_view kMinusSigns = L"−ー―‐";
    constexpr wchar_t kFullWidthOffset = L'０' - L'0';
    // For blanks alone both searches find nothing: min empties the view here, and npos + 1 wraps
    // to 0 below.
    typed.remove_prefix(std::min(typed.find_first_not_of(kBlanks), typed.size()));
    std::string plain;
    for (wchar_t c : typed.substr(0, typed.find_last_not_of(kBlanks) + 1)) {
        if (c >= L'！' && c <= L'～') c -= kFullWidthOffset;
        if (kMinusSigns.find(c) != std::wstring_view::npos) c = L'-';
        // Commas after the first character are dropped, so "1,234" gives "1234". What is still
        // beyond ASCII becomes '?', which the digit check in ReadNumber refuses.
        if (c != L',' || plain.empty()) plain += c <= L'~' ? static_cast<char>(c) : '?';
    }
    return plain;
}

CellInput Refuse(std::string reason) { return {Variant(), std::move(reason)}; }

CellInput ReadNumber(const std::wstring& typed, const CellFormat& format) {
    const std::string plain = PlainNumber(typed);
    if (plain.empty()) return {};
    // Just one minus is taken off; a second one, a plus or an exponent stays and is refused as a
    // non-digit.
    const std::string magnitude = plain.substr(plain.starts_with('-') ? 1 : 0);
    const size_t point = std::min(magnitude.find('.'), magnitude.size());
    std::string whole = magnitude.substr(0, point);
    std::string fraction = magnitude.substr(std::min(point + 1, magnitude.size()));
    const std::string digits = whole + fraction;
    if (digits.empty() || digits.find_first_not_of(kDigits) != std::string::npos)
        return Refuse("数値を入力してください。");

    // Outer zeros do not count toward the limits: "007.50" has one whole digit and one decimal.
    // Where there are only zeros, the failed search makes the erase empty the string.
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (std::ssize(whole) > format.digits)
        return Refuse("桁数が多すぎます。整数部は" + std::to_string(format.digits) +
                      "桁以内で入力してください。");
    if (std::ssize(fraction) > format.decimals) {
        return Refuse(format.decimals == 0
                          ? "小数は入力できません。整数で入力してください。"
                          : "小数点以下は" + std::to_string(format.decimals) + "桁以内で入力してください。");
    }
    double number = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), number);
    return {Variant(number == 0 ? 0.0 : number)};  // never minus zero
}

CellInput ReadText(const std::wstring& typed, const CellFormat& format) {
    const auto text = ToJapaneseExactly(typed);
    if (!text) return Refuse("使用できない文字が含まれています。シフトJISにある文字で入力してください。");
    if (std::string refusal = PrintRefusal(*text); !refusal.empty()) return Refuse(std::move(refusal));
    // The size is in Shift JIS bytes, where a full-width character takes two, hence the halving in
    // the message: a limit of 10 reads as 5 full-width or 10 half-width characters.
    if (format.textLimit > 0 && std::ssize(*text) > format.textLimit) {
        return Refuse("文字数が多すぎます。全角" + std::to_string(format.textLimit / 2) + "文字（半角" +
                      std::to_string(format.textLimit) + "文字）以内で入力してください。");
    }
    return {text->empty() ? Variant() : Variant(*text)};
}

}  // namespace

std::wstring ShowValue(const VARIANT& value, const CellFormat& format) {
    if (value.vt == VT_EMPTY) return {};
    // A null BSTR stands for an empty string, and a wstring must not be built from a null pointer.
    if (value.vt == VT_BSTR) return value.bstrVal ? value.bstrVal : L"";
    return ToWide(format.type == CellValueType::Number ? ShowNumber(VariantToDouble(value), format)
                                                       : VariantToText(value));
}

CellInput ReadInput(const std::wstring& typed, const CellFormat& format) {
    return format.type == CellValueType::Number ? ReadNumber(typed, format) : ReadText(typed, format);
}

}  // namespace kit
