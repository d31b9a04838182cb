/*
 * Finds a control's maker by searching a fixed table for the class name; a name outside the table
 * is read as a CLSID and created through COM.
 */
#include "host/kit/controls/control_factory.h"

#include "host/kit/body/form_layout_control.h"
#include "host/kit/controls/buttons.h"
#include "host/kit/controls/editors.h"
#include "host/kit/controls/selector.h"
#include "host/kit/controls/static_controls.h"
#include "host/kit/controls/tab_control.h"
#include "suite/kit_classes.h"

namespace kit {
namespace {

// Both members refer to one object, but the plain pointer holds no reference and is good only
// while hosted keeps the object alive.
template <class Control>
NewControl Make() {
    StandardControl* control = new Control;
    return {ComPtr<IHostedControl>(control), control};
}

constexpr struct {
    std::string_view className;
    NewControl (*make)();
} kClasses[] = {
    {KIT_LABEL, Make<Label>},
    {KIT_CHECK_BOX, Make<CheckBox>},
    {KIT_RADIO_BUTTON, Make<RadioButton>},
    {KIT_BUTTON, Make<PushButton>},
    {KIT_GROUP_BOX, Make<GroupBox>},
    {KIT_SELECTOR, Make<Selector>},
    {KIT_NUMBER_EDIT, Make<NumberEdit>},
    {KIT_DATE_EDIT, Make<DateEdit>},
    {KIT_TEXT_EDIT, Make<TextEdit>},
    {KIT_PICTURE, Make<Picture>},
    {KIT_TAB_CONTROL, Make<TabControl>},
    {KIT_FORM_LAYOUT, [] { return NewControl{CreateFormLayoutControl()}; }},
};

}  // namespace

NewControl MakeControl(const std::string& className) {
    for (const auto& known : kClasses) {
        if (known.className == className) return known.make();
    }
    CLSID clsid;
    // A name that is no CLSID either gives an empty NewControl, whose hosted is null.
    if (FAILED(CLSIDFromString(ToWide(className).c_str(), &clsid))) return {};
    return {CreateComObject<IHostedControl>(clsid)};
}

}  // namespace kit
