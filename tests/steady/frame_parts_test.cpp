// The frame's own parts: the list of forms, the function bar, the window menu and the tool bars of a form,
// as the frame changes its size and forms open and close.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bstr.h"
#include "base/handles.h"
#include "host/app/frame/frame.h"
#include "host/app/replay/picture.h"
#include "suite/commands.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_folder.h"

namespace {

// Whatever the windows have posted, and then what they have to paint.
void Settle() {
    // PeekMessage does not wait, so the loop ends once nothing is queued and nothing is left to
    // paint.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Gives each test a frame of its own on a new company in a temporary folder. The frame is optional
// because the company must be open before it is built; if opening fails, the ASSERT in SetUp keeps
// the test body from running. Members go in reverse order: the frame first, then the company, then
// the folder.
class FrameParts : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(company->Open(ToWide(folder / "data")), "");
        frame.emplace(*company);
        Settle();
    }
    // The size is that of the whole window with its borders, not of the client area.
    void Resize(int width, int height) {
        MoveWindow(frame->Window(), 0, 0, width, height, /*bRepaint=*/TRUE);
        Settle();
    }
    HWND FormList() const { return FindWindowExA(frame->Window(), nullptr, "ListBox", nullptr); }
    // Only direct children are searched, so the tool bars of a form, which are children of the
    // form's window, are not found here.
    HWND FunctionBar() const { return FindWindowExA(frame->Window(), nullptr, TOOLBARCLASSNAMEA, nullptr); }
    // Sought by its title, not its position, since a maximized form adds items of its own to the
    // menu bar.
    HMENU WindowMenu() const {
        const HMENU bar = GetMenu(frame->Window());
        for (int item = 0; item < GetMenuItemCount(bar); ++item) {
            char text[64] = "";
            GetMenuStringA(bar, item, text, sizeof text, MF_BYPOSITION);
            if (std::string_view(text).starts_with("ウィンドウ")) return GetSubMenu(bar, item);
        }
        return nullptr;
    }
    // An entry whose text wraps onto more lines is higher, so the heights show how the list is
    // wrapped without reading its pixels.
    std::vector<int> EntryHeights() const {
        std::vector<int> heights;
        for (int entry = 0; entry < SendMessageA(FormList(), LB_GETCOUNT, 0, 0); ++entry)
            heights.push_back(SendMessageA(FormList(), LB_GETITEMHEIGHT, entry, 0));
        return heights;
    }
    // Windows sets this style while the list shows its scroll bar and clears it when the bar goes.
    bool HasScrollBar() const { return GetWindowLongA(FormList(), GWL_STYLE) & WS_VSCROLL; }
    // What the frame shows, against what it shows once all of it is painted again.
    std::string RowsThatAreNotPainted() const {
        // This picture must come before the redraw, which would paint over whatever had been left
        // out.
        const std::string shown = app::PictureOf(frame->Window());
        RedrawWindow(frame->Window(), /*lprcUpdate=*/nullptr, /*hrgnUpdate=*/nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        Settle();
        return RowsThatDiffer(shown, app::PictureOf(frame->Window()));
    }

    const TempFolder folder;
    const ComPtr<ICompany> company = CreateComObject<ICompany>(kCompanyClass);
    std::optional<app::Frame> frame;
};

TEST_F(FrameParts, TheListOfFormsIsWrappedAgainWhenItsScrollBarComesOrGoes) {
    RECT screen;
    GetClientRect(GetDesktopWindow(), &screen);
    Resize(screen.right, screen.bottom);
    ASSERT_FALSE(HasScrollBar());
    const std::vector<int> wide = EntryHeights();
    // At half the height the entries no longer fit. The scroll bar that appears takes width from
    // them, so a text may need more lines but not fewer.
    Resize(screen.right, screen.bottom / 2);
    ASSERT_TRUE(HasScrollBar());
    const std::vector<int> narrow = EntryHeights();
    ASSERT_EQ(narrow.size(), wide.size());
    bool someWrapsFurther = false;
    for (size_t entry = 0; entry < wide.size(); ++entry) {
        EXPECT_GE(narrow[entry], wide[entry]) << entry;
        someWrapsFurther |= narrow[entry] > wide[entry];
    }
    // Equal heights pass the loop above, so a list that was never wrapped again would pass too
    // without this check.
    EXPECT_TRUE(someWrapsFurther);
    Resize(screen.right, screen.bottom);
    EXPECT_EQ(EntryHeights(), wide);
}

TEST_F(FrameParts, WhatLiesUnderTheFunctionBarIsPaintedWholeWhenTheFrameIsMaximized) {
    frame->OpenForm("1");
    // From the size it opens in, the frame grows by its borders; from a small one, by much.
    for (const bool fromSmall : {false, true}) {
        // Undoes the maximizing of the round before; a frame that is still maximized would not
        // grow, and nothing would be tested.
        ShowWindow(frame->Window(), SW_RESTORE);
        if (fromSmall) Resize(800, 600);
        ShowWindow(frame->Window(), SW_MAXIMIZE);
        Settle();
        EXPECT_EQ(RowsThatAreNotPainted(), "") << (fromSmall ? "from a small frame" : "as it opens");
    }
}

// The frame's width on screens from 1024 pixels down.
constexpr int kNarrowFrames[] = {1024, 900, 800, 700};

// Takes two steps because the bar gives a button by its index but a text by its command. The
// second message carries no buffer size, so a label must stay under 128 bytes.
std::string ButtonText(HWND bar, int index) {
    TBBUTTON button{};
    SendMessageA(bar, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button));
    char text[128] = "";
    SendMessageA(bar, TB_GETBUTTONTEXTA, button.idCommand, reinterpret_cast<LPARAM>(text));
    return text;
}

RECT RectIn(HWND window, HWND parent) {
    RECT rect;
    GetWindowRect(window, &rect);
    // GetWindowRect answers in screen coordinates. The rectangle is converted as its two corner
    // points, hence the 2.
    MapWindowPoints(/*hWndFrom=*/nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// What a device context shows in a rectangle.
class Pixels {
public:
    Pixels(HDC source, const RECT& rect)
        : width_(rect.right - rect.left), height_(rect.bottom - rect.top), pixels_(PixelsOf(source, rect)) {}

    // How far apart the first and the last column are that hold a pixel of another colour than the one
    // that most of them have; 0 when there is none.
    int InkWidth() const {
        // The commonest colour is taken as the ground, so no colour needs to be known beforehand.
        // The rectangle must hold at least one pixel, or there is no maximum to read.
        std::map<DWORD, int> counts;
        for (const DWORD pixel : pixels_) ++counts[pixel];
        const DWORD ground =
            std::ranges::max_element(counts, {}, &std::pair<const DWORD, int>::second)->first;
        // These starting values leave last below first when no pixel differs, which gives 0. Ink
        // in columns 3 and 7 alone gives 7 - 3 + 1 = 5: gaps count as part of the width.
        int first = width_, last = -1;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (pixels_[y * width_ + x] == ground) continue;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        return last < first ? 0 : last - first + 1;
    }

private:
    int width_, height_;
    std::vector<DWORD> pixels_;
};

// How wide the ink of a text is, drawn whole in that font.
int InkWidthOf(const std::string& text, HFONT font) {
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    // The font must be selected before the text is measured, because the bitmap's size follows
    // from that measurement.
    const auto selectedFont = SelectScoped(dc.get(), font);
    SIZE size{};
    GetTextExtentPoint32A(dc.get(), text.data(), text.size(), &size);
    // The text starts at 10 in a bitmap 20 wider than its extent, which leaves 10 pixels on either
    // side for glyphs that reach beyond it.
    const RECT rect{0, 0, size.cx + 20, size.cy + 4};
    // Made with 32 bits per pixel outright: a bitmap compatible with a new memory context would be
    // monochrome.
    const UniqueBitmap bitmap(CreateBitmap(rect.right, rect.bottom, 1, 32, nullptr));
    const auto selectedBitmap = SelectScoped(dc.get(), bitmap.get());
    FillRect(dc.get(), &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc.get(), RGB(0, 0, 0));
    SetBkMode(dc.get(), TRANSPARENT);
    TextOutA(dc.get(), 10, 2, text.data(), text.size());
    return Pixels(dc.get(), rect).InkWidth();
}

// Each label is measured as it is drawn: the ink inside its key, off the key's raised edges, is as wide as
// the label drawn whole. On a frame too narrow for the labels, each key still reads its name whole.
TEST_F(FrameParts, EveryLabelOfTheFunctionBarReadsWholeOnANarrowFrame) {
    frame->OpenForm("1");
    std::vector<std::pair<int, bool>> frames;  // and whether the labels fit
    for (const int width : kNarrowFrames) frames.emplace_back(width, true);
    for (const int width : {500, 400}) frames.emplace_back(width, false);
    for (const auto& [width, labelsFit] : frames) {
        SCOPED_TRACE(width);
        Resize(width, 700);
        const HWND bar = FunctionBar();
        // Painted at once, since the pixels are read from the window right afterwards.
        RedrawWindow(bar, /*lprcUpdate=*/nullptr, /*hrgnUpdate=*/nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT client;
        GetClientRect(bar, &client);
        const auto font = reinterpret_cast<HFONT>(SendMessageA(bar, WM_GETFONT, 0, 0));
        const WindowDC dc(bar);
        const int count = SendMessageA(bar, TB_BUTTONCOUNT, 0, 0);
        ASSERT_EQ(count, 12);
        for (int index = 0; index < count; ++index) {
            const std::string label = ButtonText(bar, index);
            // Where the labels do not fit, only the part before the first space must be readable:
            // "F12" of "F12 プレビュー". A label without a space is taken whole.
            const std::string text = labelsFit ? label : label.substr(0, label.find(' '));
            RECT key{};
            SendMessageA(bar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&key));
            EXPECT_LE(key.right, client.right) << text;
            // Inside the key's raised edges.
            InflateRect(&key, -2, -2);
            // At least as wide, not equal: where only the name is asked for, part of the label may
            // follow it and add ink. A name that is cut off has less.
            EXPECT_GE(Pixels(dc, key).InkWidth(), InkWidthOf(text, font)) << text;
        }
        // The control keeps the full label at every width, including those where the key has no
        // room to show it.
        EXPECT_THAT(ButtonText(bar, 11), testing::EndsWith("プレビュー"));
    }
}

TEST_F(FrameParts, EveryToolBarOfAFormLiesWithinItsWindowOnANarrowFrame) {
    const HWND form = frame->OpenForm("1");
    ASSERT_TRUE(form);
    for (const int width : kNarrowFrames) {
        SCOPED_TRACE(width);
        Resize(width, 700);
        RECT client;
        GetClientRect(form, &client);
        std::vector<RECT> bars;
        // Each search goes on after the bar found last and ends with null when the form has no
        // more.
        for (HWND bar = nullptr; (bar = FindWindowExA(form, bar, TOOLBARCLASSNAMEA, nullptr));) {
            const RECT rect = RectIn(bar, form);
            EXPECT_GE(rect.left, 0);
            EXPECT_LE(rect.right, client.right);
            // Comparing with the bars found before covers each pair once. Bars that only share an
            // edge, such as 0 to 100 and 100 to 200, have no common area and pass.
            for (const RECT& other : bars) {
                RECT common;
                EXPECT_FALSE(IntersectRect(&common, &rect, &other)) << "tool bars overlap";
            }
            bars.push_back(rect);
        }
        // Without the count, a form whose bars were not found would pass the checks in the loop.
        EXPECT_EQ(bars.size(), 2u);
    }
}

TEST_F(FrameParts, NoFormIsMarkedInTheListOnceTheLastHasClosed) {
    frame->OpenForm("1");
    frame->OpenForm("6");
    for (const char* form : {"6", "1"}) {
        SendMessageA(frame->FormWindow(form), WM_CLOSE, 0, 0);
        Settle();
    }
    EXPECT_EQ(SendMessageA(FormList(), LB_GETCURSEL, 0, 0), LB_ERR);
}

TEST_F(FrameParts, TheWindowMenuListsTheOpenFormsAndNothingBefore) {
    const HMENU menu = WindowMenu();
    ASSERT_TRUE(menu);
    const auto items = [&] {
        // Windows sends this message before it drops a menu down, so the items are read as the
        // user would see them. The "* " is this test's own mark for a checked item.
        SendMessageA(frame->Window(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
        std::vector<std::string> texts;
        for (int item = 0; item < GetMenuItemCount(menu); ++item) {
            char text[256] = "";
            GetMenuStringA(menu, item, text, sizeof text, MF_BYPOSITION);
            const bool checked = GetMenuState(menu, item, MF_BYPOSITION) & MF_CHECKED;
            texts.push_back(std::string(checked ? "* " : "") + text);
        }
        return texts;
    };
    frame->OpenForm("1");
    const HWND second = frame->OpenForm("6");
    Settle();
    char first[256] = "", other[256] = "";
    GetWindowTextA(frame->FormWindow("1"), first, sizeof first);
    GetWindowTextA(second, other, sizeof other);
    // The forms are numbered in the order they were opened, and the check is on the second, which
    // was opened last and is in front.
    EXPECT_THAT(items(), testing::ElementsAre(std::string("&1 ") + first, std::string("* &2 ") + other));

    const UINT firstItem = GetMenuItemID(menu, 0);
    // Choosing the item sends its command to the frame in the same way, with 0 in the high word
    // for a menu.
    SendMessageA(frame->Window(), WM_COMMAND, firstItem, 0);
    Settle();
    EXPECT_EQ(frame->ActiveChild(), frame->FormWindow("1"));
}

TEST_F(FrameParts, TheButtonsOfAMaximizedFormInTheMenuBarAreDrawnAsTheyWork) {
    frame->OpenForm("1");
    Settle();
    const HMENU bar = GetMenu(frame->Window());
    RECT window;
    GetWindowRect(frame->Window(), &window);
    // DCX_WINDOW takes in the menu bar, which lies outside the client area, and puts the origin at
    // the window's corner. Item rectangles come in screen coordinates and are shifted to match:
    // with the window at 100, an item at 700 lies at 600.
    const HDC dc = GetDCEx(frame->Window(), /*hrgnClip=*/nullptr, DCX_WINDOW | DCX_CACHE);
    std::vector<UINT> buttons;
    for (int item = 0; item < GetMenuItemCount(bar); ++item) {
        const UINT command = GetMenuItemID(bar, item);
        // The buttons carry the ids of the system commands they perform, which tells them from the
        // menus in the bar.
        if (command != SC_MINIMIZE && command != SC_RESTORE && command != SC_CLOSE) continue;
        buttons.push_back(command);
        RECT rect;
        GetMenuItemRect(frame->Window(), bar, item, &rect);
        OffsetRect(&rect, -window.left, -window.top);
        // A grey glyph has none of the text's colour.
        int dark = 0;
        for (LONG y = rect.top; y < rect.bottom; ++y) {
            for (LONG x = rect.left; x < rect.right; ++x)
                dark += GetPixel(dc, x, y) == GetSysColor(COLOR_BTNTEXT);
        }
        EXPECT_GT(dark, 0) << "the button of command " << command;
    }
    ReleaseDC(frame->Window(), dc);
    // The loop skips a button that is absent, so only this count notices that one is missing.
    EXPECT_EQ(buttons.size(), 3u);
}

// As the buttons in the menu bar or on its caption do.
void Minimize(HWND form, UINT command = SC_MINIMIZE) {
    // Passing SC_RESTORE brings a form back by the same path, despite the function's name.
    SendMessageA(form, WM_SYSCOMMAND, command, 0);
    Settle();
}

TEST_F(FrameParts, AMinimizedFormGivesTheFrontToAnotherOrOffersNoKeys) {
    const HWND first = frame->OpenForm("1");
    const HWND second = frame->OpenForm("6");
    const HWND bar = FunctionBar();
    // True if the last key is enabled or says more than its name, so a false result means that it
    // is both grey and bare.
    const auto offersKeys = [&] {
        return SendMessageA(bar, TB_ISBUTTONENABLED, Command::FirstBarButton + 11, 0) ||
               ButtonText(bar, 11) != "F12";
    };
    Minimize(second);
    EXPECT_EQ(frame->ActiveChild(), first);
    EXPECT_TRUE(IsZoomed(first)) << "it comes to the front as it is shown at first";
    EXPECT_TRUE(offersKeys());

    // With the second form already minimized, no other form is left to come to the front: the keys
    // go, the focus passes to the list, and no entry is marked.
    Minimize(first);
    EXPECT_FALSE(offersKeys());
    EXPECT_EQ(GetFocus(), FormList());
    EXPECT_EQ(SendMessageA(FormList(), LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_THAT(frame->Status(), testing::HasSubstr("最小化"));

    Minimize(first, SC_RESTORE);
    EXPECT_THAT(ButtonText(bar, 11), testing::EndsWith("プレビュー"));
    // IsChild is false for the form's own window, so the focus must be on a control inside it.
    EXPECT_TRUE(IsChild(first, GetFocus()));
    EXPECT_EQ(SendMessageA(FormList(), LB_GETCURSEL, 0, 0), 0);
    EXPECT_THAT(frame->Status(), testing::Not(testing::HasSubstr("最小化")));
}

}  // namespace
