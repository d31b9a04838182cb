// The add-in's way to the values of one form. An object opened for printing sees the window's edits, but
// neither writes nor saves.
#pragma once

#include <memory>

#include "base/com_object.h"
#include "host/services/company/company_folder.h"

namespace services {

// The interface has an identifier for each form, and none of its own.
struct IFormStore : ITodokedeDataStore {
    static constexpr IID kIid = {};
};

class DataStore : public ComObject<IFormStore> {
public:
    // The interface identifier says which form is meant.
    static HRESULT Create(const IID& iid, void** out);
    explicit DataStore(const FormDefinition& form) : form_(form) {}

    int __stdcall SetAccessMode(AccessMode mode) override;
    int __stdcall Open() override;
    int __stdcall ActivateSession() override { return open_; }
    int __stdcall GetValue(const ItemKey* key, VARIANT* value, StoreItemInfo* info) override;
    int __stdcall SetValue(const ItemKey* key, const VARIANT* value) override;
    int __stdcall GetItemInfo(const ItemKey* key, StoreItemInfo* info) override;
    int __stdcall ImportBaseInfo(const BaseInfoPairRange* pairs, int overwrite) override;
    int __stdcall GetChangedItems(ChangedItemList* changed) override;
    int __stdcall Commit() override;
    int __stdcall IsModified() override;
    int __stdcall ApplyContext(const ItemKey* key, int overwrite) override;
    // No item has a rule that could raise a notice.
    int __stdcall GetStatus() override { return 1; }
    int __stdcall GetNotice(StoreNotice*) override { return 0; }
    int __stdcall Close() override;
    int __stdcall GetErrorText(BSTR* text) override;

private:
    void* FindInterface(const IID& iid) override;
    bool CanRead(const ItemKey* key) const;
    bool CanWrite(const ItemKey* key) const { return CanRead(key) && mode_ == AccessMode::Edit; }
    // Empty when the value was stored, else why it was not.
    std::string Write(int item, const Value& value);
    // Empty when the item takes the value, which is then in the type of the item's kind; else why not. For a
    // page a number may have more decimals than the item takes: its box cuts them.
    std::string Judge(int item, std::optional<Value>& value, bool forPage = false) const;

    const FormDefinition& form_;
    AccessMode mode_ = AccessMode::Edit;
    std::shared_ptr<CompanyFolder> company_;
    FormValues* values_ = nullptr;  // the company's; kept after Close, for the commit that follows it
    bool open_ = false;
    int seenRevision_ = 0;
    std::string error_;
};

}  // namespace services
