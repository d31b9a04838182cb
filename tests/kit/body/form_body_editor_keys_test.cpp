#include <string>

#include "tests/kit/body/form_body.h"

namespace kit {
namespace {

using testing::IsEmpty;

struct CaretCase {
    const char* name;
    void (*act)(HWND editor);
    // The selection afterwards.
    DWORD start, end;
};

void PrintTo(const CaretCase& row, std::ostream* out) { *out << row.name; }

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

}  // namespace
}  // namespace kit
