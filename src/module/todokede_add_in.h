// The object that the host talks to. Its commands are "OpenTodokede" and a form's number.
#pragma once

#include "module/add_in_base.h"

class CTodokedeAddIn : public NPFAddInBase {
public:
    // A command that is not ours is ignored, with S_OK.
    HRESULT __stdcall ExecuteCommand(INPFAddInHost* host, const AddInCommand* command, int reserved,
                                     int* result) override;

    // Whether the registry has this ProgID, in any case, for the module's class.
    static bool IsOwnProgID(const char* progId);
};
