#include "forms/common/form_book.h"

#include "base/guard.h"
#include "family/book/book_values.h"
#include "family/host_services.h"

ComPtr<IZeimuBookBase> CreateTodokedeNBook(const TodokedeFormInfo& form) {
    return CreateComObject<IZeimuBookBase>(kTodokedeAddInClass, CLSCTX_INPROC_SERVER, form.bookIid);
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
