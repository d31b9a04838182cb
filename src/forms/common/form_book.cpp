#include "forms/common/form_book.h"

#include "base/guard.h"
#include "family/book/book_values.h"
#include "family/host_services.h"
#include "forms/common/form_tables.h"

ComPtr<IZeimuBookBase> CreateTodokedeNBook(const TodokedeFormInfo& form) {
    return CreateComObject<IZeimuBookBase>(kTodokedeAddInClass, CLSCTX_INPROC_SERVER, form.bookIid);
}

// A store may hold an edition that the selector cannot show, such as one of another version case, and may
// refuse a Book opened for printing what it would not take now. Were either given as it is, the selector,
// the body and the page would each take another edition for it.
int CShohiZeiTodokedeNBook::GetValue(int item, int index, VARIANT* value, ItemValueInfo* info) {
    return Guard([&] {
        const int read = CTodokedeBookBase::GetValue(item, index, value, info);
        if (form_.selector.item == 0 || item != form_.selector.item || !value || !info) return read;
        const auto followed = EditionInsteadOf(read ? std::optional(Variant(*value).ToInt()) : std::nullopt);
        if (!followed) return read;
        return static_cast<int>((read || GetItemInfo(item, index, info)) &&
                                SUCCEEDED(Variant(*followed).CopyTo(value)));
    });
}

int CShohiZeiTodokedeNBook::IsStoredEditionOffered() {
    return Guard([&] {
        const ItemKey key{form_.selector.item};
        Variant stored;
        StoreItemInfo info;
        const bool read = Store() && Store()->GetValue(&key, &stored, &info);
        return !EditionInsteadOf(read ? std::optional(stored.ToInt()) : std::nullopt);
    });
}

std::optional<int> CShohiZeiTodokedeNBook::EditionInsteadOf(std::optional<int> stored) {
    // Without a version case the selector is hidden, and the stored edition is the one there is.
    const int versionCase = CheckPastVer(form_.selector.versionQuery);
    const int listId = versionCase != 0 ? EditionListOf(form_, versionCase) : 0;
    if (listId == 0) return std::nullopt;
    if (!codeLists_) codeLists_ = CreateComObject<ICodeListSource>(kTaxDataServiceClass);
    if (!codeLists_) return std::nullopt;
    std::optional<int> newest;
    const int count = codeLists_->GetCount(listId);
    for (int index = 0; index < count; ++index) {
        CodeListEntry entry;
        if (!codeLists_->GetEntry(listId, index, &entry)) continue;
        if (stored == entry.code) return std::nullopt;
        // The lists run from the oldest edition to the newest.
        newest = entry.code;
    }
    return newest;
}

HojinBangoResult CShohiZeiTodokedeNBook::ValidateHojinBango() {
    const int edition = ReadBookItem(*this, form_.selector.item).value_or(Variant()).ToInt();
    if (!form_.numberCheck.validated.Holds(edition)) return HojinBangoResult::Empty;
    return CheckHojinBango(GetHojinBango());
}

int CShohiZeiTodokedeNBook::ClearHojinBango() {
    return Guard([&] {
        const Variant empty("");
        return SetValue(form_.numberCheck.item, /*index=*/0, &empty, /*collector=*/nullptr, /*force=*/1);
    });
}

std::string CShohiZeiTodokedeNBook::GetHojinBango() {
    return ReadBookItem(*this, form_.numberCheck.item).value_or(Variant()).ToText();
}

int CShohiZeiTodokedeNBook::CheckDateItems() {
    const int year = form_.numberCheck.closingDateItem;
    return year != 0 && IsValidHeiseiDate(ReadDatePart(*this, year), ReadDatePart(*this, year + 1),
                                          ReadDatePart(*this, year + 2));
}

void* CShohiZeiTodokedeNBook::FindInterface(const IID& iid) {
    if (iid == form_.bookIid) return static_cast<IZeimuBookBase*>(this);
    const bool offered = (iid == ITodokedePastVerCheckBook::kIid && form_.selector.item != 0) ||
                         (iid == ITodokedeValidateHojinBangoBook::kIid && form_.numberCheck.item != 0);
    return offered ? CountedObject::FindInterface(iid) : nullptr;
}

ComPtr<ITodokedeDataStore> CShohiZeiTodokedeNBook::CreateDataObject() {
    return CreateComObject<ITodokedeDataStore>(kDataStoreClass, CLSCTX_INPROC_SERVER, StoreIid());
}

bool CShohiZeiTodokedeNBook::RegisterBaseInfoPairs(BaseInfoPairList& pairs) {
    for (auto [item, codes] : form_.imports) {
        for (const int code : codes) pairs.Add(item++, code);
    }
    return true;
}
