#include "host/kit/window/control_container.h"

#include "host/kit/window/event_args.h"
#include "host/kit/window/window_shell.h"

namespace kit {
namespace {

class ControlEnum : public ComObject<INPKitControlEnum> {
public:
    void Add(ComPtr<INPKitControl> control) { controls_.push_back(std::move(control)); }

    HRESULT __stdcall First(INPKitControl** control) override {
        next_ = 0;
        return Next(control);
    }
    HRESULT __stdcall Next(INPKitControl** control) override {
        if (next_ < controls_.size()) return controls_[next_++].CopyTo(control);
        return FAILED(Answer(control, nullptr)) ? E_POINTER : S_FALSE;
    }

private:
    std::vector<ComPtr<INPKitControl>> controls_;
    std::size_t next_ = 0;
};

// S_FALSE, with null, for nothing.
template <class Object, class Interface>
HRESULT AnswerIfAny(const ComPtr<Object>& object, Interface** out) {
    const HRESULT result = object.CopyTo(out);
    return result == E_FAIL ? S_FALSE : result;
}

}  // namespace

HRESULT ControlContainer::SetInnerWindow(int handle) {
    shell_.content.LookFirstIn(handle);
    return S_OK;
}

HRESULT ControlContainer::SetControlState(int handle, BSTR name, int visible) {
    return GuardResult([&] {
        Content& content = shell_.content;
        const std::string wanted = ToAnsi(name);
        const Slot* slot = content.Find(wanted, content.PaneAt(handle));
        if (!slot) slot = content.Find(wanted);
        if (!slot || slot->Name() != wanted) return E_FAIL;
        const bool hadFocus = Contains(slot->window, GetFocus());
        ShowWindow(slot->window, visible ? SW_SHOWNA : SW_HIDE);
        if (hadFocus && !visible) shell_.navigator.MoveOn(slot, /*forward=*/true);
        return S_OK;
    });
}

HRESULT ControlContainer::Refresh(const std::string& name, RefreshMode mode) {
    const Slot* slot = shell_.content.Find(name);
    if (!slot || !slot->pane->Window()) return E_FAIL;
    if (mode == RefreshMode::Reload) {
        slot->hosted->Reload(name);
    } else {
        InvalidateRect(slot->window, /*lpRect=*/nullptr, /*bErase=*/TRUE);
    }
    return S_OK;
}

HRESULT ControlContainer::ApplyEvent(INPKitEventArgs* control, RefreshMode mode) {
    return GuardResult([&] { return Refresh(NameOf(control), mode); });
}

HRESULT ControlContainer::RefreshControl(BSTR name, RefreshMode mode) {
    return GuardResult([&] { return Refresh(ToAnsi(name), mode); });
}

HRESULT ControlContainer::EnumControls(int handle, INPKitControlEnum** controls) {
    return GuardResult([&] {
        const auto list = MakeCom<ControlEnum>();
        for (const Slot* slot : shell_.content.Slots()) {
            if (handle == Content::kNoHandle || slot->pane == shell_.content.PaneAt(handle)) {
                list->Add(slot->hosted.As<INPKitControl>());
            }
        }
        return list.CopyTo(controls);
    });
}

HRESULT ControlContainer::GetFocusedControl(INPKitControl** control) {
    return GuardResult(
        [&] { return AnswerIfAny(shell_.content.Control(shell_.navigator.CurrentName()), control); });
}

HRESULT ControlContainer::GetFocusedEvent(INPKitEventArgs** control) {
    return GuardResult([&] {
        const std::string name = shell_.navigator.CurrentName();
        return AnswerIfAny(name.empty() ? nullptr : MakeCom<EventArgs>(name), control);
    });
}

HRESULT ControlContainer::GetAffectedArea(INPKitEventArgs* control, INPKitLayoutCell* /*cells*/, RECT* area) {
    return GuardResult([&] {
        const std::string name = NameOf(control);
        const Slot* slot = shell_.content.Find(name);
        const auto rect = slot ? slot->AreaOf(name) : std::nullopt;
        return rect ? Answer(area, *rect) : E_FAIL;
    });
}

HRESULT ControlContainer::GetItemCaption(int handle, BSTR* caption) {
    const Pane* pane = shell_.content.PaneAt(handle);
    return pane ? AnswerText(caption, pane->Dialog().caption) : E_FAIL;
}

HRESULT ControlContainer::PostEvent(INPKitEventArgs* control, int /*reserved*/) {
    return GuardResult([&] {
        const std::string name = NameOf(control);
        if (!shell_.content.Find(name)) return E_FAIL;
        if (shell_.MayTakeFocus()) return shell_.navigator.Focus(name) ? S_OK : E_FAIL;
        shell_.navigator.FocusLater(name);
        return S_OK;
    });
}

HRESULT ControlContainer::EndEdit() {
    // A refused entry is a failure, so that the add-in goes no further with the old value.
    return GuardResult([&] { return shell_.content.EndEdit() ? S_OK : E_ABORT; });
}

}  // namespace kit
