// The print job of the tax-form family, which records each completed printout.
#pragma once

#include "print/job/print_base.h"

class CKorvashPrint : public PrintBase {
public:
    CKorvashPrint(HWND owner, INPFAddInHost* host, PrintInfoManager& manager)
        : PrintBase(owner, host, manager) {}

    // True when the pages were printed, whether or not the log took the record; the user is told of a
    // refusal as UsageRecord says. A print code of 0 writes no record.
    bool PrintAndLogUsage(int printCode);
    // How the usage record names the paper of the current format; 0 when it has no code for it.
    int GetPaperCode() const;

protected:
    std::string GetRFDFolder() override;
};
