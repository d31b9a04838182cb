// Tells the add-in which data set is the current one: the open company, if there is one.
#pragma once

#include "base/com_object.h"
#include "host/services/company/company_folder.h"
#include "suite/company_services.h"

namespace services {

class Locator : public ComObject<DataSetLocator, ICurrentDataSet> {
public:
    int __stdcall GetCurrent(ICurrentDataSet** current) override {
        return SUCCEEDED(ComPtr<ICurrentDataSet>(GetId() ? this : nullptr).CopyTo(current));
    }
    int __stdcall GetId() override { return CompanyFolder::Current() ? kDataSetId : 0; }
};

}  // namespace services
