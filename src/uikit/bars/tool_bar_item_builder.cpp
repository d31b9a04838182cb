#include "uikit/bars/tool_bar_item_builder.h"

#include <optional>

#include "util/system/resource_module.h"

namespace {

struct BoundKey {
    int virtualKey;
    KeyVariant variant;
};

std::optional<BoundKey> KeyOf(std::span<const FuncKeyInfo> keys, int command) {
    for (const FuncKeyInfo& key : keys) {
        if (key.commandPlain == command) return BoundKey{key.virtualKey, KeyVariant::Plain};
        if (key.commandShift == command) return BoundKey{key.virtualKey, KeyVariant::Shift};
        if (key.commandCtrlShift == command) return BoundKey{key.virtualKey, KeyVariant::CtrlShift};
    }
    return std::nullopt;
}

void SetImages(ToolBarItem& item, int base, bool separateMasks) {
    enum { kNormal, kDisabled, kHot, kNormalMask, kDisabledMask, kHotMask };
    item.normal = {base + kNormal, base + kNormalMask};
    item.disabled = {base + kDisabled, base + (separateMasks ? kDisabledMask : kNormalMask)};
    item.hot = {base + kHot, base + (separateMasks ? kHotMask : kNormalMask)};
}

}  // namespace

std::vector<ToolBarItem> ToolBarItemBuilder::Resolve(std::span<const ToolBarItem> items,
                                                     CommandResources resources,
                                                     std::span<const FuncKeyInfo> keys, HMODULE module) {
    std::vector<ToolBarItem> resolved(items.begin(), items.end());
    for (ToolBarItem& item : resolved) {
        const auto* const resource = FindCommandResource(resources, item.command);
        if (!resource || item.type == ToolBarItemType::Separator) continue;
        const auto key = module ? KeyOf(keys, item.command) : std::nullopt;
        const int keyImage =
            key && mode_ == ToolBarImageMode::KeyImages ? DefaultKeyImage(key->virtualKey, key->variant) : 0;
        SetImages(item, keyImage ? keyImage : resource->imageBase, resource->separateMasks);
        item.text = MAKEINTRESOURCEA(resource->buttonTextId);
        if (key && mode_ == ToolBarImageMode::KeyCaptions) {
            item.text = texts_
                            .emplace_back(LoadModuleString(module, resource->buttonTextId) +
                                          KeyCaption(key->virtualKey, key->variant))
                            .c_str();
        }
        item.state = TBSTATE_ENABLED;
    }
    return resolved;
}
