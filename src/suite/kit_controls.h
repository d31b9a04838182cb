// The controls of a kit window and their container. A change made through these interfaces raises no
// control event.
#pragma once

#include "suite/kit_cell.h"

inline constexpr CLSID kKitEventArgsClass = Guid("{55D2C5AF-764A-4985-814D-77163E91D6E0}");

// Names one control or cell. A new one has no name, and -1 for the numbers.
struct INPKitEventArgs : IUnknown {
    static constexpr IID kIid = Guid("{5FF7F91A-2F37-4ABC-8C3F-F9EB73BB73F2}");
    virtual HRESULT __stdcall SetName(BSTR name) = 0;
    virtual HRESULT __stdcall SetIndex(int index) = 0;
    virtual HRESULT __stdcall SetRow(int row) = 0;
    virtual HRESULT __stdcall SetColumn(int column) = 0;
    virtual HRESULT __stdcall GetName(BSTR* name) = 0;
    virtual HRESULT __stdcall GetIndex(int* index) = 0;
    virtual HRESULT __stdcall GetRow(int* row) = 0;
    virtual HRESULT __stdcall GetColumn(int* column) = 0;
};

// Every control, and every cell of a form body.
struct INPKitControl : IUnknown {
    static constexpr IID kIid = Guid("{56B86EFA-B0E2-4732-983A-EBC5419A5103}");
    virtual HRESULT __stdcall GetName(BSTR* name) = 0;
    virtual HRESULT __stdcall GetKind(ControlKind* kind) = 0;
    virtual HRESULT __stdcall GetHWND(HWND* window) = 0;
    // What an editor holds, or a cell's edit that is not stored yet; S_FALSE when there is nothing to store.
    virtual HRESULT __stdcall GetCurrentValue(VARIANT* value) = 0;
};

struct INPKitControlEnum : IUnknown {
    static constexpr IID kIid = Guid("{B91E9C2D-CB2E-4A10-A062-64310C36A628}");
    // S_FALSE, with null, at the end.
    virtual HRESULT __stdcall First(INPKitControl** control) = 0;
    virtual HRESULT __stdcall Next(INPKitControl** control) = 0;
};

// Reloading a control asks the window for its value again; a form body reloads all its cells.
enum class RefreshMode : int { Redraw = 1, Reload = 2 };

struct INPKitControls : IUnknown {
    static constexpr IID kIid = Guid("{886D8E41-82E8-4763-8A90-C1E2B461CBAD}");
    // Names are looked up in this inner window or item first.
    virtual HRESULT __stdcall SetInnerWindow(int handle) = 0;
    virtual HRESULT __stdcall SetControlState(int handle, BSTR name, int visible) = 0;
    // Refreshes the control that the arguments name.
    virtual HRESULT __stdcall ApplyEvent(INPKitEventArgs* control, RefreshMode mode) = 0;
    virtual HRESULT __stdcall RefreshControl(BSTR name, RefreshMode mode) = 0;
    virtual HRESULT __stdcall UpdateByRow(BSTR name, int row, int index, int lastIndex, RefreshMode mode) = 0;
    virtual HRESULT __stdcall UpdateByIndex(BSTR name, int index, int row, int lastRow, RefreshMode mode) = 0;
    // The controls of one inner window or item, or of all for handle -1; not the cells.
    virtual HRESULT __stdcall EnumControls(int handle, INPKitControlEnum** controls) = 0;
    // The control or cell that has the focus in this window, or had it last; S_FALSE when there is none.
    virtual HRESULT __stdcall GetFocusedControl(INPKitControl** control) = 0;
    virtual HRESULT __stdcall GetAffectedArea(INPKitEventArgs* control, INPKitLayoutCell* cells,
                                              RECT* area) = 0;
    // The caption of an item's dialog.
    virtual HRESULT __stdcall GetItemCaption(int handle, BSTR* caption) = 0;
};

// Asked of INPKitControls.
struct INPKitControlEvents : IUnknown {
    static constexpr IID kIid = Guid("{BCEFC485-6394-4DF6-BE9E-7D45376D6009}");
    // Moves the focus to the control; in a window that is disabled, once it is enabled again.
    virtual HRESULT __stdcall PostEvent(INPKitEventArgs* control, int reserved) = 0;
    // Stores the edit in progress; the focus stays.
    virtual HRESULT __stdcall EndEdit() = 0;
    // Names what GetFocusedControl gives.
    virtual HRESULT __stdcall GetFocusedEvent(INPKitEventArgs** control) = 0;
};

struct INPKitEnable : IUnknown {
    static constexpr IID kIid = Guid("{26EC1990-915E-4725-8899-408406D84452}");
    virtual HRESULT __stdcall Enable(int enable) = 0;
};

struct INPKitControlProperty : IUnknown {
    static constexpr IID kIid = Guid("{9878CD63-78EB-49BD-A908-42D2AC2B27B8}");
    virtual HRESULT __stdcall SetValue(int value) = 0;
};

struct INPKitColored : IUnknown {
    virtual HRESULT __stdcall SetBackColor(COLORREF color) = 0;
    virtual HRESULT __stdcall SetTextColor(COLORREF color) = 0;
};

struct INPKitLabel : INPKitColored {
    static constexpr IID kIid = Guid("{9B8806ED-D2BF-4657-8C40-A101FEF45B26}");
    virtual HRESULT __stdcall SetText(BSTR text) = 0;
    // The font's size in percent of the dialog's.
    virtual HRESULT __stdcall SetValue(int percent) = 0;
};

struct INPKitCheckable : INPKitColored {
    virtual HRESULT __stdcall GetCheck(int* checked) = 0;
    virtual HRESULT __stdcall Check() = 0;
    virtual HRESULT __stdcall Uncheck() = 0;
};

struct INPKitCheckBox : INPKitCheckable {
    static constexpr IID kIid = Guid("{06ABE908-F177-4CB3-B261-80966729AA47}");
};

// Checking one unchecks the others of its group.
struct INPKitRadioButton : INPKitCheckable {
    static constexpr IID kIid = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D405}");
};

// A push button. Identifier 1 is OK, 2 is Cancel.
struct INPKitStaticText : IUnknown {
    static constexpr IID kIid = Guid("{2B7AE695-B335-46A1-9FF5-44630E8EF95E}");
    virtual HRESULT __stdcall SetText(BSTR text) = 0;
    // State 0 is normal, 1 disabled. The bitmap stays the caller's.
    virtual HRESULT __stdcall SetBitmap(HBITMAP bitmap, int state) = 0;
    virtual HRESULT __stdcall SetOption(int option, int value) = 0;
};

// The operations of both kinds of drop-down list. Position -1 is no entry.
struct INPKitList : IUnknown {
    virtual HRESULT __stdcall GetCount(int* count) = 0;
    virtual HRESULT __stdcall GetCurSel(int* position) = 0;
    virtual HRESULT __stdcall SetCurSel(int position) = 0;
    virtual HRESULT __stdcall GetItemData(int position, int* data) = 0;
    virtual HRESULT __stdcall SetItemData(int position, int data) = 0;
    virtual HRESULT __stdcall GetItemText(int position, BSTR* text) = 0;
    virtual HRESULT __stdcall AddItem(BSTR text, int* position) = 0;
    virtual HRESULT __stdcall Clear() = 0;
    virtual HRESULT __stdcall Reserve(int count) = 0;
    // Selects the entry with this text.
    virtual HRESULT __stdcall SetText(BSTR text) = 0;
    virtual HRESULT __stdcall SetVisibleRows(int rows) = 0;
};

// A list in a dialog. A pick raises Event::SelectionConfirmed before anything is stored.
struct INPKitFormSelector : INPKitList {
    static constexpr IID kIid = Guid("{15E8AAED-F466-42AC-AB1E-DE31C9E1C8D6}");
};

// A list in a cell of a form body.
struct INPKitComboBox : INPKitList {
    static constexpr IID kIid = Guid("{A11C1606-025E-41A8-8E80-90F37C8763F8}");
};

// The editors raise Event::TextChanged and Event::FocusLost. GetValue fails for an unreadable text; it
// does not judge the range, which only bounds the steps.
struct INPKitNumberEdit : IUnknown {
    static constexpr IID kIid = Guid("{6F9FF1EA-D338-4DAF-8D88-0B6DACAD1285}");
    virtual HRESULT __stdcall GetValue(double* value) = 0;
    virtual HRESULT __stdcall SetValue(double value) = 0;
    virtual HRESULT __stdcall SetRange(double minimum, double maximum) = 0;
    virtual HRESULT __stdcall SetSteps(double smallStep, double largeStep) = 0;
    virtual HRESULT __stdcall SetDigits(int integerDigits) = 0;
    virtual HRESULT __stdcall SetDecimals(int decimals) = 0;
    // Non-zero shows thousands separators.
    virtual HRESULT __stdcall SetDisplayOption(int option) = 0;
};

// The value is a serial day number, as CDate counts.
struct INPKitDateEdit : IUnknown {
    static constexpr IID kIid = Guid("{B397CA53-84FA-4C89-B9C8-F412B8901658}");
    virtual HRESULT __stdcall GetValue(int* serial) = 0;
    virtual HRESULT __stdcall SetValue(int serial) = 0;
    virtual HRESULT __stdcall SetOption(int option) = 0;
};

struct INPKitTextEdit : IUnknown {
    static constexpr IID kIid = Guid("{1A754186-7CC1-4882-98AC-589F261E64B1}");
    virtual HRESULT __stdcall SetMaxLength(int bytes) = 0;
    virtual HRESULT __stdcall SetText(BSTR text) = 0;
    virtual HRESULT __stdcall GetText(BSTR* text) = 0;
};

struct INPKitPicture : IUnknown {
    static constexpr IID kIid = Guid("{D111B489-4BC9-4CFE-BE93-6974BABC0B06}");
    // The bitmap stays the caller's.
    virtual HRESULT __stdcall SetBitmap(HBITMAP bitmap) = 0;
};

// A control with a row of numbered colour settings.
struct INPKitColorSlots : IUnknown {
    virtual HRESULT __stdcall SetColor(int slot, COLORREF color) = 0;
};

// Raises Event::TabChanging and Event::TabChanged around showing the tab's item.
struct INPKitTabControl : INPKitColorSlots {
    static constexpr IID kIid = Guid("{6AF664A2-11F2-45FE-9936-6EF127A8914B}");
    virtual HRESULT __stdcall AddTab(BSTR text, int* index) = 0;
    virtual HRESULT __stdcall RemoveTab(int index) = 0;
};

struct INPKitBarControl : IUnknown {
    static constexpr IID kIid = Guid("{920FA54F-F08E-4CBC-B490-15B97003273C}");
};

// Three kinds of control that we know only by their identifiers and colours.
struct INPKitKind489145DC : INPKitColored {
    static constexpr IID kIid = Guid("{489145DC-5843-4BC8-9257-51E9DCD61847}");
};
struct INPKitKind709B8499 : INPKitColorSlots {
    static constexpr IID kIid = Guid("{709B8499-220F-4096-8DE3-1DBF95CFE5FB}");
};
struct INPKitKind2D8D3C82 : INPKitColorSlots {
    static constexpr IID kIid = Guid("{2D8D3C82-FEA5-466D-848C-26FEBB396C7F}");
};
