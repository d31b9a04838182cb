/*
 * Answers questions about visual styles from the theme library, a global atom, the registry and
 * the layout of sibling windows. The theme library is looked up at run time, so its absence simply
 * means no theming.
 */
#include "uikit/native/theme.h"

#include "base/handles.h"
#include "uikit/native/window_utils.h"

HMODULE LoadThemeLibrary() {
    // The comma makes the search path change before the load, and the static runs both once.
    static const UniqueLibrary library((SetDllDirectoryA(""), LoadLibraryA("UxTheme.dll")));
    return library.get();
}

bool IsThemedApplication() {
    if (!LoadThemeLibrary() || !GlobalFindAtomA("ZAV_ThemeApplication")) return false;
    const auto isAppThemed = FindExport<BOOL __stdcall()>(LoadThemeLibrary(), "IsAppThemed");
    return isAppThemed && isAppThemed();
}

bool IsTabThemeTransparent() {
    char value[MAX_PATH];
    DWORD size = sizeof value;
    // A value that is missing, not a string or too long for the buffer counts as false.
    return RegGetValueA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Noxel\\Shared", "ThemeTabControlDisable",
                        RRF_RT_REG_SZ, nullptr, value, &size) == ERROR_SUCCESS &&
           std::string_view(value) == "2";
}

bool HasWindowClass(HWND window, const char* className) {
    char name[64];
    // Windows ignores case in class names, so this does too.
    return GetClassNameA(window, name, sizeof name) && lstrcmpiA(name, className) == 0;
}

bool LiesOnTabPage(HWND control) {
    const LONG buttonType = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    const bool plainButton =
        HasWindowClass(control, "button") && buttonType != BS_PUSHBUTTON && buttonType != BS_DEFPUSHBUTTON;
    if (!plainButton && !HasWindowClass(control, "static")) return false;
    const RECT own = WindowRectOf(control);
    // The tab control is sought among the siblings, since the dialog is the parent of both.
    // Containment is strict: a control that shares an edge with the tab control does not count.
    for (HWND other = GetWindow(GetParent(control), GW_CHILD); other; other = GetWindow(other, GW_HWNDNEXT)) {
        const RECT tabs = WindowRectOf(other);
        if (IsWindowVisible(other) && HasWindowClass(other, "SysTabControl32") && tabs.left < own.left &&
            tabs.top < own.top && tabs.right > own.right && tabs.bottom > own.bottom) {
            return true;
        }
    }
    return false;
}
