#include "host/app/replay/input.h"

#include <cstdlib>

#include "host/app/replay/step_words.h"

namespace app {
namespace {

struct NamedKey {
    std::string_view name;
    int key;
};

constexpr NamedKey kModifiers[] = {{"Ctrl+", VK_CONTROL}, {"Shift+", VK_SHIFT}, {"Alt+", VK_MENU}};

constexpr NamedKey kKeys[] = {
    {"Enter", VK_RETURN}, {"Tab", VK_TAB},       {"Escape", VK_ESCAPE},  {"Esc", VK_ESCAPE},
    {"Space", VK_SPACE},  {"Delete", VK_DELETE}, {"Backspace", VK_BACK}, {"Left", VK_LEFT},
    {"Right", VK_RIGHT},  {"Up", VK_UP},         {"Down", VK_DOWN},      {"Home", VK_HOME},
    {"End", VK_END},      {"PageUp", VK_PRIOR},  {"PageDown", VK_NEXT},
};

int KeyNamed(const std::string& name) {
    constexpr int kFunctionKeys = 12;
    for (const NamedKey& named : kKeys) {
        if (named.name == name) return named.key;
    }
    for (int i = 0; i < kFunctionKeys; ++i) {
        if (name == "F" + std::to_string(i + 1)) return VK_F1 + i;
    }
    if (name.size() == 1 && IsCharAlphaNumericA(name[0])) return LOBYTE(VkKeyScanA(name[0]));
    throw StepError("no such key: " + name);
}

void SetKeyDown(int key, bool down) {
    BYTE state[256];
    GetKeyboardState(state);
    state[key] = down ? 0x80 : 0;
    SetKeyboardState(state);
}

}  // namespace

void PostKey(std::string name) {
    constexpr LPARAM kOnce = 1, kWithAlt = KF_ALTDOWN << 16,
                     kReleased = LPARAM(unsigned{KF_UP | KF_REPEAT} << 16);
    for (const NamedKey& modifier : kModifiers) {
        if (!name.starts_with(modifier.name)) continue;
        name.erase(0, modifier.name.size());
        SetKeyDown(modifier.key, true);
    }
    const int key = KeyNamed(name);
    const bool alt = GetKeyState(VK_MENU) < 0;
    const LPARAM details = kOnce | (alt ? kWithAlt : 0);
    const HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
    PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, details);
    PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, details | kReleased);
}

void ReleaseModifiers() {
    for (const NamedKey& modifier : kModifiers) SetKeyDown(modifier.key, false);
}

void PostClick(HWND window, POINT point) {
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void TypeOver(const std::wstring& text) {
    const HWND editor = GetFocus();
    SendMessageW(editor, EM_SETSEL, 0, -1);
    if (text.empty()) SendMessageW(editor, WM_CLEAR, 0, 0);
    for (const wchar_t character : text) SendMessageW(editor, WM_CHAR, character, 1);
}

}  // namespace app
