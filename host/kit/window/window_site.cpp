#include "host/kit/window/window_site.h"

#include "host/kit/controls/buttons.h"
#include "host/kit/window/event_args.h"
#include "host/kit/window/window_shell.h"
#include "suite/commands.h"

namespace kit {

int WindowSite::RaiseEvent(const std::string& name, int eventCode, void* notifyData) {
    return Guard([&] {
        const auto alive = shell_.KeepAlive();
        // The button is found first, as the handler may turn the page.
        const Slot* slot = eventCode == Event::Click ? shell_.content.Find(name) : nullptr;
        const int endsBefore = shell_.EndRequests();
        int result = 0;
        const bool handled = shell_.sink.Dispatch(
            {.eventCode = eventCode, .notifyData = notifyData, .controlName = name.c_str()}, &result);
        if (slot && slot->As<PushButton>() && shell_.EndRequests() == endsBefore) {
            const int id = slot->item->control.id;
            if (id == IDOK || id == IDCANCEL || id == IDHELP) {
                shell_.sink.Route(id, BN_CLICKED);
            } else if (!handled) {
                shell_.sink.Dispatch({.commandId = id});
            }
        }
        return result;
    });
}

bool WindowSite::LoadValue(const std::string& name, bool wantPosition, VARIANT* value, INPKitCell* cell) {
    return Guard([&] {
        return shell_.sink.Call(&Sink::OnKitControlEvent, MakeCom<EventArgs>(name).Get(), wantPosition, value,
                                cell);
    });
}

bool WindowSite::StoreValue(const std::string& name, VARIANT* value, const std::string& next, int key) {
    return Guard([&] {
        return shell_.sink.Call(&Sink::OnKitValueChanging, MakeCom<EventArgs>(name).Get(), value,
                                MakeCom<EventArgs>(next).Get(), key);
    });
}

void WindowSite::FocusArrived(const std::string& name) {
    Guard([&] { shell_.navigator.OnArrived(name); });
}

void WindowSite::MoveFocusOn(HWND from, bool forward) {
    Guard([&] { shell_.navigator.MoveOn(shell_.content.Holding(from), forward); });
}

void WindowSite::ScrollIntoView(HWND control, const RECT& rect) { shell_.Reveal(control, rect); }

void WindowSite::ShowContextMenu(const std::string& name, POINT at) {
    const auto alive = shell_.KeepAlive();
    UniqueMenu menu(CreatePopupMenu());
    ContextMenuRequest request{{shell_.Window(), 0, static_cast<UINT>(Event::ContextMenu)}, menu.get(), 0};
    if (!name.empty()) RaiseEvent(name, Event::ContextMenu, &request);
    if (!request.filled) menu.reset(shell_.sink.Call(&Sink::OnKitContextMenu));
    if (!menu || GetMenuItemCount(menu.get()) == 0) return;
    shell_.sink.PrepareMenu(menu.get());
    const int command = TrackPopupMenu(menu.get(), TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y,
                                       /*nReserved=*/0, shell_.Window(), /*prcRect=*/nullptr);
    if (command) PostMessageW(shell_.Window(), WM_COMMAND, command, 0);
}

void WindowSite::SizeChanged() {
    shell_.content.ForgetSizes();
    shell_.ArrangeSoon();
}

}  // namespace kit
