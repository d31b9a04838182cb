#include "tests/kit/body/form_body.h"

namespace kit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(FormBody, TabFollowsTheOrderSkipsWhatTakesNoInputAndStoresNothing) {
    control_.As<INPKitCellState>()->DeactivateCell(Bstr("001"));
    ASSERT_TRUE(cells_->FocusEnd(/*first=*/true));
    std::vector<std::string> visited;
    while (calls_.empty() && visited.size() < 10) {
        visited.push_back(cells_->CurrentCell());
        control_->HandleKey(VK_TAB, /*shift=*/false);
    }
    EXPECT_THAT(visited, ElementsAre("002", "003", "list", "mark", "button"));
    EXPECT_THAT(calls_, ElementsAre("leave"));

    control_->HandleKey(VK_RETURN, /*shift=*/true);
    EXPECT_EQ(cells_->CurrentCell(), "mark");
    control_->HandleKey(VK_UP, /*shift=*/false);
    EXPECT_EQ(cells_->CurrentCell(), "003");
}

TEST_F(FormBody, StoresAnEditHoweverTheCellIsLeft) {
    Type("002", L"１２３４５");
    control_->HandleKey(VK_RETURN, /*shift=*/false);
    EXPECT_EQ(values_["002"].vt, VT_R8);
    EXPECT_EQ(TextOf("002"), "12,345");
    Type("001", L"a");
    SetFocus(frame_.get());
    Type("001", L"b");
    EXPECT_TRUE(control_->EndEdit());
    Type("003", L"c");
    Click("button");
    Type("001", L"d");
    control_.As<INPKitCellState>()->DeactivateCell(Bstr("001"));
    EXPECT_THAT(calls_, ElementsAre("store 002=12345", "store 001=a", "store 001=b", "store 003=c",
                                    "click button=", "store 001=d"));
}

TEST_F(FormBody, EscapeDropsAnEditButAReloadDoesNot) {
    Type("001", L"dropped");
    EXPECT_TRUE(control_->HandleKey(VK_ESCAPE, /*shift=*/false));
    control_->EndEdit();
    Type("003", L"kept");
    control_->Reload("TestBody");
    control_->EndEdit();
    EXPECT_THAT(calls_, ElementsAre("store 003=kept"));
}

TEST_F(FormBody, RefusesBadInputOnceAndKeepsTheOldValue) {
    Type("002", L"abc");
    control_->HandleKey(VK_TAB, /*shift=*/false);
    EXPECT_EQ(cells_->CurrentCell(), "002");
    Type("002", L"1.5");
    SetFocus(frame_.get());
    Pump();
    EXPECT_THAT(boxes_.texts, ElementsAre(HasSubstr("数値"), HasSubstr("整数")));
    EXPECT_THAT(calls_, IsEmpty());
    EXPECT_EQ(TextOf("002"), "1.5");
}

// A refused entry stays in its editor, selected, for the user to mend, and the store keeps the old value:
// each attempt to leave it is refused again, and Escape brings back what is stored.
TEST_F(FormBody, ARefusedEntryStaysSelectedInItsCellUntilItIsMendedOrDropped) {
    Type("002", L"abc");
    const HWND editor = GetFocus();
    for (const int key : {VK_TAB, VK_RETURN}) {
        control_->HandleKey(key, /*shift=*/false);
        EXPECT_EQ(cells_->CurrentCell(), "002");
        EXPECT_EQ(GetFocus(), editor);
        EXPECT_EQ(WindowText(editor), L"abc");
        EXPECT_EQ(SendMessageW(editor, EM_GETSEL, 0, 0), MAKELONG(0, 3));
    }
    EXPECT_FALSE(control_->EndEdit());
    EXPECT_THAT(boxes_.texts, ElementsAre(HasSubstr("数値"), HasSubstr("数値"), HasSubstr("数値")));
    EXPECT_TRUE(control_->HandleKey(VK_ESCAPE, /*shift=*/false));
    EXPECT_EQ(ToAnsi(WindowText(editor)), TextOf("002"));
    control_->HandleKey(VK_TAB, /*shift=*/false);
    EXPECT_EQ(cells_->CurrentCell(), "001");
    EXPECT_EQ(boxes_.texts.size(), 3);
    EXPECT_THAT(calls_, IsEmpty());
}

// The focus that leaves a refused entry goes where it went, and the entry waits in its cell, told once.
TEST_F(FormBody, ARefusedEntryWaitsInItsCellWhileTheFocusIsAway) {
    Type("002", L"abc");
    const HWND editor = GetFocus();
    SetFocus(frame_.get());
    Pump();
    EXPECT_EQ(GetFocus(), frame_.get());
    EXPECT_EQ(WindowText(editor), L"abc");
    SetFocus(window_);
    Pump();
    EXPECT_EQ(GetFocus(), editor);
    EXPECT_EQ(WindowText(editor), L"abc");
    EXPECT_EQ(SendMessageW(editor, EM_GETSEL, 0, 0), MAKELONG(0, 3));
    EXPECT_THAT(boxes_.texts, ElementsAre(HasSubstr("数値")));
    EXPECT_THAT(calls_, IsEmpty());
}

// The add-in answers no both for a value that it refused, which stays in the editor to be mended as one that
// the cell refused, and for a move that it refused once it kept the value, which the cell then shows.
TEST_F(FormBody, AnEntryThatTheAddInRefusedStaysToBeMendedAndOneThatItKeptIsShown) {
    Type("001", L"new");
    const HWND editor = GetFocus();
    refuses_ = Refusal::TheValue;
    control_->HandleKey(VK_TAB, /*shift=*/false);
    EXPECT_EQ(cells_->CurrentCell(), "001");
    EXPECT_EQ(WindowText(editor), L"new");
    EXPECT_EQ(SendMessageW(editor, EM_GETSEL, 0, 0), MAKELONG(0, 3));
    EXPECT_EQ(TextOf("001"), "new");
    EXPECT_FALSE(control_->EndEdit());
    EXPECT_EQ(values_["001"].ToText(), "old");

    refuses_ = Refusal::TheMove;
    control_->HandleKey(VK_TAB, /*shift=*/false);
    EXPECT_EQ(cells_->CurrentCell(), "001");
    EXPECT_EQ(WindowText(editor), L"new");
    refuses_ = Refusal::None;
    control_->HandleKey(VK_TAB, /*shift=*/false);
    EXPECT_NE(cells_->CurrentCell(), "001");
    EXPECT_THAT(calls_, ElementsAre("refuse 001", "refuse 001", "store 001=new"));
    EXPECT_THAT(boxes_.texts, IsEmpty());
}

TEST_F(FormBody, PickingTheFirstEntryOfAnEmptyListCellStoresIt) {
    EXPECT_TRUE(cells_->Pick("list", 0));
    EXPECT_TRUE(cells_->Pick("list", 0));
    EXPECT_FALSE(cells_->Pick("list", 2));
    control_->HandleKey(VK_SPACE, /*shift=*/false);
    SendMessageW(GetFocus(), WM_KEYDOWN, VK_DOWN, 0);
    control_->HandleKey(VK_RETURN, /*shift=*/false);
    EXPECT_THAT(calls_, ElementsAre("store list=10", "store list=20"));
    EXPECT_EQ(TextOf("list"), "20");
}

// Emptied by Delete, a list cell opens its list with nothing chosen, as an empty one does: the arrow key then
// chooses the first entry, and not the one that was deleted.
TEST_F(FormBody, AListCellThatDeleteEmptiedOpensWithNothingChosen) {
    ASSERT_TRUE(cells_->Pick("list", 1));
    EXPECT_TRUE(control_->HandleKey(VK_DELETE, /*shift=*/false));
    EXPECT_EQ(TextOf("list"), "");
    control_->HandleKey(VK_SPACE, /*shift=*/false);
    SendMessageW(GetFocus(), WM_KEYDOWN, VK_DOWN, 0);
    control_->HandleKey(VK_RETURN, /*shift=*/false);
    EXPECT_THAT(calls_, ElementsAre("store list=20", "store list=", "store list=10"));
    EXPECT_EQ(TextOf("list"), "10");
}

// The closed list of the focused cell stands on the focused cell's ground, empty or not: a bar of the
// system's highlight in it would look like an entry.
TEST_F(FormBody, AFocusedListShowsNoHighlight) {
    ASSERT_TRUE(cells_->FocusCell("list"));
    const HWND list = GetFocus();
    for (const char* shown : {"", "10"}) {
        if (*shown) {
            ASSERT_TRUE(cells_->Pick("list", 0));
        }
        RedrawWindow(list, /*lprcUpdate=*/nullptr, /*hrgnUpdate=*/nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const RECT box = ClientRect(list);
        const HDC dc = GetDC(list);
        int highlighted = 0;
        for (int y = 0; y < box.bottom; ++y) {
            for (int x = 0; x < box.right; ++x)
                highlighted += GetPixel(dc, x, y) == GetSysColor(COLOR_HIGHLIGHT);
        }
        ReleaseDC(list, dc);
        EXPECT_EQ(highlighted, 0) << "showing \"" << shown << "\"";
        EXPECT_EQ(TextOf("list"), shown);
    }
}

TEST_F(FormBody, AMarkTellsOnlyOfTickingAndStoresTheIndex) {
    Click("mark");
    EXPECT_EQ(TextOf("mark"), "レ");
    control_->HandleKey(VK_SPACE, /*shift=*/false);
    EXPECT_THAT(calls_, ElementsAre("changed mark=1", "store mark=1", "store mark=0"));
    EXPECT_EQ(values_["mark"].vt, VT_I4);
    EXPECT_EQ(TextOf("mark"), "");
}

}  // namespace
}  // namespace kit
