// The frame's own parts, the list of forms and the function bar, after the frame changes its size.
#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "base/bstr.h"
#include "host/app/frame/frame.h"
#include "host/app/replay/picture.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_folder.h"

namespace {

// Whatever the windows have posted, and then what they have to paint.
void Settle() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class FrameParts : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(company->Open(ToWide(folder / "data")), "");
        frame.emplace(*company);
        Settle();
    }
    void Resize(int width, int height) {
        MoveWindow(frame->Window(), 0, 0, width, height, /*bRepaint=*/TRUE);
        Settle();
    }
    HWND FormList() const { return FindWindowExA(frame->Window(), nullptr, "ListBox", nullptr); }
    std::vector<int> EntryHeights() const {
        std::vector<int> heights;
        for (int entry = 0; entry < SendMessageA(FormList(), LB_GETCOUNT, 0, 0); ++entry)
            heights.push_back(SendMessageA(FormList(), LB_GETITEMHEIGHT, entry, 0));
        return heights;
    }
    bool HasScrollBar() const { return GetWindowLongA(FormList(), GWL_STYLE) & WS_VSCROLL; }
    // What the frame shows, against what it shows once all of it is painted again.
    std::string RowsThatAreNotPainted() const {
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
    Resize(screen.right, screen.bottom / 2);
    ASSERT_TRUE(HasScrollBar());
    const std::vector<int> narrow = EntryHeights();
    ASSERT_EQ(narrow.size(), wide.size());
    bool someWrapsFurther = false;
    for (size_t entry = 0; entry < wide.size(); ++entry) {
        EXPECT_GE(narrow[entry], wide[entry]) << entry;
        someWrapsFurther |= narrow[entry] > wide[entry];
    }
    EXPECT_TRUE(someWrapsFurther);
    Resize(screen.right, screen.bottom);
    EXPECT_EQ(EntryHeights(), wide);
}

TEST_F(FrameParts, WhatLiesUnderTheFunctionBarIsPaintedWholeWhenTheFrameIsMaximized) {
    frame->OpenForm("1");
    // From the size it opens in, the frame grows by its borders; from a small one, by much.
    for (const bool fromSmall : {false, true}) {
        ShowWindow(frame->Window(), SW_RESTORE);
        if (fromSmall) Resize(800, 600);
        ShowWindow(frame->Window(), SW_MAXIMIZE);
        Settle();
        EXPECT_EQ(RowsThatAreNotPainted(), "") << (fromSmall ? "from a small frame" : "as it opens");
    }
}

}  // namespace
