// Puts an object in front of a window's own procedure.
#pragma once

#include <string>

#include "base/win32.h"

namespace kit {

class Subclass {
public:
    Subclass(const Subclass&) = delete;
    Subclass& operator=(const Subclass&) = delete;

    // Null before the window is made and once it is gone.
    HWND Window() const { return window_; }

protected:
    Subclass() = default;
    ~Subclass();

    // The owner is the COM object that this is a part of. It is kept alive through each message.
    void Attach(HWND window, IUnknown& owner);
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Detach();

    HWND window_ = nullptr;
    WNDPROC original_ = nullptr;
    IUnknown* owner_ = nullptr;
};

// Registers a class of this module on first use, and answers its name.
const wchar_t* WindowClass(const wchar_t* name, WNDPROC procedure = DefWindowProcW);

std::wstring WindowText(HWND window);
inline DWORD StyleOf(HWND window) { return GetWindowLongW(window, GWL_STYLE); }
inline bool Contains(HWND window, HWND inner) { return inner && (inner == window || IsChild(window, inner)); }

inline int Width(const RECT& rect) { return rect.right - rect.left; }
inline int Height(const RECT& rect) { return rect.bottom - rect.top; }
RECT ClientRect(HWND window);
RECT ScreenRect(HWND window);
void PlaceWindow(HWND window, const RECT& rect);

}  // namespace kit
