// A kit window whose controls are bound to items. It turns the kit's control call-backs into
// ControlEventInfo records, and writes the handlers' answers back.
#pragma once

#include "uikit/window/control_event_info.h"
#include "uikit/window/np_kit_window.h"

class NPMapWindow : public NPKitWindow {
public:
    using NPKitWindow::NPKitWindow;

    const ControlMap& GetControlMap() const { return controlMap_; }
    // A record for the first control that is bound to the item.
    ControlEventInfo EventForItem(int item) const { return ControlEventInfo(controlMap_, item); }
    // Moves the focus to the control that the record names.
    bool PostControlEvent(const ControlEventInfo& event);
    bool PostKitEvent(INPKitEventArgs* args);
    bool RedrawAffectedArea(INPKitEventArgs* args);
    void SetRedrawAfterChange(bool redraw) { redrawAfterChange_ = redraw; }

    bool OnKitControlEvent(INPKitEventArgs* control, bool wantPosition, Variant& value,
                           INPKitCell* cell) override;
    bool OnKitValueChanged(INPKitEventArgs* control, Variant& value, INPKitEventArgs* next) override;
    bool OnKitValueChanging(INPKitEventArgs* control, Variant& value, INPKitEventArgs* next,
                            int key) override;
    bool OnKitControlNotify(INPKitEventArgs* control) override;

protected:
    bool InitializeInner() override;

    // Fills the map with BindControl, before Initialize. False stops the window's creation.
    virtual bool BuildControlMap() { return true; }
    // A name that is bound already is bound anew.
    void BindControl(const std::string& name, int item, VARTYPE valueType = VT_EMPTY);
    ControlMap& MutableControlMap() { return controlMap_; }

    virtual bool OnControlEvent(const ControlEventInfo& event, bool wantPosition, Variant& value,
                                INPKitCell* cell);
    // What a handler makes of next goes back to the kit.
    virtual bool OnValueChanging(const ControlEventInfo& event, Variant& value, ControlEventInfo& next,
                                 int key);
    virtual bool OnValueChanged(const ControlEventInfo& event, Variant& value, ControlEventInfo& next);
    // Names the control that takes the focus first.
    virtual bool OnControlNotify(ControlEventInfo& /*event*/) { return false; }

private:
    ControlEventInfo EventFrom(INPKitEventArgs* args) const;

    ControlMap controlMap_;
    bool redrawAfterChange_ = true;
};
