// The preview window: the engine's preview control with page buttons and a zoom list around it. It ends
// with DialogResult::Print when the user wants the printout.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/handles.h"
#include "print/dialogs/preview/page_setup.h"
#include "print/dialogs/print_window_base.h"
#include "print/job/print_cancel_dialog_manager.h"

class PrintPreview : public PrintWindowBase {
public:
    // The settings, the printers and the call-backs must outlive the window. Without a title the caption
    // names the format's form.
    PrintPreview(HMODULE resourceModule, const PrintSettings& settings, std::string rfdFolder,
                 PrinterInfo& printers, IProvider* provider, IRWController* controller,
                 std::optional<std::string> title = std::nullopt);

    bool Initialize() override;
    void InitControls() override;
    void OnInitialUpdate() override;
    void OnKitSize(int width, int height) override;
    void OnControlKeyDown(const KeyStroke& stroke, bool& handled) override;
    bool OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    CommandMap OwnCommands() const override;
    void SetupKitWindow() override {}
    bool BuildControlMap() override;
    bool StoreItemValue(const ControlEventInfo& event, Variant& value, ControlEventInfo& next, int key,
                        INPCommonSettings* settings) override;

private:
    // Whether a page button that is disabled while it has the focus passes it to the opposite one.
    enum class Focus { Stay, HandOver };

    ComPtr<PrintPreviewControl> Pages() const;
    HWND WindowOf(std::string_view control) const;
    // Whether the focus is in that control.
    bool Holds(std::string_view control, HWND focus) const;
    bool Ask(HRESULT (__stdcall PrintPreviewControl::*question)(int*)) const;
    void LoadButtonBitmaps();
    bool StartPreview();

    void OnNextPage();
    void OnPreviousPage();
    void OnFirstPage();
    void OnLastPage();
    void GoToTypedPage(Focus focus);
    // After a move that failed the page number is 1.
    void ShowPosition(bool moved, Focus focus = Focus::HandOver);
    void RefreshPageButtons(Focus focus);

    int SelectedZoom() const;
    void ApplySelectedZoom();
    void SetZoom(int percent);
    void StepZoom(int step);
    void OnPreviousZoom() { StepZoom(-1); }
    void OnNextZoom() { StepZoom(+1); }

    void OnPrint() { CloseWindow(DialogResult::Print); }
    void OnShimenClicked();

    const PrintSettings& settings_;
    const std::string rfdFolder_;
    PrinterInfo& printers_;
    IProvider* provider_;
    IRWController* controller_;
    const std::string title_;
    const PageSetup pageSetup_;
    std::vector<UniqueBitmap> buttonBitmaps_;
    ComPtr<IPrintEngine> engine_;
    ComPtr<PrintCancelDialogManager> cancelManager_;
    int currentPage_ = 1;
    int zoom_;
    bool zoomChanged_ = false;
    bool forwardingWheel_ = false;
};
