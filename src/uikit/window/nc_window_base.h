// The base of every window that the add-in shows. Its operations are grouped by concern, and each group
// has a source file of its own.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/handles.h"
#include "uikit/bars/function_bar_state.h"
#include "uikit/bars/window_tool_bars.h"
#include "uikit/colors/color_table_handler.h"
#include "uikit/native/drawing.h"
#include "uikit/window/code_list_bindings.h"
#include "uikit/window/command_map.h"
#include "uikit/window/np_map_window.h"
#include "uikit/window/ui_connection.h"
#include "util/system/message_box.h"

class NCResource;

// How the edit that is being stored was left.
enum class FocusMove { Backward = 0, Forward = 1, Other = 2 };

// Each of the three switches of the user interface is on, follows the suite's setting, or else is off.
namespace UISwitch {
enum : int {
    WindowOn = 0x1,
    WindowFromSuite = 0x2,
    ControlAOn = 0x4,
    ControlAFromSuite = 0x8,
    ControlBOn = 0x10,
    ControlBFromSuite = 0x20,
};
}  // namespace UISwitch

class NCWindowBase : public NPMapWindow {
public:
    using NPMapWindow::NPMapWindow;

    // Life, resources, messages and help (nc_window_base.cpp).

    void OnInitialUpdate() override;
    bool OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnNamedNotification(std::string_view name, int first, int second) override;
    bool OnHelp() override;

    // The resource object's library when it is loaded, else this module. A null module below means this.
    HMODULE GetResourceInstance();
    HMODULE GetCommonResourceFromHost() const;
    // Null without a host.
    HWND GetFrameWindow() const;
    void SetCaption(std::string_view text) { SetCaptionText(text); }
    void SetCaptionById(int stringId, HMODULE module = nullptr);
    virtual std::string GetCaptionText() { return GetCaption(); }

    // These answer IDYES for OK as well. Edits that the kit reports meanwhile are not stored.
    int ShowMessage(MessageKind kind, const std::string& caption, const std::string& text);
    int ShowMessageWithCaption(MessageKind kind, const std::string& text);
    int ShowMessageById(MessageKind kind, int stringId, HMODULE module = nullptr);
    int ShowMessageText(MessageKind kind, std::wstring_view caption, std::wstring_view text);
    // A progress dialog with the window's caption and a cancel button, not open yet; null on failure.
    ComPtr<INPProgress> CreateProgress();

    void SetHelpContextId(int contextId) { helpContextId_ = contextId; }
    struct HelpNames {
        std::string file;
        std::string window;
    };
    void SetHelpNames(HelpNames names) { helpNames_ = std::move(names); }
    virtual int GetHelpContextId() { return helpContextId_; }
    virtual HelpNames GetHelpNames() { return helpNames_; }
    virtual bool ShowHelpById(int /*contextId*/) { return false; }
    virtual bool ShowHelpFile(const std::string& file, int contextId, const std::string& window,
                              const char* extra = nullptr);

    // Commands, keys and bars (nc_window_commands.cpp).

    bool HasCommandHandler(const CommandMessage& message) override;
    bool DispatchCommand(const CommandMessage& message, int* result) override;
    void OnKeyDown(const KeyStroke& stroke, bool& handled) override;
    void OnActivate(bool first, bool deactivating) override;
    void OnDeactivate(bool otherTakesOver, bool closing) override;
    HMENU OnKitContextMenu() override { return CreateContextMenu(); }

    // Stores what is being typed and runs the command; false when it is disabled or has no handler.
    bool ExecuteCommandIfEnabled(int commandId);
    bool IsCommandPermitted(const CommandMessage& message);
    // True when it has answered an update query with "disabled", because the suite forbids the command.
    bool FilterPermittedCommand(const CommandMessage& message, int* result);
    bool AddZoomMenuItems(HMENU menu, bool separatorFirst);

    void RegisterCommandResources(std::span<const CommandResourceEntry> rows);
    void SetupFunctionBar(std::span<const FuncKeyInfo> keys, HMODULE stringModule = nullptr);
    void SetupToolBar(std::span<const ToolBarItem> items, std::span<const FuncKeyInfo> keys,
                      bool useHostResources = false);
    void SetupRightToolBar(std::span<const ToolBarItem> items, std::span<const FuncKeyInfo> keys,
                           bool useHostResources = false);
    // Enables the buttons of the tool bars and of the function bar as their commands are.
    void RefreshToolBars();
    ToolBarControl* ToolBarCommand(int index) const { return toolBars_.GetToolBar(index); }
    void StartModifierTimer(bool on);
    virtual bool IsToolBarCommandAvailable(int /*commandId*/) { return true; }
    // A text that replaces the label of a function-bar button.
    virtual std::optional<std::string> GetFunctionButtonText(int commandId, bool enabled);
    virtual int GetHostToolBarStyle();
    virtual HBITMAP GetRebarPlateBitmap();

    // Controls by name (nc_window_controls.cpp). False or nothing means that there is no such control.

    void EnableControl(std::string_view name, bool enable);
    void SetControlState(int handle, std::string_view name, bool visible);
    // A selector or a combo box.
    ComPtr<INPKitList> QueryList(std::string_view name) const;
    // The code of the selected entry; an empty value when none is selected.
    bool GetComboValue(std::string_view name, Variant& value) const;
    bool SelectComboValue(std::string_view name, int code);
    bool FillComboFromList(std::string_view name, int listId);
    bool SetControlText(std::string_view name, std::string_view text);
    std::optional<double> GetNumberValue(std::string_view name) const;
    bool SetNumberValue(std::string_view name, double value);
    // An empty value leaves the box as it is.
    bool SetCheck(std::string_view name, const VARIANT& value);
    bool SetLabelValue(std::string_view name, int value);
    // Takes nothing but a text.
    bool SetLabelText(std::string_view name, const VARIANT& value);
    bool RefreshControl(std::string_view name);
    bool FocusControl(std::string_view name);
    bool RaiseControlEvent(const ControlEventInfo& event);
    // Stores the edit in progress. With focused, first tells which control has it.
    bool EndCurrentEdit(ComPtr<INPKitEventArgs>* focused = nullptr);
    // The same; true only when the kit refused the edit, which then stays in its cell.
    bool EndCurrentEditRefused();
    bool FocusCell(const ControlEventInfo& event);
    std::optional<int> GetControlIdByName(std::string_view name) const;
    std::optional<std::string> GetControlNameById(int item) const;

    // Values on their way between controls and items (nc_window_values.cpp).

    void CommitCurrentInput() override;
    void SetCodeListSourceClass(const CLSID& sourceClass) { codeLists_.SetSourceClass(sourceClass); }
    // The item holds a code of the list; its controls get the list's entries now.
    bool BindCodeList(int item, int listId);
    // The same, but a control gets the entries whenever it gets the focus.
    void SetItemLabelOverride(int item, int listId);
    bool IsCodeListBound(int item) const { return codeLists_.Find(item) != nullptr; }
    // The window's collector of changed items, with no reference added; null when it has none.
    INPCommonSettings* GetCommonSettings();
    // Refreshes every control that is bound to a collected item. The collector is not cleared.
    void ApplyCommonSettings(INPCommonSettings* settings);
    FocusMove GetFocusMove() const { return focusMove_; }

    // Colours, the suite's properties and the frame (nc_window_appearance.cpp).

    void OnKitSize(int width, int height) override;
    void OnKitRelayout(int reason, int width, int height) override;
    bool OnKitEraseBackground(HDC dc, std::string_view anchor, const RECT& rect) override;

    INPUIProperties* GetUIProperties() { return connection_.Properties(); }
    virtual ComPtr<INPColorTable> GetColorTableA() { return connection_.TableA(); }
    virtual ComPtr<INPColorTable> GetColorTableB() { return connection_.TableB(); }
    // From table B, else A. A null name is the window's default table.
    std::optional<COLORREF> GetColor(int colorId, const char* table = nullptr);
    const std::string& GetDefaultColorTableName() const { return defaultColorTable_; }
    // kNoColor leaves a colour as it is.
    void SetBackgroundColors(COLORREF fill, COLORREF frame);
    BackgroundColors GetBackgroundColors() const { return background_; }
    ColorTableHandler& GetColorTableHandler() { return colorHandler_; }
    // Colours every named control, or with an id only those of that inner window. onFill tells whether they
    // stand on the fill colour or on the frame colour.
    virtual void ApplyColorTable(const char* table, bool onFill, int innerWindowId = -1);
    virtual bool ApplyCommonUIProperties();

protected:
    bool InitializeInner() override;
    void SetupKitWindow() override;
    bool OnKitNotify(int source, int type, int parameter, int argument) override;
    bool OnControlEvent(const ControlEventInfo& event, bool wantPosition, Variant& value,
                        INPKitCell* cell) override;
    bool OnValueChanging(const ControlEventInfo& event, Variant& value, ControlEventInfo& next,
                         int key) override;
    bool OnValueChanged(const ControlEventInfo& event, Variant& value, ControlEventInfo& next) override;

    // The three value events, with list codes in place of what the lists show. cell and settings may be null.
    virtual bool LoadItemValue(const ControlEventInfo& event, bool wantPosition, Variant& value,
                               INPKitCell* cell);
    virtual bool StoreItemValue(const ControlEventInfo& event, Variant& value, ControlEventInfo& next,
                                int key, INPCommonSettings* settings);
    virtual bool AfterValueChanged(const ControlEventInfo& event, Variant& value, ControlEventInfo& next);
    virtual ComPtr<INPCommonSettings> CreateCommonSettings() { return nullptr; }

    virtual int ShowMessageBox(MessageKind kind, const std::string& caption, const std::string& text);
    virtual NCResource* GetResourceObject() { return nullptr; }
    virtual HICON GetWindowIcon() { return nullptr; }
    virtual HICON GetCommonWindowIcon();
    virtual bool WantsToolBarPlate(bool isChildWindow) { return isChildWindow; }
    // The kit destroys the menu.
    virtual HMENU CreateContextMenu() { return nullptr; }
    virtual void OnHelpCommand() { OnHelp(); }
    virtual void OnCancelCommand() { EndDialog(DialogResult::Cancel); }

    void SetUISwitches(int switches) { uiSwitches_ = switches; }
    void SetDefaultColorTableName(std::string name) { defaultColorTable_ = std::move(name); }
    void SetSecondColorTableClass(const CLSID& tableClass) { connection_.SetSecondTableClass(tableClass); }
    // The frame around the inner area. With the frame layout on, this class paints it.
    Margins& FrameMargins() { return margins_; }
    void SetFrameLayout(bool on) { frameLayout_ = on; }
    virtual std::optional<RECT> GetClientLayoutRect();
    virtual void DrawBackground(HDC dc, std::string_view anchor);
    virtual void OnSize();

private:
    static constexpr BackgroundColors kDefaultBackground{RGB(0xFF, 0xFB, 0xED), RGB(0xAA, 0xA6, 0xA1)};
    static constexpr int kDefaultMargin = 6;

    // While the answer lives, edits that the kit reports are not stored.
    auto BeBusy() {
        ++busyCount_;
        return ScopeExit([this] { --busyCount_; });
    }
    static CommandMap Commands();
    template <int Steps>
    void Zoom();
    template <int Steps>
    bool CanZoom();
    bool AlwaysEnabled() { return true; }
    int OnToolBarDropDown(const CommandMessage& message);
    bool OnModifierTimer();
    void SetupToolBarSide(ToolBarSide side, std::span<const ToolBarItem> items,
                          std::span<const FuncKeyInfo> keys, bool useHostResources);
    void ApplyInitialControlProperties();

    UIConnection connection_;
    CodeListBindings codeLists_;
    ComPtr<INPCommonSettings> commonSettings_;
    FocusMove focusMove_ = FocusMove::Other;
    int busyCount_ = 0;

    std::vector<CommandResourceEntry> commandResources_;
    WindowToolBars toolBars_;
    FunctionBarState functionBar_;
    UINT_PTR timerId_ = 0;

    ColorTableHandler colorHandler_{*this};
    std::string defaultColorTable_;
    BackgroundColors background_ = kDefaultBackground;
    Margins margins_{kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin};
    bool frameLayout_ = false;
    RECT lastLayoutRect_{};
    int uiSwitches_ = 0;

    int helpContextId_ = 0;
    HelpNames helpNames_;
};
