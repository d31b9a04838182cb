#include "host/services/company/usage_log.h"

#include "base/guard.h"
#include "host/common/monitor.h"
#include "host/services/company/company_folder.h"

namespace services {
namespace {

// The add-in tells the user of a record that could not be written.
bool Record(const std::string& use, const std::string& code) {
    if (!CompanyFolder::Required()->AppendToLog(L"usage.log", {use, code})) return false;
    Report({"usage", use, code});
    return true;
}

}  // namespace

int UsageLog::LogScreen(int formCode) {
    return Guard([&] { return Record("screen", std::to_string(formCode)); });
}

int UsageLog::LogPrint(const char* /*category*/, const char* code) {
    return code && Guard([&] { return Record("print", code); });
}

}  // namespace services
