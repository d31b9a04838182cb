// An NCWindowBase's commands, keys and bars.
#include "uikit/bars/tool_bar_handler.h"
#include "uikit/native/window_utils.h"
#include "uikit/window/nc_window_base.h"
#include "util/system/resource_module.h"

namespace {

constexpr UINT_PTR kModifierTimer = 1;
constexpr UINT kModifierTimerMilliseconds = 2;
constexpr int kZoomOutString = 107;
constexpr int kZoomInString = 108;

}  // namespace

template <int Steps>
void NCWindowBase::Zoom() {
    if (Host()) Host()->Zoom(Steps);
}

template <int Steps>
bool NCWindowBase::CanZoom() {
    return Host() && Host()->CanZoom(Steps);
}

CommandMap NCWindowBase::Commands() {
    using Window = NCWindowBase;
    static const CommandMapEntry kRows[] = {
        OnCommand(Command::Help, &Window::OnHelpCommand),
        OnCommand(Command::ZoomOut, &Window::Zoom<-1>),
        OnCommand(Command::ZoomIn, &Window::Zoom<1>),
        OnCommand(Command::Cancel, &Window::OnCancelCommand),
        OnUpdate(Command::ZoomOut, &Window::CanZoom<-1>),
        OnUpdate(Command::ZoomIn, &Window::CanZoom<1>),
        OnUpdate(Command::DropList, &Window::AlwaysEnabled),
        OnUpdate(Command::Menu, &Window::AlwaysEnabled),
        OnCommand(Command::ZoomOutBy1, &Window::Zoom<-1>),
        OnCommand(Command::ZoomOutBy1 + 1, &Window::Zoom<-2>),
        OnCommand(Command::ZoomOutBy1 + 2, &Window::Zoom<-3>),
        OnCommand(Command::ZoomOutBy1 + 3, &Window::Zoom<-4>),
        OnCommand(Command::ZoomOutBy1 + 4, &Window::Zoom<-5>),
        OnCommand(Command::ZoomInBy1, &Window::Zoom<1>),
        OnCommand(Command::ZoomInBy1 + 1, &Window::Zoom<2>),
        OnCommand(Command::ZoomInBy1 + 2, &Window::Zoom<3>),
        OnCommand(Command::ZoomInBy1 + 3, &Window::Zoom<4>),
        OnCommand(Command::ZoomInBy1 + 4, &Window::Zoom<5>),
        OnEvent(Event::ToolBarDropDown, &Window::OnToolBarDropDown),
    };
    return kRows;
}

bool NCWindowBase::HasCommandHandler(const CommandMessage& message) {
    return HasMatchingRow(Commands(), message);
}

bool NCWindowBase::DispatchCommand(const CommandMessage& message, int* result) {
    return RunMatchingRow(Commands(), *this, message, result);
}

bool NCWindowBase::ExecuteCommandIfEnabled(int commandId) {
    if (commandId == 0 || !IsCommandEnabled(commandId)) return false;
    CommitCurrentInput();
    int result = 0;
    return DispatchCommand({.commandId = commandId}, &result);
}

bool NCWindowBase::IsCommandPermitted(const CommandMessage& message) {
    const auto allows = [this](auto question) {
        INPUIProperties* const properties = GetUIProperties();
        return properties && (properties->*question)();
    };
    if (IsUpdateQueryFor(message, Command::Print) || IsUpdateQueryFor(message, Command::Preview))
        return allows(&INPUIProperties::IsPrintAllowed);
    if (IsUpdateQueryFor(message, Command::Guarded820)) return allows(&INPUIProperties::IsCommand820Allowed);
    if (IsUpdateQueryFor(message, Command::Guarded817)) return allows(&INPUIProperties::IsCommand817Allowed);
    return true;
}

bool NCWindowBase::FilterPermittedCommand(const CommandMessage& message, int* result) {
    if (IsCommandPermitted(message)) return false;
    if (result) *result = 0;
    return true;
}

bool NCWindowBase::OnKitNotify(int source, int type, int parameter, int argument) {
    return NPMapWindow::OnKitNotify(source, type, parameter, argument) ||
           functionBar_.OnBarButton(*this, type);
}

void NCWindowBase::OnKeyDown(const KeyStroke& stroke, bool& handled) {
    const bool alt = GetKeyState(VK_MENU) < 0;
    if (!handled && !alt)
        handled =
            ExecuteCommandIfEnabled(functionBar_.GetKeyCommand(stroke.key, {stroke.shift, stroke.ctrl}));
    if (handled) return;
    if (IsModal()) {
        handled = stroke.key == VK_F1 && !stroke.shift && !stroke.ctrl && !alt;
        if (handled) OnHelp();
    } else if (alt && !stroke.repeated && (stroke.key == VK_LEFT || stroke.key == VK_RIGHT)) {
        handled = ExecuteCommandIfEnabled(stroke.key == VK_LEFT ? Command::ZoomOut : Command::ZoomIn);
    }
}

void NCWindowBase::OnActivate(bool /*first*/, bool /*deactivating*/) {
    StartModifierTimer(true);
    functionBar_.SendBarText(*this, /*clear=*/false);
}

void NCWindowBase::OnDeactivate(bool otherTakesOver, bool /*closing*/) {
    StartModifierTimer(false);
    if (otherTakesOver || !Host()) return;
    functionBar_.SendBarText(*this, /*clear=*/true);
    Host()->SendRequest(Bstr(request::kCloseLastChild), GetKitHWND(), /*reserved=*/0);
}

void NCWindowBase::StartModifierTimer(bool on) {
    const HWND window = GetKitHWND();
    if (timerId_ && window) KillTimer(window, timerId_);
    timerId_ = on && window
                   ? SetTimer(window, kModifierTimer, kModifierTimerMilliseconds, /*lpTimerFunc=*/nullptr)
                   : 0;
}

// False while the focus is not inside the window.
bool NCWindowBase::OnModifierTimer() {
    if (!IsAncestorOf(GetKitHWND(), GetFocus())) return false;
    // Compared with what the bar shows, since the modifiers may have changed while another window was active.
    if (functionBar_.ModifiersChanged()) functionBar_.SendBarText(*this, /*clear=*/false);
    return true;
}

bool NCWindowBase::AddZoomMenuItems(HMENU menu, bool separatorFirst) {
    if (IsModal()) return true;
    const NCResource* const resource = GetResourceObject();
    if (!menu || !resource) return false;
    if (separatorFirst || GetMenuItemCount(menu) > 0) AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, Command::ZoomOut, resource->LoadString(kZoomOutString).c_str());
    AppendMenuA(menu, MF_STRING, Command::ZoomIn, resource->LoadString(kZoomInString).c_str());
    return true;
}

void NCWindowBase::RegisterCommandResources(std::span<const CommandResourceEntry> rows) {
    commandResources_.insert(commandResources_.end(), rows.begin(), rows.end());
}

void NCWindowBase::SetupFunctionBar(std::span<const FuncKeyInfo> keys, HMODULE stringModule) {
    functionBar_.AddKeys(SetupFuncBarInfoTable(keys, commandResources_),
                         stringModule ? stringModule : GetResourceInstance());
}

std::optional<std::string> NCWindowBase::GetFunctionButtonText(int, bool) { return std::nullopt; }

void NCWindowBase::SetupToolBar(std::span<const ToolBarItem> items, std::span<const FuncKeyInfo> keys,
                                bool useHostResources) {
    SetupToolBarSide(ToolBarSide::Left, items, keys, useHostResources);
}

void NCWindowBase::SetupRightToolBar(std::span<const ToolBarItem> items, std::span<const FuncKeyInfo> keys,
                                     bool useHostResources) {
    SetupToolBarSide(ToolBarSide::Right, items, keys, useHostResources);
}

void NCWindowBase::SetupToolBarSide(ToolBarSide side, std::span<const ToolBarItem> items,
                                    std::span<const FuncKeyInfo> keys, bool useHostResources) {
    toolBars_.Setup(*this, side, items, commandResources_, keys,
                    useHostResources ? GetCommonResourceFromHost() : GetResourceInstance());
}

void NCWindowBase::RefreshToolBars() {
    toolBars_.Refresh(*this);
    functionBar_.UpdateBarButtons(*this);
}

int NCWindowBase::GetHostToolBarStyle() {
    ComPtr<INPToolBarOptions> options;
    return Host() && Host()->GetToolBarOptions(options.Put()) && options ? options->GetStyle() : 0;
}

HBITMAP NCWindowBase::GetRebarPlateBitmap() { return Host() ? Host()->GetReBarPlate() : nullptr; }

int NCWindowBase::OnToolBarDropDown(const CommandMessage& message) {
    CToolBarHandler* const handler = toolBars_.Handler();
    if (Host() && handler && message.notifyData)
        handler->OnDropDown(*Host(), GetKitHWND(), *static_cast<const NMTOOLBARA*>(message.notifyData));
    return 0;
}
