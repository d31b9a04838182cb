// Merging menus, and the state of their items.
#pragma once

#include <optional>
#include <vector>

#include "base/win32.h"

// Sub-menus are copied too. The ids of the copied commands are added to ids.
bool CopyMenuItems(HMENU source, HMENU target, std::vector<UINT>* ids = nullptr);
// The separator is added only behind other items.
bool AppendMenuResource(HMENU menu, int menuId, bool separatorFirst, HMODULE module);

std::optional<UINT> GetMenuItemStateById(HMENU menu, int commandId);
bool SetMenuItemStateById(HMENU menu, int commandId, UINT state);
bool SetMenuItemChecked(HMENU menu, int commandId, bool checked);
