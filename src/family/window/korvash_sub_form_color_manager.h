// The colours of the input and label cells of a form body.
#pragma once

#include "uikit/colors/sub_form_color_manager.h"

class CKorvashSubFormColorManager : public NCSubFormColorManager {
public:
    using NCSubFormColorManager::NCSubFormColorManager;
    bool SetupColors() override;
};
