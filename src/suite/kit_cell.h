// The kit's form-layout control, which shows a form body, and its cells.
#pragma once

#include "base/guid.h"

// What a cell holds. With Mark the value is a glyph code: 12 is blank, any other a tick.
enum class CellValueType : int { Text = 0, Number = 1, LongText = 2, Mark = 6 };

enum class ControlKind : int { Other = 0, Cell = 1, MarkCell = 9 };

// A cell while its value is being loaded. It is the kit's and lives only for that call.
struct INPKitCell {
    virtual ControlKind __stdcall GetKind() = 0;
    virtual void __stdcall SetValueType(CellValueType type) = 0;
    // In mode 4 the cell has colours of its own: 1 is the back colour, 2 the text, 3 the text being edited.
    virtual void __stdcall SetCellColorMode(int mode) = 0;
    virtual void __stdcall SetCellColor1(COLORREF color) = 0;
    virtual void __stdcall SetCellColor2(COLORREF color) = 0;
    virtual void __stdcall SetCellColor3(COLORREF color) = 0;
    virtual void __stdcall SetEnabled(int enabled) = 0;
    // Greys the cell; it keeps its place, unlike one switched off through INPKitCellState.
    virtual void __stdcall SetInactive(int inactive) = 0;
    virtual void __stdcall SetReadOnly(int readOnly) = 0;
    // Non-zero makes it a list cell.
    virtual void __stdcall SetListId(WORD listId) = 0;
    // Digits before and after the point.
    virtual void __stdcall SetDigits(WORD digits) = 0;
    virtual void __stdcall SetDecimals(WORD decimals) = 0;
    virtual void __stdcall SetFormatFlag(int flag) = 0;
    virtual void __stdcall SetNoLimit(int noLimit) = 0;
    virtual void __stdcall SetFixed(int fixed) = 0;
    // Non-zero shows thousands separators.
    virtual void __stdcall SetGroupFlag(int grouped) = 0;
    // In bytes of code page 932.
    virtual void __stdcall SetTextLimit(int bytes) = 0;
    virtual void __stdcall SetExtra(int extra) = 0;
    // 0 free text, 1 digits with the input method off, 2 a check item.
    virtual void __stdcall SetInputMode(int mode) = 0;
    virtual void __stdcall SetDisplayMode(int mode) = 0;
    // Only with markup on are the tags between dollar signs read as tags.
    virtual void __stdcall SetMarkupMode(int on) = 0;

protected:
    ~INPKitCell() = default;
};

// Colours by cell state: 5 is a label cell, 8 an input cell. Pair 0 is the text colour and pair 1 the
// back colour; half is 0 for the first colour of a pair and 1 for the second.
struct INPKitStateColors : IUnknown {
    virtual HRESULT __stdcall SetStateColor(int state, int pair, int half, COLORREF color) = 0;
    // Type 5 is the colour around the cells.
    virtual HRESULT __stdcall SetTypeColor(int type, COLORREF color) = 0;
};

struct INPKitLayout : INPKitStateColors {
    static constexpr IID kIid = Guid("{2FF96E07-B2F6-4EFB-A5D3-0C66208C9674}");
    // Pairs 2 to 5 are the left, right, top and bottom rules.
    virtual HRESULT __stdcall SetStateLineColor(int pair, int state, COLORREF first, COLORREF second,
                                                int reserved1, int reserved2) = 0;
};

// Asked of INPKitLayout. An inactive cell is not shown and takes no input.
struct INPKitCellState : IUnknown {
    static constexpr IID kIid = Guid("{066F97C6-4551-4C36-83C5-F088B1914D9B}");
    virtual HRESULT __stdcall ActivateCell(BSTR name) = 0;
    virtual HRESULT __stdcall DeactivateCell(BSTR name) = 0;
};

// A cell that steps through glyphs when it is clicked. What it stores is the option's index.
struct INPKitListCell : IUnknown {
    static constexpr IID kIid = Guid("{440AA3B4-D78C-4EE1-AE1D-9EC74A91A4AF}");
    virtual HRESULT __stdcall SetOptionCount(int count) = 0;
    virtual HRESULT __stdcall SetOption(int index, int glyph) = 0;
};

// A control made of cells.
struct INPKitLayoutCell : IUnknown {
    static constexpr IID kIid = Guid("{FED24626-86BF-409C-BDAE-C5A2E771D23C}");
    virtual HRESULT __stdcall SetOptionB(int value) = 0;
    virtual HRESULT __stdcall SetOptionA(int value) = 0;
};

// The suite's two grid controls share their operations. Both also answer INPKitLayout.
inline constexpr IID kKitGridAIid = Guid("{D9E67BF0-A355-43FA-98DE-44EC00972945}");
inline constexpr IID kKitGridBIid = Guid("{E64E263C-7FA1-432D-BCC5-A8EBCEA308BB}");
struct INPKitGrid : INPKitStateColors {
    virtual HRESULT __stdcall SetOptionA(int value) = 0;
    virtual HRESULT __stdcall SetOptionB(int value) = 0;
};

// The colours of the focused cell: A behind the text, B the text.
struct INPKitColorTarget : IUnknown {
    static constexpr IID kIid = Guid("{DE2F9BD7-764F-4480-92E3-BA07097AD8A4}");
    virtual HRESULT __stdcall SetColorA(COLORREF color) = 0;
    virtual HRESULT __stdcall SetColorB(COLORREF color) = 0;
};
