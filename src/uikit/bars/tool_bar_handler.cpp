#include "uikit/bars/tool_bar_handler.h"

#include "uikit/native/window_utils.h"
#include "uikit/window/np_kit_window.h"

namespace {

constexpr int kFirstControlId = 201;
constexpr DWORD kStyle =
    WS_CHILD | WS_VISIBLE | TBSTYLE_TRANSPARENT | TBSTYLE_FLAT | CCS_NODIVIDER | CCS_NORESIZE;
constexpr int kBandStyle = 0x132;
constexpr int kLeftBandWidth = 190;
constexpr int kMostZoomSteps = 5;
constexpr int kLongestZoomLabel = 256;

void SetButtonWidth(ToolBarControl& toolBar) {
    constexpr int kCharacters = 11;
    toolBar.SetButtonSize(kCharacters * GetDialogBaseUnits(toolBar.GetHWND()).cx, toolBar.GetButtonSize().cy);
}

}  // namespace

void CToolBarHandler::ToolBarDeleter::operator()(ToolBarControl* toolBar) const {
    if (toolBar->GetHWND()) DestroyWindow(toolBar->GetHWND());
    delete toolBar;
}

CToolBarHandler::OwnedToolBar CToolBarHandler::CreateToolBar(INPKitToolBarSite& plate,
                                                             std::span<const ToolBarItem> items,
                                                             HMODULE module, int hostStyle) {
    const HWND parent = GetParent(plate.GetWindow());
    if (items.empty() || !parent) return nullptr;
    OwnedToolBar toolBar(new ToolBarControl(parent, kFirstControlId + createdCount_, ModuleInstance(),
                                            hostStyle ? kStyle : kStyle | TBSTYLE_LIST));
    const SIZE image =
        GetBitmapSize(UniqueBitmap(LoadBitmapA(module, MAKEINTRESOURCEA(items.front().normal.bitmap))).get());
    toolBar->SetImageSize(image.cx, image.cy);
    if (!toolBar->Create()) return nullptr;
    toolBar->AutoSize();
    toolBar->AddButtons(module, items, /*autoSize=*/true);
    ++createdCount_;
    return toolBar;
}

bool CToolBarHandler::AddToPlateLeft(INPKitToolBarSite& plate, OwnedToolBar toolBar, int index) {
    SetButtonWidth(*toolBar);
    if (!plate.AddBand(toolBar->GetHWND(), "", kLeftBandWidth, toolBar->GetButtonSize().cy, kLeftBandWidth,
                       bandBitmap_.get(), /*visible=*/1, kBandStyle, index))
        return false;
    toolBars_.push_back(std::move(toolBar));
    return true;
}

bool CToolBarHandler::AddToPlateRight(INPKitToolBarSite& plate, OwnedToolBar toolBar) {
    SetButtonWidth(*toolBar);
    if (!plate.AddRightBand(toolBar->GetHWND(), "", bandBitmap_.get(), /*visible=*/1, kBandStyle,
                            /*index=*/-1))
        return false;
    toolBars_.push_back(std::move(toolBar));
    return true;
}

ToolBarControl* CToolBarHandler::GetToolBar(int index) const {
    return index >= 0 && index < std::ssize(toolBars_) ? toolBars_[index].get() : nullptr;
}

void CToolBarHandler::Refresh(NPKitWindow& window) const {
    for (const OwnedToolBar& toolBar : toolBars_) {
        for (const int command : toolBar->ButtonCommands())
            toolBar->EnableButton(command, window.IsCommandEnabled(command));
    }
}

void CToolBarHandler::OnDropDown(INPFAddInHost& host, HWND owner, const NMTOOLBARA& dropDown,
                                 int index) const {
    ToolBarControl* const toolBar = GetToolBar(index);
    const bool zoomIn = dropDown.iItem == Command::ZoomIn;
    if (!toolBar || (!zoomIn && dropDown.iItem != Command::ZoomOut)) return;
    for (int steps = 1; steps <= kMostZoomSteps; ++steps) {
        const HWND label = host.CanZoom(zoomIn ? steps : -steps);
        if (!label) break;
        toolBar->AddMenuItem((zoomIn ? Command::ZoomInBy1 : Command::ZoomOutBy1) + steps - 1,
                             WindowTextOf(label, kLongestZoomLabel));
    }
    toolBar->ShowMenu(owner, dropDown);
}
