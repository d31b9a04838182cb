// A PrintBook turns the stored values of one form into the texts that are printed.
#pragma once

#include "base/com_object.h"

// Every form has an identifier of its own for this interface. Both operations answer 1 for success.
struct IPrintBook : IUnknown {
    virtual int __stdcall Open() = 0;
    virtual int __stdcall GetPrintValue(int item, VARIANT* value) = 0;
};

class CPrintBookBase : public IPrintBook {
public:
    CPrintBookBase(const CPrintBookBase&) = delete;
    CPrintBookBase& operator=(const CPrintBookBase&) = delete;

    HRESULT __stdcall QueryInterface(REFIID iid, void** out) override;
    ULONG __stdcall AddRef() override { return count_.AddRef(); }
    ULONG __stdcall Release() override;

protected:
    explicit CPrintBookBase(const IID& iid) : iid_(iid) {}
    virtual ~CPrintBookBase() = default;

private:
    IID iid_;
    NPComRoot count_;
};
