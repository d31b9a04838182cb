// The company that this process has open: its folder, held against other hosts, and all that is in it.
#pragma once

#include <memory>

#include "base/handles.h"
#include "host/services/company/base_info.h"
#include "host/services/company/personal_number.h"
#include "host/services/store/form_values.h"

namespace services {

// The company is the one data set there is.
inline constexpr int kDataSetId = 1;

class CompanyFolder {
public:
    // Makes it the current company for as long as it is held. Throws a Failure.
    static std::shared_ptr<CompanyFolder> Open(const std::wstring& folder);
    // Without a current company the first answers null and the second throws a Failure.
    static std::shared_ptr<CompanyFolder> Current();
    static std::shared_ptr<CompanyFolder> Required();

    const std::wstring& Path() const { return path_; }
    BaseInfo& BaseInformation() { return baseInfo_; }
    PersonalNumber& MyNumber() { return personalNumber_; }
    // Throws a Failure when the form's file is damaged or cannot be read.
    FormValues& LoadForm(const FormDefinition& form);
    bool HasUnsavedEdits(const FormDefinition& form) const;
    // Throws a Failure when the folder takes no new file.
    void CheckSaving() const;
    // Adds a line of the time and these fields to a log in the folder.
    bool AppendToLog(const wchar_t* fileName, const std::vector<std::string>& fields) const;

private:
    explicit CompanyFolder(std::wstring path);

    std::wstring path_;
    UniqueHandle lock_;
    BaseInfo baseInfo_;
    PersonalNumber personalNumber_;
    std::map<std::string, FormValues> forms_;
};

}  // namespace services
