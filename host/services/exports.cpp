// KvServices.dll: the classes that stand for the suite around the add-in.
#include "host/common/com_exports.h"
#include "host/services/company/base_info_service.h"
#include "host/services/company/company_service.h"
#include "host/services/company/locator.h"
#include "host/services/company/tax_data.h"
#include "host/services/company/usage_log.h"
#include "host/services/store/data_store.h"
#include "host/services/ui/change_collector.h"
#include "host/services/ui/progress.h"
#include "host/services/ui/ui_connector.h"

namespace services {
namespace {

// One class id stands for two kinds of object, and the interface asked for decides which is made.
// Whatever is not INPProgress goes to ChangeCollector.
HRESULT ServeCommonService(const IID& iid, void** out) {
    return iid == INPProgress::kIid ? Serve<Progress>(iid, out) : Serve<ChangeCollector>(iid, out);
}

// Each row ties a class id and a name to the function that makes the object. The data store has
// its own Create because the interface asked for picks the form: with no form for it, the answer
// is E_NOINTERFACE.
constexpr ServedClass kClasses[] = {
    {kCompanyClass, "Reference host company", Serve<CompanyService>},
    {kDataStoreClass, "Reference host data store", DataStore::Create},
    {kTaxDataServiceClass, "Reference host tax data", Serve<TaxData>},
    {kDataSetLocatorClass, "Reference host data-set locator", Serve<Locator>},
    {kBaseInfoClass, "Reference host base information", Serve<BaseInfoService>},
    {kUsageLogClass, "Reference host usage log", Serve<UsageLog>},
    {kCommonServicesClass, "Reference host common services", ServeCommonService},
    {kUIConnectorClass, "Reference host UI connector", Serve<UIConnector>},
};

}  // namespace
}  // namespace services

// The span only points at the table, which lives as long as the module is loaded.
std::span<const ServedClass> ServedClasses() { return services::kClasses; }
