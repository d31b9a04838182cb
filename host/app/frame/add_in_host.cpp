/*
 * Answers an add-in's calls on its host by turning them into calls on the frame. Commands and
 * requests arrive as BSTR text, are converted to ANSI and compared with fixed names. The windows
 * that add-ins name are remembered here, and the frame looks its forms up by those names.
 */
#include "host/app/frame/add_in_host.h"

#include "base/bstr.h"
#include "base/guard.h"
#include "host/app/frame/frame.h"
#include "host/common/frame_protocol.h"
#include "suite/commands.h"
#include "suite/kit_window.h"
#include "util/text/format.h"

namespace app {

// A name stays in the map after its window has closed, so the handle is tested with IsWindow. A
// closed window and a name never given both answer null.
HWND AddInHost::WindowNamed(const std::string& name) const {
    const auto named = windows_.find(name);
    return named != windows_.end() && IsWindow(named->second) ? named->second : nullptr;
}

// An edit command answers 1 only when the user changed something, so 0 stands both for an edit
// without changes and for an unknown command.
int AddInHost::RunCommand(const std::string& command) {
    if (command == "Korvash.BaseInfoAddIn\\OpenKihonJoho") return frame_.EditBaseInfo();
    if (command == "Tarvik.BaseInfoAddIn\\OpenKojinBango") return frame_.EditPersonalNumber();
    if (command == "Tarvik.BaseInfoAddIn\\ExecMyNumberStartGuide") {
        frame_.ShowPersonalNumberGuide();
        return 1;
    }
    // Shows what follows the last backslash. Without one, rfind gives npos, and npos + 1 wraps to
    // 0, so the whole command is shown.
    frame_.ShowStatus("この画面は参照用ホストにはありません: " + command.substr(command.rfind('\\') + 1));
    return 0;
}

// The name decides what data points to, for instance an int for the zoom and a NamedWindow for a
// naming; the sender must pass a pointer of that type.
bool AddInHost::AnswerRequest(const std::string& name, void* data) {
    if (name == request::kGetUIConnectorClass) {
        *static_cast<CLSID*>(data) = kUIConnectorClass;
    } else if (name == request::kGetMdiClient) {
        *static_cast<HWND*>(data) = frame_.MdiClient();
    } else if (name == request::kGetZoom) {
        *static_cast<int*>(data) = frame_.Zoom().Percent();
    } else if (name == request::kNameWindow) {
        const auto& named = *static_cast<const NamedWindow*>(data);
        // A name given again replaces the earlier window, so a reopened form is found under its
        // usual name.
        windows_[named.name] = named.window;
    } else if (name == request::kChildActivated) {
        frame_.OnChildActivated(*static_cast<HWND*>(data));
    } else if (name == request::kChildMinimized) {
        frame_.OnChildMinimized();
    } else if (name == request::kCloseLastChild) {
        frame_.OnLastChildClosed();
    } else {
        return false;
    }
    return true;
}

int AddInHost::ExecuteCommand(BSTR command, int) {
    return Guard([&] { return RunCommand(ToAnsi(command)); });
}

int AddInHost::InvokeCommand(BSTR command, int reserved) { return ExecuteCommand(command, reserved); }

int AddInHost::SendRequest(BSTR name, void* data, int) {
    return Guard([&] { return AnswerRequest(ToAnsi(name), data); });
}

void AddInHost::PostRequest(BSTR name, void* object) {
    Guard([&] {
        if (ToAnsi(name) == request::kReleaseWindow)
            frame_.ReleaseLater(static_cast<IAbstractNPKitWindow*>(object));
    });
}

HWND AddInHost::FindWindow(BSTR name, int) {
    return Guard([&] { return WindowNamed(ToAnsi(name)); });
}

void AddInHost::ActivateWindow(HWND window) { frame_.Activate(window); }
HWND AddInHost::GetFrameWindow() { return frame_.Window(); }
HWND AddInHost::GetActiveChildWindow() { return frame_.ActiveChild(); }

int AddInHost::Zoom(int steps) {
    return Guard([&] { return frame_.ZoomBy(steps); });
}

HWND AddInHost::CanZoom(int steps) { return frame_.Zoom().Label(steps); }

int AddInHost::ShowHelp(BSTR file, int contextId, BSTR, BSTR) {
    Guard([&] {
        frame_.ShowStatus(
            Format("ヘルプは参照用ホストにはありません: %s (%d)", ToAnsi(file).c_str(), contextId));
    });
    return 1;
}

int AddInHost::GetToolBarOptions(INPToolBarOptions** options) {
    return SUCCEEDED(ComPtr<INPToolBarOptions>(this).CopyTo(options));
}

void AddInHost::QueryChildWindowStyle(int* maximized) { *maximized = 1; }

// Nothing here answers that command, so its button could never be pressed.
int AddInHost::IsToolBarCommandAllowed(int commandId) { return commandId != Command::FamilyTool; }

}  // namespace app
