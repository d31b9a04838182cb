// The editions of a form, as the tests of every form go through them.
#pragma once

#include <set>

#include "forms/common/form_info.h"
#include "host/services/catalog/code_lists.h"

// Every edition that the selector offers in any version case; 0 alone for a form without one.
inline std::set<int> EditionsOnAnyOffer(const TodokedeFormInfo& form) {
    std::set<int> editions;
    for (const SelectorList& list : form.selector.lists) {
        for (const services::ListEntry& entry : services::CodeList(list.list)) editions.insert(entry.code);
    }
    if (editions.empty()) editions.insert(0);
    return editions;
}
