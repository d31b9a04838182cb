#include "host/kit/body/form_layout_control.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string_view>

#include "base/bstr.h"
#include "base/handles.h"
#include "base/module.h"
#include "base/variant.h"
#include "host/kit/subclass.h"
#include "suite/commands.h"
#include "tests/support/message_boxes.h"
#include "tests/support/pictures.h"

namespace kit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Answers as the add-in does: "002" is an amount, "004" is disabled, and the list's codes are 10 and 20.
class FormBody : public testing::Test, protected ControlSite {
protected:
    void SetUp() override {
        window_ = control_->Create(*this, frame_.get(), {"TestBody", {"TestOrder"}, 1, 0, ModuleInstance()});
        ASSERT_TRUE(window_);
        MoveWindow(window_, 0, 0, 401, 76, TRUE);
        control_->Reload("TestBody");
    }
    void TearDown() override { frame_.reset(); }

    int RaiseEvent(const std::string& name, int eventCode, void*) override {
        Variant pending;
        cells_->FindCell(name)->GetCurrentValue(&pending);
        calls_.push_back((eventCode == Event::Click ? "click " : "changed ") + name + "=" + pending.ToText());
        return 1;
    }

    bool LoadValue(const std::string& name, bool wantPosition, VARIANT* value, INPKitCell* cell) override {
        ++loads_;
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
        if (name == "list" && wantPosition) shown = Variant(shown.ToInt() == 20 ? 1 : 0);
        if (name == "mark" && !shown.IsEmpty()) {
            cell->SetValueType(CellValueType::Mark);
            shown = Variant(shown.ToInt() ? 1 : 12);
        }
        shown.CopyTo(value);
        return true;
    }

    bool StoreValue(const std::string& name, VARIANT* value, const std::string&, int) override {
        values_[name] = Variant(*value);
        if (const auto list = cells_->FindCell(name).As<INPKitComboBox>()) {
            int position = -1, code = 0;
            list->GetCurSel(&position);
            list->GetItemData(position, &code);
            values_[name] = Variant(code);
        }
        calls_.push_back("store " + name + "=" + values_[name].ToText());
        return true;
    }

    void FocusArrived(const std::string& name) override {
        const auto list = cells_->FindCell(name).As<INPKitComboBox>();
        if (!list) return;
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

    static void Pump() {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    }

    std::map<std::string, Variant> values_{{"001", Variant("old")},
                                           {"002", Variant(1000.0)},
                                           {"003", {}},
                                           {"004", {}},
                                           {"list", {}},
                                           {"mark", {}}};
    std::string caption_ = "見出し";
    std::vector<std::string> calls_;
    int loads_ = 0;
    SIZE size_{};
    MessageBoxes boxes_;
    ComPtr<IHostedControl> control_ = CreateFormLayoutControl();
    ComPtr<ICellContainer> cells_ = control_.As<ICellContainer>();
    UniqueWindow frame_{CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 200, nullptr,
                                        nullptr, nullptr, nullptr)};
    HWND window_ = nullptr;
};

TEST_F(FormBody, TabFollowsTheOrderSkipsWhatTakesNoInputAndStoresNothing) {
    control_.As<INPKitCellState>()->DeactivateCell(Bstr("001"));
    ASSERT_TRUE(cells_->FocusEnd(/*first=*/true));
    std::vector<std::string> visited;
    while (calls_.empty() && visited.size() < 10) {
        visited.push_back(cells_->CurrentCell());
        control_->HandleKey(VK_TAB, /*shift=*/false);
    }
    EXPECT_THAT(visited, ElementsAre("002", "003", "list", "mark", "button"));
    EXPECT_THAT(calls_, ElementsAre("leave"));

    control_->HandleKey(VK_RETURN, /*shift=*/true);
    EXPECT_EQ(cells_->CurrentCell(), "mark");
    control_->HandleKey(VK_UP, /*shift=*/false);
    EXPECT_EQ(cells_->CurrentCell(), "003");
}

TEST_F(FormBody, StoresAnEditHoweverTheCellIsLeft) {
    Type("002", L"１２３４５");
    control_->HandleKey(VK_RETURN, /*shift=*/false);
    EXPECT_EQ(values_["002"].vt, VT_R8);
    EXPECT_EQ(TextOf("002"), "12,345");
    Type("001", L"a");
    SetFocus(frame_.get());
    Type("001", L"b");
    EXPECT_TRUE(control_->EndEdit());
    Type("003", L"c");
    Click("button");
    Type("001", L"d");
    control_.As<INPKitCellState>()->DeactivateCell(Bstr("001"));
    EXPECT_THAT(calls_, ElementsAre("store 002=12345", "store 001=a", "store 001=b", "store 003=c",
                                    "click button=", "store 001=d"));
}

TEST_F(FormBody, EscapeDropsAnEditButAReloadDoesNot) {
    Type("001", L"dropped");
    EXPECT_TRUE(control_->HandleKey(VK_ESCAPE, /*shift=*/false));
    control_->EndEdit();
    Type("003", L"kept");
    control_->Reload("TestBody");
    control_->EndEdit();
    EXPECT_THAT(calls_, ElementsAre("store 003=kept"));
}

TEST_F(FormBody, RefusesBadInputOnceAndKeepsTheOldValue) {
    Type("002", L"abc");
    control_->HandleKey(VK_TAB, /*shift=*/false);
    EXPECT_EQ(cells_->CurrentCell(), "002");
    Type("002", L"1.5");
    SetFocus(frame_.get());
    Pump();
    EXPECT_THAT(boxes_.texts, ElementsAre(HasSubstr("数値"), HasSubstr("整数")));
    EXPECT_THAT(calls_, IsEmpty());
    EXPECT_EQ(TextOf("002"), "1,000");
}

struct CaretCase {
    const char* name;
    void (*act)(HWND editor);
    // The selection afterwards.
    DWORD start, end;
};

void PrintTo(const CaretCase& row, std::ostream* out) { *out << row.name; }

void PressKey(HWND editor, int key, bool shift = false) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    SendMessageW(editor, WM_KEYDOWN, key, 1);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

// Longer than any cell, and longer than a line of the editor.
const std::wstring kLongText = std::wstring(150, L'x') + L" " + std::wstring(150, L'y');

const CaretCase kCaretCases[] = {
    {"HomeOfTheWholeText", [](HWND editor) { PressKey(editor, VK_HOME); }, 0, 0},
    {"ShiftEndSelectsToTheEnd",
     [](HWND editor) {
         SendMessageW(editor, EM_SETSEL, 0, 0);
         PressKey(editor, VK_END, /*shift=*/true);
     },
     0, 301},
    {"PageDownMovesNothing",
     [](HWND editor) {
         SendMessageW(editor, EM_SETSEL, 0, 0);
         PressKey(editor, VK_NEXT);
     },
     0, 0},
};

class Caret : public FormBody, public testing::WithParamInterface<CaretCase> {};

// However long, a text cell holds one line, and its keys work on all of it.
TEST_P(Caret, TextCellEditor) {
    Type("001", kLongText.c_str());
    const HWND editor = GetFocus();
    GetParam().act(editor);
    DWORD start = 0, end = 0;
    SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, GetParam().start);
    EXPECT_EQ(end, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(FormBody, Caret, testing::ValuesIn(kCaretCases), testing::PrintToStringParamName());

// Whether the character stands where it can be seen in the body, inside the editor and whatever holds it.
bool Shows(HWND editor, int index) {
    const LRESULT at = SendMessageW(editor, EM_POSFROMCHAR, index, 0);
    POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    MapWindowPoints(editor, /*hWndTo=*/nullptr, &point, 1);
    for (HWND window = editor; window && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD);
         window = GetParent(window)) {
        RECT rect{};
        GetWindowRect(window, &rect);
        if (!PtInRect(&rect, point)) return false;
    }
    return true;
}

int CountShown(HWND editor) {
    int shown = 0;
    for (int index = 0; index < GetWindowTextLengthW(editor); ++index) shown += Shows(editor, index);
    return shown;
}

// A text wider than its cell scrolls sideways as in a one-line editor: its end shows with as much before
// it as fits, and Home shows its start.
TEST_F(FormBody, ALongTextShowsAroundTheCaret) {
    Type("001", std::wstring(300, L'x').c_str());
    PressKey(GetFocus(), VK_HOME);
    const int fitting = CountShown(GetFocus());
    // Were it to wrap where the cell ends, its last piece would be two characters.
    const std::wstring text(4 * fitting + 2, L'x');
    const int last = text.size() - 1;
    for (const std::string arrival : {"typed", "entered again"}) {
        if (arrival == "typed") {
            Type("001", text.c_str());
        } else {
            ASSERT_TRUE(cells_->FocusCell("002"));
            ASSERT_TRUE(cells_->FocusCell("001"));
        }
        const HWND editor = GetFocus();
        EXPECT_TRUE(Shows(editor, last)) << arrival;
        EXPECT_GE(CountShown(editor), fitting - 1) << arrival;
        EXPECT_FALSE(Shows(editor, 0)) << arrival;
        PressKey(editor, VK_HOME);
        EXPECT_TRUE(Shows(editor, 0)) << arrival;
        EXPECT_FALSE(Shows(editor, last)) << arrival;
    }
}

// Which pixels of the cell's inside are dark, as the screen shows them.
std::vector<bool> DarkPixels(HWND body, RECT cell) {
    InflateRect(&cell, -2, -2);
    RedrawWindow(GetAncestor(body, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The window's own device context would leave out the editor.
    const HDC screen = GetDCEx(body, nullptr, DCX_CACHE);
    const std::vector<DWORD> pixels = PixelsOf(screen, cell);
    ReleaseDC(body, screen);
    std::vector<bool> dark;
    for (const DWORD pixel : pixels) {
        dark.push_back((pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF) < 3 * 128);
    }
    return dark;
}

// The editor shows its text in the very pixels in which the cell painted it, also when the cell has
// made a long text smaller to fit.
TEST_F(FormBody, TheEditorShowsTheTextAsTheCellPaintedIt) {
    const struct {
        const char* cell;
        Variant value;
    } cases[] = {
        {"001", Variant("セキビル")},
        {"001", Variant("トウキョウトチヨダクカ")},
        {"002", Variant(1234.0)},
    };
    for (const auto& [cell, value] : cases) {
        values_[cell] = value;
        control_->Reload(cell);
        ASSERT_TRUE(cells_->FocusCell("003"));
        RECT rect;
        ASSERT_TRUE(cells_->CellRect(cell, &rect));
        const std::vector<bool> painted = DarkPixels(window_, rect);
        ASSERT_TRUE(cells_->FocusCell(cell));
        const HWND editor = GetFocus();
        SendMessageW(editor, EM_SETSEL, 0, 0);
        HideCaret(editor);
        EXPECT_EQ(DarkPixels(window_, rect), painted) << value.ToText();
        EXPECT_TRUE(std::ranges::find(painted, true) != painted.end()) << value.ToText();
    }
}

void TypeKeys(HWND editor, std::wstring_view keys) {
    for (const wchar_t key : keys) SendMessageW(editor, WM_CHAR, key, 1);
}

void TypeOver(HWND editor, std::wstring_view keys) {
    SendMessageW(editor, EM_SETSEL, 0, -1);
    SendMessageW(editor, WM_CLEAR, 0, 0);
    TypeKeys(editor, keys);
}

// What can be seen of a window within those that hold it, in screen coordinates.
RECT VisiblePart(HWND window) {
    RECT visible{};
    GetWindowRect(window, &visible);
    for (HWND outer = GetParent(window); outer; outer = GetParent(outer)) {
        RECT rect{};
        GetWindowRect(outer, &rect);
        IntersectRect(&visible, &visible, &rect);
    }
    return visible;
}

bool ShowsTheWholeCaret(HWND editor) {
    GUITHREADINFO info{.cbSize = sizeof info};
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &info) || info.hwndCaret != editor) return false;
    RECT caret = info.rcCaret, shown{};
    MapWindowPoints(editor, /*hWndTo=*/nullptr, reinterpret_cast<POINT*>(&caret), 2);
    const RECT visible = VisiblePart(editor);
    return IntersectRect(&shown, &caret, &visible) && EqualRect(&shown, &caret);
}

// How many of the caret's pixels the screen shows: those that change as it is hidden.
int CaretPixelsShown(HWND editor) {
    const HWND body = GetParent(editor);
    RECT visible = VisiblePart(editor);
    MapWindowPoints(/*hWndFrom=*/nullptr, body, reinterpret_cast<POINT*>(&visible), 2);
    // The window's own device context would leave out the editor.
    const HDC screen = GetDCEx(body, nullptr, DCX_CACHE);
    const std::vector<DWORD> shown = PixelsOf(screen, visible);
    HideCaret(editor);
    const std::vector<DWORD> hidden = PixelsOf(screen, visible);
    ShowCaret(editor);
    ReleaseDC(body, screen);
    int changed = 0;
    for (size_t i = 0; i < shown.size(); ++i) changed += shown[i] != hidden[i];
    return changed;
}

int CaretArea(HWND editor) {
    GUITHREADINFO info{.cbSize = sizeof info};
    GetGUIThreadInfo(GetCurrentThreadId(), &info);
    return info.hwndCaret == editor
               ? (info.rcCaret.right - info.rcCaret.left) * (info.rcCaret.bottom - info.rcCaret.top)
               : -1;
}

// Whether the first character that can be seen starts at the left edge of what can be seen.
bool StartsAtAWholeCharacter(HWND editor) {
    const LONG left = VisiblePart(editor).left;
    for (int index = 0; index < GetWindowTextLengthW(editor); ++index) {
        const LRESULT at = SendMessageW(editor, EM_POSFROMCHAR, index, 0);
        POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
        MapWindowPoints(editor, /*hWndTo=*/nullptr, &point, 1);
        if (point.x >= left) return point.x == left;
    }
    return true;
}

// An amount or a date stands at the right of its cell, and its caret after the last digit must not fall
// outside the editor.
TEST_F(FormBody, EveryEditorShowsItsCaretAtEveryZoom) {
    const struct {
        const char* name;
        const char* cell;
        Variant stored;
        const wchar_t* typed;
    } cases[] = {
        {"an amount just typed", "002", Variant(1000.0), L"12345"},
        {"an empty amount", "002", Variant(), nullptr},
        {"the end of a text", "001", Variant("セキビル"), nullptr},
    };
    SetWindowPos(frame_.get(), nullptr, 0, 0, 1000, 300, SWP_NOZORDER | SWP_NOMOVE);
    MoveWindow(window_, 0, 0, 1000, 300, TRUE);
    for (const int percent : {100, 125, 150}) {
        control_->SetScale(percent, /*font=*/nullptr);
        for (const auto& [name, cell, stored, typed] : cases) {
            values_[cell] = stored;
            control_->Reload(cell);
            ASSERT_TRUE(cells_->FocusCell("003"));
            ASSERT_TRUE(cells_->FocusCell(cell));
            const HWND editor = GetFocus();
            if (typed) TypeOver(editor, typed);
            PressKey(editor, VK_END);
            EXPECT_TRUE(ShowsTheWholeCaret(editor)) << name << " at " << percent << "%";
        }
    }
}

// While the text grows, the editor makes it smaller as the cell will, so that leaving the cell changes
// nothing that can be seen.
TEST_F(FormBody, TypingShowsTheTextAtTheSizeTheCellWillPaintIt) {
    for (const wchar_t* text : {L"アイウエオカキクケコサ", L"123456789012345678"}) {
        ASSERT_TRUE(cells_->FocusCell("001"));
        const HWND editor = GetFocus();
        TypeOver(editor, text);
        PressKey(editor, VK_HOME);
        HideCaret(editor);
        RECT rect;
        ASSERT_TRUE(cells_->CellRect("001", &rect));
        const std::vector<bool> typed = DarkPixels(window_, rect);
        ASSERT_TRUE(cells_->FocusCell("003"));
        EXPECT_EQ(DarkPixels(window_, rect), typed) << ToAnsi(text);
    }
}

// A text that even the cell's size leaves wider than the cell shows whole characters from the left edge
// on, however far it has scrolled, and the caret after the last.
TEST_F(FormBody, AScrolledEditorStartsAtAWholeCharacter) {
    for (const std::wstring& text : {std::wstring(60, L'7'), std::wstring(40, L'ア')}) {
        ASSERT_TRUE(cells_->FocusCell("001"));
        const HWND editor = GetFocus();
        TypeOver(editor, L"");
        std::vector<size_t> cut, hidden;
        for (size_t length = 1; length <= text.size(); ++length) {
            TypeKeys(editor, text.substr(length - 1, 1));
            if (!StartsAtAWholeCharacter(editor)) cut.push_back(length);
            if (!ShowsTheWholeCaret(editor)) hidden.push_back(length);
        }
        EXPECT_THAT(cut, IsEmpty()) << ToAnsi(text);
        EXPECT_THAT(hidden, IsEmpty()) << ToAnsi(text);
        ASSERT_TRUE(cells_->FocusCell("003"));
    }
}

void PressControlKey(HWND editor, int key) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(editor, WM_KEYDOWN, key, 1);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
}

DWORD CaretOf(HWND editor) {
    DWORD start = 0, end = 0;
    SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return end;
}

// Where each line starts and where Ctrl and an arrow take the caret, from the end and from the start.
std::vector<DWORD> LinesAndWords(HWND editor) {
    std::vector<DWORD> found;
    for (int line = 0; line < SendMessageW(editor, EM_GETLINECOUNT, 0, 0); ++line)
        found.push_back(SendMessageW(editor, EM_LINEINDEX, line, 0));
    for (const int key : {VK_LEFT, VK_RIGHT}) {
        const int end = key == VK_LEFT ? GetWindowTextLengthW(editor) : 0;
        SendMessageW(editor, EM_SETSEL, end, end);
        for (int i = 0; i < 60; ++i) {
            PressControlKey(editor, key);
            found.push_back(CaretOf(editor));
        }
    }
    return found;
}

// A text longer than the editor's line is wrapped, and goes from word to word, as the system's own edit
// control of the same size and font does with it: over words, a run of digits longer than a line, and
// words that the system breaks between any two characters.
TEST_F(FormBody, ALongTextIsWrappedAndGoesByWordsAsInTheSystemsControl) {
    std::wstring text;
    for (int i = 0; i < 30; ++i) text += L"abcdefg ";
    for (int i = 0; i < 20; ++i) text += L"あいうえお、";
    for (int i = 0; i < 600; ++i) text += static_cast<wchar_t>(L'0' + i % 10);
    text += L" 東京都千代田区霞が関三丁目一番一号 end";
    Type("001", text.c_str());
    const HWND editor = GetFocus();
    const RECT size = ClientRect(editor);
    const UniqueWindow plain(CreateWindowExW(0, L"EDIT", text.c_str(),
                                             WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, size.right,
                                             size.bottom, GetParent(editor), nullptr, nullptr, nullptr));
    SendMessageW(plain.get(), WM_SETFONT, SendMessageW(editor, WM_GETFONT, 0, 0), FALSE);
    const LRESULT margins = SendMessageW(editor, EM_GETMARGINS, 0, 0);
    SendMessageW(plain.get(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, margins);
    SetWindowTextW(plain.get(), text.c_str());
    const std::vector<DWORD> expected = LinesAndWords(plain.get());
    ASSERT_GT(SendMessageW(plain.get(), EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(LinesAndWords(editor), expected);
}

// A cell that paints a long text on two lines shows neither around the editor, which holds one.
TEST_F(FormBody, WhileACellIsEditedOnlyTheEditorShowsItsText) {
    values_["001"] = Variant(std::string(50, 'x'));
    control_->Reload("001");
    ASSERT_TRUE(cells_->FocusCell("001"));
    const HWND editor = GetFocus();
    SendMessageW(editor, EM_SETSEL, 0, 0);
    HideCaret(editor);
    RECT cell, shown;
    ASSERT_TRUE(cells_->CellRect("001", &cell));
    // The text editor moves within a window of its own.
    GetWindowRect(GetParent(editor) == window_ ? editor : GetParent(editor), &shown);
    MapWindowPoints(/*hWndFrom=*/nullptr, window_, reinterpret_cast<POINT*>(&shown), 2);
    const std::vector<bool> dark = DarkPixels(window_, cell);
    const int width = cell.right - cell.left - 4;
    int inside = 0, outside = 0;
    for (size_t i = 0; i < dark.size(); ++i) {
        const POINT point{cell.left + 2 + LONG(i % width), cell.top + 2 + LONG(i / width)};
        (PtInRect(&shown, point) ? inside : outside) += dark[i];
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

// The editor keeps its font from cell to cell, so a zoom must reach it, though the new font may come with
// the handle of the one it replaces. Each editor shows the whole of its caret after the last character,
// also that of an amount, which stands at the right edge.
TEST_F(FormBody, TheEditorTakesEachZoomsFontAndHeightAndShowsItsWholeCaretAfterTheText) {
    values_["001"] = Variant("セキビル");
    values_["002"] = Variant(1000.0);
    // Room for the cells at every zoom.
    SetWindowPos(frame_.get(), nullptr, 0, 0, 1000, 300, SWP_NOZORDER | SWP_NOMOVE);
    MoveWindow(window_, 0, 0, 1000, 300, TRUE);
    for (const char* name : {"001", "002"}) {
        control_->Reload(name);
        ASSERT_TRUE(cells_->FocusCell(name));
        const HWND editor = GetFocus();
        const auto fontHeight = [editor] {
            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(editor, WM_GETFONT, 0, 0)), sizeof font, &font);
            return std::abs(font.lfHeight);
        };
        const auto height = [editor] {
            RECT rect{};
            GetWindowRect(editor, &rect);
            return int{rect.bottom - rect.top};
        };
        const int fullFont = fontHeight(), fullHeight = height();
        for (const int percent : {200, 100, 150, 150, 100}) {
            control_->SetScale(percent, /*font=*/nullptr);
            EXPECT_NEAR(fontHeight(), fullFont * percent / 100, 1) << name << " at " << percent;
            EXPECT_NEAR(height(), fullHeight * percent / 100, 2) << name << " at " << percent;
            PressKey(editor, VK_END);
            RedrawWindow(GetAncestor(editor, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            EXPECT_EQ(CaretPixelsShown(editor), CaretArea(editor)) << name << " at " << percent;
            cells_->FocusCell(name == std::string("001") ? "002" : "001");
            ASSERT_TRUE(cells_->FocusCell(name));
        }
    }
}

TEST_F(FormBody, PickingTheFirstEntryOfAnEmptyListCellStoresIt) {
    EXPECT_TRUE(cells_->Pick("list", 0));
    EXPECT_TRUE(cells_->Pick("list", 0));
    EXPECT_FALSE(cells_->Pick("list", 2));
    control_->HandleKey(VK_SPACE, /*shift=*/false);
    SendMessageW(GetFocus(), WM_KEYDOWN, VK_DOWN, 0);
    control_->HandleKey(VK_RETURN, /*shift=*/false);
    EXPECT_THAT(calls_, ElementsAre("store list=10", "store list=20"));
    EXPECT_EQ(TextOf("list"), "20");
}

// The closed list of the focused cell stands on the focused cell's ground, empty or not: a bar of the
// system's highlight in it would look like an entry.
TEST_F(FormBody, AFocusedListShowsNoHighlight) {
    ASSERT_TRUE(cells_->FocusCell("list"));
    const HWND list = GetFocus();
    for (const char* shown : {"", "10"}) {
        if (*shown) {
            ASSERT_TRUE(cells_->Pick("list", 0));
        }
        RedrawWindow(list, /*lprcUpdate=*/nullptr, /*hrgnUpdate=*/nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const RECT box = ClientRect(list);
        const HDC dc = GetDC(list);
        int highlighted = 0;
        for (int y = 0; y < box.bottom; ++y) {
            for (int x = 0; x < box.right; ++x)
                highlighted += GetPixel(dc, x, y) == GetSysColor(COLOR_HIGHLIGHT);
        }
        ReleaseDC(list, dc);
        EXPECT_EQ(highlighted, 0) << "showing \"" << shown << "\"";
        EXPECT_EQ(TextOf("list"), shown);
    }
}

TEST_F(FormBody, AMarkTellsOnlyOfTickingAndStoresTheIndex) {
    Click("mark");
    EXPECT_EQ(TextOf("mark"), "レ");
    control_->HandleKey(VK_SPACE, /*shift=*/false);
    EXPECT_THAT(calls_, ElementsAre("changed mark=1", "store mark=1", "store mark=0"));
    EXPECT_EQ(values_["mark"].vt, VT_I4);
    EXPECT_EQ(TextOf("mark"), "");
}

TEST_F(FormBody, LoadsNoCellMoreOftenThanAsked) {
    Pump();
    EXPECT_EQ(loads_, 8);
    control_->Reload("003");
    Pump();
    EXPECT_EQ(loads_, 9);
}

TEST_F(FormBody, AReloadReachesInactiveAndUnboundCellsAndResizes) {
    EXPECT_EQ(size_.cy, 76);
    for (const char* name : {"003", "004"}) control_.As<INPKitCellState>()->DeactivateCell(Bstr(name));
    values_["003"] = Variant("new");
    values_.erase("001");
    control_->Reload("TestBody");
    EXPECT_EQ(size_.cy, 51);
    EXPECT_EQ(TextOf("003"), "new");
    EXPECT_EQ(TextOf("001"), "");
    EXPECT_EQ(TextOf("101"), "見出し");
    EXPECT_FALSE(cells_->FocusCell("001"));

    caption_ = "一\n二\n三";
    control_->Reload("101");
    Pump();
    EXPECT_GT(size_.cy, 76);
}

// A module that is unloaded must not leave its window procedures behind in a class.
TEST_F(FormBody, ItsWindowClassesGoWithTheLastBody) {
    ASSERT_TRUE(cells_->FocusCell("001"));
    const auto registered = [](const wchar_t* name) {
        WNDCLASSW found{};
        return GetClassInfoW(ModuleInstance(), name, &found) != FALSE;
    };
    ASSERT_TRUE(registered(L"KvKitFormLayout"));
    ASSERT_TRUE(registered(L"KvKitCellText"));
    DestroyWindow(window_);
    cells_.Reset();
    control_.Reset();
    EXPECT_FALSE(registered(L"KvKitFormLayout"));
    EXPECT_FALSE(registered(L"KvKitCellText"));
}

TEST_F(FormBody, SaysWhereALayoutIsWrong) {
    EXPECT_FALSE(
        CreateFormLayoutControl()->Create(*this, frame_.get(), {"BrokenBody", {}, 2, 0, ModuleInstance()}));
    EXPECT_THAT(boxes_.texts, ElementsAre(HasSubstr("BrokenBody:2:")));
}

}  // namespace
}  // namespace kit
