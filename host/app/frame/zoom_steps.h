// The zoom of all form windows, as a place in a row of steps.
#pragma once

#include <vector>

#include "base/handles.h"

namespace app {

class ZoomSteps {
public:
    ZoomSteps();

    int Percent() const;
    // An add-in reads the name of a zoom from a window's text. Null when the steps lead out of the row.
    HWND Label(int steps) const;
    // False when the steps lead out of the row.
    bool Move(int steps);
    void Reset();

private:
    size_t current_ = 0;
    std::vector<UniqueWindow> labels_;
};

}  // namespace app
