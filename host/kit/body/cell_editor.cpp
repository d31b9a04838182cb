#include "host/kit/body/cell_editor.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <string>
#include <utility>

#include "base/bstr.h"
#include "base/handles.h"
#include "host/kit/subclass.h"

namespace kit {
namespace {

// The text editor is a multi-line edit control that wraps, though a cell holds one line: a one-line
// edit control lays out and shapes its whole text again at every key, which makes typing a long text
// take the square of its length. Here it keeps to one line as a one-line control would: no character
// breaks the line, a paste takes only the first line, Home and End go to either end of the whole text
// and the page keys do nothing.
LRESULT OneLineMessage(HWND window, WNDPROC own, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR && (wParam == L'\r' || wParam == L'\n' || wParam == L'\t')) return 0;
    if (message == WM_KEYDOWN && (wParam == VK_PRIOR || wParam == VK_NEXT)) return 0;
    if (message == WM_KEYDOWN && (wParam == VK_HOME || wParam == VK_END)) {
        // The control reads Ctrl from the thread's keyboard state, which is put back at once.
        BYTE keys[256];
        GetKeyboardState(keys);
        const BYTE control = std::exchange(keys[VK_CONTROL], BYTE{0x80});
        SetKeyboardState(keys);
        const LRESULT result = CallWindowProcW(own, window, message, wParam, lParam);
        keys[VK_CONTROL] = control;
        SetKeyboardState(keys);
        return result;
    }
    if (message == WM_PASTE) {
        if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(window)) return 0;
        std::wstring text;
        if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
                text = locked;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        text.resize(std::min(text.find_first_of(L"\r\n"), text.size()));
        return SendMessageW(window, EM_REPLACESEL, /*canUndo=*/TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    }
    return CallWindowProcW(own, window, message, wParam, lParam);
}

// The control's own procedure is kept in its user data.
LRESULT CALLBACK EditorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr WPARAM kControlA = 1;
    if (message == WM_CONTEXTMENU) return SendMessageW(GetParent(window), message, wParam, lParam);
    if (message == WM_CHAR && wParam == kControlA) return SendMessageW(window, EM_SETSEL, 0, -1);
    const auto own = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (StyleOf(window) & ES_MULTILINE) return OneLineMessage(window, own, message, wParam, lParam);
    return CallWindowProcW(own, window, message, wParam, lParam);
}

}  // namespace

HWND CellEditor::Make(const wchar_t* windowClass, DWORD style) {
    const HWND window = CreateWindowExW(0, windowClass, L"", WS_CHILD | style, 0, 0, 0, 0, parent_,
                                        /*hMenu=*/nullptr, /*hInstance=*/nullptr, /*lpParam=*/nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, GetWindowLongPtrW(window, GWLP_WNDPROC));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditorProcedure));
    return window;
}

HWND CellEditor::Open(const BodyCell& cell, const RECT& rect, HFONT font, int padding) {
    const HWND before = open_;
    const CellFormat& format = cell.Format();
    if (cell.GetRole() == BodyCell::Role::Edit) {
        const bool number = format.type == CellValueType::Number;
        HWND& edit = number ? numberEdit_ : textEdit_;
        if (!edit) edit = Make(WC_EDITW, number ? ES_AUTOHSCROLL | ES_RIGHT : ES_MULTILINE | ES_AUTOVSCROLL);
        // Asking the input method again for each cell costs; the editor keeps what it was last given.
        const bool takesIme = !number && !format.digitsOnly;
        if (std::exchange(imeOf_[number], takesIme) != takesIme)
            ImmAssociateContextEx(edit, /*hIMC=*/nullptr, takesIme ? IACE_DEFAULT : 0);
        open_ = edit;
    } else if (cell.GetRole() == BodyCell::Role::List && !format.readOnly) {
        if (!list_) list_ = Make(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL);
        SendMessageW(list_, CB_RESETCONTENT, 0, 0);
        open_ = list_;
    } else {
        open_ = nullptr;
    }
    if (before && before != open_) ShowWindow(before, SW_HIDE);
    if (!open_) return parent_;
    MoveTo(rect, font, padding);
    Show(cell);
    // From cell to cell the editor stays shown, and showing it again would cost a move of its own.
    if (!(StyleOf(open_) & WS_VISIBLE)) ShowWindow(open_, SW_SHOWNA);
    return open_;
}

void CellEditor::Close() {
    if (open_) ShowWindow(std::exchange(open_, nullptr), SW_HIDE);
}

void CellEditor::MoveTo(const RECT& rect, HFONT font, int padding) {
    const Place place{open_, rect.left, rect.top, rect.right, rect.bottom, font};
    if (!open_ || std::exchange(place_, place) == place) return;
    // A new font lays the control out again and gives it margins of its own, so it is set only when it
    // changes. A zoom may make a font of another size under the handle of the last one.
    LOGFONTW logical{};
    GetObjectW(font, sizeof logical, &logical);
    const std::pair given(font, logical.lfHeight);
    if (std::exchange(fontOf_[open_], given) != given) {
        SendMessageW(open_, WM_SETFONT, reinterpret_cast<WPARAM>(font), /*redraw=*/FALSE);
        if (HasText()) SendMessageW(open_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    }
    if (fontHeight_.first != given) {
        const WindowDC dc(parent_);
        const auto selected = SelectScoped(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        fontHeight_ = {given, metrics.tmHeight};
    }
    const int fontHeight = fontHeight_.second;
    const int width = rect.right - rect.left - 1, room = rect.bottom - rect.top - 1;
    // What the editor showed belongs to the cell it leaves, so it is drawn afresh instead of copied along.
    const auto move = [](HWND editor, int x, int y, int cx, int cy, UINT flags = 0) {
        SetWindowPos(editor, /*hWndInsertAfter=*/nullptr, x, y, cx, cy,
                     flags | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    };
    if (HasText()) {
        const int height = std::min<int>(fontHeight, room), inset = std::min(padding, width / 8);
        move(open_, rect.left + 1 + inset, rect.top + 1 + (room - height) / 2, width - 2 * inset, height);
    } else {
        constexpr int kListRows = 12;
        move(list_, rect.left + 1, rect.top + 1, width, (kListRows + 2) * fontHeight);
        move(list_, rect.left + 1, rect.top + 1 + (room - Height(ScreenRect(list_))) / 2, 0, 0, SWP_NOSIZE);
    }
}

void CellEditor::Show(const BodyCell& cell) {
    if (!open_) return;
    if (open_ == list_) {
        if (SendMessageW(list_, CB_GETCOUNT, 0, 0) == 0) {
            for (const IKitDriver::Entry& entry : cell.Entries())
                SendMessageW(list_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(entry.text).c_str()));
        }
        SendMessageW(list_, CB_SETCURSEL, cell.Selection(), 0);
        return;
    }
    const bool readOnly = StyleOf(open_) & ES_READONLY;
    if (readOnly != cell.Format().readOnly) SendMessageW(open_, EM_SETREADONLY, !readOnly, 0);
    if (WindowText(open_) != cell.Shown().text) SetWindowTextW(open_, cell.Shown().text.c_str());
    unchanged_ = WindowText(open_);
    const bool allSelected = SendMessageW(open_, EM_GETSEL, 0, 0) == MAKELONG(0, unchanged_.size());
    if (!allSelected) SendMessageW(open_, EM_SETSEL, 0, -1);
}

std::optional<std::wstring> CellEditor::ChangedText() const {
    if (!HasText()) return std::nullopt;
    std::wstring text = WindowText(open_);
    return text == unchanged_ ? std::nullopt : std::optional(std::move(text));
}

std::optional<std::wstring> CellEditor::TakeChangedText() {
    if (const HIMC context = open_ ? ImmGetContext(open_) : nullptr) {
        if (ImmGetCompositionStringW(context, GCS_COMPSTR, /*lpBuf=*/nullptr, 0) > 0)
            ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
        ImmReleaseContext(open_, context);
    }
    auto text = ChangedText();
    if (text) unchanged_ = *text;
    return text;
}

void CellEditor::PutCaretAt(POINT point) {
    if (!HasText()) return;
    const RECT client = ClientRect(open_);
    MapWindowPoints(parent_, open_, &point, 1);
    const LPARAM inside = MAKELPARAM(std::max(0L, std::min(point.x, client.right - 1)), client.bottom / 2);
    const WORD at = LOWORD(SendMessageW(open_, EM_CHARFROMPOS, 0, inside));
    SendMessageW(open_, EM_SETSEL, at, at);
}

bool CellEditor::IsDropped() const {
    return open_ && open_ == list_ && SendMessageW(list_, CB_GETDROPPEDSTATE, 0, 0);
}

void CellEditor::Drop(bool down) {
    if (open_ && open_ == list_) SendMessageW(list_, CB_SHOWDROPDOWN, down, 0);
}

int CellEditor::ListPosition() const { return SendMessageW(list_, CB_GETCURSEL, 0, 0); }

}  // namespace kit
