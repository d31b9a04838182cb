// The preview window's control. It lays the page out when the preview starts and keeps only the result,
// so it never calls the add-in's provider afterwards.
#pragma once

#include "base/com_object.h"
#include "host/common/hosted_control.h"
#include "host/engine/windows/page_view.h"
#include "suite/print_engine.h"

namespace engine {

class PreviewControl : public ComObject<IHostedControl, INPKitControl, PrintPreviewControl> {
public:
    HWND Create(ControlSite& site, HWND parent, const ControlTemplate& layout) override;
    void SetScale(int /*zoomPercent*/, HFONT /*font*/) override {}
    bool HandleKey(int key, bool shift) override;

    HRESULT __stdcall GetName(BSTR* name) override;
    HRESULT __stdcall GetKind(ControlKind* kind) override;
    HRESULT __stdcall GetHWND(HWND* window) override;
    HRESULT __stdcall GetCurrentValue(VARIANT* /*value*/) override { return S_FALSE; }

    HRESULT __stdcall StartPreview(IRWController* controller, IProvider* provider, BSTR bundlePath,
                                   BSTR formKind, BSTR definitionFile, const PreviewPageSetup* setup,
                                   BSTR* rfdFolder, int graph, short scale, ICancelDialogManager* progress,
                                   int* ok) override;
    HRESULT __stdcall HasPreviousPage(int* exists) override;
    HRESULT __stdcall HasNextPage(int* exists) override;
    HRESULT __stdcall PreviousPage() override { return S_FALSE; }
    HRESULT __stdcall NextPage() override { return S_FALSE; }
    HRESULT __stdcall GoToFirstPage(int* moved) override;
    HRESULT __stdcall GoToLastPage(int* moved) override;
    HRESULT __stdcall GoToPage(int page, int* exists) override;
    HRESULT __stdcall GetCurrentPage(int* page) override;
    HRESULT __stdcall GetPageSize(SIZE* size) override;
    HRESULT __stdcall SetZoom(int percent) override;
    // The box that sets this is hidden.
    HRESULT __stdcall SetShimen(int /*on*/) override { return S_OK; }

private:
    bool Raise(int eventCode);

    ControlSite* site_ = nullptr;
    std::string name_;
    PageView view_;
};

}  // namespace engine
