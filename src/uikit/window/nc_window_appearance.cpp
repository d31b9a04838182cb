// An NCWindowBase's colours, the suite's properties and the frame.
#include "uikit/colors/color_ids.h"
#include "uikit/colors/detail_color_manager.h"
#include "uikit/native/window_utils.h"
#include "uikit/window/nc_window_base.h"

namespace {

using ControlList = std::vector<ComPtr<INPKitControl>>;

ComPtr<INPKitGrid> AsGrid(const ComPtr<INPKitControl>& control) {
    auto grid = control.As<INPKitGrid>(kKitGridAIid);
    return grid ? grid : control.As<INPKitGrid>(kKitGridBIid);
}

void ApplyColorsByKind(const ComPtr<INPKitControl>& control, NCSubFormColorManager& cells,
                       ColorTableHandler& handler, bool onFill) {
    const std::string name = KitNameOf(*control);
    if (name.empty()) return;
    if (const auto layout = control.As<INPKitLayout>()) {
        cells.ApplyToLayout(layout.Get());
    } else if (const auto gridA = control.As<INPKitGrid>(kKitGridAIid)) {
        cells.ApplyToGridA(gridA.Get());
    } else if (const auto gridB = control.As<INPKitGrid>(kKitGridBIid)) {
        cells.ApplyToGridB(gridB.Get());
    } else if (control.As<INPKitKind2D8D3C82>()) {
        handler.ApplyToKind2D8D3C82(name);
    } else if (control.As<INPKitCheckBox>()) {
        onFill ? handler.ApplyToCheckBox(name) : handler.ApplyToCheckBoxAlt(name);
    } else if (control.As<INPKitTabControl>()) {
        handler.ApplyToKind6AF664A2(name);
    } else if (control.As<INPKitLabel>()) {
        onFill ? handler.ApplyToLabel(name) : handler.ApplyToLabelAlt(name);
    } else if (control.As<INPKitKind489145DC>()) {
        if (onFill) handler.ApplyToKind489145DC(name);
    } else if (control.As<INPKitKind709B8499>()) {
        handler.ApplyToKind709B8499(name, onFill);
    }
}

}  // namespace

std::optional<COLORREF> NCWindowBase::GetColor(int colorId, const char* table) {
    for (const auto& colors : {GetColorTableB(), GetColorTableA()}) {
        COLORREF color = 0;
        if (colors && colors->GetColor(table ? table : defaultColorTable_.c_str(), colorId, &color))
            return color;
    }
    return std::nullopt;
}

void NCWindowBase::SetBackgroundColors(COLORREF fill, COLORREF frame) {
    if (fill != kNoColor) background_.fill = fill;
    if (frame != kNoColor) background_.frame = frame;
}

HICON NCWindowBase::GetCommonWindowIcon() {
    return GetUIProperties() ? GetUIProperties()->GetWindowIcon() : nullptr;
}

bool NCWindowBase::ApplyCommonUIProperties() {
    INPUIProperties* const suite = GetUIProperties();
    if (!suite) return false;
    const auto switchValue = [&](int on, int fromSuite, auto suiteValue) {
        return uiSwitches_ & on ? 1 : uiSwitches_ & fromSuite ? (suite->*suiteValue)() : 0;
    };
    ForEachControlSetA(suite->GetControlValue());
    suite->GetControlValueEx();
    SetUIOption(
        switchValue(UISwitch::WindowOn, UISwitch::WindowFromSuite, &INPUIProperties::GetWindowSwitch));
    ForEachControlSetB(
        switchValue(UISwitch::ControlAOn, UISwitch::ControlAFromSuite, &INPUIProperties::GetControlSwitchA));
    ForEachControlSetC(
        switchValue(UISwitch::ControlBOn, UISwitch::ControlBFromSuite, &INPUIProperties::GetControlSwitchB));
    if (WantsReBarRects() && Kit()) {
        SetReBarOption(suite->HasToolBarPlate() && suite->ShowsToolBarPlate());
        Kit()->ApplyUIChange(/*redraw=*/1);
        Kit()->Relayout();
    }
    return true;
}

void NCWindowBase::ApplyInitialControlProperties() {
    const auto text = GetColor(ColorId::FocusText);
    const auto back = GetColor(ColorId::FocusBack);
    for (const auto& control : ListControls().value_or(ControlList())) {
        if (const auto grid = AsGrid(control); grid && !KitNameOf(*control).empty()) {
            grid->SetOptionA(1);
            grid->SetOptionB(1);
        }
        if (const auto target = control.As<INPKitColorTarget>()) {
            if (back) target->SetColorA(*back);
            if (text) target->SetColorB(*text);
        }
    }
}

void NCWindowBase::ApplyColorTable(const char* table, bool onFill, int innerWindowId) {
    CDetailSubFormColorManager cells(*this, table, onFill);
    cells.SetupColors();
    const int handle = innerWindowId >= 0 ? GetItemHandle(innerWindowId) : kAllInnerWindows;
    for (const auto& control : ListControls(handle).value_or(ControlList()))
        ApplyColorsByKind(control, cells, colorHandler_, onFill);
}

void NCWindowBase::OnKitSize(int /*width*/, int /*height*/) {
    if (frameLayout_) OnSize();
}

void NCWindowBase::OnKitRelayout(int /*reason*/, int /*width*/, int /*height*/) {
    if (frameLayout_) OnSize();
}

bool NCWindowBase::OnKitEraseBackground(HDC dc, std::string_view anchor, const RECT& /*rect*/) {
    if (frameLayout_) DrawBackground(dc, anchor);
    return frameLayout_;
}

std::optional<RECT> NCWindowBase::GetClientLayoutRect() {
    if (!IsWindow(GetKitHWND())) return std::nullopt;
    RECT client = ClientRectOf(GetKitHWND());
    const int plateHeight = RectHeight(WindowRectOf(GetReBarPlateHWND()));
    client.top += plateHeight;
    if (RECT extent; Kit()->GetLayoutExtent(&extent)) {
        if (RectHeight(client) < RectHeight(extent) - plateHeight) client.bottom = extent.bottom;
        if (RectWidth(client) < RectWidth(extent)) client.right = extent.right;
    }
    return client;
}

void NCWindowBase::OnSize() {
    constexpr int kEdge = 2;
    const auto rect = GetClientLayoutRect();
    if (!rect) return;
    if (!IsRectEmpty(&*rect) && !IsRectEmpty(&lastLayoutRect_)) {
        InvalidateMarginStripes(
            GetKitHWND(), /*deep=*/true, lastLayoutRect_, *rect,
            {margins_.top + kEdge, margins_.bottom + kEdge, margins_.left + kEdge, margins_.right + kEdge});
    }
    lastLayoutRect_ = *rect;
}

void NCWindowBase::DrawBackground(HDC dc, std::string_view anchor) {
    const auto rect = GetClientLayoutRect();
    const HWND inner = rect ? Kit()->GetChildWindow(Bstr(anchor)) : nullptr;
    if (inner)
        DrawFramedArea(dc, MapRectBetweenWindows(GetKitHWND(), inner, *rect), background_, margins_,
                       /*drawEdge=*/true);
}
