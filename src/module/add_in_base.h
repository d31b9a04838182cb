// The answers of an add-in that has nothing of its own to say.
#pragma once

#include "base/com_object.h"
#include "suite/add_in.h"

class NPFAddInBase : public ComObject<INPFAddIn> {
public:
    HRESULT __stdcall Attach(void* context) override;
    HRESULT __stdcall GetModuleInstance(int reserved, HINSTANCE* instance, int* flags) override;
    HRESULT __stdcall GetResourceInstance(int reserved, HINSTANCE* instance, int* flags) override;
    HRESULT __stdcall QueryState(INPFStateSource* source, int stateId, int* state) override;
    HRESULT __stdcall IsCommandEnabled(INPFAddInHost* host, const AddInCommand* command, int reserved,
                                       int* enabled) override;
    HRESULT __stdcall IsCommandChecked(INPFAddInHost* host, const AddInCommand* command, int reserved,
                                       int* checked) override;
    HRESULT __stdcall ExecuteCommand(INPFAddInHost* host, const AddInCommand* command, int reserved,
                                     int* result) override;

protected:
    // Asked when the source has no answer; true when it has set the state.
    virtual bool OnQueryState(INPFStateSource* source, int stateId, int* state);
};
