// A replay takes its next step only once the windows have painted what the last one changed.
#include <gmock/gmock.h>

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "host/app/frame/frame.h"
#include "host/app/replay/input.h"
#include "host/app/replay/player.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr UINT kInvalidateMessage = WM_APP;

// A window of the frame's that counts its paints, and is made invalid by a message posted to it.
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kInvalidateMessage) {
        InvalidateRect(window, nullptr, /*bErase=*/TRUE);
        return 0;
    }
    if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    SetWindowLongPtrA(window, GWLP_USERDATA, GetWindowLongPtrA(window, GWLP_USERDATA) + 1);
    return 0;
}

// A frame over a company that starts empty.
struct TestFrame {
    static ComPtr<ICompany> OpenCompany(const TempFolder& folder) {
        auto company = CreateComObject<ICompany>(kCompanyClass);
        EXPECT_EQ(company->Open(ToWide(folder / "data")), "");
        return company;
    }

    HWND AddChild(const WNDCLASSA& windowClass, int left = 0) {
        RegisterClassA(&windowClass);
        return CreateWindowA(windowClass.lpszClassName, "", WS_CHILD | WS_VISIBLE, left, 0, 100, 60,
                             frame.Window(), nullptr, nullptr, nullptr);
    }

    const TempFolder folder;
    const ComPtr<ICompany> company = OpenCompany(folder);
    app::Frame frame{*company};
};

const WNDCLASSA kCountingClass{.lpfnWndProc = CountingProc,
                               .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                               .lpszClassName = "KvTestCounting"};

struct Paints {
    LONG_PTR before = 0;
    LONG_PTR after = 0;
    bool invalidAfter = true;
};

// Plays three steps: the second changes the counting window, the third looks at what it has painted since.
Paints PaintsAcrossAChange(app::Frame& frame, HWND window, void (*change)(HWND window)) {
    Paints paints;
    int step = 0;
    app::Player player(
        frame,
        [&] {
            switch (step++) {
                case 0: break;
                case 1:
                    paints.before = GetWindowLongPtrA(window, GWLP_USERDATA);
                    change(window);
                    break;
                case 2:
                    paints.after = GetWindowLongPtrA(window, GWLP_USERDATA);
                    paints.invalidAfter = GetUpdateRect(window, nullptr, /*bErase=*/FALSE);
                    player.Stop();
                    break;
            }
        },
        [](const std::string& reason) { ADD_FAILURE() << reason; });
    frame.RunMessageLoop();
    return paints;
}

struct Case {
    const char* name;
    // What the first step does to the window.
    void (*change)(HWND window);
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

const Case kCases[] = {
    {"Invalidated", [](HWND window) { InvalidateRect(window, nullptr, /*bErase=*/TRUE); }},
    {"InvalidatedByWhatItPosted", [](HWND window) { PostMessageA(window, kInvalidateMessage, 0, 0); }},
    {"Moved", [](HWND window) { MoveWindow(window, 10, 10, 200, 120, /*bRepaint=*/TRUE); }},
};

class NextStep : public testing::TestWithParam<Case> {};

TEST_P(NextStep, ComesOnceTheWindowHasPainted) {
    TestFrame test;
    const HWND window = test.AddChild(kCountingClass);

    const Paints paints = PaintsAcrossAChange(test.frame, window, GetParam().change);

    EXPECT_FALSE(paints.invalidAfter);
    EXPECT_GT(paints.after, paints.before);
}

INSTANTIATE_TEST_SUITE_P(Player, NextStep, testing::ValuesIn(kCases), testing::PrintToStringParamName());

// So many paints that a replay which waits for this window to be valid is seen to wait. It then gives up.
constexpr LONG_PTR kPatience = 5000;

// Asks to be painted again each time it paints, until it has run out of patience.
LRESULT CALLBACK RestlessProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    const LONG_PTR paints = GetWindowLongPtrA(window, GWLP_USERDATA) + 1;
    SetWindowLongPtrA(window, GWLP_USERDATA, paints);
    if (paints < kPatience) InvalidateRect(window, nullptr, /*bErase=*/FALSE);
    return 0;
}

const WNDCLASSA kRestlessClass{.lpfnWndProc = RestlessProc, .lpszClassName = "KvTestRestless"};

TEST(Player, GoesOnPastAWindowThatAlwaysAsksToBePaintedAgain) {
    TestFrame test;
    const HWND window = test.AddChild(kRestlessClass);

    LONG_PTR paintsAtLastStep = 0;
    int step = 0;
    app::Player player(
        test.frame,
        [&] {
            if (++step < 3) return;
            paintsAtLastStep = GetWindowLongPtrA(window, GWLP_USERDATA);
            player.Stop();
        },
        [](const std::string& reason) { ADD_FAILURE() << reason; });
    test.frame.RunMessageLoop();

    EXPECT_GT(paintsAtLastStep, 0);
    EXPECT_LT(paintsAtLastStep, kPatience);
}

// The windows that always ask stand on either side of the other, whichever order the system paints them in.
TEST(Player, PaintsTheOtherWindowsBesideOneThatAlwaysAsksToBePaintedAgain) {
    TestFrame test;
    test.AddChild(kRestlessClass, /*left=*/0);
    const HWND window = test.AddChild(kCountingClass, /*left=*/100);
    test.AddChild(kRestlessClass, /*left=*/200);

    const Paints paints = PaintsAcrossAChange(
        test.frame, window, [](HWND counting) { InvalidateRect(counting, nullptr, /*bErase=*/TRUE); });

    EXPECT_FALSE(paints.invalidAfter);
    EXPECT_GT(paints.after, paints.before);
}

constexpr UINT kTakeOnlyPostedMessage = WM_APP + 1;
// Far beyond the patience that the test gives the player, and far below the time that the suite gives the
// test: a player that waits for ever is seen to fail, not to hang.
constexpr DWORD kMostHolding = 20 * 1000;

// Takes only what is posted until told to stop, or for as long as it holds out, as the loop of a call to
// another apartment does: the keys that wait for a window of the thread stay in the queue.
LRESULT CALLBACK HoldingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kTakeOnlyPostedMessage) return DefWindowProcA(window, message, wParam, lParam);
    const auto* stop = reinterpret_cast<const bool*>(wParam);
    const ULONGLONG until = GetTickCount64() + kMostHolding;
    for (ULONGLONG now = GetTickCount64(); !*stop && now < until; now = GetTickCount64()) {
        MSG taken;
        if (PeekMessageW(&taken, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE)) {
            DispatchMessageW(&taken);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, /*fWaitAll=*/FALSE, static_cast<DWORD>(until - now),
                                      QS_POSTMESSAGE | QS_TIMER);
        }
    }
    return 0;
}

const WNDCLASSA kHoldingClass{.lpfnWndProc = HoldingProc, .lpszClassName = "KvTestHolding"};

struct Keys {
    const char* name;
    bool held;
    std::vector<std::string> errors;
};

void PrintTo(const Keys& row, std::ostream* out) { *out << row.name; }

class KeysOfAStep : public testing::TestWithParam<Keys> {};

// The player waits for the keys of a step only so long, here a tenth of a second. A step whose keys are taken
// at once plays on.
TEST_P(KeysOfAStep, AreWaitedForOnlySoLong) {
    TestFrame test;
    RegisterClassA(&kHoldingClass);
    const UniqueWindow holding(CreateWindowA(kHoldingClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                             nullptr, nullptr, nullptr));
    std::vector<std::string> errors;
    bool failed = false;
    int step = 0;
    app::Player player(
        test.frame,
        [&] {
            switch (step++) {
                case 0:
                    app::SendKey("A");
                    if (GetParam().held) {
                        PostMessageA(holding.get(), kTakeOnlyPostedMessage, reinterpret_cast<WPARAM>(&failed),
                                     0);
                    }
                    break;
                case 1: player.Stop(); break;
            }
        },
        [&](const std::string& reason) {
            errors.push_back(reason);
            failed = true;
        },
        /*inputPatience=*/100);
    test.frame.RunMessageLoop();

    EXPECT_EQ(errors, GetParam().errors);
    EXPECT_EQ(step, GetParam().held ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Player, KeysOfAStep,
    testing::Values(Keys{"Held", true, {"no window took the keys that this step pressed"}},
                    Keys{"Taken", false, {}}),
    testing::PrintToStringParamName());

}  // namespace
