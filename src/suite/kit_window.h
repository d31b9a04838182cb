// The window-layout kit, which builds and draws every window, and the call-backs through which it
// reaches the window's logic.
#pragma once

#include <cstddef>
#include <cstdint>

#include "suite/add_in.h"
#include "suite/kit_controls.h"

inline constexpr CLSID kKitWindowFormClass = Guid("{CDB688C6-8324-4FED-BA78-D3CB0E6DB4AD}");

// A command, an update query or a control event.
struct CommandMessage {
    int kind = 0;
    int commandId = 0;  // 0 for a control event
    int eventCode = 0;
    void* notifyData = nullptr;  // NMTOOLBARA* for a drop-down, ContextMenuRequest* for a context menu
    const char* controlName = nullptr;
    int reserved[4] = {};
    std::intptr_t argument = 0;  // of an update query: the HMENU being prepared, or 0
};
static_assert(sizeof(CommandMessage) == 40);

// The owner appends its items to the menu and sets filled.
struct ContextMenuRequest {
    NMHDR header;
    HMENU menu;
    int filled;
};

// A WM_COMMAND that no command map took: type is its identifier, parameter its notification code.
struct KitNotifyRecord {
    int source;
    int type;
    int parameter;
    int extended;
    const char* text;
    int suppressed;
};

// Anchors that the kit itself gives a meaning.
inline constexpr char kReBarPlateAnchor[] = "__ReBarPlateWinId";
inline constexpr char kDefaultInnerAnchor[] = "__DefInnerWinId";

enum class InnerRectKind : std::int16_t { Window = 1, Spacer = 0x1000 };

#pragma pack(push, 1)
// Inner windows are stacked from the top in the order in which they were added.
struct InnerRectRecord {
    const char* anchor = nullptr;
    InnerRectKind kind = InnerRectKind::Spacer;
    DWORD style = 0;
    int reserved = 0;
    int sizes[4] = {};
};

struct InnerWindowSpec {
    int windowId = 0;
    int dialogId = 0;
    HMODULE module = nullptr;  // null: the module of the window's own layout
    InnerRectRecord rect;
};
#pragma pack(pop)
static_assert(sizeof(InnerRectRecord) == 30 && offsetof(InnerRectRecord, style) == 6 &&
              offsetof(InnerRectRecord, sizes) == 14);
static_assert(sizeof(InnerWindowSpec) == 42 && offsetof(InnerWindowSpec, rect) == 12);

// The command that opened a window, as the kit receives it. A text is null when its part is missing.
struct WindowOpenRecord {
    int number = -1;
    const char* progId = nullptr;
    const char* command = nullptr;
    const char* query = nullptr;
    int menuFlag = 0;
    const void* pairs[2] = {};  // the owner's table of the query
    int valid = 1;
};
static_assert(sizeof(WindowOpenRecord) == 32 && offsetof(WindowOpenRecord, valid) == 28);

// What a window answers the kit. The kit holds one reference from SetSink until the window is gone.
// Once the controls exist it calls InitControls, loads the cells, and calls OnInitialUpdate; when a
// child or pop-up window ends it stores the edit in progress and calls OnDeactivate and Terminate.
// Whoever runs a modal window calls its Terminate. The Reserved operations only keep the order.
struct IAbstractNPKitWindow {
    virtual ULONG __stdcall AddRef() = 0;
    virtual ULONG __stdcall Release() = 0;
    virtual int __stdcall Initialize() = 0;
    virtual void __stdcall Terminate() = 0;
    // The kit wants a control's value: the text to show, or with wantPosition the index in its list.
    // The cell is null for a control outside a form body.
    virtual int __stdcall OnKitControlEvent(INPKitEventArgs* control, int wantPosition, VARIANT* value,
                                            INPKitCell* cell) = 0;
    // The focus has reached next, from control (null at first), whether or not anything was edited.
    virtual int __stdcall OnKitValueChanged(INPKitEventArgs* control, VARIANT* value,
                                            INPKitEventArgs* next) = 0;
    // An edit has ended with key (VK_RETURN, VK_TAB or 0) and is to be stored. 0 refuses the move to next.
    virtual int __stdcall OnKitValueChanging(INPKitEventArgs* control, VARIANT* value, INPKitEventArgs* next,
                                             int key) = 0;
    // The kit shows and then destroys the menu.
    virtual HMENU __stdcall OnKitContextMenu() = 0;
    virtual void __stdcall InitControls() = 0;
    virtual void __stdcall OnInitialUpdate() = 0;
    virtual void __stdcall Reserved10() {}
    virtual void __stdcall OnKitSize(int width, int height) = 0;
    virtual void __stdcall OnActivate(int first, int deactivating) = 0;
    // otherTakesOver is 0 when the frame is left without an active child.
    virtual void __stdcall OnDeactivate(int otherTakesOver, int closing) = 0;
    // Something that the window shows may have changed outside it.
    virtual void __stdcall OnRefresh() = 0;
    virtual void __stdcall Reserved15() {}
    // The kit asks which control takes the focus first; the window writes it into control.
    virtual int __stdcall OnKitControlNotify(INPKitEventArgs* control) = 0;
    virtual int __stdcall Reserved17() { return 0; }
    virtual void __stdcall OnItemActivated(int itemId) = 0;
    virtual int __stdcall OnItemDeactivating(int oldItemId, int newItemId) = 0;
    virtual void __stdcall Reserved20(int, int) {}
    virtual int __stdcall Reserved21(int, int, int) { return 0; }
    virtual int __stdcall Reserved22(int) { return 0; }
    virtual void __stdcall OnKitRelayout(int reason, int width, int height) = 0;
    virtual void __stdcall Reserved24(int, int, int) {}
    // The device context has the inner window's content origin, so what is drawn scrolls with it.
    virtual int __stdcall OnKitEraseBackground(HDC dc, const char* anchor, const RECT* rect) = 0;
    virtual int __stdcall Reserved26(int, int, int) { return 0; }
    // Asked by EndDialog(1); 0 keeps the dialog open.
    virtual int __stdcall OnOK() = 0;
    virtual void __stdcall Reserved28() {}
    virtual int __stdcall Reserved29() { return 1; }
    virtual void __stdcall CommitCurrentInput() = 0;
    virtual void __stdcall SetUserData(int data) = 0;
    virtual int __stdcall GetUserData() = 0;
    // Every key pressed in the window, before the focused control sees it. The kit calls
    // OnControlKeyDown, whose default passes the key on to OnKeyDown.
    virtual void __stdcall OnKeyDown(HWND focus, int repeated, int key, int shift, int ctrl,
                                     int* handled) = 0;
    virtual void __stdcall OnControlKeyDown(HWND focus, int repeated, int key, int shift, int ctrl,
                                            int* handled) = 0;
    virtual void __stdcall Reserved35(int, int, int, int, int, int) {}
    virtual int __stdcall Reserved36(int, int, int) { return 0; }
    // A WM_COMMAND goes to DispatchCommand, then here, then to the host's frame.
    virtual int __stdcall RouteKitCommand(const KitNotifyRecord* record, int argument) = 0;
    virtual int __stdcall HasCommandHandler(const CommandMessage* message) = 0;
    virtual int __stdcall DispatchCommand(const CommandMessage* message, int* result) = 0;
    virtual int __stdcall Reserved40(int, int, int, int, int) { return 0; }
    // Every message of the window itself; non-zero means handled.
    virtual int __stdcall OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          LRESULT* result) = 0;
    virtual int __stdcall OnNamedNotification(const char* name, int first, int second) = 0;
    virtual int __stdcall OnHelp() = 0;
    virtual void __stdcall Reserved44(int, int) {}
    virtual void __stdcall Reserved45(int, int, int) {}
    virtual void __stdcall Reserved46(int, int) {}

protected:
    ~IAbstractNPKitWindow() = default;
};

// Asked of INPKitWindowForm.
struct INPKitSinkRegistration : IUnknown {
    static constexpr IID kIid = Guid("{C387C128-F7C1-44BB-B7E1-A60586615D9B}");
    // The dialog is the window's content only when no inner window was created.
    virtual HRESULT __stdcall SetLayout(int dialogId, HMODULE module) = 0;
    virtual HRESULT __stdcall SetSink(IAbstractNPKitWindow* window, int modeless) = 0;
};

// The plate above a child window's content. The tool bars stay their maker's.
struct INPKitToolBarSite : IUnknown {
    static constexpr IID kIid = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D404}");
    virtual HWND __stdcall GetWindow() = 0;
    virtual int __stdcall AddBand(HWND toolBar, const char* text, int minWidth, int minHeight, int width,
                                  HBITMAP background, int visible, int style, int index) = 0;
    virtual int __stdcall AddRightBand(HWND toolBar, const char* text, HBITMAP background, int visible,
                                       int style, int index) = 0;
};

// One window. While its HWND exists the object keeps itself alive. Operations that answer an int
// answer non-zero for success.
struct INPKitWindowForm : IUnknown {
    static constexpr IID kIid = Guid("{90C8DF35-DAAB-46F2-8A41-EF52AFB4A287}");
    // A control of any inner window or item, or a cell of a form body; E_FAIL when there is none.
    virtual HRESULT __stdcall GetControl(BSTR name, IUnknown** control) = 0;
    virtual HRESULT __stdcall GetControls(INPKitControls** controls) = 0;
    virtual HRESULT __stdcall GetToolBarSite(INPKitToolBarSite** site) = 0;
    // Items are pages that share the place of the anchor control; one shows at a time. They get
    // consecutive handles. A null module is that of the window's own layout.
    virtual int __stdcall CreateItems(int count, const int* itemIds, const int* dialogIds, HMODULE module,
                                      BSTR anchor, BSTR caption) = 0;
    virtual int __stdcall FinishItems(BSTR anchor, int withTabs) = 0;
    // Shows the item: OnItemDeactivating when another one showed, then OnItemActivated.
    virtual int __stdcall SetFocusItem(int itemId) = 0;
    // The handle of an item or inner window; -1 when there is none. The window's own layout has handle 1.
    virtual int __stdcall GetItemHandle(int itemId) = 0;
    virtual HWND __stdcall CreateChildWindow(INPFAddInHost* host, BSTR name, int reserved,
                                             const WindowOpenRecord* open) = 0;
    virtual HWND __stdcall CreatePopupWindow(INPFAddInHost* host, BSTR name, int reserved,
                                             const WindowOpenRecord* open) = 0;
    virtual int __stdcall DoModal(INPFAddInHost* host, BSTR name, int reserved,
                                  const WindowOpenRecord* open) = 0;
    // No reference is added.
    virtual INPFAddInHost* __stdcall GetHost() = 0;
    // What the kit has prepared for a window that will not be created; the caller releases it. May be null.
    virtual IUnknown* __stdcall TakeInitObject() = 0;
    virtual HWND __stdcall GetHWND() = 0;
    // The top-level window that should own a dialog opened from this window.
    virtual HWND __stdcall GetOwnerWindow() = 0;
    virtual HWND __stdcall GetChildWindow(BSTR anchor) = 0;
    virtual HWND __stdcall GetPlacementParent() = 0;
    // Called before the window exists: fails when the dialog is missing, else is noted for the creation.
    virtual int __stdcall CreateInnerWindows(const InnerWindowSpec* inner) = 0;
    virtual int __stdcall AddInnerRect(const InnerRectRecord* rect) = 0;
    // The number of rectangles and inner windows added so far.
    virtual int __stdcall GetInnerRectMode() = 0;
    virtual int __stdcall GetLayoutExtent(RECT* extent) = 0;
    virtual void __stdcall ApplyUIChange(int redraw) = 0;
    // Measures the form bodies again and places everything.
    virtual void __stdcall Relayout() = 0;
    // The window's icon, not owned.
    virtual void __stdcall SetImage(HANDLE icon) = 0;
    // Both setters take bits to remove and bits to add; GetStyle gives the two words set so far.
    virtual void __stdcall GetStyle(DWORD* remove, DWORD* add) = 0;
    virtual void __stdcall SetStyle(DWORD remove, DWORD add) = 0;
    virtual void __stdcall SetExStyle(DWORD remove, DWORD add) = 0;
    virtual void __stdcall GetCaption(BSTR* caption) = 0;
    virtual void __stdcall SetCaption(BSTR caption) = 0;
    virtual HMODULE __stdcall GetResourceModule() = 0;
    virtual void __stdcall SetResourceModule(HMODULE module, int option) = 0;
    virtual void __stdcall SetResourceInfo(HMODULE module, int first, int second) = 0;
    virtual void __stdcall SetLayoutOption(int option) = 0;
    virtual void __stdcall SetIcon(HICON icon) = 0;
    // The size of a child window that is not maximized, cut to the room in the frame.
    virtual int __stdcall SetWindowSize(const POINT* origin, const SIZE* size) = 0;
    // The size that the content asks for at the present zoom, whatever SetInnerWindowSize was given.
    virtual int __stdcall GetInnerWindowSize(BSTR anchor, SIZE* size) = 0;
    // The size of the area that scrolls.
    virtual void __stdcall SetInnerWindowSize(BSTR anchor, int width, int height) = 0;
    virtual int __stdcall RedrawArea(BSTR controlName, const RECT* area) = 0;
    virtual void __stdcall SetWindowOption(int option) = 0;
    virtual void __stdcall SetUIOption(int option) = 0;
    virtual void __stdcall EnableWindow(int enable) = 0;
    virtual void __stdcall Activate() = 0;
    // Both end a window of any kind, once the call-back that is running has returned.
    virtual void __stdcall EndDialog(int result) = 0;
    virtual void __stdcall CloseWindow(int result) = 0;
    // Non-zero shows the tool-bar plate.
    virtual void __stdcall SetReBarOption(int option) = 0;
};
