// A row of tabs. The window shows the page that belongs to each.
#pragma once

#include <functional>

#include "host/kit/controls/standard_control.h"

namespace kit {

class TabControl : public ControlOfKind<INPKitTabControl> {
public:
    HRESULT __stdcall SetColor(int /*slot*/, COLORREF /*color*/) override { return S_OK; }
    HRESULT __stdcall AddTab(BSTR text, int* index) override;
    HRESULT __stdcall RemoveTab(int index) override;
    std::string Read() const override;
    LRESULT OnNotify(const NMHDR& header) override;

    // The action shows the page of a tab, and selects the tab when that succeeds.
    void OnPick(std::function<bool(int index)> showPage) { showPage_ = std::move(showPage); }
    // Does what a click on the tab does.
    bool Pick(int index);
    // Picks the next or previous tab.
    void Step(bool forward);
    void Select(int index);
    std::vector<std::string> Titles() const;
    // The room for a page in a control of that rectangle.
    RECT PageRect(RECT rect) const;

private:
    Shape ShapeFor(DWORD resourceStyle) const override;

    std::function<bool(int)> showPage_;
    int selected_ = 0;
};

}  // namespace kit
