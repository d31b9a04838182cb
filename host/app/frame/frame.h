// The host's main window: the list of forms, the form windows, the function bar and one line of status.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/app/frame/add_in_host.h"
#include "host/app/frame/form_list.h"
#include "host/app/frame/function_bar.h"
#include "host/app/frame/zoom_steps.h"
#include "host/common/company.h"
#include "host/common/kept_class.h"
#include "util/system/resource_module.h"

struct IAbstractNPKitWindow;

namespace app {

inline constexpr char kHostTitle[] = "消費税の届出書";

class Frame {
public:
    explicit Frame(ICompany& company);
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame();

    // Until the frame is closed.
    void RunMessageLoop();
    // Closes, and so saves, every form, and then the frame.
    void Close();
    // As the user leaves: the forms close, and what they could not save is written once more. When some of
    // it still cannot be, the user may choose to stay, and the forms that hold the edits open again.
    void Leave();
    // Nothing can wait for the user: what is unsaved is written, and the forms and the frame close without
    // a word of what could not be.
    void EndSession();

    HWND Window() const { return window_; }
    HWND MdiClient() const { return client_; }
    HWND ActiveChild() const;
    void Activate(HWND child);
    void OnChildActivated(HWND child);
    void OnLastChildClosed();
    // The form in front has been minimized, and no other has taken its place.
    void OnChildMinimized();
    void ReleaseLater(IAbstractNPKitWindow* window);

    // Sends the add-in the form's open command, and answers the form's window; null when it has none.
    HWND OpenForm(const std::string& number);
    HWND FormWindow(const std::string& number) const;
    // The number of the form in the active window; empty when there is none.
    std::string ActiveForm() const;

    const ZoomSteps& Zoom() const { return zoom_; }
    bool ZoomBy(int steps);

    // True when the user changed something.
    bool EditBaseInfo();
    bool EditPersonalNumber();
    void OnCompanyChanged();
    void ShowPersonalNumberGuide();

    void ShowStatus(const std::string& text);
    std::string Status() const;
    HWND FunctionBarWindow() const { return functionBar_ ? functionBar_->Window() : nullptr; }

private:
    // The entry of the form that the window shows; the end of forms_ for any other window.
    std::vector<FormEntry>::const_iterator FormIn(HWND window) const;
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleCommand(int command, HWND sender);
    void CreateParts();
    void PlaceParts(int width, int height);
    void ApplyZoom();
    std::vector<HWND> Children() const;
    void ListWindows();
    // As when no form is open, with that hint in the status line.
    void ShowNoForm(const char* hint);
    void TakeOverCaptionButtons();
    void CloseForms();
    bool MayLeaveUnsaved(const std::vector<FormEntry>& unsaved) const;
    void ReopenForms();

    // Each edit of a form makes the kit's event arguments twice.
    const KeptClass kitEventArgs_;
    ICompany& company_;
    const std::vector<FormEntry> forms_;
    const ComPtr<AddInHost> host_;
    NPResModule commonResources_;
    UniqueFont font_;
    ZoomSteps zoom_;
    HWND window_ = nullptr;
    HWND client_ = nullptr;
    HWND status_ = nullptr;
    HMENU windowMenu_ = nullptr;
    std::vector<HWND> listedWindows_;  // as the window menu shows them
    bool framePaintDue_ = false;
    std::string noFormHint_;  // while no form is in front
    std::optional<FormList> formList_;
    std::optional<FunctionBar> functionBar_;
};

}  // namespace app
