// A tool bar of the common controls. The host makes its function bar with it too, and lends the object to
// the active window.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "uikit/bars/tool_bar_item.h"
#include "uikit/native/control_base.h"

class ToolBarControl : public ControlBase {
public:
    // The module has the bitmaps and texts, unless AddButtons names another.
    ToolBarControl(HWND parent, int controlId, HMODULE module, DWORD style = 0, DWORD exStyle = 0);
    ~ToolBarControl() override;

    // Before Create. 0 by 0 is for a bar of texts only.
    void SetImageSize(int width, int height) { imageSize_ = {width, height}; }
    bool Create(void* parameter = nullptr) override;
    // A button whose normal bitmap does not load has no image.
    void AddButtons(HMODULE module, std::span<const ToolBarItem> items, bool autoSize);

    int ButtonCount() const;
    // Nothing for a separator.
    std::optional<int> GetButtonCommand(int index) const;
    // The commands of all buttons, in order.
    std::vector<int> ButtonCommands() const;
    void EnableButton(int command, bool enable = true);
    void DisableButton(int command) { EnableButton(command, false); }
    void SetButtonText(int command, std::string text);
    RECT GetButtonRect(int command) const;
    SIZE GetButtonSize() const;
    void SetButtonSize(int width, int height);
    void AutoSize();
    // The string's index; -1 on failure.
    int AddString(const char* text);
    int AddStringById(HMODULE module, int stringId);

    // The drop-down menu is built item by item, and is gone once it has been shown.
    void AddMenuItem(int command, const std::string& text, bool separator = false);
    bool ShowMenu(HWND owner, const NMTOOLBARA& dropDown);

protected:
    std::optional<LRESULT> ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    using UniqueImageList = UniqueOf<HIMAGELIST, ImageList_Destroy>;

    int AddImages(HMODULE module, const ToolBarItem& item);
    TBBUTTON MakeButton(HMODULE module, const ToolBarItem& item, bool autoSize);

    SIZE imageSize_{15, 15};
    UniqueImageList normalImages_;
    UniqueImageList hotImages_;
    UniqueImageList disabledImages_;
    UniqueMenu menu_;
};
