// A data store in memory, for a form whose store identifier is all zeros. It has only the items put into it.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/bstr.h"
#include "base/com_object.h"
#include "base/variant.h"
#include "suite/data_store.h"

struct StoreOfAnyForm : ITodokedeDataStore {
    static constexpr IID kIid = {};
};

class FakeStore : public ComObject<StoreOfAnyForm> {
public:
    // Reported as changed along with every item that is written.
    static constexpr int kDependentItem = 8401;

    // An item that a test adds without further detail is an editable text.
    struct Item {
        StoreItemInfo info{.kind = ItemKind::Text, .state = ItemState::Editable};
        Variant value;
    };

    int __stdcall SetAccessMode(AccessMode) override { return 1; }
    int __stdcall Open() override { return opens; }
    int __stdcall ActivateSession() override { return 1; }
    // GetItemInfo runs first and fails for an unknown item, so the lookup after it cannot create
    // one by accident.
    int __stdcall GetValue(const ItemKey* key, VARIANT* value, StoreItemInfo* info) override {
        return GetItemInfo(key, info) && SUCCEEDED(items[key->item].value.CopyTo(value));
    }
    int __stdcall SetValue(const ItemKey* key, const VARIANT* value) override {
        // A refused write returns before anything is touched: the value, the changed items and the
        // modified mark all stay.
        if (refusesWrites) return 0;
        // Writing an item that does not exist creates it with the default kind and state.
        items[key->item].value = Variant(*value);
        // Replaces the list instead of adding to it. After writing item 5 and then item 7 it holds
        // 7 and 8401.
        changed = {*key, {kDependentItem}};
        modified = true;
        return 1;
    }
    int __stdcall GetItemInfo(const ItemKey* key, StoreItemInfo* info) override {
        if (!items.contains(key->item)) return 0;
        *info = items[key->item].info;
        return 1;
    }
    int __stdcall ImportBaseInfo(const BaseInfoPairRange* pairs, int) override {
        for (const BaseInfoPair* pair = pairs->first; pair != pairs->last; ++pair) {
            // The value stored is the number of the base information item, not a text looked up by
            // it, so a test can see which source each form item was paired with.
            const Variant code(pair->baseInfo.item);
            SetValue(&pair->formItem, &code);
        }
        return 1;
    }
    int __stdcall GetChangedItems(ChangedItemList* list) override {
        const int count = std::ssize(changed);
        *list = {new ItemKey[count], count, count};
        // The exchange empties the list, so a second call without a write in between reports 0
        // items. The new array belongs to the receiver, as the store keeps no pointer to it.
        std::ranges::copy(std::exchange(changed, {}), list->items);
        return 1;
    }
    int __stdcall Commit() override {
        // Noted even when the commit is set to fail, in which case modified stays set as well.
        steps.push_back("commit");
        if (commits) modified = false;
        return commits;
    }
    int __stdcall IsModified() override { return modified; }
    // Reports only the item itself, without the dependent one, and leaves modified alone.
    int __stdcall ApplyContext(const ItemKey* key, int) override {
        items[key->item].info.state = ItemState::Overwritten;
        changed = {*key};
        return 1;
    }
    int __stdcall GetStatus() override { return 1; }
    int __stdcall GetNotice(StoreNotice*) override { return 0; }
    int __stdcall Close() override {
        steps.push_back("close");
        return 1;
    }
    int __stdcall GetErrorText(BSTR* text) override {
        *text = Bstr("壊れています").Detach();
        return 1;
    }

    std::map<int, Item> items;
    std::vector<ItemKey> changed;
    std::vector<std::string> steps;
    bool opens = true;
    bool commits = true;
    bool refusesWrites = false;
    bool modified = false;
};
