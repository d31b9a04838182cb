// From the class in a dialog resource to its control.
#pragma once

#include "host/kit/controls/standard_control.h"

namespace kit {

struct NewControl {
    ComPtr<IHostedControl> hosted;        // null for a class that nobody serves
    StandardControl* standard = nullptr;  // the same object, when it stands on a Windows control
};

NewControl MakeControl(const std::string& className);

}  // namespace kit
