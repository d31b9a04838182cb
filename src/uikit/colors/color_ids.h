// The colours of the suite's colour tables that every window uses.
#pragma once

namespace ColorId {
enum : int { Frame = 1, TextOnFrame = 2, Fill = 3, TextOnFill = 4, FocusText = 5, FocusBack = 6 };
}  // namespace ColorId
