// The paper, and where on it a form goes.
#pragma once

#include "host/engine/page/page.h"
#include "suite/print_callbacks.h"
#include "suite/print_settings.h"

namespace engine {

struct Sheet {
    Extent paper;
    Point origin;  // of the form, from the paper's corner
    double scale;
};

// A print knows the margins and a preview only the offsets made of them; both come to the same sheet.
// The unprintable edge is the printer's.
Sheet SheetForPrint(const PrintSettings& settings, Point unprintable);
Sheet SheetForPreview(const PreviewPageSetup& setup, int scaleInTenths, Point unprintable);

Page PlaceOnSheet(Page form, const Sheet& sheet);

}  // namespace engine
