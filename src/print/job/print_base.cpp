#include "print/job/print_base.h"

#include "print/job/print_cancel_dialog_manager.h"
#include "print/print_texts.h"
#include "print/settings/print_info_manager.h"
#include "uikit/native/mouse_pointer.h"
#include "util/system/message_box.h"

ComPtr<IPrintEngine> CreatePrintEngine(DWORD context) {
    return CreateComObject<IPrintEngine>(kPrintEngineClass, context);
}

PrintBase::PrintBase(HWND owner, INPFAddInHost* host, PrintInfoManager& manager,
                     std::optional<std::string> documentName)
    : owner_(owner), host_(host), manager_(manager), documentName_(std::move(documentName)) {}

PrintBase::~PrintBase() {
    if (handler_) handler_->Terminate();
}

bool PrintBase::PrepareHandler() {
    handler_ = CreateHandler();
    if (!handler_) return false;
    handler_->SetPreviewMode(preview_);
    SetupHandler(*handler_);
    handler_->SetPrintSettings(&manager_.Settings());
    return handler_->Initialize();
}

bool PrintBase::PreparePrint() {
    if (!PrepareHandler()) return false;
    engine_ = CreatePrintEngine(CLSCTX_ALL);
    if (!engine_) return false;
    ICancelDialogManager* progress = GetCancelDialogManager();
    cancelManager_->SetJob(manager_.Printers(), *engine_, documentName_.value_or(manager_.DocumentName()),
                           /*previewWindow=*/nullptr);
    rfdFolder_ = GetRFDFolder();
    return engine_->Prepare(&manager_.Settings(), &manager_.Printers(), GetProvider(), GetRWController(),
                            progress, rfdFolder_.c_str()) == 1;
}

bool PrintBase::PreparePreview() {
    {
        const NPMousePointer wait;
        if (manager_.Printers().IsCurrentPrinterUsable()) {
            preview_ = true;
            return PrepareHandler();
        }
    }
    ShowMessageBox(MessageKind::Error, kPrintCaption,
                   PrinterUnreachableText(manager_.Printers().GetCurrentPrinterName()));
    return false;
}

bool PrintBase::ExecutePrint() { return !preview_ && engine_ && engine_->Print(owner_); }

IProvider* PrintBase::GetProvider() const { return handler_ ? handler_->GetProvider() : nullptr; }

IRWController* PrintBase::GetRWController() const { return handler_ ? handler_->GetRWController() : nullptr; }

ICancelDialogManager* PrintBase::GetCancelDialogManager() {
    if (!cancelManager_) cancelManager_ = MakeCom<PrintCancelDialogManager>(host_);
    return cancelManager_.Get();
}
