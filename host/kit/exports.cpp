#include "host/common/com_exports.h"
#include "host/kit/window/event_args.h"
#include "host/kit/window/window_form.h"

std::span<const ServedClass> ServedClasses() {
    static constexpr ServedClass kClasses[] = {
        {kKitWindowFormClass, "Kit window form", Serve<kit::WindowForm>},
        {kKitEventArgsClass, "Kit event arguments", Serve<kit::EventArgs>},
    };
    return kClasses;
}
