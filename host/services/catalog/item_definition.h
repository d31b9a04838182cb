// What an item of a form is, and which values it takes.
#pragma once

#include "host/services/store/value.h"
#include "suite/data_store.h"

namespace services {

// In bytes of code page 932, as the add-in gives them to the cells.
inline constexpr std::size_t kTextLimit = 96;
inline constexpr std::size_t kLongTextLimit = 240;

struct ItemDefinition {
    ItemKind kind = ItemKind::Text;
    std::size_t length = 0;  // of a text whose box on paper holds fewer bytes than the kind; else 0
    int listId = 0;
    int versionQuery = 0;  // only a form's selector has one
    std::optional<Value> start;

    int ListId() const;
    // An amount, a ratio or a two-place number.
    bool IsNumber() const;
    // The bytes that a text may have; 0 for other kinds.
    std::size_t TextLimit() const;
    // What the item holds while nothing is stored.
    std::optional<Value> StartValue() const;
    // The value in the type of the item's kind; nothing when it has no such form.
    std::optional<Value> Convert(const Value& value) const;
    // Whether a converted value is one that the item's cell could have given.
    bool Admits(const Value& value) const;
    // A converted number cut to the decimals that the item takes, as its box on paper cuts it; any other
    // value as it is.
    Value CutToDecimals(const Value& value) const;
    // For the user: why a value is not taken, given what Convert made of it.
    std::string Refusal(const std::optional<Value>& converted) const;
};

}  // namespace services
