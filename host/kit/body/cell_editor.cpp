#include "host/kit/body/cell_editor.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "base/bstr.h"
#include "base/handles.h"
#include "base/module.h"
#include "host/kit/subclass.h"

namespace kit {
namespace {

// A line of the text editor holds this many full-width characters: more than any cell keeps, and few
// enough that laying out the line of a key costs the same however long the text grows.
constexpr int kLineCharacters = 128;
// A stored text longer than this is far more than any item holds. The text editor would take a time
// that grows with the square of its length to lay it out, since it measures the rest of the text for
// every line; a one-line edit control takes it in a time that grows with its length, and as much again
// at each key.
constexpr size_t kMostWrapped = 4096;
constexpr wchar_t kLineBreaksAndTabs[] = L"\r\n\t";
constexpr wchar_t kViewClass[] = L"KvKitCellText";

bool IsLineBreakOrTab(wchar_t c) {
    return std::wstring_view(kLineBreaksAndTabs).find(c) != std::wstring_view::npos;
}

bool HasLineBreakOrTab(std::wstring_view text) { return text.find_first_of(kLineBreaksAndTabs) != text.npos; }

// A cell's limit counts the bytes of its text in the code page that the add-in and the store keep it in.
int BytesOf(std::wstring_view text) {
    return text.empty()
               ? 0
               : WideCharToMultiByte(kJapaneseCodePage, 0, text.data(), static_cast<int>(text.size()),
                                     /*lpMultiByteStr=*/nullptr, 0, /*lpDefaultChar=*/nullptr,
                                     /*lpUsedDefaultChar=*/nullptr);
}

// How many of the first characters of a text take no more than that many bytes, in whole characters.
size_t FittingLength(std::wstring_view text, int bytes) {
    size_t end = 0;
    while (end < text.size()) {
        const bool pair =
            IS_HIGH_SURROGATE(text[end]) && end + 1 < text.size() && IS_LOW_SURROGATE(text[end + 1]);
        const size_t next = end + (pair ? 2 : 1);
        bytes -= BytesOf(text.substr(end, next - end));
        if (bytes < 0) break;
        end = next;
    }
    return end;
}

// An edit control draws its caret after the last character, beyond the room that the text takes, and
// each editor leaves that much more room at its right.
int CaretWidth() {
    DWORD width = 1;
    SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &width, 0);
    return std::max<int>(width, 1);
}

// The text editor is a multi-line edit control that wraps, though a cell holds one line: a one-line
// edit control lays out and shapes its whole text again at every key, which makes typing a long text
// take the square of its length, while this one lays out only the line that changes. Its lines are much
// wider than a cell, and a view of the cell's size shows the part of the caret's line around the caret,
// as a one-line control scrolls sideways. Home and End go to either end of the whole text and the page
// keys do nothing.
LRESULT OneLineMessage(HWND window, WNDPROC own, UINT message, WPARAM wParam, LPARAM lParam) {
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
    return CallWindowProcW(own, window, message, wParam, lParam);
}

// Where a change replaced a part of the text before it, and what it put in its place in the text after it.
struct Change {
    size_t start;
    size_t replacedEnd;  // in the text before
    size_t end;          // in the text after
};

// A change leaves the caret after what it put in, and what follows the caret as it was, which tells where
// it was made also when it put in what the text already held. Where that is not so, what the change left
// alike at either end tells.
Change ChangeBetween(std::wstring_view before, std::wstring_view after, size_t caret) {
    const size_t end = std::min(caret, after.size()), following = after.size() - end;
    if (following <= before.size() && before.ends_with(after.substr(end))) {
        const std::wstring_view head = before.substr(0, before.size() - following);
        const size_t start = std::ranges::mismatch(head, after.substr(0, end)).in1 - head.begin();
        return {start, head.size(), end};
    }
    const size_t start = std::ranges::mismatch(before, after).in1 - before.begin();
    const size_t most = std::min(before.size(), after.size()) - start;
    const size_t kept =
        std::ranges::mismatch(before.rbegin(), before.rbegin() + most, after.rbegin(), after.rbegin() + most)
            .in1 -
        before.rbegin();
    return {start, before.size() - kept, after.size() - kept};
}

// After these the view follows the caret.
bool MayMoveCaret(UINT message, WPARAM wParam) {
    constexpr UINT kMessages[] = {WM_KEYDOWN,     WM_CHAR,     WM_IME_CHAR, WM_IME_COMPOSITION,
                                  WM_LBUTTONDOWN, WM_SETFOCUS, WM_SETTEXT,  EM_SETSEL,
                                  EM_REPLACESEL,  WM_PASTE,    WM_CUT,      WM_CLEAR,
                                  WM_UNDO,        EM_UNDO};
    return std::ranges::find(kMessages, message) != std::end(kMessages) ||
           (message == WM_MOUSEMOVE && (wParam & MK_LBUTTON));
}

int ScrolledBy(HWND editor) {
    POINT origin{};
    MapWindowPoints(editor, GetParent(editor), &origin, 1);
    return -origin.x;
}

void ScrollTo(HWND editor, int scrolled) {
    if (ScrolledBy(editor) != scrolled)
        SetWindowPos(editor, /*hWndInsertAfter=*/nullptr, -scrolled, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Where on the caret's line a character starts, the first from x on or the last up to x.
int CharacterStart(HWND editor, POINT caret, int x, bool fromX) {
    if (x <= 0) return 0;
    const auto startOf = [editor, caret](int index) {
        const LRESULT at = SendMessageW(editor, EM_POSFROMCHAR, index, 0);
        // The end of the text has no position, and the caret stands there.
        return at == -1 ? caret.x : static_cast<short>(LOWORD(at));
    };
    const int index = LOWORD(SendMessageW(editor, EM_CHARFROMPOS, 0, MAKELPARAM(x, caret.y + 1)));
    const int start = startOf(index);
    if (fromX && start < x) return std::min<int>(startOf(index + 1), caret.x);
    if (!fromX && start > x) return index > 0 ? startOf(index - 1) : 0;
    return start;
}

// Moves the text editor within its view so that the caret can be seen, with some text before it when it
// goes back, and a whole character at the left edge. The caret after a text that fills the cell exactly
// stands in the room left for it, so that the text stays where the cell painted it; a caret at the end
// of the text has as much before it as fits.
void FollowCaret(HWND editor) {
    POINT caret;
    if (GetFocus() != editor || !GetCaretPos(&caret)) return;
    const int room = ClientRect(GetParent(editor)).right - CaretWidth(), scrolled = ScrolledBy(editor);
    DWORD end = 0;
    SendMessageW(editor, EM_GETSEL, /*wParam=*/0, reinterpret_cast<LPARAM>(&end));
    const bool shortOfTheEdge =
        scrolled > 0 && caret.x < scrolled + room && end == static_cast<DWORD>(GetWindowTextLengthW(editor));
    if (caret.x < scrolled) {
        ScrollTo(editor, CharacterStart(editor, caret, caret.x - room / 3, /*fromX=*/false));
    } else if (caret.x > scrolled + room || shortOfTheEdge) {
        ScrollTo(editor, CharacterStart(editor, caret, caret.x - room, /*fromX=*/true));
    } else if (scrolled > 0) {
        // The text may have moved under the edge, as a font of another size lays it out again.
        ScrollTo(editor, CharacterStart(editor, caret, scrolled, /*fromX=*/true));
    }
}

// The control's own procedure is kept in its user data.
LRESULT CALLBACK EditorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr WPARAM kControlA = 1;
    if (message == WM_CONTEXTMENU) return SendMessageW(GetParent(window), message, wParam, lParam);
    if (message == WM_CHAR && wParam == kControlA) return SendMessageW(window, EM_SETSEL, 0, -1);
    const auto own = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The control would join a paste to what was typed just before it, and undo both.
    if (message == WM_PASTE) CallWindowProcW(own, window, EM_EMPTYUNDOBUFFER, 0, 0);
    if (!(StyleOf(window) & ES_MULTILINE)) return CallWindowProcW(own, window, message, wParam, lParam);
    const LRESULT result = OneLineMessage(window, own, message, wParam, lParam);
    if (MayMoveCaret(message, wParam)) FollowCaret(window);
    return result;
}

// The view passes on to the body what its editor tells its parent.
LRESULT CALLBACK ViewProcedure(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CONTEXTMENU: return SendMessageW(GetParent(view), message, wParam, lParam);
        default: return DefWindowProcW(view, message, wParam, lParam);
    }
}

}  // namespace

HWND CellEditor::Make(const wchar_t* windowClass, DWORD style, HWND parent) {
    const HWND window = CreateWindowExW(0, windowClass, L"", WS_CHILD | style, 0, 0, 0, 0, parent,
                                        /*hMenu=*/nullptr, /*hInstance=*/nullptr, /*lpParam=*/nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, GetWindowLongPtrW(window, GWLP_WNDPROC));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditorProcedure));
    return window;
}

// The class must not outlive the module; while another body's editor is open this fails and does no harm.
CellEditor::~CellEditor() { UnregisterClassW(kViewClass, ModuleInstance()); }

HWND CellEditor::TextEditorFor(const BodyCell& cell) {
    if (cell.Format().type == CellValueType::Number) {
        if (!numberEdit_) numberEdit_ = Make(WC_EDITW, ES_AUTOHSCROLL | ES_RIGHT, parent_);
        return numberEdit_;
    }
    if (cell.Shown().text.size() > kMostWrapped) {
        if (!longTextEdit_) longTextEdit_ = Make(WC_EDITW, ES_AUTOHSCROLL, parent_);
        return longTextEdit_;
    }
    if (!textEdit_) {
        textView_ =
            CreateWindowExW(0, WindowClass(kViewClass, ViewProcedure), L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0,
                            0, 0, parent_, /*hMenu=*/nullptr, ModuleInstance(),
                            /*lpParam=*/nullptr);
        textEdit_ = Make(WC_EDITW, ES_MULTILINE | ES_AUTOVSCROLL | WS_VISIBLE, textView_);
    }
    return textEdit_;
}

HWND CellEditor::Open(const BodyCell& cell, const EditorPlace& place) {
    const HWND before = open_;
    const CellFormat& format = cell.Format();
    if (cell.GetRole() == BodyCell::Role::Edit) {
        const HWND edit = TextEditorFor(cell);
        // Asking the input method again for each cell costs; the editor keeps what it was last given.
        const bool takesIme = edit != numberEdit_ && !format.digitsOnly;
        if (const auto known = imeOf_.find(edit); known == imeOf_.end() || known->second != takesIme) {
            imeOf_[edit] = takesIme;
            ImmAssociateContextEx(edit, /*hIMC=*/nullptr, takesIme ? IACE_DEFAULT : 0);
        }
        open_ = edit;
    } else if (cell.GetRole() == BodyCell::Role::List && !format.readOnly) {
        if (!list_)
            list_ = Make(WC_COMBOBOXW, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL,
                         parent_);
        SendMessageW(list_, CB_RESETCONTENT, 0, 0);
        open_ = list_;
    } else {
        open_ = nullptr;
    }
    if (before && before != open_) ShowWindow(Outer(before), SW_HIDE);
    if (!open_) return parent_;
    MoveTo(place);
    {
        // The editor already stands where the text that it now takes belongs.
        const ScopeExit done([this] { opening_ = false; });
        opening_ = true;
        Show(cell);
    }
    // From cell to cell the editor stays shown, and showing it again would cost a move of its own.
    if (!(StyleOf(Outer(open_)) & WS_VISIBLE)) ShowWindow(Outer(open_), SW_SHOWNA);
    return open_;
}

void CellEditor::Close() {
    if (open_) ShowWindow(Outer(std::exchange(open_, nullptr)), SW_HIDE);
}

void CellEditor::MoveTo(const EditorPlace& place) {
    const auto& [cell, line, font] = place;
    const Place placed{open_,     cell.left, cell.top,   cell.right,  cell.bottom,
                       line.left, line.top,  line.right, line.bottom, font};
    if (!open_ || std::exchange(place_, placed) == placed) return;
    // A new font lays the control out again and gives it margins of its own, so it is set only when it
    // changes. A zoom may make a font of another size under the handle of the last one.
    LOGFONTW logical{};
    GetObjectW(font, sizeof logical, &logical);
    const std::pair given(font, logical.lfHeight);
    const bool newFont = std::exchange(fontOf_[open_], given) != given;
    if (newFont) {
        SendMessageW(open_, WM_SETFONT, reinterpret_cast<WPARAM>(font), /*redraw=*/FALSE);
        // The text editor is far wider than its view, which leaves room for the caret.
        if (HasText())
            SendMessageW(open_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                         MAKELONG(0, open_ == textEdit_ ? 0 : CaretWidth()));
    }
    // What the editor showed belongs to the cell it leaves, so it is drawn afresh instead of copied along.
    const auto move = [](HWND editor, int x, int y, int cx, int cy, UINT flags = 0) {
        SetWindowPos(editor, /*hWndInsertAfter=*/nullptr, x, y, cx, cy,
                     flags | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    };
    if (HasText()) {
        const RECT inside{cell.left + 1, cell.top + 1, cell.right, cell.bottom};
        RECT shown{};
        IntersectRect(&shown, &line, &inside);
        // The caret after the last character stands in the cell's margin.
        shown.right = std::min(shown.right + CaretWidth(), inside.right);
        const int width = shown.right - shown.left, height = shown.bottom - shown.top;
        move(Outer(open_), shown.left, shown.top, width, height);
        if (open_ != textEdit_) return;
        // Another font or width lays the text out again, and the view then follows the caret afresh.
        const int lineWidth = kLineCharacters * (line.bottom - line.top);
        if (const RECT now = ClientRect(textEdit_); newFont || now.right != lineWidth || now.bottom != height)
            move(textEdit_, 0, 0, lineWidth, height);
        FollowCaret(textEdit_);
        return;
    }
    if (fontHeight_.first != given) {
        const WindowDC dc(parent_);
        const auto selected = SelectScoped(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        fontHeight_ = {given, metrics.tmHeight};
        // The entries of a list that draws them keep the height that they were first given.
        SendMessageW(list_, CB_SETITEMHEIGHT, /*index=*/0, metrics.tmHeight);
    }
    constexpr int kListRows = 12;
    const int room = cell.bottom - cell.top - 1;
    move(list_, cell.left + 1, cell.top + 1, cell.right - cell.left - 1,
         (kListRows + 2) * fontHeight_.second);
    move(list_, cell.left + 1, cell.top + 1 + (room - Height(ScreenRect(list_))) / 2, 0, 0, SWP_NOSIZE);
}

void CellEditor::Show(const BodyCell& cell) {
    if (!open_) return;
    if (open_ == list_) {
        // The list would still go on from the entry that it no longer shows, as its keys and its open list
        // start from there; filled again, it starts from nothing as a list with no value does.
        if (cell.Selection() == BodyCell::kNoEntry && SendMessageW(list_, CB_GETCURSEL, 0, 0) != CB_ERR)
            SendMessageW(list_, CB_RESETCONTENT, 0, 0);
        if (SendMessageW(list_, CB_GETCOUNT, 0, 0) == 0) {
            for (const IKitDriver::Entry& entry : cell.Entries())
                SendMessageW(list_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(entry.text).c_str()));
        }
        SendMessageW(list_, CB_SETCURSEL, cell.Selection(), 0);
        return;
    }
    const bool readOnly = StyleOf(open_) & ES_READONLY;
    if (readOnly != cell.Format().readOnly) SendMessageW(open_, EM_SETREADONLY, !readOnly, 0);
    // A read-only editor is to keep the text that is now coming.
    unchanged_ = cell.Shown().text;
    limit_ = cell.Format().type == CellValueType::Number ? 0 : cell.Format().textLimit;
    if (WindowText(open_) != unchanged_) {
        if (open_ == textEdit_) ScrollTo(textEdit_, 0);
        SetWindowTextW(open_, unchanged_.c_str());
    }
    unchanged_ = WindowText(open_);
    const bool allSelected = SendMessageW(open_, EM_GETSEL, 0, 0) == MAKELONG(0, unchanged_.size());
    if (!allSelected) SendMessageW(open_, EM_SETSEL, 0, -1);
}

bool CellEditor::KeepOneLine() {
    if (!HasText() || mending_) return false;
    const std::wstring text = WindowText(open_);
    if (StyleOf(open_) & ES_READONLY) {
        if (text != unchanged_) SetWindowTextW(open_, unchanged_.c_str());
        return !opening_;
    }
    if (!HasLineBreakOrTab(text) && !IsOverLimit(text)) return !opening_;
    const ScopeExit done([this] { mending_ = false; });
    mending_ = true;
    if (!RedoFitting(text)) {
        if (HasLineBreakOrTab(text)) TakeOutLineBreaks(text);
        if (IsOverLimit(WindowText(open_))) CutBeforeCaret();
    }
    return !opening_;
}

// A text that is shown as it was stored is not cut, however long it is.
bool CellEditor::IsOverLimit(const std::wstring& text) const {
    return limit_ > 0 && BytesOf(text) > limit_ && text != unchanged_;
}

// The edit control undoes only its last change, which would then be the taking out. A change that would
// take the text past its limit is cut at the last whole character that fits, and the system's beep tells
// the user, as the system's control does with a limit of its own.
bool CellEditor::RedoFitting(const std::wstring& changed) {
    DWORD caret = 0;
    SendMessageW(open_, EM_GETSEL, /*wParam=*/0, reinterpret_cast<LPARAM>(&caret));
    if (!SendMessageW(open_, EM_CANUNDO, 0, 0) || !SendMessageW(open_, EM_UNDO, 0, 0)) return false;
    const std::wstring before = WindowText(open_);
    if (HasLineBreakOrTab(before)) {
        SendMessageW(open_, EM_UNDO, 0, 0);
        return false;
    }
    // What the undoing took out would otherwise come back with the next undo.
    SendMessageW(open_, EM_EMPTYUNDOBUFFER, 0, 0);
    const auto [start, replaced, end] = ChangeBetween(before, changed, caret);
    std::wstring inserted = changed.substr(start, end - start);
    std::erase_if(inserted, IsLineBreakOrTab);
    if (limit_ > 0) {
        const std::wstring_view all(before);
        const int room = limit_ - BytesOf(all.substr(0, start)) - BytesOf(all.substr(replaced));
        if (const size_t fits = FittingLength(inserted, std::max(room, 0)); fits < inserted.size()) {
            inserted.resize(fits);
            MessageBeep(MB_OK);
        }
    }
    SendMessageW(open_, EM_SETSEL, start, replaced);
    SendMessageW(open_, EM_REPLACESEL, /*canUndo=*/TRUE, reinterpret_cast<LPARAM>(inserted.c_str()));
    return true;
}

// Without an undo the change is not known, and an undo must not bring back what did not fit.
void CellEditor::CutBeforeCaret() {
    const std::wstring text = WindowText(open_);
    DWORD caret = 0;
    SendMessageW(open_, EM_GETSEL, /*wParam=*/0, reinterpret_cast<LPARAM>(&caret));
    const std::wstring_view all(text);
    const size_t end = std::min<size_t>(caret, text.size());
    const size_t fits = FittingLength(all.substr(0, end), std::max(limit_ - BytesOf(all.substr(end)), 0));
    if (fits == end) return;
    SendMessageW(open_, EM_SETSEL, fits, end);
    SendMessageW(open_, EM_REPLACESEL, /*canUndo=*/FALSE, reinterpret_cast<LPARAM>(L""));
    MessageBeep(MB_OK);
}

void CellEditor::TakeOutLineBreaks(const std::wstring& changed) {
    const size_t first = changed.find_first_of(kLineBreaksAndTabs);
    const size_t end = changed.find_last_of(kLineBreaksAndTabs) + 1;
    DWORD caret = 0;
    SendMessageW(open_, EM_GETSEL, /*wParam=*/0, reinterpret_cast<LPARAM>(&caret));
    caret -= std::count_if(changed.begin(), changed.begin() + std::min<size_t>(caret, changed.size()),
                           IsLineBreakOrTab);
    std::wstring kept = changed.substr(first, end - first);
    std::erase_if(kept, IsLineBreakOrTab);
    SendMessageW(open_, EM_SETSEL, first, end);
    SendMessageW(open_, EM_REPLACESEL, /*canUndo=*/TRUE, reinterpret_cast<LPARAM>(kept.c_str()));
    SendMessageW(open_, EM_SETSEL, caret, caret);
}

std::optional<std::wstring> CellEditor::ChangedText() const {
    if (!HasText()) return std::nullopt;
    std::wstring text = WindowText(open_);
    return text == unchanged_ ? std::nullopt : std::optional(std::move(text));
}

std::optional<std::wstring> CellEditor::FinishedText() {
    if (const HIMC context = open_ ? ImmGetContext(open_) : nullptr) {
        if (ImmGetCompositionStringW(context, GCS_COMPSTR, /*lpBuf=*/nullptr, 0) > 0)
            ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
        ImmReleaseContext(open_, context);
    }
    return ChangedText();
}

std::optional<std::wstring> CellEditor::TakeChangedText() {
    auto text = FinishedText();
    if (text) unchanged_ = *text;
    return text;
}

HWND CellEditor::SelectAll() {
    if (HasText()) SendMessageW(open_, EM_SETSEL, 0, -1);
    return open_;
}

void CellEditor::PutCaretAt(POINT point) {
    if (!HasText()) return;
    const RECT client = ClientRect(open_);
    MapWindowPoints(parent_, open_, &point, 1);
    const LPARAM inside = MAKELPARAM(std::max(0L, std::min(point.x, client.right - 1)), client.bottom / 2);
    const WORD at = LOWORD(SendMessageW(open_, EM_CHARFROMPOS, 0, inside));
    SendMessageW(open_, EM_SETSEL, at, at);
}

void CellEditor::PutCaretAtEnd() {
    if (!HasText()) return;
    const int end = GetWindowTextLengthW(open_);
    SendMessageW(open_, EM_SETSEL, end, end);
}

bool CellEditor::IsDropped() const {
    return open_ && open_ == list_ && SendMessageW(list_, CB_GETDROPPEDSTATE, 0, 0);
}

void CellEditor::Drop(bool down) {
    if (open_ && open_ == list_) SendMessageW(list_, CB_SHOWDROPDOWN, down, 0);
}

int CellEditor::ListPosition() const { return SendMessageW(list_, CB_GETCURSEL, 0, 0); }

// The closed list has asked its parent for the colours of its box, as the text editors do; the open list
// marks the entry under the pointer or the keys. Each text stands where the list would put it.
void CellEditor::DrawListEntry(const DRAWITEMSTRUCT& entry) const {
    if (entry.hwndItem != list_) return;
    const bool inBox = entry.itemState & ODS_COMBOBOXEDIT;
    if (!inBox) {
        const bool marked = entry.itemState & ODS_SELECTED;
        SetBkColor(entry.hDC, GetSysColor(marked ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        SetTextColor(entry.hDC, GetSysColor(marked ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    }
    std::wstring text;
    if (entry.itemID != static_cast<UINT>(-1)) {
        text.resize(std::max<LRESULT>(SendMessageW(list_, CB_GETLBTEXTLEN, entry.itemID, 0), 0));
        SendMessageW(list_, CB_GETLBTEXT, entry.itemID, reinterpret_cast<LPARAM>(text.data()));
    }
    ExtTextOutW(entry.hDC, entry.rcItem.left + 1, entry.rcItem.top + (inBox ? 1 : 0),
                ETO_OPAQUE | ETO_CLIPPED, &entry.rcItem, text.c_str(), text.size(), /*lpDx=*/nullptr);
}

}  // namespace kit
