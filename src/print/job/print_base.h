// A print job: one print or one preview of one form. It is prepared once, for the one or the other.
#pragma once

#include <optional>
#include <string>

#include "base/com_ptr.h"
#include "print/handler/print_handler.h"
#include "suite/add_in.h"
#include "suite/print_engine.h"

class PrintCancelDialogManager;
class PrintInfoManager;

// Null when the engine cannot be made.
ComPtr<IPrintEngine> CreatePrintEngine(DWORD context = CLSCTX_INPROC_SERVER);

class PrintBase {
public:
    // The manager must outlive the job. Without a document name the job takes the manager's.
    PrintBase(HWND owner, INPFAddInHost* host, PrintInfoManager& manager,
              std::optional<std::string> documentName = std::nullopt);
    PrintBase(const PrintBase&) = delete;
    PrintBase& operator=(const PrintBase&) = delete;
    virtual ~PrintBase();

    // True when the engine is ready to print.
    bool PreparePrint();
    // True when the call-backs are ready for a preview window. Says so when the printer cannot be reached.
    bool PreparePreview();
    // True when the pages were printed.
    bool ExecutePrint();

    // Null while the job has no handler; no reference is added.
    IProvider* GetProvider() const;
    IRWController* GetRWController() const;
    ICancelDialogManager* GetCancelDialogManager();

protected:
    // Null when it cannot be made.
    virtual ComPtr<IPrintHandler> CreateHandler() = 0;
    virtual std::string GetRFDFolder() = 0;
    // Runs once the handler has its preview mode.
    virtual void SetupHandler(IPrintHandler& handler) = 0;

    const PrintInfoManager& Manager() const { return manager_; }

private:
    bool PrepareHandler();

    HWND owner_;
    INPFAddInHost* host_;
    PrintInfoManager& manager_;
    std::optional<std::string> documentName_;
    bool preview_ = false;
    std::string rfdFolder_;  // the engine reads it until it has printed
    ComPtr<PrintCancelDialogManager> cancelManager_;
    ComPtr<IPrintEngine> engine_;
    ComPtr<IPrintHandler> handler_;
};
