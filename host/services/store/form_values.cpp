#include "host/services/store/form_values.h"

#include <algorithm>
#include <cmath>

#include "host/services/store/store_file.h"

namespace services {
namespace {

// Cut, not rounded, so that the form never states more than is held.
std::optional<Value> Percentage(double part, double whole) {
    if (part < 0 || whole <= 0) return std::nullopt;
    return std::min(std::floor(part * 1000 / whole) / 10, 100.0);
}

}  // namespace

FormValues::FormValues(const FormDefinition& form, std::wstring path) : form_(form), path_(std::move(path)) {}

void FormValues::Load() {
    if (!IsModified()) values_ = saved_ = LoadValues(path_).value_or(Values());
}

void FormValues::Save() {
    if (!IsModified()) return;
    SaveValues(path_, values_);
    saved_ = values_;
}

std::optional<Value> FormValues::Get(int item) const {
    const auto stored = Stored(item);
    return stored ? stored : Compute(form_.items.at(item));
}

ItemState FormValues::StateOf(int item) const {
    if (!Compute(form_.items.at(item))) return ItemState::Editable;
    return values_.contains(item) ? ItemState::Overwritten : ItemState::Computed;
}

void FormValues::Set(int item, const std::optional<Value>& value) {
    // A cell that is only passed through writes back what it shows, which may be the start value.
    if (value == Stored(item)) return;
    if (value) {
        values_[item] = *value;
    } else {
        values_.erase(item);
    }
    revisionOfItem_[item] = ++revision_;
    for (const auto& [dependent, definition] : form_.items) {
        const auto& ratio = definition.ratio;
        if (ratio && (ratio->part == item || ratio->whole == item)) revisionOfItem_[dependent] = revision_;
    }
}

std::vector<int> FormValues::ChangedSince(int revision) const {
    std::vector<int> items;
    for (const auto& [item, changed] : revisionOfItem_) {
        if (changed > revision) items.push_back(item);
    }
    return items;
}

std::optional<Value> FormValues::Stored(int item) const {
    if (const auto found = values_.find(item); found != values_.end()) return found->second;
    const ItemDefinition* definition = form_.Find(item);
    return definition ? definition->StartValue() : std::nullopt;
}

std::optional<Value> FormValues::Compute(const ItemDefinition& definition) const {
    if (!definition.ratio) return std::nullopt;
    const auto part = NumberOf(Stored(definition.ratio->part).value_or(""));
    const auto whole = NumberOf(Stored(definition.ratio->whole).value_or(""));
    return part && whole ? Percentage(*part, *whole) : std::nullopt;
}

}  // namespace services
