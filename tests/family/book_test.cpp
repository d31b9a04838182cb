/*
 * Drives a Book, a thin subclass of CTodokedeBookBase, against a FakeStore and checks what
 * reading, writing, importing, closing and failing lead to. The fixture opens the book before each
 * test, and the tests then change the store's item through a reference, so the book's next call
 * meets the new state without a reopen. The Collector receives the change records of a write, and
 * store.steps lists closes and commits in the order in which they happened.
 */
#include <gmock/gmock.h>

#include <vector>

#include "base/bstr.h"
#include "base/com_object.h"
#include "family/book/book_values.h"
#include "family/book/todokede_book_base.h"
#include "tests/support/fake_store.h"
#include "tests/support/stand_in.h"

namespace {

using testing::ElementsAre;

constexpr int kItem = 8400;
constexpr int kDependentItem = FakeStore::kDependentItem;

// Keeps only the item number of each record. GetChange hands nothing back, so tests read the items
// field directly.
class Collector : public ComObject<INPCommonSettings> {
public:
    int __stdcall AddChange(ChangeRecord change) override {
        items.push_back(change.item);
        return 1;
    }
    int __stdcall GetChangeCount() override { return items.size(); }
    int __stdcall GetChange(int, ChangeRecord*) override { return 0; }
    void __stdcall ClearChanges() override { items.clear(); }

    std::vector<int> items;
};

class Book : public ComObject<CTodokedeBookBase> {
public:
    // Close has to run while the Book part still exists: in the base class's destructor, virtual
    // calls would no longer reach CanSave here, and the store member would be gone.
    ~Book() override { Close(); }

    ComPtr<FakeStore> store = MakeCom<FakeStore>();
    bool writable = true;

protected:
    // The same store is handed out at every open, so items and switches that a test sets outlast a
    // close and a reopen.
    ComPtr<ITodokedeDataStore> CreateDataObject() override { return store; }
    bool AfterOpen() override { return true; }
    bool CanSave() override { return writable; }
    bool RegisterBaseInfoPairs(BaseInfoPairList& pairs) override {
        // The import test expects this 1001 as the value of the item.
        pairs.Add(kItem, 1001);
        return true;
    }
};

class BookTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(book.Open(AccessMode::Edit, 1)); }
    int Write(int number, bool force = false) {
        const Variant value(number);
        return book.SetValue(kItem, 0, &value, &collector, force);
    }

    // The book must stay first: members are initialised in order of declaration, and the two
    // references below reach into its store.
    Book book;
    FakeStore& store = *book.store;
    FakeStore::Item& item = store.items[kItem];
    Collector collector;
};

TEST_F(BookTest, TheStateOfAnItemDecidesItsCellAndWhetherAWriteCounts) {
    struct Case {
        ItemState state;
        bool enabled, readOnly, overwriteGroup;
    };
    for (const Case& c :
         {Case{ItemState::Disabled, false, true, false}, Case{ItemState::Editable, true, false, false},
          Case{ItemState::Computed, true, true, true}, Case{ItemState::Overwritten, true, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The whole item is replaced because the forced write of the row before left a 3 in it.
        item = {{.kind = ItemKind::Amount, .state = c.state}, Variant(1)};
        ItemValueInfo info;
        ASSERT_TRUE(book.GetItemInfo(kItem, 0, &info));
        EXPECT_EQ(std::tuple(info.enabled, info.readOnly, info.overwriteGroup),
                  std::tuple(c.enabled, c.readOnly, c.overwriteGroup));

        // A plain write to a read-only item also returns true. With Computed the value stays 1
        // here, and only the forced write below brings it to 3.
        EXPECT_TRUE(Write(2));
        EXPECT_EQ(item.value.ToInt(), c.readOnly ? 1 : 2);
        EXPECT_TRUE(Write(3, /*force=*/true));
        EXPECT_EQ(item.value.ToInt(), 3);
    }
}

// A host may fill the length as it likes for any kind but a ratio; a text takes what its kind takes.
TEST_F(BookTest, ATextCellTakesTheBytesOfItsKindWhateverLengthTheStoreGives) {
    const struct {
        ItemKind kind;
        int length, limit;
    } cases[] = {{ItemKind::Text, 0, 96},     {ItemKind::Text, 1, 96},      {ItemKind::Text, 11, 96},
                 {ItemKind::Text, 200, 96},   {ItemKind::LongText, 1, 240}, {ItemKind::LongText, 120, 240},
                 {ItemKind::LongText, 0, 240}};
    for (const auto& [kind, length, limit] : cases) {
        item.info = {.kind = kind, .state = ItemState::Editable, .length = length};
        ItemValueInfo info;
        ASSERT_TRUE(book.GetItemInfo(kItem, 0, &info));
        EXPECT_EQ(info.textLimit, limit) << static_cast<int>(kind) << " " << length;
    }
}

TEST_F(BookTest, AnUnknownKindOrStateFailsTheRead) {
    item.info.kind = static_cast<ItemKind>(7);
    EXPECT_FALSE(ReadBookItem(book, kItem));
    // Assigning a whole info puts the kind back to its default, so this failure comes from the
    // state alone.
    item.info = {.state = static_cast<ItemState>(4)};
    EXPECT_FALSE(ReadBookItem(book, kItem));
}

TEST_F(BookTest, AWriteReportsEveryItemThatItChanged) {
    Write(1);
    EXPECT_THAT(collector.items, ElementsAre(kItem, kDependentItem));
    // The write has already reported both items, so nothing is left to notify.
    EXPECT_FALSE(book.NotifyChangedItems(&collector));
}

TEST_F(BookTest, ADatePartIsReadByItsTypeAndCutTowardZero) {
    // 28.9 gives 28, not 29. A text such as "x" and an empty value read as 0.
    for (const auto& [value, expected] :
         {std::pair(Variant(28.9), 28), {Variant(4), 4}, {Variant("x"), 0}, {Variant(), 0}}) {
        item.value = value;
        EXPECT_EQ(ReadDatePart(book, kItem), expected);
    }
}

TEST_F(BookTest, OnlyAnUntickedCheckItemIsTurnedOn) {
    EXPECT_FALSE(book.TurnOnCheckItem(kItem, 0, &collector));
    item.info.kind = ItemKind::Check;
    // The first call writes 1 and returns true; the second finds the item ticked and returns
    // false.
    EXPECT_TRUE(book.TurnOnCheckItem(kItem, 0, &collector));
    EXPECT_EQ(item.value.ToInt(), 1);
    EXPECT_FALSE(book.TurnOnCheckItem(kItem, 0, &collector));
}

TEST_F(BookTest, OverwritingActsOnTheItemOfTheContext) {
    item.info.state = ItemState::Computed;
    book.SetContext(kItem, 0);
    // A context with item 0 does not replace the one before it: ApplyContext below still acts on
    // kItem.
    book.SetContext(0, 0);
    EXPECT_FALSE(book.ApplyContext(0, &collector));
    EXPECT_EQ(item.info.state, ItemState::Computed);
    EXPECT_TRUE(book.ApplyContext(1, &collector));
    EXPECT_EQ(item.info.state, ItemState::Overwritten);
    EXPECT_THAT(collector.items, ElementsAre(kItem));
}

TEST_F(BookTest, ClosingCommitsOnlyChangesThatMayBeWritten) {
    EXPECT_TRUE(book.Close());
    // The exchange empties the list while reading it, so that each part of the test sees only its
    // own steps.
    EXPECT_THAT(std::exchange(store.steps, {}), ElementsAre("close"));

    book.Open(AccessMode::Edit, 1);
    Write(1);
    book.writable = false;
    EXPECT_FALSE(book.Close());
    EXPECT_THAT(std::exchange(store.steps, {}), ElementsAre("close"));

    book.Open(AccessMode::Edit, 1);
    book.writable = true;
    EXPECT_TRUE(book.Close());
    EXPECT_THAT(store.steps, ElementsAre("close", "commit"));
}

TEST_F(BookTest, AFailedOpenLeavesItClosedAndTellsWhyOnce) {
    store.opens = false;
    EXPECT_FALSE(book.Open(AccessMode::Edit, 1));
    // SetUp had opened the book, so this refusal shows that a failed Open does not leave the
    // earlier session usable.
    EXPECT_FALSE(Write(1));
    int code = 0;
    Bstr text;
    // Taking the error also clears it, which is why the second call returns false. The refused
    // write in between has not replaced the store's text.
    EXPECT_TRUE(book.TakeLastError(&code, text.Put()));
    EXPECT_EQ(text.Text(), "壊れています");
    EXPECT_FALSE(book.TakeLastError(&code, text.Put()));
}

TEST_F(BookTest, AFailedSaveTellsWhyOnce) {
    struct Row {
        bool writable;
        bool commits;
        BookError code;
        const char* text;
    };
    // A refusal by CanSave gives WriteRefused with an empty text, while a failed commit passes on
    // the text of the store.
    for (const Row& row : {Row{false, true, BookError::WriteRefused, ""},
                           Row{true, false, BookError::Store, "壊れています"}}) {
        // The row before left one switch off, so both go on again for the open and the write. The
        // row's own values apply only once there is a change to save.
        book.writable = store.commits = true;
        ASSERT_TRUE(book.Open(AccessMode::Edit, 1));
        Write(1);
        book.writable = row.writable;
        store.commits = row.commits;
        EXPECT_FALSE(book.Close());
        int code = 0;
        Bstr text;
        EXPECT_TRUE(book.TakeLastError(&code, text.Put()));
        EXPECT_EQ(code, static_cast<int>(row.code));
        EXPECT_EQ(text.Text(), row.text);
        EXPECT_FALSE(book.TakeLastError(&code, text.Put()));
    }
}

TEST_F(BookTest, AWriteThatTheStoreRefusesKeepsItsReasonForTheWindow) {
    item.value = Variant(7);
    store.refusesWrites = true;
    EXPECT_FALSE(Write(1));
    EXPECT_EQ(item.value.ToInt(), 7);
    // A refused write leaves the old 7 in place and reports no change.
    EXPECT_THAT(collector.items, testing::IsEmpty());
    int code = 0;
    Bstr text;
    EXPECT_TRUE(book.TakeLastError(&code, text.Put()));
    EXPECT_EQ(text.Text(), "壊れています");
    EXPECT_FALSE(book.TakeLastError(&code, text.Put()));
}

TEST_F(BookTest, AnImportFillsReportsAndSavesThePairs) {
    // The class of the common services yields null here, so the import has to finish without that
    // service.
    const StandIn noProgress(kCommonServicesClass, nullptr);
    EXPECT_TRUE(book.ImportAndSave(&collector));
    EXPECT_EQ(item.value.ToInt(), 1001);
    EXPECT_THAT(collector.items, ElementsAre(kItem, kDependentItem));
    // There is no "close" among the steps: the import commits while the book stays open.
    EXPECT_THAT(store.steps, ElementsAre("commit"));
}

}  // namespace
