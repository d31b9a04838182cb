// The header above a form's body, at every zoom of the frame.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "base/bstr.h"
#include "base/handles.h"
#include "host/app/frame/frame.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_folder.h"

namespace {

void Settle() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

BOOL CALLBACK FindOverwriteBox(HWND window, LPARAM found) {
    wchar_t text[32] = L"";
    GetWindowTextW(window, text, std::size(text));
    if (std::wstring_view(text) != L"上書(&1)") return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// How far apart the first and the last column of the window's client area are that hold another colour than
// most of its pixels; 0 when none does.
int InkWidth(HWND window) {
    RedrawWindow(window, /*lprcUpdate=*/nullptr, /*hrgnUpdate=*/nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(window, &client);
    const std::vector<DWORD> pixels = PixelsOf(WindowDC(window), client);
    std::map<DWORD, int> counts;
    for (const DWORD pixel : pixels) ++counts[pixel];
    const DWORD ground = std::ranges::max_element(counts, {}, &std::pair<const DWORD, int>::second)->first;
    int first = client.right, last = -1;
    for (size_t at = 0; at < pixels.size(); ++at) {
        if (pixels[at] == ground) continue;
        first = std::min(first, static_cast<int>(at % client.right));
        last = std::max(last, static_cast<int>(at % client.right));
    }
    return last < first ? 0 : last - first + 1;
}

// The check box shows as much at its size as it does with room to spare: its text is whole. Form 4 has the
// header of a form with one edition, form 1 the one with the selector beside the box.
TEST(FormHeader, TheOverwriteBoxReadsWholeAtEveryZoom) {
    const TempFolder folder;
    const auto company = CreateComObject<ICompany>(kCompanyClass);
    ASSERT_EQ(company->Open(ToWide(folder / "data")), "");
    app::Frame frame(*company);
    for (const char* form : {"4", "1"}) {
        const HWND window = frame.OpenForm(form);
        ASSERT_TRUE(window);
        while (frame.ZoomBy(-1)) {
        }
        do {
            Settle();
            SCOPED_TRACE(std::string(form) + " at " + std::to_string(frame.Zoom().Percent()) + "%");
            HWND box = nullptr;
            EnumChildWindows(window, FindOverwriteBox, reinterpret_cast<LPARAM>(&box));
            ASSERT_TRUE(box);
            RECT placed{};
            GetWindowRect(box, &placed);
            const int shown = InkWidth(box);
            SetWindowPos(box, nullptr, 0, 0, placed.right - placed.left + 100, placed.bottom - placed.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            EXPECT_GT(shown, 0);
            EXPECT_EQ(shown, InkWidth(box));
            SetWindowPos(box, nullptr, 0, 0, placed.right - placed.left, placed.bottom - placed.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        } while (frame.ZoomBy(1));
        SendMessageA(window, WM_CLOSE, 0, 0);
    }
}

}  // namespace
