/*
 * Copies menus item by item and edits item states by command id. A resource menu is loaded into a
 * temporary, deep-copied behind the existing items and then destroyed. When a copy fails midway,
 * the items and ids already added stay.
 */
#include "uikit/native/menu_utils.h"

#include "base/handles.h"

bool CopyMenuItems(HMENU source, HMENU target, std::vector<UINT>* ids) {
    for (int position = 0; position < GetMenuItemCount(source); ++position) {
        // Room for 80 bytes and the terminator; longer texts are cut.
        char text[81] = "";
        // State is not requested, so check marks and greying are not carried over.
        MENUITEMINFOA item{.cbSize = sizeof item,
                           .fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING,
                           .dwTypeData = text,
                           .cch = sizeof text};
        if (!GetMenuItemInfoA(source, position, /*fByPosition=*/TRUE, &item)) return false;
        if (item.hSubMenu) {
            // Until the append succeeds, this owns the new sub-menu and destroys it on failure.
            UniqueMenu copy(CreatePopupMenu());
            if (!CopyMenuItems(item.hSubMenu, copy.get(), ids) ||
                !AppendMenuA(target, MF_POPUP, reinterpret_cast<UINT_PTR>(copy.get()), text))
                return false;
            // The target owns it now.
            static_cast<void>(copy.release());
        } else if (item.fType & MFT_SEPARATOR) {
            // Skipped while the target is empty: separator, A, separator, B becomes A, separator,
            // B.
            if (GetMenuItemCount(target) > 0 && !AppendMenuA(target, MF_SEPARATOR, 0, nullptr)) return false;
        } else {
            if (!AppendMenuA(target, MF_STRING, item.wID, text)) return false;
            if (ids) ids->push_back(item.wID);
        }
    }
    return true;
}

bool AppendMenuResource(HMENU menu, int menuId, bool separatorFirst, HMODULE module) {
    const UniqueMenu loaded(menu ? LoadMenuA(module, MAKEINTRESOURCEA(menuId)) : nullptr);
    if (!loaded) return false;
    if (separatorFirst && GetMenuItemCount(menu) > 0 && !AppendMenuA(menu, MF_SEPARATOR, 0, nullptr))
        return false;
    return CopyMenuItems(loaded.get(), menu);
}

std::optional<UINT> GetMenuItemStateById(HMENU menu, int commandId) {
    MENUITEMINFOA item{.cbSize = sizeof item, .fMask = MIIM_STATE};
    // An enabled, unchecked item has state 0, so a missing item needs the separate empty answer.
    if (!menu || !GetMenuItemInfoA(menu, commandId, /*fByPosition=*/FALSE, &item)) return std::nullopt;
    return item.fState;
}

bool SetMenuItemStateById(HMENU menu, int commandId, UINT state) {
    // This replaces the whole state, not single bits.
    const MENUITEMINFOA item{.cbSize = sizeof item, .fMask = MIIM_STATE, .fState = state};
    return menu && SetMenuItemInfoA(menu, commandId, /*fByPosition=*/FALSE, &item);
}

bool SetMenuItemChecked(HMENU menu, int commandId, bool checked) {
    // Reading first preserves the other bits: greyed is 3, checking makes it 11, and unchecking
    // gives 3 again.
    const auto state = GetMenuItemStateById(menu, commandId);
    return state &&
           SetMenuItemStateById(menu, commandId, checked ? *state | MFS_CHECKED : *state & ~MFS_CHECKED);
}
