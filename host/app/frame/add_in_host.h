// The host application as an add-in sees it.
#pragma once

#include <map>
#include <string>

#include "base/com_object.h"
#include "suite/add_in.h"

namespace app {

// Declared only, because frame.h includes this header; the members that call the frame are defined
// in the source file.
class Frame;

// One object with two interfaces: the host, and the tool bar options that GetToolBarOptions hands
// out. It keeps a plain reference to the frame, so no call may reach it after the frame is gone.
class AddInHost : public ComObject<INPFAddInHost, INPToolBarOptions> {
public:
    explicit AddInHost(Frame& frame) : frame_(frame) {}

    HWND WindowNamed(const std::string& name) const;

    int __stdcall ExecuteCommand(BSTR command, int reserved) override;
    int __stdcall SendRequest(BSTR name, void* data, int reserved) override;
    HWND __stdcall FindWindow(BSTR name, int reserved) override;
    void __stdcall ActivateWindow(HWND window) override;
    HWND __stdcall GetFrameWindow() override;
    HWND __stdcall GetActiveChildWindow() override;
    int __stdcall Zoom(int steps) override;
    HWND __stdcall CanZoom(int steps) override;
    int __stdcall ShowHelp(BSTR file, int contextId, BSTR extra, BSTR windowName) override;
    int __stdcall InvokeCommand(BSTR command, int reserved) override;
    void __stdcall PostRequest(BSTR name, void* object) override;
    int __stdcall GetToolBarOptions(INPToolBarOptions** options) override;
    void __stdcall QueryChildWindowStyle(int* maximized) override;
    int __stdcall IsToolBarCommandAllowed(int commandId) override;
    HBITMAP __stdcall GetReBarPlate() override { return nullptr; }

    int __stdcall GetStyle() override { return 0; }

private:
    int RunCommand(const std::string& command);
    bool AnswerRequest(const std::string& name, void* data);

    Frame& frame_;
    // Filled by the kNameWindow request and never emptied, so a handle in it may belong to a
    // closed window. Read it through WindowNamed, which tests that.
    std::map<std::string, HWND> windows_;
};

}  // namespace app
