// Our side of the engine's progress window: opens it, fills it in, takes the user's cancellation and shows
// the messages of a run. One run is active at a time.
#pragma once

#include <string>

#include "base/com_object.h"
#include "suite/print_engine.h"
#include "uikit/window/np_kit_window.h"

class PrinterInfo;

class PrintCancelDialogManager : public ComObject<ICancelDialogManager> {
public:
    explicit PrintCancelDialogManager(INPFAddInHost* host);

    // The engine may hold the manager, so it is not held in turn: it must outlive the run.
    void SetJob(const PrinterInfo& printers, IPrintEngine& engine, std::string_view documentName,
                HWND previewWindow);

    // Also takes the progress window away: that is how an engine ends a print run.
    ULONG __stdcall Release() override;

    int __stdcall BeginPrintProgress(int) override;
    int __stdcall BeginPreviewProgress(int) override;
    int __stdcall IsCancelled() override { return cancelled_; }
    int __stdcall IsCancelRequested() override { return cancelled_; }
    ABORTPROC __stdcall GetAbortProc() override { return abortProc_; }
    void __stdcall UpdateProgress(int, int, int page, int cancelEnabled) override;
    HWND __stdcall GetDialogWindow() override;
    void __stdcall ShowNothingToPrint() override;
    void __stdcall ShowPrintError() override;
    void __stdcall ShowNothingOnPage() override;
    void __stdcall EnsurePreviewDialog() override;
    void __stdcall EndProgress() override;
    void __stdcall ConfirmCancel() override;
    const char* __stdcall GetDocumentName() override { return documentName_.c_str(); }

private:
    void OpenProgressWindow();
    ComPtr<NPKitWindow> TakeProgressWindow();
    void FillProgressWindow(int page, bool cancelEnabled);
    const char* Caption() const;

    INPFAddInHost* host_;
    IPrintEngine* engine_ = nullptr;
    std::string documentName_;
    std::string destinationText_;
    HWND previewWindow_ = nullptr;
    ComPtr<NPKitWindow> window_;
    ABORTPROC abortProc_ = nullptr;
    bool preview_ = false;
    bool cancelEnabled_ = true;
    bool cancelled_ = false;
};
