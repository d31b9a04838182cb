#include "host/services/catalog/item_definition.h"

#include <algorithm>
#include <cmath>

#include "host/services/catalog/code_lists.h"
#include "host/services/catalog/version_queries.h"

namespace services {
namespace {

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

int ItemDefinition::ListId() const { return versionQuery ? EditionListOf(versionQuery) : listId; }

std::optional<Value> ItemDefinition::StartValue() const {
    if (versionQuery) return CodeList(ListId()).back().code;
    return start;
}

std::optional<Value> ItemDefinition::Convert(const Value& value) const {
    if (kind == ItemKind::Text || kind == ItemKind::LongText) return TextOf(value);
    if (kind == ItemKind::Check || kind == ItemKind::List) return ParseInteger(TextOf(value));
    const auto number = NumberOf(value);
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
        case ItemKind::LongText: return std::get<std::string>(value).size() <= TextLimit();
    }
    return false;
}

}  // namespace services
