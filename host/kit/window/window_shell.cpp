#include "host/kit/window/window_shell.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "suite/commands.h"

namespace kit {
namespace {

constexpr UINT kEndMessage = WM_APP + 1;
constexpr UINT kArrangeMessage = WM_APP + 2;
constexpr wchar_t kChildClass[] = L"KvKitChild";

// The innermost modal dialog, which owns whatever opens next.
HWND innermostModal = nullptr;

HWND DialogOwner(INPFAddInHost* host) {
    if (innermostModal) return innermostModal;
    return host ? host->GetFrameWindow() : GetActiveWindow();
}

}  // namespace

WindowShell::WindowShell(IUnknown& form)
    : sink(form),
      site(*this),
      content(form, site, sink),
      navigator(content, sink),
      plate(form),
      form_(form),
      driver_(form, *this) {}

HWND WindowShell::CreateHandle() {
    const bool child = kind_ == WindowKind::Child;
    DWORD style = child ? WS_CHILD | WS_OVERLAPPEDWINDOW : WS_POPUP | WS_CAPTION;
    if (kind_ == WindowKind::Modal) style |= WS_SYSMENU;
    // It is maximized only once it is filled.
    style =
        ((style & ~look.styleToRemove) | look.styleToAdd | WS_CLIPCHILDREN | WS_CLIPSIBLINGS) & ~WS_MAXIMIZE;
    if (style & WS_THICKFRAME) style |= WS_MAXIMIZEBOX;
    const DWORD exStyle =
        ((child ? WS_EX_MDICHILD : WS_EX_DLGMODALFRAME) & ~look.exStyleToRemove) | look.exStyleToAdd;
    if (child) {
        if (!host_ || !host_->SendRequest(Bstr(request::kGetMdiClient), &mdiClient_, /*reserved=*/0))
            return nullptr;
    } else {
        owner_ = DialogOwner(host_);
    }
    const int place = child ? CW_USEDEFAULT : 0;
    return CreateWindowExW(
        exStyle, child ? WindowClass(kChildClass, DefMDIChildProcW) : WindowClass(L"KvKitDialog"),
        look.caption.c_str(), style, place, place, place, place, child ? mdiClient_ : owner_,
        /*hMenu=*/nullptr, ModuleInstance(), /*lpParam=*/nullptr);
}

bool WindowShell::Open(WindowKind kind, INPFAddInHost* host, const std::string& name) {
    if (state_ != State::New) return false;
    kind_ = kind;
    host_ = host;
    Attach(CreateHandle(), form_);
    if (!Window()) {
        sink.Take();
        return false;
    }
    self_ = KeepAlive();
    // A child of the frame shows as soon as it is made; nothing of it is drawn until it is filled.
    if (kind == WindowKind::Child) SendMessageW(Window(), WM_SETREDRAW, FALSE, 0);
    if (look.icon) SendMessageW(Window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(look.icon));
    if (look.hasPlate) plate.Create(Window());
    int zoomPercent = 100;
    if (kind == WindowKind::Child) host_->SendRequest(Bstr(request::kGetZoom), &zoomPercent, /*reserved=*/0);
    if (!Guard([&] { return content.Create(Window(), zoomPercent); })) {
        Destroy();
        return false;
    }

    state_ = State::Opening;
    NamedWindow named{Window(), name.c_str()};
    if (host_) host_->SendRequest(Bstr(request::kNameWindow), &named, /*reserved=*/0);
    keys_.emplace(Window(), [this](const MSG& message) { return OnKey(message); });
    if (kind == WindowKind::Modal) innermostModal = Window();
    if (kind != WindowKind::Child) CentreOnOwner();
    sink.Call(&Sink::InitControls);
    for (const Slot* slot : content.Slots()) {
        if (Window()) slot->hosted->Reload(slot->Name());
    }
    sink.Call(&Sink::OnInitialUpdate);
    if (state_ == State::Opening) Show();
    return true;
}

SIZE WindowShell::FittingSize() {
    const SIZE size = content.Size();
    RECT rect{0, 0, size.cx, size.cy};
    AdjustWindowRectEx(&rect, StyleOf(Window()), /*bMenu=*/FALSE, GetWindowLongW(Window(), GWL_EXSTYLE));
    return {Width(rect), Height(rect)};
}

void WindowShell::CentreOnOwner() {
    if (look.caption.empty()) {
        SetWindowTextW(Window(), content.PaneAt(Content::kOwnLayoutHandle)->Dialog().caption.c_str());
    }
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(owner_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcWork;
    const RECT around = owner_ && !IsIconic(owner_) ? ScreenRect(owner_) : screen;
    const SIZE size = FittingSize();
    const LONG x =
        std::max(std::min(around.left + (Width(around) - size.cx) / 2, screen.right - size.cx), screen.left);
    const LONG y =
        std::max(std::min(around.top + (Height(around) - size.cy) / 2, screen.bottom - size.cy), screen.top);
    PlaceWindow(Window(), {x, y, x + size.cx, y + size.cy});
}

void WindowShell::Show() {
    if (kind_ == WindowKind::Child) {
        const bool maximized = look.styleToAdd & WS_MAXIMIZE;
        if (maximized) PlaceMaximized();
        // Arranged while nothing of it is drawn, each part is painted once, after it shows.
        PlaceParts();
        SendMessageW(Window(), WM_SETREDRAW, TRUE, 0);
        ShowWindow(Window(), maximized ? SW_SHOWMAXIMIZED : SW_SHOW);
        SendMessageW(mdiClient_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(Window()), 0);
        PaintWhole();
    } else {
        ShowWindow(Window(), SW_SHOW);
    }
    if (state_ != State::Opening) return;
    state_ = State::Open;
    Arrange();
    if (kind_ == WindowKind::Child) OnChildActivated();
    RestoreFocus();
}

// Where the window goes when it is maximized. It comes back to where it was when it is restored.
void WindowShell::PlaceMaximized() {
    RECT rect = ClientRect(mdiClient_);
    AdjustWindowRectEx(&rect, StyleOf(Window()), /*bMenu=*/FALSE, GetWindowLongW(Window(), GWL_EXSTYLE));
    RECT restored = ScreenRect(Window());
    MapWindowPoints(/*hWndFrom=*/nullptr, mdiClient_, reinterpret_cast<POINT*>(&restored), 2);
    PlaceWindow(Window(), rect);
    if (!restoredRect_) restoredRect_ = restored;
}

int WindowShell::RunModal(INPFAddInHost* host, const std::string& name) {
    if (state_ != State::New) return 0;
    const HWND outer = innermostModal;
    const HWND owner = DialogOwner(host);
    const HWND focus = GetFocus();
    const bool ownerWasEnabled = owner && !EnableWindow(owner, FALSE);
    const ScopeExit restore([&] {
        innermostModal = outer;
        // Enabled before the dialog goes, or another program would be activated.
        if (ownerWasEnabled) EnableWindow(owner, TRUE);
        if (Window() && GetActiveWindow() == Window()) SetActiveWindow(owner);
        Destroy();
        if (Contains(owner, focus)) SetFocus(focus);
    });
    if (!Open(WindowKind::Modal, host, name)) return 0;
    while (state_ == State::Open) {
        MSG message{};
        if (GetMessageW(&message, /*hWnd=*/nullptr, 0, 0) <= 0) {
            PostQuitMessage(message.wParam);
            return DialogResult::Cancel;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return result_;
}

void WindowShell::End(int result, bool validate) {
    const auto alive = KeepAlive();
    const auto isRunning = [this] { return state_ == State::Opening || state_ == State::Open; };
    if (!isRunning()) return;
    ++endRequests_;
    if (validate && (!content.EndEdit() || !sink.Call(&Sink::OnOK) || !isRunning())) return;
    result_ = result;
    state_ = State::Ending;
    // Whoever ends a pop-up may go on working for a long time before the message is taken.
    if (kind_ == WindowKind::Popup) ShowWindow(Window(), SW_HIDE);
    PostMessageW(Window(), kEndMessage, 0, 0);
}

void WindowShell::OnClose() {
    if (!IsWindowEnabled(Window())) return;
    End(DialogResult::Cancel, /*validate=*/false);
    if (kind_ != WindowKind::Modal && !sink.IsBusy()) Destroy();
}

void WindowShell::Destroy() {
    if (!Window() || state_ == State::Gone) return;
    if (state_ == State::Open) state_ = State::Ending;
    if (kind_ == WindowKind::Child) {
        // A refusal told here runs a message loop, in which this may be asked for again.
        if (std::exchange(editEnded_, true)) return;
        content.EndEdit();
        SendMessageW(mdiClient_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(Window()), 0);
    } else {
        DestroyWindow(Window());
    }
}

// The window is being destroyed, by us or by anyone else. Its controls still exist.
void WindowShell::Finish() {
    const State before = std::exchange(state_, State::Gone);
    if (before == State::Gone) return;
    keys_.reset();
    if (kind_ == WindowKind::Modal || before == State::New) {
        sink.Take();
        return;
    }
    if (!editEnded_) content.EndEdit();
    // A pop-up leaves the frame's active child as it is.
    const bool otherTakesOver = kind_ == WindowKind::Popup || (ActiveChild() && ActiveChild() != Window());
    sink.Call(&Sink::OnDeactivate, otherTakesOver, /*closing=*/1);
    // A call-back that is still running must not lose its data under it.
    sink.WhenIdle([logic = sink.Take()] {
        if (logic) logic->Terminate();
    });
}

HWND WindowShell::ActiveChild() const {
    return reinterpret_cast<HWND>(SendMessageW(mdiClient_, WM_MDIGETACTIVE, 0, 0));
}

bool WindowShell::MayTakeFocus() const {
    if (state_ != State::Open || !IsWindowEnabled(Window()) || IsIconic(Window())) return false;
    return kind_ != WindowKind::Child || (active_ && IsWindowEnabled(GetAncestor(Window(), GA_ROOT)));
}

void WindowShell::RestoreFocus() {
    if (MayTakeFocus()) navigator.Restore();
}

void WindowShell::Enable(bool enable) {
    navigator.Current();
    EnableWindow(Window(), enable);
    if (enable) RestoreFocus();
}

void WindowShell::Activate() {
    if (state_ != State::Open) return;
    if (kind_ == WindowKind::Child) {
        active_ = false;
        SendMessageW(mdiClient_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(Window()), 0);
        OnChildActivated();
    } else {
        SetActiveWindow(Window());
    }
    RestoreFocus();
}

void WindowShell::OnChildActivated() {
    if (state_ != State::Open || IsIconic(Window()) || std::exchange(active_, true)) return;
    // The frame marks the form that is in front, also when closing another has brought it there.
    HWND window = Window();
    if (host_) host_->SendRequest(Bstr(request::kChildActivated), &window, /*reserved=*/0);
    sink.Call(&Sink::OnActivate, /*first=*/!std::exchange(everActive_, true), /*deactivating=*/0);
}

void WindowShell::OnChildDeactivated(bool otherTakesOver) {
    if (state_ != State::Open || !std::exchange(active_, false)) return;
    navigator.Current();
    content.EndEdit(/*leaving=*/true);
    sink.Call(&Sink::OnDeactivate, otherTakesOver, /*closing=*/0);
}

// A form that another takes the place of is left maximized, as it came. One that stays in front, minimized,
// gives up its keys and the focus, as though it had closed, until it is restored.
void WindowShell::OnMinimized(bool wasMaximized) {
    if (const HWND other = ActiveChild(); other != Window()) {
        if (wasMaximized) SendMessageW(mdiClient_, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(other), 0);
        return;
    }
    OnChildDeactivated(/*otherTakesOver=*/false);
    HWND window = Window();
    if (host_) host_->SendRequest(Bstr(request::kChildMinimized), &window, /*reserved=*/0);
}

void WindowShell::OnUnminimized() {
    if (ActiveChild() != Window()) return;
    OnChildActivated();
    RestoreFocus();
}

void WindowShell::Arrange() {
    if (!Window() || state_ == State::New || (state_ == State::Opening && kind_ == WindowKind::Child)) return;
    arrangeDue_ = false;
    if (IsIconic(Window())) return;
    PlaceParts();
    if (const auto reveal = std::exchange(reveal_, {})) Reveal(reveal->first, reveal->second);
}

// The tool-bar plate on top, and the content below it.
void WindowShell::PlaceParts() {
    RECT room = ClientRect(Window());
    room.top = plate.Arrange();
    content.Arrange(room);
}

// The focus arrives while children are switched, before the window has its size.
void WindowShell::Reveal(HWND control, const RECT& rect) {
    if (arrangeDue_) {
        reveal_ = {control, rect};
    } else if (const Slot* slot = content.Holding(control)) {
        slot->pane->Reveal(control, rect);
    }
}

void WindowShell::ArrangeSoon() {
    if (state_ != State::Open) return;
    arrangeDue_ = true;
    if (!std::exchange(arrangePosted_, true)) PostMessageW(Window(), kArrangeMessage, 0, 0);
}

void WindowShell::ArrangeIfDue() {
    if (arrangeDue_) Arrange();
}

// Switching between maximized children restores the one left behind, which then lies hidden under the
// other. It is arranged once it is seen again, and mostly has its old size back by then. What Wine kept of
// it from the moments it stood restored in the open, in a size that its parts were not placed for, is
// moved along with it when it is maximized again, so it is painted whole.
void WindowShell::ArrangeWhenSeen() {
    if (!arrangeDue_) return;
    if (!IsSeen()) {
        paintDue_ = true;
        return;
    }
    Arrange();
    if (std::exchange(paintDue_, false)) PaintWhole();
}

// A maximized child that is restored or minimized in front uncovers the others, which are told nothing.
void WindowShell::UncoverOthers() {
    for (HWND other = GetWindow(mdiClient_, GW_CHILD); other; other = GetWindow(other, GW_HWNDNEXT)) {
        wchar_t name[std::size(kChildClass)] = L"";
        GetClassNameW(other, name, std::size(name));
        if (other != Window() && std::wstring_view(name) == kChildClass)
            PostMessageW(other, kArrangeMessage, 0, 0);
    }
}

void WindowShell::PaintWhole() {
    RedrawWindow(Window(), /*lprcUpdate=*/nullptr, /*hrgnUpdate=*/nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

bool WindowShell::IsSeen() const {
    if (kind_ != WindowKind::Child) return true;
    if (!IsWindowVisible(Window())) return false;
    BOOL maximized = FALSE;
    const auto active = reinterpret_cast<HWND>(
        SendMessageW(mdiClient_, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
    return !maximized || active == Window();
}

// SetWindowPlacement would pull the frame of a maximized child into view, so the rectangle waits.
void WindowShell::SetRestoredRect(const RECT& rect) {
    if (IsZoomed(Window()) || IsIconic(Window())) {
        restoredRect_ = rect;
    } else {
        PlaceWindow(Window(), rect);
    }
}

bool WindowShell::OnKey(const MSG& message) {
    const auto alive = KeepAlive();
    // Keys typed ahead must not reach a window that is locked or has been ended.
    if (state_ != State::Open || !IsWindowEnabled(Window())) return true;
    const bool isDialog = kind_ != WindowKind::Child;
    if (navigator.OnKey(message, isDialog)) return true;
    if (!isDialog || message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE) return false;
    if (!navigator.PressButton(IDCANCEL)) sink.Route(IDCANCEL, BN_CLICKED);
    return true;
}

void WindowShell::OnCommand(WPARAM wParam) {
    if (state_ != State::Open || !IsWindowEnabled(Window())) return;
    const int id = LOWORD(wParam);
    if (sink.Dispatch({.commandId = id}) || sink.Route(id, HIWORD(wParam)) || PressKeyOfBarButton(id)) return;
    // The frame hands commands to its active child, and must not be handed this one again.
    static bool passingOn = false;
    if (kind_ != WindowKind::Child || std::exchange(passingOn, true)) return;
    SendMessageW(Frame(), WM_COMMAND, wParam, reinterpret_cast<LPARAM>(Window()));
    passingOn = false;
}

// A button of the function bar whose command the window leaves to the kit, such as the cell's menu of F10,
// does what its key does where the focus is. The key is posted, so that it takes the road of a key, and goes
// down and up again, as a keyboard's does.
bool WindowShell::PressKeyOfBarButton(int command) {
    if (command < Command::FirstBarButton || command > Command::LastBarButton) return false;
    const HWND focus = GetFocus();
    if (focus && IsChild(Window(), focus)) {
        const UINT key = VK_F1 + command - Command::FirstBarButton;
        const WORD scanCode = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
        PostMessageW(focus, WM_KEYDOWN, key, MAKELPARAM(/*repeat=*/1, scanCode));
        PostMessageW(focus, WM_KEYUP, key, MAKELPARAM(/*repeat=*/1, scanCode | KF_REPEAT | KF_UP));
    }
    return true;
}

std::optional<LRESULT> WindowShell::OnKitMessage(UINT message, WPARAM wParam) {
    static const UINT kGetDriver = RegisterWindowMessageA(kit_message::kGetDriver);
    static const UINT kRefresh = RegisterWindowMessageA(kit_message::kRefresh);
    static const UINT kSetZoom = RegisterWindowMessageA(kit_message::kSetZoom);
    if (message == kGetDriver) return reinterpret_cast<LRESULT>(static_cast<IKitDriver*>(&driver_));
    if (message == kRefresh) {
        sink.Call(&Sink::OnRefresh);
    } else if (message == kSetZoom && static_cast<int>(wParam) > 0) {
        content.SetZoom(wParam);
        Arrange();
        // Everything has moved, the focus with it.
        navigator.RevealCurrent();
        const RECT client = ClientRect(Window());
        sink.Call(&Sink::OnKitRelayout, /*reason=*/0, client.right, client.bottom);
    } else if (message == kArrangeMessage) {
        arrangePosted_ = false;
        ArrangeWhenSeen();
    } else if (message == kEndMessage) {
        if (kind_ == WindowKind::Modal) return 0;
        if (!sink.IsBusy()) {
            Destroy();
        } else {
            sink.WhenIdle([this] { PostMessageW(Window(), kEndMessage, 0, 0); });
        }
    } else {
        return std::nullopt;
    }
    return 0;
}

LRESULT WindowShell::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) Finish();
    if (message == WM_NCDESTROY) self_.Reset();
    if (message == WM_CLOSE && state_ == State::Gone) return 0;
    if (state_ == State::New || state_ == State::Gone) return Default(message, wParam, lParam);
    if (const auto result = OnKitMessage(message, wParam)) return *result;
    if (LRESULT result = 0; sink.Call(&Sink::OnWindowMessage, Window(), message, wParam, lParam, &result)) {
        return result;
    }
    switch (message) {
        case WM_CLOSE: OnClose(); return 0;
        case WM_SYSCOMMAND:
            // The user closes the form, with Ctrl+F4 or its close button: an entry that is refused keeps it
            // open, to be mended.
            if (kind_ == WindowKind::Child && (wParam & 0xFFF0) == SC_CLOSE && !content.EndEdit()) return 0;
            break;
        case WM_COMMAND: OnCommand(wParam); return 0;
        case WM_NOTIFY:
            if (auto* header = reinterpret_cast<NMHDR*>(lParam); header->code == TBN_DROPDOWN) {
                sink.Dispatch({.eventCode = Event::ToolBarDropDown, .notifyData = header});
            }
            return 0;
        case WM_CONTEXTMENU: {
            const RECT rect = ScreenRect(reinterpret_cast<HWND>(wParam));
            const bool byKey = lParam == -1;
            site.ShowContextMenu(
                {}, byKey ? POINT{rect.left, rect.top} : POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        }
        case WM_MOUSEWHEEL:
            if (const Pane* pane = content.ScrollingPane())
                SendMessageW(pane->Window(), message, wParam, lParam);
            return 0;
        case WM_SIZE: {
            if (wParam == SIZE_RESTORED && restoredRect_) SetRestoredRect(*std::exchange(restoredRect_, {}));
            bool wasMaximized = false;
            if (kind_ == WindowKind::Child) {
                ArrangeSoon();
                wasMaximized = std::exchange(maximized_, wParam == SIZE_MAXIMIZED);
                if (wasMaximized && !maximized_) UncoverOthers();
            } else {
                Arrange();
            }
            if (state_ == State::Open && wParam != SIZE_MINIMIZED) {
                sink.Call(&Sink::OnKitSize, LOWORD(lParam), HIWORD(lParam));
            }
            const bool minimized = wParam == SIZE_MINIMIZED;
            if (kind_ != WindowKind::Child || state_ != State::Open || (!minimized && active_)) break;
            // The client hands the front to another child that is not minimized, if there is one.
            const LRESULT result = Default(message, wParam, lParam);
            minimized ? OnMinimized(wasMaximized) : OnUnminimized();
            return result;
        }
        case WM_GETMINMAXINFO:
            if (kind_ != WindowKind::Child) {
                const SIZE size = FittingSize();
                reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {size.cx, size.cy};
            }
            break;
        case WM_MDIACTIVATE:
            if (reinterpret_cast<HWND>(lParam) == Window()) {
                // Switched to, it is maximized only after this.
                if (arrangeDue_) ArrangeSoon();
                OnChildActivated();
                RestoreFocus();
            } else {
                OnChildDeactivated(/*otherTakesOver=*/lParam != 0);
            }
            break;
        case WM_ACTIVATE: navigator.Current(); break;
        case WM_SHOWWINDOW:
            if (wParam && arrangeDue_) ArrangeSoon();
            break;
        case WM_SETFOCUS: {
            const LRESULT result = Default(message, wParam, lParam);
            RestoreFocus();
            return result;
        }
    }
    return Default(message, wParam, lParam);
}

}  // namespace kit
