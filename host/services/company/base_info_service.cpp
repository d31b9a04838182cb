#include "host/services/company/base_info_service.h"

#include "base/bstr.h"
#include "base/guard.h"
#include "host/common/monitor.h"
#include "host/services/company/company_folder.h"

namespace services {

int BaseInfoService::GetPersonalNumber(BSTR* number) {
    if (!number) return 0;
    *number = Guard([] { return Bstr(CompanyFolder::Required()->MyNumber().Digits()).Detach(); });
    return *number != nullptr;
}

int BaseInfoService::SetDataSet(int dataSetId) { return dataSetId == kDataSetId; }

int BaseInfoService::WriteNote(int code, const char* label, const char* text) {
    if (!label || !text) return 0;
    return Guard([&] {
        if (!CompanyFolder::Required()->AppendToLog(L"notes.log", {std::to_string(code), label, text}))
            return false;
        Report({"note", label, text});
        return true;
    });
}

}  // namespace services
