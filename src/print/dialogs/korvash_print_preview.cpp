/*
 * Extends the general print preview with the family's help: the constructor sets a fixed help
 * context, and requests for help by id are passed on to the shared help function.
 */
#include "print/dialogs/korvash_print_preview.h"

#include "family/window/family_traits.h"

namespace {

constexpr int kPreviewHelpContext = 1000100;

}  // namespace

KorvashPrintPreview::KorvashPrintPreview(HMODULE resourceModule, const PrintSettings& settings,
                                         std::string rfdFolder, PrinterInfo& printers, IProvider* provider,
                                         IRWController* controller)
    : PrintPreview(resourceModule, settings, std::move(rfdFolder), printers, provider, controller) {
    SetHelpContextId(kPreviewHelpContext);
}

bool KorvashPrintPreview::ShowHelpById(int contextId) { return ShowKorvashHelp(*this, contextId); }
