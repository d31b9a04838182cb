// How a kit window and the controls in it work together. The kit's own controls are made directly; any
// other class in a dialog resource is created through COM.
#pragma once

#include <string>
#include <vector>

#include "host/common/frame_protocol.h"
#include "suite/kit_controls.h"

// The window, as one of its controls sees it. It outlives the control's HWND, and each call that
// reaches the add-in may come back into the control. A name is the control's own or one of its cells'.
class ControlSite {
public:
    // Sends a control event to the add-in's command maps, and answers the handler's result.
    virtual int RaiseEvent(const std::string& name, int eventCode, void* notifyData = nullptr) = 0;
    // OnKitControlEvent; false when no stored value is bound to the name.
    virtual bool LoadValue(const std::string& name, bool wantPosition, VARIANT* value, INPKitCell* cell) = 0;
    // OnKitValueChanging; false refuses the move to next, which may be empty.
    virtual bool StoreValue(const std::string& name, VARIANT* value, const std::string& next, int key) = 0;
    // A control made of cells says that the focus has reached one: OnKitValueChanged.
    virtual void FocusArrived(const std::string& name) = 0;
    // Passes the focus to the next or previous control, which may be this one again.
    virtual void MoveFocusOn(HWND from, bool forward) = 0;
    // The rectangle is in the control's client coordinates.
    virtual void ScrollIntoView(HWND control, const RECT& rect) = 0;
    // Lets the add-in fill a context menu for the name, and shows it at a point of the screen.
    virtual void ShowContextMenu(const std::string& name, POINT at) = 0;
    // PreferredSize would now answer differently.
    virtual void SizeChanged() = 0;

protected:
    ~ControlSite() = default;
};

// One control of a dialog resource.
struct ControlTemplate {
    std::string name;
    std::vector<std::string> properties;
    int id;
    DWORD style;
    HMODULE module;  // the one that holds the dialog
};

// Every control also answers INPKitControl. The defaults suit a control without cells.
struct IHostedControl : IUnknown {
    static constexpr IID kIid = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D607}");

    // Makes the child window, which the kit then places and destroys; null on failure. Throws nothing.
    virtual HWND Create(ControlSite& site, HWND parent, const ControlTemplate& layout) = 0;
    // The font is the dialog's at this zoom, and stays the kit's.
    virtual void SetScale(int zoomPercent, HFONT font) = 0;
    // False for a control that keeps the size it has in the dialog. What stands below one that grows
    // moves down.
    virtual bool PreferredSize(SIZE* /*size*/) { return false; }
    // The kit has offered the key to the add-in; true keeps it from the kit's own Tab, Enter and Escape
    // handling, and from the focused window.
    virtual bool HandleKey(int /*key*/, bool /*shift*/) { return false; }
    // Loads the value again: a cell's, or for the control's own name all that it shows.
    virtual void Reload(const std::string& /*name*/) {}
    // Stores the edit in progress. False when the input was refused, and the old value stays.
    virtual bool EndEdit() { return true; }
    // The same as the window is left for another, when a refusal that was told need not be told again.
    virtual bool LeaveEdit() { return EndEdit(); }
};

// A control made of named cells.
struct ICellContainer : IUnknown {
    static constexpr IID kIid = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D608}");

    // Null when it has no such cell. A cell also answers the list interfaces of its kind.
    virtual ComPtr<INPKitControl> FindCell(const std::string& name) = 0;
    // The cell that has the focus or had it last; empty when there is none.
    virtual std::string CurrentCell() = 0;
    // These answer false when no such cell can take the focus.
    virtual bool FocusCell(const std::string& name) = 0;
    virtual bool FocusEnd(bool first) = 0;
    // In client coordinates; false for a cell that is not shown.
    virtual bool CellRect(const std::string& name, RECT* rect) = 0;
    virtual std::vector<CellText> Cells() = 0;
    // Does what picking that entry from a list cell's open list does.
    virtual bool Pick(const std::string& name, int position) = 0;
};
