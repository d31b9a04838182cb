// What the kit and the host's frame say to each other, beyond what the add-in sees.
#pragma once

#include <string>
#include <vector>

#include "base/com_ptr.h"
#include "base/win32.h"

namespace request {
inline constexpr char kGetMdiClient[] = "GetMDIClient";  // data: HWND*; child windows are its MDI children
inline constexpr char kGetZoom[] = "GetZoom";            // data: int*, in percent
inline constexpr char kNameWindow[] = "NameWindow";  // data: const NamedWindow*, as soon as the HWND exists
inline constexpr char kChildActivated[] = "ChildActivated";  // data: HWND*, the child that is now active
// data: HWND*, the active child, which has been minimized with no other left to take the front
inline constexpr char kChildMinimized[] = "ChildMinimized";
}  // namespace request

struct NamedWindow {
    HWND window;
    const char* name;
};

// Registered messages that every kit window answers.
namespace kit_message {
inline constexpr char kSetZoom[] = "KvKit_SetZoom";      // wParam: percent
inline constexpr char kRefresh[] = "KvKit_Refresh";      // the company's data changed; runs OnRefresh
inline constexpr char kGetDriver[] = "KvKit_GetDriver";  // answers IKitDriver*, with no reference added
}  // namespace kit_message

struct CellText {
    std::string name;
    bool active;       // as the add-in last set it
    std::string text;  // as shown, without tags
};

// Lets a replay find its way about a kit window; the input itself then goes by window messages. The kit
// sees posted keys in any message loop. The operations fail for a name that is unknown, hidden or disabled.
struct IKitDriver : IUnknown {
    static constexpr IID kIid = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D606}");
    virtual bool IsModal() = 0;
    // Every named cell of every form body.
    virtual std::vector<CellText> Cells() = 0;
    // The name of the control or cell that has the focus; empty when none has.
    virtual std::string FocusedName() = 0;
    // Moves the focus as a click would, but toggles and opens nothing. The window that GetFocus then
    // gives takes the keys.
    virtual bool Focus(const std::string& name) = 0;
    // Scrolls it into view, and gives a window and a point in it where a click lands on it.
    virtual bool Locate(const std::string& name, HWND* window, POINT* point) = 0;
    // The entries of a list, for which it is given the focus.
    struct Entry {
        std::string text;
        int code;
    };
    virtual std::vector<Entry> Entries(const std::string& name) = 0;
    // Does what picking that entry from the open list does.
    virtual bool Pick(const std::string& name, int position) = 0;
    // What a control shows; "1" or "0" for one that is checked or not.
    virtual bool Read(const std::string& name, std::string* text, bool* enabled) = 0;
};

// Null for a window that is not the kit's.
inline ComPtr<IKitDriver> DriverOf(HWND window) {
    const UINT message = RegisterWindowMessageA(kit_message::kGetDriver);
    return ComPtr<IKitDriver>(reinterpret_cast<IKitDriver*>(SendMessageA(window, message, 0, 0)));
}
