// The COM object through which the add-in has one window made and works it.
#pragma once

#include "host/kit/window/control_container.h"
#include "host/kit/window/window_shell.h"

namespace kit {

// Keeps little state of its own: the window, its look and its content live in the shell, and the
// methods pass calls on to it. One object serves one window, because the shell refuses to open
// again once it has left its new state. The sink, styles and plate rectangle therefore belong
// before the call that opens the window.
class WindowForm : public ComObject<INPKitWindowForm, INPKitSinkRegistration> {
public:
    WindowForm() : shell_(*Identity()), controls_(*Identity(), shell_) {}

    HRESULT __stdcall SetLayout(int dialogId, HMODULE module) override;
    HRESULT __stdcall SetSink(IAbstractNPKitWindow* window, int modeless) override;

    HRESULT __stdcall GetControl(BSTR name, IUnknown** control) override;
    HRESULT __stdcall GetControls(INPKitControls** controls) override;
    HRESULT __stdcall GetToolBarSite(INPKitToolBarSite** site) override;
    int __stdcall CreateItems(int count, const int* itemIds, const int* dialogIds, HMODULE module,
                              BSTR anchor, BSTR caption) override;
    int __stdcall FinishItems(BSTR anchor, int withTabs) override;
    int __stdcall SetFocusItem(int itemId) override;
    int __stdcall GetItemHandle(int itemId) override { return shell_.content.HandleOf(itemId); }
    HWND __stdcall CreateChildWindow(INPFAddInHost* host, BSTR name, int, const WindowOpenRecord*) override;
    HWND __stdcall CreatePopupWindow(INPFAddInHost* host, BSTR name, int, const WindowOpenRecord*) override;
    int __stdcall DoModal(INPFAddInHost* host, BSTR name, int, const WindowOpenRecord*) override;
    INPFAddInHost* __stdcall GetHost() override { return shell_.Host(); }
    HWND __stdcall GetHWND() override { return shell_.Window(); }
    // GA_ROOT follows parents and not owners, so a child window yields the frame around it, while
    // a pop-up or dialog yields itself.
    HWND __stdcall GetOwnerWindow() override { return GetAncestor(shell_.Window(), GA_ROOT); }
    HWND __stdcall GetChildWindow(BSTR anchor) override;
    // For a child this is the MDI client it lies in; for a pop-up that has an owner, GetParent
    // answers the owner.
    HWND __stdcall GetPlacementParent() override { return GetParent(shell_.Window()); }
    int __stdcall CreateInnerWindows(const InnerWindowSpec* inner) override;
    int __stdcall AddInnerRect(const InnerRectRecord* rect) override;
    // Answers a count, not a flag: it is 0 until an inner window or rectangle has been accepted,
    // and two of them make it 2.
    int __stdcall GetInnerRectMode() override { return innerRects_; }
    int __stdcall GetLayoutExtent(RECT* extent) override;
    void __stdcall ApplyUIChange(int redraw) override;
    void __stdcall Relayout() override;
    // The handle must be an icon's, as the cast does not check it.
    void __stdcall SetImage(HANDLE icon) override { SetIcon(static_cast<HICON>(icon)); }
    void __stdcall GetStyle(DWORD* remove, DWORD* add) override;
    void __stdcall SetStyle(DWORD remove, DWORD add) override;
    void __stdcall SetExStyle(DWORD remove, DWORD add) override;
    void __stdcall GetCaption(BSTR* caption) override { AnswerText(caption, shell_.look.caption); }
    void __stdcall SetCaption(BSTR caption) override;
    HMODULE __stdcall GetResourceModule() override { return resourceModule_; }
    // The module is only remembered for GetResourceModule; SetLayout and CreateItems are each
    // given their own.
    void __stdcall SetResourceModule(HMODULE module, int /*option*/) override { resourceModule_ = module; }
    void __stdcall SetIcon(HICON icon) override;
    int __stdcall SetWindowSize(const POINT* origin, const SIZE* size) override;
    int __stdcall GetInnerWindowSize(BSTR anchor, SIZE* size) override;
    void __stdcall SetInnerWindowSize(BSTR anchor, int width, int height) override;
    int __stdcall RedrawArea(BSTR controlName, const RECT* area) override;
    void __stdcall EnableWindow(int enable) override;
    void __stdcall Activate() override;
    void __stdcall EndDialog(int result) override;
    void __stdcall CloseWindow(int result) override;
    void __stdcall SetReBarOption(int option) override;

    // This kit prepares nothing ahead of the window, and has no use for these options.
    IUnknown* __stdcall TakeInitObject() override { return nullptr; }
    void __stdcall SetResourceInfo(HMODULE, int, int) override {}
    void __stdcall SetLayoutOption(int) override {}
    void __stdcall SetWindowOption(int) override {}
    void __stdcall SetUIOption(int) override {}

private:
    // Shared by child and pop-up windows, which return while the window is open. DoModal goes
    // another way because it must run a message loop.
    HWND Open(WindowKind kind, INPFAddInHost* host, BSTR name);

    // Must stay declared before controls_, which is constructed with a reference to it and has to
    // be destroyed first.
    WindowShell shell_;
    ControlContainer controls_;
    HMODULE resourceModule_ = nullptr;
    // Goes up with each accepted CreateInnerWindows or AddInnerRect, and never down.
    int innerRects_ = 0;
};

}  // namespace kit
