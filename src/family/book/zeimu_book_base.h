// What every Book does with its data store: the rules for reading and writing an item, telling the
// collector of changes, and saving.
#pragma once

#include <optional>
#include <string>

#include "base/com_ptr.h"
#include "family/book/zeimu_book.h"

// The public operations fix the order of steps, and a form changes the outcome by overriding the
// protected hooks. Just CreateDataObject must be supplied, but the default CanSave refuses, so a
// form that saves modified data has to override that as well.
class CZeimuBookBase : public IZeimuBookBase {
public:
    // Does not close the Book: by now the overrides of derived classes are gone, and the CanSave
    // found here would refuse the save. A derived class calls Close in its own destructor.
    virtual ~CZeimuBookBase() = default;

    int __stdcall Open(AccessMode mode, int activate) override;
    int __stdcall Close() override;
    int __stdcall GetValue(int item, int index, VARIANT* value, ItemValueInfo* info) override;
    int __stdcall SetValue(int item, int index, const VARIANT* value, INPCommonSettings* collector,
                           int force) override;
    int __stdcall GetItemInfo(int item, int index, ItemValueInfo* info) override;
    int __stdcall SetContext(int item, int index) override;
    int __stdcall ApplyContext(int overwrite, INPCommonSettings* collector) override;
    int __stdcall TurnOnCheckItem(int item, int index, INPCommonSettings* collector) override;
    int __stdcall IsItemEnabled(const int* item, const int* index) override;
    int __stdcall GetRecordCount() override { return CountRecords(); }
    int __stdcall SelectRecord(int index) override;
    int __stdcall NotifyChangedItems(INPCommonSettings* collector) override;
    int __stdcall Save() override;
    int __stdcall ImportAndSave(INPCommonSettings* collector) override;
    int __stdcall GetStoreStatus() override { return store_ ? store_->GetStatus() : 0; }
    int __stdcall IsModified() override { return store_ ? store_->IsModified() : 0; }
    int __stdcall GetStoreNotice(StoreNotice* notice) override;
    int __stdcall TakeLastError(int* code, BSTR* text) override;

protected:
    // Null when the store cannot be made.
    virtual ComPtr<ITodokedeDataStore> CreateDataObject() = 0;
    virtual bool AfterOpen() { return true; }
    // May still alter the value and its attributes in place; false makes GetValue answer 0.
    virtual bool AfterGetValue(const ItemKey&, VARIANT&, ItemValueInfo&) { return true; }
    // Runs when the store has taken the value and the changes have been announced, so false fails
    // SetValue without undoing the write. The collector may be null.
    virtual bool AfterSetValue(const ItemKey&, const VARIANT&, INPCommonSettings* /*collector*/) {
        return true;
    }
    virtual int CountRecords() { return 0; }
    virtual bool CanSelectRecord(int /*index*/) { return true; }
    virtual bool CanSave() { return false; }
    virtual bool ImportBaseInfo() { return true; }
    // Called at the moment of ApplyContext, so a form can redirect the remembered item; returning
    // item 0 applies nothing.
    virtual ItemKey CopyContext(const ItemKey& context) { return context; }
    virtual void KeepStoreError(ITodokedeDataStore& store);
    // Both fail for a kind or state that we do not know.
    virtual bool ApplyItemKind(const ItemKey& key, const StoreItemInfo& stored, ItemValueInfo& info);
    virtual bool ApplyItemState(const ItemKey& key, const StoreItemInfo& stored, ItemValueInfo& info);
    virtual void NotifyItemChanged(const ItemKey& key, INPCommonSettings& collector);

    // Null while the Book is closed.
    ITodokedeDataStore* Store() const { return store_.Get(); }
    // Stays 0 until SelectRecord accepts an index; Open and Close do not reset it.
    int SelectedRecord() const { return selectedRecord_; }

private:
    std::optional<ItemState> ReadItemState(const ItemKey& key);

    struct PendingError {
        BookError code;
        std::string text;
    };
    // Holds one error: a newer failure replaces an older one that nobody fetched.
    std::optional<PendingError> pendingError_;
    ComPtr<ITodokedeDataStore> store_;
    ItemKey context_;
    int selectedRecord_ = 0;
};
