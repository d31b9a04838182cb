// The cross that the alignment wizard prints where the margins meet. Its arms reach 2 mm before that
// point and 8 mm beyond it.
#pragma once

#include <optional>

#include "print/printers/printer_info.h"

struct PrintableArea {
    POINT offset;  // from the paper's corner, in 0.1 mm
    SIZE mm;
    SIZE pixels;
};

// In pixels of the printable area.
struct TestMark {
    POINT center;
    RECT arms;
};

// The margins are in mm. Nothing for an area without a size.
std::optional<TestMark> PlaceTestMark(const PrintableArea& area, double horizontalMargin,
                                      double verticalMargin);

// One sheet on the current printer.
bool PrintTestMark(const PrinterInfo& printers, double horizontalMargin, double verticalMargin);
