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
    if (const auto found = values_.find(item); found != values_.end()) return found->second;
    const ItemDefinition* definition = form_.Find(item);
    return definition ? definition->StartValue() : std::nullopt;
}

ItemState FormValues::StateOf(int item) const {
    if (!form_.items.at(item).ratio) return ItemState::Editable;
    return computed_.contains(item) ? ItemState::Computed : ItemState::Overwritten;
}

void FormValues::Set(int item, const std::optional<Value>& value) {
    // A cell that is only passed through writes back what it shows, which may be the start value.
    if (value == Get(item)) return;
    computed_.erase(item);
    Change(item, value);
    for (const int dependent : computed_) Recompute(dependent);
}

void FormValues::SetComputed(int item, bool computed) {
    revisionOfItem_[item] = ++revision_;
    if (computed) {
        computed_.insert(item);
        Recompute(item);
    } else {
        computed_.erase(item);
    }
}

void FormValues::Change(int item, const std::optional<Value>& value) {
    if (value) {
        values_[item] = *value;
    } else {
        values_.erase(item);
    }
    revisionOfItem_[item] = ++revision_;
}

void FormValues::Recompute(int item) {
    const Ratio& ratio = *form_.items.at(item).ratio;
    const auto part = NumberOf(Get(ratio.part).value_or(""));
    const auto whole = NumberOf(Get(ratio.whole).value_or(""));
    const auto value = part && whole ? Percentage(*part, *whole) : std::nullopt;
    if (value != Get(item)) Change(item, value);
}

std::vector<int> FormValues::ChangedSince(int revision) const {
    std::vector<int> items;
    for (const auto& [item, changed] : revisionOfItem_) {
        if (changed > revision) items.push_back(item);
    }
    return items;
}

}  // namespace services
