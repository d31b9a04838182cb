// The colours of the grids and bodies that show detail rows.
#pragma once

#include "uikit/colors/sub_form_color_manager.h"

class CDetailSubFormColorManager : public CSubFormColorManagerBase {
public:
    // onFill: the control stands on the window's fill colour, not on the system's button face.
    CDetailSubFormColorManager(NCWindowBase& owner, const char* tableName, bool onFill)
        : CSubFormColorManagerBase(owner, tableName), onFill_(onFill) {}

    bool SetupColors() override;

private:
    bool onFill_;
};
