/*
 * Turns a requested interface id into a new object by comparing it with the add-in's id and then
 * with both ids of each listed form.
 */
#include "module/add_in_factory.h"

#include "base/guard.h"
#include "forms/form_list.h"
#include "module/todokede_add_in.h"

namespace {

ComPtr<IUnknown> CreateObjectFor(const IID& iid) {
    if (iid == INPFAddIn::kIid) return MakeCom<CTodokedeAddIn>();
    for (const TodokedeForm* form : TodokedeForms()) {
        if (iid == form->bookIid) return form->createBook();
        if (iid == form->printBookIid) return form->createPrintBook();
    }
    // IUnknown ends here too, as E_NOINTERFACE, since it does not tell which object is wanted.
    return nullptr;
}

}  // namespace

HRESULT CFTodokedeAddIn::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
    if (outer) return CLASS_E_NOAGGREGATION;
    if (!out) return E_POINTER;
    *out = nullptr;
    return GuardResult([&] {
        // This reference ends with the lambda; the caller's comes from QueryInterface.
        const auto object = CreateObjectFor(iid);
        return object ? object->QueryInterface(iid, out) : E_NOINTERFACE;
    });
}
