// The editor of a text cell holds one line, however the text reaches it, in a kit window whose keys go
// through its key hook.
#include <gmock/gmock.h>

#include <cstring>
#include <functional>

#include "tests/kit/window/test_window.h"
#include "tests/support/message_boxes.h"

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

void WithKeyDown(int key, const std::function<void()>& act) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[key] = 0x80;
    SetKeyboardState(keys);
    act();
    keys[key] = 0;
    SetKeyboardState(keys);
}

void PutOnClipboard(HWND owner, const wchar_t* text) {
    const size_t size = (wcslen(text) + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(memory), text, size);
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

void Send(HWND editor, UINT message, const wchar_t* characters) {
    for (const wchar_t* c = characters; *c; ++c) SendMessageW(editor, message, *c, 1);
}

void Replace(HWND editor, const wchar_t* text) {
    SendMessageW(editor, EM_REPLACESEL, /*canUndo=*/TRUE, reinterpret_cast<LPARAM>(text));
}

constexpr wchar_t kLines[] = L"one\r\ntwo";
constexpr wchar_t kControlV = 0x16, kControlZ = 0x1A;

struct Road {
    const char* name;
    const char* cell;  // 003 is read-only and holds "fixed"
    std::function<void(HWND editor)> act;
    // What the editor then holds, unless the act has left the cell; leaving it stores the rest.
    const wchar_t* held;
    std::vector<std::string> stored;
    const char* focus;
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

const Road kRoads[] = {
    {"Typing",
     "001",
     [](HWND editor) { Send(editor, WM_CHAR, L"a\r\n\tb"); },
     L"ab",
     {"store 001=ab"},
     "002"},
    {"Paste",
     "001",
     [](HWND editor) { SendMessageW(editor, WM_PASTE, 0, 0); },
     L"onetwo",
     {"store 001=onetwo"},
     "002"},
    {"ControlV",
     "001",
     [](HWND editor) { SendMessageW(editor, WM_CHAR, kControlV, 1); },
     L"onetwo",
     {"store 001=onetwo"},
     "002"},
    {"ShiftInsert",
     "001",
     [](HWND) { WithKeyDown(VK_SHIFT, [] { TestWindow::Press(VK_INSERT); }); },
     L"onetwo",
     {"store 001=onetwo"},
     "002"},
    {"InputMethodCharacters",
     "001",
     [](HWND editor) { Send(editor, WM_IME_CHAR, kLines); },
     L"onetwo",
     {"store 001=onetwo"},
     "002"},
    {"InputMethodResult",
     "001",
     [](HWND editor) { Replace(editor, kLines); },
     L"onetwo",
     {"store 001=onetwo"},
     "002"},
    {"PasteWithinTheLimit",
     "001",
     [](HWND editor) {
         SendMessageW(editor, EM_LIMITTEXT, 5, 0);
         SendMessageW(editor, WM_PASTE, 0, 0);
     },
     L"one",
     {"store 001=one"},
     "002"},
    {"UndoOfAPaste",
     "002",
     [](HWND editor) {
         Send(editor, WM_CHAR, L"ab");
         SendMessageW(editor, WM_CHAR, kControlV, 1);
         SendMessageW(editor, WM_CHAR, kControlZ, 1);
     },
     L"ab",
     {"store 002=ab"},
     "003"},
    {"ReadOnly",
     "003",
     [](HWND editor) {
         SendMessageW(editor, WM_PASTE, 0, 0);
         SendMessageW(editor, WM_CHAR, kControlV, 1);
         WithKeyDown(VK_SHIFT, [] { TestWindow::Press(VK_INSERT); });
         Send(editor, WM_CHAR, L"a\tb");
         Send(editor, WM_IME_CHAR, L"ime");
         Replace(editor, kLines);
     },
     L"fixed",
     {},
     "Edition"},
    {"Enter",
     "001",
     [](HWND editor) {
         Replace(editor, L"ab");
         TestWindow::Press(VK_RETURN);
     },
     nullptr,
     {"store 001=ab"},
     "002"},
    {"Tab",
     "001",
     [](HWND editor) {
         Replace(editor, L"ab");
         TestWindow::Press(VK_TAB);
     },
     nullptr,
     {"store 001=ab"},
     "002"},
    {"ShiftTab",
     "002",
     [](HWND editor) {
         Replace(editor, L"ab");
         WithKeyDown(VK_SHIFT, [] { TestWindow::Press(VK_TAB); });
     },
     nullptr,
     {"store 002=ab"},
     "001"},
    {"Escape",
     "001",
     [](HWND editor) {
         Replace(editor, L"ab");
         TestWindow::Press(VK_ESCAPE);
     },
     L"",
     {},
     "002"},
};

// The clipboard is the whole prefix's, so the cases run alone.
class OneLineEditorSerial : public testing::TestWithParam<Road> {
protected:
    void SetUp() override {
        window.values["003"] = Variant("fixed");
        window.readOnly = {"003"};
        window.OpenForm(*host);
        ASSERT_TRUE(window.Handle());
        Pump();
        window.log.clear();
    }

    const ComPtr<TestFrame> host = MakeCom<TestFrame>();
    TestWindow window;
    MessageBoxes boxes;
};

TEST_P(OneLineEditorSerial, EveryRoad) {
    const Road& road = GetParam();
    ASSERT_TRUE(window.Driver()->Focus(road.cell));
    const HWND editor = GetFocus();
    PutOnClipboard(editor, kLines);
    SendMessageW(editor, EM_SETSEL, 0, -1);
    SendMessageW(editor, WM_CLEAR, 0, 0);
    road.act(editor);
    Pump();
    if (road.held) {
        ASSERT_EQ(GetFocus(), editor);
        EXPECT_EQ(kit::WindowText(editor), road.held);
        TestWindow::Press(VK_TAB);
    }
    EXPECT_THAT(window.log, ElementsAreArray(road.stored));
    EXPECT_THAT(boxes.texts, IsEmpty());
    EXPECT_EQ(window.Driver()->FocusedName(), road.focus);
}

INSTANTIATE_TEST_SUITE_P(CellEditor, OneLineEditorSerial, testing::ValuesIn(kRoads),
                         testing::PrintToStringParamName());

}  // namespace
