/*
 * Checks the translation between a control's name and the item it edits. Args plays the event
 * arguments that arrive from a control, and ControlEventInfo reads them with FillFrom and writes
 * them back with WriteTo, both through the same ControlMap. NPMapWindow uses the pair to turn an
 * edit into an OnValueChanging call and to send the focus on to another control.
 */
#include <gmock/gmock.h>

#include "uikit/window/np_map_window.h"

namespace {

using testing::FieldsAre;

constexpr int kName = 10;
constexpr int kAmount = 20;

struct Args : ComObject<INPKitEventArgs> {
    explicit Args(std::string control = {}) : name(std::move(control)) {}
    HRESULT __stdcall SetName(BSTR value) override { return Set(name, ToAnsi(value)); }
    HRESULT __stdcall SetIndex(int value) override { return Set(index, value); }
    HRESULT __stdcall SetRow(int value) override { return Set(row, value); }
    HRESULT __stdcall SetColumn(int value) override { return Set(column, value); }
    // Hands out a newly allocated BSTR, which the caller has to free.
    HRESULT __stdcall GetName(BSTR* value) override { return Set(*value, SysAllocString(Bstr(name))); }
    HRESULT __stdcall GetIndex(int* value) override { return Set(*value, index); }
    HRESULT __stdcall GetRow(int* value) override { return Set(*value, row); }
    HRESULT __stdcall GetColumn(int* value) override { return Set(*value, column); }
    template <class Value>
    static HRESULT Set(Value& target, Value value) {
        target = std::move(value);
        return S_OK;
    }

    std::string name;
    // An index of -1 stands for none and is read into the event as 0, while row and column pass
    // unchanged.
    int index = -1, row = 2, column = 3;
};

// Two controls share kAmount, so going from item to control is ambiguous: "002", the first, wins
// unless the event knows its own control.
const ControlMap kMap = {{"001", {kName, VT_BSTR}}, {"002", {kAmount, VT_R8}}, {"003", {kAmount, VT_R8}}};

TEST(ControlEventInfo, TellsTheItemOfTheControlAndKeepsNoneFromBefore) {
    ControlEventInfo event(kMap, kName);
    // Null arguments clear even the item given to the constructor.
    event.FillFrom(nullptr);
    EXPECT_FALSE(event.HasItem());
    event.FillFrom(MakeCom<Args>("003").Get());
    EXPECT_TRUE(event.HasItem());
    EXPECT_THAT(std::tie(event.item, event.valueType, event.index, event.row, event.column),
                FieldsAre(kAmount, VT_R8, 0, 2, 3));
    // An unmapped control must not leave the item or type of "003" behind.
    event.FillFrom(MakeCom<Args>("Label").Get());
    EXPECT_FALSE(event.HasItem());
    EXPECT_EQ(event.valueType, VT_EMPTY);
}

TEST(ControlEventInfo, NamesItsOwnControlOrElseTheFirstOfItsItem) {
    Args target;
    ControlEventInfo event(kMap, kAmount);
    EXPECT_TRUE(event.WriteTo(target));
    EXPECT_EQ(target.name, "002");
    event.FillFrom(MakeCom<Args>("003").Get());
    EXPECT_TRUE(event.WriteTo(target));
    // An item without a control fails and writes nothing, so target still holds the values of
    // "003".
    EXPECT_FALSE(ControlEventInfo(kMap, /*itemId=*/99).WriteTo(target));
    EXPECT_THAT(std::tie(target.name, target.index, target.row, target.column), FieldsAre("003", 0, 2, 3));
}

TEST(MapWindow, OnlyAnAcceptedEditRedirectsTheFocus) {
    struct Window : NPMapWindow {
        Window() : NPMapWindow(0, nullptr) { MutableControlMap() = kMap; }
        bool OnValueChanging(const ControlEventInfo& event, Variant&, ControlEventInfo& next, int) override {
            // Set even when the edit is refused, to show that the window then ignores it.
            next = EventForItem(kAmount);
            return event.item == kName;
        }
    } window;
    Variant value;
    const auto next = MakeCom<Args>("003");
    EXPECT_FALSE(window.OnKitValueChanging(MakeCom<Args>("002").Get(), value, next.Get(), VK_RETURN));
    EXPECT_EQ(next->name, "003");
    EXPECT_TRUE(window.OnKitValueChanging(MakeCom<Args>("001").Get(), value, next.Get(), VK_RETURN));
    // The redirect names item kAmount only, so it resolves to that item's first control.
    EXPECT_EQ(next->name, "002");
}

}  // namespace
