// The values of one form of the company, shared by all of its store objects. Edits stay here until they
// are saved, also while no object is open.
#pragma once

#include "host/services/catalog/form_catalog.h"

namespace services {

class FormValues {
public:
    FormValues(const FormDefinition& form, std::wstring path);

    // Reads the file again, unless edits wait to be saved. Both throw a Failure.
    void Load();
    void Save();
    bool IsModified() const { return values_ != saved_; }

    // The item must be one of the form's.
    std::optional<Value> Get(int item) const;
    // Nothing empties the item.
    void Set(int item, const std::optional<Value>& value);

    // Every change raises the revision.
    int Revision() const { return revision_; }
    std::vector<int> ChangedSince(int revision) const;

private:
    const FormDefinition& form_;
    std::wstring path_;
    Values values_;
    Values saved_;
    int revision_ = 0;
    std::map<int, int> revisionOfItem_;
};

}  // namespace services
