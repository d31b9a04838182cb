// The host's store of form values: one class, with one interface identifier for each form. Operations
// that answer an int answer non-zero for success or yes.
#pragma once

#include "base/guid.h"

inline constexpr CLSID kDataStoreClass = Guid("{0FBC1756-B720-4E59-969D-E04DB83FF7AC}");

struct ItemKey {
    int item = 0;
    int index = 0;
};

enum class ItemKind : int {
    Amount = 0,
    Decimal = 1,
    Check = 2,
    Text = 3,
    TwoDigits = 4,
    List = 5,
    LongText = 6
};

// The last two belong to computed items, which the user can overwrite.
enum class ItemState : int { Disabled = 0, Editable = 1, Computed = 2, Overwritten = 3 };

enum class AccessMode : int { Print = 0, Edit = 1 };

struct StoreItemInfo {
    ItemKind kind = {};
    int listId = 0;
    ItemState state = {};
    int length = 0;
    int reserved[2] = {};
};
static_assert(sizeof(StoreItemInfo) == 24);

struct BaseInfoPair {
    ItemKey formItem;
    ItemKey baseInfo;
};
static_assert(sizeof(BaseInfoPair) == 16);

// A list of pairs as the store reads it.
struct BaseInfoPairRange {
    const BaseInfoPair* first;
    const BaseInfoPair* last;  // one past the last pair
    const BaseInfoPair* reservedEnd;
};

// The store makes the array with new[]; the caller frees it with delete[].
struct ChangedItemList {
    ItemKey* items = nullptr;
    int capacity = 0;
    int count = 0;
};
static_assert(sizeof(ChangedItemList) == 12);

struct StoreNotice {
    int item = 0;
    int reserved = 0;
    int message = 0;
};

// Amounts and date parts are VT_R8, list choices and checks VT_I4, texts VT_BSTR; a value never set is
// VT_EMPTY. Open store objects of one form share its values, committed or not.
struct ITodokedeDataStore : IUnknown {
    virtual int __stdcall SetAccessMode(AccessMode mode) = 0;
    virtual int __stdcall Open() = 0;
    virtual int __stdcall ActivateSession() = 0;
    virtual int __stdcall GetValue(const ItemKey* key, VARIANT* value, StoreItemInfo* info) = 0;
    virtual int __stdcall SetValue(const ItemKey* key, const VARIANT* value) = 0;
    virtual int __stdcall GetItemInfo(const ItemKey* key, StoreItemInfo* info) = 0;
    virtual int __stdcall ImportBaseInfo(const BaseInfoPairRange* pairs, int overwrite) = 0;
    // The items that changed since this object was last asked.
    virtual int __stdcall GetChangedItems(ChangedItemList* changed) = 0;
    // Also taken after Close.
    virtual int __stdcall Commit() = 0;
    virtual int __stdcall IsModified() = 0;
    // Lets the user overwrite a computed item.
    virtual int __stdcall ApplyContext(const ItemKey* key, int overwrite) = 0;
    // 0 while a notice is pending.
    virtual int __stdcall GetStatus() = 0;
    virtual int __stdcall GetNotice(StoreNotice* notice) = 0;
    virtual int __stdcall Close() = 0;
    // Why Open or Commit failed, in words for the user.
    virtual int __stdcall GetErrorText(BSTR* text) = 0;
};
