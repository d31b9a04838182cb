// Hears when a print or preview run begins and ends, so that the engine keeps its fonts no longer.
#pragma once

#include "base/com_object.h"
#include "host/engine/output/gdi_painter.h"
#include "suite/print_engine.h"

namespace engine {

class PrintSession : public ComObject<IPrintSession> {
public:
    HRESULT __stdcall Notify(int ended) override {
        if (ended) ReleaseFonts();
        return S_OK;
    }
};

}  // namespace engine
