// The kit's form-layout control: a form body of ruled cells that are edited in place.
#pragma once

#include "host/common/hosted_control.h"

namespace kit {

// The control also answers ICellContainer, INPKitLayout, INPKitCellState, INPKitLayoutCell and
// INPKitColorTarget. It loads no value before its first Reload, or else its first painting or search
// for a cell to focus.
ComPtr<IHostedControl> CreateFormLayoutControl();

}  // namespace kit
