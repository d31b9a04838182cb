/*
 * Checks how one set of command, key and item tables turns into a function bar's text and a
 * toolbar's buttons. The key table feeds FunctionBarState directly, while a ToolBarItemBuilder
 * combines all three tables into items that CToolBarHandler makes into a window. That window goes
 * to a fake plate, which takes or refuses it, and the handler then owns what was taken. The
 * expected strings and bitmap numbers follow from the tables, so a changed row means changed
 * expectations.
 */
#include <gmock/gmock.h>

#include "tests/uikit/plain_window.h"
#include "tests/uikit/strings.h"
#include "uikit/window/nc_window_base.h"

namespace {

using testing::ElementsAre;

constexpr CommandResourceEntry kResources[] = {
    {Command::Print, 100, TestString::Print, TestString::Print},
    {Command::Preview, 200, TestString::Preview, TestString::Preview, /*separateMasks=*/false},
};
// F11 runs Print alone, Preview with Shift and Cancel with Shift+Ctrl. It has no command for Ctrl
// alone, so that falls back to Print.
constexpr FuncKeyInfo kKeys[] = {
    {VK_F11, Command::Print, Command::Preview, Command::Cancel, 0, 0, TestString::Cancel},
    {VK_F2, Command::Cancel, 0, 0, TestString::Cancel},
};
constexpr ToolBarItem kItems[] = {ToolButton(Command::Print), kToolSeparator,
                                  ToolButton(Command::Preview, ToolBarItemType::DropDown)};

TEST(FunctionBar, LabelsAndCommandsFollowTheModifiers) {
    FunctionBarState bar;
    // A bar without keys gives an empty string, not twelve empty labels.
    EXPECT_EQ(bar.BuildBarText({}), "");
    bar.AddKeys(SetupFuncBarInfoTable(kKeys, kResources), ModuleInstance());
    const struct {
        Modifiers modifiers;
        int command;
        const char* text;
    } kCases[] = {
        {{}, Command::Print, "\n取消\n\n\n\n\n\n\n\n\n印刷\n\n"},
        {{.ctrl = true}, Command::Print, "\n取消\n\n\n\n\n\n\n\n\n印刷\n\n"},
        {{.shift = true}, Command::Preview, "\n\n\n\n\n\n\n\n\n\n表示\n\n"},
        {{.shift = true, .ctrl = true}, Command::Cancel, "\n\n\n\n\n\n\n\n\n\n取消\n\n"},
    };
    // Each label ends in a newline, F1 to F12. One newline before 取消 puts it on F2, and the nine
    // after it end F2 to F10, so 印刷 lands on F11.
    for (const auto& [modifiers, command, text] : kCases) {
        EXPECT_EQ(bar.BuildBarText(modifiers), text);
        EXPECT_EQ(bar.GetKeyCommand(VK_F11, modifiers), command);
        EXPECT_EQ(bar.GetKeyCommand(VK_F3, modifiers), 0);
    }
}

// Lists the three bitmaps before the three masks, the order in which consecutive resource ids are
// handed out.
std::vector<int> BitmapsOf(const ToolBarItem& item) {
    return {item.normal.bitmap, item.disabled.bitmap, item.hot.bitmap,
            item.normal.mask,   item.disabled.mask,   item.hot.mask};
}

TEST(ToolBarItems, OnlyAPlainKeyLendsItsImages) {
    ToolBarItemBuilder builder;
    auto items = builder.Resolve(kItems, kResources, kKeys, ModuleInstance());
    EXPECT_THAT(BitmapsOf(items[0]), ElementsAre(100, 101, 102, 103, 104, 105));
    // Print is what F11 runs unmodified, so it takes the key's images. Preview needs Shift and
    // keeps its own, and as its masks are not separate, 203 serves all three states.
    builder.SetImageMode(ToolBarImageMode::KeyImages);
    items = builder.Resolve(kItems, kResources, kKeys, ModuleInstance());
    EXPECT_THAT(BitmapsOf(items[0]), ElementsAre(911, 912, 913, 914, 915, 916));
    EXPECT_THAT(BitmapsOf(items[2]), ElementsAre(200, 201, 202, 203, 203, 203));
}

struct Plate : ComObject<INPKitToolBarSite> {
    HWND __stdcall GetWindow() override { return window; }
    int __stdcall AddBand(HWND, const char*, int, int, int, HBITMAP, int, int, int) override {
        return accepts;
    }
    int __stdcall AddRightBand(HWND, const char*, HBITMAP, int, int, int) override { return accepts; }

    // Must be declared before window, whose initializer uses it as the parent.
    UniqueWindow frame = MakePlainWindow();
    HWND window =
        CreateWindowA("static", "", WS_CHILD, 0, 0, 400, 30, frame.get(), nullptr, nullptr, nullptr);
    bool accepts = true;
};

class ToolBar : public testing::Test {
protected:
    CToolBarHandler::OwnedToolBar Create(ToolBarImageMode mode = ToolBarImageMode::Plain) {
        // The builder keeps its mode between calls, so it is set anew each time.
        builder_.SetImageMode(mode);
        return handler_->CreateToolBar(plate_, builder_.Resolve(kItems, kResources, kKeys, ModuleInstance()),
                                       ModuleInstance(), /*hostStyle=*/0);
    }
    static std::string TextOf(const ToolBarControl& bar, int command) {
        char text[64] = "";
        // The message takes a command id but no buffer size, so button texts must stay under 64
        // bytes. Without such a button the result is an empty string.
        SendMessageA(bar.GetHWND(), TB_GETBUTTONTEXTA, command, reinterpret_cast<LPARAM>(text));
        return text;
    }

    Plate plate_;
    ToolBarItemBuilder builder_;
    // Optional, so that a test can destroy the handler while the plate still exists.
    std::optional<CToolBarHandler> handler_{std::in_place};
};

TEST_F(ToolBar, ShowsTheButtonsWithTheirTexts) {
    const auto plain = Create(), captioned = Create(ToolBarImageMode::KeyCaptions);
    ASSERT_TRUE(plain && captioned);
    // The separator counts as a button but has no command to list.
    EXPECT_EQ(plain->ButtonCount(), 3);
    EXPECT_THAT(plain->ButtonCommands(), ElementsAre(Command::Print, Command::Preview));
    EXPECT_EQ(TextOf(*plain, Command::Preview), "表示");
    EXPECT_EQ(TextOf(*captioned, Command::Print), "印刷（F11）");
    EXPECT_EQ(TextOf(*captioned, Command::Preview), "表示（Shift+F11）");
    EXPECT_EQ(GetDlgCtrlID(captioned->GetHWND()), 202);
    // An empty item list yields no toolbar.
    EXPECT_FALSE(handler_->CreateToolBar(plate_, {}, ModuleInstance(), /*hostStyle=*/0));
}

TEST_F(ToolBar, ButtonsAreEnabledAsTheirCommandsAre) {
    struct OneCommandWindow : NPKitWindow {
        using NPKitWindow::NPKitWindow;
        // Answers for clicks on one command only, so Refresh must leave exactly one button enabled
        // in each round.
        bool HasCommandHandler(const CommandMessage& message) override {
            return message.commandId == command && message.eventCode == Event::Click;
        }
        int command = 0;
    } window(0, nullptr);
    ASSERT_TRUE(handler_->AddToPlateLeft(plate_, Create()));
    for (const int enabled : {Command::Print, Command::Preview}) {
        window.command = enabled;
        handler_->Refresh(window);
        for (const int button : {Command::Print, Command::Preview})
            EXPECT_EQ(SendMessageA(handler_->GetToolBar(0)->GetHWND(), TB_ISBUTTONENABLED, button, 0) != 0,
                      button == enabled);
    }
}

TEST_F(ToolBar, ItsWindowGoesWithTheHandlerOrWhenThePlateRefusesIt) {
    auto kept = Create(), refused = Create();
    // The handles are read first because the owning pointers are moved away below.
    const HWND keptWindow = kept->GetHWND(), refusedWindow = refused->GetHWND();
    EXPECT_TRUE(handler_->AddToPlateRight(plate_, std::move(kept)));
    plate_.accepts = false;
    EXPECT_FALSE(handler_->AddToPlateLeft(plate_, std::move(refused)));
    EXPECT_FALSE(IsWindow(refusedWindow));
    // A refused toolbar is destroyed at once and takes no place in the list.
    EXPECT_FALSE(handler_->GetToolBar(1));
    EXPECT_TRUE(IsWindow(keptWindow));
    handler_.reset();
    EXPECT_FALSE(IsWindow(keptWindow));
}

}  // namespace
