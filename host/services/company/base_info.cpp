/*
 * Holds the company's values in memory and in a store file, with base_info.txt giving the known
 * fields and their sample texts. Reads go through Text, which looks in the loaded values. Both
 * setters change a copy and pass it to Replace, so a refused field or a failed save leaves the
 * object as it was.
 */
#include "host/services/company/base_info.h"

#include <algorithm>

#include "host/common/printable_text.h"
#include "host/services/catalog/data_line.h"
#include "host/services/catalog/item_definition.h"
#include "host/services/failure.h"
#include "host/services/store/store_file.h"

namespace services {
namespace {

constexpr int kIsIndividual = 1;  // kept in the file beside the fields
constexpr int kCorporateNumber = 1062;

std::vector<BaseInfoField> ReadSampleFields() {
    std::vector<BaseInfoField> fields;
    for (DataLine& line : ReadDataLines(L"base_info.txt")) {
        // The middle part is a single word and cannot contain blanks; the last part may, or may be
        // empty.
        fields.push_back({line.Integer(), line.Word(), line.Rest()});
    }
    return fields;
}

const std::vector<BaseInfoField>& SampleFields() {
    static const std::vector<BaseInfoField> fields = ReadSampleFields();
    return fields;
}

// The pointer leads into the static field list and stays valid for the life of the process.
const BaseInfoField* FindField(int code) {
    const auto found = std::ranges::find(SampleFields(), code, &BaseInfoField::code);
    return found == SampleFields().end() ? nullptr : &*found;
}

Values SampleValues() {
    Values values;
    for (const BaseInfoField& field : SampleFields()) values[field.code] = field.text;
    return values;
}

}  // namespace

BaseInfo::BaseInfo(std::wstring path)
    : path_(std::move(path)), values_(LoadValues(path_, [](int code) {
                                          const BaseInfoField* field = FindField(code);
                                          // path_ is declared before values_ and so is ready for
                                          // this load. The argument of value_or is evaluated even
                                          // when the file loads, so base_info.txt has to be
                                          // readable in either case.
                                          return field ? field->label : std::string();
                                      }).value_or(SampleValues())) {}

// A missing entry reads as an empty text and so counts as a corporation.
bool BaseInfo::IsCorporation() const { return Text(kIsIndividual) != "1"; }

void BaseInfo::SetCorporation(bool corporation) {
    Values values = values_;
    values[kIsIndividual] = corporation ? 0 : 1;
    Replace(std::move(values));
}

std::vector<BaseInfoField> BaseInfo::Fields() const {
    std::vector<BaseInfoField> fields = SampleFields();
    // The sample texts are replaced by the current ones; a field without a stored value becomes
    // empty and does not fall back to its sample.
    for (BaseInfoField& field : fields) field.text = Text(field.code);
    return fields;
}

void BaseInfo::SetFields(const std::vector<BaseInfoField>& fields) {
    // Fields that the caller does not pass keep their values, and the flag for an individual
    // survives as well.
    Values values = values_;
    for (const BaseInfoField& field : fields) {
        const BaseInfoField* known = FindField(field.code);
        if (!known) throw Failure("事業所情報にこのコードはありません: " + std::to_string(field.code));
        // The limit is in bytes and the message in full-width characters: 96 bytes are 48 of them.
        if (field.text.size() > kTextLimit) {
            throw Failure("「" + known->label + "」が長すぎます。全角" + std::to_string(kTextLimit / 2) +
                          "文字以内で入力してください。");
        }
        if (const std::string refusal = PrintRefusal(field.text); !refusal.empty())
            throw Failure("「" + known->label + "」 " + refusal);
        values[field.code] = field.text;
    }
    Replace(std::move(values));
}

std::optional<std::string> BaseInfo::TextToImport(int code) const {
    // Nothing means that there is no import; a known field without a value gives an empty text
    // instead.
    if (!FindField(code) || (code == kCorporateNumber && !IsCorporation())) return std::nullopt;
    return Text(code);
}

std::string BaseInfo::Label(int code) const {
    const BaseInfoField* field = FindField(code);
    return field ? field->label : std::to_string(code);
}

std::string BaseInfo::Text(int code) const {
    const auto found = values_.find(code);
    return found == values_.end() ? std::string() : TextOf(found->second);
}

void BaseInfo::Replace(Values values) {
    // Saving comes first: if it throws, values_ still holds the former values.
    SaveValues(path_, values);
    values_ = std::move(values);
}

}  // namespace services
