// The window around the content: its making, activation, commands and end.
#pragma once

#include "host/kit/window/driver.h"
#include "host/kit/window/key_hook.h"
#include "host/kit/window/navigator.h"
#include "host/kit/window/tool_bar_plate.h"
#include "host/kit/window/window_site.h"
#include "suite/commands.h"

namespace kit {

enum class WindowKind { Child, Popup, Modal };

// What the add-in asks for before the window exists.
struct WindowLook {
    std::wstring caption;
    HICON icon = nullptr;
    DWORD styleToRemove = 0;
    DWORD styleToAdd = 0;
    DWORD exStyleToRemove = 0;
    DWORD exStyleToAdd = 0;
    bool hasPlate = false;
};

class WindowShell : public Subclass {
public:
    explicit WindowShell(IUnknown& form);
    virtual ~WindowShell() = default;

    // Makes, fills and shows the window; false when that fails. The host may be null, but not for a child.
    bool Open(WindowKind kind, INPFAddInHost* host, const std::string& name);
    // Answers the result that the dialog was ended with; 0 when it could not be made.
    int RunModal(INPFAddInHost* host, const std::string& name);
    // The window goes once the call-back that is running has returned. With validate, OnOK may refuse.
    void End(int result, bool validate);
    // How often End was called, refused or not.
    int EndRequests() const { return endRequests_; }

    WindowKind Kind() const { return kind_; }
    INPFAddInHost* Host() const { return host_; }
    ComPtr<IUnknown> KeepAlive() const { return ComPtr<IUnknown>(&form_); }

    void Enable(bool enable);
    void Activate();
    bool MayTakeFocus() const;

    // While the window opens it is arranged only once, at the end.
    void Arrange();
    void ArrangeSoon();
    void ArrangeIfDue();
    void SetRestoredRect(const RECT& rect);
    // Scrolls the control's rectangle into view, once the window is arranged.
    void Reveal(HWND control, const RECT& rect);

    WindowLook look;
    SinkLink sink;
    WindowSite site;
    Content content;
    Navigator navigator;
    ToolBarPlate plate;

private:
    enum class State { New, Opening, Open, Ending, Gone };

    HWND CreateHandle();
    SIZE FittingSize();
    void CentreOnOwner();
    void Show();
    void PlaceMaximized();
    void PlaceParts();
    void Destroy();
    void Finish();
    HWND Frame() const { return host_ ? host_->GetFrameWindow() : nullptr; }
    HWND ActiveChild() const;
    bool IsSeen() const;
    void ArrangeWhenSeen();
    void UncoverOthers();
    void PaintWhole();

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::optional<LRESULT> OnKitMessage(UINT message, WPARAM wParam);
    bool OnKey(const MSG& message);
    void OnCommand(WPARAM wParam);
    bool PressKeyOfBarButton(int command);
    void OnClose();
    void OnChildActivated();
    void OnMinimized(bool wasMaximized);
    void OnUnminimized();
    void OnChildDeactivated(bool otherTakesOver);
    void RestoreFocus();

    IUnknown& form_;
    Driver driver_;
    ComPtr<IUnknown> self_;  // while the window exists
    std::optional<KeyHook> keys_;
    INPFAddInHost* host_ = nullptr;
    HWND mdiClient_ = nullptr;
    HWND owner_ = nullptr;
    WindowKind kind_ = WindowKind::Child;
    State state_ = State::New;
    int result_ = DialogResult::Cancel;
    std::optional<RECT> restoredRect_;
    std::optional<std::pair<HWND, RECT>> reveal_;  // until the window is arranged
    int endRequests_ = 0;
    bool arrangeDue_ = false;
    bool arrangePosted_ = false;
    bool paintDue_ = false;  // it was left as it was while another covered it
    bool maximized_ = false;
    bool active_ = false;
    bool everActive_ = false;
    bool editEnded_ = false;  // as the child is closed
};

}  // namespace kit
