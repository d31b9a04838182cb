/*
 * Fills list controls from a code list service and translates stored codes for display. Both paths
 * obtain the service through one lazily created, shared pointer. Translation searches the
 * service's entries, not those of the control.
 */
#include "uikit/window/code_list_bindings.h"

#include "base/bstr.h"
#include "util/text/mbcs.h"

namespace {

bool IsInteger(const VARIANT& value) {
    switch (value.vt) {
        case VT_I1:
        case VT_I2:
        case VT_I4:
        case VT_INT:
        case VT_UI1:
        case VT_UI2:
        case VT_UI4:
        case VT_UINT: return true;
        default: return false;
    }
}

}  // namespace

const CodeListBindings::Binding* CodeListBindings::Find(int item) const {
    const auto found = bindings_.find(item);
    return found == bindings_.end() ? nullptr : &found->second;
}

ICodeListSource* CodeListBindings::Source() {
    // A failed creation leaves the pointer null, so the next call tries again. Once created, the
    // source stays even if another class is set.
    if (!source_ && sourceClass_ != CLSID_NULL)
        source_ = CreateComObject<ICodeListSource>(sourceClass_, CLSCTX_ALL);
    return source_.Get();
}

bool CodeListBindings::Fill(INPKitList& list, int listId) {
    // Fetched before clearing, so without a source the list keeps its entries.
    ICodeListSource* const source = Source();
    if (!source) return false;
    const int count = source->GetCount(listId);
    list.Clear();
    list.Reserve(count);
    for (int index = 0; index < count; ++index) {
        CodeListEntry entry;
        int position = -1;
        if (source->GetEntry(listId, index, &entry)) list.AddItem(Bstr(TextOrEmpty(entry.text)), &position);
        // The code is attached at the position the list reports, and -1 marks an entry that was
        // not added.
        if (position != -1) list.SetItemData(position, entry.code);
    }
    return true;
}

bool CodeListBindings::ConvertListValue(int item, Variant& value, bool wantPosition) {
    const Binding* const binding = Find(item);
    ICodeListSource* const source = binding && IsInteger(value) ? Source() : nullptr;
    // An unbound item, a value that is no integer and a missing source all give 0 and so reach the
    // fallback below.
    const int count = source ? source->GetCount(binding->listId) : 0;
    for (int index = 0; index < count; ++index) {
        CodeListEntry entry;
        // The first match wins: among codes 10, 20 and 30, 20 becomes position 1 or its text.
        if (!source->GetEntry(binding->listId, index, &entry) || entry.code != value.ToInt()) continue;
        value = wantPosition ? Variant(index) : Variant(TextOrEmpty(entry.text));
        return true;
    }
    // The value is overwritten even on failure; only the result tells this 0 from a real first
    // position.
    value = wantPosition ? Variant(0) : Variant("");
    return false;
}
