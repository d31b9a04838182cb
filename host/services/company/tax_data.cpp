/*
 * Answers the add-in's questions about the tax return from the open company, the version cases and
 * the code lists. One object serves all four interfaces, so OpenDataSet hands out the object
 * itself.
 */
#include "host/services/company/tax_data.h"

#include <utility>

#include "base/guard.h"
#include "host/services/catalog/code_lists.h"
#include "host/services/catalog/version_queries.h"
#include "host/services/company/company_folder.h"
#include "util/date.h"

namespace services {
namespace {

constexpr int kFinalReturn = 0;

// Shared by all TaxData objects in the process.
std::optional<int> taxDataDate;

}  // namespace

void SetTaxDataDate(int serial) { taxDataDate = serial; }

ITaxDataSet* TaxData::OpenDataSet(int dataSetId) {
    return dataSetId == kDataSetId && CompanyFolder::Current() ? this : nullptr;
}

// Yes even for a folder that cannot be written: the add-in would drop the edits without a word, whereas
// the commit tells the user.
int TaxData::CanWrite(int dataSetId, int /*mode*/) { return OpenDataSet(dataSetId) != nullptr; }

int TaxData::GetReturnStatus(int* status) {
    if (!status) return 0;
    *status = kFinalReturn;
    // The return value says that the question was answered; the status itself goes out through the
    // pointer.
    return 1;
}

int TaxData::GetDate() {
    CDate today;
    today.SetToday();
    // Today is worked out at each call, so without a set date the answer moves on at midnight.
    return taxDataDate.value_or(today.Serial());
}

int TaxData::IsCorporation() {
    return Guard([] { return CompanyFolder::Required()->BaseInformation().IsCorporation(); });
}

int TaxData::CheckPastVer(int query) {
    return Guard([&] { return VersionCase(query); });
}

int TaxData::GetEntry(int listId, int index, CodeListEntry* entry) {
    const auto entries = Guard([&] { return CodeList(listId); });
    // With three entries, indexes 0 to 2 pass. The comparison takes the signed index and the
    // unsigned size by value, without converting either.
    if (!entry || index < 0 || std::cmp_greater_equal(index, entries.size())) return 0;
    *entry = {entries[index].text.c_str(), entries[index].code};
    return 1;
}

short TaxData::GetCount(int listId) {
    return Guard([&] { return static_cast<short>(CodeList(listId).size()); });
}

}  // namespace services
