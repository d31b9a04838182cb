/*
 * Runs the command rows of a derived dialog and reaches the kit's controls by name, so that
 * dialogs need no interface queries or null checks. Readers start from a neutral value that stands
 * when the control is missing. AcceptOrRestore also leaves a mark in putBack_, which TakePutBack
 * reads and clears; a dialog can thus run several checks and ask once whether one failed.
 */
#include "print/dialogs/print_window_base.h"

#include "print/dialogs/margins.h"
#include "util/text/format.h"

namespace {

// Lengths have one decimal, counts none.
std::string RangeEnd(double end) {
    // 5.0 becomes "5" and 12.7 becomes "12.7".
    return end == static_cast<int>(end) ? Format("%d", static_cast<int>(end)) : Format("%.1f", end);
}

}  // namespace

// Asks the same map as DispatchCommand and does not fall back on NCWindowBase; a dialog that wants
// the framework's rows has to call that class itself, as PrintDialog does.
bool PrintWindowBase::HasCommandHandler(const CommandMessage& message) {
    return HasMatchingRow(OwnCommands(), message);
}

bool PrintWindowBase::DispatchCommand(const CommandMessage& message, int* result) {
    return RunMatchingRow(OwnCommands(), *this, message, result);
}

void PrintWindowBase::ShowText(std::string_view label, std::string_view text) {
    SetLabelText(label, Variant(text));
}

void PrintWindowBase::EnableControls(std::initializer_list<std::string_view> names, bool enable) {
    for (const std::string_view name : names) EnableControl(name, enable);
}

// The two kinds of control share the checkable interface; the result is null when the name belongs
// to neither.
ComPtr<INPKitCheckable> PrintWindowBase::QueryCheckable(std::string_view name) const {
    if (auto radioButton = QueryControl<INPKitRadioButton>(name)) return radioButton;
    return QueryControl<INPKitCheckBox>(name);
}

bool PrintWindowBase::IsChecked(std::string_view name) const {
    int checked = 0;
    if (const auto control = QueryCheckable(name)) control->GetCheck(&checked);
    return checked != 0;
}

void PrintWindowBase::SetChecked(std::string_view name, bool checked) {
    if (const auto control = QueryCheckable(name)) checked ? control->Check() : control->Uncheck();
}

std::optional<int> PrintWindowBase::SelectedIndex(std::string_view list) const {
    const auto control = QueryList(list);
    int index = 0;
    // A failed query counts like a missing list, so a caller's value_or covers both.
    if (!control || FAILED(control->GetCurSel(&index))) return std::nullopt;
    return index;
}

void PrintWindowBase::SelectIndex(std::string_view list, int index) {
    if (const auto control = QueryList(list)) control->SetCurSel(index);
}

int PrintWindowBase::SelectedCode(std::string_view list) const {
    Variant code;
    GetComboValue(list, code);
    return code.ToInt();
}

// Drops the decimals. The 0 for a missing value lies below kPageNumbers, so callers can treat it
// as invalid.
int PrintWindowBase::GetInteger(std::string_view editor) const {
    return TruncateSetting(GetNumberValue(editor).value_or(0));
}

void PrintWindowBase::SetupIntegerEditor(std::string_view editor, int value, NumberRange range) {
    const auto control = QueryControl<INPKitNumberEdit>(editor);
    if (!control) return;
    // Limits go in before the value, so that SetValue doesn't meet those of an earlier setup, such
    // as another printer's copy limit.
    control->SetRange(range.minimum, range.maximum);
    // As many digits as the maximum has: 9999 allows four, 1 allows one.
    control->SetDigits(static_cast<int>(std::to_string(TruncateSetting(range.maximum)).size()));
    control->SetDisplayOption(0);
    control->SetValue(value);
}

void PrintWindowBase::SetupLengthEditor(std::string_view editor, double value, NumberRange range,
                                        std::string_view rangeLabel) {
    if (const auto control = QueryControl<INPKitNumberEdit>(editor)) {
        control->SetSteps(/*smallStep=*/0.1, /*largeStep=*/0.5);
        control->SetRange(range.minimum, range.maximum);
        control->SetDigits(3);
        control->SetDecimals(1);
        control->SetValue(value);
    }
    // Outside the condition, so the label shows the range even if the editor is missing.
    ShowText(rangeLabel, MarginRangeText(range.minimum, range.maximum));
}

double PrintWindowBase::AcceptOrRestore(std::string_view editor, NumberRange range, double fallback) {
    const auto value = GetNumberValue(editor);
    // Both ends belong to the range; an editor without a value is treated like one out of range.
    if (value && *value >= range.minimum && *value <= range.maximum) return *value;
    // Value and flag are set before the message opens. Should the message take the focus and cause
    // another check, that check finds the fallback instead of the wrong entry.
    SetNumberValue(editor, fallback);
    putBack_ = true;
    ShowMessageWithCaption(MessageKind::Warning,
                           Format("%sから%sまでの数値を入力してください。元の値に戻しました。",
                                  RangeEnd(range.minimum).c_str(), RangeEnd(range.maximum).c_str()));
    return fallback;
}
