#include "uikit/window/nc_window_base.h"

#include "uikit/colors/color_ids.h"
#include "util/system/resource_module.h"

namespace {

constexpr int kLayoutOption = 15;

}  // namespace

bool NCWindowBase::InitializeInner() {
    CLSID connector{};
    if (Host() && Host()->SendRequest(Bstr(request::kGetUIConnectorClass), &connector, /*reserved=*/0))
        connection_.SetConnectorClass(connector);
    if (!NPMapWindow::InitializeInner()) return false;
    if (Kit() && !frameLayout_) Kit()->SetLayoutOption(kLayoutOption);
    if (WantsToolBarPlate(IsChildWindow())) RequestReBarRects();
    return true;
}

void NCWindowBase::SetupKitWindow() {
    HICON icon = GetWindowIcon();
    if (!icon && !IsModal()) icon = GetCommonWindowIcon();
    if (icon) SetImage(icon, /*owned=*/false);
    SetBackgroundColors(GetColor(ColorId::Fill).value_or(kNoColor),
                        GetColor(ColorId::Frame).value_or(kNoColor));
    if (!Kit()) return;
    if (IsChildWindow()) {
        int maximized = 1;
        if (Host()) Host()->QueryChildWindowStyle(&maximized);
        if (Host() && maximized) Kit()->SetStyle(/*remove=*/0, WS_MAXIMIZE);
        Kit()->SetExStyle(/*remove=*/0, WS_EX_CLIENTEDGE);
    }
    Kit()->SetResourceInfo(GetResourceInstance(), /*first=*/1, /*second=*/2);
}

void NCWindowBase::OnInitialUpdate() {
    ApplyCommonUIProperties();
    if (WantsReBarRects() && toolBars_.IsEmpty()) SetReBarOption(0);
    ApplyInitialControlProperties();
}

bool NCWindowBase::OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    static const UINT refreshToolBar = RegisterWindowMessageA(frame_message::kRefreshToolBar);
    static const UINT getLeftItems = RegisterWindowMessageA(frame_message::kGetToolBarVector);
    static const UINT getRightItems = RegisterWindowMessageA(frame_message::kGetRightToolBarVector);
    static const UINT saveCurrent = RegisterWindowMessageA(frame_message::kDoSaveCurrent);
    if (message == refreshToolBar) {
        RefreshToolBars();
    } else if (message == getLeftItems) {
        toolBars_.Borrow(reinterpret_cast<CToolBarHandler*>(wParam));
        if (lParam) *reinterpret_cast<HMODULE*>(lParam) = toolBars_.BitmapModule();
        result = reinterpret_cast<LRESULT>(&toolBars_.Items(ToolBarSide::Left));
    } else if (message == getRightItems) {
        result = reinterpret_cast<LRESULT>(&toolBars_.Items(ToolBarSide::Right));
    } else if (message == saveCurrent) {
        CommitCurrentInput();
    } else if (message == WM_TIMER && OnModifierTimer()) {
        result = 0;
    } else {
        return NPMapWindow::OnWindowMessage(window, message, wParam, lParam, result);
    }
    return true;
}

bool NCWindowBase::OnNamedNotification(std::string_view name, int first, int second) {
    return (name == "UIPropertyChanged" && ApplyCommonUIProperties()) ||
           NPMapWindow::OnNamedNotification(name, first, second);
}

HMODULE NCWindowBase::GetResourceInstance() {
    const NCResource* const resource = GetResourceObject();
    return resource && resource->GetInstance() ? resource->GetInstance() : ModuleInstance();
}

HWND NCWindowBase::GetFrameWindow() const { return Host() ? Host()->GetFrameWindow() : nullptr; }

HMODULE NCWindowBase::GetCommonResourceFromHost() const {
    if (!Host()) return nullptr;
    return reinterpret_cast<HMODULE>(
        SendMessageA(GetFrameWindow(), RegisterWindowMessageA(frame_message::kGetCommonResource), 0, 0));
}

void NCWindowBase::SetCaptionById(int stringId, HMODULE module) {
    NPMapWindow::SetCaptionById(stringId, module ? module : GetResourceInstance());
}

int NCWindowBase::ShowMessageBox(MessageKind kind, const std::string& caption, const std::string& text) {
    return ::ShowMessageBox(kind, caption.c_str(), text);
}

int NCWindowBase::ShowMessage(MessageKind kind, const std::string& caption, const std::string& text) {
    const auto busy = BeBusy();
    const int button = ShowMessageBox(kind, caption, text);
    return button == IDOK ? IDYES : button;
}

int NCWindowBase::ShowMessageWithCaption(MessageKind kind, const std::string& text) {
    return ShowMessage(kind, GetCaptionText(), text);
}

int NCWindowBase::ShowMessageById(MessageKind kind, int stringId, HMODULE module) {
    return ShowMessageWithCaption(kind, LoadModuleString(module ? module : GetResourceInstance(), stringId));
}

int NCWindowBase::ShowMessageText(MessageKind kind, std::wstring_view caption, std::wstring_view text) {
    return ShowMessage(kind, ToAnsi(caption), ToAnsi(text));
}

ComPtr<INPProgress> NCWindowBase::CreateProgress() {
    auto progress = CreateComObject<INPProgress>(kCommonServicesClass);
    if (!progress || !progress->Attach(Host())) return nullptr;
    progress->SetTitle(Bstr(GetCaptionText()));
    progress->SetOption(/*offersCancel=*/1);
    return progress;
}

bool NCWindowBase::OnHelp() {
    const int contextId = GetHelpContextId();
    if (contextId == 0) return false;
    const HelpNames names = GetHelpNames();
    return names.file.empty() || names.window.empty() ? ShowHelpById(contextId)
                                                      : ShowHelpFile(names.file, contextId, names.window);
}

bool NCWindowBase::ShowHelpFile(const std::string& file, int contextId, const std::string& window,
                                const char* extra) {
    return Host() && Host()->ShowHelp(Bstr(file), contextId, extra ? Bstr(extra) : Bstr(), Bstr(window));
}
