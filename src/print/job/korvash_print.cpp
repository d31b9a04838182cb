#include "print/job/korvash_print.h"

#include "base/module.h"
#include "family/host_services.h"
#include "family/message_strings.h"
#include "print/print_texts.h"
#include "print/settings/print_info_manager.h"
#include "util/system/message_box.h"
#include "util/system/resource_module.h"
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
    if (LogPrintUsage(Format("%03d%02d", printCode, paperCode)) == UsageRecord::Refused) {
        ShowMessageBox(MessageKind::Warning, kPrintCaption,
                       LoadModuleString(ModuleInstance(), MessageString::UsageRecordNotWritten));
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
