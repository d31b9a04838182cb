#include "print/dialogs/preview/print_preview.h"

#include <algorithm>

#include "print/dialogs/margins.h"
#include "print/handler/provider_base.h"
#include "print/job/print_base.h"
#include "print/print_texts.h"
#include "uikit/native/mouse_pointer.h"
#include "util/files/path.h"
#include "util/system/stop_watch.h"
#include "util/text/mbcs.h"

namespace {

constexpr int kLayout = 220;
constexpr char kTimerName[] = "NP";

constexpr char kPages[] = "NPPreviewConrol";
constexpr char kFirst[] = "ButtonFirst";
constexpr char kPrevious[] = "ButtonPrev";
constexpr char kNext[] = "ButtonNext";
constexpr char kLast[] = "ButtonLast";
constexpr char kPrintButton[] = "ButtonPrint";
constexpr char kCloseButton[] = "ButtonClose";
constexpr char kPageNumber[] = "PageNo";
constexpr char kZoomList[] = "ZoomRate";
constexpr char kShimen[] = "ShimenCheck";

constexpr int kPageNumberItem = 1010;
constexpr int kOwnLayoutHandle = 1;
constexpr int kBitmapButtonOption = 0x20;

struct PageButton {
    const char* name;
    bool forward;
    int bitmaps[2];  // normal, disabled
};

// Enter on these is the kit's, which presses a button and closes an open list on the entry that it shows.
constexpr const char* kEnterOfTheKit[] = {kFirst,       kPrevious,    kNext,    kLast,
                                          kPrintButton, kCloseButton, kZoomList};

constexpr PageButton kPageButtons[] = {
    {kPrevious, false, {104, 108}},
    {kNext, true, {106, 110}},
    {kFirst, false, {107, 112}},
    {kLast, true, {105, 109}},
};

// The entries of the zoom list. The first two follow the size of the window.
enum ZoomEntry : int { WholePage, PageWidth, FirstFixed, FullSize = 4, LastFixed = 6 };
constexpr int kFixedZooms[] = {150, 125, 100, 75, 50};
constexpr int kFullSize = 100;

}  // namespace

PrintPreview::PrintPreview(HMODULE resourceModule, const PrintSettings& settings, std::string rfdFolder,
                           PrinterInfo& printers, IProvider* provider, IRWController* controller,
                           std::optional<std::string> title)
    : PrintWindowBase(kLayout, resourceModule),
      settings_(settings),
      rfdFolder_(std::move(rfdFolder)),
      printers_(printers),
      provider_(provider),
      controller_(controller),
      title_(title.value_or(ReadFixedText(settings.layout.formatKey))),
      pageSetup_(settings, printers),
      zoom_(kFullSize) {}

// The close button needs no row: the kit ends the window for its id.
CommandMap PrintPreview::OwnCommands() const {
    static const CommandMapEntry kRows[] = {
        OnControl(kNext, Event::Click, &PrintPreview::OnNextPage),
        OnControl(kPrevious, Event::Click, &PrintPreview::OnPreviousPage),
        OnControl(kFirst, Event::Click, &PrintPreview::OnFirstPage),
        OnControl(kLast, Event::Click, &PrintPreview::OnLastPage),
        OnControl(kPrintButton, Event::Click, &PrintPreview::OnPrint),
        OnControl(kPages, Event::PreviewPagePrevious, &PrintPreview::OnPreviousPage),
        OnControl(kPages, Event::PreviewPageNext, &PrintPreview::OnNextPage),
        OnControl(kPages, Event::PreviewZoomPrevious, &PrintPreview::OnPreviousZoom),
        OnControl(kPages, Event::PreviewZoomNext, &PrintPreview::OnNextZoom),
        OnControl(kZoomList, Event::SelectionConfirmed, &PrintPreview::ApplySelectedZoom),
        OnControl(kShimen, Event::Click, &PrintPreview::OnShimenClicked),
    };
    return kRows;
}

bool PrintPreview::BuildControlMap() {
    static constexpr std::pair<const char*, int> kItems[] = {
        {kNext, 1001},
        {kPrevious, 1002},
        {kFirst, 1008},
        {kLast, 1009},
        {kPages, 1007},
        {kPrintButton, 1004},
        {kCloseButton, IDCANCEL},  // the kit ends the window for this identifier
        {kPageNumber, kPageNumberItem},
        {kZoomList, 1013},
        {kShimen, 1012},
    };
    for (const auto& [name, item] : kItems) BindControl(name, item);
    return true;
}

bool PrintPreview::Initialize() {
    std::string caption = kPreviewCaption;
    const std::string paper = ReadFixedText(settings_.layout.paperText);
    if (title_.size() >= 2 && paper.size() >= 2) caption += " - " + title_ + " " + paper;
    SetCaption(caption);
    RequestSizingFrame();
    return true;
}

void PrintPreview::InitControls() {
    LoadButtonBitmaps();
    SetupIntegerEditor(kPageNumber, currentPage_, kPageNumbers);
    SelectIndex(kZoomList, FullSize);
    SetControlState(kOwnLayoutHandle, kShimen, /*visible=*/false);

    engine_ = CreatePrintEngine(CLSCTX_ALL);
    if (engine_) {
        cancelManager_ = MakeCom<PrintCancelDialogManager>(Host());
        cancelManager_->SetJob(printers_, *engine_, ReadFixedText(settings_.layout.formatKey), GetKitHWND());
    }

    if (!StartPreview()) {
        EnableControls({kFirst, kPrevious, kNext, kLast}, false);
        DisplayMessageBox(GetKitHWND(), "プレビュー", kNothingToPreviewText, MB_OK, MB_ICONWARNING);
        return;
    }
    RefreshPageButtons(Focus::HandOver);
    if (!Ask(&PrintPreviewControl::HasPreviousPage) && !Ask(&PrintPreviewControl::HasNextPage)) {
        FocusControl(kPageNumber);
    }
}

void PrintPreview::LoadButtonBitmaps() {
    for (const PageButton& button : kPageButtons) {
        const auto control = QueryControl<INPKitStaticText>(button.name);
        if (!control) continue;
        for (int state = 0; state < std::ssize(button.bitmaps); ++state) {
            const HANDLE bitmap = LoadImageA(LayoutModule(), MAKEINTRESOURCEA(button.bitmaps[state]),
                                             IMAGE_BITMAP, /*cx=*/0, /*cy=*/0, LR_LOADMAP3DCOLORS);
            control->SetBitmap(buttonBitmaps_.emplace_back(static_cast<HBITMAP>(bitmap)).get(), state);
        }
        control->SetOption(kBitmapButtonOption, 1);
    }
}

bool PrintPreview::StartPreview() {
    const auto pages = Pages();
    if (!pages) return false;
    const PrintLayoutBlock& layout = settings_.layout;
    const Bstr bundle(JoinPath(rfdFolder_, ReadFixedText(layout.bundleName) + ".rfb"));
    const Bstr definition(ReadFixedText(settings_.definitionName) + ".rfd");
    const std::string formKind = ReadFixedText(layout.formKind);
    const Bstr folder(rfdFolder_);
    BSTR folderText = folder;
    const bool graph = FindMbcs(formKind, "Graph") >= 0;
    const short scaleInTenths = (layout.offersScale ? TruncateSetting(layout.scalePercent) : kFullSize) / 10;
    int ok = 0;
    pages->StartPreview(controller_, provider_, bundle, Bstr(formKind), definition, &pageSetup_.Record(),
                        &folderText, graph, scaleInTenths, cancelManager_.Get(), &ok);
    return ok == 1;
}

void PrintPreview::OnInitialUpdate() {
    PrintWindowBase::OnInitialUpdate();
    RECT frame;
    if (GetWindowRect(GetFrameWindow(), &frame)) {
        MoveWindow(GetKitHWND(), frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                   /*bRepaint=*/TRUE);
    }
    SetZoom(kFullSize);
}

ComPtr<PrintPreviewControl> PrintPreview::Pages() const { return QueryControl<PrintPreviewControl>(kPages); }

HWND PrintPreview::WindowOf(std::string_view control) const {
    HWND window = nullptr;
    if (const auto found = QueryControl(control)) found->GetHWND(&window);
    return window;
}

bool PrintPreview::Holds(std::string_view control, HWND focus) const {
    const HWND window = WindowOf(control);
    return window && (focus == window || IsChild(window, focus));
}

bool PrintPreview::Ask(HRESULT (__stdcall PrintPreviewControl::*question)(int*)) const {
    int answer = 0;
    if (const auto pages = Pages()) (pages.Get()->*question)(&answer);
    return answer != 0;
}

void PrintPreview::OnNextPage() {
    const NPMousePointer wait;
    if (Ask(&PrintPreviewControl::HasNextPage)) Pages()->NextPage();
    ShowPosition(/*moved=*/true);
}

void PrintPreview::OnPreviousPage() {
    const NPMousePointer wait;
    if (Ask(&PrintPreviewControl::HasPreviousPage)) Pages()->PreviousPage();
    ShowPosition(/*moved=*/true);
}

void PrintPreview::OnFirstPage() {
    const NPMousePointer wait;
    const NPStopWatch timer(kTimerName, GetCaption(), "最初のページを表示");
    ShowPosition(Ask(&PrintPreviewControl::GoToFirstPage));
}

void PrintPreview::OnLastPage() {
    const NPMousePointer wait;
    const NPStopWatch timer(kTimerName, GetCaption(), "最後のページを表示");
    ShowPosition(Ask(&PrintPreviewControl::GoToLastPage));
}

void PrintPreview::GoToTypedPage(Focus focus) {
    const int page = GetInteger(kPageNumber);
    const auto pages = Pages();
    if (page == currentPage_ || !pages) return;
    const NPMousePointer wait;
    int exists = 0;
    pages->GoToPage(page, &exists);
    ShowPosition(exists != 0, focus);
}

void PrintPreview::ShowPosition(bool moved, Focus focus) {
    currentPage_ = 1;
    if (const auto pages = Pages(); pages && moved) pages->GetCurrentPage(&currentPage_);
    SetNumberValue(kPageNumber, currentPage_);
    RefreshPageButtons(focus);
}

void PrintPreview::RefreshPageButtons(Focus focus) {
    const bool hasPrevious = Ask(&PrintPreviewControl::HasPreviousPage);
    const bool hasNext = Ask(&PrintPreviewControl::HasNextPage);
    const HWND focused = GetFocus();
    const char* partner = nullptr;
    for (const PageButton& button : kPageButtons) {
        const bool enable = button.forward ? hasNext : hasPrevious;
        if (!enable && focused && focused == WindowOf(button.name))
            partner = button.forward ? kPrevious : kNext;
        EnableControl(button.name, enable);
    }
    if (partner && focus == Focus::HandOver) FocusControl(partner);
}

// 0 when the control cannot be measured.
int PrintPreview::SelectedZoom() const {
    const int entry = SelectedIndex(kZoomList).value_or(FullSize);
    if (entry != WholePage && entry != PageWidth) {
        return entry >= FirstFixed && entry <= LastFixed ? kFixedZooms[entry - FirstFixed] : kFullSize;
    }
    const auto pages = Pages();
    RECT area;
    if (!pages || !GetWindowRect(WindowOf(kPages), &area)) return 0;
    SIZE page{};
    pages->GetPageSize(&page);
    if (page.cx <= 0 || page.cy <= 0) return kFullSize;
    const int width = area.right - area.left - 2 * GetSystemMetrics(SM_CXBORDER);
    const int height = area.bottom - area.top - 2 * GetSystemMetrics(SM_CYBORDER);
    if (entry == PageWidth) return (width - GetSystemMetrics(SM_CXVSCROLL)) * kFullSize / page.cx;
    return std::min(width * kFullSize / page.cx, height * kFullSize / page.cy);
}

void PrintPreview::ApplySelectedZoom() {
    const NPMousePointer wait;
    const int percent = SelectedZoom();
    if (percent == zoom_) return;
    zoomChanged_ = true;
    SetZoom(percent);
}

void PrintPreview::SetZoom(int percent) {
    const auto pages = Pages();
    if (!pages || percent <= 0) return;
    pages->SetZoom(percent);
    zoom_ = percent;
}

void PrintPreview::StepZoom(int step) {
    const int entry = SelectedIndex(kZoomList).value_or(FullSize) + step;
    if (entry < WholePage || entry > LastFixed) return;
    SelectIndex(kZoomList, entry);
    ApplySelectedZoom();
}

void PrintPreview::OnKitSize(int, int) {
    const auto entry = SelectedIndex(kZoomList);
    if (entry == WholePage || entry == PageWidth) SetZoom(SelectedZoom());
}

void PrintPreview::OnControlKeyDown(const KeyStroke& stroke, bool& handled) {
    if (stroke.key == VK_RETURN && !stroke.repeated && !handled) {
        if (Holds(kPageNumber, stroke.focus)) {
            GoToTypedPage(Focus::Stay);
            FocusControl(kPageNumber);
        }
        handled =
            std::ranges::none_of(kEnterOfTheKit, [&](const char* name) { return Holds(name, stroke.focus); });
    }
    OnKeyDown(stroke, handled);
}

bool PrintPreview::StoreItemValue(const ControlEventInfo& event, Variant&, ControlEventInfo&, int,
                                  INPCommonSettings*) {
    if (event.item != kPageNumberItem) return true;
    if (GetFocusMove() == FocusMove::Other) {
        SetNumberValue(kPageNumber, currentPage_);
    } else {
        GoToTypedPage(Focus::HandOver);
    }
    return true;
}

bool PrintPreview::OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    static const UINT resetPageButtons = RegisterWindowMessageA(kResetPageButtonsMessage);
    if (message == resetPageButtons) {
        ShowPosition(/*moved=*/true, std::exchange(zoomChanged_, false) ? Focus::Stay : Focus::HandOver);
        return true;
    }
    if (message == WM_MOUSEWHEEL) {
        const HWND pages = WindowOf(kPages);
        // A control passes a turn of the wheel that it does not use up to its parent, which is us.
        if (!pages || forwardingWheel_) return false;
        forwardingWheel_ = true;
        result = SendMessageA(pages, message, wParam, lParam);
        forwardingWheel_ = false;
        if (result == 0) return true;
    }
    return PrintWindowBase::OnWindowMessage(window, message, wParam, lParam, result);
}

void PrintPreview::OnShimenClicked() {
    if (const auto provider = dynamic_cast<ProviderBase*>(provider_)) provider->SetHandlerExtraValue(0);
    if (const auto pages = Pages()) pages->SetShimen(IsChecked(kShimen));
}
