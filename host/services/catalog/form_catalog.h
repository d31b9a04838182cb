// The forms, each from its file forms/<number>.items (docs/data-files.md), read once.
#pragma once

#include "host/common/company.h"
#include "host/services/catalog/item_definition.h"

namespace services {

struct FormDefinition {
    FormEntry entry;
    std::vector<IID> storeInterfaces;
    std::map<int, ItemDefinition> items;

    // Null for an item of no form or of another.
    const ItemDefinition* Find(int item) const;
};

// In the order of their numbers.
const std::vector<FormDefinition>& FormCatalog();

// The first form that passes the test, or null.
template <class Test>
const FormDefinition* FindForm(Test test) {
    for (const FormDefinition& form : FormCatalog()) {
        if (test(form)) return &form;
    }
    return nullptr;
}

}  // namespace services
