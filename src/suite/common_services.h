// The suite's common services and its user-interface connector. Operations that answer an int answer
// non-zero for success or yes.
#pragma once

#include <climits>

#include "suite/add_in.h"

inline constexpr CLSID kCommonServicesClass = Guid("{DAA3CA51-9BBA-4C60-A56F-F7F62D916065}");

enum class ChangeKind : int { Cell = 0, Control = 1, ByIndex = 2, ByRow = 3 };

// An item whose controls are to be refreshed; as it starts, the whole of it.
struct ChangeRecord {
    ChangeKind kind = ChangeKind::Cell;
    int item = 0;
    int index = 0;
    int row = 0;
    int column = 0;
    int lastIndex = INT_MAX;
    int lastRow = INT_MAX;
    int redrawOnly = 0;
};
static_assert(sizeof(ChangeRecord) == 32);

// A window's collector of changed items.
struct INPCommonSettings : IUnknown {
    static constexpr IID kIid = Guid("{6F8EA89E-F77A-42D9-A8D2-E21688B5CD79}");
    virtual int __stdcall AddChange(ChangeRecord change) = 0;
    virtual int __stdcall GetChangeCount() = 0;
    virtual int __stdcall GetChange(int index, ChangeRecord* change) = 0;
    virtual void __stdcall ClearChanges() = 0;
};

using ProgressWork = int(__stdcall*)(void* context);

// The progress dialog. There is one at a time: what one object opens, every other reports to.
struct INPProgress : IUnknown {
    static constexpr IID kIid = Guid("{2D8202CC-7DC6-4142-9BD8-DBFC3535A8BA}");
    virtual int __stdcall Attach(INPFAddInHost* host) = 0;
    virtual void __stdcall SetTitle(BSTR title) = 0;
    // Non-zero offers a cancel button.
    virtual void __stdcall SetOption(int option) = 0;
    virtual void __stdcall SetStyle(int style) = 0;
    virtual int __stdcall Open() = 0;
    virtual void __stdcall Close() = 0;
    virtual HWND __stdcall GetWindow() = 0;
    virtual void __stdcall SetRange(int range) = 0;
    virtual void __stdcall SetPosition(int position) = 0;
    // Runs the work on the calling thread and answers its answer.
    virtual int __stdcall Run(ProgressWork work, void* context, int reserved) = 0;
    virtual int __stdcall IsCancelled() = 0;
};

// The host names the connector's class; the two interfaces below are asked of it.
struct INPUIConnector : IUnknown {
    static constexpr IID kIid = Guid("{0AC4CA1C-5547-411D-80C1-32B61DE2FEE1}");
};

struct INPUIProperties : IUnknown {
    static constexpr IID kIid = Guid("{9D339B5B-9C4D-4EC7-A36A-0DF5F8C366EF}");
    virtual int __stdcall GetWindowSwitch() = 0;
    virtual int __stdcall GetControlSwitchA() = 0;
    virtual int __stdcall GetControlSwitchB() = 0;
    virtual HICON __stdcall GetWindowIcon() = 0;
    virtual int __stdcall GetControlValue() = 0;
    virtual int __stdcall GetControlValueEx() = 0;
    virtual int __stdcall HasToolBarPlate() = 0;
    virtual int __stdcall ShowsToolBarPlate() = 0;
    virtual int __stdcall GetColorSchemeName(BSTR* name) = 0;
    virtual int __stdcall IsPrintAllowed() = 0;
    virtual int __stdcall IsCommand817Allowed() = 0;
    virtual int __stdcall IsCommand820Allowed() = 0;
    virtual int __stdcall GetToolBarImageMode() = 0;
};

struct INPColorTable : IUnknown {
    static constexpr IID kIid = Guid("{961CB260-8AEB-4DFD-BFB7-2426911D226A}");
    // An empty name is the default table.
    virtual int __stdcall GetColor(const char* table, int colorId, COLORREF* color) = 0;
    virtual int __stdcall SetColorScheme(BSTR name) = 0;
};
