/*
 * Decides which values a form item takes and words the refusal for the others. Convert brings a
 * value into the type of the kind: a string for texts, an int for checks and lists, a double for
 * numbers. Admits then tests the range, and Refusal explains a failure from the same converted
 * value. Admits must not be given an unconverted value, as std::get throws on another type.
 */
#include "host/services/catalog/item_definition.h"

#include <algorithm>
#include <cmath>

#include "host/common/printable_text.h"
#include "host/services/catalog/code_lists.h"
#include "host/services/catalog/version_queries.h"
#include "util/text/format.h"

namespace services {
namespace {

// With 3 digits and 1 decimal, 12.3 passes: 123 / 10 gives 12.3 again. 12.34 rounds to 123 and
// comes back as 12.3, so it fails, and 1000 is out of range. Dividing back compares with the
// nearest double to the decimal, so binary rounding does not refuse a valid input.
bool HasDigits(const Value& value, int digits, int decimals) {
    const double number = std::get<double>(value);
    const double scale = std::pow(10, decimals);
    return std::abs(number) < std::pow(10, digits) && std::round(number * scale) / scale == number;
}

bool ListHas(int listId, int code) {
    const auto entries = CodeList(listId);
    return std::ranges::find(entries, code, &ListEntry::code) != entries.end();
}

}  // namespace

std::size_t ItemDefinition::TextLimit() const {
    if (kind != ItemKind::Text && kind != ItemKind::LongText) return 0;
    return length ? length : kind == ItemKind::Text ? kTextLimit : kLongTextLimit;
}

bool ItemDefinition::IsNumber() const {
    return kind == ItemKind::Amount || kind == ItemKind::Decimal || kind == ItemKind::TwoDigits;
}

int ItemDefinition::ListId() const { return versionQuery ? EditionListOf(versionQuery) : listId; }

std::optional<Value> ItemDefinition::StartValue() const {
    // An edition selector ignores its start value and offers the newest edition, as the lists run
    // from oldest to newest. back() needs a list that is not empty, which is checked when the
    // definitions are read.
    if (versionQuery) return CodeList(ListId()).back().code;
    return start;
}

std::optional<Value> ItemDefinition::Convert(const Value& value) const {
    if (kind == ItemKind::Text || kind == ItemKind::LongText) return TextOf(value);
    if (kind == ItemKind::Check || kind == ItemKind::List) return ParseInteger(TextOf(value));
    const auto number = NumberOf(value);
    // Infinity and NaN stop here, so the digit tests get finite numbers.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return *number + 0.0;  // the sum turns minus zero into zero
}

bool ItemDefinition::Admits(const Value& value) const {
    switch (kind) {
        case ItemKind::Amount: return HasDigits(value, /*digits=*/12, /*decimals=*/0);
        case ItemKind::Decimal: return HasDigits(value, /*digits=*/3, /*decimals=*/1);
        // They are printed without a sign.
        case ItemKind::TwoDigits:
            return std::get<double>(value) >= 0 && HasDigits(value, /*digits=*/2, /*decimals=*/0);
        case ItemKind::Check: return value == Value(0) || value == Value(1);
        // A selector may hold an edition that is no longer on offer.
        case ItemKind::List:
            return versionQuery ? std::get<int>(value) > 0 : ListHas(listId, std::get<int>(value));
        case ItemKind::Text:
        case ItemKind::LongText: {
            const auto& text = std::get<std::string>(value);
            // The size is in bytes, so a full-width character counts as two.
            return text.size() <= TextLimit() && PrintRefusal(text).empty();
        }
    }
    return false;
}

Value ItemDefinition::CutToDecimals(const Value& value) const {
    const auto* number = std::get_if<double>(&value);
    if (!number) return value;
    const double scale = kind == ItemKind::Decimal ? 10 : 1;
    // Cuts towards zero and does not round: a Decimal 12.39 becomes 12.3, an Amount -5.7 becomes
    // -5.
    return std::trunc(*number * scale) / scale + 0.0;  // the sum turns minus zero into zero
}

std::string ItemDefinition::Refusal(const std::optional<Value>& converted) const {
    // Must stay ahead of the switch: the TwoDigits case dereferences the converted value.
    if (IsNumber() && !converted) return "数値を入力してください。";
    switch (kind) {
        case ItemKind::Amount: return "金額は12桁以内の整数で入力してください。";
        case ItemKind::Decimal: return "整数部は3桁以内、小数点以下は1桁以内で入力してください。";
        case ItemKind::TwoDigits:
            return std::get<double>(*converted) < 0
                       ? "マイナスの数値は入力できません。0から99までの整数で入力してください。"
                       : "0から99までの整数で入力してください。";
        case ItemKind::Check: return "チェック欄には、チェックの有無のほかは入力できません。";
        case ItemKind::List: return "一覧にない値は入力できません。一覧から選んでください。";
        case ItemKind::Text:
        case ItemKind::LongText: {
            if (!converted)
                return "使用できない文字が含まれています。シフトJISにある文字で入力してください。";
            if (std::string refusal = PrintRefusal(std::get<std::string>(*converted)); !refusal.empty())
                return refusal;
            // Reached when the text converts and prints, which leaves its length as the reason. A
            // limit of 96 bytes is shown as 48 full-width or 96 half-width characters.
            const int limit = static_cast<int>(TextLimit());
            return Format("文字数が多すぎます。全角%d文字（半角%d文字）以内で入力してください。", limit / 2,
                          limit);
        }
    }
    return "この値は入力できません。";
}

}  // namespace services
