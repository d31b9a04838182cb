/*
 * Answers the forms' questions by creating a COM object for the call and asking it; the only thing
 * remembered between calls is the data set whose usage log last refused a record. Questions about
 * the return go through OpenTaxDataSet, which turns kCurrentDataSet into the id that the locator
 * reports. Usage records pass through Logged, which tells a first refusal from its repeats. Paths
 * come from the product's registry key, with the executable's folder as the fallback.
 */
#include "family/host_services.h"

#include <iterator>

#include "util/era_date.h"
#include "util/files/locations.h"
#include "util/files/path.h"
#include "util/system/product_info.h"
#include "util/system/reg_key.h"

namespace {

// The data set whose usage log last refused a record, while it has taken none since.
std::optional<int> refusingDataSet;

// Only one id is kept, so refusals in data sets 7, 7, 8, 7 give Refused, RefusedAgain, Refused,
// Refused. The optional keeps "no refusal yet" apart from id 0, so a first refusal without a
// current data set is still reported.
UsageRecord Logged(bool taken) {
    if (taken) {
        refusingDataSet.reset();
        return UsageRecord::Written;
    }
    const int dataSetId = CurrentDataSetId();
    if (refusingDataSet == dataSetId) return UsageRecord::RefusedAgain;
    refusingDataSet = dataSetId;
    return UsageRecord::Refused;
}

template <class Question>
int AskDataSet(int dataSetId, Question question) {
    // The answer passes through int, so a data set that cannot be opened gives 0, which the bool
    // callers turn into false.
    const auto dataSet = OpenTaxDataSet(dataSetId);
    return dataSet ? (*dataSet.*question)() : 0;
}

}  // namespace

int CurrentDataSetId() {
    ComPtr<ICurrentDataSet> current;
    const auto locator = CreateComObject<DataSetLocator>(kDataSetLocatorClass, CLSCTX_ALL);
    if (locator) locator->GetCurrent(current.Put());
    return current ? current->GetId() : 0;
}

bool CanWriteCurrentDataSet() {
    constexpr int kWriteMode = 1;
    const int dataSetId = CurrentDataSetId();
    if (!dataSetId) return false;
    const auto service = CreateComObject<ITaxDataService>(kTaxDataServiceClass);
    return service && service->CanWrite(dataSetId, kWriteMode);
}

ComPtr<ITaxDataSet> OpenTaxDataSet(int dataSetId) {
    // The id is settled before the service is created; when there is no current data set either,
    // it is still 0 and nothing is opened.
    if (dataSetId == kCurrentDataSet) dataSetId = CurrentDataSetId();
    if (!dataSetId) return nullptr;
    const auto service = CreateComObject<ITaxDataService>(kTaxDataServiceClass, CLSCTX_ALL);
    return ComPtr<ITaxDataSet>(service ? service->OpenDataSet(dataSetId) : nullptr);
}

std::optional<std::string> GetReturnStatusText() {
    constexpr const char* kTexts[] = {"確定", "修正確定", "中間", "修正中間"};
    const auto dataSet = OpenTaxDataSet();
    int status = 0;
    if (!dataSet || !dataSet->GetReturnStatus(&status)) return std::nullopt;
    // Status 3 gives the last text; 4 or -1 gives an empty string, which is still a value and so
    // differs from a failed read.
    return status >= 0 && status < std::ssize(kTexts) ? kTexts[status] : "";
}

int GetTaxDataDate(int dataSetId) { return AskDataSet(dataSetId, &ITaxDataSet::GetDate); }

bool IsBasicDataUnavailable(int dataSetId) {
    return AskDataSet(dataSetId, &ITaxDataSet::IsBasicDataUnavailable);
}

bool IsSimplifiedTaxation(int dataSetId) { return AskDataSet(dataSetId, &ITaxDataSet::IsSimplifiedTaxation); }

bool IsCorporation(int dataSetId) { return AskDataSet(dataSetId, &ITaxDataSet::IsCorporation); }

bool IsIndividual(int dataSetId) { return !IsCorporation(dataSetId); }

bool IsRefundReturn(int dataSetId) { return AskDataSet(dataSetId, &ITaxDataSet::IsRefundReturn); }

ComPtr<IBaseInfoReader> CreateBaseInfoReader() { return CreateComObject<IBaseInfoReader>(kBaseInfoClass); }

ComPtr<IBaseInfoNoteWriter> CreateBaseInfoNoteWriter() {
    return CreateComObject<IBaseInfoNoteWriter>(kBaseInfoClass);
}

ComPtr<IUsageLog> CreateUsageLog() { return CreateComObject<IUsageLog>(kUsageLogClass); }

UsageRecord LogScreenUsage(int formCode) {
    const auto log = CreateUsageLog();
    // A missing log counts as a record taken, so it also ends a run of refusals.
    return Logged(!log || log->LogScreen(formCode));
}

UsageRecord LogPrintUsage(const std::string& code) {
    const auto log = CreateUsageLog();
    return Logged(!log || log->LogPrint("Print", code.c_str()));
}

std::string GetExeFolder() { return ISplitPath(GetModulePath(/*module=*/nullptr)).Folder(); }

std::string ReadProductSetting(const char* name) {
    auto key = OpenCompanyMachineKey(CProductInfo().GetRegistrySubPath());
    const auto value = key ? key->QueryString(name) : std::nullopt;
    // A setting that exists but is empty is returned empty; only a missing key or value gives the
    // executable's folder.
    return value ? *value : GetExeFolder();
}

std::string GetRFDSearchPath() { return ReadProductSetting("RFDSearchPath"); }

std::string GetTPLSearchPath() { return ReadProductSetting("TPLSearchPath"); }

std::string GetCommonResourcePath() {
    const std::string setting = ReadProductSetting("ResModuleFileName");
    // ReadProductSetting passes an empty setting on, so it is replaced here. Of the setting only
    // the drive and the directory are used; its own file name is dropped.
    const ISplitPath parts(setting.empty() ? GetExeFolder() : setting);
    return MakePath(parts.drive, parts.directory, "KvCommonRes.dll");
}

bool IsOnOrAfter2012(int serialDay) { return serialDay >= CDate(2012, 1, 1).Serial(); }

bool IsValidHeiseiDate(int year, int month, int day) {
    constexpr int kLastTwoDigitYear = 99;
    if (year < 1 || year > kLastTwoDigitYear) return false;
    // The date is converted and brought back, and it is valid only if year, month and day all
    // return unchanged.
    const EraDate back = EraDate::FromDate(EraDate{year, month, day, Era::Heisei}.ToDate());
    return back.year == year && back.month == month && back.day == day;
}
