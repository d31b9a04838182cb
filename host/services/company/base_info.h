// Who the company is: a corporation or an individual, and the fields of base_info.txt that forms import.
// What cannot be read or saved is thrown as a Failure, and changes nothing.
#pragma once

#include "host/common/company.h"
#include "host/services/store/value.h"

namespace services {

class BaseInfo {
public:
    // Without a file it is the sample corporation.
    explicit BaseInfo(std::wstring path);

    bool IsCorporation() const;
    void SetCorporation(bool corporation);

    std::vector<BaseInfoField> Fields() const;
    void SetFields(const std::vector<BaseInfoField>& fields);
    // Nothing for an unknown code, and for the corporate number of an individual.
    std::optional<std::string> TextToImport(int code) const;
    // As the base information screen names the field.
    std::string Label(int code) const;

private:
    std::string Text(int code) const;
    void Replace(Values values);

    std::wstring path_;
    Values values_;
};

}  // namespace services
