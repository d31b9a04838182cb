/*
 * Carries the calls of the host's screens and replay steps to the open company and to the form
 * catalog. One object opens the company and owns it through opened_; the other methods find it
 * through CompanyFolder::Required, so they work from whichever object they are called on. Methods
 * that answer a Problem run under Attempt, where an empty text means success, and nearly all the
 * others run under Guard. Without an open company, Required throws, and that wrapper catches it.
 */
#include "host/services/company/company_service.h"

#include "base/guard.h"
#include "host/services/catalog/version_queries.h"
#include "host/services/company/tax_data.h"
#include "host/services/failure.h"

namespace services {

Problem CompanyService::Open(const std::wstring& folder) {
    return Attempt([&] {
        // CompanyFolder::Open refuses while a company is current, so this object's own hold has to
        // go first. That also lets go of the folder's lock when nobody else holds the company, so
        // the same folder can be opened again. When the opening then fails, this object holds no
        // company.
        opened_.reset();
        opened_ = CompanyFolder::Open(folder);
    });
}

std::wstring CompanyService::Folder() {
    return Guard([] { return CompanyFolder::Required()->Path(); });
}

Problem CompanyService::SavingProblem() {
    return Attempt([] { CompanyFolder::Required()->CheckSaving(); });
}

// Needs no open company, since the catalog does not depend on one.
std::vector<FormEntry> CompanyService::Forms() {
    return Guard([] {
        std::vector<FormEntry> entries;
        for (const FormDefinition& form : FormCatalog()) entries.push_back(form.entry);
        return entries;
    });
}

bool CompanyService::IsCorporation() {
    return Guard([] { return CompanyFolder::Required()->BaseInformation().IsCorporation(); });
}

Problem CompanyService::SetCorporation(bool corporation) {
    return Attempt([&] { CompanyFolder::Required()->BaseInformation().SetCorporation(corporation); });
}

std::vector<BaseInfoField> CompanyService::BaseInfo() {
    return Guard([] { return CompanyFolder::Required()->BaseInformation().Fields(); });
}

Problem CompanyService::SetBaseInfo(const std::vector<BaseInfoField>& fields) {
    return Attempt([&] { CompanyFolder::Required()->BaseInformation().SetFields(fields); });
}

bool CompanyService::HasPersonalNumber() {
    return Guard([] { return !CompanyFolder::Required()->MyNumber().Digits().empty(); });
}

// Decrypts the number just to see whether that throws. The answer is empty both for a readable
// number and for none at all; HasPersonalNumber tells those two apart.
Problem CompanyService::PersonalNumberProblem() {
    return Attempt([] { CompanyFolder::Required()->MyNumber().Digits(); });
}

Problem CompanyService::SetPersonalNumber(const std::string& digits) {
    return Attempt([&] { CompanyFolder::Required()->MyNumber().Set(digits); });
}

std::string CompanyService::FormOfItem(int item) {
    return Guard([&] {
        const FormDefinition* form = FindForm([&](const FormDefinition& each) { return each.Find(item); });
        return form ? form->entry.number : std::string();
    });
}

Problem CompanyService::SetItem(int item, const std::string& text) {
    return Attempt([&] {
        const FormDefinition* form = FindForm([&](const FormDefinition& each) { return each.Find(item); });
        if (!form) throw Failure("この項目はありません: " + std::to_string(item));
        // Stays without a value when the text is empty, so that Set is given "no value" and not an
        // empty text.
        std::optional<Value> value;
        if (!text.empty()) {
            // Find cannot answer null here, because this form was picked by the same Find for the
            // same item.
            value = form->Find(item)->Convert(text);
            if (!value) throw Failure("項目の種類に合わない値です: " + std::to_string(item));
        }
        // A reference to the values that the folder keeps for this form, the same object that a
        // DataStore opened on the form works with.
        FormValues& values = CompanyFolder::Required()->LoadForm(*form);
        values.Set(item, value);
        values.Save();
    });
}

std::vector<ItemText> CompanyService::Items(const std::string& formNumber) {
    return Guard([&] {
        std::vector<ItemText> items;
        const auto* form =
            FindForm([&](const FormDefinition& each) { return each.entry.number == formNumber; });
        // Checked before the company is asked for, so an unknown form number gives an empty list
        // even when nothing is open.
        if (!form) return items;
        const FormValues& values = CompanyFolder::Required()->LoadForm(*form);
        for (const auto& [item, definition] : form->items) {
            // An item without a value is left out, so the list may be shorter than the form's
            // items.
            if (const auto value = values.Get(item)) items.push_back({item, TextOf(*value)});
        }
        return items;
    });
}

std::vector<FormEntry> CompanyService::UnsavedForms() {
    return Guard([] {
        // Held in a local for the whole loop, so the company cannot close between two forms.
        const auto company = CompanyFolder::Required();
        std::vector<FormEntry> unsaved;
        for (const FormDefinition& form : FormCatalog()) {
            if (company->HasUnsavedEdits(form)) unsaved.push_back(form.entry);
        }
        return unsaved;
    });
}

void CompanyService::SaveForms() {
    Guard([] {
        const auto company = CompanyFolder::Required();
        for (const FormDefinition& form : FormCatalog()) {
            // One form that cannot be written does not keep the others from being written.
            if (company->HasUnsavedEdits(form)) Attempt([&] { company->LoadForm(form).Save(); });
        }
    });
}

void CompanyService::SetVersionCase(int query, int versionCase) {
    // The qualified name is needed: inside the class the plain one finds this method, which would
    // call itself without end.
    Guard([&] { services::SetVersionCase(query, versionCase); });
}

void CompanyService::SetTaxDataDate(int serial) { services::SetTaxDataDate(serial); }

}  // namespace services
