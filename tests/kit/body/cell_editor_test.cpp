// The editor of a text cell holds one line, however the text reaches it, in a kit window whose keys go
// through its key hook.
#include <gmock/gmock.h>

#include <cstring>
#include <functional>

#include "tests/kit/window/test_window.h"
#include "tests/support/message_boxes.h"

// After the system's own headers.
#include <imm.h>

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// Sent messages do not change the thread's key table, so a key handler that asks for Shift would
// find it up. The high bit, 0x80, marks the key as down. The act has to handle its key before it
// returns, because the key is released right after.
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
    // The size counts the terminating zero, which CF_UNICODETEXT requires.
    const size_t size = (wcslen(text) + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(memory), text, size);
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(owner));
    // Emptying also makes the window the clipboard's owner, which setting data requires.
    EmptyClipboard();
    // From here the system owns the memory, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// Each UTF-16 unit goes straight to the window procedure, past the message queue, with a repeat
// count of one.
void Send(HWND editor, UINT message, const wchar_t* characters) {
    for (const wchar_t* c = characters; *c; ++c) SendMessageW(editor, message, *c, 1);
}

// Replaces the selection, or inserts at the caret when nothing is selected.
void Replace(HWND editor, const wchar_t* text) {
    SendMessageW(editor, EM_REPLACESEL, /*canUndo=*/TRUE, reinterpret_cast<LPARAM>(text));
}

constexpr wchar_t kLines[] = L"one\r\ntwo";
// Control with a letter arrives as the letter's place in the alphabet: V is the 22nd, 0x16, and Z
// the 26th, 0x1A.
constexpr wchar_t kControlV = 0x16, kControlZ = 0x1A;

struct Road {
    const char* name;
    const char* cell;  // 003 is read-only and holds "fixed"
    // Runs with the focus in the editor, its text cleared unless read-only, and kLines on the
    // clipboard.
    std::function<void(HWND editor)> act;
    // What the editor then holds, unless the act has left the cell; leaving it stores the rest.
    const wchar_t* held;
    // The whole log in order; an empty list means that nothing may be stored.
    std::vector<std::string> stored;
    // The cell that has the focus at the very end, after the closing Tab if there is one.
    const char* focus;
};

// The test's name is made from this, so each name must be unique in its table and hold only
// letters, digits and underscores.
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
         // The first five characters are "one" and the line break, so dropping the break leaves
         // "one". Were the break dropped before the cut, "onetw" would remain.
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
         // The text is now "abonetwo"; the undo must take back the paste alone and leave the typed
         // "ab".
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
         // A plain edit control obeys EM_REPLACESEL even when it is read-only, so this road has to
         // be refused separately from the keys and the paste.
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
         // Shift turns the direction round, so the focus goes from 002 back to 001, and the text
         // is stored all the same.
         WithKeyDown(VK_SHIFT, [] { TestWindow::Press(VK_TAB); });
     },
     nullptr,
     {"store 002=ab"},
     "001"},
    {"Escape",
     "001",
     [](HWND editor) {
         Replace(editor, L"ab");
         // Escape brings back the empty stored text and stays in the cell. The Tab that follows
         // finds nothing changed and stores nothing.
         TestWindow::Press(VK_ESCAPE);
     },
     L"",
     {},
     "002"},
};

// A kit window, opened once a case has given its cells their values. The clipboard is the whole prefix's,
// so the cases run alone.
template <class Case>
class EditorSerial : public testing::TestWithParam<Case> {
protected:
    // Values, limits and read-only cells must be set before this call. Pumping first lets the
    // messages of the opening finish, so that clearing the log leaves only what the case itself
    // causes.
    void Open() {
        window.OpenForm(*host);
        ASSERT_TRUE(window.Handle());
        Pump();
        window.log.clear();
    }

    // Declared before the window, so it is destroyed after it.
    const ComPtr<TestFrame> host = MakeCom<TestFrame>();
    TestWindow window;
    MessageBoxes boxes;
};

class OneLineEditorSerial : public EditorSerial<Road> {
protected:
    void SetUp() override {
        window.values["003"] = Variant("fixed");
        window.readOnly = {"003"};
        Open();
    }
};

TEST_P(OneLineEditorSerial, EveryRoad) {
    const Road& road = GetParam();
    ASSERT_TRUE(window.Driver()->Focus(road.cell));
    const HWND editor = GetFocus();
    PutOnClipboard(editor, kLines);
    // Clearing the selection empties cells 001 and 002, while the read-only 003 keeps its "fixed".
    SendMessageW(editor, EM_SETSEL, 0, -1);
    SendMessageW(editor, WM_CLEAR, 0, 0);
    road.act(editor);
    Pump();
    // An act that should stay must leave the focus in the very same editor window. Only then does
    // Tab leave the cell, which stores its text; the other acts have already left it.
    if (road.held) {
        ASSERT_EQ(GetFocus(), editor);
        EXPECT_EQ(kit::WindowText(editor), road.held);
        TestWindow::Press(VK_TAB);
    }
    EXPECT_THAT(window.log, ElementsAreArray(road.stored));
    // Characters are dropped silently: no road may raise a message box.
    EXPECT_THAT(boxes.texts, IsEmpty());
    EXPECT_EQ(window.Driver()->FocusedName(), road.focus);
}

INSTANTIATE_TEST_SUITE_P(CellEditor, OneLineEditorSerial, testing::ValuesIn(kRoads),
                         testing::PrintToStringParamName());

// VK_BACK and the backspace character are both 8, so the key code serves as the character.
void Backspace(HWND editor) { SendMessageW(editor, WM_CHAR, VK_BACK, 1); }

// Composes the text in the editor's input method and completes it.
void Compose(HWND editor, std::wstring text) {
    const HIMC context = ImmGetContext(editor);
    ASSERT_TRUE(context);
    // The input method is opened for the composition and closed again below, so that later keys
    // arrive as plain characters.
    ImmSetOpenStatus(context, TRUE);
    // The length is in bytes: seven characters make 14.
    const DWORD bytes = text.size() * sizeof(wchar_t);
    EXPECT_TRUE(ImmSetCompositionStringW(context, SCS_SETSTR, text.data(), bytes, /*lpRead=*/nullptr, 0));
    // Lets the messages of the composition arrive before it is completed.
    Pump();
    EXPECT_TRUE(ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0));
    Pump();
    ImmSetOpenStatus(context, FALSE);
    ImmReleaseContext(editor, context);
}

// Unlike a Road, a case starts from a stored text and a selection of its own, and always ends in
// the same cell.
struct Limited {
    const char* name;
    const char* stored;  // in code page 932
    const wchar_t* clipboard;
    // Counted in characters, not bytes; equal numbers make a caret.
    DWORD from, to;  // the selection that the act starts from
    std::function<void(HWND editor)> act;
    const wchar_t* held;  // and then stored as typed, unless it is what was stored
};

void PrintTo(const Limited& road, std::ostream* out) { *out << road.name; }

void Paste(HWND editor) { SendMessageW(editor, WM_PASTE, 0, 0); }

// Cell 001 holds 10 bytes; a full-width character takes two.
const Limited kLimited[] = {
    {"KeysPastTheLimit", "", L"", 0, 0, [](HWND editor) { Send(editor, WM_CHAR, L"abcdefghijkl"); },
     L"abcdefghij"},
    {"AFullWidthKeyWithOneByteLeft", "", L"", 0, 0,
     [](HWND editor) { Send(editor, WM_CHAR, L"abcdefghiあ"); }, L"abcdefghi"},
    {"AKeyInsideAFullText", "abcdefghij", L"", 2, 2, [](HWND editor) { Send(editor, WM_CHAR, L"x"); },
     L"abcdefghij"},
    {"AKeyOverASelection", "abcdefghij", L"", 0, 2, [](HWND editor) { Send(editor, WM_CHAR, L"あい"); },
     L"あcdefghij"},
    {"PasteCutAtAWholeCharacter", "a", L"あいうえおか", 1, 1, Paste, L"aあいうえ"},
    {"PasteBetweenCharacters", "ab", L"123456789", 1, 1,
     [](HWND editor) { SendMessageW(editor, WM_CHAR, kControlV, 1); }, L"a12345678b"},
    // Cut after the caret's place, not where the text it joins could as well have been taken for it.
    {"PasteOfWhatTheTextHolds", "aaaaaaaaa", L"ab", 0, 0, Paste, L"aaaaaaaaaa"},
    {"PasteWithLineBreaks", "", L"abc\r\ndefghijk", 0, 0, Paste, L"abcdefghij"},
    {"UndoOfACutPaste", "ab", L"123456789", 2, 2,
     [](HWND editor) {
         // The paste is cut to eight digits after "ab", and one undo removes them all. The text is
         // then what was stored, so nothing is stored again.
         Paste(editor);
         SendMessageW(editor, WM_CHAR, kControlZ, 1);
     },
     L"ab"},
    {"InputMethodCharacters", "", L"", 0, 0,
     [](HWND editor) { Send(editor, WM_IME_CHAR, L"東京都千代田区"); }, L"東京都千代"},
    {"InputMethodResult", "abcd", L"", 4, 4, [](HWND editor) { Replace(editor, L"東京都千代田区"); },
     L"abcd東京都"},
    {"InputMethodComposition", "abcd", L"", 4, 4, [](HWND editor) { Compose(editor, L"東京都千代田区"); },
     L"abcd東京都"},
    // Until it fits, it may lose characters but take none.
    {"ATextStoredLongerIsShownWholeAndShortened", "abcdefghijkl", L"", 12, 12,
     [](HWND editor) {
         // Twelve bytes become eleven, so x is refused; the next Backspace leaves "abcdefghij",
         // ten bytes, so y is refused as well. With "a" selected, z takes its place and the length
         // stays ten.
         Backspace(editor);
         Send(editor, WM_CHAR, L"x");
         Backspace(editor);
         Send(editor, WM_CHAR, L"y");
         SendMessageW(editor, EM_SETSEL, 0, 1);
         Send(editor, WM_CHAR, L"z");
     },
     L"zbcdefghij"},
};

class LimitedEditorSerial : public EditorSerial<Limited> {
protected:
    void SetUp() override {
        window.values["001"] = Variant(GetParam().stored);
        window.textLimits["001"] = 10;
        Open();
    }
};

// A cell takes no more bytes than its limit, however the text reaches it, and what does fit is stored
// without a word.
TEST_P(LimitedEditorSerial, TakesWhatTheCellHolds) {
    const Limited& road = GetParam();
    ASSERT_TRUE(window.Driver()->Focus("001"));
    const HWND editor = GetFocus();
    // Cases that do not paste put an empty text there, so nothing is left over from an earlier
    // case.
    PutOnClipboard(editor, road.clipboard);
    SendMessageW(editor, EM_SETSEL, road.from, road.to);
    road.act(editor);
    Pump();
    ASSERT_EQ(GetFocus(), editor);
    EXPECT_EQ(kit::WindowText(editor), road.held);
    TestWindow::Press(VK_TAB);
    // Leaving a cell whose text is as stored must log nothing, as for a key refused by a full
    // text.
    const bool changed = road.held != ToWide(road.stored);
    EXPECT_THAT(window.log, ElementsAreArray(changed ? std::vector{"store 001=" + ToAnsi(road.held)}
                                                     : std::vector<std::string>()));
    EXPECT_THAT(boxes.texts, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(CellEditor, LimitedEditorSerial, testing::ValuesIn(kLimited),
                         testing::PrintToStringParamName());

}  // namespace
