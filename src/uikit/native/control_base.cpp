// A ControlBase's window and settings.
#include "uikit/native/control_base.h"

#include <map>

#include "base/guard.h"
#include "uikit/native/window_utils.h"

namespace {

// Asked at every message; a window property would cost a system call each time.
std::map<HWND, ControlBase*> controlOfWindow;

}  // namespace

ControlBase::ControlBase(HWND parent, int controlId, std::string className, HMODULE module)
    : owner_(parent),
      controlId_(controlId),
      className_(std::move(className)),
      module_(module ? module : reinterpret_cast<HMODULE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE))) {}

ControlBase::~ControlBase() { Detach(); }

bool ControlBase::Create(void* parameter) {
    // Registering the class a second time fails, and does no harm.
    const WNDCLASSA windowClass{.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
                                .lpfnWndProc = DefWindowProcA,
                                .hInstance = module_,
                                .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                                .lpszClassName = className_.c_str()};
    RegisterClassA(&windowClass);
    if (!CreateSubclassed(className_.c_str(), parameter)) return false;
    for (HWND ancestor = owner_; ancestor; ancestor = GetParent(ancestor)) {
        if (const LRESULT font = SendMessageA(ancestor, WM_GETFONT, 0, 0)) {
            Send(WM_SETFONT, font, /*redraw=*/TRUE);
            break;
        }
    }
    return true;
}

bool ControlBase::CreateSubclassed(const char* windowClass, void* parameter) {
    window_ =
        CreateWindowExA(exStyle_, windowClass, text_.c_str(), style_, rect_.left, rect_.top, RectWidth(rect_),
                        RectHeight(rect_), owner_, reinterpret_cast<HMENU>(controlId_), module_, parameter);
    if (!window_) return false;
    controlOfWindow[window_] = this;
    previousProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc)));
    return true;
}

void ControlBase::Detach() {
    if (!window_) return;
    SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc_));
    controlOfWindow.erase(std::exchange(window_, nullptr));
}

LRESULT CALLBACK ControlBase::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = controlOfWindow.find(window);
    if (found == controlOfWindow.end()) return DefWindowProcA(window, message, wParam, lParam);
    ControlBase& control = *found->second;
    // A message may end the control.
    const WNDPROC previous = control.previousProc_;
    if (message == WM_NCDESTROY) {
        control.Detach();
    } else if (const auto result =
                   Guard([&] { return control.ProcessWindowMessage(message, wParam, lParam); })) {
        return *result;
    }
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

LRESULT ControlBase::CallPreviousProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(previousProc_, window_, message, wParam, lParam);
}

LRESULT ControlBase::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageA(window_, message, wParam, lParam);
}

RECT ControlBase::GetWindowRect() const { return WindowRectOf(window_); }

void ControlBase::SetStyles(DWORD style, DWORD exStyle) {
    style_ = style;
    exStyle_ = exStyle;
}

void ControlBase::SetContextMenu(int menuId, HWND owner) {
    contextMenuId_ = menuId;
    contextMenuOwner_ = owner;
}

HMODULE ControlBase::GetResourceModule() const { return resourceModule_ ? resourceModule_ : module_; }

void ControlBase::SetResourceModule(HMODULE module) {
    if (module) resourceModule_ = module;
}

const ControlBase::Colors& ControlBase::GetCurrentColors() const {
    return window_ && GetFocus() == window_ ? focused_ : normal_;
}

void ControlBase::SetText(Colors& colors, COLORREF color) {
    colors.text = color;
    Invalidate();
}

void ControlBase::SetBack(Colors& colors, COLORREF color) {
    colors.back = color;
    colors.brush.reset(color == kNoColor ? nullptr : CreateSolidBrush(color));
    Invalidate();
}

void ControlBase::ResetColors() {
    normal_ = {};
    focused_ = {};
    Invalidate();
}

void ControlBase::Invalidate() const {
    if (window_) InvalidateRect(window_, /*lpRect=*/nullptr, /*bErase=*/TRUE);
}

void ControlBase::InvalidateForFocus() const {
    if (normal_.text != focused_.text || normal_.back != focused_.back) Invalidate();
}
