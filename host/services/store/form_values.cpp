#include "host/services/store/form_values.h"

#include "host/services/store/store_file.h"

namespace services {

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

void FormValues::Set(int item, const std::optional<Value>& value) {
    // A cell that is only passed through writes back what it shows, which may be the start value.
    if (value == Get(item)) return;
    if (value) {
        values_[item] = *value;
    } else {
        values_.erase(item);
    }
    revisionOfItem_[item] = ++revision_;
}

std::vector<int> FormValues::ChangedSince(int revision) const {
    std::vector<int> items;
    for (const auto& [item, changed] : revisionOfItem_) {
        if (changed > revision) items.push_back(item);
    }
    return items;
}

}  // namespace services
