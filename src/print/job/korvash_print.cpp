#include "print/job/korvash_print.h"

#include "family/host_services.h"
#include "print/settings/print_info_manager.h"
#include "util/text/format.h"

namespace {

struct PaperCode {
    std::string_view paperText;
    int code;
};

constexpr PaperCode kPaperCodes[] = {{"A4/縦", 1}, {"A4/縦/カラー", 2}, {"A4/縦/OCR", 4}};

}  // namespace

bool CKorvashPrint::PrintAndLogUsage(int printCode) {
    if (!ExecutePrint()) return false;
    const int paperCode = GetPaperCode();
    if (printCode <= 0 || paperCode == 0) return true;
    if (const auto log = CreateUsageLog()) {
        log->LogPrint("Print", Format("%03d%02d", printCode, paperCode).c_str());
    }
    return true;
}

int CKorvashPrint::GetPaperCode() const {
    const int format = Manager().FindCurrentFormat();
    if (format < 0) return 0;
    for (const auto& [paperText, code] : kPaperCodes) {
        if (paperText == Manager().Formats()[format].paperText) return code;
    }
    return 0;
}

std::string CKorvashPrint::GetRFDFolder() { return GetRFDSearchPath(); }
