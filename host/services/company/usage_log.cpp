#include "host/services/company/usage_log.h"

#include "base/guard.h"
#include "host/common/monitor.h"
#include "host/services/company/company_folder.h"

namespace services {
namespace {

bool Record(const std::string& use, const std::string& code) {
    Report({"usage", use, code});
    return CompanyFolder::Required()->AppendToLog(L"usage.log", {use, code});
}

}  // namespace

int UsageLog::LogScreen(int formCode) {
    return Guard([&] { return Record("screen", std::to_string(formCode)); });
}

int UsageLog::LogPrint(const char* /*category*/, const char* code) {
    return code && Guard([&] { return Record("print", code); });
}

}  // namespace services
