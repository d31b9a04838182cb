// What a cell has besides its texts: its rules, its tinted ground and its dotted oval.
#pragma once

#include "host/engine/page/page.h"
#include "host/layout/placement.h"

namespace engine {

void AddGround(Page& page, const layout::Rect& rect, COLORREF color);
void AddRules(Page& page, const layout::PlacedCell& cell, COLORREF color);

}  // namespace engine
