// The cells of a CKorvashWindowBase: their attributes, their captions and the focus.
#include "base/module.h"
#include "family/window/family_traits.h"
#include "family/window/korvash_window_base.h"
#include "uikit/window/kit_queries.h"

namespace {

constexpr int kOwnColorsMode = 4;

// Identifiers in the family's colour table.
struct CellColors {
    int back;
    int text;
};
constexpr CellColors kEditableColors = {43, 44};
constexpr CellColors kComputedColors = {87, 88};
constexpr CellColors kOverwrittenColors = {79, 80};
constexpr CellColors kDisabledColors = {0, 71};

CellColors ColorsOf(const ItemValueInfo& info) {
    // The overwrite group is tested before the enabled flag: a cell of the group has the computed
    // colours while it is read-only and the overwritten ones otherwise, even when it is disabled.
    if (info.overwriteGroup) return info.readOnly ? kComputedColors : kOverwrittenColors;
    return info.enabled ? kEditableColors : kDisabledColors;
}

void ApplyColors(NCWindowBase& window, CellColors colors, INPKitCell& cell) {
    // A back colour of 0, as in kDisabledColors, means none: the cell keeps its background and its
    // colour mode.
    if (colors.back != 0) {
        cell.SetCellColorMode(kOwnColorsMode);
        if (const auto back = window.GetColor(colors.back, kKorvashColorTable)) cell.SetCellColor1(*back);
    }
    if (const auto text = window.GetColor(colors.text, kKorvashColorTable)) {
        cell.SetCellColor2(*text);
        cell.SetCellColor3(*text);
    }
}

}  // namespace

void CKorvashWindowBase::ApplyItemValueInfo(const ItemValueInfo& info, INPKitCell* cell) {
    if (!cell) return;
    // A mark cell keeps the value type it has; the other attributes are set for it too.
    if (cell->GetKind() != ControlKind::MarkCell) cell->SetValueType(info.valueType);
    ApplyColors(*this, ColorsOf(info), *cell);
    cell->SetEnabled(info.enabled);
    cell->SetInactive(!info.enabled);
    cell->SetReadOnly(info.readOnly);
    // Only the low 16 bits of the list, the digits and the decimals reach the cell: 70000 would
    // arrive as 4464.
    cell->SetListId(LOWORD(info.listId));
    cell->SetDigits(LOWORD(info.digits));
    cell->SetDecimals(LOWORD(info.decimals));
    cell->SetFormatFlag(info.formatFlag);
    cell->SetNoLimit(!info.limit);
    cell->SetFixed(1);
    cell->SetGroupFlag(info.groupFlag);
    cell->SetTextLimit(info.textLimit);
    cell->SetExtra(info.extra);
    cell->SetInputMode(static_cast<int>(info.inputMode));
    // Only modes 1 and 2 are passed on; a 3 becomes 0.
    cell->SetDisplayMode(info.displayMode == 1 || info.displayMode == 2 ? info.displayMode : 0);
}

void CKorvashWindowBase::ShowStyledCaption(std::string_view cellName, Variant& value, INPKitCell* cell) {
    const auto caption = captions_.find(cellName);
    // A cell without a caption keeps the value it was given.
    if (!cell || caption == captions_.end()) return;
    const auto table = GetColorTableA();
    // Without a colour table the caption is shown empty, not left at the old value.
    value = Variant(
        table ? GetStyledMarkup(caption->second, table.Get(), kKorvashColorTable, ModuleInstance()) : "");
    cell->SetMarkupMode(1);
}

bool CKorvashWindowBase::OnControlNotify(ControlEventInfo& event) {
    // Whatever control sent the event, it is redirected to the item that last took the focus.
    event.item = focusItem_;
    return true;
}

bool CKorvashWindowBase::AfterValueChanged(const ControlEventInfo&, Variant&, ControlEventInfo& next) {
    ItemValueInfo info;
    // On these early returns the check box and the focused item stay as they were.
    if (next.item == kNoItem || !Book() || !Book()->GetItemInfo(next.item, /*index=*/0, &info)) return false;
    // Both flags must be set before RefreshToolBars, because QueryOverwriteState answers from
    // them. Only an item of an overwrite group enables the box, and it is ticked while that item
    // can be edited.
    overwriteEnabled_ = info.overwriteGroup;
    overwriteChecked_ = info.overwriteGroup && !info.readOnly;
    EnableControl(kOverwriteCheck, overwriteEnabled_);
    RefreshToolBars();
    if (!SetCheck(kOverwriteCheck, Variant(overwriteChecked_ ? 1 : 0))) return false;
    // Reached only after the box has been set; on a failure above, focusItem_ still names the
    // previous item.
    focusItem_ = next.item;
    return Book()->SetContext(next.item, next.index);
}

void CKorvashWindowBase::CommitFocusedCell() {
    auto focused = GetFocusedControl();
    INPCommonSettings* collector = GetCommonSettings();
    if (!focused || !collector) return;
    const std::string name = KitNameOf(*focused->control);
    const auto item = GetControlIdByName(name);
    if (!item) return;

    ControlKind kind = ControlKind::Other;
    focused->control->GetKind(&kind);
    // For a cell bound to a code list the value is taken from the combo box, and this must happen
    // before OnCommitCell receives it.
    if (IsCodeListBound(*item)) GetComboValue(name, focused->value);
    OnCommitCell(*item, kind, focused->value, *collector);
    // The item itself is added after OnCommitCell, behind whatever the derived form has collected
    // there. The collector belongs to the window and is used again, so it is emptied once the
    // changes are applied.
    collector->AddChange({.item = *item});
    ApplyCommonSettings(collector);
    collector->ClearChanges();
}
