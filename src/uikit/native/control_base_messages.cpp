// What a ControlBase does with its window's messages.
#include "uikit/native/control_base.h"

#include <olectl.h>
#include <windowsx.h>

#include "suite/commands.h"
#include "suite/kit_window.h"
#include "uikit/native/menu_utils.h"
#include "uikit/native/theme.h"
#include "uikit/native/window_utils.h"

std::optional<LRESULT> ControlBase::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFOCUS: return OnSetFocus(wParam, lParam);
        case WM_KILLFOCUS: return OnKillFocus(wParam, lParam);
        case WM_HELP:
            if (!GetCapture()) OnHelp(*reinterpret_cast<const HELPINFO*>(lParam));
            return TRUE;
        case WM_CONTEXTMENU:
            if (GetCapture() || GetKeyState(VK_LBUTTON) < 0) return 0;
            if (!ownContextMenu_) return std::nullopt;
            OnContextMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_COMMAND: return OnCommand(wParam, lParam);
        case WM_INITMENUPOPUP:
            if (!hasOwnerItems_) return std::nullopt;
            return SendMessageA(MenuOwner(), message, wParam, lParam);
        default: return OnReflected(message, wParam, lParam);
    }
}

void ControlBase::NotifyOwner(NMHDR& header, int code) const {
    header = {window_, static_cast<UINT_PTR>(controlId_), static_cast<UINT>(code)};
    if (IsWindow(owner_)) SendMessageA(owner_, WM_NOTIFY, controlId_, reinterpret_cast<LPARAM>(&header));
}

LRESULT ControlBase::OnSetFocus(WPARAM wParam, LPARAM lParam) {
    FocusNotification notification{.other = reinterpret_cast<HWND>(wParam)};
    NotifyOwner(notification.header, Event::ControlGotFocus);
    ime_.OnSetFocus(window_);
    InvalidateForFocus();
    return CallPreviousProc(WM_SETFOCUS, wParam, lParam);
}

LRESULT ControlBase::OnKillFocus(WPARAM wParam, LPARAM lParam) {
    InvalidateForFocus();
    const LRESULT result = CallPreviousProc(WM_KILLFOCUS, wParam, lParam);
    ime_.OnKillFocus(window_);
    FocusNotification notification{.other = reinterpret_cast<HWND>(wParam)};
    NotifyOwner(notification.header, Event::ControlLostFocus);
    return result;
}

void ControlBase::OnHelp(const HELPINFO& info) {
    menuPoint_ = info.MousePos;
    NotifyHelp(GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_F1) < 0);
}

void ControlBase::NotifyHelp(bool shiftF1) {
    if (HasHelp(menuPoint_)) NotifyParent({window_, helpContextId_, shiftF1, menuPoint_, GetWindowRect()});
}

void ControlBase::NotifyParent(const ControlHelpRequest& request) {
    SendMessageA(GetParent(window_), kControlHelpMessage, 0, reinterpret_cast<LPARAM>(&request));
}

UniqueMenu ControlBase::CreateContextMenu(POINT point) {
    if (!HasHelp(point) && GetContextMenuId(point) == 0) return nullptr;
    UniqueMenu menu(CreatePopupMenu());
    if (HasHelp(point)) AppendMenuA(menu.get(), MF_STRING, IDHELP, "ﾍﾙﾌﾟ(&W)");
    return menu;
}

void ControlBase::OnContextMenu(POINT point) {
    // The keyboard's request has no point.
    if (point.x == -1) GetCursorPos(&point);
    menuPoint_ = point;
    UniqueMenu menu = CreateContextMenu(point);
    if (!menu) menu.reset(CreatePopupMenu());
    if (!menu) return;
    if (const int menuId = GetContextMenuId(point))
        hasOwnerItems_ |=
            AppendMenuResource(menu.get(), menuId, /*separatorFirst=*/false, GetResourceModule());
    ContextMenuRequest request{.menu = menu.get()};
    NotifyOwner(request.header, Event::ContextMenu);
    hasOwnerItems_ |= request.filled != 0;
    SetForegroundWindow(GetTopLevelWindow(window_));
    TrackPopupMenu(menu.get(), TPM_RIGHTBUTTON, point.x, point.y, /*nReserved=*/0, window_,
                   /*prcRect=*/nullptr);
}

HWND ControlBase::MenuOwner() const {
    return contextMenuOwner_ ? contextMenuOwner_ : GetTopLevelWindow(window_);
}

std::optional<LRESULT> ControlBase::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP) {
        NotifyHelp(/*shiftF1=*/false);
    } else if (lParam == 0 && hasOwnerItems_) {
        PostMessageA(MenuOwner(), WM_COMMAND, wParam, 0);
    } else {
        return std::nullopt;
    }
    return 0;
}

// A parent reflects its control's messages by adding OCM__BASE.
std::optional<LRESULT> ControlBase::OnReflected(UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr UINT kEndOfReflected = OCM__BASE + WM_USER;
    if (message < OCM__BASE || message >= kEndOfReflected) return std::nullopt;
    const UINT plain = message - OCM__BASE;
    switch (plain) {
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.CtlType == ODT_MENU) return std::nullopt;
            DrawItem(item);
            return TRUE;
        }
        case WM_MEASUREITEM: {
            auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (item.CtlType == ODT_MENU) return std::nullopt;
            MeasureItem(item);
            return TRUE;
        }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC: return OnReflectedColor(plain, wParam, lParam);
        default: return DefWindowProcA(window_, plain, wParam, lParam);
    }
}

LRESULT ControlBase::OnReflectedColor(UINT message, WPARAM wParam, LPARAM lParam) {
    // An ancestor that we ask may reflect the question back.
    if (std::exchange(askingForColor_, true)) return 0;
    const ScopeExit done([this] { askingForColor_ = false; });
    HBRUSH brush = nullptr;
    for (HWND asked = window_; asked && !brush; asked = GetParent(asked))
        brush = reinterpret_cast<HBRUSH>(SendMessageA(asked, message, wParam, lParam));
    OnCtlColor(reinterpret_cast<HDC>(wParam), brush);
    return reinterpret_cast<LRESULT>(brush);
}

bool ControlBase::OnCtlColor(HDC dc, HBRUSH& brush) {
    if (palette_) {
        SelectPalette(dc, palette_, /*bForceBkgd=*/FALSE);
        RealizePalette(dc);
    }
    const Colors& colors = GetCurrentColors();
    if (colors.text != kNoColor) ::SetTextColor(dc, colors.text);
    if (colors.back != kNoColor) {
        SetBkColor(dc, colors.back);
        brush = colors.brush.get();
        return true;
    }
    if (!IsThemedApplication() || !IsTabThemeTransparent() || !LiesOnTabPage(window_))
        return colors.text != kNoColor;
    brush = GetStockBrush(NULL_BRUSH);
    if (HasWindowClass(window_, "static")) SetBkMode(dc, TRANSPARENT);
    return true;
}
