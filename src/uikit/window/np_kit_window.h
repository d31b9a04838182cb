// Our side of one window that the kit draws: it has the kit create the window, and receives the kit's
// call-backs as ordinary virtual functions, which may throw.
//
// A child or pop-up window lives on the heap and goes with its last reference:
//     MakeCom<SomeWindow>()->CreateChild(host, name, command);
// A modal dialog may be a plain object of whoever runs it: unless it is counted already when DoModal
// starts, no reference deletes it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bstr.h"
#include "base/com_object.h"
#include "base/variant.h"
#include "suite/commands.h"
#include "suite/kit_window.h"
#include "uikit/window/kit_queries.h"

class KitWindowSink;
class WindowOpenParam;

struct KeyStroke {
    HWND focus = nullptr;
    bool repeated = false;
    int key = 0;
    bool shift = false;
    bool ctrl = false;
};

// The control or cell that has the focus, with the value that it has not stored yet.
struct FocusedControl {
    ComPtr<INPKitEventArgs> event;
    ComPtr<INPKitControl> control;
    Variant value;
};

// A menu that is being put together.
struct MenuRecord {
    HMENU menu = nullptr;
    bool changed = false;
};

class NPKitWindow {
public:
    enum class CreateMode { Child, Popup, Modal, None };

    NPKitWindow(int layoutId, HMODULE resourceModule);
    NPKitWindow(const NPKitWindow&) = delete;
    NPKitWindow& operator=(const NPKitWindow&) = delete;
    virtual ~NPKitWindow();

    // Virtual, so that a window made by another module is counted and deleted there.
    virtual ULONG AddRef();
    virtual ULONG Release();

    // After a failure the window is gone, or soon will be, unless the caller holds a reference.
    bool CreateChild(INPFAddInHost* host, std::string_view name, const AddInCommand* command = nullptr,
                     const char* caption = nullptr, HICON icon = nullptr);
    bool CreatePopup(INPFAddInHost* host, std::string_view name, const AddInCommand* command = nullptr,
                     const char* caption = nullptr, HICON icon = nullptr);
    // The dialog's result; 0 when it could not be opened.
    int DoModal(INPFAddInHost* host, bool terminate = true, const char* caption = nullptr,
                HICON icon = nullptr);
    void EndDialog(int result);
    void CloseWindow(int result);

    // Null before the creation and once the window has gone.
    INPKitWindowForm* Kit() const { return kit_.Get(); }
    INPFAddInHost* Host() const { return host_; }
    // What the kit and the host know this window by.
    IAbstractNPKitWindow* Sink() const;
    HMODULE LayoutModule() const { return resourceModule_; }
    const std::string& WindowName() const { return name_; }
    const WindowOpenParam* OpenParam() const { return openParam_.get(); }
    bool IsModal() const { return mode_ == CreateMode::Modal; }
    bool IsChildWindow() const { return mode_ == CreateMode::Child; }

    HWND GetKitHWND() const;
    HWND GetReBarPlateHWND() const;
    std::string GetCaption() const;
    void SetCaptionText(std::string_view text);
    // A null module is this one.
    void SetCaptionById(int stringId, HMODULE module = nullptr);
    // A GDI object that the kit shows as the window's icon. False for null.
    bool SetImage(HANDLE image, bool owned);
    void EnableKitWindow(bool enable);
    void SetUIOption(int option);
    void SetReBarOption(int option);
    int GetReBarOption() const { return reBarOption_; }
    ComPtr<INPKitToolBarSite> GetToolBarSite() const;
    // Both take effect only before the window is created.
    void RequestSizingFrame() { sizingFrame_ = true; }
    void RequestReBarRects() { wantsReBarRects_ = true; }
    bool WantsReBarRects() const { return wantsReBarRects_; }

    // The named control's interface; null when there is no such control or it is of another kind.
    template <class Interface = INPKitControl>
    ComPtr<Interface> QueryControl(std::string_view name, const IID& iid = IidOf<Interface>()) const {
        ComPtr<Interface> control;
        QueryKitControl(Kit(), name, iid, control.PutVoid());
        return control;
    }
    ComPtr<INPKitControls> GetControls();
    // The controls of one inner window or item, or of all; nothing when the container cannot list them.
    static constexpr int kAllInnerWindows = -1;
    std::optional<std::vector<ComPtr<INPKitControl>>> ListControls(int handle = kAllInnerWindows);
    // Nothing unless a control has the focus and a value to store.
    std::optional<FocusedControl> GetFocusedControl();
    // Give every control INPKitControlProperty::SetValue, INPKitLayoutCell::SetOptionA and SetOptionB.
    bool ForEachControlSetA(int value);
    bool ForEachControlSetB(int value);
    bool ForEachControlSetC(int value);

    // Items are pages that share the place of an anchor control. A null module is the window's own.
    void RegisterItemTemplate(const std::string& anchor, int itemId, int dialogId, HMODULE module = nullptr,
                              const std::string& caption = {});
    // Whether any group of items was made.
    bool CreateRegisteredItems(bool withTabs);
    bool SetFocusItem(int itemId);
    // -1 when there is no such item or inner window.
    int GetItemHandle(int itemId) const;

    bool AppendMenuFromResource(MenuRecord& menu, int menuId, bool separatorFirst,
                                HMODULE module = nullptr) const;

    // Whether the command is enabled; nothing when no command map knows it.
    std::optional<bool> QueryCommandState(int commandId);
    bool IsCommandEnabled(int commandId) { return QueryCommandState(commandId).value_or(false); }

    // The kit's call-backs; IAbstractNPKitWindow tells when each comes. Event arguments may be null.
    virtual bool Initialize() { return true; }
    virtual void Terminate() {}
    virtual bool OnKitControlEvent(INPKitEventArgs* control, bool wantPosition, Variant& value,
                                   INPKitCell* cell);
    virtual bool OnKitValueChanged(INPKitEventArgs* control, Variant& value, INPKitEventArgs* next);
    virtual bool OnKitValueChanging(INPKitEventArgs* control, Variant& value, INPKitEventArgs* next, int key);
    virtual HMENU OnKitContextMenu() { return nullptr; }
    virtual void InitControls() {}
    virtual void OnInitialUpdate() {}
    virtual void OnKitSize(int /*width*/, int /*height*/) {}
    virtual void OnActivate(bool /*first*/, bool /*deactivating*/) {}
    virtual void OnDeactivate(bool /*otherTakesOver*/, bool /*closing*/) {}
    virtual void OnRefresh() {}
    virtual bool OnKitControlNotify(INPKitEventArgs* /*control*/) { return false; }
    virtual void OnItemActivated(int /*itemId*/) {}
    virtual bool OnItemDeactivating(int /*oldItemId*/, int /*newItemId*/) { return true; }
    virtual void OnKitRelayout(int /*reason*/, int /*width*/, int /*height*/) {}
    virtual bool OnKitEraseBackground(HDC dc, std::string_view anchor, const RECT& rect);
    virtual bool OnOK() { return true; }
    virtual void CommitCurrentInput() {}
    void SetUserData(int data) { userData_ = data; }
    int GetUserData() const { return userData_; }
    virtual void OnKeyDown(const KeyStroke& /*stroke*/, bool& /*handled*/) {}
    virtual void OnControlKeyDown(const KeyStroke& stroke, bool& handled) { OnKeyDown(stroke, handled); }
    virtual bool RouteKitCommand(const KitNotifyRecord& record, int argument);
    virtual bool HasCommandHandler(const CommandMessage& /*message*/) { return false; }
    // Whether a handler ran. None does without a place for its result.
    virtual bool DispatchCommand(const CommandMessage& /*message*/, int* /*result*/) { return false; }
    virtual bool OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    virtual bool OnNamedNotification(std::string_view name, int first, int second);
    virtual bool OnHelp() { return false; }

protected:
    // The creation calls InitializeInner, Initialize and SetupKitWindow, with the kit object but no HWND.
    virtual bool InitializeInner() { return true; }
    virtual void SetupKitWindow() {}
    virtual bool OnKitNotify(int source, int type, int parameter, int argument);
    virtual bool OnKitNotifyEx(int source, int type, int parameter, int extended, int argument);

private:
    friend class KitWindowSink;

    struct ItemTemplate {
        int itemId;
        int dialogId;
        HMODULE module;
        std::string caption;
    };
    struct ItemGroup;

    bool Create(INPFAddInHost* host, std::string_view name, const AddInCommand* command, const char* caption,
                HICON icon);
    bool AttachKit(const char* caption, HICON icon);
    void DetachKit();
    bool RunInitSequence();
    bool PreInitRect();
    bool FinalInitRect();
    void RegisterSink();
    void PostRelease();
    const WindowOpenRecord* OpenRecord() const;
    bool CreateItemGroup(const ItemGroup& group, bool withTabs);

    const int layoutId_;
    const HMODULE resourceModule_;
    const std::unique_ptr<KitWindowSink> sink_;
    NPComRoot references_;
    bool ownedByCreator_ = false;
    CreateMode mode_ = CreateMode::None;
    INPFAddInHost* host_ = nullptr;
    // The kit holds us in turn, so both are let go as soon as its window ends.
    ComPtr<INPKitWindowForm> kit_;
    ComPtr<INPKitControls> controls_;
    std::string name_;
    std::unique_ptr<WindowOpenParam> openParam_;
    bool sizingFrame_ = false;
    bool wantsReBarRects_ = false;
    int reBarOption_ = 0;
    HANDLE image_ = nullptr;
    bool ownsImage_ = false;
    int userData_ = 0;
    std::multimap<std::string, ItemTemplate> itemTemplates_;
};
