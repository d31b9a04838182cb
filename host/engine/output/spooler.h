// Printing on a real printer.
#pragma once

#include "base/handles.h"
#include "host/engine/page/page.h"
#include "suite/print_callbacks.h"

namespace engine {

// The current printer's device context; null when it cannot be had.
UniqueDC OpenPrinterContext(IPrinterList& printers, int copies);

// How far the printable area lies from the paper's corner.
Point UnprintableEdge(HDC printer);

// Lets the user reach the cancel button; false when the run was cancelled.
bool MayGoOn(HDC printer, ICancelDialogManager& progress);

// One document of one page. A job that fails or is cancelled is taken back from the spooler.
bool SpoolPage(HDC printer, const Page& page, ICancelDialogManager& progress);

}  // namespace engine
