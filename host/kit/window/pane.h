// One dialog resource on the screen: an inner window, or an item.
#pragma once

#include <optional>

#include "host/kit/controls/control_factory.h"
#include "host/kit/window/dialog_template.h"
#include "host/kit/window/scroller.h"
#include "host/kit/window/sink_link.h"

namespace kit {

class Pane;

// A control in its place.
struct Slot : NewControl {
    Pane* pane;
    const DialogTemplate::Item* item;
    HWND window = nullptr;
    ComPtr<ICellContainer> cells;
    RECT rect{};  // in the pane's content

    const std::string& Name() const { return item->control.name; }
    template <class Control>
    Control* As() const {
        return dynamic_cast<Control*>(standard);
    }
    // Neither it nor its pane is hidden or disabled. The window as a whole may be.
    bool IsUsable() const;
    bool TakesFocus() const { return IsUsable() && (!standard || standard->TakesFocus()); }
    // In the control's client area: the control itself, or its cell of that name; none when it has no such
    // cell.
    std::optional<RECT> AreaOf(const std::string& name) const;
};

class Pane : public Subclass {
public:
    struct Identity {
        int id;
        std::string anchor;  // the name of an inner window, or the control on which an item lies
        bool isItem = false;
        bool scrolls = false;
    };

    Pane(Identity identity, DialogTemplate dialog, SinkLink& sink);
    virtual ~Pane() = default;

    // The pane starts hidden. False when a control cannot be made.
    bool Create(HWND parent, ControlSite& site, IUnknown& form, int zoomPercent);
    void SetZoom(int percent);

    const Identity& Is() const { return identity_; }
    const DialogTemplate& Dialog() const { return dialog_; }
    std::vector<Slot>& Slots() { return slots_; }
    bool IsShown() const { return Window() && (StyleOf(Window()) & WS_VISIBLE); }

    // What the controls ask for; measured once until ForgetSize.
    SIZE ContentSize();
    void ForgetSize() {
        contentSize_.reset();
        placed_.reset();
    }
    void SetScrollArea(SIZE size);
    void Place(const RECT& rect);
    void Reveal(HWND control, RECT rect);

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    RECT ToPixels(const RECT& units) const;
    SIZE Measure();
    RECT Stretched(const Slot& slot, SIZE gain) const;
    ComPtr<StandardControl> StandardAt(HWND control) const;
    void EraseBackground(HDC dc, POINT origin, SIZE size);
    COLORREF ColorBehind(HWND control);

    Identity identity_;
    DialogTemplate dialog_;
    SinkLink& sink_;
    std::vector<Slot> slots_;
    UniqueFont font_;
    SIZE baseUnits_{};
    std::optional<SIZE> contentSize_;
    std::optional<RECT> placed_;  // where the controls were last placed for
    SIZE scrollMargin_{};         // what scrolls beyond the content, at any zoom
    Scroller scroller_;
};

}  // namespace kit
