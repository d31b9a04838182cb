// How the host application and an add-in see each other.
#pragma once

#include "base/guid.h"

inline constexpr CLSID kTodokedeAddInClass = Guid("{EF45D31F-B7C5-408B-8B17-6FB8F793C96F}");

// A command of the host. The query is null or key=value pairs joined by "&".
struct AddInCommand {
    int number;
    const char* progId;
    const char* name;
    const char* query;
};

// Names for SendRequest and PostRequest.
namespace request {
inline constexpr char kGetUIConnectorClass[] = "GetUIConnectorCLSID";  // data: CLSID*
inline constexpr char kCloseLastChild[] = "CloseLastMDIChild";         // data: the window's HWND
inline constexpr char kReleaseWindow[] = "NP_PostReleaseNPKitWindow";  // object: IAbstractNPKitWindow*
}  // namespace request

// Names of the registered window messages that pass between the frame and its child windows.
namespace frame_message {
inline constexpr char kGetKitWindow[] = "GetNPKitWindowByHWND";
inline constexpr char kRefreshToolBar[] = "NCommon_RegMsg_RefreshToolBar";
inline constexpr char kGetToolBarVector[] = "NCommon_RegMsg_GetToolBarVector";
inline constexpr char kGetRightToolBarVector[] = "NCommon_RegMsg_GetRightToolBarVector";
inline constexpr char kDoSaveCurrent[] = "NCommon_RegMsg_DoSaveCurrent";
inline constexpr char kGetCommonResource[] = "NCommon_RegMsg_GetCommonResource";
inline constexpr char kSendFunctionBar[] = "NCommon_RegMsg_SendFunctionBarStr";
}  // namespace frame_message

struct INPToolBarOptions : IUnknown {
    static constexpr IID kIid = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D401}");
    // Non-zero puts a button's text under its image, 0 beside it.
    virtual int __stdcall GetStyle() = 0;
};

// The host application. A command text is a ProgID, a backslash and a command name.
struct INPFAddInHost : IUnknown {
    static constexpr IID kIid = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D402}");
    virtual int __stdcall ExecuteCommand(BSTR command, int reserved) = 0;
    virtual int __stdcall SendRequest(BSTR name, void* data, int reserved) = 0;
    // The open window of that name, which takes WM_COMMAND; null when there is none.
    virtual HWND __stdcall FindWindow(BSTR name, int reserved) = 0;
    virtual void __stdcall ActivateWindow(HWND window) = 0;
    virtual HWND __stdcall GetFrameWindow() = 0;
    virtual HWND __stdcall GetActiveChildWindow() = 0;
    // Negative steps zoom out.
    virtual int __stdcall Zoom(int steps) = 0;
    // A window whose text names the zoom that the steps lead to; null when there is no such zoom.
    virtual HWND __stdcall CanZoom(int steps) = 0;
    virtual int __stdcall ShowHelp(BSTR file, int contextId, BSTR extra, BSTR windowName) = 0;
    virtual int __stdcall InvokeCommand(BSTR command, int reserved) = 0;
    virtual void __stdcall PostRequest(BSTR name, void* object) = 0;
    virtual int __stdcall GetToolBarOptions(INPToolBarOptions** options) = 0;
    virtual void __stdcall QueryChildWindowStyle(int* maximized) = 0;
    virtual int __stdcall IsToolBarCommandAllowed(int commandId) = 0;
    // A bitmap for the tool bars' bands, which the caller then owns; may be null.
    virtual HBITMAP __stdcall GetReBarPlate() = 0;
};

// What INPFAddIn::QueryState asks first; an answer of 0 is no answer.
struct INPFStateSource : IUnknown {
    static constexpr IID kIid = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D403}");
    virtual int __stdcall QueryState(int stateId, int* state) = 0;
};

struct INPFAddIn : IUnknown {
    static constexpr IID kIid = Guid("{B68D36B5-4FB1-4EA5-9482-BB73566DB37F}");
    virtual HRESULT __stdcall Attach(void* context) = 0;
    virtual HRESULT __stdcall GetModuleInstance(int reserved, HINSTANCE* instance, int* flags) = 0;
    virtual HRESULT __stdcall GetResourceInstance(int reserved, HINSTANCE* instance, int* flags) = 0;
    virtual HRESULT __stdcall QueryState(INPFStateSource* source, int stateId, int* state) = 0;
    virtual HRESULT __stdcall IsCommandEnabled(INPFAddInHost* host, const AddInCommand* command, int reserved,
                                               int* enabled) = 0;
    virtual HRESULT __stdcall IsCommandChecked(INPFAddInHost* host, const AddInCommand* command, int reserved,
                                               int* checked) = 0;
    virtual HRESULT __stdcall ExecuteCommand(INPFAddInHost* host, const AddInCommand* command, int reserved,
                                             int* result) = 0;
};
