// The progress dialog as the add-in drives it. The object that opened the window owns it, and every other
// reports to it.
#pragma once

#include "base/com_object.h"
#include "host/services/ui/progress_window.h"
#include "suite/common_services.h"

namespace services {

class Progress : public ComObject<INPProgress> {
public:
    int __stdcall Attach(INPFAddInHost* host) override;
    void __stdcall SetTitle(BSTR title) override;
    void __stdcall SetOption(int option) override { cancellable_ = option != 0; }
    // The dialog has one style.
    void __stdcall SetStyle(int /*style*/) override {}
    int __stdcall Open() override;
    void __stdcall Close() override { opened_.reset(); }
    HWND __stdcall GetWindow() override;
    void __stdcall SetRange(int range) override { range_ = range; }
    void __stdcall SetPosition(int position) override;
    int __stdcall Run(ProgressWork work, void* context, int reserved) override;
    int __stdcall IsCancelled() override;

private:
    HWND owner_ = nullptr;
    std::wstring title_;
    bool cancellable_ = false;
    int range_ = 100;
    std::shared_ptr<ProgressWindow> opened_;
};

}  // namespace services
