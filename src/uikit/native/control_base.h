// A native child control of our own: two sets of colours, an owner that hears of focus changes and adds
// to the context menu, help, and a mode for the input method. Deleting it leaves its window alone.
#pragma once

#include <optional>
#include <string>

#include "uikit/native/drawing.h"
#include "uikit/native/ime_state.h"

// With Event::ControlGotFocus and Event::ControlLostFocus.
struct FocusNotification {
    NMHDR header;
    HWND other;
};

// The parent gets kControlHelpMessage with the request in lParam.
inline constexpr UINT kControlHelpMessage = WM_APP + 0x14;
struct ControlHelpRequest {
    HWND control;
    int contextId;
    int shiftF1;
    POINT point;
    RECT controlRect;
};

class ControlBase {
public:
    struct Colors {
        COLORREF text = kNoColor;
        COLORREF back = kNoColor;
        UniqueBrush brush;
    };

    // A null module is the parent's.
    ControlBase(HWND parent, int controlId, std::string className, HMODULE module = nullptr);
    ControlBase(const ControlBase&) = delete;
    ControlBase& operator=(const ControlBase&) = delete;
    virtual ~ControlBase();

    virtual bool Create(void* parameter = nullptr);
    // Null before Create and once the window is destroyed.
    HWND GetHWND() const { return window_; }
    RECT GetWindowRect() const;

    // These three take effect in Create.
    void SetStyles(DWORD style, DWORD exStyle);
    void SetInitialText(std::string text) { text_ = std::move(text); }
    void SetInitialRect(const RECT& rect) { rect_ = rect; }

    int GetUserValue() const { return userValue_; }
    void SetUserValue(int value) { userValue_ = value; }
    void SetImeControl(bool on) { ime_.controlled = on; }
    void SetImeMode(ImeMode mode) { ime_.mode = mode; }
    void SetApplyModeOnFocus(bool on) { ime_.applyOnFocus = on; }
    void SetRestoreOnLeave(bool on) { ime_.restoreOnLeave = on; }

    int GetHelpContextId() const { return helpContextId_; }
    void SetHelpContextId(int contextId) { helpContextId_ = contextId; }
    void SetOwnContextMenu(bool on) { ownContextMenu_ = on; }
    // The menu's commands go to the owner; for null, to the top-level window.
    void SetContextMenu(int menuId, HWND owner);
    HMODULE GetResourceModule() const;
    void SetResourceModule(HMODULE module);

    void SetPalette(HPALETTE palette) { palette_ = palette; }
    void SetTextColor(COLORREF color) { SetText(normal_, color); }
    void SetBackColor(COLORREF color) { SetBack(normal_, color); }
    void SetFocusTextColor(COLORREF color) { SetText(focused_, color); }
    void SetFocusBackColor(COLORREF color) { SetBack(focused_, color); }
    void ResetColors();

protected:
    // Nothing leaves the message to the previous window procedure.
    virtual std::optional<LRESULT> ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/) {}
    virtual void MeasureItem(MEASUREITEMSTRUCT& /*item*/) {}
    // Whether it changed the device context or the brush.
    virtual bool OnCtlColor(HDC dc, HBRUSH& brush);
    virtual const Colors& GetCurrentColors() const;
    virtual int GetContextMenuId(POINT /*point*/) const { return contextMenuId_; }
    virtual UniqueMenu CreateContextMenu(POINT point);
    virtual bool HasHelp(POINT /*point*/) const { return helpContextId_ != 0; }
    virtual void NotifyParent(const ControlHelpRequest& request);

    // Creates a window of a class that is not ours, and takes over its messages.
    bool CreateSubclassed(const char* windowClass, void* parameter);
    LRESULT CallPreviousProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    HMODULE Module() const { return module_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Detach();

    LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam);
    LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam);
    void OnHelp(const HELPINFO& info);
    void OnContextMenu(POINT point);
    std::optional<LRESULT> OnCommand(WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> OnReflected(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnReflectedColor(UINT message, WPARAM wParam, LPARAM lParam);
    void NotifyOwner(NMHDR& header, int code) const;
    void NotifyHelp(bool shiftF1);
    HWND MenuOwner() const;

    void SetText(Colors& colors, COLORREF color);
    void SetBack(Colors& colors, COLORREF color);
    void Invalidate() const;
    void InvalidateForFocus() const;

    const HWND owner_;
    const int controlId_;
    const std::string className_;
    const HMODULE module_;
    HWND window_ = nullptr;
    WNDPROC previousProc_ = DefWindowProcA;
    DWORD style_ = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP;
    DWORD exStyle_ = 0;
    std::string text_;
    RECT rect_{};
    int userValue_ = 0;
    ImeState ime_;

    int helpContextId_ = 0;
    POINT menuPoint_{};
    HMODULE resourceModule_ = nullptr;
    int contextMenuId_ = 0;
    HWND contextMenuOwner_ = nullptr;
    bool hasOwnerItems_ = false;
    bool ownContextMenu_ = true;

    HPALETTE palette_ = nullptr;
    Colors normal_;
    Colors focused_;
    bool askingForColor_ = false;
};
