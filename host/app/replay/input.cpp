/*
 * Turns the name of a key into one batch of system input, and posts clicks to a window. Typing
 * works differently: its characters are sent straight to the window with the focus, and have been
 * handled when the call returns. A key that cannot be named or sent is thrown as a StepError.
 */
#include "host/app/replay/input.h"

#include <vector>

#include "host/app/replay/step_words.h"

namespace app {
namespace {

struct NamedKey {
    std::string_view name;
    WORD key;
    // Keys of the block between the main keys and the number pad, which a keyboard marks as extended.
    bool extended = false;
};

constexpr NamedKey kModifiers[] = {{"Ctrl+", VK_CONTROL}, {"Shift+", VK_SHIFT}, {"Alt+", VK_MENU}};

constexpr NamedKey kKeys[] = {
    {"Enter", VK_RETURN},        {"Tab", VK_TAB},
    {"Escape", VK_ESCAPE},       {"Esc", VK_ESCAPE},
    {"Space", VK_SPACE},         {"Backspace", VK_BACK},
    {"Delete", VK_DELETE, true}, {"Left", VK_LEFT, true},
    {"Right", VK_RIGHT, true},   {"Up", VK_UP, true},
    {"Down", VK_DOWN, true},     {"Home", VK_HOME, true},
    {"End", VK_END, true},       {"PageUp", VK_PRIOR, true},
    {"PageDown", VK_NEXT, true},
};

NamedKey KeyNamed(const std::string& name) {
    constexpr int kFunctionKeys = 12;
    for (const NamedKey& named : kKeys) {
        if (named.name == name) return named;
    }
    for (int i = 0; i < kFunctionKeys; ++i) {
        if (name == "F" + std::to_string(i + 1)) return {.key = WORD(VK_F1 + i)};
    }
    // The high byte of VkKeyScanA, the shift state, is dropped, so "a" and "A" press the same key
    // and Shift must be named.
    if (name.size() == 1 && IsCharAlphaNumericA(name[0])) return {.key = LOBYTE(VkKeyScanA(name[0]))};
    throw StepError("no such key: " + name);
}

INPUT KeyInput(const NamedKey& key, bool up) {
    INPUT input{.type = INPUT_KEYBOARD};
    input.ki.wVk = key.key;
    input.ki.wScan = WORD(MapVirtualKeyW(key.key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (key.extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

}  // namespace

void SendKey(std::string name) {
    std::vector<NamedKey> held;
    // Each prefix is tried once and in the order of the table: "Ctrl+Shift+A" works, while
    // "Shift+Ctrl+A" leaves "Ctrl+A", which is no key.
    for (const NamedKey& modifier : kModifiers) {
        if (!name.starts_with(modifier.name)) continue;
        name.erase(0, modifier.name.size());
        held.push_back(modifier);
    }
    const NamedKey key = KeyNamed(name);
    std::vector<INPUT> inputs;
    for (const NamedKey& modifier : held) inputs.push_back(KeyInput(modifier, /*up=*/false));
    inputs.push_back(KeyInput(key, /*up=*/false));
    inputs.push_back(KeyInput(key, /*up=*/true));
    // Released in reverse order, so the modifier pressed first comes up last.
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier)
        inputs.push_back(KeyInput(*modifier, /*up=*/true));
    // SendInput returns how many events it inserted; fewer than given counts as a failure of the
    // whole key.
    if (SendInput(inputs.size(), inputs.data(), sizeof(INPUT)) != inputs.size())
        throw StepError("the system took no key: " + name);
}

void PostClick(HWND window, POINT point) {
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void TypeOver(const std::wstring& text) {
    const HWND editor = GetFocus();
    SendMessageW(editor, EM_SETSEL, 0, -1);
    // With everything selected, the first character replaces the old text; an empty text has no
    // such character, so the selection is cleared instead.
    if (text.empty()) SendMessageW(editor, WM_CLEAR, 0, 0);
    for (const wchar_t character : text) SendMessageW(editor, WM_CHAR, character, 1);
}

}  // namespace app
