/*
 * Creates the Windows control behind a dialog entry and gives the behaviour that derived controls
 * refine. Create takes the class and styles from ShapeFor, attaches the window to the object and
 * only then calls OnCreated, which may therefore send messages to it. The site is kept as a plain
 * pointer and must outlive the control's use of it.
 */
#include "host/kit/controls/standard_control.h"

#include <cwctype>

namespace kit {

HWND StandardControl::Create(ControlSite& site, HWND parent, const ControlTemplate& layout) {
    return Guard([&] {
        site_ = &site;
        name_ = layout.name;
        const Shape shape = ShapeFor(layout.style);
        // Only the listed resource styles are taken over. WS_BORDER is left out beside a client
        // edge, which would otherwise get a second frame.
        const DWORD style = WS_CHILD | shape.style |
                            (layout.style & (WS_VISIBLE | WS_DISABLED | WS_TABSTOP | WS_GROUP | WS_BORDER) &
                             ~(shape.exStyle & WS_EX_CLIENTEDGE ? WS_BORDER : 0));
        const std::wstring text =
            shape.captioned && !layout.properties.empty() ? ToWide(layout.properties.front()) : L"";
        // The window starts without size and shows nothing until it is placed.
        Attach(CreateWindowExW(shape.exStyle, shape.windowClass, text.c_str(), style, 0, 0, 0, 0, parent,
                               reinterpret_cast<HMENU>(layout.id), ModuleInstance(), /*lpParam=*/nullptr),
               *Identity());
        if (Window()) OnCreated(layout);
        return Window();
    });
}

void StandardControl::SetScale(int /*zoomPercent*/, HFONT font) {
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), /*redraw=*/TRUE);
}

HRESULT StandardControl::GetName(BSTR* name) { return AnswerText(name, name_); }
HRESULT StandardControl::GetKind(ControlKind* kind) { return Answer(kind, ControlKind::Other); }
HRESULT StandardControl::GetHWND(HWND* window) { return Answer(window, Window()); }

HRESULT StandardControl::Enable(int enable) {
    if (!Window()) return E_FAIL;
    // Asked before the window is disabled, because disabling can itself change the focus.
    const bool hadFocus = GetFocus() == Window();
    EnableWindow(Window(), enable != 0);
    // Otherwise no window would take the keys.
    if (hadFocus && !enable && Window()) site_->MoveFocusOn(Window(), /*forward=*/true);
    return S_OK;
}

wchar_t StandardControl::Mnemonic() const {
    if (!ShapeFor(0).captioned) return 0;
    const std::wstring text = WindowText(Window());
    const std::size_t mark = text.find(L'&');
    // &Save gives S and Sa&ve gives V. A mark at the very end reads the string's closing null,
    // which means no mnemonic.
    return mark == std::wstring::npos ? 0 : std::towupper(text[mark + 1]);
}

LRESULT StandardControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETFOCUS) site_->FocusArrived(name_);
    return Default(message, wParam, lParam);
}

HRESULT StandardControl::ShowText(const wchar_t* text) {
    return SetWindowTextW(Window(), text ? text : L"") ? S_OK : E_FAIL;
}

HRESULT StandardControl::Repaint() {
    if (Window()) InvalidateRect(Window(), /*lpRect=*/nullptr, /*bErase=*/TRUE);
    return S_OK;
}

}  // namespace kit
