// What the print dialogs share: a layout from the print engine's module, a command map that stands alone,
// and short ways to their controls. A control that the layout lacks is skipped, and reads as 0.
#pragma once

#include <initializer_list>
#include <utility>

#include "uikit/window/nc_window_base.h"

struct NumberRange {
    double minimum;
    double maximum;
};

inline constexpr NumberRange kPageNumbers{1, 9999};

class PrintWindowBase : public NCWindowBase {
public:
    using NCWindowBase::NCWindowBase;

    bool HasCommandHandler(const CommandMessage& message) override;
    bool DispatchCommand(const CommandMessage& message, int* result) override;

protected:
    virtual CommandMap OwnCommands() const = 0;

    void ShowText(std::string_view label, std::string_view text);
    void EnableControls(std::initializer_list<std::string_view> names, bool enable);

    // Check boxes and radio buttons.
    bool IsChecked(std::string_view name) const;
    void SetChecked(std::string_view name, bool checked);

    // Nothing when there is no such list; -1 when no entry is selected.
    std::optional<int> SelectedIndex(std::string_view list) const;
    void SelectIndex(std::string_view list, int index);
    int SelectedCode(std::string_view list) const;

    int GetInteger(std::string_view editor) const;
    void SetupIntegerEditor(std::string_view editor, int value, NumberRange range);
    // In mm, to one decimal. The label tells the range.
    void SetupLengthEditor(std::string_view editor, double value, NumberRange range,
                           std::string_view rangeLabel);
    // The editor's value when it lies in the range. Otherwise the fallback, which the editor then shows, and
    // the user is told the range.
    double AcceptOrRestore(std::string_view editor, NumberRange range, double fallback);
    // Whether a value was put back since the last call.
    bool TakePutBack() { return std::exchange(putBack_, false); }

private:
    ComPtr<INPKitCheckable> QueryCheckable(std::string_view name) const;

    bool putBack_ = false;
};
