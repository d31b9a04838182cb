#include "uikit/window/np_map_window.h"

bool NPMapWindow::InitializeInner() { return NPKitWindow::InitializeInner() && BuildControlMap(); }

void NPMapWindow::BindControl(const std::string& name, int item, VARTYPE valueType) {
    controlMap_[name] = {item, valueType};
}

ControlEventInfo NPMapWindow::EventFrom(INPKitEventArgs* args) const {
    ControlEventInfo event(controlMap_);
    event.FillFrom(args);
    return event;
}

bool NPMapWindow::OnKitControlEvent(INPKitEventArgs* control, bool wantPosition, Variant& value,
                                    INPKitCell* cell) {
    return OnControlEvent(EventFrom(control), wantPosition, value, cell);
}

bool NPMapWindow::OnKitValueChanged(INPKitEventArgs* control, Variant& value, INPKitEventArgs* next) {
    ControlEventInfo target = EventFrom(next);
    if (!OnValueChanged(EventFrom(control), value, target)) return false;
    if (next) target.WriteTo(*next);
    if (redrawAfterChange_) RedrawAffectedArea(next);
    return true;
}

bool NPMapWindow::OnKitValueChanging(INPKitEventArgs* control, Variant& value, INPKitEventArgs* next,
                                     int key) {
    ControlEventInfo target = EventFrom(next);
    if (!OnValueChanging(EventFrom(control), value, target, key)) return false;
    if (next) target.WriteTo(*next);
    return true;
}

bool NPMapWindow::OnKitControlNotify(INPKitEventArgs* control) {
    ControlEventInfo event(controlMap_);
    if (!OnControlNotify(event)) return false;
    if (control) event.WriteTo(*control);
    return true;
}

bool NPMapWindow::OnControlEvent(const ControlEventInfo&, bool, Variant&, INPKitCell*) { return true; }
bool NPMapWindow::OnValueChanging(const ControlEventInfo&, Variant&, ControlEventInfo&, int) { return true; }
bool NPMapWindow::OnValueChanged(const ControlEventInfo&, Variant&, ControlEventInfo&) { return true; }

bool NPMapWindow::PostControlEvent(const ControlEventInfo& event) {
    const auto args = CreateKitEventArgs();
    return args && event.WriteTo(*args) && PostKitEvent(args.Get());
}

bool NPMapWindow::PostKitEvent(INPKitEventArgs* args) {
    const auto events = GetControls().As<INPKitControlEvents>();
    return events && SUCCEEDED(events->PostEvent(args, /*reserved=*/0));
}

bool NPMapWindow::RedrawAffectedArea(INPKitEventArgs* args) {
    const auto controls = GetControls();
    if (!args || !controls) return false;
    const std::string name = KitNameOf(*args);
    const auto cells = QueryControl<INPKitLayoutCell>(name);
    RECT area{};
    return cells && SUCCEEDED(controls->GetAffectedArea(args, cells.Get(), &area)) &&
           Kit()->RedrawArea(Bstr(name), &area);
}
