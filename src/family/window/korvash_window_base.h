// The window of a tax form: a header above a scrolling body whose cells show the items of a Book, with the
// commands and the overwrite check box that the whole family has.
#pragma once

#include <map>
#include <span>
#include <string>

#include "family/book/zeimu_book.h"
#include "family/korvash_common_resource.h"
#include "uikit/colors/styled_cell_text.h"
#include "uikit/window/nc_window_base.h"

class CKorvashWindowBase : public NCWindowBase {
public:
    CKorvashWindowBase(int dialogId, HMODULE resourceModule);

    HMENU OnKitContextMenu() override;
    void InitControls() override;
    void OnInitialUpdate() override;
    bool OnKitEraseBackground(HDC dc, std::string_view anchor, const RECT& rect) override;
    bool OnOK() override;
    bool HasCommandHandler(const CommandMessage& message) override;
    bool DispatchCommand(const CommandMessage& message, int* result) override;
    bool ShowHelpById(int contextId) override;

protected:
    static constexpr char kHeaderAnchor[] = "Pellan_Rect_Top";
    static constexpr char kBodyAnchor[] = "Pellan_Rect_Body";
    static constexpr char kOverwriteCheck[] = "SS_UWAGAKI_CHECK";

    // By cell name.
    using CaptionMap = std::map<std::string, StyledCellText, std::less<>>;

    void SetupKitWindow() override;
    bool OnControlNotify(ControlEventInfo& event) override;
    bool AfterValueChanged(const ControlEventInfo& event, Variant& value, ControlEventInfo& next) override;
    ComPtr<INPCommonSettings> CreateCommonSettings() override;
    NCResource* GetResourceObject() override { return &commonResource_; }

    virtual std::span<const ToolBarItem> GetToolBarItems() { return {}; }
    virtual std::span<const ToolBarItem> GetRightToolBarItems() { return {}; }
    virtual std::span<const FuncKeyInfo> GetFunctionKeyTable() { return {}; }
    virtual bool CanOpenKihonJoho() { return true; }
    virtual bool CanOpenKisoData() { return true; }
    virtual bool CanPreview() { return true; }
    virtual bool CanPrint() { return true; }
    virtual void OnCommitCell(int /*item*/, ControlKind, Variant& /*value*/,
                              INPCommonSettings& /*collector*/) {}
    virtual void Print() {}
    virtual void PrintPreview() {}
    // Null while the window has no open Book.
    virtual IZeimuBookBase* Book() const = 0;

    // Written once the window is open, so that no record tells of a screen that never opened. Tells the user
    // of a record that the log refused, as UsageRecord says, under the window's caption.
    void RecordScreenUsage(int formCode);
    bool CreateInnerWindows(int headerDialog, int headerWindowId, int bodyDialog, int bodyWindowId);
    bool FitWindowToLayout();
    // The return status and the title. A null module is the common resource library.
    void UpdateCaption(int titleId, HMODULE module = nullptr);

    void ApplyItemValueInfo(const ItemValueInfo& info, INPKitCell* cell);
    // Replaces the value of a cell that has a caption.
    void ShowStyledCaption(std::string_view cellName, Variant& value, INPKitCell* cell);
    CaptionMap& Captions() { return captions_; }

    void CommitFocusedCell();
    void SetFocusedItem(int item) { focusItem_ = item; }
    bool RefocusLastItem() { return FocusCell(EventForItem(focusItem_)); }

private:
    static CommandMap Commands();
    bool QueryOverwriteState(std::intptr_t menu);
    void OnOverwriteCommand();
    void OnToggleOverwrite();
    void OnPrint();
    void OnPreview();
    void OnOpenKisoData();
    int OnOpenSibling(const CommandMessage& message);
    void InvokeHostCommand(std::string_view command);

    std::optional<SIZE> InnerWindowSize(std::string_view anchor) const;

    KorvashCommonResource commonResource_;
    bool hasInnerWindows_ = false;
    // What the overwrite check box shows for the focused item.
    bool overwriteChecked_ = false;
    bool overwriteEnabled_ = false;
    int focusItem_ = 0;
    CaptionMap captions_;
};
