#include <cstdlib>

#include "tests/kit/body/form_body.h"

namespace kit {
namespace {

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

}  // namespace
}  // namespace kit
