/*
 * Prints one page and lets the user cancel on the way. OpenPrinterContext makes a device context
 * from the printer list's current settings; SpoolPage then starts a document, paints and ends it,
 * asking MayGoOn before the start and again before the page is ended.
 */
#include "host/engine/output/spooler.h"

#include <algorithm>
#include <cstring>

#include "base/guard.h"
#include "host/engine/output/gdi_painter.h"

namespace engine {
namespace {

Point PixelsPerMm(HDC printer) {
    return {GetDeviceCaps(printer, LOGPIXELSX) / kMmPerInch, GetDeviceCaps(printer, LOGPIXELSY) / kMmPerInch};
}

POINT PhysicalOffset(HDC printer) {
    return {GetDeviceCaps(printer, PHYSICALOFFSETX), GetDeviceCaps(printer, PHYSICALOFFSETY)};
}

}  // namespace

bool MayGoOn(HDC printer, ICancelDialogManager& progress) {
    if (const ABORTPROC abort = progress.GetAbortProc()) abort(printer, /*error=*/0);
    // The abort procedure learns of a cancellation only by an update.
    progress.UpdateProgress(0, 0, /*page=*/1, /*cancelEnabled=*/1);
    return !progress.IsCancelled();
}

UniqueDC OpenPrinterContext(IPrinterList& printers, int copies) {
    const DEVMODEA* current = printers.CurrentDeviceSettings();
    if (!current) return nullptr;
    // The driver's own data follows the structure and must be copied with it. Whole elements give
    // aligned room: 156 bytes and 100 extra need 256 / 156 + 1 = 2.
    const std::size_t size = current->dmSize + current->dmDriverExtra;
    std::vector<DEVMODEA> device(size / sizeof(DEVMODEA) + 1);
    std::memcpy(device.data(), current, size);
    device[0].dmCopies = std::max(copies, 1);
    // The driver heeds the number of copies only when this flag is set.
    device[0].dmFields |= DM_COPIES;
    return UniqueDC(
        CreateDCA(printers.CurrentDriver(), printers.CurrentDevice(), /*pszPort=*/nullptr, device.data()));
}

Point UnprintableEdge(HDC printer) {
    const Point resolution = PixelsPerMm(printer);
    if (resolution.x <= 0 || resolution.y <= 0) return {};
    const POINT offset = PhysicalOffset(printer);
    // An offset of 100 pixels at 600 dpi is about 4.2 mm.
    return {offset.x / resolution.x, offset.y / resolution.y};
}

bool SpoolPage(HDC printer, const Page& page, ICancelDialogManager& progress) {
    const POINT offset = PhysicalOffset(printer);
    // The device counts from the printable area, so the paper's corner lies at a negative
    // position. With an offset of 100 at 600 dpi, a point at 10 mm lands on pixel 136.
    const DeviceMapping mapping{PixelsPerMm(printer), {-offset.x, -offset.y}};
    if (mapping.pixelsPerMm.x <= 0 || mapping.pixelsPerMm.y <= 0) return false;

    SetAbortProc(printer, progress.GetAbortProc());
    const DOCINFOA document{.cbSize = sizeof(DOCINFOA), .lpszDocName = progress.GetDocumentName()};
    if (!MayGoOn(printer, progress) || StartDocA(printer, &document) <= 0) return false;
    const bool printed = Guard([&] {
        return StartPage(printer) > 0 && PaintPage(printer, page, mapping) && MayGoOn(printer, progress) &&
               EndPage(printer) > 0 && EndDoc(printer) > 0;
    });
    // From here on a job exists, so a failure must withdraw it; the earlier returns have none to
    // withdraw.
    if (!printed) AbortDoc(printer);
    return printed;
}

}  // namespace engine
