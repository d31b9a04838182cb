// Creates tool bars, puts them into the plate above a window, and owns them.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "suite/kit_window.h"
#include "uikit/bars/tool_bar_control.h"

class NPKitWindow;

class CToolBarHandler {
public:
    // Takes over the bitmap, which may be null.
    explicit CToolBarHandler(HBITMAP bandBitmap = nullptr) : bandBitmap_(bandBitmap) {}

    // A tool bar whose window goes with it.
    struct ToolBarDeleter {
        void operator()(ToolBarControl* toolBar) const;
    };
    using OwnedToolBar = std::unique_ptr<ToolBarControl, ToolBarDeleter>;

    // Null without items or without a plate window. A host style of 0 puts the texts beside the images.
    OwnedToolBar CreateToolBar(INPKitToolBarSite& plate, std::span<const ToolBarItem> items, HMODULE module,
                               int hostStyle);
    // A tool bar that the plate refuses is deleted.
    bool AddToPlateLeft(INPKitToolBarSite& plate, OwnedToolBar toolBar, int index = -1);
    bool AddToPlateRight(INPKitToolBarSite& plate, OwnedToolBar toolBar);
    ToolBarControl* GetToolBar(int index) const;

    void Refresh(NPKitWindow& window) const;
    // Offers the zoom steps under a zoom button; the choice reaches the owner as a command.
    void OnDropDown(INPFAddInHost& host, HWND owner, const NMTOOLBARA& dropDown, int index = 0) const;

private:
    UniqueBitmap bandBitmap_;
    std::vector<OwnedToolBar> toolBars_;
    int createdCount_ = 0;
};
