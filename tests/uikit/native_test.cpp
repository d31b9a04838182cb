/*
 * Checks the thin layer over plain Win32 windows: controls, window placement and menu copies. A
 * ControlBase reports focus and help to its parent and answers reflected colour requests; Owner is
 * such a parent and records what it hears. The fixture nests frame, owner and control, and
 * messages are sent straight to the control, so no real focus or user input is needed. Placement
 * and menus are tested on windows and menus of their own.
 */
#include <gmock/gmock.h>

#include "suite/commands.h"
#include "tests/uikit/plain_window.h"
#include "uikit/native/control_base.h"
#include "uikit/native/menu_utils.h"
#include "uikit/native/window_placement.h"
#include "uikit/native/window_utils.h"

#include <olectl.h>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr int kControlId = 7;

// Notes what its controls tell it, and reflects their colour requests as a dialog does.
struct Owner : ControlBase {
    // Create runs in the constructor body, when the two lists already exist and messages already
    // reach this class's override.
    explicit Owner(HWND parent) : ControlBase(parent, 1, "TestOwner", GetModuleHandleA(nullptr)) { Create(); }
    std::optional<LRESULT> ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_NOTIFY && wParam == kControlId)
            codes.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
        // The request is copied, because lParam points to memory of the sender.
        if (message == kControlHelpMessage) help.push_back(*reinterpret_cast<ControlHelpRequest*>(lParam));
        if (message == WM_CTLCOLORSTATIC)
            return SendMessageA(reinterpret_cast<HWND>(lParam), OCM_CTLCOLORSTATIC, wParam, lParam);
        return std::nullopt;
    }

    std::vector<int> codes;
    std::vector<ControlHelpRequest> help;
};

class NativeControl : public testing::Test {
protected:
    // Creation happens here and not in a constructor because ASSERT_TRUE needs a function
    // returning void.
    void SetUp() override { ASSERT_TRUE(control_->Create()); }
    LRESULT Send(UINT message, WPARAM wParam = 0, const void* lParam = nullptr) {
        return SendMessageA(control_->GetHWND(), message, wParam, reinterpret_cast<LPARAM>(lParam));
    }

    // Members are destroyed in reverse order: control object, owner, then the frame with any
    // windows left in it.
    UniqueWindow frame_ = MakePlainWindow();
    Owner owner_{frame_.get()};
    std::optional<ControlBase> control_{std::in_place, owner_.GetHWND(), kControlId, "TestControl"};
};

TEST_F(NativeControl, TellsItsOwnerOfTheFocus) {
    Send(WM_SETFOCUS);
    Send(WM_KILLFOCUS);
    EXPECT_THAT(owner_.codes, ElementsAre(Event::ControlGotFocus, Event::ControlLostFocus));
}

TEST_F(NativeControl, AsksForHelpOnlyWithAContext) {
    const HELPINFO info{.cbSize = sizeof info, .MousePos = {12, 34}};
    Send(WM_HELP, 0, &info);
    EXPECT_TRUE(owner_.help.empty());
    control_->SetHelpContextId(55);
    Send(WM_HELP, 0, &info);
    Send(WM_COMMAND, IDHELP);
    // WM_COMMAND carries no mouse position, yet the second request is expected to hold the point
    // of the WM_HELP before it.
    const auto request = FieldsAre(control_->GetHWND(), 55, /*shiftF1=*/0, FieldsAre(12, 34), testing::_);
    EXPECT_THAT(owner_.help, ElementsAre(request, request));
}

TEST_F(NativeControl, AnswersAReflectedColorRequestWithItsOwnColors) {
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    control_->SetTextColor(RGB(1, 2, 3));
    control_->SetBackColor(RGB(4, 5, 6));
    // The control has not been given the focus, so this colour must not appear in the answer.
    control_->SetFocusBackColor(RGB(7, 8, 9));
    const LRESULT brush = Send(OCM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.get()), control_->GetHWND());
    LOGBRUSH made{};
    // The answer is a brush handle, so its colour has to be read back through GDI.
    GetObjectA(reinterpret_cast<HBRUSH>(brush), sizeof made, &made);
    EXPECT_EQ(made.lbColor, RGB(4, 5, 6));
    EXPECT_EQ(GetBkColor(dc.get()), RGB(4, 5, 6));
    EXPECT_EQ(GetTextColor(dc.get()), RGB(1, 2, 3));
}

// Dropping the object leaves a window that no longer reports anything. Destroying the frame takes
// the child windows along, and the surviving owner object then holds a null handle.
TEST_F(NativeControl, ObjectAndWindowMayEachOutliveTheOther) {
    const HWND window = control_->GetHWND();
    control_.reset();
    EXPECT_TRUE(IsWindow(window));
    SendMessageA(window, WM_SETFOCUS, 0, 0);
    EXPECT_TRUE(owner_.codes.empty());
    frame_.reset();
    EXPECT_FALSE(owner_.GetHWND());
}

TEST(WindowPlacement, CentresOverTheReferenceWithinTheWorkArea) {
    RECT area{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
    const auto place = [](POINT center, int width, const POINT* cascade = nullptr) {
        // A 20 by 20 reference around the point makes that point its centre. For (300, 200) and a
        // 200 by 100 window this gives 300 - 100 = 200 and 200 - 50 = 150.
        const auto reference = MakePlainWindow(center.x - 10, center.y - 10, 20, 20);
        const auto window = MakePlainWindow(1, 1, width, 100);
        PlaceWindowNear(reference.get(), window.get(), cascade);
        const RECT rect = WindowRectOf(window.get());
        return std::pair(rect.left, rect.top);
    };
    EXPECT_THAT(place({300, 200}, 200), FieldsAre(200, 150));
    EXPECT_THAT(place({10, 10}, 200), FieldsAre(0, 0));
    EXPECT_THAT(place({area.right, area.bottom}, 200), FieldsAre(area.right - 200, area.bottom - 100));
    // A window wider than the work area cannot fit, so its left edge is the one kept visible.
    EXPECT_THAT(place({300, 200}, RectWidth(area) + 50), FieldsAre(area.left, 150));
    const POINT cascade{area.right, 40};
    // A cascade point replaces the centring: the window goes 20 right and 20 down from it and is
    // not pulled back into the work area.
    EXPECT_THAT(place({300, 200}, 200, &cascade), FieldsAre(area.right + 20, 60));
}

TEST(Menus, ACopyDropsTheLeadingSeparatorAndOwnsItsSubmenus) {
    UniqueMenu source(CreatePopupMenu());
    const HMENU submenu = CreatePopupMenu();
    AppendMenuA(submenu, MF_STRING, Command::Preview, "表示");
    AppendMenuA(source.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuA(source.get(), MF_STRING, Command::Print, "印刷");
    AppendMenuA(source.get(), MF_SEPARATOR, 0, nullptr);
    // From here on the source menu owns the submenu and destroys it with itself.
    AppendMenuA(source.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), "その他");

    const UniqueMenu copy(CreatePopupMenu());
    std::vector<UINT> ids;
    EXPECT_TRUE(CopyMenuItems(source.get(), copy.get(), &ids));
    // Destroys the source's submenu too, so the lookup below only works if the copy has one of its
    // own.
    source.reset();
    EXPECT_THAT(ids, ElementsAre(Command::Print, Command::Preview));
    // Print, the inner separator and the popup remain. The ids leave out separators and the popup
    // itself but include the popup's entries.
    EXPECT_EQ(GetMenuItemCount(copy.get()), 3);
    char text[16] = "";
    GetMenuStringA(copy.get(), Command::Preview, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "表示");
}

}  // namespace
