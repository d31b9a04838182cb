// The one list of forms, which feeds the class factory and the command dispatch.
#pragma once

#include <span>

#include "base/com_ptr.h"
#include "suite/add_in.h"

struct TodokedeFormInfo;

struct TodokedeForm {
    const char* number;  // "10_3"; the form's command is "OpenTodokede" and this
    IID bookIid;
    IID printBookIid;
    ComPtr<IUnknown> (*createBook)();
    ComPtr<IUnknown> (*createPrintBook)();
    // Opens the form's window, or brings it to the front. Answers the command's result.
    int (*open)(INPFAddInHost* host, const AddInCommand* command);
    const TodokedeFormInfo* info;
};

// In the order of the form numbers.
std::span<const TodokedeForm* const> TodokedeForms();
