// The factory of the module's one class. The interface that is asked for decides what it makes: the
// add-in object, or a form's Book or PrintBook.
#pragma once

#include "base/class_factory.h"

class CFTodokedeAddIn : public ClassFactory {
public:
    HRESULT __stdcall CreateInstance(IUnknown* outer, REFIID iid, void** out) override;
};
