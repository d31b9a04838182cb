// The PrintBook of a form. It opens a Book of its own and gives each item as it is to be printed.
#pragma once

#include <optional>
#include <string>

#include "base/variant.h"
#include "family/book/zeimu_book.h"
#include "forms/common/form_info.h"
#include "print/handler/print_book_base.h"
#include "suite/company_services.h"

// The format of the item's box when the box would show the number otherwise than it is: without its sign,
// cut, rounded or as asterisks. Null when it shows it as it is, or when the item is no number of the page.
// The cells refuse such a number, so that the paper never differs from the screen.
const PrintedNumber* MisprintingFormat(const TodokedeFormInfo& form, int item, double value);

class CShohiZeiTodokedeNPrintBook : public CPrintBookBase {
public:
    explicit CShohiZeiTodokedeNPrintBook(const TodokedeFormInfo& form)
        : CPrintBookBase(form.printBookIid), form_(form) {}

    int __stdcall Open() override;
    int __stdcall GetPrintValue(int item, VARIANT* value) override;

protected:
    // The stored value; nothing when it cannot be read.
    std::optional<Variant> Read(int item);

private:
    bool OpenBook();
    bool OpenReader();
    bool OpenCodeLists();

    std::optional<Variant> StoredValue(int item);
    std::optional<std::string> PseudoText(int item);
    std::string ListText(int list, const Variant& choice);
    std::optional<std::string> BoxText(const NumberBoxes& boxes, int box);
    std::optional<std::string> ReadNumber(NumberSource source);

    const TodokedeFormInfo& form_;
    ComPtr<IZeimuBookBase> book_;
    ComPtr<IBaseInfoReader> reader_;
    ComPtr<ICodeListSource> codeLists_;
};
