// A replay takes its next step only once the windows have painted what the last one changed.
#include <gmock/gmock.h>

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "host/app/frame/frame.h"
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
    const TempFolder folder;
    const auto company = CreateComObject<ICompany>(kCompanyClass);
    ASSERT_EQ(company->Open(ToWide(folder / "data")), "");
    app::Frame frame(*company);
    const WNDCLASSA countingClass{.lpfnWndProc = CountingProc,
                                  .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                                  .lpszClassName = "KvTestCounting"};
    RegisterClassA(&countingClass);
    const HWND window = CreateWindowA(countingClass.lpszClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 60,
                                      frame.Window(), nullptr, nullptr, nullptr);

    int paintsBefore = 0, paintsAfter = 0;
    bool invalidAfter = true;
    int step = 0;
    app::Player player(
        frame,
        [&] {
            switch (step++) {
                case 0: break;
                case 1:
                    paintsBefore = GetWindowLongPtrA(window, GWLP_USERDATA);
                    GetParam().change(window);
                    break;
                case 2:
                    paintsAfter = GetWindowLongPtrA(window, GWLP_USERDATA);
                    invalidAfter = GetUpdateRect(window, nullptr, /*bErase=*/FALSE);
                    player.Stop();
                    break;
            }
        },
        [](const std::string& reason) { ADD_FAILURE() << reason; });
    frame.RunMessageLoop();

    EXPECT_FALSE(invalidAfter);
    EXPECT_GT(paintsAfter, paintsBefore);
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

TEST(Player, GoesOnPastAWindowThatAlwaysAsksToBePaintedAgain) {
    const TempFolder folder;
    const auto company = CreateComObject<ICompany>(kCompanyClass);
    ASSERT_EQ(company->Open(ToWide(folder / "data")), "");
    app::Frame frame(*company);
    const WNDCLASSA restlessClass{.lpfnWndProc = RestlessProc, .lpszClassName = "KvTestRestless"};
    RegisterClassA(&restlessClass);
    const HWND window = CreateWindowA(restlessClass.lpszClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 60,
                                      frame.Window(), nullptr, nullptr, nullptr);

    LONG_PTR paintsAtLastStep = 0;
    int step = 0;
    app::Player player(
        frame,
        [&] {
            if (++step < 3) return;
            paintsAtLastStep = GetWindowLongPtrA(window, GWLP_USERDATA);
            player.Stop();
        },
        [](const std::string& reason) { ADD_FAILURE() << reason; });
    frame.RunMessageLoop();

    EXPECT_GT(paintsAtLastStep, 0);
    EXPECT_LT(paintsAtLastStep, kPatience);
}

}  // namespace
