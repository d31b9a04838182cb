#include "forms/common/print/unprintable_values.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/bstr.h"
#include "forms/common/form_book.h"
#include "forms/common/form_tables.h"
#include "forms/common/print/form_print_book.h"

namespace {

// A value that is empty, or that a cell of its kind could have given. The text is the value's.
bool IsOfItsKind(const Variant& value, const std::string& text, const ItemValueInfo& info) {
    if (value.vt == VT_EMPTY || value.vt == VT_NULL || text.empty()) return true;
    const bool number = info.valueType == CellValueType::Number || info.inputMode == InputMode::Check;
    const bool choice = info.valueType == CellValueType::Text && info.listId != 0;
    if (!number && !choice) return std::ssize(text) <= info.textLimit;
    Variant converted;
    return SUCCEEDED(
        VariantChangeType(&converted, const_cast<Variant*>(&value), /*wFlags=*/0, number ? VT_R8 : VT_I4));
}

// The items of the fields that our page of the edition places, and those that its marks and joined fields
// stand for.
std::set<int> PrintedItems(const TodokedeFormInfo& form, int edition, bool corporation) {
    std::set<int> items;
    for (const auto& [field, item] : CheckedFieldItems(form, edition, corporation)) {
        if (item < kFirstPseudoItem) {
            items.insert(item);
            if (std::ranges::count(form.print.joinedItems, item)) items.insert(item + 1);
        }
        for (const ChoiceMarks& marks : form.print.marks) {
            if (item >= marks.pseudoItem && item < marks.pseudoItem + marks.count) items.insert(marks.item);
        }
    }
    return items;
}

// The Book that a page reads from, for a store that keeps back from a page what it would not take.
ComPtr<IZeimuBookBase> OpenPrintBook(const TodokedeFormInfo& form) {
    auto book = CreateTodokedeNBook(form);
    return book && book->Open(AccessMode::Print, /*activate=*/1) ? book : nullptr;
}

}  // namespace

std::vector<UnprintableValue> UnprintableValues(const TodokedeFormInfo& form, IZeimuBookBase& book,
                                                int edition, bool corporation) {
    const auto printBook = OpenPrintBook(form);
    std::vector<UnprintableValue> found;
    for (const int item : PrintedItems(form, edition, corporation)) {
        Variant value;
        ItemValueInfo info;
        // What cannot be read at all the print itself tells.
        if (!book.GetValue(item, /*index=*/0, &value, &info)) continue;
        // Whole: a text that holds a NUL would otherwise end there.
        std::string text = value.vt == VT_BSTR && value.bstrVal
                               ? ToAnsi(std::wstring_view(value.bstrVal, SysStringLen(value.bstrVal)))
                               : value.ToText();
        bool asItIs = IsOfItsKind(value, text, info);
        if (asItIs && info.valueType == CellValueType::Number && !text.empty())
            asItIs = !MisprintingFormat(form, item, value.ToDouble(), Exactness::ToItsDecimals);
        if (asItIs && printBook) {
            Variant printed;
            ItemValueInfo printedInfo;
            asItIs = printBook->GetValue(item, /*index=*/0, &printed, &printedInfo);
        }
        if (!asItIs) found.push_back({item, std::move(text), info.readOnly});
    }
    return found;
}
