// Which items of a window hold a code of a code list, and the service that knows the lists.
#pragma once

#include <map>

#include "base/com_ptr.h"
#include "base/variant.h"
#include "suite/company_services.h"
#include "suite/kit_controls.h"

class CodeListBindings {
public:
    struct Binding {
        int listId;
        bool refill;  // the list is filled anew whenever its control gets the focus
    };

    void SetSourceClass(const CLSID& sourceClass) { sourceClass_ = sourceClass; }
    void Bind(int item, Binding binding) { bindings_[item] = binding; }
    // Null for an item that is not bound.
    const Binding* Find(int item) const;

    // Replaces the control's entries; each carries its code as item data.
    bool Fill(INPKitList& list, int listId);
    // Turns a code into its entry's position or text; into 0 or the empty text when it has no entry.
    bool ConvertListValue(int item, Variant& value, bool wantPosition);

private:
    ICodeListSource* Source();

    CLSID sourceClass_{};
    ComPtr<ICodeListSource> source_;
    std::map<int, Binding> bindings_;
};
