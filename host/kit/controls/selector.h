// A drop-down list in a dialog.
#pragma once

#include "host/kit/controls/standard_control.h"

namespace kit {

// Positions count from 0, and -1 means that nothing is selected. Callers get the confirmed entry,
// not the one highlighted in an open list, so code that changes the window's selection must keep
// confirmed_ in step.
class Selector : public ControlOfKind<INPKitFormSelector> {
public:
    HRESULT __stdcall GetCount(int* count) override { return Answer(count, Count()); }
    HRESULT __stdcall GetCurSel(int* position) override { return Answer(position, confirmed_); }
    HRESULT __stdcall SetCurSel(int position) override;
    HRESULT __stdcall GetItemData(int position, int* data) override;
    HRESULT __stdcall SetItemData(int position, int data) override;
    HRESULT __stdcall GetItemText(int position, BSTR* text) override;
    HRESULT __stdcall AddItem(BSTR text, int* position) override;
    HRESULT __stdcall Clear() override;
    // The box makes room by itself as entries are added, so the announced count is not needed.
    HRESULT __stdcall Reserve(int /*count*/) override { return S_OK; }
    HRESULT __stdcall SetText(BSTR text) override;
    HRESULT __stdcall SetVisibleRows(int rows) override;

    bool HandleKey(int key, bool shift) override;
    void Reload(const std::string& name) override;
    void Place(const RECT& rect) override;
    // With nothing confirmed, ItemText receives -1 and the result is empty.
    std::string Read() const override { return ToAnsi(ItemText(confirmed_)); }
    void OnCommand(int code) override;

    // Does what the user's pick does; false when there is no such entry.
    bool Pick(int position);

private:
    Shape ShapeFor(DWORD resourceStyle) const override;
    void OnCreated(const ControlTemplate& layout) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    int Count() const { return Send(CB_GETCOUNT); }
    // Guards each use of a position from outside; an error count, being negative, admits none.
    bool Has(int position) const { return position >= 0 && position < Count(); }
    bool IsOpen() const { return Send(CB_GETDROPPEDSTATE) != 0; }
    std::wstring ItemText(int position) const;
    void WidenList();

    int confirmed_ = -1;  // the open list may point at another entry
    int visibleRows_ = 12;
    // The rectangle last passed to Place, kept so that SetVisibleRows can work out the height
    // again.
    RECT rect_{};
};

}  // namespace kit
