#include "print/job/print_cancel_dialog_manager.h"

#include "base/guard.h"
#include "print/print_texts.h"
#include "print/printers/printer_info.h"
#include "uikit/native/window_placement.h"
#include "util/system/message_box.h"
#include "util/text/format.h"
#include "util/text/mbcs.h"

namespace {

constexpr std::size_t kMaxDocumentName = 80;

// The run as of its last progress update. The abort procedure is given no object to ask.
struct {
    HWND window = nullptr;
    bool cancelled = false;
} activeRun;

BOOL CALLBACK PumpUntilCancelled(HDC, int) {
    MSG message;
    while (activeRun.window && !activeRun.cancelled &&
           PeekMessageA(&message, /*hWnd=*/nullptr, /*wMsgFilterMin=*/0, /*wMsgFilterMax=*/0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // It is meant for the host's own loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (IsDialogMessageA(activeRun.window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return !activeRun.cancelled;
}

void Warn(const char* caption, const char* text) {
    Guard([=] { ShowMessageBox(MessageKind::Warning, caption, text); });
}

}  // namespace

PrintCancelDialogManager::PrintCancelDialogManager(INPFAddInHost* host) : host_(host) { activeRun = {}; }

void PrintCancelDialogManager::SetJob(const PrinterInfo& printers, IPrintEngine& engine,
                                      std::string_view documentName, HWND previewWindow) {
    engine_ = &engine;
    documentName_ = CutMbcs(documentName, kMaxDocumentName);
    destinationText_ = "出力先：" + printers.GetCurrentPortName() + "上の" + printers.GetCurrentPrinterName();
    previewWindow_ = previewWindow;
}

ULONG PrintCancelDialogManager::Release() {
    // The window may hold a reference of its own, and so come back here while it goes.
    if (const auto window = TakeProgressWindow()) {
        if (const HWND handle = window->GetKitHWND()) DestroyWindow(handle);
    }
    return CountedObject::Release();
}

int PrintCancelDialogManager::BeginPrintProgress(int) {
    preview_ = false;
    abortProc_ = PumpUntilCancelled;
    OpenProgressWindow();
    UpdateProgress(0, 0, /*page=*/0, /*cancelEnabled=*/1);
    return 1;
}

int PrintCancelDialogManager::BeginPreviewProgress(int) {
    preview_ = true;
    abortProc_ = PumpUntilCancelled;
    UpdateProgress(0, 0, /*page=*/0, /*cancelEnabled=*/0);
    return 1;
}

void PrintCancelDialogManager::EnsurePreviewDialog() {
    if (preview_) OpenProgressWindow();
}

void PrintCancelDialogManager::OpenProgressWindow() {
    if (!engine_ || GetDialogWindow()) return;
    Guard([this] {
        auto window = ComPtr<NPKitWindow>::Adopt(engine_->CreateProgressWindow(this, preview_));
        if (!window || !window->CreatePopup(host_, /*name=*/{})) return;
        PlaceWindowNear(/*reference=*/nullptr, window->GetKitHWND());
        window_ = std::move(window);
        cancelEnabled_ = true;
    });
}

ComPtr<NPKitWindow> PrintCancelDialogManager::TakeProgressWindow() {
    if (window_) activeRun.window = nullptr;
    return std::move(window_);
}

HWND PrintCancelDialogManager::GetDialogWindow() { return window_ ? window_->GetKitHWND() : nullptr; }

void PrintCancelDialogManager::UpdateProgress(int, int, int page, int cancelEnabled) {
    activeRun = {GetDialogWindow(), cancelled_};
    if (!activeRun.window || cancelled_) return;
    Guard([&] { FillProgressWindow(page, cancelEnabled != 0); });
    RedrawWindow(activeRun.window, /*lprcUpdate=*/nullptr, /*hrgnUpdate=*/nullptr,
                 RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void PrintCancelDialogManager::FillProgressWindow(int page, bool cancelEnabled) {
    const auto show = [this](const char* name, std::string_view text) {
        if (const auto label = window_->QueryControl<INPKitLabel>(name)) label->SetText(Bstr(text));
    };
    const char* previewText =
        cancelEnabled_
            ? "プレビューに表示する印刷イメージを作成しています。\nしばらくお待ちください。"
            : "印刷プレビューの準備をしています。この処理は中止できません。\nしばらくお待ちください。";
    show("Static_Book", documentName_);
    show("Static_Printer", preview_ ? previewText : destinationText_);
    show("Static_Page", page != 0 ? Format("%d ページ目", page) : "準備中です。");

    if (cancelEnabled == cancelEnabled_) return;
    if (const auto button = window_->QueryControl<INPKitEnable>("Push_PrintCancel1")) {
        button->Enable(cancelEnabled);
        cancelEnabled_ = cancelEnabled;
    }
}

void PrintCancelDialogManager::EndProgress() {
    if (!preview_) return;
    if (const auto window = TakeProgressWindow()) window->CloseWindow(0);
    cancelled_ = false;
    if (previewWindow_) PostMessageA(previewWindow_, RegisterWindowMessageA(kResetPageButtonsMessage), 0, 0);
}

void PrintCancelDialogManager::ConfirmCancel() {
    const char* question =
        preview_ ? "印刷イメージの作成を中止します。よろしいですか？" : "印刷を中止します。よろしいですか？";
    if (DisplayMessageBox(GetDialogWindow(), Caption(), question, MB_YESNO, MB_ICONWARNING) == IDYES) {
        cancelled_ = true;
    }
}

void PrintCancelDialogManager::ShowNothingToPrint() {
    Warn(Caption(), preview_ ? kNothingToPreviewText : "印刷できるものはありませんでした。");
}

void PrintCancelDialogManager::ShowNothingOnPage() {
    Warn(Caption(), preview_ ? "指定したページに表示できるものはありませんでした。"
                             : "指定したページに印刷できるものはありませんでした。");
}

void PrintCancelDialogManager::ShowPrintError() {
    Guard([] { ShowMessageBox(MessageKind::Information, kPrintCaption, "印刷中にエラーが発生しました。"); });
}

const char* PrintCancelDialogManager::Caption() const { return preview_ ? kPreviewCaption : kPrintCaption; }
