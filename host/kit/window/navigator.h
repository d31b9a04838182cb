// Where the focus is in a window, and what the keys do with it.
#pragma once

#include "host/kit/window/content.h"

namespace kit {

class Navigator {
public:
    Navigator(Content& content, SinkLink& sink) : content_(content), sink_(sink) {}

    // The control that has the focus, or had it last; null at first.
    Slot* Current();
    // Its name, or that of its current cell.
    std::string CurrentName();
    void OnArrived(const std::string& name);

    // False when the name is unknown or cannot take the focus.
    bool Focus(const std::string& name);
    // The next Restore goes there.
    void FocusLater(std::string name) { wanted_ = std::move(name); }
    // Gives the focus back to where it was, or for the first time to where it belongs.
    void Restore();
    void MoveOn(const Slot* from, bool forward);
    // Scrolls the control or cell that has the focus, or had it last, into view.
    void RevealCurrent();

    // A WM_KEYDOWN or WM_SYSKEYDOWN; true when it is used up.
    bool OnKey(const MSG& message, bool isDialog);
    // Clicks the push button of that identifier; false when there is none.
    bool PressButton(int id);

private:
    bool Enter(Slot& slot, bool forward);
    bool TurnPage(bool forward);
    bool Press(Slot& slot);
    bool PressDefaultButton();
    bool PressMnemonic(int key);

    Content& content_;
    SinkLink& sink_;
    Slot* last_ = nullptr;
    std::string lastCell_;
    std::string wanted_;
};

}  // namespace kit
