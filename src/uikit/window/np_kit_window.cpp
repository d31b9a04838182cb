// An NPKitWindow's life, and the defaults of its call-backs.
#include "uikit/window/np_kit_window.h"

#include "uikit/native/window_utils.h"
#include "uikit/window/kit_window_sink.h"
#include "uikit/window/window_create_error.h"
#include "util/system/resource_module.h"
#include "util/window_open_param.h"

namespace {

constexpr int kWindowOption = 1;
constexpr int kLongestCaption = 254;
constexpr DWORD kInnerWindowStyle = 0xA00000;
constexpr InnerRectRecord kReBarPlateRect{
    kReBarPlateAnchor, InnerRectKind::Window, kInnerWindowStyle, 0, {100, 4}};
constexpr InnerRectRecord kSpacerRect;
constexpr InnerRectRecord kDefaultInnerRect{
    kDefaultInnerAnchor, InnerRectKind::Window, kInnerWindowStyle, 0, {100, 100}};
// What GetInnerRectMode answers when the window has added nothing to the plate and its spacer.
constexpr int kOnlyReBarRects = 2;

}  // namespace

NPKitWindow::NPKitWindow(int layoutId, HMODULE resourceModule)
    : layoutId_(layoutId), resourceModule_(resourceModule), sink_(std::make_unique<KitWindowSink>(*this)) {}

NPKitWindow::~NPKitWindow() { SetImage(nullptr, /*owned=*/false); }

ULONG NPKitWindow::AddRef() { return references_.AddRef(); }

ULONG NPKitWindow::Release() {
    const ULONG left = references_.Release();
    if (left == 0 && !ownedByCreator_) delete this;
    return left;
}

IAbstractNPKitWindow* NPKitWindow::Sink() const { return sink_.get(); }

bool NPKitWindow::CreateChild(INPFAddInHost* host, std::string_view name, const AddInCommand* command,
                              const char* caption, HICON icon) {
    mode_ = CreateMode::Child;
    return Create(host, name, command, caption, icon);
}

bool NPKitWindow::CreatePopup(INPFAddInHost* host, std::string_view name, const AddInCommand* command,
                              const char* caption, HICON icon) {
    mode_ = CreateMode::Popup;
    return Create(host, name, command, caption, icon);
}

bool NPKitWindow::Create(INPFAddInHost* host, std::string_view name, const AddInCommand* command,
                         const char* caption, HICON icon) {
    const ComPtr<NPKitWindow> alive(this);
    host_ = host;
    if (command) openParam_ = std::make_unique<WindowOpenParam>(command);
    name_ = name;
    if (!AttachKit(caption, icon) || !RunInitSequence()) {
        if (kit_) ComPtr<IUnknown>::Adopt(kit_->TakeInitObject());
        DetachKit();
        PostRelease();
        return false;
    }
    SetupKitWindow();
    RegisterSink();

    const auto kit = kit_;
    const Bstr windowName(name_);
    if (IsWindow(IsChildWindow() ? kit->CreateChildWindow(host, windowName, /*reserved=*/0, OpenRecord())
                                 : kit->CreatePopupWindow(host, windowName, /*reserved=*/0, OpenRecord()))) {
        return true;
    }
    ShowWindowCreateError(GetCaption(), WindowCreateError::Window);
    DetachKit();
    return false;
}

int NPKitWindow::DoModal(INPFAddInHost* host, bool terminate, const char* caption, HICON icon) {
    mode_ = CreateMode::Modal;
    host_ = host;
    const ComPtr<NPKitWindow> alive(this);
    // Ours is the only reference, so the dialog is a plain object of its creator.
    if (references_.AddRef() == 2) ownedByCreator_ = true;
    references_.Release();
    if (!AttachKit(caption, icon)) return 0;

    int result = 0;
    {
        const auto kit = kit_;
        const ScopeExit detach([this] { DetachKit(); });
        if (RunInitSequence()) {
            SetupKitWindow();
            RegisterSink();
            result = kit->DoModal(host, Bstr("NPKitDialog"), /*reserved=*/0, OpenRecord());
        }
    }
    if (terminate) Terminate();
    return result;
}

bool NPKitWindow::AttachKit(const char* caption, HICON icon) {
    kit_ = CreateComObject<INPKitWindowForm>(kKitWindowFormClass, CLSCTX_ALL);
    if (!kit_) {
        ShowWindowCreateError(std::string(TextOrEmpty(caption)), WindowCreateError::KitObject);
        return false;
    }
    if (caption) SetCaptionText(caption);
    if (icon) kit_->SetIcon(icon);
    return true;
}

void NPKitWindow::DetachKit() {
    controls_.Reset();
    kit_.Reset();
}

bool NPKitWindow::RunInitSequence() {
    const auto fail = [this](WindowCreateError error) {
        ShowWindowCreateError(GetCaption(), error);
        return false;
    };
    if (!InitializeInner()) return fail(WindowCreateError::InitializeInner);
    if (!PreInitRect()) return fail(WindowCreateError::PreInitRect);
    // A window that cannot initialise has told the user why.
    if (!Initialize()) return false;
    return FinalInitRect() || fail(WindowCreateError::FinalInitRect);
}

bool NPKitWindow::PreInitRect() {
    if (!wantsReBarRects_) return true;
    kit_->AddInnerRect(&kReBarPlateRect);
    return kit_->AddInnerRect(&kSpacerRect);
}

bool NPKitWindow::FinalInitRect() {
    return !wantsReBarRects_ || kit_->GetInnerRectMode() != kOnlyReBarRects ||
           kit_->AddInnerRect(&kDefaultInnerRect);
}

void NPKitWindow::RegisterSink() {
    if (const auto registration = kit_.As<INPKitSinkRegistration>()) {
        registration->SetLayout(layoutId_, resourceModule_);
        registration->SetSink(Sink(), !IsModal());
    }
    if (sizingFrame_) {
        DWORD remove = 0, add = 0;
        kit_->GetStyle(&remove, &add);
        kit_->SetStyle(remove, add | WS_THICKFRAME);
    }
    kit_->SetWindowOption(kWindowOption);
    if (image_) kit_->SetImage(image_);
}

void NPKitWindow::PostRelease() {
    if (!host_) return;
    const Bstr name(request::kReleaseWindow);
    AddRef();
    host_->PostRequest(name, Sink());
}

const WindowOpenRecord* NPKitWindow::OpenRecord() const {
    return openParam_ ? openParam_->Record() : nullptr;
}

void NPKitWindow::EndDialog(int result) {
    if (kit_) kit_->EndDialog(result);
}

void NPKitWindow::CloseWindow(int result) {
    if (kit_) kit_->CloseWindow(result);
}

HWND NPKitWindow::GetKitHWND() const { return kit_ ? kit_->GetHWND() : nullptr; }

HWND NPKitWindow::GetReBarPlateHWND() const {
    return kit_ ? kit_->GetChildWindow(Bstr(kReBarPlateAnchor)) : nullptr;
}

std::string NPKitWindow::GetCaption() const {
    if (const HWND window = GetKitHWND(); IsWindow(window)) return WindowTextOf(window, kLongestCaption);
    Bstr caption;
    if (kit_) kit_->GetCaption(caption.Put());
    return caption.Text();
}

void NPKitWindow::SetCaptionText(std::string_view text) {
    if (kit_) kit_->SetCaption(Bstr(text));
}

void NPKitWindow::SetCaptionById(int stringId, HMODULE module) {
    SetCaptionText(LoadModuleString(module ? module : ModuleInstance(), stringId));
}

bool NPKitWindow::SetImage(HANDLE image, bool owned) {
    if (ownsImage_ && image_) DeleteObject(image_);
    image_ = image;
    ownsImage_ = owned;
    return image != nullptr;
}

void NPKitWindow::EnableKitWindow(bool enable) {
    if (kit_) kit_->EnableWindow(enable);
}

void NPKitWindow::SetUIOption(int option) {
    if (kit_) kit_->SetUIOption(option);
}

void NPKitWindow::SetReBarOption(int option) {
    reBarOption_ = option;
    if (kit_) kit_->SetReBarOption(option);
}

ComPtr<INPKitToolBarSite> NPKitWindow::GetToolBarSite() const {
    ComPtr<INPKitToolBarSite> site;
    if (kit_) kit_->GetToolBarSite(site.Put());
    return site;
}

std::optional<bool> NPKitWindow::QueryCommandState(int commandId) {
    int enabled = 0;
    if (DispatchCommand({.commandId = commandId, .eventCode = Event::UpdateQuery}, &enabled))
        return enabled != 0;
    // A command with a handler and no update row counts as enabled.
    if (HasCommandHandler({.commandId = commandId})) return true;
    return std::nullopt;
}

bool NPKitWindow::OnKitControlEvent(INPKitEventArgs*, bool, Variant&, INPKitCell*) { return true; }
bool NPKitWindow::OnKitValueChanged(INPKitEventArgs*, Variant&, INPKitEventArgs*) { return true; }
bool NPKitWindow::OnKitValueChanging(INPKitEventArgs*, Variant&, INPKitEventArgs*, int) { return true; }
bool NPKitWindow::OnKitEraseBackground(HDC, std::string_view, const RECT&) { return false; }
bool NPKitWindow::OnNamedNotification(std::string_view, int, int) { return false; }
bool NPKitWindow::OnKitNotifyEx(int, int, int, int, int) { return false; }

bool NPKitWindow::RouteKitCommand(const KitNotifyRecord& record, int argument) {
    if (record.suppressed) return false;
    if (record.extended)
        return OnKitNotifyEx(record.source, record.type, record.parameter, record.extended, argument);
    if (OnKitNotify(record.source, record.type, record.parameter, argument)) return true;
    if (record.parameter == 0 && TextOrEmpty(record.text).empty()) CommitCurrentInput();
    return false;
}

bool NPKitWindow::OnKitNotify(int /*source*/, int type, int /*parameter*/, int /*argument*/) {
    if (!IsModal()) return false;
    switch (type) {
        case IDOK: EndDialog(DialogResult::Ok); return true;
        case IDCANCEL: CloseWindow(DialogResult::Cancel); return true;
        case IDHELP: return OnHelp();
        default: return false;
    }
}

bool NPKitWindow::OnWindowMessage(HWND /*window*/, UINT message, WPARAM wParam, LPARAM /*lParam*/,
                                  LRESULT& result) {
    static const UINT getKitWindow = RegisterWindowMessageA(frame_message::kGetKitWindow);
    if (message == getKitWindow) {
        result = reinterpret_cast<LRESULT>(Sink());
        return true;
    }
    if (message == WM_SYSCOMMAND && wParam == SC_MINIMIZE) CommitCurrentInput();
    return false;
}
