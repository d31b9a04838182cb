// The company as the host's own screens and replay steps reach it.
#pragma once

#include "base/com_object.h"
#include "host/services/company/company_folder.h"

namespace services {

// Several of these objects may exist at once. The one whose Open succeeded keeps the company
// current for them all, and the rest reach it through CompanyFolder.
class CompanyService : public ComObject<ICompany> {
public:
    // Closes what this object had open before it tries the new folder, so a failure does not bring
    // the former company back.
    Problem Open(const std::wstring& folder) override;
    std::wstring Folder() override;
    Problem SavingProblem() override;
    std::vector<FormEntry> Forms() override;
    bool IsCorporation() override;
    Problem SetCorporation(bool corporation) override;
    std::vector<BaseInfoField> BaseInfo() override;
    Problem SetBaseInfo(const std::vector<BaseInfoField>& fields) override;
    bool HasPersonalNumber() override;
    Problem PersonalNumberProblem() override;
    Problem SetPersonalNumber(const std::string& digits) override;
    std::string FormOfItem(int item) override;
    Problem SetItem(int item, const std::string& text) override;
    std::vector<ItemText> Items(const std::string& formNumber) override;
    std::vector<FormEntry> UnsavedForms() override;
    void SaveForms() override;
    void SetVersionCase(int query, int versionCase) override;
    void SetTaxDataDate(int serial) override;

private:
    // Shared with any data store that has loaded a form: the folder stays locked until the last
    // holder lets go.
    std::shared_ptr<CompanyFolder> opened_;  // null in an object that only asks
};

}  // namespace services
