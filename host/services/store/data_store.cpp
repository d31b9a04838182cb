#include "host/services/store/data_store.h"

#include <algorithm>
#include <span>

#include "base/bstr.h"
#include "base/guard.h"
#include "base/variant.h"
#include "host/common/host_files.h"
#include "host/services/failure.h"

namespace services {
namespace {

constexpr char kEditsAreKept[] =
    "\n\n入力した内容は、このプログラムを終了するまで残っています。"
    "原因を取り除いてから、届出書をもう一度開いて閉じるか、このプログラムを終了すると保存されます。";

constexpr char kFieldsLeftOut[] = "事業所情報の次の項目は、届出書の欄に合わないため取り込みませんでした。\n";

bool Serves(const FormDefinition& form, const IID& iid) {
    return std::ranges::count(form.storeInterfaces, iid) != 0;
}

// No value is the empty text. Nothing for what is neither a number nor a text of code page 932.
std::optional<Value> FromVariant(const VARIANT& variant) {
    switch (variant.vt) {
        case VT_EMPTY:
        case VT_NULL: return std::string();
        case VT_BOOL: return variant.boolVal ? 1 : 0;
        case VT_BSTR: return ToJapaneseExactly({variant.bstrVal, SysStringLen(variant.bstrVal)});
    }
    Variant number;
    if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&variant), 0, VT_R8))) return std::nullopt;
    return number.dblVal;
}

Variant ToVariant(const std::optional<Value>& value) {
    if (!value) return {};
    return std::visit([](const auto& held) { return Variant(held); }, *value);
}

}  // namespace

HRESULT DataStore::Create(const IID& iid, void** out) {
    const FormDefinition* form = FindForm([&](const FormDefinition& each) { return Serves(each, iid); });
    return form ? MakeCom<DataStore>(*form)->QueryInterface(iid, out) : E_NOINTERFACE;
}

int DataStore::SetAccessMode(AccessMode mode) {
    mode_ = mode;
    return 1;
}

int DataStore::Open() {
    error_ = Attempt([&] {
        values_ = nullptr;
        company_ = CompanyFolder::Required();
        values_ = &company_->LoadForm(form_);
        seenRevision_ = values_->Revision();
    });
    open_ = error_.empty();
    return open_;
}

int DataStore::GetValue(const ItemKey* key, VARIANT* value, StoreItemInfo* info) {
    if (!CanRead(key) || (info && !GetItemInfo(key, info))) return 0;
    return Guard([&] {
        const std::optional<Value> held = values_->Get(key->item);
        // A file of an older release may hold what the item no longer takes, such as a text longer than its
        // box takes at 6 pt. The window shows it, and the add-in names it instead of printing it.
        std::optional<Value> printed = held;
        const std::string refusal =
            mode_ == AccessMode::Print ? Judge(key->item, printed, /*forPage=*/true) : std::string();
        if (!refusal.empty()) {
            error_ = refusal;
            return false;
        }
        return SUCCEEDED(ToVariant(held).CopyTo(value));
    });
}

// The add-in shows the reason of a refusal, which GetErrorText gives.
int DataStore::SetValue(const ItemKey* key, const VARIANT* value) {
    if (!CanWrite(key) || !value) {
        error_ = !open_ || mode_ != AccessMode::Edit ? "この届出書は今、書き込みできません。"
                                                     : "この届出書にない項目には書き込めません。";
        return 0;
    }
    return Guard([&] {
        const auto given = FromVariant(*value);
        const std::string refusal =
            given ? Write(key->item, *given) : "使用できない文字が含まれているか、値の種類が違います。";
        if (!refusal.empty()) error_ = refusal;
        return refusal.empty();
    });
}

int DataStore::GetItemInfo(const ItemKey* key, StoreItemInfo* info) {
    if (!CanRead(key) || !info) return 0;
    return Guard([&] {
        const ItemDefinition& item = *form_.Find(key->item);
        // The add-in asks of a length only whether there is one: that holds a ratio's cell to its digits. A
        // text's cell takes what its kind takes, and a write tells whether the item takes that many bytes.
        *info = {.kind = item.kind, .listId = item.ListId(), .state = ItemState::Editable, .length = 1};
        return 1;
    });
}

int DataStore::ImportBaseInfo(const BaseInfoPairRange* pairs, int overwrite) {
    if (!open_ || mode_ != AccessMode::Edit || !pairs) return 0;
    return Guard([&] {
        // A field that does not suit its item leaves that item alone, and the others are still filled.
        const BaseInfo& baseInfo = company_->BaseInformation();
        std::string refused;
        for (const BaseInfoPair& pair : std::span(pairs->first, pairs->last)) {
            const auto text = baseInfo.TextToImport(pair.baseInfo.item);
            if (!text || !CanWrite(&pair.formItem) || (!overwrite && values_->Get(pair.formItem.item)))
                continue;
            const std::string refusal = Write(pair.formItem.item, *text);
            if (!refusal.empty()) refused += "\n「" + baseInfo.Label(pair.baseInfo.item) + "」 " + refusal;
        }
        // The add-in has no word for a field that was left out, and the form would look complete.
        if (!refused.empty()) {
            MessageBoxA(GetActiveWindow(), (kFieldsLeftOut + refused).c_str(), form_.entry.title.c_str(),
                        MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        }
        return 1;
    });
}

int DataStore::GetChangedItems(ChangedItemList* changed) {
    if (!open_ || !changed) return 0;
    return Guard([&] {
        const std::vector<int> items = values_->ChangedSince(seenRevision_);
        const int count = static_cast<int>(items.size());
        *changed = {.items = count ? new ItemKey[count] : nullptr, .capacity = count, .count = count};
        for (int index = 0; index < count; ++index) changed->items[index].item = items[index];
        seenRevision_ = values_->Revision();
        return 1;
    });
}

int DataStore::Commit() {
    if (!values_) return 0;
    if (!IsModified()) return 1;
    error_ = Attempt([&] { values_->Save(); });
    if (error_.empty()) return 1;
    // The add-in tells the user, with this text.
    Guard([&] { error_ += kEditsAreKept; });
    return 0;
}

int DataStore::IsModified() { return values_ && mode_ == AccessMode::Edit && values_->IsModified(); }

// This store computes no item, so there is none to overwrite.
int DataStore::ApplyContext(const ItemKey*, int /*overwrite*/) { return 0; }

int DataStore::Close() {
    open_ = false;
    return 1;
}

int DataStore::GetErrorText(BSTR* text) {
    if (!text) return 0;
    *text = Guard([&] { return Bstr(error_).Detach(); });
    return !error_.empty();
}

void* DataStore::FindInterface(const IID& iid) {
    return Serves(form_, iid) ? static_cast<ITodokedeDataStore*>(this) : nullptr;
}

bool DataStore::CanRead(const ItemKey* key) const {
    return open_ && key && key->index == 0 && form_.Find(key->item);
}

std::string DataStore::Write(int item, const Value& value) {
    std::optional<Value> taken = value;
    std::string refusal = Judge(item, taken);
    if (refusal.empty()) values_->Set(item, taken);
    return refusal;
}

std::string DataStore::Judge(int item, std::optional<Value>& value, bool forPage) const {
    if (value == Value("")) value.reset();
    if (!value) return {};
    const ItemDefinition& definition = *form_.Find(item);
    value = definition.Convert(*value);
    if (value && forPage) value = definition.CutToDecimals(*value);
    return value && definition.Admits(*value) ? std::string() : definition.Refusal(value);
}

}  // namespace services
