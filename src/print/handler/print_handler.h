// How a print job uses the handler of a form. Operations that answer an int answer 1 for success.
#pragma once

#include "suite/print_callbacks.h"
#include "suite/print_settings.h"

struct IPrintHandler : IUnknown {
    static constexpr IID kIid = Guid("{745BB5B4-CE8B-4F5C-8201-42F4ED7A485F}");
    virtual ~IPrintHandler() = default;
    virtual void __stdcall SetPreviewMode(int preview) = 0;
    virtual int __stdcall Initialize() = 0;
    virtual int __stdcall Terminate() = 0;
    // Null before Initialize; no reference is added.
    virtual IProvider* __stdcall GetProvider() = 0;
    virtual IRWController* __stdcall GetRWController() = 0;
    // The record stays the caller's.
    virtual void __stdcall SetPrintSettings(const PrintSettings* settings) = 0;
};
