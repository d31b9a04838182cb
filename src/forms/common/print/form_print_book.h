// The PrintBook of a form. It opens a Book of its own and gives each item as it is to be printed.
#pragma once

#include <optional>
#include <string>

#include "base/variant.h"
#include "family/book/zeimu_book.h"
#include "forms/common/form_info.h"
#include "print/handler/print_book_base.h"
#include "suite/company_services.h"

// How close to the number a box must come to show it.
enum class Exactness {
    // Every digit, as the cells ask of what is typed, so that the paper never differs from the screen.
    Whole,
    // Cut toward zero to the box's decimals, as the page cuts a value that the application computed.
    ToItsDecimals,
};

// The format of the item's box when the box would not show the number: without its sign, cut to fewer
// integer digits, as asterisks, or, for the whole number, cut. Null when it shows it, or when the item is
// no number of the page.
const PrintedNumber* MisprintingFormat(const TodokedeFormInfo& form, int item, double value,
                                       Exactness exactness);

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
