/*
 * Checks the control as a whole: how often it asks its site for values, what a reload changes,
 * which window classes remain once it is released, and how it reports a broken layout. The tests
 * read the fixture's load count, its last reported size and its recorded message boxes.
 */
#include "tests/kit/body/form_body.h"

namespace kit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(FormBody, LoadsNoCellMoreOftenThanAsked) {
    // Loads that were posted must run before the count is read, which also covers those made in
    // SetUp.
    Pump();
    EXPECT_EQ(loads_, 8);
    control_->Reload("003");
    Pump();
    EXPECT_EQ(loads_, 9);
}

TEST_F(FormBody, AReloadReachesInactiveAndUnboundCellsAndResizes) {
    EXPECT_EQ(size_.cy, 76);
    for (const char* name : {"003", "004"}) control_.As<INPKitCellState>()->DeactivateCell(Bstr(name));
    values_["003"] = Variant("new");
    values_.erase("001");
    control_->Reload("TestBody");
    EXPECT_EQ(size_.cy, 51);
    EXPECT_EQ(TextOf("003"), "new");
    EXPECT_EQ(TextOf("001"), "");
    EXPECT_EQ(TextOf("101"), "見出し");
    EXPECT_FALSE(cells_->FocusCell("001"));

    caption_ = "一\n二\n三";
    control_->Reload("101");
    Pump();
    EXPECT_GT(size_.cy, 76);
}

// A module that is unloaded must not leave its window procedures behind in a class.
TEST_F(FormBody, ItsWindowClassesGoWithTheLastBody) {
    ASSERT_TRUE(cells_->FocusCell("001"));
    const auto registered = [](const wchar_t* name) {
        WNDCLASSW found{};
        return GetClassInfoW(ModuleInstance(), name, &found) != FALSE;
    };
    ASSERT_TRUE(registered(L"KvKitFormLayout"));
    ASSERT_TRUE(registered(L"KvKitCellText"));
    DestroyWindow(window_);
    // Both pointers refer to the same control, so it goes only when the second is reset, after its
    // window.
    cells_.Reset();
    control_.Reset();
    EXPECT_FALSE(registered(L"KvKitFormLayout"));
    EXPECT_FALSE(registered(L"KvKitCellText"));
}

TEST_F(FormBody, SaysWhereALayoutIsWrong) {
    EXPECT_FALSE(
        CreateFormLayoutControl()->Create(*this, frame_.get(), {"BrokenBody", {}, 2, 0, ModuleInstance()}));
    EXPECT_THAT(boxes_.texts, ElementsAre(HasSubstr("BrokenBody:2:")));
}

}  // namespace
}  // namespace kit
