#include "host/kit/subclass.h"

#include "base/com_ptr.h"
#include "base/guard.h"
#include "base/module.h"

namespace kit {

Subclass::~Subclass() {
    if (window_) Detach();
}

void Subclass::Attach(HWND window, IUnknown& owner) {
    if (!window) return;
    window_ = window;
    owner_ = &owner;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure)));
}

void Subclass::Detach() {
    SetWindowLongPtrW(std::exchange(window_, nullptr), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
}

LRESULT Subclass::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return window_ ? CallWindowProcW(original_, window_, message, wParam, lParam) : 0;
}

LRESULT CALLBACK Subclass::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<Subclass*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const ComPtr<IUnknown> alive(self->owner_);
    const LRESULT result = Guard([&] { return self->OnMessage(message, wParam, lParam); });
    if (message == WM_NCDESTROY && self->window_) self->Detach();
    return result;
}

const wchar_t* WindowClass(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSW windowClass{};
    if (!GetClassInfoW(ModuleInstance(), name, &windowClass)) {
        windowClass = {.lpfnWndProc = procedure,
                       .hInstance = ModuleInstance(),
                       .hCursor = LoadCursorA(/*hInstance=*/nullptr, IDC_ARROW),
                       .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                       .lpszClassName = name};
        RegisterClassW(&windowClass);
    }
    return name;
}

std::wstring WindowText(HWND window) {
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    text.resize(GetWindowTextW(window, text.data(), text.size() + 1));
    return text;
}

RECT ClientRect(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

RECT ScreenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

void PlaceWindow(HWND window, const RECT& rect) {
    SetWindowPos(window, /*hWndInsertAfter=*/nullptr, rect.left, rect.top, Width(rect), Height(rect),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kit
