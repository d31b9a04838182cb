// Gathers the items that an edit changed, so that the window refreshes each of them once.
#pragma once

#include <vector>

#include "base/com_object.h"
#include "suite/common_services.h"

namespace services {

class ChangeCollector : public ComObject<INPCommonSettings> {
public:
    int __stdcall AddChange(ChangeRecord change) override;
    int __stdcall GetChangeCount() override { return static_cast<int>(changes_.size()); }
    int __stdcall GetChange(int index, ChangeRecord* change) override;
    void __stdcall ClearChanges() override { changes_.clear(); }

private:
    std::vector<ChangeRecord> changes_;
};

}  // namespace services
