/*
 * Gives neutral default answers to the host's calls, so that a derived add-in overrides just what
 * it needs. Commands count as enabled and unchecked, and executing one yields 0. State queries go
 * to the source first, then to a virtual hook.
 */
#include "module/add_in_base.h"

#include "base/guard.h"

namespace {

HRESULT Answer(int* out, int value) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

}  // namespace

HRESULT NPFAddInBase::Attach(void*) { return S_OK; }

// The instance is stored before flags is checked, so a null flags gives E_POINTER with the
// instance already filled in.
HRESULT NPFAddInBase::GetModuleInstance(int, HINSTANCE* instance, int* flags) {
    if (!instance) return E_POINTER;
    *instance = ModuleInstance();
    return Answer(flags, 0);
}

HRESULT NPFAddInBase::GetResourceInstance(int reserved, HINSTANCE* instance, int* flags) {
    return GetModuleInstance(reserved, instance, flags);
}

HRESULT NPFAddInBase::QueryState(INPFStateSource* source, int stateId, int* state) {
    if (!source) return E_FAIL;
    if (!state) return E_POINTER;
    return GuardResult([&] {
        // The hook is asked only if the source has no answer, and 1 stands if neither has one.
        if (!source->QueryState(stateId, state) && !OnQueryState(source, stateId, state)) *state = 1;
        return S_OK;
    });
}

HRESULT NPFAddInBase::IsCommandEnabled(INPFAddInHost*, const AddInCommand*, int, int* enabled) {
    return Answer(enabled, 1);
}

HRESULT NPFAddInBase::IsCommandChecked(INPFAddInHost*, const AddInCommand*, int, int* checked) {
    return Answer(checked, 0);
}

HRESULT NPFAddInBase::ExecuteCommand(INPFAddInHost*, const AddInCommand*, int, int* result) {
    return Answer(result, 0);
}

bool NPFAddInBase::OnQueryState(INPFStateSource*, int, int*) { return false; }
