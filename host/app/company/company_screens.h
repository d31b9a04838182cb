// The two screens on which the user keeps what the suite knows of the company. Each answers whether
// something was changed.
#pragma once

#include "host/common/company.h"

namespace app {

// Corporation or individual, and the fields of the base information. A field's control has its code as id.
bool ShowBaseInfoScreen(HWND owner, ICompany& company);

// Registers or removes the personal number. It never shows the number.
bool ShowPersonalNumberScreen(HWND owner, ICompany& company);

}  // namespace app
