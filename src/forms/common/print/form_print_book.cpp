/*
 * Turns a form's stored items into the text that its page prints. Open gets the Book first, then
 * the reader and the code lists where the form's tables call for them. GetPrintValue then splits
 * the items at kFirstPseudoItem: those below it are read from the Book and shaped by the first
 * table that lists them, while the rest are composed from a choice or from one character of a
 * number. An empty optional means failure on every path, and an empty text is a valid blank.
 */
#include "forms/common/print/form_print_book.h"

#include <algorithm>

#include "base/bstr.h"
#include "base/guard.h"
#include "family/book/book_values.h"
#include "family/host_services.h"
#include "forms/common/form_book.h"
#include "print/handler/print_number.h"
#include "util/text/mbcs.h"

namespace {

constexpr char kChosenMark[] = "○";
constexpr char kTick[] = "レ";

bool InRun(int item, int first, int count) { return item >= first && item < first + count; }

// MisprintingFormat calls the formatter with the same arguments, so what it judges is the text
// that is printed here.
std::string NumberText(double number, const PrintedNumber& format) {
    std::string text;
    FormatPrintNumber(number, text, format.digits, format.decimals, format.flags);
    return text;
}

}  // namespace

const PrintedNumber* MisprintingFormat(const TodokedeFormInfo& form, int item, double value,
                                       Exactness exactness) {
    for (const auto& [first, last, format] : form.print.numbers) {
        if (item < first || item > last) continue;
        std::string text;
        // Zero prints as blanks, which is how the form leaves it.
        const bool fits = FormatPrintNumber(value, text, format.digits, format.decimals, format.flags);
        // The text is parsed back and compared. If 12.34 prints as 12.3, it fails as Whole but
        // passes as ToItsDecimals; if -5 prints as 5, it fails both.
        const double printed = ParseNumberText(text);
        // What cuts to zero has no sign to lose.
        const bool shown = exactness == Exactness::Whole ? printed == value : !(value < 0 && printed > 0);
        return fits && shown ? nullptr : &format;
    }
    return nullptr;
}

int CShohiZeiTodokedeNPrintBook::Open() {
    // Each step returns true when its object is already held or not needed, so a repeated Open
    // only gets what is still missing.
    return Guard([&] { return OpenBook() && OpenReader() && OpenCodeLists(); });
}

int CShohiZeiTodokedeNPrintBook::GetPrintValue(int item, VARIANT* value) {
    if (!value) return 0;
    return Guard([&] {
        std::optional<Variant> printed;
        if (item < kFirstPseudoItem) {
            printed = StoredValue(item);
        } else if (const auto text = PseudoText(item)) {
            printed = Variant(*text);
        }
        // CopyTo runs before has_value is tested, so a value that could not be read still leaves
        // an empty text in the caller's VARIANT, though the result is a failure.
        return SUCCEEDED(printed.value_or(Variant("")).CopyTo(value)) && printed.has_value();
    });
}

std::optional<Variant> CShohiZeiTodokedeNPrintBook::Read(int item) {
    return book_ ? ReadBookItem(*book_, item) : std::nullopt;
}

bool CShohiZeiTodokedeNPrintBook::OpenBook() {
    if (book_) return true;
    auto book = CreateTodokedeNBook(form_);
    if (!book || !book->Open(AccessMode::Print, /*activate=*/1)) return false;
    // Kept only once it has opened, because Read takes a non-null book_ as ready.
    book_ = std::move(book);
    return true;
}

bool CShohiZeiTodokedeNPrintBook::OpenReader() {
    const auto corporate = [](const NumberBoxes& boxes) { return boxes.source == NumberSource::Corporate; };
    // all_of also holds for an empty list, so a form without number boxes needs no reader.
    if (reader_ || std::ranges::all_of(form_.print.boxes, corporate)) return true;
    reader_ = CreateBaseInfoReader();
    return static_cast<bool>(reader_);
}

bool CShohiZeiTodokedeNPrintBook::OpenCodeLists() {
    if (codeLists_ || form_.print.listTexts.empty()) return true;
    auto codeLists = CreateComObject<ICodeListSource>(kTaxDataServiceClass);
    if (!codeLists || !codeLists->Initialize()) return false;
    codeLists_ = std::move(codeLists);
    return true;
}

std::optional<Variant> CShohiZeiTodokedeNPrintBook::StoredValue(int item) {
    auto value = Read(item);
    if (!value) return std::nullopt;

    // The order of these tables decides: an item within a number range is formatted as a number
    // even if a later table lists it too.
    for (const auto& [first, last, format] : form_.print.numbers) {
        if (item >= first && item <= last) return Variant(NumberText(value->ToDouble(), format));
    }
    for (const auto& [listItem, list] : form_.print.listTexts) {
        if (item == listItem) return Variant(ListText(list, *value));
    }
    if (std::ranges::count(form_.body.checkItems, item)) return Variant(value->ToInt() ? kTick : "");
    if (std::ranges::count(form_.print.joinedItems, item)) {
        // A second part that cannot be read counts as empty, whereas a missing first part has
        // already failed the item.
        return Variant(value->ToText() + Read(item + 1).value_or(Variant()).ToText());
    }
    return value;
}

std::optional<std::string> CShohiZeiTodokedeNPrintBook::PseudoText(int item) {
    for (const ChoiceMarks& marks : form_.print.marks) {
        // Each pseudo item of the run stands for one choice: with firstValue 1, the third one is
        // marked only when the stored choice is 3.
        if (!InRun(item, marks.pseudoItem, marks.count)) continue;
        const auto choice = Read(marks.item);
        if (!choice) return std::nullopt;
        // An item that was never set is not the choice 0.
        const bool chosen =
            !choice->ToText().empty() && choice->ToInt() == marks.firstValue + item - marks.pseudoItem;
        return chosen ? kChosenMark : "";
    }
    for (const NumberBoxes& boxes : form_.print.boxes) {
        if (InRun(item, boxes.pseudoItem, boxes.Count())) return BoxText(boxes, item - boxes.pseudoItem);
    }
    return "";
}

std::string CShohiZeiTodokedeNPrintBook::ListText(int list, const Variant& choice) {
    CodeListEntry entry;
    // The empty text is tested before ToInt, so an unset item is not looked up as a number.
    if (!codeLists_ || choice.ToText().empty() || !codeLists_->GetEntry(list, choice.ToInt(), &entry))
        return "";
    return std::string(TextOrEmpty(entry.text));
}

std::optional<std::string> CShohiZeiTodokedeNPrintBook::BoxText(const NumberBoxes& boxes, int box) {
    const bool personal = boxes.source == NumberSource::Personal;
    const auto edition = Read(form_.selector.item);
    if (!edition) return std::nullopt;
    // Outside their editions, personal boxes print blank and count as read, while boxes of any
    // other source report failure.
    if (!boxes.when.Holds(edition->ToInt())) return personal ? std::optional<std::string>("") : std::nullopt;

    auto number = ReadNumber(boxes.source);
    if (!number && boxes.blankOnFailure) number = "";
    if (!number) return std::nullopt;
    // Every source but Personal is padded to the number of boxes, whichever number ReadNumber
    // returned, so that a short number still has a character for each box.
    if (!personal) PadMbcs(*number, /*position=*/0, boxes.Count(), ' ');
    return MidMbcs(*number, box, 1);
}

std::optional<std::string> CShohiZeiTodokedeNPrintBook::ReadNumber(NumberSource source) {
    // The corporate number comes from the Book, so a form whose boxes are all Corporate gets by
    // without the reader that OpenReader skipped.
    if (source == NumberSource::Corporate || !TakesPersonalNumber(source, IsCorporation())) {
        const auto number = Read(form_.numberCheck.item);
        return number ? std::optional(number->ToText()) : std::nullopt;
    }
    Bstr number;
    if (!reader_ || !reader_->GetPersonalNumber(number.Put())) return std::nullopt;
    return number.Text();
}
