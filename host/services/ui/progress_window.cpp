#include "host/services/ui/progress_window.h"

#include "base/module.h"

#include <commctrl.h>

namespace services {
namespace {

constexpr wchar_t kClassName[] = L"KvProgress";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_NOACTIVATE;

constexpr RECT kClient = {0, 0, 400, 104};
constexpr RECT kMessage = {16, 14, 384, 32};
constexpr RECT kBar = {16, 38, 384, 56};
constexpr RECT kCancelButton = {292, 68, 384, 94};

RECT CentredOver(HWND owner) {
    RECT around{};
    GetWindowRect(owner ? owner : GetDesktopWindow(), &around);
    RECT frame = kClient;
    AdjustWindowRectEx(&frame, kStyle, /*bMenu=*/FALSE, kExStyle);
    OffsetRect(&frame, (around.left + around.right - frame.left - frame.right) / 2,
               (around.top + around.bottom - frame.top - frame.bottom) / 2);
    return frame;
}

}  // namespace

ProgressWindow::ProgressWindow(HWND owner, const std::wstring& title, bool cancellable) {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    const WNDCLASSW windowClass{.lpfnWndProc = Procedure,
                                .hInstance = ModuleInstance(),
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = kClassName};
    RegisterClassW(&windowClass);

    const RECT frame = CentredOver(owner);
    window_.reset(CreateWindowExW(kExStyle, kClassName, title.c_str(), kStyle, frame.left, frame.top,
                                  frame.right - frame.left, frame.bottom - frame.top, owner,
                                  /*hMenu=*/nullptr, ModuleInstance(), /*lpParam=*/nullptr));
    if (!window_) return;
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    AddControl(WC_STATICW, L"処理しています。しばらくお待ちください。", /*id=*/0, kMessage);
    bar_ = AddControl(PROGRESS_CLASSW, L"", /*id=*/0, kBar);
    if (cancellable) AddControl(WC_BUTTONW, L"キャンセル", IDCANCEL, kCancelButton);
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void ProgressWindow::Show(int position, int range) {
    SendMessageW(bar_, PBM_SETRANGE32, 0, range);
    SendMessageW(bar_, PBM_SETPOS, position, 0);
    UpdateWindow(bar_);
}

bool ProgressWindow::IsCancelled() {
    MSG message;
    while (PeekMessageW(&message, Handle(), WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
        // A quit message passes every filter, and is not ours to take.
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        DispatchMessageW(&message);
    }
    return cancelled_;
}

LRESULT ProgressWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) return 0;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        reinterpret_cast<ProgressWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))->cancelled_ = true;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND ProgressWindow::AddControl(const wchar_t* className, const wchar_t* text, int id, const RECT& place) {
    const HWND control =
        CreateWindowExW(/*dwExStyle=*/0, className, text, WS_CHILD | WS_VISIBLE, place.left, place.top,
                        place.right - place.left, place.bottom - place.top, Handle(),
                        reinterpret_cast<HMENU>(id), ModuleInstance(), /*lpParam=*/nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return control;
}

}  // namespace services
