// Owning types for Windows handles and for what is selected into a device context.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "base/win32.h"

template <auto Close>
struct HandleCloser {
    template <class Handle>
    void operator()(Handle handle) const {
        Close(handle);
    }
};

template <class Handle, auto Close>
using UniqueOf = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser<Close>>;

using UniqueHandle = UniqueOf<HANDLE, CloseHandle>;
using UniqueLibrary = UniqueOf<HMODULE, FreeLibrary>;
using UniqueKey = UniqueOf<HKEY, RegCloseKey>;
using UniqueWindow = UniqueOf<HWND, DestroyWindow>;
using UniqueMenu = UniqueOf<HMENU, DestroyMenu>;
using UniqueDC = UniqueOf<HDC, DeleteDC>;
using UniqueBitmap = UniqueOf<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueOf<HBRUSH, DeleteObject>;
using UniqueFont = UniqueOf<HFONT, DeleteObject>;
using UniquePen = UniqueOf<HPEN, DeleteObject>;

// CreateFile reports failure with a value other than null.
inline UniqueHandle OwnFileHandle(HANDLE file) {
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Runs an action when the scope ends.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

// Keeps an object selected into a device context.
inline auto SelectScoped(HDC dc, HGDIOBJ object) {
    return ScopeExit([dc, previous = SelectObject(dc, object)] { SelectObject(dc, previous); });
}

// The device context of a window's client area, or of the screen for null.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() { ReleaseDC(window_, dc_); }
    operator HDC() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// A function of a library loaded at run time, or null.
template <class Function>
Function* FindExport(HMODULE library, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}
