/*
 * Opens a form when the host sends its command. The command's name selects the form, its ProgID
 * must be the one registered for this module, and the form's open function supplies the result.
 */
#include "module/todokede_add_in.h"

#include <string>

#include "base/bstr.h"
#include "base/guard.h"
#include "base/handles.h"
#include "forms/form_list.h"

namespace {

// The whole name must match: "OpenTodokede8" finds the form whose number is "8". Null if there is
// none.
const TodokedeForm* FormOpenedBy(std::string_view commandName) {
    for (const TodokedeForm* form : TodokedeForms()) {
        if (commandName == std::string("OpenTodokede") + form->number) return form;
    }
    return nullptr;
}

}  // namespace

HRESULT CTodokedeAddIn::ExecuteCommand(INPFAddInHost* host, const AddInCommand* command, int, int* result) {
    if (!host) return E_FAIL;
    if (!result) return E_POINTER;
    *result = 0;
    return GuardResult([&] {
        const TodokedeForm* form = command && command->name ? FormOpenedBy(command->name) : nullptr;
        if (form && IsOwnProgID(command->progId)) *result = form->open(host, command);
        return S_OK;
    });
}

bool CTodokedeAddIn::IsOwnProgID(const char* progId) {
    LPOLESTR registered = nullptr;
    if (!progId || FAILED(ProgIDFromCLSID(kTodokedeAddInClass, &registered))) return false;
    // ProgIDFromCLSID allocates the string, and the caller has to free it.
    const UniqueOf<LPOLESTR, CoTaskMemFree> owner(registered);
    return CompareStringOrdinal(registered, -1, ToWide(progId).c_str(), -1, /*bIgnoreCase=*/TRUE) ==
           CSTR_EQUAL;
}
