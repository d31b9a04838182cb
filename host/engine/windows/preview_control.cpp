#include "host/engine/windows/preview_control.h"

#include "base/bstr.h"
#include "base/guard.h"
#include "host/engine/output/spooler.h"
#include "host/engine/page/composer.h"
#include "host/engine/page/sheet.h"
#include "host/engine/print_error.h"
#include "host/engine/store/settings_store.h"
#include "suite/commands.h"
#include "util/text/mbcs.h"

namespace engine {
namespace {

constexpr int kOnlyPage = 1;

template <class Value>
HRESULT Answer(Value* out, std::type_identity_t<Value> value) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

// The page setup lacks the title and the date, but the add-in saves the settings before it previews.
PrintLayoutBlock OptionsOf(const PreviewPageSetup& setup, std::string_view definitionFile) {
    PrintLayoutKey key{};
    CopyMbcs(key.format.title, TextOrEmpty(setup.formatKey));
    CopyMbcs(key.definitionName, definitionFile.substr(0, definitionFile.rfind('.')));
    PrintLayoutBlock options{};
    MakeCom<SettingsStore>()->LoadLayout(&key, &options);
    options.color = setup.color;
    options.firstPageNumber = setup.firstPageNumber;
    return options;
}

// A PDF, which is no printer, has no such edge.
Point UnprintableEdgeOf(const PreviewPageSetup& setup) {
    const std::string printer(TextOrEmpty(setup.printer));
    const std::string device = printer.substr(0, printer.find(','));
    if (device == kPdfPrinterName) return {};
    const UniqueDC context(CreateICA("WINSPOOL", device.c_str(), /*pszPort=*/nullptr, /*pdm=*/nullptr));
    return context ? UnprintableEdge(context.get()) : Point{};
}

}  // namespace

HWND PreviewControl::Create(ControlSite& site, HWND parent, const ControlTemplate& layout) {
    return Guard([&] {
        site_ = &site;
        name_ = layout.name;
        return view_.Create(parent, layout.id, layout.style);
    });
}

bool PreviewControl::HandleKey(int key, bool /*shift*/) {
    // The zoom list runs from large to small.
    switch (key) {
        case VK_PRIOR: return Raise(Event::PreviewPagePrevious);
        case VK_NEXT: return Raise(Event::PreviewPageNext);
        case VK_ADD:
        case VK_OEM_PLUS: return Raise(Event::PreviewZoomPrevious);
        case VK_SUBTRACT:
        case VK_OEM_MINUS: return Raise(Event::PreviewZoomNext);
        default: return view_.ScrollByKey(key);
    }
}

bool PreviewControl::Raise(int eventCode) {
    if (!view_.Window()) return false;
    site_->RaiseEvent(name_, eventCode);
    return true;
}

HRESULT PreviewControl::GetName(BSTR* name) {
    return name ? GuardResult([&] { return Answer(name, Bstr(name_).Detach()); }) : E_POINTER;
}

HRESULT PreviewControl::GetKind(ControlKind* kind) { return Answer(kind, ControlKind::Other); }
HRESULT PreviewControl::GetHWND(HWND* window) { return Answer(window, view_.Window()); }

HRESULT PreviewControl::StartPreview(IRWController* controller, IProvider* provider, BSTR bundlePath,
                                     BSTR /*formKind*/, BSTR definitionFile, const PreviewPageSetup* setup,
                                     BSTR* rfdFolder, int /*graph*/, short scale,
                                     ICancelDialogManager* progress, int* ok) {
    if (FAILED(Answer(ok, 0)) || !controller || !provider || !setup || !rfdFolder) return E_POINTER;
    view_.Show(std::nullopt);
    if (!RangeHasThePage(setup->allPages, setup->firstPage, setup->lastPage)) return S_FALSE;

    // One page is ready too soon for a progress window to be of use.
    if (progress) progress->BeginPreviewProgress(/*value=*/1);
    const ScopeExit end([progress] {
        if (progress) progress->EndProgress();
    });
    return GuardResult([&] {
        try {
            const std::string definition = ToAnsi(definitionFile);
            const PageRequest request{ToAnsi(*rfdFolder), ToAnsi(bundlePath), definition,
                                      OptionsOf(*setup, definition)};
            view_.Show(PlaceOnSheet(ComposePage(request, *provider, *controller).page,
                                    SheetForPreview(*setup, scale, UnprintableEdgeOf(*setup))));
            return Answer(ok, 1);
        } catch (const PrintError& error) {
            error.Show(GetAncestor(view_.Window(), GA_ROOT));
            return S_FALSE;
        }
    });
}

HRESULT PreviewControl::HasPreviousPage(int* exists) { return Answer(exists, 0); }
HRESULT PreviewControl::HasNextPage(int* exists) { return Answer(exists, 0); }
HRESULT PreviewControl::GoToFirstPage(int* moved) { return GoToPage(kOnlyPage, moved); }
HRESULT PreviewControl::GoToLastPage(int* moved) { return GoToPage(kOnlyPage, moved); }

HRESULT PreviewControl::GoToPage(int page, int* exists) {
    return Answer(exists, view_.HasPage() && page == kOnlyPage);
}

HRESULT PreviewControl::GetCurrentPage(int* page) { return Answer(page, kOnlyPage); }
HRESULT PreviewControl::GetPageSize(SIZE* size) { return Answer(size, view_.SizeAt(100)); }

HRESULT PreviewControl::SetZoom(int percent) {
    view_.SetZoom(percent);
    return S_OK;
}

}  // namespace engine
