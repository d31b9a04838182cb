/*
 * Opens kit windows in a real MDI frame and checks them through their handles, their driver and
 * the log that the window logic keeps. The fixture opens one maximized child window and empties
 * the log, so that a test compares the log with what its own steps caused. Input arrives as posted
 * or sent messages, and Pump works off what is still queued before results are read. The tests
 * outside the fixture build their own frame or modal window for the ways in which a window can end
 * or fail to open.
 */
#include "tests/kit/window/test_window.h"

#include "suite/commands.h"

namespace {

using kit::ScreenRect;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class ChildWindow : public testing::Test {
protected:
    void SetUp() override {
        // Set before OpenForm, so that the window finds this value the first time it asks for
        // Edition.
        window.values["Edition"] = Variant(2);
        window.OpenForm(*host);
        ASSERT_TRUE(window.Handle());
        Pump();
        // The exchange checks the opening lines and leaves the log empty in one step. Without it
        // every exact comparison in the tests would have to begin with "init" and "activate".
        ASSERT_THAT(std::exchange(window.log, {}), ElementsAre("init", "activate"));
    }
    SIZE BodySize() {
        SIZE size{};
        window.form->GetInnerWindowSize(Bstr("Body"), &size);
        return size;
    }

    const ComPtr<TestFrame> host = MakeCom<TestFrame>();
    TestWindow window;
};

TEST_F(ChildWindow, TheBodyPushesDownWhatFollowsAndGrowsWithTheZoom) {
    EXPECT_TRUE(IsZoomed(window.Handle()));
    for (const int percent : {100, 150}) {
        SendMessageA(window.Handle(), RegisterWindowMessageA(kit_message::kSetZoom), percent, 0);
        const RECT body = ScreenRect(window.HandleOf("Window_Body"));
        // At 100% the body is about 800 pixels high and at 150% about 1200, with 4 pixels allowed
        // for rounding. Both exceed the frame's 400, so the body is larger than its view at either
        // zoom.
        EXPECT_NEAR(kit::Height(body), 8 * percent, 4);
        EXPECT_GE(ScreenRect(window.HandleOf("Note")).top, body.bottom);
        EXPECT_EQ(ScreenRect(window.HandleOf("Title")).right, body.right);
        EXPECT_GT(BodySize().cx, kit::Width(body));
        EXPECT_GT(BodySize().cy, kit::Height(body));
    }
}

TEST_F(ChildWindow, TheFocusedCellStaysInViewWhenTheZoomChanges) {
    window.Press(VK_TAB);
    ASSERT_EQ(window.Driver()->FocusedName(), "003");
    const HWND view = window.form->GetChildWindow(Bstr("Body"));
    ComPtr<INPKitControls> controls;
    window.form->GetControls(controls.Put());
    // The zoom jumps up and down, and nothing is reset in between, so each step starts from the
    // scroll position that the previous one left behind.
    for (const int percent : {200, 70, 150, 125}) {
        SendMessageA(window.Handle(), RegisterWindowMessageA(kit_message::kSetZoom), percent, 0);
        RECT cell{};
        ASSERT_EQ(controls->GetAffectedArea(MakeCom<kit::EventArgs>("003").Get(), /*cells=*/nullptr, &cell),
                  S_OK);
        // The area comes in coordinates of the body window. Passing 2 points converts both corners
        // of the RECT, so that it can be compared with the client area of the view that scrolls
        // the body.
        MapWindowPoints(window.HandleOf("Window_Body"), view, reinterpret_cast<POINT*>(&cell), 2);
        // A cell taller or wider than the view shows its start, and where it starts near enough to the
        // left, the caption before it too.
        const RECT client = kit::ClientRect(view);
        // Testing the top left corner alone is deliberate: a test of the whole cell would fail for
        // one that is larger than the view.
        EXPECT_TRUE(PtInRect(&client, {cell.left, cell.top})) << percent << "%";
        EXPECT_EQ(GetScrollPos(view, SB_HORZ), 0) << percent << "%";
    }
}

TEST_F(ChildWindow, TabScrollsToTheNextCellUnlessTheWindowTakesTheKey) {
    EXPECT_EQ(window.Driver()->FocusedName(), "002");
    // OnControlKeyDown reports this key as handled, so the first Tab must leave the focus on 002.
    // Once takenKey is 0 again, the same key moves on.
    window.takenKey = VK_TAB;
    window.Press(VK_TAB);
    EXPECT_EQ(window.Driver()->FocusedName(), "002");
    window.takenKey = 0;
    window.Press(VK_TAB);
    EXPECT_EQ(window.Driver()->FocusedName(), "003");
    EXPECT_GT(GetScrollPos(window.form->GetChildWindow(Bstr("Body")), SB_VERT), 0);
    window.Press(VK_TAB);
    EXPECT_EQ(window.Driver()->FocusedName(), "Edition");
}

TEST_F(ChildWindow, APickIsAnnouncedBeforeItIsStoredAndTheWheelPicksNothing) {
    EXPECT_EQ(window.Read("Edition"), "新");
    window.Press('2', WM_SYSKEYDOWN);
    // The wheel turns over the focused list without adding a line to the log. It must not move the
    // selection either: the stored value goes from 2 to 1, which is the one step of the Up key.
    SendMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    window.Press(VK_UP);
    EXPECT_THAT(window.log, ElementsAre("pick Edition", "store Edition=1"));

    window.log.clear();
    // Escape comes first and has to put the selection back to 1. The Up of the second round then
    // leads to 0, and Return confirms it, so two rounds leave a single pick and a single store.
    for (const int closingKey : {VK_ESCAPE, VK_RETURN}) {
        SendMessageW(GetFocus(), CB_SHOWDROPDOWN, TRUE, 0);
        window.Press(VK_UP);
        window.Press(closingKey);
    }
    EXPECT_THAT(window.log, ElementsAre("pick Edition", "store Edition=0"));
}

TEST_F(ChildWindow, ALockedWindowStaysOpenAndGetsItsCellBack) {
    // Typing alone stores nothing yet. The text reaches values through OnKitValueChanging, so
    // finding it there at the end shows that the edit was not lost while the window was locked.
    window.Type(L"途中");
    window.form->EnableWindow(0);
    TestWindow modal(dialog::kTextPage);
    // The close request comes from inside the modal loop, while the window is disabled, and has to
    // be ignored. The steps leave the modal window open, so RunModal ends it with -1.
    modal.RunModal(*host, [&] { SendMessageW(window.Handle(), WM_CLOSE, 0, 0); });
    window.form->EnableWindow(1);
    ASSERT_TRUE(window.Handle());
    EXPECT_EQ(window.Driver()->FocusedName(), "002");
    EXPECT_EQ(window.values["002"].ToText(), "途中");
}

TEST_F(ChildWindow, ActivationPassesBetweenWindowsWithTheirFocus) {
    window.Driver()->Focus("001");
    TestWindow other;
    other.OpenForm(*host);
    SendMessageW(other.Handle(), WM_CLOSE, 0, 0);
    // A window that closes while another one takes over gets "yield". The last window to close
    // gets "leave" instead, as the tests on ending show.
    EXPECT_THAT(other.log, ElementsAre("init", "activate", "yield", "terminate"));
    EXPECT_THAT(window.log, ElementsAre("yield", "activate"));
    EXPECT_EQ(window.Driver()->FocusedName(), "001");
}

// Behind a maximized window the other is left as it is, and is arranged in its own size once it is seen.
TEST_F(ChildWindow, ACoveredWindowFitsItsSizeOnceItIsSeenAgain) {
    const std::function<void(HWND)> kUncoverings[] = {
        [](HWND cover) { SendMessageW(cover, WM_CLOSE, 0, 0); },
        [](HWND cover) { SendMessageW(GetParent(cover), WM_MDIRESTORE, reinterpret_cast<WPARAM>(cover), 0); },
    };
    // A cover that was merely restored is still open at the end of its round, and the destructor
    // of TestWindow destroys it there.
    for (const auto& uncover : kUncoverings) {
        TestWindow cover;
        cover.OpenForm(*host);
        Pump();
        ASSERT_TRUE(IsZoomed(cover.Handle()));
        uncover(cover.Handle());
        Pump();
        const HWND body = window.form->GetChildWindow(Bstr("Body"));
        RECT client = kit::ClientRect(window.Handle());
        // Moves the client area to screen coordinates, the ones ScreenRect uses, so that the edges
        // can be compared directly.
        MapWindowPoints(window.Handle(), /*hWndTo=*/nullptr, reinterpret_cast<POINT*>(&client), 2);
        EXPECT_EQ(ScreenRect(body).right, client.right);
        EXPECT_EQ(ScreenRect(body).bottom, client.bottom);
        // Maximizes the window again, so that the next cover also opens over a maximized window.
        SendMessageW(GetParent(window.Handle()), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(window.Handle()),
                     0);
        Pump();
    }
}

TEST_F(ChildWindow, AWindowEndedInACallBackOutlastsIt) {
    // The handler runs inside Note, and so within the kit's call to DispatchCommand. Even pumping
    // messages there must not destroy the window, because the kit still has to return through it;
    // "leave" and "terminate" follow after the command.
    window.on["command 900"] = [&] {
        window.form->CloseWindow(0);
        Pump();
        EXPECT_TRUE(window.Handle());
    };
    SendMessageW(window.Handle(), WM_COMMAND, 900, 0);
    Pump();
    EXPECT_THAT(window.log, ElementsAre("command 900", "leave", "terminate"));
}

// The key messages that the windows of the thread take from the queue, as {message, key}.
std::vector<std::pair<UINT, WPARAM>>* takenKeys = nullptr;

LRESULT CALLBACK NoteTakenKey(int code, WPARAM removal, LPARAM message) {
    const auto* taken = reinterpret_cast<const MSG*>(message);
    // A message that is merely peeked at stays in the queue and would be counted again when it is
    // taken, hence the test for PM_REMOVE. WM_CHAR is left out because it is the character made
    // from a key, not the key itself.
    if (code == HC_ACTION && (removal & PM_REMOVE) && taken->message >= WM_KEYFIRST &&
        taken->message <= WM_KEYLAST && taken->message != WM_CHAR) {
        takenKeys->emplace_back(taken->message, taken->wParam);
    }
    return CallNextHookEx(/*hhk=*/nullptr, code, removal, message);
}

// A button of the function bar whose command the window leaves to the kit does what its key does where the
// focus is, and lets the key go again.
TEST_F(ChildWindow, ABarButtonThatTheWindowLeavesToTheKitPressesItsKeyWhole) {
    constexpr int kF4Button = Command::FirstBarButton + 3;
    window.leftCommands = {kF4Button};
    ASSERT_TRUE(window.Driver()->Focus("Edition"));
    const HWND list = GetFocus();
    std::vector<std::pair<UINT, WPARAM>> keys;
    takenKeys = &keys;
    // Declared after keys and therefore destroyed before it, so the hook is gone by the time the
    // vector dies.
    const UniqueOf<HHOOK, UnhookWindowsHookEx> hook(
        SetWindowsHookExW(WH_GETMESSAGE, NoteTakenKey, /*hmod=*/nullptr, GetCurrentThreadId()));

    SendMessageW(window.Handle(), WM_COMMAND, kF4Button, 0);
    Pump();

    EXPECT_TRUE(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_THAT(keys, ElementsAre(Pair(WM_KEYDOWN, VK_F4), Pair(WM_KEYUP, VK_F4)));
    EXPECT_THAT(window.log, IsEmpty());
}

TEST(KitWindowEnd, EveryWayStoresTheEditTerminatesOnceAndLetsGo) {
    const std::function<void(TestFrame&, TestWindow&)> kWays[] = {
        [](TestFrame&, TestWindow& window) { SendMessageW(window.Handle(), WM_CLOSE, 0, 0); },
        [](TestFrame&, TestWindow& window) { window.form->CloseWindow(0); },
        [](TestFrame& host, TestWindow&) { host.frame.reset(); },
    };
    for (const auto& end : kWays) {
        const auto host = MakeCom<TestFrame>();
        TestWindow window;
        window.OpenForm(*host);
        window.log.clear();
        // Asks for another close from within the end itself. The log must still show "terminate"
        // once.
        window.on["terminate"] = [&] { SendMessageW(window.Handle(), WM_CLOSE, 0, 0); };
        window.Type(L"最後");
        end(*host, window);
        Pump();
        EXPECT_THAT(window.log, ElementsAre("store 002=最後", "leave", "terminate"));
        EXPECT_EQ(window.references, 0);
        // The copied pointer adds one reference and Detach hands it over to be released. The 1
        // that remains is the window's own form pointer, so neither kit nor frame holds on to the
        // form.
        EXPECT_EQ(ComPtr(window.form).Detach()->Release(), 1u);
    }
}

TEST(KitWindowEnd, APopUpMayBeDestroyedFromOutside) {
    const auto host = MakeCom<TestFrame>();
    TestWindow window(dialog::kTextPage);
    // The window is destroyed without CloseWindow or WM_CLOSE, and the logic still has to be told
    // of the end and let go.
    DestroyWindow(window.form->CreatePopupWindow(host.Get(), nullptr, 0, nullptr));
    EXPECT_THAT(window.log, ElementsAre("init", "yield", "terminate"));
    EXPECT_EQ(window.references, 0);
}

TEST(KitWindowEnd, AMissingDialogOpensNothing) {
    const auto host = MakeCom<TestFrame>();
    TestWindow window(/*dialogId=*/999);
    // A dialog that opened would run the empty steps and answer -1, so 0 tells a failed opening
    // from a window that was left open.
    EXPECT_EQ(window.RunModal(*host, [] {}), 0);
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(window.references, 0);
    EXPECT_TRUE(IsWindowEnabled(host->GetFrameWindow()));
}

}  // namespace
