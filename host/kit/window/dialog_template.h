// A DIALOGEX resource, read into memory. Places and sizes are in dialog units.
#pragma once

#include <optional>

#include "host/common/hosted_control.h"

namespace kit {

struct DialogTemplate {
    struct Item {
        std::string className;
        ControlTemplate control;
        RECT rect;
    };

    SIZE size{};
    std::wstring caption;
    std::wstring fontName = L"MS UI Gothic";
    int fontPoints = 9;
    std::vector<Item> items;
};

// Nothing when the module has no such dialog, or one that is no DIALOGEX or is cut short.
std::optional<DialogTemplate> LoadDialogTemplate(HMODULE module, int dialogId);

}  // namespace kit
