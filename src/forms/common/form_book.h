// The Book of a form: its data store, what it imports, and its corporate number.
#pragma once

#include <optional>

#include "base/com_object.h"
#include "family/book/todokede_book_base.h"
#include "forms/common/form_info.h"

// A new, closed Book from the module's own class factory, or null.
ComPtr<IZeimuBookBase> CreateTodokedeNBook(const TodokedeFormInfo& form);

class CShohiZeiTodokedeNBook
    : public ComObject<CTodokedeBookBase, ITodokedePastVerCheckBook, ITodokedeValidateHojinBangoBook> {
public:
    explicit CShohiZeiTodokedeNBook(const TodokedeFormInfo& form) : form_(form) {}

    int __stdcall CheckPastVer(int query) override { return CTodokedeBookBase::CheckPastVer(query); }
    int __stdcall IsStoredEditionOffered() override;
    int __stdcall GetValue(int item, int index, VARIANT* value, ItemValueInfo* info) override;

    HojinBangoResult __stdcall ValidateHojinBango() override;
    int __stdcall ClearHojinBango() override;
    std::string __stdcall GetHojinBango() override;
    int __stdcall CheckDateItems() override;

protected:
    void* FindInterface(const IID& iid) override;
    ComPtr<ITodokedeDataStore> CreateDataObject() override;
    bool RegisterBaseInfoPairs(BaseInfoPairList& pairs) override;

    virtual IID StoreIid() const { return form_.storeIid; }

private:
    // The edition to follow in place of the stored one, when the selector does not offer that, or when the
    // store does not give it and stored is empty.
    std::optional<int> EditionInsteadOf(std::optional<int> stored);

    const TodokedeFormInfo& form_;
    ComPtr<ICodeListSource> codeLists_;
};
