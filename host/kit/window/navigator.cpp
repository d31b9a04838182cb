/*
 * Remembers which control has, or last had, the focus in a window, and turns keys into focus moves
 * and button presses. last_ is that memory: Current refreshes it from the real focus, while Enter
 * and OnArrived set it on arrival. Moves by name, Tab or mnemonic end in Enter, or in FocusCell
 * for a named cell, after a check that the control can be used. OnKey tries the uses of a key in a
 * fixed order, the sink first, and stops at the first that takes it.
 */
#include "host/kit/window/navigator.h"

#include <algorithm>

#include "host/kit/controls/buttons.h"
#include "host/kit/controls/editors.h"
#include "host/kit/controls/tab_control.h"
#include "host/kit/window/event_args.h"

namespace kit {
namespace {

// Negative means that the high bit is set. The state is that at the message being handled, not at
// this instant.
bool IsDown(int key) { return GetKeyState(key) < 0; }

bool IsButton(const Slot& slot) {
    return slot.As<PushButton>() || slot.As<CheckBox>() || slot.As<RadioButton>();
}

// The slots that follow one, round to that one itself; all of them when it is null.
std::vector<Slot*> Following(std::vector<Slot*> slots, const Slot* from, bool forward) {
    if (!forward) std::ranges::reverse(slots);
    // With A B C D and from at B, forward gives C D A B and backward A D C B.
    if (const auto at = std::ranges::find(slots, from); at != slots.end()) std::ranges::rotate(slots, at + 1);
    return slots;
}

}  // namespace

Slot* Navigator::Current() {
    if (Slot* focused = content_.Holding(GetFocus())) last_ = focused;
    return last_;
}

std::string Navigator::CurrentName() {
    const Slot* slot = Current();
    if (!slot) return {};
    return slot->cells ? slot->cells->CurrentCell() : slot->Name();
}

void Navigator::OnArrived(const std::string& name) {
    Slot* slot = content_.Find(name);
    if (!slot) return;
    last_ = slot;
    if (!slot->cells) return;
    // Swapped before the call, so a handler that moves the focus again finds this cell as the
    // previous one.
    const std::string previous = std::exchange(lastCell_, name);
    const auto from = previous.empty() ? nullptr : MakeCom<EventArgs>(previous);
    Variant value;
    sink_.Call(&Sink::OnKitValueChanged, from.Get(), &value, MakeCom<EventArgs>(name).Get());
}

bool Navigator::Enter(Slot& slot, bool forward) {
    if (!slot.TakesFocus()) return false;
    // Going forward enters a container at its first cell, going back at its last.
    if (slot.cells) return slot.cells->FocusEnd(/*first=*/forward);
    // Set before SetFocus, which sends its messages before it returns; code they run already finds
    // the new control here.
    last_ = &slot;
    SetFocus(slot.window);
    if (slot.As<Editor>()) SendMessageW(slot.window, EM_SETSEL, 0, -1);
    slot.pane->Reveal(slot.window, ClientRect(slot.window));
    return true;
}

bool Navigator::Focus(const std::string& name) {
    Slot* slot = content_.Find(name);
    if (!slot) return false;
    if (slot->Name() == name) return Enter(*slot, /*forward=*/true);
    return slot->IsUsable() && slot->cells->FocusCell(name);
}

void Navigator::RevealCurrent() {
    const Slot* slot = Current();
    if (const auto rect = slot ? slot->AreaOf(CurrentName()) : std::nullopt)
        slot->pane->Reveal(slot->window, *rect);
}

void Navigator::Restore() {
    // The wish is spent even when it fails, so a later Restore does not try it again.
    if (Focus(std::exchange(wanted_, {}))) return;
    if (!Current()) {
        // Goes out empty for the sink to put a name in. If the call fails or the name cannot take
        // the focus, the order of the slots decides below.
        const auto first = MakeCom<EventArgs>();
        if (sink_.Call(&Sink::OnKitControlNotify, first.Get()) && Focus(NameOf(first.Get()))) return;
    }
    if (!last_ || !last_->TakesFocus()) {
        MoveOn(last_, /*forward=*/true);
    } else if (!Contains(last_->window, GetFocus())) {
        // A form body passes it on to its cell, and the edit there goes on.
        SetFocus(last_->window);
    }
}

void Navigator::MoveOn(const Slot* from, bool forward) {
    for (Slot* slot : Following(content_.Slots(), from, forward)) {
        // A cell container needs no WS_TABSTOP. When Enter refuses, the search goes on; from
        // itself comes last, so a lone control is entered anew.
        if ((slot->cells || (StyleOf(slot->window) & WS_TABSTOP)) && Enter(*slot, forward)) return;
    }
}

bool Navigator::OnKey(const MSG& message, bool isDialog) {
    const int key = message.wParam;
    // The input method is using this key.
    if (key == VK_PROCESSKEY) return false;
    const bool shift = IsDown(VK_SHIFT);
    const bool ctrl = IsDown(VK_CONTROL);
    const bool repeated = HIWORD(message.lParam) & KF_REPEAT;
    int handled = 0;
    sink_.Call(&Sink::OnControlKeyDown, message.hwnd, repeated, key, shift, ctrl, &handled);
    // The handler may have destroyed the window that the key was for, and then nothing is left to
    // pass the key to.
    if (handled || !IsWindow(message.hwnd)) return true;

    // F10 also comes as WM_SYSKEYDOWN, but without Alt. PressMnemonic refuses it, and it passes
    // the test for Alt below.
    if (message.message == WM_SYSKEYDOWN && PressMnemonic(key)) return true;
    // The other keys with Alt are the system's.
    if (HIWORD(message.lParam) & KF_ALTDOWN) return false;
    if (ctrl && key == VK_TAB) return TurnPage(/*forward=*/!shift);
    const Slot* slot = content_.Holding(message.hwnd);
    if (slot && slot->hosted->HandleKey(key, shift)) return true;
    if (isDialog && slot && IsButton(*slot) && !ctrl && PressMnemonic(key)) return true;
    // Outside a dialog, Return goes on to the lines below and moves like Tab.
    if (key == VK_RETURN && isDialog) return PressDefaultButton();
    if (key != VK_TAB && key != VK_RETURN) return false;
    MoveOn(Current(), /*forward=*/!shift);
    return true;
}

bool Navigator::TurnPage(bool forward) {
    for (const Slot* slot : content_.Slots()) {
        if (auto* tabs = slot->As<TabControl>()) {
            tabs->Step(forward);
            return true;
        }
    }
    return false;
}

// True even when no click came of it: the key is used up and must find no other use.
bool Navigator::Press(Slot& slot) {
    // The editor that loses the focus checks its text, which may disable the button.
    if (Enter(slot, /*forward=*/true) && slot.IsUsable()) slot.standard->OnCommand(BN_CLICKED);
    return true;
}

bool Navigator::PressButton(int id) {
    for (Slot* slot : content_.Slots()) {
        if (slot->item->control.id == id && slot->As<PushButton>()) return Press(*slot);
    }
    return false;
}

bool Navigator::PressDefaultButton() {
    for (Slot* slot : content_.Slots()) {
        const auto* button = slot->As<PushButton>();
        // A disabled default button still takes the key, and IDOK is not tried in its place.
        if (button && button->IsDefault() && slot->pane->IsShown()) return Press(*slot);
    }
    return PressButton(IDOK);
}

bool Navigator::PressMnemonic(int key) {
    // The key codes of digits and letters equal their characters. Others must stay out: VK_F1 is
    // 0x70, which is also 'p'.
    if ((key < '0' || key > '9') && (key < 'A' || key > 'Z')) return false;
    const std::vector<Slot*> slots = content_.Slots();
    // Starting after the current control lets repeated presses go round those that share a letter.
    for (Slot* slot : Following(slots, Current(), /*forward=*/true)) {
        if (!slot->standard || !slot->IsUsable() || slot->standard->Mnemonic() != key) continue;
        if (IsButton(*slot)) return Press(*slot);
        // What is no button, such as a label, hands the focus to the next control that takes it.
        MoveOn(slot, /*forward=*/true);
        return true;
    }
    return false;
}

}  // namespace kit
