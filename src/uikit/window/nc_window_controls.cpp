// An NCWindowBase's controls, by name.
#include "uikit/window/nc_window_base.h"

void NCWindowBase::EnableControl(std::string_view name, bool enable) {
    if (const auto control = QueryControl<INPKitEnable>(name)) control->Enable(enable);
}

void NCWindowBase::SetControlState(int handle, std::string_view name, bool visible) {
    if (const auto controls = GetControls()) controls->SetControlState(handle, Bstr(name), visible);
}

ComPtr<INPKitList> NCWindowBase::QueryList(std::string_view name) const {
    if (auto selector = QueryControl<INPKitFormSelector>(name)) return selector;
    return QueryControl<INPKitComboBox>(name);
}

bool NCWindowBase::GetComboValue(std::string_view name, Variant& value) const {
    const auto list = QueryList(name);
    if (!list) return false;
    int position = -1;
    int code = 0;
    list->GetCurSel(&position);
    value = position >= 0 && SUCCEEDED(list->GetItemData(position, &code)) ? Variant(code) : Variant();
    return true;
}

bool NCWindowBase::SelectComboValue(std::string_view name, int code) {
    const auto list = QueryList(name);
    if (!list) return false;
    int count = 0;
    list->GetCount(&count);
    for (int position = 0; position < count; ++position) {
        int data = 0;
        if (FAILED(list->GetItemData(position, &data)) || data != code) continue;
        list->SetCurSel(position);
        break;
    }
    return true;
}

bool NCWindowBase::FillComboFromList(std::string_view name, int listId) {
    const auto list = QueryList(name);
    return list && codeLists_.Fill(*list, listId);
}

bool NCWindowBase::SetControlText(std::string_view name, std::string_view text) {
    const auto list = QueryList(name);
    if (list) list->SetText(Bstr(text));
    return static_cast<bool>(list);
}

std::optional<double> NCWindowBase::GetNumberValue(std::string_view name) const {
    const auto editor = QueryControl<INPKitNumberEdit>(name);
    double value = 0;
    return editor && SUCCEEDED(editor->GetValue(&value)) ? std::optional(value) : std::nullopt;
}

bool NCWindowBase::SetNumberValue(std::string_view name, double value) {
    const auto editor = QueryControl<INPKitNumberEdit>(name);
    return editor && SUCCEEDED(editor->SetValue(value));
}

bool NCWindowBase::SetCheck(std::string_view name, const VARIANT& value) {
    const auto box = QueryControl<INPKitCheckBox>(name);
    return box && value.vt != VT_EMPTY && SUCCEEDED(VariantToInt(value) ? box->Check() : box->Uncheck());
}

bool NCWindowBase::SetLabelValue(std::string_view name, int value) {
    const auto label = QueryControl<INPKitLabel>(name);
    return label && SUCCEEDED(label->SetValue(value));
}

bool NCWindowBase::SetLabelText(std::string_view name, const VARIANT& value) {
    const auto label = QueryControl<INPKitLabel>(name);
    return label && value.vt == VT_BSTR && SUCCEEDED(label->SetText(value.bstrVal));
}

bool NCWindowBase::RefreshControl(std::string_view name) {
    const auto controls = GetControls();
    return controls && SUCCEEDED(controls->RefreshControl(Bstr(name), RefreshMode::Reload));
}

bool NCWindowBase::FocusControl(std::string_view name) {
    const auto args = CreateKitEventArgs();
    return args && SUCCEEDED(args->SetName(Bstr(name))) && PostKitEvent(args.Get());
}

bool NCWindowBase::RaiseControlEvent(const ControlEventInfo& event) {
    const auto controls = GetControls();
    const auto args = CreateKitEventArgs();
    return controls && args && event.WriteTo(*args) &&
           SUCCEEDED(controls->ApplyEvent(args.Get(), RefreshMode::Reload));
}

bool NCWindowBase::EndCurrentEdit(ComPtr<INPKitEventArgs>* focused) {
    const auto events = GetControls().As<INPKitControlEvents>();
    if (!events) return false;
    if (focused) events->GetFocusedEvent(focused->Put());
    return SUCCEEDED(events->EndEdit());
}

// Without the kit's controls there is no edit to end.
bool NCWindowBase::EndCurrentEditRefused() {
    const auto events = GetControls().As<INPKitControlEvents>();
    return events && FAILED(events->EndEdit());
}

bool NCWindowBase::FocusCell(const ControlEventInfo& event) {
    // While we are busy the kit's report of the edit in progress would be dropped, so that is stored first.
    EndCurrentEdit();
    const auto busy = BeBusy();
    return event.item >= 0 && event.index >= 0 && event.row >= 0 && PostControlEvent(event);
}

std::optional<int> NCWindowBase::GetControlIdByName(std::string_view name) const {
    const auto bound = GetControlMap().find(name);
    return bound != GetControlMap().end() ? std::optional(bound->second.item) : std::nullopt;
}

std::optional<std::string> NCWindowBase::GetControlNameById(int item) const {
    const auto names = NamesBoundTo(GetControlMap(), item);
    return names.empty() ? std::nullopt : std::optional(names.front());
}
