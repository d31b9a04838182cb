// An NCWindowBase's values, on their way between controls and items.
#include "uikit/window/nc_window_base.h"

namespace {

void ApplyChange(INPKitControls& controls, INPKitEventArgs& args, const ChangeRecord& change,
                 const Bstr& name) {
    const RefreshMode mode = change.redrawOnly ? RefreshMode::Redraw : RefreshMode::Reload;
    switch (change.kind) {
        case ChangeKind::Cell:
            args.SetName(name);
            args.SetIndex(change.index);
            args.SetRow(change.row);
            args.SetColumn(change.column);
            controls.ApplyEvent(&args, mode);
            break;
        case ChangeKind::Control: controls.RefreshControl(name, mode); break;
        case ChangeKind::ByIndex:
            controls.UpdateByIndex(name, change.index, change.row, change.lastRow, mode);
            break;
        case ChangeKind::ByRow:
            controls.UpdateByRow(name, change.row, change.index, change.lastIndex, mode);
            break;
    }
}

FocusMove MoveOf(int key) {
    if (key != VK_RETURN && key != VK_TAB) return FocusMove::Other;
    return GetKeyState(VK_SHIFT) < 0 ? FocusMove::Backward : FocusMove::Forward;
}

}  // namespace

bool NCWindowBase::BindCodeList(int item, int listId) {
    codeLists_.Bind(item, {listId, /*refill=*/false});
    const auto name = GetControlNameById(item);
    return name && FillComboFromList(*name, listId);
}

void NCWindowBase::SetItemLabelOverride(int item, int listId) {
    codeLists_.Bind(item, {listId, /*refill=*/true});
}

INPCommonSettings* NCWindowBase::GetCommonSettings() {
    if (!commonSettings_) commonSettings_ = CreateCommonSettings();
    return commonSettings_.Get();
}

void NCWindowBase::ApplyCommonSettings(INPCommonSettings* settings) {
    if (!settings || settings->GetChangeCount() <= 0) return;
    const auto controls = GetControls();
    const auto args = CreateKitEventArgs();
    if (!controls || !args) return;
    for (int index = 0; index < settings->GetChangeCount(); ++index) {
        ChangeRecord change;
        if (!settings->GetChange(index, &change)) continue;
        for (const std::string& name : NamesBoundTo(GetControlMap(), change.item))
            ApplyChange(*controls, *args, change, Bstr(name));
    }
}

void NCWindowBase::CommitCurrentInput() {
    if (auto focused = GetFocusedControl())
        OnKitValueChanging(focused->event.Get(), focused->value, CreateKitEventArgs().Get(), /*key=*/0);
}

bool NCWindowBase::OnControlEvent(const ControlEventInfo& event, bool wantPosition, Variant& value,
                                  INPKitCell* cell) {
    if (!LoadItemValue(event, wantPosition, value, cell)) return false;
    if (event.HasItem() && IsCodeListBound(event.item))
        codeLists_.ConvertListValue(event.item, value, wantPosition);
    return true;
}

bool NCWindowBase::OnValueChanging(const ControlEventInfo& event, Variant& value, ControlEventInfo& next,
                                   int key) {
    if (busyCount_ > 0) return true;
    if (IsCodeListBound(event.item)) GetComboValue(event.name, value);
    INPCommonSettings* const settings = GetCommonSettings();
    if (settings)
        settings->AddChange(
            {.item = event.item, .index = event.index, .row = event.row, .column = event.column});
    focusMove_ = MoveOf(key);
    const bool mayMove = StoreItemValue(event, value, next, key, settings);
    if (settings) {
        ApplyCommonSettings(settings);
        settings->ClearChanges();
    }
    return mayMove;
}

bool NCWindowBase::OnValueChanged(const ControlEventInfo& event, Variant& value, ControlEventInfo& next) {
    if (IsCodeListBound(event.item)) GetComboValue(event.name, value);
    if (!AfterValueChanged(event, value, next)) return false;
    const auto* const binding = next.HasItem() ? codeLists_.Find(next.item) : nullptr;
    return !binding || (binding->refill && FillComboFromList(next.name, binding->listId));
}

bool NCWindowBase::LoadItemValue(const ControlEventInfo&, bool, Variant&, INPKitCell*) { return true; }

bool NCWindowBase::StoreItemValue(const ControlEventInfo&, Variant&, ControlEventInfo&, int,
                                  INPCommonSettings*) {
    return true;
}

bool NCWindowBase::AfterValueChanged(const ControlEventInfo&, Variant&, ControlEventInfo&) { return true; }
