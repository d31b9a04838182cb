/*
 * Answers the add-in's calls by way of the company folder that is open in this process. No Failure
 * leaves these methods: Attempt turns it into a text, Guard into a return value.
 */
#include "host/services/company/base_info_service.h"

#include "base/bstr.h"
#include "base/guard.h"
#include "host/common/monitor.h"
#include "host/services/company/company_folder.h"
#include "host/services/failure.h"

namespace services {

int BaseInfoService::GetPersonalNumber(BSTR* number) {
    if (!number) return 0;
    std::string digits;
    const std::string problem = Attempt([&] { digits = CompanyFolder::Required()->MyNumber().Digits(); });
    // A number that cannot be read answers why, for the add-in to show where the number is needed.
    *number = Guard([&] { return Bstr(problem.empty() ? digits : problem).Detach(); });
    // Wiped only after the BSTR has been made from them, so that this copy of the plain digits
    // does not outlive the call.
    SecureZeroMemory(digits.data(), digits.size());
    // A 0 with a text means that the text is the reason. Having no number registered is no
    // failure: Digits then answers an empty text without throwing.
    return problem.empty() && *number != nullptr;
}

int BaseInfoService::SetDataSet(int dataSetId) { return dataSetId == kDataSetId; }

int BaseInfoService::WriteNote(int code, const char* label, const char* text) {
    if (!label || !text) return 0;
    return Guard([&] {
        // The log comes first, so a note is reported only once its line is in the file.
        if (!CompanyFolder::Required()->AppendToLog(L"notes.log", {std::to_string(code), label, text}))
            return false;
        Report({"note", label, text});
        return true;
    });
}

}  // namespace services
