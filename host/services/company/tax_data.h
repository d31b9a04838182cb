// The company's tax return as the add-in asks after it, with the version checker and the code lists. The
// host keeps no return, so it is always a final one under the standard method, without a refund.
#pragma once

#include "base/com_object.h"
#include "suite/company_services.h"

namespace services {

// A serial day, for this process only. Until it is set, the data's date is today.
void SetTaxDataDate(int serial);

class TaxData : public ComObject<ITaxDataService, ITaxDataSet, IPastVersionChecker, ICodeListSource> {
public:
    ITaxDataSet* __stdcall OpenDataSet(int dataSetId) override;
    int __stdcall CanWrite(int dataSetId, int mode) override;

    int __stdcall GetReturnStatus(int* status) override;
    int __stdcall GetDate() override;
    bool __stdcall IsBasicDataUnavailable() override { return false; }
    bool __stdcall IsSimplifiedTaxation() override { return false; }
    int __stdcall IsCorporation() override;
    int __stdcall IsRefundReturn() override { return 0; }

    int __stdcall CheckPastVer(int query) override;

    int __stdcall Initialize() override { return 1; }
    int __stdcall GetEntry(int listId, int index, CodeListEntry* entry) override;
    short __stdcall GetCount(int listId) override;
};

}  // namespace services
