// Lays a form's page out: reads its definition, asks the add-in for the template and the values, and
// makes the list of rules and text runs.
#pragma once

#include <string>
#include <vector>

#include "host/engine/page/page.h"
#include "suite/print_callbacks.h"
#include "suite/print_settings.h"

namespace engine {

struct PageRequest {
    std::string folder;
    std::string bundlePath;
    std::string definition;    // with ".rfd"
    PrintLayoutBlock options;  // its title, date, page number and colour count
};

struct PlacedField {
    int id;
    std::string text;
};

struct ComposedPage {
    Page page;  // from the form's own corner
    int templateId;
    std::vector<PlacedField> fields;
};

// Throws PrintError.
ComposedPage ComposePage(const PageRequest& request, IProvider& provider, IRWController& controller);

// Every form is one page, which a range may still leave out.
inline bool RangeHasThePage(bool allPages, int first, int last) {
    return allPages || (first <= 1 && last >= 1);
}

}  // namespace engine
