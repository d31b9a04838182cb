// What the add-in says of a cell while its value is loaded, and how that turns values into text and
// typed text into values.
#pragma once

#include <optional>
#include <string>

#include "base/variant.h"
#include "suite/kit_cell.h"

namespace kit {

// ShowValue reads type, decimals and grouped; ReadInput reads type, digits, decimals and
// textLimit. The defaults hold for whatever the add-in leaves unset.
struct CellFormat {
    CellValueType type = CellValueType::Text;
    // Empty until the add-in names a colour, so that black, which is 0, is told apart from none.
    std::optional<COLORREF> backColor, textColor, editColor;
    bool ownColors = false;
    bool enabled = true;
    bool greyed = false;
    bool readOnly = false;
    bool list = false;
    bool grouped = false;
    bool digitsOnly = false;
    bool markup = false;
    // The most digits before the point, leading zeros not counted.
    int digits = 12;
    // Both the most decimals that typing may have and the number of them shown: with 2, 1.5 shows
    // as 1.50.
    int decimals = 0;
    int textLimit = 0;  // 0 is none
};

// Takes down what the add-in sets.
class FormatRecorder final : public INPKitCell {
public:
    explicit FormatRecorder(ControlKind kind) : kind_(kind) {}
    // A reference into the recorder: it reflects later settings too, and must not be used after
    // the recorder is gone.
    const CellFormat& Format() const { return format_; }

    ControlKind __stdcall GetKind() override { return kind_; }
    void __stdcall SetValueType(CellValueType type) override { format_.type = type; }
    // Any other mode turns the cell's own colours off again; the colours themselves stay recorded.
    void __stdcall SetCellColorMode(int mode) override { format_.ownColors = mode == kOwnColorsMode; }
    void __stdcall SetCellColor1(COLORREF color) override { format_.backColor = color; }
    void __stdcall SetCellColor2(COLORREF color) override { format_.textColor = color; }
    void __stdcall SetCellColor3(COLORREF color) override { format_.editColor = color; }
    void __stdcall SetEnabled(int enabled) override { format_.enabled = enabled; }
    void __stdcall SetInactive(int inactive) override { format_.greyed = inactive; }
    void __stdcall SetReadOnly(int readOnly) override { format_.readOnly = readOnly; }
    // Just whether there is a list is kept, not its id.
    void __stdcall SetListId(WORD listId) override { format_.list = listId != 0; }
    void __stdcall SetDigits(WORD digits) override { format_.digits = digits; }
    void __stdcall SetDecimals(WORD decimals) override { format_.decimals = decimals; }
    void __stdcall SetGroupFlag(int grouped) override { format_.grouped = grouped; }
    void __stdcall SetTextLimit(int bytes) override { format_.textLimit = bytes; }
    void __stdcall SetInputMode(int mode) override { format_.digitsOnly = mode == kDigitsMode; }
    void __stdcall SetMarkupMode(int on) override { format_.markup = on; }
    // These change nothing in this kit.
    void __stdcall SetFormatFlag(int) override {}
    void __stdcall SetNoLimit(int) override {}
    void __stdcall SetFixed(int) override {}
    void __stdcall SetExtra(int) override {}
    void __stdcall SetDisplayMode(int) override {}

private:
    static constexpr int kOwnColorsMode = 4;
    static constexpr int kDigitsMode = 1;

    ControlKind kind_;
    CellFormat format_;
};

// An empty value gives empty text even in a number cell, where a stored 0 shows as a zero.
std::wstring ShowValue(const VARIANT& value, const CellFormat& format);

// Check refusal before value: a refused input and a cleared cell both carry an empty value.
struct CellInput {
    Variant value;
    std::string refusal;  // for the user; empty when the input is good
};

CellInput ReadInput(const std::wstring& typed, const CellFormat& format);

}  // namespace kit
