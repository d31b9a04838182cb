#include <gtest/gtest.h>

#include "forms/common/form_book.h"
#include "forms/common/print/form_print_book.h"
#include "forms/common/print/unprintable_values.h"
#include "tests/support/fake_store.h"
#include "tests/support/stand_in.h"

namespace {

// The items run without a gap from 100 to 107. The fixture's constructor loops over them, and
// Printed(kYear, 2) relies on kSales following kYear.
enum : int { kYear = 100, kSales, kEra, kAddress, kAddress2, kAgreed, kEdition, kNumber };
// These numbers lie outside the items of the store: their texts are worked out from other values.
// The steps of 100 leave room for 4 marks, 13 row boxes and 12 personal boxes.
enum : int { kEraMarks = 10100, kRowBoxes = 10200, kPersonalBoxes = 10300 };

constexpr NumberRun kNumbers[] = {{kYear, kYear, kTwoPlaces}, {kSales, kSales, kAmount}};
// The four marks from 10100 on stand for the values 0 to 3 of kEra, so the value 2 marks 10102.
constexpr ChoiceMarks kMarks[] = {{kEraMarks, 4, kEra, 0}};
// Only the first item is listed; the text of the next one, kAddress2, is appended to it.
constexpr int kJoined[] = {kAddress};
constexpr int kChecks[] = {kAgreed};
constexpr ListItem kListTexts[] = {{kEra, CodeList::Era}};
constexpr PrintRun kFields[] = {{.field = 2000, .item = kYear, .count = 4},
                                {.field = 2010, .item = kEraMarks, .count = 4},
                                {.field = 2020, .item = kAgreed}};
// The row boxes take the number of whoever files, except for an individual in edition 6. The
// personal boxes are filled for an individual in any edition.
constexpr NumberBoxes kBoxes[] = {
    {kRowBoxes, NumberSource::ByFiler, !Individual({6})},
    {kPersonalBoxes, NumberSource::Personal, Individual(kAlways)},
};

constexpr TodokedeFormInfo kForm = {
    .number = "0",
    .bookIid = Guid("{00000000-0000-0000-0000-000000000001}"),
    .selector = {.item = kEdition},
    .body = {.checkItems = kChecks},
    .numberCheck = {.item = kNumber},
    .print = {.fields = kFields,
              .numbers = kNumbers,
              .marks = kMarks,
              .joinedItems = kJoined,
              .listTexts = kListTexts,
              .boxes = kBoxes},
};

// Everything that a PrintBook asks of the host besides the store.
class Company : public ComObject<DataSetLocator, ICurrentDataSet, ITaxDataService, ITaxDataSet,
                                 IPastVersionChecker, ICodeListSource, IBaseInfoReader> {
public:
    int __stdcall GetCurrent(ICurrentDataSet** current) override {
        // CopyTo gives the caller a counted reference of its own.
        return SUCCEEDED(ComPtr(this).CopyTo(current));
    }
    int __stdcall GetId() override { return 1; }
    ITaxDataSet* __stdcall OpenDataSet(int) override { return this; }
    int __stdcall CanWrite(int, int) override { return 0; }
    int __stdcall GetReturnStatus(int*) override { return 0; }
    int __stdcall GetDate() override { return 0; }
    bool __stdcall IsBasicDataUnavailable() override { return false; }
    bool __stdcall IsSimplifiedTaxation() override { return false; }
    int __stdcall IsCorporation() override { return corporation; }
    int __stdcall IsRefundReturn() override { return 0; }
    int __stdcall CheckPastVer(int) override { return 0; }
    int __stdcall Initialize() override { return 1; }
    short __stdcall GetCount(int) override { return 1; }
    int __stdcall GetEntry(int, int index, CodeListEntry* entry) override {
        *entry = {"明治", 0};
        // Index 0 is the only entry, 明治 with code 0, so an era of 2 gets its mark but prints no
        // text.
        return index == 0;
    }
    // Detach gives up the string, and the caller has to free it.
    int __stdcall GetPersonalNumber(BSTR* number) override {
        *number = Bstr("123456789018").Detach();
        return 1;
    }

    bool corporation = true;
};

class PrintBookTest : public testing::Test {
protected:
    PrintBookTest() {
        // The subscript alone creates each item, so an item that a test never sets is present but
        // empty.
        for (int item = kYear; item <= kNumber; ++item) store->items[item];
    }
    void Set(int item, Variant value) { store->items[item].value = std::move(value); }
    // The texts of consecutive items, each followed by a bar.
    std::string Printed(int first, int count = 1) {
        // Open also has to return true on a print book that an earlier call has opened.
        EXPECT_TRUE(printBook->Open());
        std::string texts;
        for (int item = first; item < first + count; ++item) {
            // A fresh value for each item keeps the text of the one before from showing through.
            Variant value;
            printBook->GetPrintValue(item, &value);
            texts += value.ToText() + "|";
        }
        return texts;
    }

    ComPtr<FakeStore> store = MakeCom<FakeStore>();
    ComPtr<Company> company = MakeCom<Company>();
    StandIn standIns[5] = {
        {kTodokedeAddInClass, MakeCom<CShohiZeiTodokedeNBook>(kForm)->Identity()},
        {kDataStoreClass, store->Identity()},
        {kDataSetLocatorClass, company->Identity()},
        {kTaxDataServiceClass, company->Identity()},
        {kBaseInfoClass, company->Identity()},
    };
    ComPtr<IPrintBook> printBook = MakeCom<CShohiZeiTodokedeNPrintBook>(kForm);
};

TEST_F(PrintBookTest, FormatsJoinsAndTicksWhateverTypeAValueHas) {
    Set(kYear, Variant(4));
    Set(kSales, Variant(-1234567.0));
    Set(kAddress, Variant("東京都"));
    Set(kAddress2, Variant("港区"));
    Set(kAgreed, Variant(1.0));
    // The year is padded to two places and the amount to 18, here eight spaces and ten characters.
    EXPECT_EQ(Printed(kYear, 2), " 4|        -1,234,567|");
    EXPECT_EQ(Printed(kAddress), "東京都港区|");
    EXPECT_EQ(Printed(kAgreed), "レ|");
}

TEST_F(PrintBookTest, AnEmptyItemIsNotTheChoiceZero) {
    // Six bars stand for four marks, the era and the tick, all of them empty.
    EXPECT_EQ(Printed(kEraMarks, 4) + Printed(kEra) + Printed(kAgreed), "||||||");
    Set(kEra, Variant(0));
    EXPECT_EQ(Printed(kEraMarks, 4) + Printed(kEra), "○||||明治|");
    Set(kEra, Variant(2));
    EXPECT_EQ(Printed(kEraMarks, 4) + Printed(kEra), "||○|||");
}

TEST_F(PrintBookTest, ThePersonalNumberFillsBoxesOnlyForAnIndividualInTheirEditions) {
    const std::string personal = "1|2|3|4|5|6|7|8|9|0|1|8|";
    // Numbers are set to the right: the five digits of "05901" follow eight blanks in the 13
    // boxes, and a personal number of 12 digits leaves one blank. A blank is a space, whereas
    // boxes that do not apply get an empty text.
    const struct {
        bool corporation;
        int edition;
        std::string row, personalRow;
    } cases[] = {
        {true, 4, " | | | | | | | |0|5|9|0|1|", std::string(12, '|')},
        {false, 4, " |" + personal, personal},
        {false, 6, std::string(13, '|'), personal},
    };
    Set(kNumber, Variant("05901"));
    for (const auto& c : cases) {
        company->corporation = c.corporation;
        Set(kEdition, Variant(c.edition));
        EXPECT_EQ(Printed(kRowBoxes, 13), c.row);
        EXPECT_EQ(Printed(kPersonalBoxes, 12), c.personalRow);
    }
}

// The store gives every value to a page, as an application's may: the add-in's own rule finds them.
TEST_F(PrintBookTest, AValueThatItsBoxWouldNotShowAsItIsIsFoundByItsKindAndFormat) {
    // Fractions are cut before the width counts: 99.9 fits as 99 and -0.5 as 0, but -29 needs
    // three places. With separators 1e14 takes 19 characters, one more than the 18 of an amount.
    const struct {
        int item;
        ItemKind kind;
        Variant value;
        bool unprintable;
    } cases[] = {
        {kYear, ItemKind::TwoDigits, Variant(29.0), false},
        {kYear, ItemKind::TwoDigits, Variant("12"), false},
        {kYear, ItemKind::TwoDigits, Variant(29.5), false},
        {kYear, ItemKind::TwoDigits, Variant(-29.0), true},
        {kYear, ItemKind::TwoDigits, Variant(-0.5), false},
        {kYear, ItemKind::TwoDigits, Variant(123.0), true},
        {kYear, ItemKind::TwoDigits, Variant(99.9), false},
        {kYear, ItemKind::TwoDigits, Variant("abc"), true},
        {kSales, ItemKind::Amount, Variant(-5.0), false},
        {kSales, ItemKind::Amount, Variant(-1234.567), false},
        {kSales, ItemKind::Amount, Variant(1e14), true},
        {kSales, ItemKind::Amount, Variant("千円"), true},
        {kAddress, ItemKind::Text, Variant(std::string(96, 'a')), false},
        {kAddress, ItemKind::Text, Variant(std::string(97, 'a')), true},
        {kAddress2, ItemKind::LongText, Variant(std::string(240, 'a')), false},
        {kAddress2, ItemKind::LongText, Variant(std::string(241, 'a')), true},
        {kEra, ItemKind::List, Variant(2), false},
        {kEra, ItemKind::List, Variant("abc"), true},
        {kAgreed, ItemKind::Check, Variant(1), false},
        {kAgreed, ItemKind::Check, Variant("x"), true},
    };
    const auto book = CreateTodokedeNBook(kForm);
    ASSERT_TRUE(book && book->Open(AccessMode::Edit, /*activate=*/1));
    for (const auto& [item, kind, value, unprintable] : cases) {
        SCOPED_TRACE(value.ToText());
        // The length of 1 does not limit a text: 96 bytes still pass for Text and 240 for
        // LongText.
        store->items[item] = {{.kind = kind,
                               .listId = kind == ItemKind::List ? CodeList::Era : 0,
                               .state = ItemState::Editable,
                               .length = 1},
                              value};
        const auto found = UnprintableValues(kForm, *book, /*edition=*/0, /*corporation=*/true);
        ASSERT_EQ(found.size(), unprintable ? 1u : 0u);
        if (unprintable) {
            EXPECT_EQ(found[0].item, item);
            EXPECT_EQ(found[0].value, value.ToText());
        }
        // The value is emptied so that the next row can find only its own item.
        store->items[item].value = Variant();
    }
}

TEST_F(PrintBookTest, StaysUnopenedWhileItsBookCannotBeOpened) {
    store->opens = false;
    EXPECT_FALSE(printBook->Open());
    // The second try shows that a failed open is not taken for an open book.
    EXPECT_FALSE(printBook->Open());
}

}  // namespace
