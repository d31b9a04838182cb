// A form body in a frame of its own, whose site answers as the add-in does, and what its tests share.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/bstr.h"
#include "base/handles.h"
#include "base/module.h"
#include "base/variant.h"
#include "host/kit/body/form_layout_control.h"
#include "host/kit/subclass.h"
#include "suite/commands.h"
#include "tests/support/message_boxes.h"
#include "tests/support/pictures.h"

namespace kit {

// Answers as the add-in does: "002" is an amount, "004" is disabled, and the list's codes are 10 and 20.
class FormBody : public testing::Test, protected ControlSite {
protected:
    void SetUp() override {
        window_ = control_->Create(*this, frame_.get(), {"TestBody", {"TestOrder"}, 1, 0, ModuleInstance()});
        ASSERT_TRUE(window_);
        MoveWindow(window_, 0, 0, 401, 76, TRUE);
        control_->Reload("TestBody");
    }
    // Destroying the frame takes the body's window with it while the control, the values and the
    // records still exist, so a callback made on the way finds them alive.
    void TearDown() override { frame_.reset(); }

    int RaiseEvent(const std::string& name, int eventCode, void*) override {
        Variant pending;
        cells_->FindCell(name)->GetCurrentValue(&pending);
        calls_.push_back((eventCode == Event::Click ? "click " : "changed ") + name + "=" + pending.ToText());
        return 1;
    }

    bool LoadValue(const std::string& name, bool wantPosition, VARIANT* value, INPKitCell* cell) override {
        ++loads_;
        // A name without an entry in values_ is an unbound cell, which is different from an entry
        // holding an empty Variant. Only "101" gets a text then, and the answer is still false.
        if (!values_.contains(name)) {
            cell->SetMarkupMode(name == "101");
            if (name == "101") Variant("$hpos:left$" + caption_).CopyTo(value);
            return false;
        }
        Variant shown = values_[name];
        cell->SetValueType(name == "002" ? CellValueType::Number : CellValueType::Text);
        cell->SetGroupFlag(1);
        cell->SetEnabled(name != "004");
        cell->SetListId(name == "list");
        // The map keeps the entry's code, while the cell may ask for its position: 20 becomes 1,
        // and whatever else is stored becomes 0.
        if (name == "list" && wantPosition) shown = Variant(shown.ToInt() == 20 ? 1 : 0);
        // An empty mark stays an empty text. One that holds a number becomes a Mark, with 0
        // answered as 12 and any other number as 1.
        if (name == "mark" && !shown.IsEmpty()) {
            cell->SetValueType(CellValueType::Mark);
            shown = Variant(shown.ToInt() ? 1 : 12);
        }
        shown.CopyTo(value);
        return true;
    }

    bool StoreValue(const std::string& name, VARIANT* value, const std::string&, int) override {
        // This refusal leaves before values_ is touched, so the old value survives it; TheMove
        // below answers no only after the value is kept and recorded.
        if (refuses_ == Refusal::TheValue) {
            calls_.push_back("refuse " + name);
            return false;
        }
        values_[name] = Variant(*value);
        // For a list cell the value passed in is replaced by the code of the selected entry:
        // position 1 gives 20. With nothing selected GetItemData fails and the cell is stored as
        // empty.
        if (const auto list = cells_->FindCell(name).As<INPKitComboBox>()) {
            int position = -1, code = 0;
            list->GetCurSel(&position);
            values_[name] = SUCCEEDED(list->GetItemData(position, &code)) ? Variant(code) : Variant();
        }
        calls_.push_back("store " + name + "=" + values_[name].ToText());
        return refuses_ != Refusal::TheMove;
    }

    void FocusArrived(const std::string& name) override {
        const auto list = cells_->FindCell(name).As<INPKitComboBox>();
        if (!list) return;
        // Without clearing, a further arrival would add the two entries again. Their order gives
        // 10 position 0 and 20 position 1, which LoadValue counts on.
        list->Clear();
        for (const int code : {10, 20}) {
            int position = -1;
            list->AddItem(Bstr(std::to_string(code)), &position);
            list->SetItemData(position, code);
        }
    }

    void MoveFocusOn(HWND, bool) override { calls_.push_back("leave"); }
    void ScrollIntoView(HWND, const RECT&) override {}
    void ShowContextMenu(const std::string&, POINT) override {}
    void SizeChanged() override { control_->PreferredSize(&size_); }

    // Replaces only the editor's selection, so the old value goes just when focusing the cell
    // selects it all, as the tests expect: "a" typed over "old" is stored as "a".
    void Type(const std::string& name, const wchar_t* text) {
        ASSERT_TRUE(cells_->FocusCell(name));
        SendMessageW(GetFocus(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    }

    void Click(const std::string& name) {
        RECT rect;
        ASSERT_TRUE(cells_->CellRect(name, &rect));
        SendMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.left + 5, rect.top + 5));
    }

    std::string TextOf(const std::string& name) {
        const auto cells = cells_->Cells();
        return std::ranges::find(cells, name, &CellText::name)->text;
    }

    // Handles what is already queued and returns without waiting for more, so that posted work has
    // run before a test looks.
    static void Pump() {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    }

    std::map<std::string, Variant> values_{{"001", Variant("old")},
                                           {"002", Variant(1000.0)},
                                           {"003", {}},
                                           {"004", {}},
                                           {"list", {}},
                                           {"mark", {}}};
    // The add-in answers no for a value that it does not keep, or for the move once it has kept the value.
    enum class Refusal { None, TheValue, TheMove } refuses_ = Refusal::None;
    std::string caption_ = "見出し";
    std::vector<std::string> calls_;
    int loads_ = 0;
    SIZE size_{};
    MessageBoxes boxes_;
    ComPtr<IHostedControl> control_ = CreateFormLayoutControl();
    // Queried from control_, so it must be declared after it; it also holds a second reference to
    // the control.
    ComPtr<ICellContainer> cells_ = control_.As<ICellContainer>();
    UniqueWindow frame_{CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 200, nullptr,
                                        nullptr, nullptr, nullptr)};
    HWND window_ = nullptr;
};

inline void PressKey(HWND editor, int key, bool shift = false) {
    BYTE keys[256];
    GetKeyboardState(keys);
    // A sent key does not change the keyboard state, so Shift is put in the thread's table by
    // hand: 0x80 is the bit for a key held down. It is cleared afterwards, or later keys would
    // count as shifted.
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    SendMessageW(editor, WM_KEYDOWN, key, 1);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

// Which pixels of the cell's inside are dark, as the screen shows them.
inline std::vector<bool> DarkPixels(HWND body, RECT cell) {
    InflateRect(&cell, -2, -2);
    RedrawWindow(GetAncestor(body, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The window's own device context would leave out the editor.
    const HDC screen = GetDCEx(body, nullptr, DCX_CACHE);
    const std::vector<DWORD> pixels = PixelsOf(screen, cell);
    ReleaseDC(body, screen);
    std::vector<bool> dark;
    for (const DWORD pixel : pixels) {
        // Dark means that the three channels add up to less than 384: a grey of 127 each gives 381
        // and counts, one of 128 does not.
        dark.push_back((pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF) < 3 * 128);
    }
    return dark;
}

inline void TypeKeys(HWND editor, std::wstring_view keys) {
    for (const wchar_t key : keys) SendMessageW(editor, WM_CHAR, key, 1);
}

inline void TypeOver(HWND editor, std::wstring_view keys) {
    SendMessageW(editor, EM_SETSEL, 0, -1);
    SendMessageW(editor, WM_CLEAR, 0, 0);
    TypeKeys(editor, keys);
}

// What can be seen of a window within those that hold it, in screen coordinates.
inline RECT VisiblePart(HWND window) {
    RECT visible{};
    GetWindowRect(window, &visible);
    for (HWND outer = GetParent(window); outer; outer = GetParent(outer)) {
        RECT rect{};
        GetWindowRect(outer, &rect);
        IntersectRect(&visible, &visible, &rect);
    }
    return visible;
}

inline bool ShowsTheWholeCaret(HWND editor) {
    GUITHREADINFO info{.cbSize = sizeof info};
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &info) || info.hwndCaret != editor) return false;
    RECT caret = info.rcCaret, shown{};
    MapWindowPoints(editor, /*hWndTo=*/nullptr, reinterpret_cast<POINT*>(&caret), 2);
    const RECT visible = VisiblePart(editor);
    // A caret cut off at an edge gives a smaller intersection and fails, as does one wholly
    // hidden.
    return IntersectRect(&shown, &caret, &visible) && EqualRect(&shown, &caret);
}

}  // namespace kit
