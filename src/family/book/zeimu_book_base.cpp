/*
 * Carries a Book's operations out against one data store, calling virtual hooks where forms
 * differ. A read passes from the store through ApplyItemKind, ApplyItemState and AfterGetValue,
 * and stops at the first that fails. A write goes to the store, then NotifyChangedItems asks the
 * store what changed and tells the collector, and AfterSetValue comes last. A failed open, write
 * or commit leaves its reason in pendingError_ until TakeLastError hands it out.
 */
#include "family/book/zeimu_book_base.h"

#include <memory>
#include <span>

#include "base/bstr.h"
#include "base/guard.h"

namespace {

constexpr int kLongTextBytes = 240;

void MakeNumber(ItemValueInfo& info, int digits, int decimals, int limit) {
    info.valueType = CellValueType::Number;
    info.inputMode = InputMode::Digits;
    info.digits = digits;
    info.decimals = decimals;
    info.formatFlag = 1;
    info.limit = limit;
    info.groupFlag = 1;
}

// Relies on the order of the ItemState values: a state inserted between Editable and Overwritten
// counts as enabled without a change here.
bool IsEnabled(ItemState state) { return state >= ItemState::Editable && state <= ItemState::Overwritten; }

bool IsReadOnly(ItemState state) { return state == ItemState::Disabled || state == ItemState::Computed; }

}  // namespace

int CZeimuBookBase::Open(AccessMode mode, int activate) {
    return Guard([&] {
        // Closing saves the data set held so far; if that save fails, no new store is opened and
        // the reason can still be fetched.
        if (!Close()) return false;
        auto store = CreateDataObject();
        if (!store) return false;
        store->SetAccessMode(mode);
        if (!store->Open()) {
            KeepStoreError(*store);
            return false;
        }
        // The store becomes the Book's own once it has opened, because AfterOpen and the other
        // operations take a non-null store_ to mean an open one.
        store_ = std::move(store);
        if (activate) store_->ActivateSession();
        return AfterOpen();
    });
}

int CZeimuBookBase::Close() {
    if (!store_) return 1;
    store_->Close();
    // The store takes a commit after its close step.
    const int saved = Save();
    // The store is let go even when Save failed, so a second Close answers 1. The reason for the
    // failure outlives it in pendingError_.
    store_.Reset();
    return saved;
}

int CZeimuBookBase::GetValue(int item, int index, VARIANT* value, ItemValueInfo* info) {
    const ItemKey key{item, index};
    StoreItemInfo stored;
    // The test of info comes last on purpose: a caller that passes null still gets its value
    // filled in.
    if (!store_ || !value || !store_->GetValue(&key, value, &stored) || !info) return 0;
    return ApplyItemKind(key, stored, *info) && ApplyItemState(key, stored, *info) &&
           AfterGetValue(key, *value, *info);
}

int CZeimuBookBase::SetValue(int item, int index, const VARIANT* value, INPCommonSettings* collector,
                             int force) {
    if (!store_ || !value) return 0;
    const ItemKey key{item, index};
    // An item whose state cannot be read counts as editable here, which leaves the refusal, and
    // its reason, to the store. IsItemEnabled assumes the opposite.
    if (!force && IsReadOnly(ReadItemState(key).value_or(ItemState::Editable))) return 1;
    if (!store_->SetValue(&key, value)) {
        // The window tells the user why.
        KeepStoreError(*store_);
        return 0;
    }
    // The answer is ignored: with a null collector, or with nothing listed as changed, the write
    // has still succeeded.
    NotifyChangedItems(collector);
    return AfterSetValue(key, *value, collector);
}

int CZeimuBookBase::GetItemInfo(int item, int index, ItemValueInfo* info) {
    const ItemKey key{item, index};
    StoreItemInfo stored;
    if (!store_ || !info || !store_->GetItemInfo(&key, &stored)) return 0;
    return ApplyItemKind(key, stored, *info) && ApplyItemState(key, stored, *info);
}

int CZeimuBookBase::SetContext(int item, int index) {
    if (item) context_ = {item, index};
    return 1;
}

int CZeimuBookBase::ApplyContext(int overwrite, INPCommonSettings* collector) {
    if (!store_ || !overwrite || !collector) return 0;
    // An item of 0 means that no context was chosen; nothing is applied then, but the answer is
    // still 1.
    const ItemKey key = CopyContext(context_);
    if (key.item && store_->ApplyContext(&key, overwrite)) NotifyChangedItems(collector);
    return 1;
}

int CZeimuBookBase::TurnOnCheckItem(int item, int index, INPCommonSettings* collector) {
    const ItemKey key{item, index};
    Variant value;
    StoreItemInfo stored;
    if (!store_ || !collector || !store_->GetValue(&key, &value, &stored)) return 0;
    // A box that is already on answers 0, as does an item of another kind, so 1 means that this
    // call turned it on.
    if (stored.kind != ItemKind::Check || value.ToInt() != 0) return 0;
    const Variant on(1);
    return SetValue(item, index, &on, collector, /*force=*/1);
}

int CZeimuBookBase::IsItemEnabled(const int* item, const int* index) {
    return store_ && item && index && IsEnabled(ReadItemState({*item, *index}).value_or(ItemState::Disabled));
}

int CZeimuBookBase::SelectRecord(int index) {
    // Valid indexes run from 0 to the count less one. With the default CountRecords of 0, every
    // index is refused.
    if (index < 0 || index >= GetRecordCount() || !CanSelectRecord(index)) return 0;
    selectedRecord_ = index;
    return 1;
}

int CZeimuBookBase::NotifyChangedItems(INPCommonSettings* collector) {
    if (!store_ || !collector) return 0;
    ChangedItemList changed;
    const bool listed = store_->GetChangedItems(&changed);
    // Takes ownership before the result is tested, so an array handed out is freed with delete[]
    // on the early return too. The store must therefore allocate it with new[].
    const std::unique_ptr<ItemKey[]> items(changed.items);
    if (!listed || !items || changed.count <= 0) return 0;
    for (const ItemKey& key : std::span(items.get(), changed.count)) NotifyItemChanged(key, *collector);
    return 1;
}

int CZeimuBookBase::Save() {
    if (!store_) return 0;
    // Asked before CanSave, so that closing an unchanged data set succeeds even where writing is
    // not allowed.
    if (!store_->IsModified()) return 1;
    // Whoever saved is told why it failed.
    if (!CanSave()) {
        pendingError_ = {BookError::WriteRefused, {}};
        return 0;
    }
    if (store_->Commit()) return 1;
    KeepStoreError(*store_);
    return 0;
}

int CZeimuBookBase::ImportAndSave(INPCommonSettings* collector) {
    // An exception during the import counts as a failed one, and nothing is saved.
    if (!Guard([&] { return ImportBaseInfo(); })) return 0;
    NotifyChangedItems(collector);
    return Save();
}

int CZeimuBookBase::GetStoreNotice(StoreNotice* notice) {
    if (!store_ || !notice) return 0;
    *notice = {};
    return store_->GetNotice(notice);
}

int CZeimuBookBase::TakeLastError(int* code, BSTR* text) {
    if (!pendingError_) return 0;
    return Guard([&] {
        if (code) *code = static_cast<int>(pendingError_->code);
        if (text) *text = Bstr(pendingError_->text).Detach();
        // Cleared last: if making the text throws, Guard answers 0 and the error is kept for
        // another call.
        pendingError_.reset();
        return 1;
    });
}

void CZeimuBookBase::KeepStoreError(ITodokedeDataStore& store) {
    Bstr text;
    store.GetErrorText(text.Put());
    pendingError_ = {BookError::Store, text.Text()};
}

// Each kind sets just the fields it needs, so info should arrive with its defaults. A Text item
// read into an info last used for an Amount would keep Number and Digits. A kind outside the
// switch answers false, which fails the whole read.
bool CZeimuBookBase::ApplyItemKind(const ItemKey&, const StoreItemInfo& stored, ItemValueInfo& info) {
    switch (stored.kind) {
        case ItemKind::Amount: MakeNumber(info, /*digits=*/12, /*decimals=*/0, /*limit=*/1); return true;
        case ItemKind::Decimal: MakeNumber(info, /*digits=*/3, /*decimals=*/1, stored.length); return true;
        case ItemKind::TwoDigits: MakeNumber(info, /*digits=*/2, /*decimals=*/0, /*limit=*/1); return true;
        case ItemKind::Check: info.inputMode = InputMode::Check; return true;
        // A host fills the length as it likes for a text, and refuses a text that its item does not take.
        case ItemKind::Text: return true;
        case ItemKind::List:
            info.valueType = CellValueType::Text;
            info.listId = stored.listId;
            return true;
        case ItemKind::LongText:
            info.valueType = CellValueType::LongText;
            info.textLimit = kLongTextBytes;
            return true;
    }
    return false;
}

bool CZeimuBookBase::ApplyItemState(const ItemKey&, const StoreItemInfo& stored, ItemValueInfo& info) {
    if (stored.state != ItemState::Disabled && !IsEnabled(stored.state)) return false;
    info.enabled = IsEnabled(stored.state);
    info.readOnly = IsReadOnly(stored.state);
    // An Overwritten item can be edited like an Editable one, yet stays in the group, which marks
    // it as a computed item whose value was replaced.
    info.overwriteGroup = stored.state == ItemState::Computed || stored.state == ItemState::Overwritten;
    return true;
}

void CZeimuBookBase::NotifyItemChanged(const ItemKey& key, INPCommonSettings& collector) {
    collector.AddChange({.item = key.item, .index = key.index});
}

// Needs an open store; both callers test store_ first.
std::optional<ItemState> CZeimuBookBase::ReadItemState(const ItemKey& key) {
    StoreItemInfo stored;
    if (!store_->GetItemInfo(&key, &stored)) return std::nullopt;
    return stored.state;
}
