/*
 * Drives the preview control in a real child window and checks its scroll bars, paging, keys and
 * focus display, then compares the preview's sheet origin with the print's. The fixture is itself
 * the control's site, so events that the control raises land in its list. SetUp creates the
 * window, but a page is loaded only when a test calls Start.
 */
#include "base/handles.h"
#include "host/engine/page/sheet.h"
#include "host/engine/windows/preview_control.h"
#include "suite/commands.h"
#include "tests/support/fake_add_in.h"
#include "tests/support/pictures.h"

namespace {

class Preview : public testing::Test, public ControlSite {
protected:
    void SetUp() override {
        window = control->Create(*this, parent.get(), {.name = "NPPreviewConrol"});
        ASSERT_TRUE(window);
        MoveWindow(window, 0, 0, 600, 400, /*bRepaint=*/FALSE);
    }

    // The provider is gone when this returns.
    bool Start(const PreviewPageSetup& setup) {
        Bstr folder(PrintFolder());
        // The call takes the address of a BSTR, so the text needs a variable of its own that lasts
        // through the call.
        BSTR folderText = folder;
        int ok = 0;
        control->StartPreview(MakeCom<FakeController>().Get(), MakeCom<FakeProvider>().Get(),
                              Bstr(PrintFolder() + "\\Todokede.rfb"), Bstr("Form"), Bstr("Todokede10_3.rfd"),
                              &setup, &folderText, /*graph=*/0, /*scale=*/10, /*progress=*/nullptr, &ok);
        return ok == 1;
    }

    // True if at least one of the given bits is set. Asked for both bars at once, false therefore
    // means that neither shows.
    bool Shows(DWORD bar) const { return GetWindowLongA(window, GWL_STYLE) & bar; }

    int RaiseEvent(const std::string&, int eventCode, void*) override {
        events.push_back(eventCode);
        return 0;
    }
    bool LoadValue(const std::string&, bool, VARIANT*, INPKitCell*) override { return false; }
    bool StoreValue(const std::string&, VARIANT*, const std::string&, int) override { return true; }
    void FocusArrived(const std::string&) override {}
    void MoveFocusOn(HWND, bool) override {}
    void ScrollIntoView(HWND, const RECT&) override {}
    void ShowContextMenu(const std::string&, POINT) override {}
    void SizeChanged() override {}

    ComPtr<engine::PreviewControl> control = MakeCom<engine::PreviewControl>();
    // Members go in reverse order, so the parent and its child window are destroyed while the
    // control is still held.
    UniqueWindow parent{
        CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr)};
    HWND window = nullptr;
    std::vector<int> events;
};

TEST_F(Preview, ScrollsOnlyWhatTheZoomMakesTooLarge) {
    ASSERT_TRUE(Start({.allPages = 1}));
    EXPECT_TRUE(Shows(WS_HSCROLL) && Shows(WS_VSCROLL));
    // A negative wheel delta turns the wheel towards the user, which scrolls down.
    SendMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_GT(GetScrollPos(window, SB_VERT), 0);

    // The add-in's sums for the page's width and for the whole page.
    SIZE page{};
    control->GetPageSize(&page);
    // The division rounds down, so the page cannot come out wider than the room. With a bar of 17
    // and a page 850 wide, 58100 / 850 gives 68 percent, or 578 of 581.
    control->SetZoom((600 - 2 - GetSystemMetrics(SM_CXVSCROLL)) * 100 / page.cx);
    EXPECT_TRUE(!Shows(WS_HSCROLL) && Shows(WS_VSCROLL));
    control->SetZoom((400 - 2) * 100 / page.cy);
    EXPECT_FALSE(Shows(WS_HSCROLL | WS_VSCROLL));
}

TEST_F(Preview, HasOnePageOrNone) {
    int exists = 0;
    ASSERT_TRUE(Start({.firstPage = 1, .lastPage = 3}));
    // A missing page is no error: the call still returns S_OK, and only exists tells the
    // difference.
    EXPECT_TRUE(control->GoToPage(1, &exists) == S_OK && exists);
    EXPECT_TRUE(control->GoToPage(2, &exists) == S_OK && !exists);
    EXPECT_FALSE(Start({.firstPage = 2, .lastPage = 3}));
    // The failed start has also ended the preview before it, in which page 1 existed.
    EXPECT_TRUE(control->GoToPage(1, &exists) == S_OK && !exists);
}

TEST_F(Preview, KeysRaiseEventsWhileTheWindowLasts) {
    // Keys are handled although no preview was started.
    for (const int key : {VK_PRIOR, VK_NEXT, VK_ADD, VK_SUBTRACT})
        EXPECT_TRUE(control->HandleKey(key, false));
    EXPECT_FALSE(control->HandleKey(VK_ESCAPE, false));
    // Destroying the parent takes the control's window with it. The key after that is declined and
    // adds no fifth event.
    parent.reset();
    EXPECT_FALSE(control->HandleKey(VK_NEXT, false));
    EXPECT_THAT(events, testing::ElementsAre(Event::PreviewPagePrevious, Event::PreviewPageNext,
                                             Event::PreviewZoomPrevious, Event::PreviewZoomNext));
}

// Shift+Tab from the page number brings the focus here, where the keys scroll, turn the page and zoom: the
// page area shows that it has it, and that it has lost it again, as the focus moves and nothing else.
TEST_F(Preview, ShowsWhetherItHasTheFocus) {
    ASSERT_TRUE(Start({.allPages = 1}));
    ShowWindow(parent.get(), SW_SHOWNOACTIVATE);
    const auto painted = [&] {
        // UpdateWindow paints only what has been invalidated, so a focus change shows up only if
        // the control asks for the repaint itself.
        UpdateWindow(window);
        RECT client{};
        GetClientRect(window, &client);
        return PixelsOf(WindowDC(window), client);
    };
    const std::vector<DWORD> unfocused = painted();
    SetFocus(window);
    EXPECT_TRUE(painted() != unfocused) << "with the focus";
    SetFocus(parent.get());
    EXPECT_TRUE(painted() == unfocused) << "without it again";
}

TEST(PreviewSheet, LiesWhereThePrintDoes) {
    constexpr engine::Point kEdge{4.23, 4.23};
    const engine::Sheet printed = engine::SheetForPrint(SampleSettings(), kEdge);
    const engine::Sheet shown =
        engine::SheetForPreview({.horizontalOffset = 150 - 42, .verticalOffset = 120 - 42}, 10, kEdge);
    EXPECT_NEAR(shown.origin.x, printed.origin.x, 0.001);
    EXPECT_NEAR(shown.origin.y, printed.origin.y, 0.001);
}

}  // namespace
