// The record of which forms were opened and printed.
#pragma once

#include "base/com_object.h"
#include "suite/company_services.h"

namespace services {

class UsageLog : public ComObject<IUsageLog> {
public:
    int __stdcall LogScreen(int formCode) override;
    int __stdcall LogPrint(const char* category, const char* code) override;
};

}  // namespace services
